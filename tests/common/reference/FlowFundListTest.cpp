/*
 * Checks the functions that keep lists of fund ids under a session number in tflowfundinfo,
 * together with the string helpers for delimited lists. NewFlowSession draws a number and writes
 * one row per id, and DeleteFlowSession removes the rows again by that number. The string helpers
 * need no database and are tested by value tables. GetForeignMarkets returns its markets as a
 * delimited list, which its test reads through IsInList.
 */
#include "common/reference/FlowFundList.h"

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "tests/common/BaseDataFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

class FlowFundListFixture : public BaseDataFixture {
protected:
    // The session number is a double, as NewFlowSession returns it. The small whole numbers used
    // here print without a decimal point, so the statement compares with 1 and not 1.0.
    int rowsOf(double session) {
        return countOf(QStringLiteral("select count(*) from tflowfundinfo where l_session_no = %1").arg(session));
    }
};

TEST_F(FlowFundListFixture, NewSessionWritesOneRowPerFund) {
    const double session = NewFlowSession(QStringLiteral("11,12,13"));
    EXPECT_EQ(session, 1);
    EXPECT_EQ(rowsOf(session), 3);
    // 11 + 12 + 13 = 36 shows that the ids themselves were stored, which the row count alone would
    // not.
    EXPECT_EQ(valueAt(QStringLiteral("select sum(l_fund_id) from tflowfundinfo")).toInt(), 36);
    // An empty list still uses up a session number; it just has no rows.
    EXPECT_EQ(NewFlowSession(QString()), 2);
    EXPECT_EQ(rowsOf(2), 0);
}

TEST_F(FlowFundListFixture, FundIdsAreBoundNotSpliced) {
    // Spliced into the text, the quote would end the statement in a syntax error; bound, the id that
    // is no number is refused as the number column refuses it, after the id before it is written.
    try {
        NewFlowSession(QStringLiteral("5,6') --"));
        ADD_FAILURE() << "an id that is no number was stored";
    } catch (const MavuError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("ORA-01722"))) << e.message().toStdString();
    }
    // The row for 5 stays under session 1 although the call threw and its caller never received
    // that number.
    EXPECT_EQ(rowsOf(1), 1);
}

TEST_F(FlowFundListFixture, DeleteSessionRemovesItsRowsOnly) {
    const double first = NewFlowSession(QStringLiteral("1,2"));
    const double second = NewFlowSession(QStringLiteral("3"));
    EXPECT_EQ(DeleteFlowSession(first), 0);
    EXPECT_EQ(rowsOf(first), 0);
    EXPECT_EQ(rowsOf(second), 1);
    // A session without rows is no failure: the result is 0 and no message box appears.
    EXPECT_EQ(DeleteFlowSession(99), 0);
    EXPECT_TRUE(m_ui.boxes().empty());
}

TEST_F(FlowFundListFixture, DeleteSessionWarnsOnFailure) {
    TQMDataBase::setConnectFailure(QStringLiteral("connection lost"));
    // A failed delete does not throw. It returns -1 and shows the user one box with the statement
    // in it.
    EXPECT_EQ(DeleteFlowSession(4), -1);
    // Stops the test when there is no box, because front() on an empty container is undefined.
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes().front().text, QStringLiteral("执行SQLdelete from TFLOWFUNDINFO where l_session_no = 4失败"));
}

struct ListCase : testsupport::LabelledCase {
    const char* item;
    const char* list;
    const char* delimiter;
    bool expected;
};

class IsInListTest : public testing::TestWithParam<ListCase> {};

TEST_P(IsInListTest, MatchesWholeItems) {
    const ListCase& c = GetParam();
    EXPECT_EQ(IsInList(QString::fromUtf8(c.item), QString::fromUtf8(c.list), QString::fromUtf8(c.delimiter)),
              c.expected);
}

