/*
 * Checks the small lookup helpers for combos, check combos, string lists and grids on controls
 * built in memory, with no database or service behind them. Items are texts split by bars, and the
 * helpers compare or return one field of them. The cases centre on what comes back when nothing
 * matches, which differs between helpers: -1, false, an empty text or zero.
 */
#include <gtest/gtest.h>

#include "holdings/common/FinPubFunc.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"

namespace {

const QStringList kItems = {QStringLiteral("1|人民币|CNY"), QStringLiteral("2|美元|USD"), QStringLiteral("3|港币|HKD")};

// The value 0 equals no item's first field, yet it selects index 0. An empty combo answers false.
TEST(ComboRoutines, LocateValueTakesZeroForTheFirstItem) {
    TQmComboBox combo;
    EXPECT_FALSE(ComboLocateValue(&combo, QStringLiteral("2")));
    // Starts on the last item so that the move to the first is visible.
    combo.SetItems(kItems, 2);
    EXPECT_TRUE(ComboLocateValue(&combo, QStringLiteral("0")));
    EXPECT_EQ(combo.ItemIndex(), 0);
    EXPECT_TRUE(ComboLocateValue(&combo, QStringLiteral("2")));
    EXPECT_EQ(combo.ItemIndex(), 1);
}

TEST(ComboRoutines, SelectFirstOfAnEmptyListSelectsNothing) {
    TQmComboBox combo;
    ComboSelectFirst(&combo);
    EXPECT_EQ(combo.ItemIndex(), -1);
    combo.SetItems(kItems, 2);
    ComboSelectFirst(&combo);
    EXPECT_EQ(combo.ItemIndex(), 0);
}

TEST(ComboRoutines, LocateByFieldReadsTheThirdField) {
    TQmComboBox combo;
    combo.SetItems(kItems, 0);
    ComboLocateByField(&combo, QStringLiteral("HKD"));
    EXPECT_EQ(combo.ItemIndex(), 2);
    // Here 2 is the first field of the dollar item, not its third, so the earlier selection is
    // cleared to -1.
    ComboLocateByField(&combo, QStringLiteral("2"));
    EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST(ComboRoutines, CheckSelectedSelectsTheFirstItemWhenNoneIs) {
    TQmComboBox combo;
    combo.SetItems(kItems, -1);
    // Answers for the state before the call: false, although the first item is selected
    // afterwards, so the next call answers true.
    EXPECT_FALSE(ComboCheckSelected(&combo));
    EXPECT_EQ(combo.ItemIndex(), 0);
    EXPECT_TRUE(ComboCheckSelected(&combo));
}

TEST(ComboRoutines, CheckedItemsFieldInItemOrder) {
    Tqmcheckcombo combo;
    combo.SetItems(kItems);
    EXPECT_EQ(GetCheckedItemsField(&combo, 2), QString());
    // Checked in reverse on purpose; the result still follows the item order. Field 2 counts from
    // zero and is the currency code.
    combo.SetChecked(2, true);
    combo.SetChecked(0, true);
    EXPECT_EQ(GetCheckedItemsField(&combo, 2), QStringLiteral("CNY,HKD"));
}

TEST(ListRoutines, FindListItemComparesTrimmedFields) {
    const QStringList list = {QStringLiteral("a| 11 "), QStringLiteral("b|12")};
    // Both sides carry blanks, and the field index counts from zero.
    EXPECT_EQ(FindListItem(list, QStringLiteral("11 "), 1), 0);
    EXPECT_EQ(FindListItem(list, QStringLiteral("12"), 1), 1);
    EXPECT_EQ(FindListItem(list, QStringLiteral("13"), 1), -1);
}

TEST(GridRoutines, FindGridColumnIsZeroForTheFirstAndForNone) {
    TDBGridEh grid;
    TColumnEh first;
    first.FieldName = QStringLiteral("L_FUND_ID");
    TColumnEh second;
    second.FieldName = QStringLiteral("vc_fund_name");
    grid.setColumns({first, second});
    EXPECT_EQ(FindGridColumn(&grid, QStringLiteral(" VC_FUND_NAME ")), 1);
    EXPECT_EQ(FindGridColumn(&grid, QStringLiteral("l_fund_id")), 0);
    // Zero is also the index of the first column, so the result alone cannot tell a caller that
    // the field is absent. Found names match regardless of case and outer blanks.
    EXPECT_EQ(FindGridColumn(&grid, QStringLiteral("vc_none")), 0);
}

} // namespace
