// The in-process server side of the notification and availability services.
#include "common/messaging/ServerServices.h"

#include <gtest/gtest.h>

#include "common/messaging/AvailableAmount.h"
#include "common/messaging/BatchSendMsg.h"
#include "common/messaging/SysSendMsg.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/PackEx.h"
#include "platform/middleware/Tuxedo.h"
#include "tests/common/CommonFixture.h"

namespace {

// Runs the queries and notifications against the registered services instead of prepared replies,
// so requests and replies pass through both sides.
class ServerServicesTest : public CommonFixture {
protected:
    // Runs once before the first test of the suite; the services stay registered for all of them.
    static void SetUpTestSuite() { registerServerServices(); }

    void SetUp() override {
        CommonFixture::SetUp();
        execute(QStringLiteral(
            "insert into tfundinfo (l_fund_id, vc_fund_code, l_business_date) values (7, 'F7', 20240105)"));
        execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, vc_asset_name) values (15, 7, 'old')"));
        // Unit 15 has 1000 in cash with 250 frozen, which leaves the 750 that the cash test
        // expects.
        execute(QStringLiteral("insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, en_current_cash, "
                               "en_frozen_balance) values (15, 'CNY', 7, 1000, 250)"));
    }
};

TEST_F(ServerServicesTest, NotificationRunsThroughWithoutErrors) {
    SysSendMsg(QStringLiteral("tdictionary"), 0);
    // The key follows the table name after a '|', so this message concerns fund 7 alone, while the
    // one before names a whole table.
    SysSendMsg(QStringLiteral("TFundInfo|7"), 3);
    EXPECT_TRUE(m_ui.boxes().empty());
}

TEST_F(ServerServicesTest, BatchRowsReachTheMemoryTables) {
    // Reads the unit before the update so that the memory table already holds the old name.
    // Without this step a first load after the update could bring the new name by itself, and the
    // test would prove nothing about the refresh.
    ASSERT_EQ(AssetA(15).vc_asset_name, QStringLiteral("old"));
    execute(QStringLiteral("update tasset set vc_asset_name = 'new' where l_asset_id = 15"));
    TPackEx keys(true);
    keys.SetRange(1, 1);
    keys.AddField(QStringLiteral("l_asset_id"));
    keys.AddValue(QStringLiteral("15"));
    SysSendMsgBatch(QStringLiteral("tasset"), 3, keys);
    EXPECT_EQ(AssetA(15).vc_asset_name, QStringLiteral("new"));
    EXPECT_TRUE(m_ui.boxes().empty());
}

TEST_F(ServerServicesTest, KeyWordThatIsNoPacketIsRefused) {
    QString reply;
    // The key word must be a packed table; the plain text x can't be unpacked, and the service
    // answers with a negative result.
    EXPECT_LT(Tuxedo::CallService(
                  QStringLiteral("svc_sendrefmsg"),
                  QStringLiteral("<vc_table_name>tfundinfo</vc_table_name><vc_key_word>x</vc_key_word>"), reply),
              0);
    EXPECT_LT(Tuxedo::CallService(QStringLiteral("svc_ref_newmem"), QString(), reply), 0);
}

TEST_F(ServerServicesTest, CashAvailabilityComesFromTheAssetUnitsCash) {
    QIN_BALANCE_NEW request;
    request.l_fund_id = 7;
    request.l_asset_id = 15;
    std::unique_ptr<QOUT_BALANCE_NEW> reply;
    ASSERT_TRUE(GetInstrEnableBalance(request, reply, QString(), 0, QString(), QString(), QString()));
    EXPECT_EQ(reply->l_asset_id, 15);
    EXPECT_EQ(reply->en_t0_balance, 750.0);

    // Without an asset unit the query covers the whole fund. Unit 15 is the only one of fund 7
    // here, so the result is again 750.
    QIN_BALANCE_NEW byFund;
    byFund.l_fund_id = 7;
    byFund.vc_currency_no = QStringLiteral("CNY");
    TInputHKStockArray requests{&byFund};
    TOutputHKStockArray replies;
    ASSERT_TRUE(GetEntrustT2EnableBalances(requests, replies));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]->en_t2_balance_jy, 750.0);
}

/// The reply rows of a cash availability call as "fund|unit|currency|T+0|T+1".
QStringList cashAnswers(const std::vector<QIN_BALANCE_NEW*>& requests) {
    TOutputArray replies;
    // A non-fatal check, because a fatal one can't be used in a function that returns a value.
    EXPECT_TRUE(GetEntrustEnableBalances(requests, replies, QString(), QString(), QString(), QString(), QString()));
    QStringList rows;
    for (const auto& reply : replies) {
        rows.append(QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(reply->l_fund_id)
                        .arg(reply->l_asset_id)
                        .arg(reply->vc_currency_no)
                        .arg(reply->en_t0_balance)
                        .arg(reply->en_tn_balance));
    }
    return rows;
}

