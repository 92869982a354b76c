#pragma once

#include <QFile>
#include <QString>

#include "platform/memtable/Tabmem.h"
#include "tests/common/CommonFixture.h"

/// The schema, the base seed and data/holdings.sql on the module's database component with the scripted UI driver;
/// operator 1001 (department 1) logged in.
class HoldingsFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_HOLDINGS_DATA_DIR "/holdings.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
    }
};
