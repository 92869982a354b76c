/*
 * Checks the rows of the bond interest-rate import in two stages: CheckBondInterestRate accepts or
 * refuses a row against the loaded bond properties, and BondInterestRateSQL turns an accepted row
 * into statements. The statements run as one block, after which the tests read the rate table and
 * the bond's own property row. A row has to pass the check before its SQL is built.
 */
#include "basedata/bonds/BondInterestRateRows.h"

#include <gtest/gtest.h>

#include "tests/basedata/bonds/BondImportsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

/// A rate of the floating-rate bond 250318 (market 5, interest start 20261210).
TBondInterestRateInfo rate(const char* start, const char* value, const char* type = "", const char* spread = "",
                           const char* code = "250318", const char* market = "5") {
    // The second value stays empty here, and the last one, 2, is the source row number that the
    // messages quote.
    return TBondInterestRateInfo{QString::fromLatin1(code),   QString(),
                                 QString::fromLatin1(market), QString::fromLatin1(start),
                                 QString::fromLatin1(value),  QString::fromLatin1(type),
                                 QString::fromLatin1(spread), 2};
}

class BondInterestRateRowsTest : public BondImportsFixture {
protected:
    void SetUp() override {
        BondImportsFixture::SetUp();
        // Loaded after the base SetUp, which inserts the bond rows and creates the query.
        m_bonds.Load(*m_query);
    }
    QString block(std::initializer_list<TBondInterestRateInfo> rows) {
        QString statements;
        // Copies the row, as elements of an initializer list are const. The same copy goes through
        // the check and then into the SQL.
        for (TBondInterestRateInfo row : rows) {
            EXPECT_FALSE(CheckBondInterestRate(row, m_bonds));
            statements += BondInterestRateSQL(row, m_bonds, *m_query);
        }
        return statements;
    }
    TBondPropertyRows m_bonds;
};

struct CheckCase : testsupport::LabelledCase {
    TBondInterestRateInfo row;
    const char* message;
};

class BondInterestRateCheckTest : public BondInterestRateRowsTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(BondInterestRateCheckTest, RefusesInOrder) {
    TBondInterestRateInfo row = GetParam().row;
    const TRowRefusal fault = CheckBondInterestRate(row, m_bonds);
    // An accepted row gives no refusal, which is compared as an empty message.
    EXPECT_EQ(fault ? fault->Message : QString(), QString::fromUtf8(GetParam().message));
}

// The limits are tested from both sides: a rate of 0 or 9.999999 passes, while -0.01 and 10 are
// refused. A spread may be negative, so -0.001 passes and -10 falls outside its range. A quote in
// the code ends as an unknown bond, not as broken SQL.
INSTANTIATE_TEST_SUITE_P(
    Checks, BondInterestRateCheckTest,
    testing::Values(
        CheckCase{{"incomplete"},
                  rate("20270101", ""),
                  "数据有误:第2行:数据不完整,必须至少包含债券代码、交易市场和年利率字段!"},
        CheckCase{{"market_3"}, rate("20270101", "0.02", "", "", "240205", "3"), "交易市场不存在"},
        CheckCase{{"unknown_bond"}, rate("20270101", "0.02", "", "", "999999"), "债券不存在"},
        CheckCase{{"quote_in_code"}, rate("20270101", "0.02", "", "", "25'0318"), "债券不存在"},
        CheckCase{{"fixed_rate_bond"}, rate("20270101", "0.02", "", "", "190210"), "利率类型不是2-浮动利率"},
        CheckCase{{"start_no_date"}, rate("20271301", "0.02"), "起息日期不是一个有效的日期(YYYYMMDD"},
        CheckCase{{"rate_no_number"}, rate("20270101", "2%"), "年利率不是一个有效的实数"},
        CheckCase{{"rate_10"}, rate("20270101", "10"), "年利率不能大于9.999999,并且不能小于0"},
        CheckCase{{"rate_negative"}, rate("20270101", "-0.01"), "年利率不能大于9.999999,并且不能小于0"},
        CheckCase{{"rate_highest_passes"}, rate("20270101", "9.999999"), ""},
        CheckCase{{"rate_0_passes"}, rate("20270101", "0"), ""},
        CheckCase{{"unknown_kind"}, rate("20270101", "0.02", "9"), "基准类别不存在"},
        CheckCase{{"spread_no_number"}, rate("20270101", "0.02", "2", "a"), "基本利差不是一个有效的实数"},
        CheckCase{
            {"spread_too_low"}, rate("20270101", "0.02", "2", "-10"), "基本利差不在取值范围[-9.99999999,9.99999999]内"},
        CheckCase{{"negative_spread_passes"}, rate("20270101", "0.02", "2", "-0.001"), ""}),
    testsupport::byLabel);

TEST_F(BondInterestRateRowsTest, AgainTheSameRowsUpdateAndInsertNothing) {
    runBlock(block({rate("20270310", "0.021")}));
    // Same bond and start date with another rate: the stored .021 becomes .022 and no second row
    // for 20270310 appears.
    runBlock(block({rate("20270310", "0.022")}));
    // Oracle writes fractions without the leading zero, hence .022 for 0.022.
    EXPECT_EQ(rows(QStringLiteral("select l_rate_begin_date, en_year_rate from tbondrate where vc_inter_code = "
                                  "'250318YH' order by 1")),
              (QStringList{QStringLiteral("20261210|.0192"), QStringLiteral("20270310|.022")}));
}

TEST_F(BondInterestRateRowsTest, ARateOnTheInterestStartDateIsTheBondsRate) {
    // 20261210 is the bond's interest start date, so the rate, its kind 3 and the spread 0.004 are
    // also written to the property row.
    runBlock(block({rate("20261210", "0.025", "3", "0.004")}));
    EXPECT_EQ(rows(QStringLiteral("select en_year_rate, c_basic_rate_type, en_basic_rate from tbondproperty where "
                                  "vc_inter_code = '250318YH'")),
              QStringList{QStringLiteral(".025|3|.004")});
    // A rate from a later date goes to the rate table alone; the property keeps .025 from the step
    // before.
    runBlock(block({rate("20270310", "0.03")}));
    EXPECT_EQ(rows(QStringLiteral("select en_year_rate from tbondproperty where vc_inter_code = '250318YH'")),
              QStringList{QStringLiteral(".025")});
}

} // namespace