TEST_F(ServerServicesTest, ACallOfManyRequestsAnswersEachAsACallOfItsOwn) {
    execute(QStringLiteral("insert into tasset (l_asset_id, l_fund_id, vc_asset_name) values (16, 7, 'second')"));
    execute(QStringLiteral("insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, en_current_cash, "
                           "en_frozen_balance, en_unfrozen_balance) values (16, 'USD', 7, 500, 0, 0)"));
    execute(QStringLiteral("insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, en_current_cash, "
                           "en_frozen_balance, en_unfrozen_balance) values (16, 'CNY', 7, 200, 0, 30)"));
    // A passed forward transfer of 100 CNY from 15 to 16 that changes the source's T+0 only, and a move of 40
    // USD of available cash from 16 into 15 with 10 given back.
    execute(QStringLiteral("insert into tcashbusiness (l_busin_no, vc_busin_opflag, l_fund_id, l_asset_id, "
                           "l_target_fund, l_target_asset, en_occur_balance, vc_currency_no, l_operate_enable_date, "
                           "c_influence_t0, c_check_flag) values (1, '112', 7, 15, 7, 16, 100, 'CNY', 20240108, "
                           "'2', '2')"));
    execute(QStringLiteral("insert into tcashbusiness (l_busin_no, vc_busin_opflag, l_fund_id, l_asset_id, "
                           "l_target_fund, l_target_asset, en_occur_balance, en_back_balance, vc_currency_no, "
                           "c_check_flag) values (2, '181', 7, 16, 7, 15, 40, 10, 'USD', '2')"));
    // Each request lives in its own heap object, so the raw pointers collected below stay valid
    // while the vector of owners grows.
    const auto request = [](int unit, const char* currency) {
        auto row = std::make_unique<QIN_BALANCE_NEW>();
        row->l_fund_id = 7;
        row->l_asset_id = unit;
        row->vc_currency_no = QString::fromLatin1(currency);
        return row;
    };
    std::vector<std::unique_ptr<QIN_BALANCE_NEW>> rows;
    // "N/A" asks for every currency of the unit and gives one row for each, so these five requests
    // yield seven rows: 2, 2, 1, 1 and 1. Unit 0 stands for the whole fund.
    for (const auto& [unit, currency] : {std::pair{15, "N/A"}, {16, "N/A"}, {16, "EUR"}, {0, "CNY"}, {15, "USD"}}) {
        rows.push_back(request(unit, currency));
    }
    std::vector<QIN_BALANCE_NEW*> all;
    QStringList alone;
    for (const auto& row : rows) {
        all.push_back(row.get());
        // Each request is also sent alone, and the joined answers must match those of the single
        // large call, including their order.
        alone += cashAnswers({row.get()});
    }
    // Unit 15 has 1000 - 250 - 100 = 650 CNY, and the USD move brings it 40 - 10 = 30. Unit 16 has
    // 200 + 30 = 230 CNY at T+0 and 330 at T+1, once the transfer counts, and 500 - 30 = 470 USD.
    // The fund's CNY adds up both units: 880 and 980. EUR, which the unit doesn't hold, still gets
    // a row of zeros.
    const QStringList expected{"7|15|CNY|650|650", "7|15|USD|30|30",  "7|16|CNY|230|330", "7|16|USD|470|470",
                               "7|16|EUR|0|0",     "7|0|CNY|880|980", "7|15|USD|30|30"};
    EXPECT_EQ(alone, expected);
    EXPECT_EQ(cashAnswers(all), expected);
}

TEST_F(ServerServicesTest, QuantityAvailabilityIsTheUsableQuantityOfTheNamedPositions) {
    // Two holders own the same security in one combi and seat. The last three numbers are the
    // current, frozen and unfrozen quantities, and the whole text goes into the single %1.
    for (const char* row : {"'H1', 'S1', 1000, 100, 50", "'H2', 'S1', 200, 0, 0"}) {
        execute(QStringLiteral("insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, "
                               "c_invest_type, vc_stockholder_id, vc_bind_seat, l_current_amount, l_frozen_amount, "
                               "l_unfrozen_amount) values (20261224, 7, 31, '600000SH', '1', %1)")
                    .arg(QString::fromLatin1(row)));
    }
    QIN_AMOUNT_NEW one;
    one.l_basecombi_id = 31;
    one.vc_inter_code = QStringLiteral("600000SH");
    one.vc_stockholder_id = QStringLiteral("H1");
    one.vc_seat_no = QStringLiteral("S1");
    std::unique_ptr<QOUT_AMOUNT_NEW> reply;
    ASSERT_TRUE(GetInstrEnableAmount(one, reply, QString(), 0, -1, -1));
    EXPECT_EQ(reply->l_hold_amount, 1000.0);
    // 1000 - 100 + 50 = 950 is usable, while l_hold_amount above reports the full 1000.
    EXPECT_EQ(reply->l_t0_amount, 950.0);
    EXPECT_EQ(reply->l_tn_amount, 950.0);

    QIN_AMOUNT_NEW all = one;
    // An empty holder matches both positions, so the quantities add up: 950 + 200 = 1150.
    all.vc_stockholder_id.clear();
    QIN_AMOUNT_NEW none = one;
    none.vc_inter_code = QStringLiteral("600001SH");
    TInAmountArray requests{&all, &none};
    TOutAmountArray replies;
    ASSERT_TRUE(GetEntrustEnableAmounts(requests, replies, QString(), -1, -1));
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0]->l_t0_amount, 1150.0);
    // A security without a position gets a row of its own with zero quantities, so replies stay in
    // step with the requests.
    EXPECT_EQ(replies[1]->vc_inter_code, QStringLiteral("600001SH"));
    EXPECT_EQ(replies[1]->l_tn_amount, 0.0);
}

} // namespace