// With a delimiter only whole items match, so 1 is not found in "11,2", and a closing delimiter
// makes no difference. Without one the check is a plain substring search, which finds 1 in
// "11,12". An empty item is not found either way.
INSTANTIATE_TEST_SUITE_P(Cases, IsInListTest,
                         testing::Values(ListCase{"WholeItem", "1", "1,2,3,4,", ",", true},
                                         ListCase{"LastItemUnwrapped", "I", "R,C,k,8,9,I", ",", true},
                                         ListCase{"PrefixOfItem", "1", "11,2", ",", false},
                                         ListCase{"PrefixWithoutDelimiter", "1", "11,12", "", true},
                                         ListCase{"EmptyList", "1", "", ",", false},
                                         ListCase{"EmptyItem", "", "1,2", ",", false},
                                         ListCase{"EmptyItemWithoutDelimiter", "", "1,2", "", false}),
                         [](const auto& info) { return info.param.label; });

struct WrapCase : testsupport::LabelledCase {
    const char* text;
    const char* expected;
};

class WrapWithDelimiterTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapWithDelimiterTest, AddsMissingDelimiters) {
    // The old content must be replaced, not extended, even where the result is empty.
    QString result = QStringLiteral("stale");
    WrapWithDelimiter(QString::fromUtf8(GetParam().text), QStringLiteral(","), result);
    EXPECT_EQ(result, QString::fromUtf8(GetParam().expected));
}

// A delimiter is added only at the end that lacks one: ",a" becomes ",a," and not ",,a,". Empty
// text stays empty and does not turn into a lone delimiter.
INSTANTIATE_TEST_SUITE_P(Cases, WrapWithDelimiterTest,
                         testing::Values(WrapCase{"Bare", "a", ",a,"}, WrapCase{"AlreadyWrapped", ",a,b,", ",a,b,"},
                                         WrapCase{"FrontOnly", ",a", ",a,"}, WrapCase{"Empty", "", ""}),
                         [](const auto& info) { return info.param.label; });

TEST(FilterChars, KeepsAllowedCharactersInOrder) {
    QString result = QStringLiteral("stale");
    FilterChars(QStringLiteral("a1b2-c3"), QStringLiteral("0123456789"), result);
    EXPECT_EQ(result, QStringLiteral("123"));
    // The variable still holds 123 from the call before, so an empty result proves that it was
    // cleared.
    FilterChars(QString(), QStringLiteral("0123"), result);
    EXPECT_TRUE(result.isEmpty());
    FilterChars(QStringLiteral("123"), QString(), result);
    EXPECT_TRUE(result.isEmpty());
}

TEST(GetOrgOperatorSQL, TakesOnlyNumbers) {
    QString sql;
    GetOrgOperatorSQL(QStringLiteral("3"), sql);
    // The id becomes part of the statement text, so anything that is not a number must throw
    // before a statement is built. The spaces count too: one leads the text and two stand before
    // the equals sign.
    EXPECT_EQ(sql, QStringLiteral(" select a.l_operator_no from toperator a where a.l_org_id  = 3"));
    EXPECT_THROW(GetOrgOperatorSQL(QStringLiteral("3 or 1=1"), sql), MavuError);
}

TEST_F(FlowFundListFixture, ForeignMarketsCarryFuturesBusiness) {
    addMarket(QStringLiteral("a"), QStringLiteral("US"), QStringLiteral("00"), -5, QStringLiteral("US"));
    // The zone difference is 0 here, so it is the country GB that makes this market foreign.
    addMarket(QStringLiteral("b"), QStringLiteral("UK"), QStringLiteral("00"), 0, QStringLiteral("GB"));
    addMarket(QStringLiteral("7"), QStringLiteral("ZJ"));
    addMarket(QStringLiteral("c"), QStringLiteral("JP"), QStringLiteral("00"), 9, QStringLiteral("JP"));
    // Market c is left out on purpose. It is foreign but keeps its default classes, while 7 has
    // the classes but is domestic, so each of the two is excluded by one condition alone.
    run(QStringLiteral("update tmarketinfo set vc_busin_classes = '1,4' where c_market_no in ('a', 'b', '7')"));
    QString markets;
    GetForeignMarkets(markets);
    EXPECT_TRUE(IsInList(QStringLiteral("a"), markets, QStringLiteral(",")));
    EXPECT_TRUE(IsInList(QStringLiteral("b"), markets, QStringLiteral(",")));
    EXPECT_FALSE(IsInList(QStringLiteral("7"), markets, QStringLiteral(",")));
    EXPECT_FALSE(IsInList(QStringLiteral("c"), markets, QStringLiteral(",")));
}

} // namespace
