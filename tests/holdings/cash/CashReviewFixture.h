#pragma once

#include <QFile>

#include "platform/middleware/CashServices.h"
#include "tests/holdings/cash/CashMgFixture.h"

/// CashMgFixture with the cash operations of data/cashreview.sql and the cash services on the bus.
class CashReviewFixture : public CashMgFixture {
protected:
    void SetUp() override {
        CashMgFixture::SetUp();
        QFile script(QStringLiteral(MAVU_CASH_DATA_DIR "/cashreview.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
        registerCashServices();
    }
    void TearDown() override {
        unregisterCashServices();
        CashMgFixture::TearDown();
    }

    /// The business numbers the statement lists, in order.
    QStringList numbers(const QString& sql) {
        TQMQuery query;
        open(query, sql);
        return records(query, {QStringLiteral("l_busin_no")});
    }
};
