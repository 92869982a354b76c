// The security check dialogs: lock days, bond properties, linked codes and the review choice.
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "basedata/securities/CheckLinkCode.h"
#include "basedata/securities/U_CheckBond.h"
#include "basedata/securities/stockinfo/StockLockDaysSet.h"
#include "framework/form/CheckConfirm.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/basedata/securities/SecuritiesFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// A start of 0 stands for the business date, which the test reads from tsysteminfo at run time
// instead of repeating it in the table.
struct LeftDaysCase : testsupport::LabelledCase {
    int total;
    int start;
    int left;
};

class LeftLockDaysTest : public SecuritiesFixture, public testing::WithParamInterface<LeftDaysCase> {};

// Calendar "00": trading days 21-25 and 28 December; business date 24 December.
TEST_P(LeftLockDaysTest, ElapsedTradingDaysAreTakenOffTheTotal) {
    const LeftDaysCase& c = GetParam();
    const int business = int(database().query("select l_init_date from tsysteminfo").integer(0, 0));
    // The start day's distance to the business date is counted in trading days, not calendar days,
    // and a start on or after the business date takes nothing off.
    EXPECT_EQ(LeftLockDays(c.total, c.start == 0 ? business : c.start, business), c.left);
}

// From 21 to 24 December three trading days elapse, so 10 leaves 7, while 2 would leave -1 and is
// held at 0. The other two cases keep their full 10.
INSTANTIATE_TEST_SUITE_P(Cases, LeftLockDaysTest,
                         testing::Values(LeftDaysCase{{"three_days_elapsed"}, 10, 20261221, 7},
                                         LeftDaysCase{{"more_elapsed_than_locked"}, 2, 20261221, 0},
                                         LeftDaysCase{{"started_on_the_business_date"}, 10, 0, 10},
                                         LeftDaysCase{{"starts_later"}, 10, 20991231, 10}),
                         testsupport::byLabel);

TEST_F(SecuritiesFixture, LockDaysRefuseAStartNotBeforeTheEnd) {
    database().executeScript("insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status) values (7, "
                             "'F7', '锁定基金', '1');");
    // The fund was inserted by plain SQL, so the in-memory tables are dropped for the dialog's
    // fund list to pick it up.
    mavu::memtable::clearAll();
    // The script is queued first and runs once ShowStockLockDaysSet opens the dialog; queued after
    // that call it would come too late.
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TStockLockDaysSetFrm&>(dialog);
        // An item reads as value, then '|', then further text; the picker is set by the part
        // before the first '|'.
        form.fmFund->SetValue(form.fmFund->Items().value(0).section(u'|', 0, 0));
        form.fmFund->change();
        // The start lies a week after the end, so Add must show the message and write no row to
        // tstocklockdays.
        form.dtpLockStart->SetDateInt(20261228);
        form.dtpLockEnd->SetDateInt(20261221);
        form.btnAdd->click();
    });
    ShowStockLockDaysSet(QStringLiteral("600000SH"));
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("锁定开始日期必须小于结束日期!")));
    EXPECT_EQ(database().query("select count(*) from tstocklockdays").integer(0, 0), 0);
}

TEST_F(SecuritiesFixture, BondCheckListsBondsWithoutProperties) {
    // 0000C1SH gets its property row here and 0000C2SH is added without one, which leaves C2 as
    // the single record to report.
    database().executeScript(
        "insert into tbondproperty (l_date, vc_inter_code, c_market_no) values (20261224, '0000C1SH', '1');"
        "insert into tstockinfo (l_date, vc_inter_code, c_market_no, vc_report_code, "
        "vc_stock_name, c_stock_type, c_asset_class) values (20261224, '0000C2SH', '1', 'C2', "
        "'无属性债', 'C', '3');");
    // The constructor already runs the query and fills the count label, so both can be read
    // without showing the form.
    TfrmCheckBond form;
    ASSERT_EQ(form.qryBond->RecordCount(), 1);
    EXPECT_EQ(form.qryBond->FieldByName(QStringLiteral("vc_report_code"))->AsString(), QStringLiteral("C2"));
    EXPECT_EQ(form.lblCount->text(), QStringLiteral("共有 1 条记录不在债券属性表中！"));
}

TEST_F(SecuritiesFixture, LinkCodeCheckListsOnlySecuritiesWhoseCodesDiffer) {
    // The model of market 1 gives 600000SH the relative frozen code 700000SH; 000001SZ has no model.
    database().executeScript("update tstockinfo set vc_frozen_code = vc_inter_code, vc_relative_frozen_code = "
                             "vc_inter_code, vc_assign_code = vc_inter_code, vc_asset_relative_code = vc_inter_code, "
                             "vc_match_relative1_code = vc_inter_code, vc_match_relative2_code = vc_inter_code;");
    mavu::memtable::clearAll();
    TCheckLinkCodeForm form;
    form.btnCheckCodeClick();
    QStringList listed;
    // The data set is walked to its end, so a security listed by mistake would fail the comparison
    // as well as a missing one.
    for (form.cdsLinkCode->First(); !form.cdsLinkCode->Eof(); form.cdsLinkCode->Next()) {
        listed.append(form.cdsLinkCode->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString() + u':' +
                      form.cdsLinkCode->FieldByName(QStringLiteral("bd_relative_frozen_code"))->AsString());
    }
    EXPECT_EQ(listed, QStringList{QStringLiteral("600000SH:700000SH")});
    // Modify acts on the selected rows, hence the selection first. It stores the model's code in
    // tstockinfo, and as the difference is then gone the list ends up empty.
    form.btnSelectAllClick();
    form.btnModifyClick();
    EXPECT_EQ(QString::fromStdString(std::string(
                  database()
                      .query("select vc_relative_frozen_code from tstockinfo where vc_inter_code = '600000SH'")
                      .text(0, 0))),
              QStringLiteral("700000SH"));
    EXPECT_EQ(form.cdsLinkCode->RecordCount(), 0);
}

struct ConfirmCase : testsupport::LabelledCase {
    const char* button; ///< empty: the close box
    int result;
};

class CheckConfirmTest : public testing::TestWithParam<ConfirmCase> {};

// The form is shown without a modal loop, so the choice is read from result() straight after the
// click or the close.
TEST_P(CheckConfirmTest, ButtonGivesTheChoice) {
    const ConfirmCase& c = GetParam();
    TfrmCheckConfirm form;
    form.show();
    if (*c.button) {
        // Buttons are looked up by object name, where case counts: "qmBitAcess" starts with a
        // small letter, the other two with a capital.
        form.findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
    } else {
        form.close();
    }
    EXPECT_EQ(form.result(), c.result);
}

// Closing the window must give the same result as the cancel button, so that leaving without a
// choice is never taken for a refusal.
INSTANTIATE_TEST_SUITE_P(Cases, CheckConfirmTest,
                         testing::Values(ConfirmCase{{"approve"}, "qmBitAcess", mavu::host::MbResult::Yes},
                                         ConfirmCase{{"refuse"}, "QmBitReject", mavu::host::MbResult::No},
                                         ConfirmCase{{"cancel"}, "QmBitCancel", mavu::host::MbResult::Cancel},
                                         ConfirmCase{{"close_box"}, "", mavu::host::MbResult::Cancel}),
                         testsupport::byLabel);

} // namespace
