/*
 * Checks TqmPackage, which keeps named fields and converts them to and from a text of opening and
 * closing tags. Fields are added one by one or as ready packet text, and are read back by index or
 * by name into a string, int or double. The tests fix three rules the services' packets rest on: a
 * value cannot break out of its tag, a failed read leaves the caller's variable alone, and text
 * that forms no field is skipped. The last test covers the length limit on added text and the
 * error it leaves.
 */
#include "platform/middleware/QmPackage.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

struct ValueCase : testsupport::LabelledCase {
    const char* value;
};

class PackageValue : public testing::TestWithParam<ValueCase> {};

TEST_P(PackageValue, RoundTripsThroughTheText) {
    const QString value = QString::fromUtf8(GetParam().value);
    TqmPackage out;
    // The fields before and after show whether a value spills over: a tag left unescaped in it
    // would change the count or the neighbour's value.
    out.Add(QStringLiteral("before"), QStringLiteral("x"));
    out.Add(QStringLiteral("a"), value);
    out.Add(QStringLiteral("after"), QStringLiteral("y"));

    const TqmPackage in(out.GetText());
    ASSERT_EQ(in.Count(), 3);
    QString read;
    ASSERT_TRUE(in.GetItem(QStringLiteral("a"), read));
    EXPECT_EQ(read, value);
    ASSERT_TRUE(in.GetItem(QStringLiteral("after"), read));
    EXPECT_EQ(read, QStringLiteral("y"));
}

// EntityText has to come back as the literal characters &lt;&amp;&gt;, so the ampersand is escaped
// on writing and decoded exactly once on reading.
INSTANTIATE_TEST_SUITE_P(
    Values, PackageValue,
    testing::Values(ValueCase{"Empty", ""}, ValueCase{"LessThan", "a<b"}, ValueCase{"GreaterThan", "a>b"},
                    ValueCase{"Ampersand", "a&b"}, ValueCase{"EntityText", "&lt;&amp;&gt;"},
                    ValueCase{"OwnClosingTag", "1</a>2"}, ValueCase{"OtherFieldsTags", "<after>z</after>"},
                    ValueCase{"WholePacket", "<a>1</a><b>2</b>"}, ValueCase{"Newlines", "line 1\r\nline 2\n"},
                    ValueCase{"Chinese", "调服务出错：基金代码"}, ValueCase{"Quotes", "it's \"x\""}),
    testsupport::byLabel);

TEST(TqmPackageTest, WritesTheTagFormInCallOrder) {
    TqmPackage p;
    p.Add(QStringLiteral("vc_table_name"), QStringLiteral("TFundInfo"));
    p.Add(QStringLiteral("c_refresh_type"), 3);
    p.Add(QStringLiteral("en_rate"), 2.5, 12);
    // The double nearest to 2.675 lies slightly below it, so two decimals give 2.67 and not 2.68.
    p.Add(QStringLiteral("en_round"), 2.675, 2);
    p.Add(QStringLiteral("l_neg"), -7);
    EXPECT_EQ(p.GetText(),
              QStringLiteral("<vc_table_name>TFundInfo</vc_table_name><c_refresh_type>3</c_refresh_type>"
                             "<en_rate>2.500000000000</en_rate><en_round>2.67</en_round><l_neg>-7</l_neg>"));
    ASSERT_EQ(p.Count(), 5);
    EXPECT_EQ(p.Name(0), QStringLiteral("vc_table_name"));
    EXPECT_EQ(p.Name(4), QStringLiteral("l_neg"));
}

TEST(TqmPackageTest, ValuesCannotOpenOrCloseATag) {
    TqmPackage p;
    p.Add(QStringLiteral("a"), QStringLiteral("</a><l_operator_no>1</l_operator_no><a>"));
    EXPECT_FALSE(p.GetText().contains(QStringLiteral("<l_operator_no>")));
    const TqmPackage in(p.GetText());
    EXPECT_EQ(in.Count(), 1);
    QString operatorNo;
    EXPECT_FALSE(in.GetItem(QStringLiteral("l_operator_no"), operatorNo));
}

