/*
 * Checks the fund, asset unit, combi, dictionary and security pickers against the rows of the
 * fixture: what they list, how limits narrow the list, and how a choice is set, read back and
 * kept. Most tests set limits first, then choose by id, by code or by simulated typing, and
 * compare the value with the text shown. Combos and frames are tested side by side because they
 * offer the same units through different interfaces. Tests that type finish by sending
 * editingFinished, the signal on which the pickers look the text up.
 */
#include <gtest/gtest.h>

#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "platform/controls/PickerCombos.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/WzStockCode.h"
#include "tests/platform/controls/PickerFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

QStringList idsOf(const QList<TSearchItem>& items) {
    QStringList ids;
    for (const TSearchItem& item : items) {
        ids.append(item.id);
    }
    return ids;
}

class Pickers : public PickerFixture {};

TEST_F(Pickers, FundComboListsTheCachedFunds) {
    TFundCombox funds;
    const QList<TSearchItem> items = funds.Items();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[1].id, "2");
    EXPECT_EQ(items[1].code, "F002");
    EXPECT_EQ(items[1].name, "bond fund");
    funds.SetID(QStringLiteral("3"));
    EXPECT_EQ(funds.GetID(), "3");
    // A single choice shows code and name; the multi-select test below expects codes alone.
    EXPECT_EQ(funds.Text(), "X003 index fund");
}

struct LimitCase : LabelledCase {
    const char* funds;
    const char* assets;
    const char* assetIds;
    const char* combiIds;
};

class LimitedPickers : public PickerFixture, public testing::WithParamInterface<LimitCase> {};

// The asset unit picker takes only the fund limit, while the combi picker takes both. The ids are
// checked on the combos, and the frames need only match them in number.
TEST_P(LimitedPickers, ListTheUnitsOfTheirFundAndAssetUnit) {
    const LimitCase& c = GetParam();
    TAssetCombox assets;
    assets.SetFundID(QString::fromLatin1(c.funds));
    EXPECT_EQ(idsOf(assets.Items()).join(','), QString::fromLatin1(c.assetIds));
    TCombiCombox combis;
    combis.SetFundID(QString::fromLatin1(c.funds));
    combis.SetAssetID(QString::fromLatin1(c.assets));
    EXPECT_EQ(idsOf(combis.Items()).join(','), QString::fromLatin1(c.combiIds));

    TfmAsset assetFrame;
    assetFrame.SetFundID(QString::fromLatin1(c.funds));
    EXPECT_EQ(assetFrame.Items().size(), assets.Items().size());
    TfmCombi combiFrame;
    combiFrame.SetFundID(QString::fromLatin1(c.funds));
    combiFrame.SetAssetID(QString::fromLatin1(c.assets));
    EXPECT_EQ(combiFrame.Items().size(), combis.Items().size());
}

// An empty text means no limit, and a list such as 2,1 does not change the order of the items.
// Limits must hold together: fund 2 with asset unit 11 gives no combi, because 11 belongs to fund
// 1.
INSTANTIATE_TEST_SUITE_P(Limits, LimitedPickers,
                         testing::Values(LimitCase{{"no_limit"}, "", "", "11,12,21", "111,112,121,211"},
                                         LimitCase{{"one_fund"}, "1", "", "11,12", "111,112,121"},
                                         LimitCase{{"one_asset_unit"}, "1", "11", "11,12", "111,112"},
                                         LimitCase{{"two_funds"}, "2,1", "", "11,12,21", "111,112,121,211"},
                                         LimitCase{{"asset_unit_of_another_fund"}, "2", "11", "21", ""},
                                         LimitCase{{"fund_without_units"}, "3", "", "", ""}),
                         byLabel);

TEST_F(Pickers, TheAssetNumberDisplayListsAndShowsTheUnitsByNumberAndKeepsTheId) {
    // The new number makes the two orders differ: by id 11 comes before 12, but by number A01 of
    // unit 12 comes before A11 of unit 11. The update runs before the frame exists, so the frame's
    // list already has it.
    m_database->database().execute("update tasset set vc_asset_no = 'A01' where l_asset_id = 12");
    TfmAsset frame;
    frame.SetFundID(QStringLiteral("1"));
    const auto* combo = frame.findChild<TQmComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->itemText(0), "11|growth main");
    frame.SetAssetNoDisplay(true);
    // Items keeps the id in front even while the control shows the number, so callers that read
    // ids are not affected by the display.
    EXPECT_EQ(frame.Items(), (QStringList{"12|growth side", "11|growth main"}));
    EXPECT_EQ(combo->itemText(0), "A01|growth side");
    EXPECT_EQ(combo->itemText(1), "A11|growth main");
    frame.SetValue(QStringLiteral("11"));
    EXPECT_EQ(frame.GetValue(), "11");
    EXPECT_EQ(frame.columnValue(1), "growth main");
    EXPECT_EQ(frame.SelectedItems(), QStringList{"11|growth main"});
    frame.SetAssetNoDisplay(false);
    EXPECT_EQ(frame.Items(), (QStringList{"11|growth main", "12|growth side"}));
    EXPECT_EQ(frame.GetValue(), "11") << "the choice stays";
}

