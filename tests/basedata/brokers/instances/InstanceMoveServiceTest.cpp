#include "platform/middleware/InstanceMoveServices.h"

#include <gtest/gtest.h>

#include "platform/middleware/QmPackage.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/basedata/brokers/instances/HoldingsFixture.h"

namespace {

class InstanceMoveServiceTest : public HoldingsFixture {
protected:
    void SetUp() override {
        HoldingsFixture::SetUp();
        registerInstanceMoveServices();
    }
    void TearDown() override {
        unregisterInstanceMoveServices();
        HoldingsFixture::TearDown();
    }

    /// Calls the service for fund 1 with the records; the reply packet.
    TqmPackage move(const QStringList& records, int result = 0) {
        TqmPackage request;
        request.Add(QStringLiteral("l_fund_id"), 1);
        request.Add(QStringLiteral("l_move_count"), int(records.size()));
        request.Add(QStringLiteral("l_operator_no"), 1001);
        request.Add(QStringLiteral("vc_busin_opflag"), QStringLiteral("207"));
        request.Add(QStringLiteral("vc_memo"), QStringLiteral("实例持仓划转"));
        for (int i = 0; i < records.size(); ++i) {
            request.Add(QStringLiteral("vc_record_%1").arg(i), records[i]);
        }
        QString reply;
        EXPECT_EQ(
            ServiceRegistry::instance().call(QString(), QStringLiteral("svc_mavu_insmove"), request.GetText(), reply),
            result);
        return TqmPackage(reply);
    }