TEST(TqmPackageTest, ReadsNamesWithoutRegardToCaseFirstOneWins) {
    const TqmPackage p(QStringLiteral("<L_Fund_Id>12</L_Fund_Id><l_fund_id>13</l_fund_id>"));
    int fund = 0;
    ASSERT_TRUE(p.GetItem(QStringLiteral("l_fund_id"), fund));
    EXPECT_EQ(fund, 12);
    // The variable starts with a text of its own to show that a failed read does not touch it.
    QString missing = QStringLiteral("kept");
    EXPECT_FALSE(p.GetItem(QStringLiteral("l_asset_id"), missing));
    EXPECT_EQ(missing, QStringLiteral("kept"));
}

struct NumberCase : testsupport::LabelledCase {
    const char* text;
    bool isInt;
    int intValue;
    bool isFloat;
    double floatValue;
};

class PackageNumber : public testing::TestWithParam<NumberCase> {};

// Both variables start at -99, a number none of the cases uses, so an untouched variable can be
// told from one set to 0.
TEST_P(PackageNumber, ReadsOnlyWhatConverts) {
    const NumberCase& c = GetParam();
    const TqmPackage p(QStringLiteral("<n>%1</n>").arg(QString::fromUtf8(c.text)));
    int i = -99;
    double d = -99;
    EXPECT_EQ(p.GetItem(QStringLiteral("n"), i), c.isInt);
    EXPECT_EQ(i, c.isInt ? c.intValue : -99);
    EXPECT_EQ(p.GetItem(QStringLiteral("n"), d), c.isFloat);
    EXPECT_DOUBLE_EQ(d, c.isFloat ? c.floatValue : -99);
}

INSTANTIATE_TEST_SUITE_P(Numbers, PackageNumber,
                         testing::Values(NumberCase{"Integer", "42", true, 42, true, 42},
                                         NumberCase{"Negative", "-3", true, -3, true, -3},
                                         NumberCase{"Decimal", "1.250000000000", false, 0, true, 1.25},
                                         NumberCase{"Empty", "", false, 0, false, 0},
                                         NumberCase{"Letters", "abc", false, 0, false, 0},
                                         NumberCase{"ErrorCodeWithText", "0x", false, 0, false, 0}),
                         testsupport::byLabel);

TEST(TqmPackageTest, AddTextAppendsAndClearEmpties) {
    TqmPackage p;
    p.Add(QStringLiteral("a"), 1);
    // With a single argument, Add takes packet text and reads the fields out of it instead of
    // storing one value.
    p.Add(QStringLiteral("<b>2</b>"));
    EXPECT_EQ(p.GetText(), QStringLiteral("<a>1</a><b>2</b>"));
    p.Clear();
    EXPECT_EQ(p.Count(), 0);
    p.Add(QStringLiteral("<c>3</c>"));
    EXPECT_EQ(p.GetText(), QStringLiteral("<c>3</c>"));
}

// Put matches without regard to case and keeps the stored spelling: a replaces the value of A,
// leaves the later a at 3, and C is appended since no field has that name. After Clear, a is no
// longer found, and among the newly added b and B the first one wins, giving 6.
TEST(TqmPackageTest, PutSetsTheFirstFieldOfTheNameAndClearForgetsTheNames) {
    TqmPackage p(QStringLiteral("<A>1</A><b>2</b><a>3</a>"));
    p.Put(QStringLiteral("a"), QStringLiteral("4"));
    p.Put(QStringLiteral("C"), QStringLiteral("5"));
    EXPECT_EQ(p.GetText(), QStringLiteral("<A>4</A><b>2</b><a>3</a><C>5</C>"));
    p.Clear();
    QString value = QStringLiteral("kept");
    EXPECT_FALSE(p.GetItem(QStringLiteral("a"), value));
    p.Add(QStringLiteral("<b>6</b><B>7</B>"));
    ASSERT_TRUE(p.GetItem(QStringLiteral("B"), value));
    EXPECT_EQ(value, QStringLiteral("6"));
}