// Unit 12 belongs to fund 1. It stays while fund 1 is among the limits and is dropped, text
// included, once only fund 2 is left.
TEST_F(Pickers, ChangingTheFundKeepsAChoiceStillListed) {
    TAssetCombox assets;
    assets.SetFundID(QStringLiteral("1"));
    assets.SetID(QStringLiteral("12"));
    assets.SetFundID(QStringLiteral("1,2"));
    EXPECT_EQ(assets.GetID(), "12");
    assets.SetFundID(QStringLiteral("2"));
    EXPECT_EQ(assets.GetID(), "");
    EXPECT_EQ(assets.Text(), "");
}

struct SearchCase : LabelledCase {
    const char* typed;
    const char* ids;
};

class SearchCombo : public PickerFixture, public testing::WithParamInterface<SearchCase> {};

// Checks the search twice: once by calling Search, once by typing into the editor and counting the
// rows the completer offers. The second check catches a popup that filters differently from
// Search.
TEST_P(SearchCombo, OffersTheItemsWhoseCodeOrNameHoldsTheText) {
    TFundCombox funds;
    EXPECT_EQ(idsOf(funds.Search(QString::fromLatin1(GetParam().typed))).join(','),
              QString::fromLatin1(GetParam().ids));

    auto* editor = funds.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QString::fromLatin1(GetParam().typed));
    auto* completer = funds.findChild<QCompleter*>();
    ASSERT_NE(completer, nullptr);
    EXPECT_EQ(completer->completionCount(), funds.Search(QString::fromLatin1(GetParam().typed)).size())
        << "typing offers the same rows";
}

// Matching ignores case and works anywhere in the code or name: 003 finds X003, and F00 finds F001
// and F002 but not X003.
INSTANTIATE_TEST_SUITE_P(
    Texts, SearchCombo,
    testing::Values(SearchCase{{"code_prefix"}, "F00", "1,2"}, SearchCase{{"inside_a_code"}, "003", "3"},
                    SearchCase{{"word_of_a_name"}, "bond", "2"}, SearchCase{{"letter_case_aside"}, "GROWTH", "1"},
                    SearchCase{{"common_to_all_names"}, "fund", "1,2,3"}, SearchCase{{"nothing_matches"}, "zzz", ""}),
    byLabel);

struct TypedCase : LabelledCase {
    const char* typed;
    const char* id;
};

class TypedChoice : public PickerFixture, public testing::WithParamInterface<TypedCase> {};

TEST_P(TypedChoice, LeavingTheEditorChoosesTheItemTheTextNames) {
    TFundCombox funds;
    // The starting choice is made before the callback is set, so it does not count as a change.
    funds.SetID(QStringLiteral("1"));
    int changes = 0;
    funds.setOnChange([&] { ++changes; });
    auto* editor = funds.findChild<QLineEdit*>();
    editor->clear();
    QTest::keyClicks(editor, QString::fromLatin1(GetParam().typed));
    // Typed letters alone do not end the editing, so the signal is sent by hand in place of
    // leaving the field.
    emit editor->editingFinished();
    EXPECT_EQ(funds.GetID(), QString::fromLatin1(GetParam().id));
    // The choice starts at 1, so a row that ends on another id, or on none, must report exactly
    // one change, however many keys were typed. Comparing with QLatin1String compares the
    // characters and not the pointers.
    EXPECT_EQ(changes, GetParam().id == QLatin1String("1") ? 0 : 1);
}

// A whole code wins in either case, and other text chooses an item only when it is the sole match:
// index fits fund 3 alone, while F00 fits funds 1 and 2 and so clears the choice. Empty text
// clears it too.
INSTANTIATE_TEST_SUITE_P(Texts, TypedChoice,
                         testing::Values(TypedCase{{"exact_code"}, "F002", "2"},
                                         TypedCase{{"code_in_other_case"}, "x003", "3"},
                                         TypedCase{{"only_match_of_a_name"}, "index", "3"},
                                         TypedCase{{"ambiguous_text"}, "F00", ""}, TypedCase{{"empty_text"}, "", ""}),
                         byLabel);

