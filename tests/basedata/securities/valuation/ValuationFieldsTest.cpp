// The field-table routines and setting forms of the valuation imports.
#include "basedata/securities/valuation/ValuationFields.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

struct BoolCase : LabelledCase {
    const char* text;
    // Returned when the text is none of the known forms.
    bool defaultValue;
    bool expected;
};

// Needs no database, as the routine turns one text into a bool.
class ReadBoolSettingTest : public testing::TestWithParam<BoolCase> {};

TEST_P(ReadBoolSettingTest, AcceptsEitherFormOfTheConversion) {
    EXPECT_EQ(ReadBoolSetting(QString::fromLatin1(GetParam().text), GetParam().defaultValue), GetParam().expected);
}

// In the first five cases the default is the opposite of the expected value, so a text that is not
// recognised cannot pass by chance. The number 1 is no form of true: it gives the default, as an
// empty text does.
INSTANTIATE_TEST_SUITE_P(Forms, ReadBoolSettingTest,
                         testing::Values(BoolCase{{"MinusOne"}, "-1", false, true},
                                         BoolCase{{"Zero"}, "0", true, false}, BoolCase{{"True"}, "True", false, true},
                                         BoolCase{{"LowerFalse"}, "false", true, false},
                                         BoolCase{{"UpperTrue"}, "TRUE", false, true},
                                         BoolCase{{"OneKeepsDefault"}, "1", false, false},
                                         BoolCase{{"EmptyKeepsDefault"}, "", true, true}),
                         byLabel);

// Here too each default is the opposite of the stored value, so the result must come from the
// text.
TEST(ValuationFieldsTest, StoredFormReadsBackTheSame) {
    EXPECT_TRUE(ReadBoolSetting(BoolSettingText(true), false));
    EXPECT_FALSE(ReadBoolSetting(BoolSettingText(false), true));
}

// The second and third values are the column name and its position, the two parts that
// FieldSettingsText writes as name|index.
TValuationFields fourFields() {
    return {{"A", "JYSC", 0}, {"B", "ZQDM", 1}, {"C", "GZRQ", 2}, {"D", "GZJJ", 3}};
}

// Entries are taken by position in the list, not matched by name. The fifth one, X|9, has no field
// to go to and is dropped without an error.
TEST(ValuationFieldsTest, SettingsTextRoundTripsAndSurplusEntriesAreIgnored) {
    TValuationFields fields = fourFields();
    EXPECT_EQ(FieldSettingsText(fields), QStringLiteral("JYSC|0;ZQDM|1;GZRQ|2;GZJJ|3"));
    QString error;
    EXPECT_TRUE(ParseFieldSettings(QStringLiteral("M|4;C|3;D|2;P|1;X|9"), fields, error));
    EXPECT_EQ(FieldSettingsText(fields), QStringLiteral("M|4;C|3;D|2;P|1"));
}

// Parsing is not undone on an error. M|4 has already replaced the first field when x stops it, and
// the three others keep their old values even though D|2 and P|1 are well formed.
TEST(ValuationFieldsTest, AnIndexThatIsNoIntegerStopsTheParsingAfterTheEntriesTaken) {
    TValuationFields fields = fourFields();
    QString error;
    EXPECT_FALSE(ParseFieldSettings(QStringLiteral("M|4;C|x;D|2;P|1"), fields, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(FieldSettingsText(fields), QStringLiteral("M|4;ZQDM|1;GZRQ|2;GZJJ|3"));
}

// The third field is not selected, so it keeps position 2 and is not reported although the header
// lacks it. The others take their places in the header: 3, 1 and 0.
TEST(ValuationFieldsTest, HeaderPositionsAreFoundWithoutRegardToCaseForSelectedEntries) {
    TValuationFields fields = fourFields();
    fields[2].Selected = false;
    EXPECT_EQ(SetConfigFieldIndex(fields, {"gzjj", "zqdm", "x", "Jysc"}), QString());
    EXPECT_EQ(FieldSettingsText(fields), QStringLiteral("JYSC|3;ZQDM|1;GZRQ|2;GZJJ|0"));
    // Returns the missing selected names joined by commas; an empty text means that all were
    // found.
    EXPECT_EQ(SetConfigFieldIndex(fields, {"zqdm"}), QStringLiteral("JYSC,GZJJ"));
}

// A name that is not known comes back unchanged unless a second argument gives the text to use
// instead.
TEST(ValuationFieldsTest, MarketNamesAndLists) {
    EXPECT_EQ(MarketNoOfName(QStringLiteral("银行间债券市场")), QStringLiteral("5"));
    EXPECT_EQ(MarketNoOfName(QStringLiteral("5")), QStringLiteral("5"));
    const QString other;
    EXPECT_EQ(MarketNoOfName(QStringLiteral("5"), &other), QString());
    EXPECT_EQ(MarketNamesText(QStringLiteral("1,5")), QStringLiteral(" 上交所 银行间债券市场"));
    EXPECT_TRUE(InMarketList(QStringLiteral("5"), QStringLiteral("1,5")));
    EXPECT_FALSE(InMarketList(QString(), QStringLiteral("1,5")));
    // Whole entries are compared, so 1 is not found within 12.
    EXPECT_FALSE(InMarketList(QStringLiteral("1"), QStringLiteral("12")));
}

} // namespace