TEST(TqmPackageTest, SkipsWhatIsNotAField) {
    // The opening b tag has no closing one, so it is dropped and reading goes on right behind it,
    // which is how c is still found.
    const TqmPackage p(QStringLiteral("服务不存在 <a>1</a> <b>open <c>3</c>"));
    ASSERT_EQ(p.Count(), 2);
    EXPECT_EQ(p.Name(0), QStringLiteral("a"));
    EXPECT_EQ(p.Name(1), QStringLiteral("c"));
    EXPECT_EQ(TqmPackage(QStringLiteral("plain error text")).Count(), 0);
}

/// A packet text and the fields read from it, as name=value.
struct ParseCase : testsupport::LabelledCase {
    const char* text;
    const char* fields;
};

class PackageParse : public testing::TestWithParam<ParseCase> {};

TEST_P(PackageParse, EachFieldEndsAtTheFirstClosingTagOfItsName) {
    const TqmPackage p(QString::fromUtf8(GetParam().text));
    QStringList fields;
    for (int i = 0; i < p.Count(); ++i) {
        fields.append(p.Name(i) + u'=' + p.Value(i));
    }
    EXPECT_EQ(fields.join(u';'), QString::fromUtf8(GetParam().fields));
}

// SameNameNested shows the rule: the first a ends at the first closing a, which gives the value
// <a>1, and the second closing tag is left over and skipped. A closing tag of another name does
// not end a value, so b reads 2</a>. A name may not hold a less-than sign, but it may hold an
// entity, which is decoded.
INSTANTIATE_TEST_SUITE_P(
    Texts, PackageParse,
    testing::Values(ParseCase{"Nested", "<a><b>1</b></a><c>2</c>", "a=<b>1</b>;c=2"},
                    ParseCase{"SameNameNested", "<a><a>1</a></a><b>2</b>", "a=<a>1;b=2"},
                    ParseCase{"UnclosedBetweenFields", "<x><a>1</a><y><a>2</a><b>3</b>", "a=1;a=2;b=3"},
                    ParseCase{"ClosingTagBeforeItsOpening", "</a><a>1</a>", "a=1"},
                    ParseCase{"ClosingTagOfTheNextField", "<a>1</a><b>2</a></b>", "a=1;b=2</a>"},
                    ParseCase{"NameWithALessThan", "<a<b>1</a<b><c>2</c>", "c=2"},
                    ParseCase{"EntitiesInNameAndValue", "<a&amp;b>&lt;1&gt;</a&amp;b>", "a&b=<1>"}),
    testsupport::byLabel);

TEST(TqmPackageTest, ATextBeyondTheLimitIsNotReadAndSaysWhy) {
    TqmPackage p;
    p.Add(QStringLiteral("kept"), 1);
    // The two tags take 3 + 4 = 7 characters, so the text has exactly the permitted length and is
    // read. The package already holds a field, so the limit applies to the text being added and
    // not to the total.
    QString text = QStringLiteral("<a>") + QString(TqmPackage::kMaxTextLength - 7, u'x') + QStringLiteral("</a>");
    p.Add(text);
    EXPECT_TRUE(p.Error().isEmpty());
    EXPECT_EQ(p.Count(), 2);
    // One blank more exceeds the limit. The package keeps its two fields, and the error stays
    // until the next text that can be read.
    text.prepend(u' ');
    p.Add(text);
    EXPECT_EQ(p.Count(), 2);
    EXPECT_EQ(p.Error(),
              QStringLiteral("报文长度[%1]超过上限[%2],不予解析").arg(text.size()).arg(TqmPackage::kMaxTextLength));
    p.Add(QStringLiteral("<b>2</b>"));
    EXPECT_TRUE(p.Error().isEmpty());
    EXPECT_EQ(p.Count(), 3);
}

} // namespace