TEST_F(Pickers, MultiSelectComboTakesIdsOrCodes) {
    TFundCombox funds;
    funds.SetMultiSelect(true);
    // F002 is a code and 1 is an id, and both kinds may stand in one text. The result follows the
    // order of the list and not of the typing: 1,2 and F001,F002.
    funds.SetText(QStringLiteral("F002,1"));
    EXPECT_EQ(funds.GetID(), "1,2");
    EXPECT_EQ(funds.Text(), "F001,F002");
    funds.SetID(QStringLiteral("3"));
    EXPECT_EQ(funds.GetID(), "3");
    funds.SetMultiSelect(false);
    EXPECT_EQ(funds.GetID(), "3") << "the choice survives the change of mode";
}

TEST_F(Pickers, CaptionShowsBeforeTheCombo) {
    TCombiCombox combis;
    // The picker itself is never shown, so isVisible would be false either way. isVisibleTo asks
    // whether the label would appear if its parent did.
    EXPECT_FALSE(combis.findChild<QLabel*>(QStringLiteral("caption"))->isVisibleTo(&combis));
    combis.SetCaption(QStringLiteral("组合编号:"));
    EXPECT_EQ(combis.GetCaption(), "组合编号:");
    EXPECT_TRUE(combis.findChild<QLabel*>(QStringLiteral("caption"))->isVisibleTo(&combis));
}

TEST_F(Pickers, FundFrameReadsBackTheFundId) {
    TfmFund frame;
    EXPECT_EQ(frame.Items(), (QStringList{"1|growth fund", "2|bond fund", "3|index fund"}));
    frame.SetValue(QStringLiteral("2"));
    EXPECT_EQ(frame.GetValue(), "2");
    EXPECT_EQ(frame.columnValue(1), "bond fund");
    frame.SetMultiSelect(true);
    // The ids are given as 3,1 but come back as 1,3, in list order.
    frame.SetValue(QStringLiteral("3,1"));
    EXPECT_EQ(frame.GetValue(), "1,3");
    EXPECT_EQ(frame.SelectedItems(), (QStringList{"1|growth fund", "3|index fund"}));
}

// The value of this frame is the combi code, unlike the fund and asset unit frames, whose value is
// the id. Code that holds an id must therefore go through column 2: setting 112 there selects
// C112.
TEST_F(Pickers, CombiFrameCarriesTheIdInItsThirdColumn) {
    TfmCombi frame;
    frame.SetAssetID(QStringLiteral("11"));
    EXPECT_EQ(frame.Items(), (QStringList{"C111|growth main combi|111|1", "C112|growth hedge combi|112|1"}));
    frame.setColumnValue(2, QStringLiteral("112"));
    EXPECT_EQ(frame.GetValue(), "C112");
    EXPECT_EQ(frame.columnValue(2), "112");
}

// The frame has one control for single and another for multiple choice. The lock is set while the
// single one is in use and must carry over when the mode changes. The two show it differently: the
// combo box is disabled, the check combo is read-only.
TEST_F(Pickers, ReadOnlyFrameLocksItsControl) {
    TfmFund frame;
    frame.SetReadOnly(true);
    EXPECT_FALSE(frame.findChild<TQmComboBox*>(QStringLiteral("cboValue"))->isEnabled());
    frame.SetMultiSelect(true);
    EXPECT_TRUE(frame.findChild<Tqmcheckcombo*>(QStringLiteral("chkcboValue"))->ReadOnly())
        << "the control of the new mode is locked too";
    frame.SetReadOnly(false);
    EXPECT_FALSE(frame.findChild<Tqmcheckcombo*>(QStringLiteral("chkcboValue"))->ReadOnly());
}

TEST_F(Pickers, DictionaryFrameListsOneDictionaryInItemOrder) {
    TfmDictionary frame;
    frame.SetDictionaryNo(40351);
    EXPECT_EQ(frame.Items(), (QStringList{"1|trading", "2|available for sale"})) << "item '!' names the dictionary";
    frame.SetExcludeItems(QStringLiteral("1"));
    frame.Refresh();
    EXPECT_EQ(frame.Items(), (QStringList{"2|available for sale"})) << "an excluded item is left out";
    // The exclusion is lifted before the dictionary changes, because the only item expected of
    // 40350 also has the number 1 and would be left out.
    frame.SetExcludeItems(QString());
    frame.SetDictionaryNo(40350);
    EXPECT_EQ(frame.Items(), (QStringList{"1|long"}));
    frame.SetItems({QStringLiteral("0|否"), QStringLiteral("1|是")});
    EXPECT_EQ(frame.Items(), (QStringList{"0|否", "1|是"})) << "fixed items take the place of the dictionary";
}

