#include <gtest/gtest.h>

#include "common/messaging/ServicePackets.h"
#include "holdings/cash/lists/CashAvailFills.h"
#include "holdings/cash/lists/CashPositionSQL.h"
#include "platform/middleware/AvailabilityServices.h"
#include "tests/holdings/cash/CashMgFixture.h"
#include "tests/holdings/common/ServiceFakes.h"

namespace {

/// Answers every request record with a CNY and a USD row worth the asset id (CNY) and ten times it (USD).
int balanceAnswer(const TqmPackage& request, TqmPackage& reply, bool t2) {
    int count = 0;
    request.GetItem(QStringLiteral("l_query_count"), count);
    int returned = 0;
    for (int i = 0; i < count; ++i) {
        QString text;
        request.GetItem(QStringLiteral("record") + QString::number(i), text);
        QIN_BALANCE_NEW in;
        DelimitedToObject(text, &in, u'|');
        for (const auto& [currency, factor] : {std::pair{"CNY", 1}, {"USD", 10}}) {
            QString row;
            if (t2) {
                QOUT_BALANCET2_NEW out;
                out.l_fund_id = in.l_fund_id;
                out.l_asset_id = in.l_asset_id;
                out.vc_currency_no = QString::fromLatin1(currency);
                out.en_t2_balance_js = in.l_asset_id * factor;
                ObjectToDelimited(&out, u'|', row);
            } else {
                QOUT_BALANCE_NEW out;
                out.l_fund_id = in.l_fund_id;
                out.l_asset_id = in.l_asset_id;
                out.vc_currency_no = QString::fromLatin1(currency);
                out.en_t0_balance = in.l_asset_id * factor;
                out.en_tn_balance = in.l_asset_id * factor + 1;
                ObjectToDelimited(&out, u'|', row);
            }
            reply.Add(QStringLiteral("record") + QString::number(returned++), row);
        }
    }
    reply.Add(QStringLiteral("ErrCode"), 0);
    reply.Add(QStringLiteral("l_return_count"), returned);
    return 0;
}

class CashAvailFillsTest : public CashMgFixture {
protected:
    void SetUp() override {
        CashMgFixture::SetUp();
        open(list, CashPositionSQL({}));
    }
    QStringList column(const char* field) { return records(list, {"L_ASSET_ID", "VC_CURRENCY_NO", field}); }

    TQMQuery list;
};

TEST_F(CashAvailFillsTest, TradeAvailabilityIsAskedPerBusinessDateAndLandsOnTheListedRowsOfThatDate) {
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), [](const TqmPackage& request, TqmPackage& reply) {
        return balanceAnswer(request, reply, false);
    });
    cashfills::FillByBusinessDate(list, cashfills::TBusinessDateFill::Trade);
    ASSERT_EQ(balances.requests().size(), 2u);
    EXPECT_EQ(balances.item(0, "l_query_count"), QStringLiteral("1"));
    EXPECT_EQ(balances.item(1, "l_query_count"), QStringLiteral("2"));
    // The JPY row is of an earlier day; unit 22, answered too, is not listed.
    EXPECT_EQ(column("EN_USABLE_CASH"),
              (QStringList{"11|JPY|0", "11|CNY|11", "11|HK1|300", "11|USD|110", "21|CNY|21"}));
    EXPECT_EQ(column("EN_T1_CASH"), (QStringList{"11|JPY|0", "11|CNY|12", "11|HK1|0", "11|USD|111", "21|CNY|22"}));
}

TEST_F(CashAvailFillsTest, RequestsGoAtMostFourHundredACallAndBreakAtEachBusinessDate) {
    // 449 more units of fund 1 make 450 of its business date ahead of fund 2's two.
    for (int asset = 1000; asset < 1449; ++asset) {
        const QString id = QString::number(asset);
        execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset) "
                               "values (") +
                id + QStringLiteral(", 1, 'B") + id + QStringLiteral("', '批量") + id + QStringLiteral("', 'A')"));
        execute(QStringLiteral("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, "
                               "vc_rights) values (-1, 1001, '2', 1, ") +
                id + QStringLiteral(", '1')"));
    }
    mavu::memtable::clearAll();
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), [](const TqmPackage& request, TqmPackage& reply) {
        return balanceAnswer(request, reply, false);
    });
    cashfills::FillByBusinessDate(list, cashfills::TBusinessDateFill::Trade);
    QStringList counts;
    for (size_t i = 0; i < balances.requests().size(); ++i) {
        counts.append(balances.item(i, "l_query_count"));
    }
    EXPECT_EQ(counts, (QStringList{"400", "50", "2"}));
    EXPECT_EQ(column("EN_USABLE_CASH").at(1), QStringLiteral("11|CNY|11"));
    EXPECT_EQ(column("EN_USABLE_CASH").at(4), QStringLiteral("21|CNY|21"));
}

