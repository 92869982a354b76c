#include "basedata/bonds/InterestDayRows.h"

#include <gtest/gtest.h>

#include "tests/basedata/bonds/BondImportsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

TInterestDay period(int row, const char* start, const char* end, const char* code = "019547") {
    return TInterestDay{QStringLiteral("1"),        QString::fromLatin1(code), QString(),
                        QString::fromLatin1(start), QString::fromLatin1(end),  row};
}

struct ReadCase : testsupport::LabelledCase {
    TInterestDay later;
    int crossed; ///< the earlier row it crosses, 0 for none
};

class InterestPeriodIndexTest : public testing::TestWithParam<ReadCase> {};

// The file's second row meets the first, 20260101-20260630, of bond 019547.
TEST_P(InterestPeriodIndexTest, FindsTheEarlierRowTheRowCrosses) {
    TInterestPeriodIndex index;
    EXPECT_EQ(index.Add(period(1, "20260101", "20260630")), 0);
    EXPECT_EQ(index.Add(GetParam().later), GetParam().crossed);
}

INSTANTIATE_TEST_SUITE_P(Rows, InterestPeriodIndexTest,
                         testing::Values(ReadCase{{"same_period_is_no_crossing"}, period(2, "20260101", "20260630"), 0},
                                         ReadCase{{"start_on_the_last_day"}, period(2, "20260630", "20261231"), 1},
                                         ReadCase{{"end_inside"}, period(2, "20251001", "20260101"), 1},
                                         ReadCase{{"around_the_earlier"}, period(2, "20251201", "20260731"), 1},
                                         ReadCase{{"next_day"}, period(2, "20260701", "20261231"), 0},
                                         ReadCase{{"other_bond"}, period(2, "20260101", "20260630", "019600"), 0},
                                         ReadCase{{"date_no_number"}, period(2, "2026-03-01", "20260331"), 0}),
                         testsupport::byLabel);

// The first earlier row of the bond in list order is named; a replaced row has moved to the end.
TEST(InterestPeriodIndexTest, NamesTheFirstRowInListOrder) {
    TInterestPeriodIndex index;
    index.Add(period(1, "20260101", "20260630"));
    index.Add(period(2, "20260701", "20261231"));
    index.Add(period(3, "20260101", "20260630"));
    EXPECT_EQ(index.Add(period(4, "20260601", "20260801")), 2);
    EXPECT_EQ(PeriodCrossingText(4, 2), QStringLiteral("第4行数据有误与第2付息周期存在交叉"));
}

class InterestDayRowsTest : public BondImportsFixture {
protected:
    void SetUp() override {
        BondImportsFixture::SetUp();
        m_bonds = {QStringLiteral("019547SH"), QStringLiteral("019999SH"), QStringLiteral("240205YH")};
    }
    /// The check's message or "" for a passed row.
    QString check(TInterestDay row, bool append) {
        const TRowRefusal fault = CheckInterestDay(row, m_bonds, append, *m_query);
        return fault ? fault->Message : QString();
    }
    QSet<QString> m_bonds;
};

struct CheckCase : testsupport::LabelledCase {
    TInterestDay row;
    const char* message;
};

class InterestDayCheckTest : public InterestDayRowsTest, public testing::WithParamInterface<CheckCase> {};

// Bond A holds 20260218-20260817 and 20260818-20270217.
TEST_P(InterestDayCheckTest, RefusesInOrder) {
    EXPECT_EQ(check(GetParam().row, true), QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, InterestDayCheckTest,
    testing::Values(
        CheckCase{{"incomplete"},
                  period(4, "", "20280101"),
                  "数据有误:第4行:数据不完整,必须至少包含[交易市场、债券代码、起息日期、结束日期]字段"},
        CheckCase{{"unknown_security"}, period(1, "20280101", "20280630", "111111"), "证券代码不存在"},
        CheckCase{{"no_bond_property"}, period(1, "20280101", "20280630", "019600"), "债券信息表中无此债券"},
        CheckCase{{"start_no_number"}, period(1, "2028-01-01", "20280630"), "不是有效的日期(YYYYMMDD)"},
        CheckCase{{"end_no_date"}, period(1, "20280101", "20281340"), "不是有效的日期(YYYYMMDD)"},
        CheckCase{{"end_before_start"}, period(1, "20280101", "20271231"), "结束日期不能小于起息日期"},
        CheckCase{{"crossing_stored"}, period(1, "20270217", "20270817"), "付息周期不能交叉"},
        CheckCase{{"around_stored"}, period(1, "20260101", "20271231"), "付息周期不能交叉"},
        CheckCase{{"quote_in_code_is_no_security"}, period(1, "20280101", "20280630", "01'9547"), "证券代码不存在"},
        CheckCase{{"ending_the_day_before_passes"}, period(1, "20250101", "20260217"), ""}),
    testsupport::byLabel);

TEST_F(InterestDayRowsTest, OverwriteSkipsTheStoredPeriods) {
    EXPECT_EQ(check(period(1, "20260101", "20271231"), false), QString());
}

TEST_F(InterestDayRowsTest, OverwriteLeavesExactlyTheFileRows) {
    // Five stored periods before the run.
    runBlock(QStringLiteral("insert into tbondinterestday values ('019547SH', 20250101, 20250630);"
                            "insert into tbondinterestday values ('019547SH', 20250701, 20251231);"
                            "insert into tbondinterestday values ('019547SH', 20240101, 20241231);"));
    TClearedCodes cleared;
    QString block;
    for (TInterestDay row : {period(1, "20300101", "20300630"), period(2, "20300701", "20301231")}) {
        ASSERT_FALSE(CheckInterestDay(row, m_bonds, false, *m_query));
        block += InterestDaySQL(row, true, cleared);
    }
    runBlock(block);
    EXPECT_EQ(rows(QStringLiteral("select l_value_date, l_interest_date from tbondinterestday where vc_inter_code = "
                                  "'019547SH' order by 1")),
              (QStringList{QStringLiteral("20300101|20300630"), QStringLiteral("20300701|20301231")}));
}

// The block holding a bond's delete and first row fails: the next block starts with the delete again, so that no
// old period stays beside the new ones.
TEST_F(InterestDayRowsTest, AfterAFailedBlockTheBondIsDeletedAgain) {
    TClearedCodes cleared;
    TInterestDay first = period(1, "20300101", "20300630");
    ASSERT_FALSE(CheckInterestDay(first, m_bonds, false, *m_query));
    const QString failing =
        InterestDaySQL(first, true, cleared) + QStringLiteral("insert into nosuchtable values (1);");
    EXPECT_ANY_THROW(runBlock(failing));
    cleared.BlockRan(false);
    TInterestDay second = period(2, "20300701", "20301231");
    ASSERT_FALSE(CheckInterestDay(second, m_bonds, false, *m_query));
    runBlock(InterestDaySQL(second, true, cleared));
    EXPECT_EQ(rows(QStringLiteral("select l_value_date from tbondinterestday where vc_inter_code = '019547SH'")),
              QStringList{QStringLiteral("20300701")});
}

} // namespace
