// The organisation list and the organisation and department window: which pages and rows isolation, the site type
// and the department switch leave, and the cancel and delete of an organisation with their checks and clean-up.
#include <memory>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "admin/organisations/DeptInfoFrame.h"
#include "admin/organisations/OrgDeptInfo.h"
#include "admin/organisations/OrganizationInfoEdit.h"
#include "admin/organisations/OrganizationInfoFrame.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

/// The head office 0 and organisations 5 and 6; department 50 of organisation 5; fund 9 of organisation 5
/// (terminated); operator 1001 of the head office holds digit '3' of menu 1220, 1005 of organisation 5 too;
/// operator 1006, the cancelled administrator of organisation 6.
const char* const kRows =
    "delete from torganizationinfo;"
    "insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname, c_status) "
    "values (0, '0', '总公司', '总公司', '1');"
    "insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname, c_status) "
    "values (5, '0005', '五分公司', '五分', '1');"
    "insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname, c_status) "
    "values (6, '0006', '六分公司', '六分', '1');"
    "insert into tdepartmentinfo (l_dept_id, l_org_id, l_dept_parent, vc_dept_code, vc_dept_shortname, vc_layer, "
    "c_status) values (50, 5, 0, 'D50', '五部', ',50,', '1');"
    "insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status, l_org_id) values (9, '五号基金', '5', 5);"
    "insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, c_isadmin) "
    "values (1001, '总部员', '1', 0, '0');"
    "insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, c_isadmin) "
    "values (1005, '五分员', '1', 5, '0');"
    "insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id, c_isadmin) "
    "values (1006, '六分超管', '3', 6, '1');"
    "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1001, '1220', '3');"
    "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1005, '1220', '3');";

// Loads a small set of organisations, departments, funds and operators, then drives the real
// organisation frame against it. Tests that depend on a system parameter set it first, then open
// the frame or window, click, and compare the database rows, message boxes and notices with what
// they expect. Answers and dialog scripts are queued in m_ui before the click that uses them.
class OrganizationInfoTest : public MessagingFixture {
protected:
    // The base set-up comes first because the script and the login work on what it prepares. The
    // script empties torganizationinfo before filling it, so a full list is exactly 0, 5 and 6.
    // Operator 1001 is one of the inserted rows, hence the login last.
    void SetUp() override {
        MessagingFixture::SetUp();
        database().executeScript(kRows);
        login(1001);
    }
    // Gives the caller a loaded frame that it owns. The recorded calls are cleared last, so what a
    // test finds in them afterwards comes from its own clicks and not from the opening.
    std::unique_ptr<TOrganizationInfoFrameFrm> open() {
        auto frame = std::make_unique<TOrganizationInfoFrameFrm>();
        frame->InitFrame(QStringLiteral("1220"));
        frame->RefreshQuery();
        m_calls.clear();
        return frame;
    }
    // Keeps the list's own order, so comparisons also check the sorting. The walk leaves the
    // cursor at the end: a test that then needs a current row has to select one.
    static QStringList listed(TQMQuery& list, const char* key) {
        QStringList keys;
        for (list.First(); !list.Eof(); list.Next()) {
            keys.append(list.FieldByName(QString::fromLatin1(key))->AsString());
        }
        return keys;
    }
    // Returns with the cursor on the first matching row, which the button handlers then act on. An
    // unknown id raises no failure and leaves the cursor at the end.
    static void select(TOrganizationInfoFrameFrm& frame, const char* org) {
        for (frame.queryInfo->First(); !frame.queryInfo->Eof(); frame.queryInfo->Next()) {
            if (frame.queryInfo->FieldByName(QStringLiteral("L_ORG_ID"))->AsString() == QLatin1String(org)) {
                return;
            }
        }
    }
};

TEST_F(OrganizationInfoTest, WithoutIsolationOnlyTheHeadOfficeIsListedAndNothingIsAddedOrRemoved) {
    auto frame = open();
    EXPECT_EQ(listed(*frame->queryInfo, "L_ORG_ID"), QStringList({QStringLiteral("0")}));
    // The frame is never shown, so isVisible() would be false for any button; isVisibleTo() tells
    // whether the button itself was hidden.
    for (QToolButton* button : {frame->btnAdd, frame->btnDelete, frame->btnLogout}) {
        EXPECT_FALSE(button->isVisibleTo(frame.get())) << button->objectName().toStdString();
    }
}

