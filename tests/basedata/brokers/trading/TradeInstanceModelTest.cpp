/*
 * Runs the SQL that the trading model's builder functions return and compares the rows with worked
 * figures. The two parameterised suites insert a holding of their own, splice the returned
 * expressions into one select and compare its row as text, with '|' between the fields. The
 * expressions are built for a table alias passed as an argument, so the select around them must
 * use the same aliases. The list tests insert nothing and rely on the instances, groups and rights
 * that the fixture has loaded.
 */
#include "basedata/brokers/trading/TradeInstanceModel.h"

#include <gtest/gtest.h>

#include "common/sysmgr/GridCheckRoutines.h"
#include "tests/basedata/brokers/trading/TradingFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::LabelledCase;

/// One instance holding: security, C, S, frozen, today's buys, the three parts of I, sales, fees, begin profit; and
/// its figures: movable quantity, sold cost, holding cost, unit cost, realised profit.
struct HoldingCase : LabelledCase {
    const char* code;
    // Pasted unquoted into the insert, so the ten numbers must follow its column order from
    // l_current_amount to en_begin_total_profit.
    const char* values;
    const char* figures;
};

class TradeInstanceFiguresTest : public TradingFixture, public testing::WithParamInterface<HoldingCase> {};

TEST_P(TradeInstanceFiguresTest, FiguresOfTheHolding) {
    const HoldingCase& c = GetParam();
    execute(QStringLiteral("insert into tinstancestock (l_batch_serial_no, l_fund_id, l_basecombi_id, "
                           "vc_inter_code, c_invest_type, l_current_amount, l_sale_amount, l_freezed_amount, "
                           "l_buy_amount, en_begin_invest, en_buy_balance, en_buy_fee, en_sale_balance, "
                           "en_sale_fee, en_begin_total_profit) values (9, 1, 101, '%1', '1', %2)")
                .arg(QLatin1String(c.code), QLatin1String(c.values)));
    // The (+) marks are Oracle outer joins: a holding without a futures or option row still yields
    // its line. tstockinfo is joined plainly, so a code missing there would give no row at all.
    const QString sql =
        QStringLiteral("select %1, %2, %3, %4, %5 from tinstancestock a, tstockinfo k, tfuturesinfo f, "
                       "tmavuoptionproperty o where a.l_batch_serial_no = 9 and k.vc_inter_code = "
                       "a.vc_inter_code and f.vc_inter_code (+) = a.vc_inter_code and o.vc_inter_code "
                       "(+) = a.vc_inter_code")
            .arg(MoveEnableAmountSql(QStringLiteral("a"), QStringLiteral("k.c_stock_type")),
                 SoldCostSql(QStringLiteral("a")), TotalCostSql(QStringLiteral("a")),
                 UnitCostSql(QStringLiteral("a"), MultiplierSql(QStringLiteral("f"), QStringLiteral("o"))),
                 RealisedProfitSql(QStringLiteral("a")));
    EXPECT_EQ(rows(sql), QStringList{QString::fromUtf8(c.figures)});
}

// With I = begin invest + buys + buy fee, sold cost is I * S / (C + S) and holding cost the rest.
// For the futures case that is 10000 * 1 / 5 = 2000 and 8000, the unit cost is 8000 / 4 / 50 = 40,
// and the profit is 2500 - 5 - 2000 = 495. In the rounding case 3.3383 - 3.33333 = 0.00497 gives 0
// at two decimals, where deducting the rounded 3.333 would give .01.
INSTANTIATE_TEST_SUITE_P(
    Cases, TradeInstanceFiguresTest,
    testing::Values(
        HoldingCase{{"NothingHeldHasUnitCost0"}, "S1", "0, 10, 0, 0, 1000, 0, 0, 1200, 2, 5", "0|1000|0|0|203"},
        HoldingCase{{"NothingHeldOrSoldDeductsNoSoldCost"}, "S1", "0, 0, 0, 0, 500, 0, 0, 0, 0, 7", "0|0|500|0|7"},
        HoldingCase{{"EtfDeductsTodaysBuysAndCountsMultiplier1"},
                    "SF",
                    "100, 0, 10, 20, 1000, 200, 3, 0, 0, 0",
                    "70|0|1203|12.03|0"},
        HoldingCase{{"FuturesKeepTodaysBuysAndUseTheirMultiple"},
                    "SR",
                    "4, 1, 1, 2, 10000, 0, 0, 2500, 5, 0",
                    "3|2000|8000|40|495"},
        HoldingCase{{"OptionsUseTheirMultiplierUnit"}, "SO", "3, 0, 0, 0, 900, 0, 0, 0, 0, 0", "3|0|900|3|0"},
        HoldingCase{{"SoldCostRoundsTo3AndProfitDeductsItUnrounded"},
                    "SR",
                    "2, 1, 0, 0, 10, 0, 0, 3.3383, 0, 0",
                    "2|3.333|6.667|.067|0"}),
    testsupport::byLabel);

