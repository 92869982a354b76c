// The departments through the templates: an add numbered from SEQDEPTID with its layer, the unique code, the
// delete and cancel checks, the organisation restriction and the digit that allows changes.
#include <memory>

#include <gtest/gtest.h>

#include <QToolButton>

#include "admin/organisations/DeptInfoEdit.h"
#include "admin/organisations/DeptInfoFrame.h"
#include "framework/templates/BaseMgntOptTemplate.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

/// Organisations 0 and 3; departments 10 and 11 of organisation 0 (11 below 10), 30 of organisation 3; operator
/// 1001 of organisation 0 holds digit '3' of the window's menu, 1003 of organisation 3 only '0'.
const char* const kRows =
    "delete from torganizationinfo where l_org_id in (0, 3);"
    "insert into torganizationinfo (l_org_id, vc_org_code, vc_org_shortname, c_status) values (0, '0', '总公司', '1');"
    "insert into torganizationinfo (l_org_id, vc_org_code, vc_org_shortname, c_status) values (3, '3', '分公司', '1');"
    "insert into tdepartmentinfo (l_dept_id, l_org_id, l_dept_parent, vc_dept_code, vc_dept_shortname, vc_layer, "
    "c_status) values (10, 0, 0, 'D10', '投资部', ',10,', '1');"
    "insert into tdepartmentinfo (l_dept_id, l_org_id, l_dept_parent, vc_dept_code, vc_dept_shortname, vc_layer, "
    "c_status) values (11, 0, 10, 'D11', '投资一组', ',10,11,', '1');"
    "insert into tdepartmentinfo (l_dept_id, l_org_id, l_dept_parent, vc_dept_code, vc_dept_shortname, vc_layer, "
    "c_status) values (30, 3, 0, 'D30', '分部', ',30,', '1');"
    "insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, l_dept_id) "
    "values (1001, '总部员', '1', 0, 0);"
    "insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, l_dept_id) "
    "values (1003, '分部员', '1', 3, 30);"
    "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '1220', '03');"
    "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1003, '1220', '0');";

// Works on the real frame and its dialog over a database with a few known rows. Tests open the
// frame, put the query on a department, press a button and then compare the message boxes, the
// stored rows and the notices sent.
class DeptInfoTest : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        // The operators and their menu rights come from this script, so it has to run before the
        // login of 1001.
        database().executeScript(kRows);
        login(1001);
    }
    std::unique_ptr<TDeptInfoFrameFrm> open() {
        auto frame = std::make_unique<TDeptInfoFrameFrm>();
        frame->InitFrame(QStringLiteral("1220"));
        frame->RefreshQuery();
        // Emptied last, so the calls made while the frame opens are not mixed with those the test
        // itself causes.
        m_calls.clear();
        return frame;
    }
    static QStringList listed(TDeptInfoFrameFrm& frame) {
        QStringList depts;
        // Leaves the query at its end, so a test that goes on to act on a department has to call
        // select() first.
        for (frame.queryInfo->First(); !frame.queryInfo->Eof(); frame.queryInfo->Next()) {
            depts.append(frame.queryInfo->FieldByName(QStringLiteral("L_DEPT_ID"))->AsString());
        }
        return depts;
    }
    static void select(TDeptInfoFrameFrm& frame, const char* dept) {
        for (frame.queryInfo->First(); !frame.queryInfo->Eof(); frame.queryInfo->Next()) {
            // Returns with the query on the matching record, and this position is what the buttons
            // then work on. If the number is not listed, the query is left at its end.
            if (frame.queryInfo->FieldByName(QStringLiteral("L_DEPT_ID"))->AsString() == QLatin1String(dept)) {
                return;
            }
        }
    }
    /// Adds a department with the code through the dialog.
    void add(TDeptInfoFrameFrm& frame, const QString& code) {
        // Queued before the button is pressed, since the dialog is handled while btnAddClick() is
        // still running. The code is captured by value and so stays valid until then.
        m_ui.pushDialog([this, code](QDialog& dialog) {
            auto& form = static_cast<TDeptInfoEditFrm&>(dialog);
            m_orgShown = form.fmDicOrg->isVisible();
            form.edtShortName->setText(QStringLiteral("风控部"));
            form.edtDeptCode->setText(code);
            form.btnOk->click();
            // A refused add leaves the dialog open. It is cancelled here, so that btnAddClick()
            // can return and the test can look at the message.
            if (form.isVisible()) {
                form.btnCancel->click();
            }
        });
        frame.btnAddClick();
    }
    // Starts as true, so the check for false passes only if a dialog was really shown with the
    // organisation hidden.
    bool m_orgShown = true;
};

