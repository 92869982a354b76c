/*
 * Tests the rating import from the check of a row to the notice about a downgrade. CheckBondLevel
 * validates a row against lookups loaded from the database, BondLevelSQL writes an accepted row to
 * the bond property, DowngradeLines lists the funds holding a bond whose external grade fell, and
 * MailParts cuts a long notice into mails. An empty agency makes a row an internal rating, which
 * has its own grade dictionary and no rating date.
 */
#include "basedata/bonds/BondLevelRows.h"

#include <gtest/gtest.h>

#include "platform/base/Gbk.h"
#include "tests/basedata/bonds/BondImportsFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

/// A rating of bond A (019547, market 1).
TBondLevelInfo rating(const char* agency, const char* grade, const char* date = "", const char* market = "1",
                      const char* code = "019547") {
    // Agency and code are read as UTF-8 because cases pass Chinese names. Row 5 is the number
    // quoted in the message about incomplete data.
    TBondLevelInfo row;
    row.ZQDM = QString::fromUtf8(code);
    row.JYSC = QString::fromLatin1(market);
    row.PJJG = QString::fromUtf8(agency);
    row.ZQDJ = QString::fromLatin1(grade);
    row.WBPJRQ = QString::fromLatin1(date);
    row.Row = 5;
    return row;
}

class BondLevelRowsTest : public BondImportsFixture {
protected:
    void SetUp() override {
        BondImportsFixture::SetUp();
        // Gives bond A a known previous external grade, so AA- counts as a downgrade and AAA as a
        // raise. It is stored before load() so that the lookups are read from the changed row.
        execute(QStringLiteral("update tbondproperty set c_outer_appraise = 'AA' where vc_inter_code = '019547SH'"));
        load();
    }
    void load() {
        m_lookups.Bonds.Load(*m_query);
        // One query object serves all three parameters.
        m_lookups.Load(*m_query, *m_query, *m_query);
    }
    TBondLevelLookups m_lookups;
};

struct CheckCase : testsupport::LabelledCase {
    TBondLevelInfo row;
    const char* message;
};

class BondLevelCheckTest : public BondLevelRowsTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(BondLevelCheckTest, RefusesInOrder) {
    TBondLevelInfo row = GetParam().row;
    const TRowRefusal fault = CheckBondLevel(row, m_lookups);
    EXPECT_EQ(fault ? fault->Message : QString(), QString::fromUtf8(GetParam().message));
}

// The agency decides which grades are valid: AA fits an external rating and 1 an internal one, and
// swapping them names the other dictionary. Security 019600 is known but has no bond property, so
// it gets a different message from 999999. The overlong agency has 35 Chinese characters, which
// are 70 bytes in GBK and exceed the limit of 64 bytes.
INSTANTIATE_TEST_SUITE_P(
    Checks, BondLevelCheckTest,
    testing::Values(
        CheckCase{{"incomplete"},
                  rating("中诚信", ""),
                  "数据有误:第5行:数据不完整,必须至少包含债券代码、交易市场和债券等级字段!"},
        CheckCase{{"market_3"}, rating("中诚信", "AA", "", "3"), "交易市场不正确"},
        CheckCase{{"unknown_bond"}, rating("中诚信", "AA", "", "1", "999999"), "债券不存在"},
        CheckCase{{"quote_in_code"}, rating("中诚信", "AA", "", "1", "01'9547"), "债券不存在"},
        CheckCase{{"no_bond_property"}, rating("中诚信", "AA", "", "1", "019600"), "债券信息表中无此债券信息"},
        CheckCase{{"external_grade"}, rating("中诚信", "1"), "债券等级错误,请参考数据字典项110000"},
        CheckCase{{"internal_grade"}, rating("", "AA"), "债券等级错误,请参考数据字典项110001"},
        CheckCase{{"agency_too_long"},
                  rating("中诚信国际信用评级有限责任公司中诚信国际信用评级有限责任公司中诚信国际", "AA"),
                  "机构名称超过长度(64字节)"},
        CheckCase{{"agency_unknown"}, rating("标普", "AA"), "在数据字典60200中找不到对应的数据项"},
        CheckCase{{"date_no_date"}, rating("中诚信", "AA", "2026131"), "外部评级日期不是一个有效的日期(YYYYMMDD)"},
        CheckCase{{"internal_with_date"}, rating("", "1", "20261201"), "内部评级记录中不能设置外部评级日期"},
        CheckCase{{"external_passes"}, rating("大公国际", "AA", "20261201"), ""}),
    testsupport::byLabel);

