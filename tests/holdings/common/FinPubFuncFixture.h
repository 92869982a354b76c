#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include "platform/memtable/Tabmem.h"
#include "tests/common/CommonFixture.h"

/// The schema, the base seed and data/finpubfunc.sql on the module's database component with the scripted UI
/// driver; operator 1001 logged in.
class FinPubFuncFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_HOLDINGS_DATA_DIR "/finpubfunc.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
    }
};
