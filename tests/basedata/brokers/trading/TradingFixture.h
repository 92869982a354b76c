#pragma once

#include <QFile>
#include <QString>

#include "platform/memtable/Tabmem.h"
#include "tests/common/CommonFixture.h"

/// The schema, the base seed and data/trading.sql, on the module's database component with the scripted UI driver;
/// operator 1001 (department 1) logged in.
class TradingFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_TRADING_DATA_DIR "/trading.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
    }
};
