/*
 * Drives the search dialog in two ways: shown modally, with a queued callback acting as the user,
 * and by direct calls of its validate and change handlers. The callback sets the controls, presses
 * OK and has to close the dialog, because ShowModal returns only then. Message boxes collect in
 * the UI driver over a whole test, so later checks read the last one.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QLabel>
#include <QPushButton>

#include "holdings/positions/dialogs/StockSearch.h"
#include "platform/controls/MarketPicker.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WzStockCode.h"
#include "tests/holdings/positions/StockMgFixture.h"

namespace {

class StockSearchTest : public StockMgFixture {
protected:
    // There is no parent, so the returned pointer is the only owner of the dialog.
    std::unique_ptr<TfrStockSearch> dialog(TFinderMode mode) { return std::make_unique<TfrStockSearch>(nullptr, mode); }

    /// Shows the dialog through the UI driver, ticks and sets the two pickers, presses OK and tells whether it
    /// closed with OK, keeping the focused control's name.
    bool pressOk(TfrStockSearch& search, TQmDateTimePicker* start, int startDate, TQmDateTimePicker* end, int endDate,
                 bool bothTicked) {
        // Queued before ShowModal, which blocks until the dialog closes. The captured references
        // stay valid because the callback runs inside that call.
        m_ui.pushDialog([&](QDialog&) {
            start->SetChecked(true);
            start->SetDateInt(startDate);
            // The end date is set even when its picker stays unticked, so a test can offer an
            // inverted range that must not be compared.
            end->SetChecked(bothTicked);
            end->SetDateInt(endDate);
            search.btnOk->click();
            // Cleared so that the name from an earlier press cannot be mistaken for this one.
            m_focused.clear();
            // The focus may sit on an inner widget of the picker, so the search climbs the parents
            // until it meets a name starting with dtp. The name stays empty if none does.
            for (QWidget* focus = search.focusWidget(); focus && m_focused.isEmpty(); focus = focus->parentWidget()) {
                if (focus->objectName().startsWith(QStringLiteral("dtp")))
                    m_focused = focus->objectName();
            }
            // A refused OK leaves the dialog open. Without this reject ShowModal would not return
            // and the test would hang.
            if (search.result() != QDialog::Accepted)
                search.reject();
        });
        return search.ShowModal() == QDialog::Accepted;
    }
    QString m_focused;
};

// Cuts each item at its first bar, so "7|name" gives "7"; an item without a bar comes back whole.
QStringList Codes(const QStringList& items) {
    QStringList codes;
    for (const QString& item : items)
        codes.append(item.section(u'|', 0, 0));
    return codes;
}

// Nothing is shown here, so the presets must come from the constructor. Controls of other panels
// are checked too, although the dialog is created in List mode.
TEST_F(StockSearchTest, CreationPresetsTheListsAndTheDates) {
    const auto search = dialog(TFinderMode::List);
    EXPECT_EQ(search->dtp1->DateInt(), 20261224);
    EXPECT_FALSE(search->dtp31->Checked());
    EXPECT_EQ(search->fmFrozenStatus2->GetValue(), QStringLiteral("1"));
    EXPECT_EQ(search->ChkStatus3->GetValue(), QStringLiteral("1"));
    EXPECT_EQ(search->DelStatus1->GetValue(), QStringLiteral("0"));
    EXPECT_EQ(search->ChkStatus3->Text(), QStringLiteral("未复核")) << "the combos show the names of the checked items";
    EXPECT_EQ(search->DelStatus1->Text(), QStringLiteral("未删除"));
    EXPECT_EQ(Codes(search->fmdctnry1->Items()), (QStringList{"7", "8"}));
    EXPECT_EQ(Codes(search->fmDictionary1->Items()), (QStringList{"1", "2"}));
    EXPECT_EQ(Codes(search->chkStatus4->Items()), (QStringList{"2", "3"}));
    // The leading empty item lets the user choose no market at all.
    EXPECT_EQ(search->fmrkt1->Items(), (QStringList{"", "1|上交所", "2|深交所"}));
}

TEST_F(StockSearchTest, TheModeShowsItsPanelAndDetailLine) {
    const auto search = dialog(TFinderMode::List);
    const std::pair<TFinderMode, const char*> cases[] = {{TFinderMode::List, "设置证券管理的详细查询条件"},
                                                         {TFinderMode::Frozen, "设置证券冻结解冻的详细查询条件"},
                                                         {TFinderMode::Review, "设置证券管理复核的详细查询条件"},
                                                         {TFinderMode::Operations, "设置证券类操作的详细查询条件"},
                                                         {TFinderMode::NewIssue, "设置新股申购权益查询条件"}};
    for (const auto& [mode, detail] : cases) {
        // One dialog object serves all modes, so each round also proves that the previous mode's
        // panel is hidden again.
        search->SetMode(mode);
        m_ui.pushDialog([](QDialog& shown) { shown.reject(); });
        search->ShowModal();
        const QList<QWidget*> panels{search->pnl1, search->pnl2, search->pnl3, search->pnl4, search->pnl5};
        // Panel i belongs to mode value i + 1, so the enumeration must start at 1 and keep the
        // order of the panels. isHidden is used because the dialog is closed by now and isVisible
        // would be false for every panel.
        for (int i = 0; i < panels.size(); ++i)
            EXPECT_EQ(panels.at(i)->isHidden(), i != static_cast<int>(mode) - 1) << static_cast<int>(mode);
        EXPECT_EQ(search->lblTitleDetail->text(), QString::fromUtf8(detail));
    }
}

// Only a range with both pickers ticked is compared, and equal dates are accepted. After a refusal
// the focus goes to the end picker, the one to be corrected.
TEST_F(StockSearchTest, InvertedRangesKeepTheDialogOpenOnTheirEndPicker) {
    const auto search = dialog(TFinderMode::Review);
    EXPECT_FALSE(pressOk(*search, search->dtp31, 20261224, search->dtp32, 20261220, true));
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes().at(0).text, QStringLiteral("截止发生日期不能小于起始发生日期!"));
    EXPECT_EQ(m_focused, QStringLiteral("dtp32"));
    EXPECT_TRUE(pressOk(*search, search->dtp31, 20261224, search->dtp32, 20261220, false));
    EXPECT_TRUE(pressOk(*search, search->dtp31, 20261224, search->dtp32, 20261224, true));
    search->SetMode(TFinderMode::Operations);
    EXPECT_FALSE(pressOk(*search, search->dtpMinEndSh, 20261224, search->dtpMaxEndSh, 20261223, true));
    EXPECT_EQ(m_ui.boxes().back().text, QStringLiteral("截止操作失效日期不能小于初始操作失效日期!"));
    EXPECT_EQ(m_focused, QStringLiteral("dtpMaxEndSh"));
}

TEST_F(StockSearchTest, AFuturesCodeIsRefusedInModeTwoAfterTheRanges) {
    const auto search = dialog(TFinderMode::Frozen);
    // The code stays in the control over the next two showings. The first also has an inverted
    // range, and its message being the range one proves the order; with the range corrected the
    // futures refusal appears.
    search->fmSC2->setValueAsString(QStringLiteral("ESH7"));
    EXPECT_FALSE(pressOk(*search, search->dtpFrozenMin, 20261224, search->dtpFrozenMax, 20261223, true));
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxes().back().text, QStringLiteral("截止发生日期不能小于起始发生日期!"));
    EXPECT_FALSE(pressOk(*search, search->dtpFrozenMin, 20261220, search->dtpFrozenMax, 20261223, true));
    EXPECT_EQ(m_ui.boxes().back().text, QStringLiteral("不能输入期货代码!"));
    search->fmSC2->setValueAsString(QStringLiteral("600000"));
    EXPECT_TRUE(pressOk(*search, search->dtpFrozenMin, 20261220, search->dtpFrozenMax, 20261223, true));
}

// The fund is set while the dialog is shown and then cancelled. Neither the reject, the change of
// mode nor the second showing may reset it.
TEST_F(StockSearchTest, CancelKeepsTheEditedControlsForTheNextShowing) {
    const auto search = dialog(TFinderMode::List);
    m_ui.pushDialog([&](QDialog& shown) {
        search->fmFund1->SetValue(QStringLiteral("1"));
        shown.reject();
    });
    EXPECT_NE(search->ShowModal(), QDialog::Accepted);
    search->SetMode(TFinderMode::Review);
    m_ui.pushDialog([](QDialog& shown) { shown.reject(); });
    search->ShowModal();
    EXPECT_EQ(search->fmFund1->GetValue(), QStringLiteral("1"));
}

TEST_F(StockSearchTest, TheCascadeNarrowsCombisStockholdersAndSeats) {
    const auto search = dialog(TFinderMode::List);
    search->fmFund1->SetValue(QStringLiteral("1"));
    // The argument is the panel number: 1 works on the controls whose names end in 1. The handler
    // is called explicitly after each SetValue, going down from fund to combi to stockholder, and
    // each step narrows the lists below it.
    search->fmFundValidate(1);
    EXPECT_EQ(Codes(search->fmCombi1->Items()), (QStringList{"C11", "C12", "C13"}));
    search->fmCombi1->SetValue(QStringLiteral("C11"));
    search->fmCombiValidate(1);
    EXPECT_EQ(Codes(search->fmstckhldr1->Items()), (QStringList{"A001", "A002", "CME1"}));
    EXPECT_EQ(Codes(search->fmst1->Items()), (QStringList{"F01", "S01", "S02"}));
    search->fmstckhldr1->SetValue(QStringLiteral("A002"));
    search->fmstckhldrValidate(1);
    // Account A002 has one seat, so S01 and F01 drop out.
    EXPECT_EQ(Codes(search->fmst1->Items()), (QStringList{"S02"}));
}

TEST_F(StockSearchTest, WithoutAMarketTheReviewPanelsOfferOnlyForeignMarketAccounts) {
    const auto search = dialog(TFinderMode::Review);
    // The mode stays Review for both calls, so it is the panel number that decides: panel 1 offers
    // all three accounts, panel 3 only CME1 with its seat F01.
    search->fmCombiValidate(1);
    search->fmCombiValidate(3);
    EXPECT_EQ(Codes(search->fmstckhldr1->Items()), (QStringList{"A001", "A002", "CME1"}));
    EXPECT_EQ(Codes(search->fmstckhldr3->Items()), (QStringList{"CME1"}));
    EXPECT_EQ(Codes(search->fmst3->Items()), (QStringList{"F01"}));
}

TEST_F(StockSearchTest, AChosenMarketLimitsThePanelsSecurity) {
    const auto search = dialog(TFinderMode::List);
    search->fmMarket1->SetValue(QStringLiteral("8"));
    // The change handler hands the chosen market on to the security control as its market filter.
    search->fmMarketChange(1);
    EXPECT_EQ(search->fmSC1->Markets(), QStringLiteral("8"));
}

} // namespace