TEST_F(BondLevelRowsTest, RefusesOtherRatingsOutsideTheirDictionaries) {
    TBondLevelInfo row = rating("", "1");
    row.QTPJY = QStringLiteral("Z");
    EXPECT_EQ(CheckBondLevel(row, m_lookups)->Message, QStringLiteral("其它评级一错误,请参考数据字典项60096"));
    // A is a valid first grade, so the check now gets past it and reaches the second one.
    row.QTPJY = QStringLiteral("A");
    row.QTPJE = QStringLiteral("Z");
    EXPECT_EQ(CheckBondLevel(row, m_lookups)->Message, QStringLiteral("其它评级二错误,请参考数据字典项60097"));
}

TEST_F(BondLevelRowsTest, ExternalRatingsOfTwoAgenciesPassAndTheLaterStays) {
    QString block;
    for (TBondLevelInfo row : {rating("中诚信", "AAA"), rating("大公国际", "AA-", "20261215")}) {
        // The check runs before the SQL on the same row object. An ASSERT is used so that no
        // statements are built from a refused row.
        ASSERT_FALSE(CheckBondLevel(row, m_lookups));
        block += BondLevelSQL(row);
    }
    TBondLevelInfo inside = rating("", "2");
    inside.QTPJE = QStringLiteral("B");
    ASSERT_FALSE(CheckBondLevel(inside, m_lookups));
    // The internal row comes last in the same block and must leave the external columns as the
    // second agency's row set them.
    block += BondLevelSQL(inside);
    runBlock(block);
    // The later external row wins with AA- and 20261215. The agency is stored as its dictionary
    // item, 2, not by name. The final 2 and B come from the internal row.
    EXPECT_EQ(rows(QStringLiteral("select c_outer_appraise, vc_appraise_organ, l_outer_appraise_date, "
                                  "c_inside_appraise, c_other_appraise_two from tbondproperty where vc_inter_code = "
                                  "'019547SH'")),
              QStringList{QStringLiteral("AA-|2|20261215|2|B")});
}

// Without a date the column gets 0 rather than staying null or keeping an older date.
TEST_F(BondLevelRowsTest, AnExternalRatingWithoutDateWritesDate0) {
    TBondLevelInfo row = rating("中诚信", "AAA");
    ASSERT_FALSE(CheckBondLevel(row, m_lookups));
    runBlock(BondLevelSQL(row));
    EXPECT_EQ(rows(QStringLiteral("select l_outer_appraise_date from tbondproperty where vc_inter_code = '019547SH'")),
              QStringList{QStringLiteral("0")});
}

struct KeyCase : testsupport::LabelledCase {
    const char* newKey;
    const char* previousKey;
    int sign;
};

class GradeKeysTest : public testing::TestWithParam<KeyCase> {};

// Compared as text, 10 would sort before 9 and turn the order of the grades round; as integers it
// comes after. Keys that are not integers, such as b and a, compare as texts, and an empty key
// sorts before 9.
TEST_P(GradeKeysTest, ComparesIntegersAsNumbers) {
    const int result =
        CompareGradeKeys(QString::fromLatin1(GetParam().newKey), QString::fromLatin1(GetParam().previousKey));
    // Reduces the result to 1, 0 or -1, since only its sign matters, not its size.
    EXPECT_EQ((result > 0) - (result < 0), GetParam().sign);
}

