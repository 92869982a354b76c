#pragma once

#include <QFile>
#include <QString>

#include "holdings/positions/platform/StockService.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/StockServices.h"
#include "tests/common/CommonFixture.h"

/// The schema, the base seed and data/positions.sql on the module's database component, the security services
/// on the bus; operator 1001 logged in.
class PositionsFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_POSITIONS_DATA_DIR "/positions.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
        registerStockServices();
    }
    void TearDown() override {
        SetStockServiceCall(nullptr);
        unregisterStockServices();
        CommonFixture::TearDown();
    }

    static QString item(const TqmPackage& packet, const char* name) {
        QString value = QStringLiteral("<missing>");
        packet.GetItem(QString::fromLatin1(name), value);
        return value;
    }
};