TEST_F(DeptInfoTest, AnAddTakesTheNextNumberAsItsLayerAndACodeStaysUnique) {
    auto frame = open();
    EXPECT_EQ(listed(*frame), QStringList({QStringLiteral("10"), QStringLiteral("11")}));
    // D30 belongs to a department of organisation 3 that this list does not show; the code has to
    // be unique over all organisations, not just among the listed rows.
    add(*frame, QStringLiteral("D30"));
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("部门代码[D30]已经存在，请重新输入！")));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tdepartmentinfo")), QStringList({QStringLiteral("3")}));
    add(*frame, QStringLiteral("D40"));
    // Without isolation every department is organisation 0's, the organisation not offered.
    EXPECT_FALSE(m_orgShown);
    // 1001 is the number of the new department here, not the operator. A layer is the path of
    // numbers between commas, like ',10,11,' for 11 below 10, so a department without a parent has
    // only its own number.
    EXPECT_EQ(rows(QStringLiteral("select l_org_id||':'||l_dept_parent||':'||vc_layer||':'||c_status from "
                                  "tdepartmentinfo where vc_dept_code = 'D40'")),
              QStringList({QStringLiteral("0:0:,1001,:1")}));
    // The departments' memory refresh takes the key, not the kind of change.
    EXPECT_EQ(notices(), QStringList({QStringLiteral("tdepartmentinfo|1001:0")}));
}

TEST_F(DeptInfoTest, ADepartmentWithSubDepartmentsFundsOrOperatorsIsNeitherDeletedNorCancelled) {
    auto frame = open();
    select(*frame, "10");
    // The argument tells the two actions apart: false deletes, true cancels. Each has its own
    // message for a department that still has another one below it.
    frame->btnDeleteClick(false);
    frame->btnDeleteClick(true);
    // Cancelling 11 takes the first obstacle away, so the next attempt gets as far as the fund
    // that is added here.
    execute(QStringLiteral("update tdepartmentinfo set c_status = '2' where l_dept_id = 11"));
    execute(QStringLiteral("insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status, l_dept_id) values "
                           "(9, '甲基金', '2', 10)"));
    frame->RefreshQuery();
    // Reloading moves the query, so department 10 has to be selected again before the button is
    // used.
    select(*frame, "10");
    frame->btnDeleteClick(true);
    // Status '5' no longer counts as a normal fund, and the operator moved in next becomes the
    // obstacle. The list is not reloaded this time, so the check has to see the changed rows by
    // itself.
    execute(QStringLiteral("update tfundinfo set c_fund_status = '5'"));
    execute(QStringLiteral("update toperator set l_dept_id = 10 where l_operator_no = 1003"));
    frame->btnDeleteClick(true);
    // The list is exact: four refusals and no question to confirm, so a refusal comes before the
    // user is asked anything.
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("该部门下已经有下属部门,不允许删除！"),
                                            QStringLiteral("请先注销该部门的下属部门"),
                                            QStringLiteral("该部门下已经有正常状态基金,不允许注销！"),
                                            QStringLiteral("该部门下已经有正常状态操作员,不允许注销！")}));
    EXPECT_EQ(rows(QStringLiteral("select c_status from tdepartmentinfo where l_dept_id = 10")),
              QStringList({QStringLiteral("1")}));
    execute(QStringLiteral("update toperator set c_operator_status = '3' where l_operator_no = 1003"));
    // With the operator at status '3' nothing stands in the way, and the confirmation now appears
    // and needs an answer.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    frame->btnDeleteClick(true);
    EXPECT_EQ(rows(QStringLiteral("select c_status from tdepartmentinfo where l_dept_id = 10")),
              QStringList({QStringLiteral("2")}));
    // One notice for the one cancel that went through; the refused attempts and the direct updates
    // send none.
    EXPECT_EQ(notices(), QStringList({QStringLiteral("tdepartmentinfo|10:0")}));
}

TEST_F(DeptInfoTest, UnderIsolationTheOperatorSeesHisOrganisationAndChangesNeedDigitThree) {
    // Switched on before the login and the opening of the frame, so both take place under
    // isolation.
    setParameter(61021, QStringLiteral("1"));
    login(1003);
    auto frame = open();
    EXPECT_EQ(listed(*frame), QStringList({QStringLiteral("30")}));
    // Operator 1003 holds only digit '0' for this menu. That is enough to open the window and to
    // add, but changing, deleting and cancelling need '3'.
    for (QToolButton* button : {frame->btnModify, frame->btnDelete, frame->btnLogout}) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    }
    EXPECT_TRUE(frame->btnAdd->isEnabled());
}

} // namespace
