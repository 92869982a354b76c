#pragma once

#include <QString>

#include "platform/host/UiDriver.h"
#include "tests/apps/HostFixture.h"

/// HostFixture on a database of the base and demo seeds (the module's database), with the scripted UI backend.
class DemoHostFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        m_demoFile = m_dir.filePath(QStringLiteral("demo.db"));
        createDatabase(m_demoFile, {QStringLiteral("base"), QStringLiteral("demo")});
        qputenv("MAVU_DB", m_demoFile.toUtf8());
        mavu::host::UiDriver::setBackend(&m_ui);
    }
    void TearDown() override {
        mavu::host::UiDriver::setBackend(nullptr);
        qunsetenv("MAVU_DB");
        HostFixture::TearDown();
    }

    QString m_demoFile;
    mavu::host::ScriptedUiBackend m_ui;
};
