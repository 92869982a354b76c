/*
 * Opens the fund asset query dialog in one of its four modes and checks its lists, its group
 * filters and its date ranges. Each mode shows one panel with its own controls, yet all panels
 * exist in the same dialog, so a test can look at hidden ones. Choosing a group type fills a list
 * of groups, and the ticked groups narrow that panel's fund and unit pickers. Tests set a
 * control's value and then run its validate or change step themselves. Pressing OK accepts the
 * dialog only when no ticked date range runs backwards.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "holdings/dialogs/SearchFundAsset.h"
#include "platform/controls/OperatorPicker.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "tests/holdings/dialogs/DialogsFixture.h"

namespace {

class SearchFundAssetTest : public DialogsFixture {
protected:
    std::unique_ptr<TfrSearchFundAsset> Finder(TFinderMode mode) {
        auto finder = std::make_unique<TfrSearchFundAsset>(nullptr, mode);
        finder->show();
        return finder;
    }
};

// Items are columns joined by bars with the code first, so "1|产品组|1|0" gives "1". Comparing codes
// alone keeps the tests independent of the names.
QStringList Codes(const QStringList& items) {
    QStringList codes;
    for (const QString& item : items) {
        codes.append(item.section(u'|', 0, 0));
    }
    return codes;
}

// Searches column 0, the type's code. An empty type takes the choice back to no group type, for
// which the list has a blank first row.
void ChooseGroupType(TQmComboBox* combo, const QString& type) {
    combo->SetItemIndex(combo->FindRow(type, 0));
}

// The blank first row lets a user choose no group type. Both combos must offer the same rows.
TEST_F(SearchFundAssetTest, ListsTheGroupTypesOpenToQueriesOfLayersOneAndTwo) {
    const auto finder = Finder(TFinderMode::List);
    EXPECT_EQ(finder->cbbAccountType->Items(), (QStringList{"", "1|产品组|1|0", "2|关注组|2|1"}));
    EXPECT_EQ(finder->cbbAccountType3->Items(), finder->cbbAccountType->Items());
}

TEST_F(SearchFundAssetTest, PickersListTheOperatorsFundsAndUnits) {
    const auto finder = Finder(TFinderMode::List);
    EXPECT_EQ(Codes(finder->fmFundCash->Items()), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Codes(finder->fmAssetCash->Items()), (QStringList{"11", "12", "21", "22", "31"}));
    finder->fmFundCash->SetValue(QStringLiteral("2"));
    // Validating the fund narrows the units to those of fund 2, so five units shrink to 21 and 22.
    finder->fmFundCashValidate();
    EXPECT_EQ(Codes(finder->fmAssetCash->Items()), (QStringList{"21", "22"}));
    EXPECT_EQ(Codes(finder->fmDictCurrencyCash->Items()), (QStringList{"CNY", "USD"}));
    EXPECT_EQ(Codes(finder->fmDictCustodianSh->Items()), (QStringList{"1"}));
    EXPECT_EQ(Codes(finder->cboOperTypeChk->Items()),
              (QStringList{"108", "109", "110", "111", "151", "152", "171", "172"}));
    EXPECT_EQ(finder->cboChkStatus->GetValue(), QStringLiteral("1"));
    EXPECT_EQ(finder->DelStatus1->GetAsString(), QStringLiteral("0"));
    EXPECT_EQ(finder->DelStatus2->GetAsString(), QStringLiteral("0"));
    EXPECT_FALSE(finder->dtpFrozenMin->Checked());
    // Dates are integers of the form yyyymmdd; this one is 24 December 2026, the fixture's
    // business date.
    EXPECT_EQ(finder->dtpMin->DateInt(), 20261224);
}

TEST_F(SearchFundAssetTest, AGroupTypeWithNoGroupTickedNarrowsToAllItsGroups) {
    const auto finder = Finder(TFinderMode::List);
    ChooseGroupType(finder->cbbAccountType, QStringLiteral("1"));
    finder->cbbAccountTypeValidate();
    // Group 40 is another operator's of a type 1001 may not see; fund 3 is of market type '1'.
    EXPECT_EQ(Codes(finder->qmchckcmbAccountGroup->Items()), (QStringList{"10", "20"}));
    // With nothing ticked, every listed group of the type counts as checked, so this gives "10,20"
    // and not an empty string.
    EXPECT_EQ(finder->GetCheckedGroupIds(), QStringLiteral("10,20"));
    EXPECT_EQ(Codes(finder->fmFundCash->Items()), (QStringList{"1", "2"}));
    // Unit 22 is missing although its fund 2 is listed. Group 10 brings fund 1 with both its
    // units, while unit 21 comes through group 20, which does not cover the whole of fund 2.
    EXPECT_EQ(Codes(finder->fmAssetCash->Items()), (QStringList{"11", "12", "21"}));
}

TEST_F(SearchFundAssetTest, TickedGroupsNarrowToTheirMembers) {
    const auto finder = Finder(TFinderMode::Review);
    ChooseGroupType(finder->cbbAccountType2, QStringLiteral("1"));
    finder->cbbAccountType2Validate();
    // Setting the value and calling change() stand in for ticking a group; the pickers are
    // narrowed by the second step.
    finder->qmchckcmb2->SetValue(QStringLiteral("10"));
    finder->qmchckcmb2->change();
    EXPECT_EQ(finder->GetCheckedGroupIds(), QStringLiteral("10"));
    EXPECT_EQ(Codes(finder->fmFundChk->Items()), (QStringList{"1"}));
    // A group of whole funds gives every unit of its funds.
    EXPECT_EQ(Codes(finder->fmAssetChk->Items()), (QStringList{"11", "12"}));
    EXPECT_EQ(finder->GetGroupFundIds(), QStringLiteral("1"));
    // The subquery returns the group's stored members, funds 1 and 3. The id list above holds 1
    // alone, because fund 3 is left out there as it is in the narrowed picker.
    EXPECT_EQ(rows(finder->GetGroupFundSubquery() + QStringLiteral(" order by 1")), (QStringList{"1", "3"}));
    // A new type replaces the group list, and the earlier tick on group 10 no longer counts: only
    // unit 22 remains.
    ChooseGroupType(finder->cbbAccountType2, QStringLiteral("2"));
    finder->cbbAccountType2Validate();
    EXPECT_EQ(Codes(finder->qmchckcmb2->Items()), (QStringList{"30"}));
    EXPECT_EQ(Codes(finder->fmAssetChk->Items()), (QStringList{"22"}));
    ChooseGroupType(finder->cbbAccountType2, QString());
    finder->cbbAccountType2Validate();
    EXPECT_EQ(finder->GetCheckedGroupIds(), QString());
    // An empty subquery means that no group condition applies, not that a group has no members;
    // the fund picker is back to its full list.
    EXPECT_EQ(finder->GetGroupAssetSubquery(), QString());
    EXPECT_EQ(Codes(finder->fmFundChk->Items()), (QStringList{"1", "2", "3"}));
}

// The getters read the group controls of the current mode's panel. After the switch to Operations,
// where no type is chosen, they return nothing, although the Frozen panel had group type 2 chosen.
TEST_F(SearchFundAssetTest, GroupListsAreThoseOfTheShownPanel) {
    const auto finder = Finder(TFinderMode::Frozen);
    ChooseGroupType(finder->cbbAccountType1, QStringLiteral("2"));
    finder->cbbAccountType1Validate();
    EXPECT_EQ(finder->GetGroupAssetIds(), QStringLiteral("22"));
    finder->SetSearchMode(TFinderMode::Operations);
    EXPECT_EQ(finder->GetGroupAssetIds(), QString());
}

// A date range to test: the mode whose panel holds it, the object names of its two pickers, and
// the UTF-8 text of the box expected when the range runs backwards.
struct RangeCase {
    TFinderMode mode;
    const char* start;
    const char* end;
    const char* message;
};

// GoogleTest picks this up by argument-dependent lookup and uses it to name a failing case by mode
// and pickers, which matters as several cases share one message.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << "mode " << static_cast<int>(c.mode) << ' ' << c.start << '-' << c.end;
}

class SearchFundAssetRanges : public SearchFundAssetTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(SearchFundAssetRanges, RefusesAnEndBeforeItsStart) {
    const RangeCase& c = GetParam();
    const auto finder = Finder(c.mode);
    // Looked up by object name, so the table must spell the names exactly as the dialog does,
    // including the small c in dtpchkMax. The assertion below stops the test before a null picker
    // is used.
    auto* start = finder->findChild<TQmDateTimePicker*>(QString::fromLatin1(c.start));
    auto* end = finder->findChild<TQmDateTimePicker*>(QString::fromLatin1(c.end));
    ASSERT_TRUE(start && end);
    // Every other range of the panel is ticked and in order, so only this one can fail.
    for (TQmDateTimePicker* picker : finder->findChildren<TQmDateTimePicker*>()) {
        picker->SetChecked(true);
        picker->SetDateInt(20261201);
    }
    // Start 2 December against end 1 December is refused. Moving the end to 2 December makes both
    // equal, and that must pass: a range of one day is valid.
    start->SetDateInt(20261202);
    finder->btnOkClick();
    EXPECT_NE(finder->result(), QDialog::Accepted);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QString::fromUtf8(c.message)});
    end->SetDateInt(20261202);
    finder->btnOkClick();
    EXPECT_EQ(finder->result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchFundAssetRanges,
    testing::Values(
        RangeCase{TFinderMode::List, "dtpMin", "dtpMax", "截止日期不能小于起始日期!"},
        RangeCase{TFinderMode::Frozen, "dtpFrozenMin", "dtpFrozenMax", "截止发生日期不能小于起始发生日期!"},
        RangeCase{TFinderMode::Frozen, "dtpFrozenEndMin", "dtpFrozenEndMax", "截止到期日期不能小于起始到期日期!"},
        RangeCase{TFinderMode::Review, "dtpOperMin", "dtpOperMax", "截止发生日期不能小于起始发生日期!"},
        RangeCase{TFinderMode::Review, "dtpChkMin", "dtpchkMax", "截止复核日期不能小于起始复核日期!"},
        RangeCase{TFinderMode::Review, "dtpEnableMin", "dtpEnableMax", "截止操作生效日期不能小于起始操作生效日期!"},
        RangeCase{TFinderMode::Operations, "dtpMinSh", "dtpMaxSh", "截止发生日期不能小于起始发生日期!"},
        RangeCase{TFinderMode::Operations, "dtpChkMinSh", "dtpChkMaxSh", "截止复核日期不能小于起始复核日期!"},
        RangeCase{TFinderMode::Operations, "dtpMinStartSh", "dtpMaxStartSh",
                  "截止操作生效日期不能小于初始操作生效日期!"},
        RangeCase{TFinderMode::Operations, "dtpMinEndSh", "dtpMaxEndSh", "截止操作失效日期不能小于初始操作失效日期!"}));

// The window has to be active for hasFocus() to hold. Focus is put on the OK button first, so that
// finding it on the end picker shows the refusal moved it.
TEST_F(SearchFundAssetTest, ARefusedRangeTakesTheFocusToItsEndPicker) {
    const auto finder = Finder(TFinderMode::Review);
    finder->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finder.get()));
    finder->btnOk->setFocus();
    for (TQmDateTimePicker* picker : {finder->dtpChkMin, finder->dtpchkMax}) {
        picker->SetChecked(true);
    }
    finder->dtpChkMin->SetDateInt(20261210);
    finder->dtpchkMax->SetDateInt(20261201);
    finder->btnOkClick();
    EXPECT_TRUE(finder->dtpchkMax->hasFocus());
}

// Two ranges run backwards, the occurrence dates and the expiry dates. Only the message of the
// first may appear, so checking stops at the first failure and does not collect them.
TEST_F(SearchFundAssetTest, TheFirstFailingRangeEndsTheClick) {
    const auto finder = Finder(TFinderMode::Operations);
    for (TQmDateTimePicker* picker : {finder->dtpMinSh, finder->dtpMaxSh, finder->dtpMinEndSh, finder->dtpMaxEndSh}) {
        picker->SetChecked(true);
        picker->SetDateInt(20261201);
    }
    finder->dtpMinSh->SetDateInt(20261203);
    finder->dtpMinEndSh->SetDateInt(20261203);
    finder->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("截止发生日期不能小于起始发生日期!")});
}

TEST_F(SearchFundAssetTest, AnUntickedPickerLeavesItsRangeUnchecked) {
    const auto finder = Finder(TFinderMode::Operations);
    // Start 10 December and end 1 December would be refused if both were ticked. The test ticks
    // only the start, then only the end, and expects OK to pass each time.
    finder->dtpMinSh->SetDateInt(20261210);
    finder->dtpMaxSh->SetDateInt(20261201);
    finder->dtpMinSh->SetChecked(true);
    finder->btnOkClick();
    EXPECT_EQ(finder->result(), QDialog::Accepted);
    // The first press left the result at Accepted. Without this reset the second check would pass
    // even if the second press were refused.
    finder->setResult(QDialog::Rejected);
    finder->dtpMinSh->SetChecked(false);
    finder->dtpMaxSh->SetChecked(true);
    finder->btnOkClick();
    EXPECT_EQ(finder->result(), QDialog::Accepted);
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
}

TEST_F(SearchFundAssetTest, Parameter61055HidesTheGroupControlsOfPanelsOneAndFour) {
    // Parameters are set before the dialog is built, so that it is created with them in force.
    setParameter(61055, QStringLiteral("1"));
    const auto finder = Finder(TFinderMode::List);
    EXPECT_FALSE(finder->cbbAccountType->isVisibleTo(finder->pnl1));
    EXPECT_FALSE(finder->qmchckcmbAccountGroup->isVisibleTo(finder->pnl1));
    // isVisibleTo asks whether the control would show if its panel did. Panel 4 is hidden in List
    // mode, so isVisible() would be false here whatever the parameter says.
    EXPECT_FALSE(finder->qmchckcmb3->isVisibleTo(finder->pnl4));
    EXPECT_TRUE(finder->cbbAccountType2->isVisibleTo(finder->pnl3));
    EXPECT_TRUE(finder->cbbAccountType1->isVisibleTo(finder->pnl2));
}

// Parameter 61054 turns the wording on and 61057 supplies the word. The search covers the labels
// of hidden panels too, and the parent's name tells which panel a label is on.
TEST_F(SearchFundAssetTest, Parameter61054CaptionsTheUnitPickersWithTheCombiWord) {
    setParameter(61054, QStringLiteral("1"));
    setParameter(61057, QStringLiteral("策略"));
    const auto finder = Finder(TFinderMode::List);
    QStringList captions;
    for (QLabel* label : finder->findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("策略")))
            captions.append(label->parentWidget()->objectName());
    }
    // Sorted so that the comparison does not depend on the order in which the child labels are
    // found.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"pnl1", "pnl4"}));
}

// One dialog object serves several modes in turn: the panel and the detail title change, the
// window title does not. The operator entered on the Frozen panel is still there after that panel
// is hidden, so switching modes must not clear the controls.
TEST_F(SearchFundAssetTest, ShowingAModeShowsItsPanelAndKeepsTheConditions) {
    const auto finder = Finder(TFinderMode::Frozen);
    EXPECT_TRUE(finder->pnl2->isVisible());
    EXPECT_FALSE(finder->pnl1->isVisible());
    EXPECT_EQ(finder->lblTitleDetail->text(), QStringLiteral("设置资金冻结解冻的详细查询条件"));
    finder->fmOperFrozen->SetValue(QStringLiteral("1002"));
    finder->hide();
    finder->SetSearchMode(TFinderMode::Operations);
    finder->show();
    EXPECT_TRUE(finder->pnl4->isVisible());
    EXPECT_FALSE(finder->pnl2->isVisible());
    EXPECT_EQ(finder->lblTitleDetail->text(), QStringLiteral("设置资金类操作的详细查询条件"));
    EXPECT_EQ(finder->fmOperFrozen->GetValue(), QStringLiteral("1002"));
    EXPECT_EQ(finder->windowTitle(), QStringLiteral("查询"));
}

} // namespace