TEST_F(OrganizationInfoTest, UnderIsolationAnOperatorSeesHisOrganisationAndBrokerSitesHideTheHeadOffice) {
    setParameter(61021, QStringLiteral("1"));
    // The frame returned by open() is a temporary that lives until the whole expression ends, long
    // enough for listed() to copy the keys out.
    EXPECT_EQ(listed(*open()->queryInfo, "L_ORG_ID"),
              QStringList({QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("6")}));
    login(1005);
    EXPECT_EQ(listed(*open()->queryInfo, "L_ORG_ID"), QStringList({QStringLiteral("5")}));
    // Back to the head office operator: the list of 1005 lacks organisation 0 anyway, so it could
    // not show that the site type removes it.
    login(1001);
    for (const char* site : {"7", "9"}) {
        setParameter(61022, QString::fromLatin1(site));
        EXPECT_EQ(listed(*open()->queryInfo, "L_ORG_ID"), QStringList({QStringLiteral("5"), QStringLiteral("6")}))
            << site;
    }
}

TEST_F(OrganizationInfoTest, ACancelAndADeleteKeepTheirChecksAndCleanUpAfterThem) {
    setParameter(61021, QStringLiteral("1"));
    auto frame = open();
    select(*frame, "5");
    // The argument chooses the action: false deletes, true cancels. Fund 9 is terminated and still
    // stops the delete, while the cancel further down goes through with the same fund.
    frame->btnDeleteClick(false);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("该公司下已经有基金,不允许删除！")}));
    // Its only fund terminated and its operator cancelled, organisation 5 is cancelled with its departments (kept
    // with it, 61068 off).
    execute(QStringLiteral("update toperator set c_operator_status = '3' where l_operator_no = 1005"));
    // Queued before the click, because the confirmation is asked while btnDeleteClick runs. The
    // refused delete above needed no answer.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    frame->btnDeleteClick(true);
    // One string holds three results: status '2' of the organisation, status '2' of department 50,
    // and 'd' when a cancel date was set, together "22d". The join yields one row because
    // organisation 5 has a single department.
    EXPECT_EQ(rows(QStringLiteral("select o.c_status||d.c_status||case when o.l_cancel_date > 0 then 'd' end from "
                                  "torganizationinfo o, tdepartmentinfo d where o.l_org_id = 5 and d.l_org_id = 5")),
              QStringList({QStringLiteral("22d")}));
    EXPECT_TRUE(notices().contains(QStringLiteral("torganizationinfo|5:3"))) << notices().join(u',').toStdString();
    // Organisation 6's only operator is its cancelled administrator: the delete takes him too.
    m_calls.clear();
    // The notices of the cancel were dropped just before, so the TOPERATOR notice checked at the
    // end can only come from the delete.
    frame->RefreshQuery();
    select(*frame, "6");
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    frame->btnDeleteClick(false);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from torganizationinfo where l_org_id = 6")),
              QStringList({QStringLiteral("0")}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from toperator where l_operator_no = 1006")),
              QStringList({QStringLiteral("0")}));
    EXPECT_TRUE(notices().contains(QStringLiteral("TOPERATOR:0"))) << notices().join(u',').toStdString();
}

TEST_F(OrganizationInfoTest, ActiveOperatorsAndNormalDepartmentsBlockTheCancel) {
    setParameter(61021, QStringLiteral("1"));
    setParameter(61068, QStringLiteral("1"));
    // Makes the administrator of organisation 6 active. While cancelled he blocks nothing, as the
    // delete in the test before shows; active, he counts like the ordinary operator 1005.
    execute(QStringLiteral("update toperator set c_operator_status = '1' where l_operator_no = 1006"));
    auto frame = open();
    select(*frame, "6");
    frame->btnDeleteClick(true);
    select(*frame, "5");
    frame->btnDeleteClick(true);
    // The texts add up in click order, so two equal entries mean that each organisation was
    // refused once.
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("该公司下已经有操作员,不允许注销！"),
                                            QStringLiteral("该公司下已经有操作员,不允许注销！")}));
    // The frame is neither refreshed nor moved: the next click acts on organisation 5 again and
    // has to notice the operator's new status by itself. With that check passed, department 50 is
    // the next obstacle.
    execute(QStringLiteral("update toperator set c_operator_status = '3' where l_operator_no = 1005"));
    frame->btnDeleteClick(true);
    // Stops the test before last() is called on an empty list.
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("该公司下已存在状态正常的部门,不允许注销！"));
}

