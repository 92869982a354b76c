
#include <gtest/gtest.h>

#include "tests/common/SysMgrPublicFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

struct FunctionCase : testsupport::LabelledCase {
    const char* expression;
    const char* expected; ///< the value's text; "" for NULL
};

class RightFunctionTest : public SysMgrPublicFixture, public testing::WithParamInterface<FunctionCase> {};

TEST_P(RightFunctionTest, TreatsRightTextsAsSetsOfCodes) {
    const mavu::sql::ResultSet rows = database().query(
        (QStringLiteral("select ") + QLatin1String(GetParam().expression) + QStringLiteral(" from dual"))
            .toStdString());
    ASSERT_EQ(rows.rowCount(), 1u);
    EXPECT_EQ(rows.value(0, 0).isNull() ? std::string() : rows.value(0, 0).toText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RightFunctionTest,
    testing::Values(FunctionCase{"AddJoinsBoth", "sf_str_add('12', '23')", "123"},
                    FunctionCase{"AddDropsRepeats", "sf_str_add('1121', '1')", "12"},
                    FunctionCase{"AddToNull", "sf_str_add(null, '5')", "5"},
                    FunctionCase{"AddNulls", "sf_str_add(null, null)", ""},
                    FunctionCase{"MinusRemovesCodes", "sf_str_minus('1235', '5')", "123"},
                    FunctionCase{"MinusOfAllIsNull", "sf_str_minus('12', '21')", ""},
                    FunctionCase{"MinusNothing", "sf_str_minus('12', null)", "12"},
                    FunctionCase{"MinusFromNull", "sf_str_minus(null, '1')", ""},
                    FunctionCase{"ExistsShared", "sf_str_exists('12', '29')", "1"},
                    FunctionCase{"ExistsDisjoint", "sf_str_exists('12', '34')", "0"},
                    FunctionCase{"ExistsNull", "sf_str_exists(null, '1')", "0"},
                    FunctionCase{"LimitedTo", "nvl(sf_str_minus('125', sf_str_minus('125', '23')), '125')", "2"}),
    [](const auto& info) { return std::string(info.param.label); });

using SchemaRoutinesTest = SysMgrPublicFixture;

TEST_F(SchemaRoutinesTest, ConcatJoinsTheGroupsValuesByComma) {
    addFund(1);
    addFund(2);
    addFund(3);
    EXPECT_EQ(valueAt(QStringLiteral("select sf_z9_concat(l_fund_id) from tfundinfo where l_fund_id < 3")), "1,2");
    EXPECT_EQ(valueAt(QStringLiteral("select sf_z9_concat(l_fund_id) from tfundinfo where l_fund_id > 3")), "");
}

TEST_F(SchemaRoutinesTest, RefreshesDropRowsOfUnitsTheFundNoLongerHas) {
    addFund(1);
    addFund(2);
    addAsset(1001, 1);
    addCombi(10001, 1, 1001);
    addCombi(10009, 2, 1001); // a combi of another fund
    // fund, asset unit, combi, market, stockholder
    for (const char* row : {"1, -1, -1, '1', 'A1'", "1, 1001, 10001, '1', 'A2'", "1, 1001, 10009, '1', 'A3'",
                            "1, 1002, -1, '1', 'A4'", "2, 1002, -1, '1', 'A5'"}) {
        execute(QStringLiteral("insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, "
                               "vc_stockholder_id) values (%1)")
                    .arg(QString::fromUtf8(row)));
    }
    for (const char* row : {"1, -1", "1, 10001", "1, 10009", "2, 10009"}) {
        execute(QStringLiteral("insert into ttradeseat (l_fund_id, l_basecombi_id, vc_seat_id, c_market_no) "
                               "values (%1, 'S1', '1')")
                    .arg(QString::fromUtf8(row)));
    }
    execute(QStringLiteral("begin sp_refresh_entrustholder(1); sp_refresh_tradeseat(1); commit; end;"));
    EXPECT_EQ(valueAt(QStringLiteral("select sf_z9_concat(vc_stockholder_id) from (select vc_stockholder_id from "
                                     "tentruststockholder order by vc_stockholder_id)")),
              "A1,A2,A5");
    EXPECT_EQ(valueAt(QStringLiteral("select sf_z9_concat(x) from (select l_fund_id || ':' || l_basecombi_id x from "
                                     "ttradeseat order by 1)")),
              "1:-1,1:10001,2:10009");
}

} // namespace