INSTANTIATE_TEST_SUITE_P(Keys, GradeKeysTest,
                         testing::Values(KeyCase{{"10_after_9"}, "10", "9", 1}, KeyCase{{"9_before_10"}, "9", "10", -1},
                                         KeyCase{{"equal"}, "3", "3", 0}, KeyCase{{"texts"}, "b", "a", 1},
                                         KeyCase{{"missing_name_is_empty"}, "", "9", -1}),
                         testsupport::byLabel);

TEST_F(BondLevelRowsTest, ADowngradeNamesTheHoldingFundsEscaped) {
    // The ampersand in the fund code and the tag used as bond code below must both arrive escaped,
    // because the lines are HTML.
    execute(QStringLiteral("update tfundinfo set vc_fund_code = 'F&7' where l_fund_id = 7"));
    TBondLevelInfo row = rating("中诚信", "AA-");
    // Set by hand because this test calls DowngradeLines without running the check first.
    row.InterCode = QStringLiteral("019547SH");
    row.ZQDM = QStringLiteral("<b>");
    const QString lines = DowngradeLines(row, m_lookups, *m_query);
    EXPECT_TRUE(lines.contains(QStringLiteral("债券[&lt;b&gt;]外部评级由[AA]下调为[AA-]"))) << lines.toStdString();
    EXPECT_TRUE(
        lines.contains(QStringLiteral("<td bgcolor=\"#FFFFFF\">7</td><td bgcolor=\"#FFFFFF\">F&amp;7</td></tr>")))
        << lines.toStdString();
}

TEST_F(BondLevelRowsTest, NoLinesForARaiseOrABondNoFundHolds) {
    TBondLevelInfo raised = rating("中诚信", "AAA");
    raised.InterCode = QStringLiteral("019547SH");
    EXPECT_EQ(DowngradeLines(raised, m_lookups, *m_query), QString());
    // With the holdings gone, the same fall from AA to AA- that yields lines in the test above
    // yields none.
    execute(QStringLiteral("delete from tunitstock"));
    TBondLevelInfo lowered = rating("中诚信", "AA-");
    lowered.InterCode = QStringLiteral("019547SH");
    EXPECT_EQ(DowngradeLines(lowered, m_lookups, *m_query), QString());
}

TEST(MailPartsTest, ALongNoticeGoesOutInPartsEndingWithCompleteRows) {
    QString text;
    // Adds complete table rows until the text reaches 16000 bytes in GBK, the measure in which the
    // size of a part is checked below.
    for (int fund = 1; gbkLength(text.toStdString()) < 16000; ++fund) {
        text += QStringLiteral("<tr><td>基金%1</td><td>代码%1</td></tr>").arg(fund);
    }
    const QString again = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;续上:");
    const QStringList parts = MailParts(text);
    // Two parts of at most 7001 bytes hold 14002, so a text of 16000 needs at least three.
    ASSERT_GE(parts.size(), 3);
    QString joined;
    for (int i = 0; i < parts.size(); ++i) {
        EXPECT_LE(gbkLength(parts[i].toStdString()), 7001);
        EXPECT_TRUE(parts[i].endsWith(QStringLiteral("</tr>"))) << i;
        EXPECT_EQ(parts[i].startsWith(again), i > 0) << i;
        // Takes the continuation mark off the later parts, so that the joined text shows no row
        // was lost, repeated or reordered.
        joined += i > 0 ? parts[i].mid(again.size()) : parts[i];
    }
    EXPECT_EQ(joined, text);
}

TEST(MailPartsTest, ARowLongerThanAMailIsCutRatherThanLoopingForEver) {
    // The text is 8018 characters long and its one row end lies at the very end, so the first 7000
    // offer no place to cut. The first part is then cut at 7000 and the rest follows in a second.
    const QString text = QStringLiteral("<tr><td>") + QString(8000, u'x') + QStringLiteral("</td></tr>");
    const QStringList parts = MailParts(text);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].size(), 7000);
}

} // namespace
