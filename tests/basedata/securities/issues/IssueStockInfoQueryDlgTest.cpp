// The new-issue query dialog: the payment-deadline range and the code chosen by its inter code.
#include "basedata/securities/issues/IssueStockInfoQueryDlg.h"

#include <functional>

#include <QDialog>

#include "basedata/securities/issues/fmIssueStockInfo.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "tests/basedata/securities/NewIssueFixture.h"

namespace {

// Opens the query dialog from the list frame and checks its fields while it is open. query()
// queues the test's function and then clicks the frame's button, so the function runs inside the
// dialog and message boxes are read afterwards.
class IssueStockInfoQueryDlgTest : public NewIssueFixture {
protected:
    void SetUp() override {
        NewIssueFixture::SetUp();
        m_frame.InitFrame(QStringLiteral("3324;0;"));
    }
    void query(const std::function<void(TfrmIssueStockInfoQueryDlg&)>& fill) {
        // Queued before the click, since the click opens the dialog.
        m_ui.pushDialog([=](QDialog& dialog) { fill(static_cast<TfrmIssueStockInfoQueryDlg&>(dialog)); });
        m_frame.btnQueryClick();
    }

    TfmIssueStockInfoFrame m_frame;
};

TEST_F(IssueStockInfoQueryDlgTest, TickingOneDateTicksTheOtherAndAReversedRangeIsRefused) {
    query([](TfrmIssueStockInfoQueryDlg& form) {
        EXPECT_FALSE(form.dtpBeginDate->Checked());
        // SetChecked is followed by change(), whose handler ticks the other date.
        form.dtpBeginDate->SetChecked(true);
        form.dtpBeginDate->change();
        EXPECT_TRUE(form.dtpEndDate->Checked());
        // Dates are whole numbers of the form YYYYMMDD. The end 20261228 lies before the begin
        // 20261230 and is refused; 20261231 passes.
        form.dtpBeginDate->SetDateInt(20261230);
        form.dtpEndDate->SetDateInt(20261228);
        EXPECT_FALSE(form.dtpEndDate->validate());
        form.dtpEndDate->SetDateInt(20261231);
        EXPECT_TRUE(form.dtpEndDate->validate());
    });
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("查询条件的缴款截止日的开始日期不能大于结束日期！")));
}

TEST_F(IssueStockInfoQueryDlgTest, ChosenSecuritySelectsByItsInterCodeAlone) {
    query([](TfrmIssueStockInfoQueryDlg& form) {
        form.fmStockCode->SetInterCode(QStringLiteral("600000SH"));
        form.fmStockCode->validate();
        // Validating the picker copies the inter code into edtInterCode; after OK the picker's own
        // helpKeyword must be empty.
        EXPECT_EQ(form.edtInterCode->GetAsString(), QStringLiteral("600000SH"));
        form.btnOk->click();
        EXPECT_EQ(form.fmStockCode->helpKeyword(), QString());
    });
}

} // namespace