TEST_F(CashAvailFillsTest, TheStandInsFiguresLandOnEveryUnitAcrossTheCallsInBothCurrenciesWithForwardMovesPending) {
    // 449 more units of fund 1 in CNY and USD (three calls); each moves part of its CNY forward to unit 11,
    // changing its T+1 only, so that T+0 and T+1 differ on every CNY row.
    registerAvailabilityServices();
    const auto cnyCash = [](int asset) { return asset * 100 + 0.30; };
    const auto moved = [](int asset) { return (asset % 7 + 1) * 10.01; };
    double movedIn = 0;
    for (int asset = 1000; asset < 1449; ++asset) {
        const QString id = QString::number(asset);
        execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_credit_asset) "
                               "values (%1, 1, 'B%1', '批量%1', 'A')")
                    .arg(id));
        execute(QStringLiteral("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, "
                               "vc_rights) values (-1, 1001, '2', 1, %1, '1')")
                    .arg(id));
        execute(QStringLiteral("insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, "
                               "en_frozen_balance, en_unfrozen_balance, en_futures_balance, en_future_frozen_balance) "
                               "values (%1, 'CNY', 1, 20261224, %1 * 100 + 0.37, 0.12, 0.05, %1 * 2 + 0.75, 0.25)")
                    .arg(id));
        execute(QStringLiteral("insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash, "
                               "en_frozen_balance, en_unfrozen_balance) values (%1, 'USD', 1, 20261224, %1 + 0.5, 0, "
                               "0)")
                    .arg(id));
        execute(QStringLiteral("insert into tcashbusiness (l_busin_no, vc_busin_opflag, l_fund_id, l_asset_id, "
                               "l_target_fund, l_target_asset, en_occur_balance, vc_currency_no, "
                               "l_operate_enable_date, c_influence_t0, c_check_flag, c_del_status) values (%1, '107', "
                               "1, %1, 1, 11, %2, 'CNY', 20261231, '3', '2', '0')")
                    .arg(id, QString::number(moved(asset), 'f', 2)));
        movedIn += moved(asset);
    }
    mavu::memtable::clearAll();
    open(list, CashPositionSQL({}));
    cashfills::FillByBusinessDate(list, cashfills::TBusinessDateFill::Trade);
    cashfills::FillForeignFuturesAvailable(list);
    unregisterAvailabilityServices();
    EXPECT_TRUE(m_ui.boxes().empty());

    const auto figure = [this](int recNo, const char* field) {
        return list.RecordText(recNo, list.FieldByName(QLatin1String(field))->Index()).toDouble();
    };
    int checked = 0;
    for (int recNo = 1; recNo <= list.RecordCount(); ++recNo) {
        const int asset = list.RecordText(recNo, list.FieldByName(QStringLiteral("L_ASSET_ID"))->Index()).toInt();
        const QString currency = list.RecordText(recNo, list.FieldByName(QStringLiteral("VC_CURRENCY_NO"))->Index());
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(asset).arg(currency).toStdString());
        if (asset == 11 && currency == u"CNY") {
            EXPECT_NEAR(figure(recNo, "EN_USABLE_CASH"), 910 + movedIn, 1e-6);
            EXPECT_NEAR(figure(recNo, "EN_T1_CASH"), 910 + movedIn, 1e-6);
        }
        if (asset < 1000) {
            continue;
        }
        const bool cny = currency == u"CNY";
        EXPECT_DOUBLE_EQ(figure(recNo, "EN_USABLE_CASH"), cny ? cnyCash(asset) : asset + 0.5);
        EXPECT_NEAR(figure(recNo, "EN_T1_CASH"), cny ? cnyCash(asset) - moved(asset) : asset + 0.5, 1e-6);
        EXPECT_DOUBLE_EQ(figure(recNo, "EN_FUTURES_ENABLE"), cny ? asset * 2 + 0.5 : 0);
        EXPECT_DOUBLE_EQ(figure(recNo, "EN_OCCUPYFUTURE"), cny ? 0.25 : 0);
        ++checked;
    }
    EXPECT_EQ(checked, 2 * 449);
}

TEST_F(CashAvailFillsTest, StockConnectValuesLandOnTheCnyAndTheConnectCurrencyRows) {
    RecordingService balances(QStringLiteral("svc_qry_T2blnc"), [](const TqmPackage& request, TqmPackage& reply) {
        return balanceAnswer(request, reply, true);
    });
    cashfills::FillByBusinessDate(list, cashfills::TBusinessDateFill::ShHkTrade);
    EXPECT_EQ(column("EN_CASH_ENABLE_HK"),
              (QStringList{"11|JPY|0", "11|CNY|110", "11|HK1|110", "11|USD|0", "21|CNY|210"}));
}

TEST_F(CashAvailFillsTest, AFailingServiceShowsItsBoxAndChangesNoRow) {
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), failingAnswer(QStringLiteral("服务忙")));
    cashfills::FillByBusinessDate(list, cashfills::TBusinessDateFill::Trade);
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_TRUE(m_ui.boxes()[0].text.startsWith(QStringLiteral("取可用服务失败!\r\n")));
    EXPECT_EQ(column("EN_USABLE_CASH").at(1), QStringLiteral("11|CNY|910"));
}

