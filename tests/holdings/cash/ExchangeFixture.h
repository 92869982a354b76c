#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include "common/messaging/ServerServices.h"
#include "holdings/cash/exchange/ExchangeOperation.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/ExchangeServices.h"
#include "tests/common/CommonFixture.h"

/// The schema, the base seed and data/exchange.sql on the module's database component, svc_mavu_Exchange on the
/// bus with the server's own services (the entrust-side availability); operator 1002 logged in.
class ExchangeFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_CASH_DATA_DIR "/exchange.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        login(1002);
        registerExchangeServices();
        registerServerServices();
    }
    void TearDown() override {
        unregisterServerServices();
        unregisterExchangeServices();
        CommonFixture::TearDown();
    }

    /// USD 100 of unit 11 into CNY at 7.1234, fee 2.
    static TExchangeRecord usdToCny() {
        TExchangeRecord entry;
        entry.Date = QStringLiteral("20261224");
        entry.FundId = QStringLiteral("1");
        entry.AssetId = QStringLiteral("11");
        entry.UnitAmount = QStringLiteral("1");
        entry.Rate = QStringLiteral("7.1234");
        entry.SourceBalance = QStringLiteral("100");
        entry.TargetBalance = QStringLiteral("712.34");
        entry.Fee = QStringLiteral("2");
        entry.SourceCurrency = QStringLiteral("USD");
        entry.TargetCurrency = QStringLiteral("CNY");
        return entry;
    }

    /// Sends an entry; the reply's c_check and l_busin_no joined by '|', or the error text.
    QString enter(const TExchangeRecord& entry, const QString& remark = QString()) {
        QString reply;
        if (SendExchangePacket(ExchangeEntryPacket(entry, remark), reply) < 0) {
            return reply;
        }
        const TqmPackage packet(reply);
        QString check;
        QString busin;
        packet.GetItem(QStringLiteral("c_check"), check);
        packet.GetItem(QStringLiteral("l_busin_no"), busin);
        return check + u'|' + busin;
    }

    /// The stored record as the review list gives it.
    static TExchangeRecord stored(const QString& businNo) {
        TQMQuery row;
        row.setDatabaseName(GetMainDatabaseName());
        row.SQL().Add(QStringLiteral("select * from texchangebusiness where l_busin_no = ") + businNo);
        row.Open();
        return StoredExchangeRecord(
            [&row](const char* field) { return row.FieldByName(QLatin1String(field))->AsString().trimmed(); });
    }

    /// Sends a review of the stored record; below 0 with the error text in `reply` on failure.
    int reviewOf(const QString& businNo, const char* flag, const QString& reason, QString& reply) {
        return SendExchangePacket(ExchangeReviewPacket(stored(businNo), QString::fromLatin1(flag), reason), reply);
    }

    QStringList unitCash() {
        return rows(
            QStringLiteral("select l_asset_id, vc_currency_no, l_date, en_current_cash from tassetday order by 1, 2"));
    }
    QStringList record(const QString& businNo) {
        return rows(QStringLiteral("select c_check_flag, l_operator_no, l_check_operator, l_check_date, vc_memo, "
                                   "vc_check_memo from texchangebusiness where l_busin_no = ") +
                    businNo);
    }
};