    QStringList instanceRows() {
        return rows(QStringLiteral("select l_batch_serial_no, l_basecombi_id, vc_inter_code, l_current_amount, "
                                   "en_begin_invest from tinstancestock where l_current_amount > 0 order by 1, 2, 3"));
    }
    /// Per instance holding of S1: quantity, holding cost and realised profit, by the formulas the lists show.
    QStringList figures() {
        return rows(QStringLiteral(
            "select l_batch_serial_no, l_basecombi_id, l_current_amount, round(i - decode(c + s, 0, 0, round(s * i / "
            "(c + s), 3)), 2), round(p + sb - sf - decode(c + s, 0, 0, s * i / (c + s)), 2) from (select "
            "l_batch_serial_no, l_basecombi_id, l_current_amount, l_current_amount c, l_sale_amount s, "
            "en_begin_invest + en_buy_balance + en_buy_fee i, en_begin_total_profit p, en_sale_balance sb, "
            "en_sale_fee sf from tinstancestock where vc_inter_code = 'S1' and l_current_amount + l_sale_amount > 0) "
            "order by 1, 2"));
    }
    /// Instance 1 holds 200 of S1 with 50 sold at 352.4 a unit of invested amount (holding cost 70,480, profit
    /// -17,620); instance 2 holds 300 with 300 sold (invested 225,000, sold for 176,250: cost 112,500, profit
    /// 63,750); nothing frozen or bought today.
    void soldHoldings() {
        execute(QStringLiteral("update tinstancestock set l_current_amount = 200, l_freezed_amount = 0, l_buy_amount "
                               "= 0, l_sale_amount = 50, en_begin_invest = 88100, en_buy_balance = 0, en_sale_balance "
                               "= 0 where l_batch_serial_no = 1 and vc_inter_code = 'S1'"));
        execute(QStringLiteral("update tinstancestock set l_current_amount = 300, l_sale_amount = 300, "
                               "en_begin_invest = 225000, en_sale_balance = 176250 where l_batch_serial_no = 2 and "
                               "vc_inter_code = 'S1'"));
    }
    QStringList combiRows() {
        return rows(QStringLiteral("select l_basecombi_id, vc_inter_code, l_current_amount from tunitstock order by "
                                   "1, 2"));
    }
};

const char* const kS1To2 = "1|101|H1|T1|S1|1|2-最新价|12.5|1|2|101|50";
const char* const kSRTooMany = "1|101|H2|T2|SR|1|0-指定价|4100|c|2|101|10";
const char* const kS1ToCombi102 = "1|101|H1|T1|S1|1|2-最新价|12.5|1|2|102|10";

TEST_F(InstanceMoveServiceTest, EachDetailMovesAtCostAndARefusedOneIsReportedByItsIndex) {
    const TqmPackage reply = move({QString::fromUtf8(kS1To2), QString::fromUtf8(kSRTooMany),
                                   QString::fromUtf8(kS1ToCombi102), QStringLiteral("1|101|H1")});
    int errors = -1;
    ASSERT_TRUE(reply.GetItem(QStringLiteral("ErrCount"), errors));
    EXPECT_EQ(errors, 2);
    QString first;
    QString second;
    reply.GetItem(QStringLiteral("vc_record_0"), first);
    reply.GetItem(QStringLiteral("vc_record_1"), second);
    EXPECT_EQ(first, u"1|可划数量不足");
    EXPECT_EQ(second, u"3|划转明细格式有误");
    // Instance 1's S1 (I 2000 over C + S = 200) gives up 10 a unit: 500 for 50, 100 for 10, so its unit cost stays.
    // The target's holding cost grows by the same amounts; the refused futures row is untouched.
    EXPECT_EQ(instanceRows(),
              QStringList({"1|101|S1|40|1200", "1|101|SR|4|400000", "2|101|S1|80|860", "2|102|S1|10|100"}));
    // Only the move into combi 102 moves the combi holdings.
    EXPECT_EQ(combiRows(), QStringList({"101|S1|490", "101|SR|10", "102|S1|10"}));
}

TEST_F(InstanceMoveServiceTest, AMoveBeyondTheUnfrozenQuantityOrFromNoHoldingIsRefused) {
    const TqmPackage reply = move({QStringLiteral("1|101|H1|T1|S1|1|2-最新价|12.5|1|2|101|91"),
                                   QStringLiteral("3|201|H1|T1|S1|1|2-最新价|12.5|1|2|101|1"),
                                   QStringLiteral("1|101|H1|T1|S1|1|2-最新价|12.5|1|2|101|0")});
    QStringList failures;
    for (int j = 0; j < 3; ++j) {
        QString record;
        reply.GetItem(QStringLiteral("vc_record_%1").arg(j), record);
        failures.append(record);
    }
    EXPECT_EQ(failures, QStringList({"0|可划数量不足", "1|源实例持仓不存在", "2|划转数量[0]有误"}));
    EXPECT_EQ(instanceRows(), QStringList({"1|101|S1|100|1800", "1|101|SR|4|400000", "2|101|S1|30|360"}));
}

TEST_F(InstanceMoveServiceTest, AQuantityIsReadAndMovedWithEveryDigit) {
    execute(QStringLiteral("update tinstancestock set l_current_amount = 9007199254740993, l_freezed_amount = 0, "
                           "l_buy_amount = 0 where l_batch_serial_no = 1 and vc_inter_code = 'S1'"));
    const QString record = QStringLiteral("1|101|H1|T1|S1|1|2-最新价|12.5|1|2|101|%1");
    const TqmPackage refused = move(
        {record.arg(QStringLiteral("1e2")), record.arg(QStringLiteral("10.5")), record.arg(QStringLiteral("nan"))});
    QStringList failures;
    for (int j = 0; j < 3; ++j) {
        QString failure;
        refused.GetItem(QStringLiteral("vc_record_%1").arg(j), failure);
        failures.append(failure);
    }
    EXPECT_EQ(failures, QStringList({"0|划转数量[1e2]有误", "1|划转数量[10.5]有误", "2|划转数量[nan]有误"}));
    move({record.arg(QStringLiteral("9007199254740993"))});
    EXPECT_EQ(rows(QStringLiteral("select l_batch_serial_no, l_current_amount from tinstancestock where vc_inter_code "
                                  "= 'S1' and l_batch_serial_no in (1, 2) order by 1")),
              QStringList({"1|0", "2|9007199254741023"}));
}

TEST_F(InstanceMoveServiceTest, AnOperatorWithoutTheGroupsRightMovesNothing) {
    login(1003);
    const TqmPackage reply = move({QString::fromUtf8(kS1To2)});
    QString record;
    reply.GetItem(QStringLiteral("vc_record_0"), record);
    EXPECT_EQ(record, u"0|交易实例不存在或操作员没有其账户组的权限");
    EXPECT_EQ(instanceRows(), QStringList({"1|101|S1|100|1800", "1|101|SR|4|400000", "2|101|S1|30|360"}));
}

TEST_F(InstanceMoveServiceTest, ARequestWithoutFundOrCountFails) {
    TqmPackage request;
    request.Add(QStringLiteral("l_move_count"), 1);
    QString reply;
    EXPECT_LT(ServiceRegistry::instance().call(QString(), QStringLiteral("svc_mavu_insmove"), request.GetText(), reply),
              0);
    EXPECT_EQ(instanceRows(), QStringList({"1|101|S1|100|1800", "1|101|SR|4|400000", "2|101|S1|30|360"}));
}

TEST_F(InstanceMoveServiceTest, TheMovedUnitsTakeTheirHoldingCostAndTheProfitStaysOnBothSides) {
    soldHoldings();
    ASSERT_EQ(figures(), QStringList({"1|101|200|70480|-17620", "2|101|300|112500|63750"}));
    int errors = -1;
    ASSERT_TRUE(move({QStringLiteral("1|101|H1|T1|S1|1|0-指定价|352.4|1|2|101|100")})
                    .GetItem(QStringLiteral("ErrCount"), errors));
    EXPECT_EQ(errors, 0);
    // 100 units of 352.4: 35,240 of holding cost leave instance 1 and reach instance 2.
    EXPECT_EQ(figures(), QStringList({"1|101|100|35240|-17620", "2|101|400|147740|63750"}));
    // Going back, the units carry instance 2's average cost (369.35): the cost of both together stays 182,980.
    move({QStringLiteral("2|101|H1|T1|S1|1|0-指定价|352.4|1|1|101|100")});
    EXPECT_EQ(figures(), QStringList({"1|101|200|72175|-17620", "2|101|300|110805|63750"}));
}

TEST_F(InstanceMoveServiceTest, AMoveOutOfTheCombiTakesTheCombisCostAlongAndLeavesTheOtherPositionFlag) {
    for (const char* statement :
         {"insert into tinstancestock (l_batch_serial_no, l_fund_id, l_basecombi_id, c_market_no, vc_inter_code, "
          "c_invest_type, c_position_flag, vc_stockholder_id, vc_bind_seat, l_current_amount, en_begin_invest) values "
          "(1, 1, 101, '8', 'SO', 'c', '2', 'H2', 'T2', 4, 120)",
          "insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, "
          "vc_stockholder_id, vc_bind_seat, c_position_flag, l_current_amount, en_untransfered_invest, "
          "en_current_cost) values (20261224, 1, 101, 'SO', 'c', 'H2', 'T2', '1', 50, 1000, 900)",
          "insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, "
          "vc_stockholder_id, vc_bind_seat, c_position_flag, l_current_amount, en_untransfered_invest, "
          "en_current_cost) values (20261224, 1, 101, 'SO', 'c', 'H2', 'T2', '2', 10, 300, 250)"}) {
        execute(QString::fromUtf8(statement));
    }
    int errors = -1;
    ASSERT_TRUE(
        move({QStringLiteral("1|101|H2|T2|SO|2|2-最新价|3|c|2|102|4")}).GetItem(QStringLiteral("ErrCount"), errors));
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(rows(QStringLiteral("select l_basecombi_id, c_position_flag, l_current_amount, en_untransfered_invest, "
                                  "en_current_cost from tunitstock where vc_inter_code = 'SO' order by 1, 2")),
              QStringList({"101|1|50|1000|900", "101|2|6|180|150", "102|2|4|120|100"}));
    EXPECT_EQ(rows(QStringLiteral("select l_batch_serial_no, l_basecombi_id, l_current_amount, en_begin_invest from "
                                  "tinstancestock where vc_inter_code = 'SO' order by 1")),
              QStringList({"1|101|0|0", "2|102|4|120"}));
}

/// A move of instance 1's S1 (100 held, 10 frozen, 20 bought today) into a combi, and the reply's record.
struct BuysCase {
    const char* name;
    const char* targetCombi;
    const char* quantity;
    const char* failure;
};

class InstanceMoveBuysTest : public InstanceMoveServiceTest, public testing::WithParamInterface<BuysCase> {};

TEST_P(InstanceMoveBuysTest, TodaysBuysStayInTheCombi) {
    const BuysCase& c = GetParam();
    const TqmPackage reply = move({QStringLiteral("1|101|H1|T1|S1|1|2-最新价|12.5|1|2|%1|%2")
                                       .arg(QString::fromLatin1(c.targetCombi), QString::fromLatin1(c.quantity))});
    QString record;
    reply.GetItem(QStringLiteral("vc_record_0"), record);
    EXPECT_EQ(record, QString::fromUtf8(c.failure));
}

INSTANTIATE_TEST_SUITE_P(Cases, InstanceMoveBuysTest,
                         testing::Values(BuysCase{"OtherCombiBeyondTheBuys", "102", "71", "0|可划数量不足"},
                                         BuysCase{"OtherCombiWithinTheBuys", "102", "70", ""},
                                         BuysCase{"SameCombiWithTheBuys", "101", "90", ""}),
                         [](const testing::TestParamInfo<BuysCase>& info) { return std::string(info.param.name); });

} // namespace