TEST_F(OrganizationInfoTest, WithoutDigitThreeNothingChangesAndOnlyTheHeadOfficeAdds) {
    setParameter(61021, QStringLiteral("1"));
    // Operator 1007 gets no row in topmenurights, so he belongs to the head office but lacks digit
    // '3'.
    execute(QStringLiteral("insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) "
                           "values (1007, '总部查询员', '1', 0)"));
    // Adding follows the organisation and the other buttons follow the digit. 1001 has both, 1007
    // only the head office, 1005 only the digit, so each rule is seen failing on its own.
    const struct {
        int login;
        bool add;
        bool changes;
    } cases[] = {{1001, true, true}, {1007, true, false}, {1005, false, true}};
    for (const auto& c : cases) {
        // The login precedes open(), so every case gets a frame built for its own operator.
        login(c.login);
        auto frame = open();
        EXPECT_EQ(frame->btnAdd->isEnabled(), c.add) << c.login;
        for (QToolButton* button : {frame->btnModify, frame->btnDelete, frame->btnLogout, frame->btnImport}) {
            EXPECT_EQ(button->isEnabled(), c.changes) << c.login << button->objectName().toStdString();
        }
    }
}

TEST_F(OrganizationInfoTest, AnAddedOrganisationAndEveryOtherWithoutDepartmentGetsADefaultOne) {
    setParameter(61021, QStringLiteral("1"));
    auto frame = open();
    // The script runs when btnAddClick opens the dialog. The cast is unchecked, so the next dialog
    // to appear must be the organisation editor.
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TOrganizationInfoEditFrm&>(dialog);
        form.edtorg_code->setText(QStringLiteral("0008"));
        form.edtshortname->setText(QStringLiteral("八"));
        form.edtname->setText(QStringLiteral("八公司"));
        form.qmbtnok->click();
    });
    frame->btnAddClick();
    // Organisation 5 already has department 50, so it gets no default one, and code 'D50' does not
    // match the pattern. Organisations 0 and 6 had none; the new one takes id 7, one above the
    // highest loaded. The department name is built from the full name: "八公司" gives "八公司缺省部门", not
    // the short "八".
    EXPECT_EQ(rows(QStringLiteral("select l_org_id, vc_dept_name from tdepartmentinfo where vc_dept_code like 'qy_%' "
                                  "order by l_org_id")),
              QStringList({QStringLiteral("0|总公司缺省部门"), QStringLiteral("6|六分公司缺省部门"),
                           QStringLiteral("7|八公司缺省部门")}));
    EXPECT_TRUE(notices().contains(QStringLiteral("tdepartmentinfo:0"))) << notices().join(u',').toStdString();
    // No RefreshQuery here: the add itself has to bring organisation 7 into the list.
    EXPECT_EQ(listed(*frame->queryInfo, "L_ORG_ID"),
              QStringList({QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}));
}

TEST_F(OrganizationInfoTest, TheWindowOffersThePagesIsolationAndTheDepartmentSwitchLeave) {
    struct Case {
        const char* isolation;
        const char* departments;
        bool organisationTab;
        bool departmentTab;
        bool tabs;
    };
    // The organisation page follows isolation alone. The department page is missing only with
    // isolation on and departments off, and the tab bar only with both off.
    const Case cases[] = {{"0", "0", false, true, false},
                          {"0", "1", false, true, true},
                          {"1", "0", true, false, true},
                          {"1", "1", true, true, true}};
    for (const Case& c : cases) {
        setParameter(61021, QString::fromLatin1(c.isolation));
        setParameter(61068, QString::fromLatin1(c.departments));
        // Built anew for each case, after both parameters are set, so no page state carries over
        // from the case before.
        TOrgDeptInfoFrm window(nullptr, QStringLiteral("1220"));
        QTabWidget& pages = *window.pgBase;
        EXPECT_EQ(pages.isTabVisible(pages.indexOf(window.tbsBase)), c.organisationTab) << c.isolation << c.departments;
        EXPECT_EQ(pages.isTabVisible(pages.indexOf(window.tbsDept)), c.departmentTab) << c.isolation << c.departments;
        EXPECT_EQ(pages.tabBar()->isVisibleTo(&window), c.tabs) << c.isolation << c.departments;
        // With the organisation page hidden, the department page must be the current one. Its list
        // stays empty although department 50 is in the table.
        if (!c.organisationTab) {
            EXPECT_EQ(pages.currentWidget(), window.tbsDept);
            EXPECT_EQ(window.fmDept->queryInfo->RecordCount(), 0);
        }
    }
    // Isolation and the department switch are still '1' from the last case, so the site type is
    // the only thing that changes before this window is built.
    setParameter(61022, QStringLiteral("9"));
    EXPECT_EQ(TOrgDeptInfoFrm(nullptr, QStringLiteral("1220")).windowTitle(), QStringLiteral("营业部信息维护"));
}

} // namespace
