#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include "platform/memtable/Tabmem.h"
#include "platform/middleware/CashServices.h"
#include "tests/common/CommonFixture.h"

/// The schema, the base seed and data/cash.sql on the module's database component, the cash services on the bus;
/// operator 1001 logged in.
class CashFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_CASH_DATA_DIR "/cash.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
        registerCashServices();
    }
    void TearDown() override {
        unregisterCashServices();
        CommonFixture::TearDown();
    }

    /// The names of the packet's fields in order.
    static QStringList names(const TqmPackage& packet) {
        QStringList list;
        for (int i = 0; i < packet.Count(); ++i) {
            list.append(packet.Name(i));
        }
        return list;
    }
    static QString item(const TqmPackage& packet, const char* name) {
        QString value = QStringLiteral("<missing>");
        packet.GetItem(QString::fromLatin1(name), value);
        return value;
    }
};