/// One combi holding: security, C, unfrozen, frozen, today's buys, ETF subscriptions and redemptions; its movable
/// quantity to another combi and within the combi, and its free quantity.
struct CombiCase : LabelledCase {
    const char* code;
    // Starts with two values the type's comment does not list: the quantity the instances occupy
    // and the T0 quantity. The two movable quantities and the free quantity follow.
    const char* figures;
};

class CombiFiguresTest : public TradingFixture, public testing::WithParamInterface<CombiCase> {};

TEST_P(CombiFiguresTest, FiguresOfTheCombiHolding) {
    const CombiCase& c = GetParam();
    execute(QStringLiteral("insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, "
                           "c_invest_type, vc_stockholder_id, vc_bind_seat, c_position_flag, l_current_amount, "
                           "l_unfrozen_amount, l_frozen_amount, l_buy_amount, l_etf_apply_amount, "
                           "l_etf_redeem_amount) values (20261224, 1, 102, '%1', '1', 'H9', 'T9', '1', 100, 5, "
                           "10, 4, 3, 7)")
                .arg(QLatin1String(c.code)));
    // The instances hold 20 of it, 5 of them frozen; a row of another seat does not count.
    for (const char* seat : {"T9", "T8"}) {
        // Both rows differ only in the seat. If the T8 row counted too, the occupied quantity
        // would be 30, not 15.
        execute(QStringLiteral("insert into tinstancestock (l_batch_serial_no, l_fund_id, l_basecombi_id, "
                               "vc_inter_code, c_invest_type, vc_stockholder_id, vc_bind_seat, c_position_flag, "
                               "l_current_amount, l_freezed_amount) values (1, 1, 102, '%1', '1', 'H9', '%2', "
                               "'1', 20, 5)")
                    .arg(QLatin1String(c.code), QLatin1String(seat)));
    }
    const QString sql =
        QStringLiteral("select %1, %2, %3, %4, %5 from tunitstock a, tstockinfo k where a.l_basecombi_id = 102 and "
                       "k.vc_inter_code = a.vc_inter_code")
            .arg(InstanceOccupiedSql(QStringLiteral("a")), T0AvailableSql(QStringLiteral("a")),
                 CombiEnableAmountSql(QStringLiteral("a"), QStringLiteral("k.c_stock_type"), false),
                 CombiEnableAmountSql(QStringLiteral("a"), QStringLiteral("k.c_stock_type"), true),
                 CombiFreeAmountSql(QStringLiteral("a")));
    EXPECT_EQ(rows(sql), QStringList{QString::fromUtf8(c.figures)});
}

// Each case has 20 - 5 = 15 occupied, 100 + 5 - 10 = 95 T0 and 95 - 15 = 80 free. To another combi
// the stock loses its 7 redemptions (73) and the ETF its 3 subscriptions (77). Within the combi
// both come out 4 higher, the size of today's buys, while the third type stays at 80.
INSTANTIATE_TEST_SUITE_P(Cases, CombiFiguresTest,
                         testing::Values(CombiCase{{"StocksDeductEtfRedemptions"}, "S1", "15|95|73|77|80"},
                                         CombiCase{{"EtfsDeductEtfSubscriptions"}, "SF", "15|95|77|81|80"},
                                         CombiCase{{"OtherTypesDeductNeither"}, "SR", "15|95|80|80|80"}),
                         testsupport::byLabel);

class InstanceListsTest : public TradingFixture {};

TEST_F(InstanceListsTest, TheTransferListHoldsTheInstancesOfTheDepartmentsOperators) {
    EXPECT_EQ(rows(TransferInstancesSQL(11, GetDeptOperatorFilter(QStringLiteral("a.l_add_operator")))),
              QStringList{"1|1 I1 期现套利"});
    // Instance 2 was created by 1003 of another department.
    EXPECT_EQ(rows(TransferInstancesSQL(12, GetDeptOperatorFilter(QStringLiteral("a.l_add_operator")))), QStringList());
    // The adjust list takes no operator filter, so the instance that the transfer list has just
    // left out appears here for the same group.
    EXPECT_EQ(rows(AdjustInstancesSQL(12)), QStringList{"2|2 I2 跨市场套利  "});
}

TEST_F(InstanceListsTest, TheAdjustListLeavesOutTheInstancesOfCancelledGroups) {
    execute(QStringLiteral("update mavuaccountgroup set c_account_group_status = '1' where l_account_group_id = 12"));
    EXPECT_EQ(rows(AdjustInstancesSQL(12)), QStringList());
}

// Repeated lines are expected: the query yields one line per matching account, not one per
// instance.
TEST_F(InstanceListsTest, TheCostListNamesAnInstanceOncePerRightfulAccountOfTheFund) {
    // Accounts 21 and 22 of group 11 map onto fund 1; operator 1001 holds both rights, 1002 neither.
    EXPECT_EQ(rows(CostInstancesSQL(1, 1001)), QStringList({"1|I1", "1|I1"}));
    EXPECT_EQ(rows(CostInstancesSQL(2, 1001)), QStringList{"2|I2"});
    EXPECT_EQ(rows(CostInstancesSQL(1, 1002)), QStringList());
}

} // namespace
