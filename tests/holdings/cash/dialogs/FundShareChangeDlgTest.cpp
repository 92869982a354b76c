// The share change dialog on real widgets offscreen: the change types, the value check, the pending-change guard,
// the packet's code and share, and the table-refresh notice after an applied change.
#include <gtest/gtest.h>

#include "holdings/cash/dialogs/FundShareChangeDlg.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "tests/holdings/cash/CashFrozenFixture.h"

namespace {

// Uses the same data as the freeze tests. Funds 1 and 2 both start with a share of 100, from which
// the expected values below are worked out.
class FundShareChangeDlgTest : public CashFrozenFixture {
protected:
    // The asset is left empty for a fund whose share is kept as a whole; the dialog then hides the
    // unit picker.
    std::unique_ptr<TfrFundShareChangeDlg> openDialog(const char* fund = "1", const char* asset = "") {
        auto dialog = std::make_unique<TfrFundShareChangeDlg>(nullptr, 0, QString::fromLatin1(fund),
                                                              QString::fromLatin1(asset), QString());
        dialog->show();
        return dialog;
    }
    // The type is chosen and its handler run before the value is entered, because the type decides
    // whether the value means the new share or a difference.
    static void enter(TfrFundShareChangeDlg& dialog, const char* type, const char* value) {
        ComboLocateValue(dialog.cboChangeType, QString::fromLatin1(type));
        dialog.cboChangeTypeChange();
        dialog.edtFundShare->SetAsString(QString::fromLatin1(value));
    }
    QStringList changes() {
        // Ordered by business number, so the rows come in a fixed order when a test books more
        // than one.
        return rows(QStringLiteral("select vc_busin_opflag, en_occur_share, en_occur_balance, l_asset_id, vc_memo "
                                   "from tcashbusiness order by l_busin_no"));
    }
};

TEST_F(FundShareChangeDlgTest, TheDialogShowsTheFundsShareAndOffersTheNetValueOnlyWhereAllowed) {
    const auto dialog = openDialog();
    EXPECT_DOUBLE_EQ(dialog->CurrentShare(), 100);
    EXPECT_TRUE(dialog->fmAsset->isHidden());
    EXPECT_EQ(dialog->cboChangeType->Items().size(), 2);
    EXPECT_TRUE(dialog->fmDate->isEnabled()) << "the business and clearing dates differ";

    // Fund 2 is opened with a unit: the picker is shown, a third change type is offered and the
    // date is fixed.
    const auto perUnit = openDialog("2", "21");
    EXPECT_FALSE(perUnit->fmAsset->isHidden());
    EXPECT_DOUBLE_EQ(perUnit->CurrentShare(), 100);
    EXPECT_EQ(perUnit->cboChangeType->Items().size(), 3);
    EXPECT_FALSE(perUnit->fmDate->isEnabled());
}

TEST_F(FundShareChangeDlgTest, TheCurrentShareEnteredUnchangedSendsADecreaseOfNothingWhichTheServiceRefuses) {
    const auto dialog = openDialog();
    // Type 1 takes the value as the new share. 100 - 100 leaves a change of 0, which passes the
    // dialog's own check and comes back as a failure from the service.
    enter(*dialog, "1", "100");
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("按实际值调整操作失败!\n请输入调整份额.")});
    EXPECT_TRUE(changes().isEmpty());
}

TEST_F(FundShareChangeDlgTest, ADifferenceMayNotLeaveTheShareBelowACent) {
    const auto dialog = openDialog();
    // Type 2 takes the value as a difference: 100 - 100 = 0 is already too low, whereas 100 - 99 =
    // 1 is accepted.
    enter(*dialog, "2", "-100");
    dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("基金份额不能调整成负数")});
    EXPECT_TRUE(changes().isEmpty());
    enter(*dialog, "2", "-99");
    dialog->btnOkClick();
    // The direction lies in the code, 132 for a decrease, so the share is booked as a positive 99.
    // The memo keeps the entered -99.
    EXPECT_EQ(changes(), QStringList{QStringLiteral("132|99|0|11|份额减少(手工)按差值调整:-99")});
    EXPECT_EQ(rows(QStringLiteral("select en_fund_share from tfundasset where l_fund_id = 1")),
              QStringList{QStringLiteral("1")});
}

TEST_F(FundShareChangeDlgTest, AnAppliedChangeRefreshesTheFundTable) {
    // Recording has to start before OK, as the notice is sent while the change is applied.
    recordNotices();
    const auto dialog = openDialog("2", "21");
    enter(*dialog, "1", "150");
    dialog->btnOkClick();
    // The new share of 150 less the current 100 is an increase of 50, booked under code 131. The
    // unit's share then reads 150.
    EXPECT_EQ(changes(), QStringList{QStringLiteral("131|50|0|21|份额增加(手工)按实际值调整:150")});
    EXPECT_EQ(unit(21), QStringList{QStringLiteral("100|0|0|150")});
    EXPECT_EQ(m_notices, QStringList{QStringLiteral("tfundinfo:0")});
    EXPECT_TRUE(dialog->Changed());
}

TEST_F(FundShareChangeDlgTest, ASecondChangeWaitsUntilThePendingOneIsReviewed) {
    // Makes increases wait for review, so the first change stays pending instead of being applied.
    SetCashCodeWaits(QStringLiteral("131"), true);
    const auto dialog = openDialog();
    enter(*dialog, "2", "10");
    dialog->btnOkClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("该操作需要复核,已成功插入复核队列!"));
    // A second dialog is opened on the same fund, so the guard must find the pending change in the
    // stored rows and not in the state of the first dialog.
    const auto again = openDialog();
    enter(*again, "2", "5");
    again->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("该基金存在未复核的份额调整记录，请复核后再做下一次份额调整!"));
    // The refused change adds no row; the pending one is still the only one.
    EXPECT_EQ(changes().size(), 1);
}

} // namespace
