// The margin-ratio selection texts: what a text selects, as the list conditions it gives, and the text the dialogs
// write back.
#include "basedata/derivatives/margins/DepositRatioSelection.h"

#include <gtest/gtest.h>

#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

// Checks both directions of the margin-ratio selection text: parsed into SQL conditions, and
// written from a selection. The text joins its parts with '~' in the order market, kind, contract,
// brokers, asset units and, for dated lists, start and end date, with -1 for a part not chosen.
// The expected conditions are compared character by character, including their leading and
// trailing blanks, because the pieces are appended to each other. A separate test covers long
// value lists.
struct SelectionCase : testsupport::LabelledCase {
    const char* text;
    // The kind the contract itself belongs to. It adds a kind condition only when the text chooses
    // no kind of its own.
    const char* contractKind;
    const char* conditions;
};

class SelectionConditionTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionConditionTest, ASelectionTextGivesTheListConditions) {
    const SelectionCase& c = GetParam();
    EXPECT_EQ(
        DepositRatioFilterSQL(ParseDepositRatioSelection(QString::fromUtf8(c.text)), QString::fromUtf8(c.contractKind)),
        QString::fromUtf8(c.conditions));
}

// A contract also selects settings stored for -1. For ESH7 of kind 1 the kind condition follows
// the contract, while a chosen kind 2 comes first and replaces it. Unit parts are split at commas,
// so "11,1) or (1=1,21" gives "11", "1) or (1=1" and "21", and the middle one is dropped as no
// integer. Text values are kept but their quotes doubled: F0'1 becomes 'F0''1'. Each date stands
// alone, so a bad start date leaves the end date in force.
INSTANTIATE_TEST_SUITE_P(
    Selections, SelectionConditionTest,
    testing::Values(
        SelectionCase{"NothingChosen", "-1~-1~-1~-1~-1", "", ""},
        SelectionCase{"MarketAndKind", "8~1~-1~-1~-1", "", "  and c_market_no = '8'   and l_kind_no = '1' "},
        SelectionCase{"ContractAddsItsKind", "-1~-1~ESH7~-1~-1", "1",
                      "  and (VC_INTER_CODE='ESH7' or VC_INTER_CODE = '-1')   and l_kind_no = '1' "},
        SelectionCase{"ContractWithoutAKindOfItsOwn", "-1~-1~OESH7~-1~-1", "",
                      "  and (VC_INTER_CODE='OESH7' or VC_INTER_CODE = '-1') "},
        SelectionCase{"ChosenKindBeforeTheContractsOwn", "-1~2~ESH7~-1~-1", "1",
                      "  and l_kind_no = '2'   and (VC_INTER_CODE='ESH7' or VC_INTER_CODE = '-1') "},
        SelectionCase{"SingleBrokerQuoted", "-1~-1~-1~F001~-1", "", "  and vc_broker_no in ('F001') "},
        SelectionCase{"BrokersQuotedOneByOne", "-1~-1~-1~F001,F002~-1", "", "  and vc_broker_no in ('F001','F002') "},
        SelectionCase{"AssetUnitsAsNumbers", "-1~-1~-1~-1~11,21", "", "  and l_asset_id in (11,21) "},
        SelectionCase{"NonIntegerAssetUnitsDropped", "-1~-1~-1~-1~11,1) or (1=1,21", "",
                      "  and l_asset_id in (11,21) "},
        SelectionCase{"QuoteInAValueStaysInsideItsLiteral", "8' or '1'='1~-1~-1~F0'1~-1", "",
                      "  and c_market_no = '8'' or ''1''=''1'   and vc_broker_no in ('F0''1') "},
        SelectionCase{"HistoryDates", "-1~-1~-1~-1~-1~20261201~20261221", "",
                      "  and L_DATE >= 20261201   and L_DATE <= 20261221 "},
        SelectionCase{"NonIntegerDateDropped", "-1~-1~-1~-1~-1~20261201 or 1=1~20261221", "",
                      "  and L_DATE <= 20261221 "}),
    testsupport::byLabel);

// A list holds at most 1000 literals. Of the 1001 values, 0 to 999 fill the first list and 1000
// stands alone in the second.
TEST(DepositRatioInListTest, MoreThanAThousandLiteralsAreSplitIntoListsJoinedByOr) {
    QStringList literals;
    for (int i = 0; i < 1001; ++i) {
        literals.append(QString::number(i));
    }
    const QString condition = DepositRatioInList(QStringLiteral("l_asset_id"), literals);
    // The outer parentheses hold the two lists together; without them the "or" would break out of
    // the conditions joined by "and".
    EXPECT_TRUE(condition.startsWith(QStringLiteral("  and (l_asset_id in (0,1,")));
    EXPECT_TRUE(condition.endsWith(QStringLiteral(",999) or l_asset_id in (1000)) ")));
    // Exactly 1000 literals still fit one list, so the single opening parenthesis belongs to "in
    // (" and no outer pair is added.
    EXPECT_EQ(DepositRatioInList(QStringLiteral("l_asset_id"), literals.mid(0, 1000)).count(u'('), 1);
}

struct SelectionTextCase : testsupport::LabelledCase {
    // Initialised by position in the cases, in the order of the text's parts; reordering the
    // members of the selection would silently shift the values.
    TDepositRatioSelection selection;
    // True makes the text end in the two date parts, seven parts in place of five.
    bool dated;
    const char* text;
};

class SelectionTextTest : public testing::TestWithParam<SelectionTextCase> {};

TEST_P(SelectionTextTest, TheDialogsWriteTheChosenPartsAndMinusOneForTheOthers) {
    const SelectionTextCase& c = GetParam();
    EXPECT_EQ(DepositRatioSelectionText(c.selection, c.dated), QString::fromUtf8(c.text));
}

// Dates are written as a pair: a start of 20261201 without an end gives -1 for both. The parser is
// less strict and accepts one date without the other.
INSTANTIATE_TEST_SUITE_P(
    Texts, SelectionTextTest,
    testing::Values(SelectionTextCase{"NothingChosen", {}, false, "-1~-1~-1~-1~-1"},
                    SelectionTextCase{"Lists",
                                      {QStringLiteral("8"),
                                       QStringLiteral("1"),
                                       QStringLiteral("ESH7"),
                                       {QStringLiteral("F001"), QStringLiteral("F002")},
                                       {QStringLiteral("11")},
                                       {},
                                       {}},
                                      false,
                                      "8~1~ESH7~F001,F002~11"},
                    SelectionTextCase{"BothDates",
                                      {{}, {}, {}, {}, {}, QStringLiteral("20261201"), QStringLiteral("20261221")},
                                      true,
                                      "-1~-1~-1~-1~-1~20261201~20261221"},
                    SelectionTextCase{"OneDateIsNoRange",
                                      {{}, {}, {}, {}, {}, QStringLiteral("20261201"), {}},
                                      true,
                                      "-1~-1~-1~-1~-1~-1~-1"}),
    testsupport::byLabel);

} // namespace