TEST_F(CashAvailFillsTest, IndexFuturesAvailableReplacesThePartOfTheMarginInUse) {
    cashfills::FillIndexFuturesAvailable(list, QString());
    // Fund 2 trades no index futures: its unit gets 0 available and keeps its margin in use.
    EXPECT_EQ(column("EN_FUTURES_ENABLE"), (QStringList{"11|JPY|0", "11|CNY|300", "11|HK1|0", "11|USD|0", "21|CNY|0"}));
    EXPECT_EQ(column("EN_OCCUPYFUTURE"), (QStringList{"11|JPY|0", "11|CNY|200", "11|HK1|0", "11|USD|0", "21|CNY|40"}));
}

/// Answers each foreign-futures record with seven times its asset id available and twice it in use; a JPY record
/// gets a text that is no number.
int futuresAnswer(const TqmPackage& request, TqmPackage& reply) {
    int count = 0;
    request.GetItem(QStringLiteral("l_query_count"), count);
    for (int i = 0; i < count; ++i) {
        QString record;
        request.GetItem(QStringLiteral("record") + QString::number(i), record);
        const int asset = record.section(u'|', 0, 0).toInt();
        const QString currency = record.section(u'|', 1, 1);
        const QString available = currency == u"JPY" ? QStringLiteral("无") : QString::number(asset * 7);
        reply.Add(QStringLiteral("record") + QString::number(i),
                  QStringLiteral("%1|%2|%3|9|%4|").arg(asset).arg(currency, available).arg(asset * 2));
    }
    reply.Add(QStringLiteral("l_return_count"), count);
    return 0;
}

TEST_F(CashAvailFillsTest, ForeignFuturesValuesStandOverTheIndexFuturesOnesAskedInOneCall) {
    RecordingService futures(QStringLiteral("svc_mavu_futurebalce"), futuresAnswer);
    cashfills::FillIndexFuturesAvailable(list, QString());
    cashfills::FillForeignFuturesAvailable(list);
    ASSERT_EQ(futures.requests().size(), 1u);
    EXPECT_EQ(futures.item(0, "l_query_count"), QStringLiteral("5"));
    EXPECT_EQ(futures.item(0, "record1"), QStringLiteral("11|CNY|0||0||"));
    EXPECT_EQ(futures.item(0, "c_need_exchange"), QStringLiteral("1"));
    EXPECT_EQ(column("EN_FUTURES_ENABLE"),
              (QStringList{"11|JPY|0", "11|CNY|77", "11|HK1|77", "11|USD|77", "21|CNY|147"}));
    EXPECT_EQ(column("EN_OCCUPYFUTURE"), (QStringList{"11|JPY|0", "11|CNY|22", "11|HK1|22", "11|USD|22", "21|CNY|42"}));
}

TEST_F(CashAvailFillsTest, AFailingForeignFuturesCallIsLoggedAndLeavesNothingAvailable) {
    RecordingService futures(QStringLiteral("svc_mavu_futurebalce"), failingAnswer(QStringLiteral("柜台断开")));
    cashfills::FillIndexFuturesAvailable(list, QString());
    cashfills::FillForeignFuturesAvailable(list);
    EXPECT_TRUE(m_ui.boxes().empty());
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("FinGetmavuFutures调用服务svc_mavu_futurebalce失败!\\n柜台断开")));
    EXPECT_EQ(column("EN_FUTURES_ENABLE"), (QStringList{"11|JPY|0", "11|CNY|0", "11|HK1|0", "11|USD|0", "21|CNY|0"}));
    EXPECT_EQ(column("EN_OCCUPYFUTURE"), (QStringList{"11|JPY|0", "11|CNY|0", "11|HK1|0", "11|USD|0", "21|CNY|0"}));
}

TEST_F(CashAvailFillsTest, AnOptionUnitTakesItsUsableCashAndZeroesItsOtherAvailability) {
    TQMQuery options;
    open(options,
         QStringLiteral("select 20261224 l_date, 11 l_asset_id, 'CNY' vc_currency_no, '3' c_credit_asset, 5.0 "
                        "en_usable_cash, 6.0 en_t1_cash, 7.0 en_t0ins_cash, 8.0 en_t1ins_cash, 9.0 en_futures_enable "
                        "from dual union all select 20261224, 21, 'CNY', 'A', 5.0, 6.0, 7.0, 8.0, 9.0 from dual"));
    cashfills::FillOptionsAvailable(options);
    EXPECT_EQ(records(options, {"L_ASSET_ID", "EN_USABLE_CASH", "EN_T1_CASH", "EN_T0INS_CASH", "EN_FUTURES_ENABLE"}),
              (QStringList{"11|910|0|0|0", "21|5|6|7|9"}));
}

} // namespace