// With empty not allowed, validate fails until an item is chosen.
TEST_F(Pickers, RequiredFrameRefusesNoChoice) {
    TfmDictionary frame;
    frame.SetDictionaryNo(40351);
    frame.setAllowEmpty(false);
    EXPECT_FALSE(frame.validate());
    frame.SetValue(QStringLiteral("2"));
    EXPECT_TRUE(frame.validate());
}

// The two class limits default to empty, meaning no limit, so rows that do not test them can leave
// them out.
struct StockCase : LabelledCase {
    const char* markets;
    const char* except;
    const char* typed;
    const char* interCode;
    const char* name;
    const char* assetClasses = "";
    const char* businClasses = "";
};

class StockCode : public PickerFixture, public testing::WithParamInterface<StockCase> {};

TEST_P(StockCode, LooksTheCodeUpAmongTheListedSecurities) {
    const StockCase& c = GetParam();
    TfmWzStockCode picker;
    // All limits are in place before the typing, because the lookup happens once, when
    // editingFinished is sent.
    picker.SetMarkets(QString::fromLatin1(c.markets));
    picker.SetStockTypeExcept(QString::fromLatin1(c.except));
    picker.SetAssetClassLimit(QString::fromLatin1(c.assetClasses));
    picker.SetBusinClassLimit(QString::fromLatin1(c.businClasses));
    picker.SetCheckExist(true);
    auto* code = picker.findChild<QLineEdit*>(QStringLiteral("edtCode"));
    QTest::keyClicks(code, QString::fromLatin1(c.typed));
    emit code->editingFinished();
    EXPECT_EQ(picker.GetInterCode(), QString::fromLatin1(c.interCode));
    EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("lblName"))->text(), QString::fromLatin1(c.name));
    // As the code must exist, validate passes only for a security that was found. An empty
    // expected inter code therefore also stands for a refusal, whether the code is unknown or
    // outside a limit.
    EXPECT_EQ(picker.validate(), !QString::fromLatin1(c.interCode).isEmpty());
}

// The same code passes or fails with the limit alone: 600000 is found for markets 1,2 but not for
// 2. For business classes one match is enough, so 600000 passes 3,2 and fails 4. 000001 has no
// business class and fails once such a limit is set.
INSTANTIATE_TEST_SUITE_P(
    Codes, StockCode,
    testing::Values(StockCase{{"any_market"}, "", "", "000001", "000001SZ", "second bank"},
                    StockCase{{"allowed_market"}, "1,2", "", "600000", "600000SH", "first bank"},
                    StockCase{{"other_market"}, "2", "", "600000", "", ""},
                    StockCase{{"refused_type"}, "", "R", "010107", "", ""},
                    StockCase{{"unknown_code"}, "", "", "999999", "", ""},
                    StockCase{{"allowed_asset_class"}, "", "", "600000", "600000SH", "first bank", "2,3,4,7"},
                    StockCase{{"other_asset_class"}, "", "", "010107", "", "", "2,3,4,7"},
                    StockCase{{"business_class"}, "", "", "010107", "010107SH", "treasury 07", "", "4"},
                    StockCase{{"other_business_class"}, "", "", "600000", "", "", "", "4"},
                    StockCase{{"no_business_class"}, "", "", "000001", "", "", "", "4"},
                    StockCase{{"one_of_its_business_classes"}, "", "", "600000", "600000SH", "first bank", "", "3,2"}),
    byLabel);

TEST_F(Pickers, StockCodeShowsTheCodeOfAnInterCode) {
    TfmWzStockCode picker;
    picker.SetInterCode(QStringLiteral("000001SZ"));
    EXPECT_EQ(picker.valueAsString(), "000001");
    EXPECT_EQ(picker.Stock().vc_stock_name, "second bank");
    // The new limit comes before the second SetInterCode, which must obey it as typing does. The
    // refused security also clears the code 000001 that was shown until then.
    picker.SetStockTypeExcept(QStringLiteral("R"));
    picker.SetInterCode(QStringLiteral("010107SH"));
    EXPECT_EQ(picker.valueAsString(), "") << "a security outside the limits is not shown";
}

} // namespace
