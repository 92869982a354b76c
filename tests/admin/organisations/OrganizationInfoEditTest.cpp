// The organisation dialog offscreen on the scripted UI driver: a new organisation with its administrator saved in
// one transaction or not at all, the checks of OK, the menu page with its cascade and the fast-approval
// withdrawal, the registrar password cipher and the login station page.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableView>

#include "common/syspublic/SysPublic.h"

#include <QListWidget>
#include <QStandardItemModel>
#include <QTabWidget>

#include "admin/dictionary/SysMgrDictionaryForm.h"
#include "admin/dictionary/SysMgrEditDictionary.h"
#include "admin/operators/common/MenuRightTree.h"
#include "admin/organisations/OrgMenuRightsSQL.h"
#include "admin/organisations/OrganizationInfoEdit.h"
#include "platform/base/PasswordHash.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/UiDriver.h"
#include "platform/middleware/Cipher.h"
#include "tests/admin/organisations/OrgRowsScript.h"
#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/NativeSql.h"

namespace {

/// The head office and organisations 1 to 7; operator 1001 of the head office, 1101 of organisation 1 with own
/// menus M1 and 5813 and a station right with an IP; role 11 of organisation 1 with menu 5813; organisation 1
/// holds menus M1 ('12'), M2 and 5813; menus 58 and 5801 for the administrators; fund 10 of organisation 1 with a
/// combi permitting business class 2.
const char* const kRows =
    "delete from torganizationinfo; delete from tdepartmentinfo; delete from toperator; delete from tmenuitem;"
    "delete from tmenurights; delete from torgmenurights; delete from topmenurights; delete from topstation;"
    "delete from tworkstation; delete from tconnectmould;"
    "insert into torganizationinfo (l_org_id, vc_org_code, vc_org_name, vc_org_shortname, c_status, "
    "vc_busin_classes) values (0, '0', '总公司', '总公司', '1', ''), (1, '0001', '一公司', '一', '1', '1,2'),"
    "(2, '0002', '二', '二', '1', ''), (3, '0003', '三', '三', '1', ''), (4, '0004', '四', '四', '1', ''),"
    "(5, '0005', '五', '五', '1', ''), (6, '0006', '六', '六', '1', ''), (7, '0007', '七', '七', '1', '');"
    "insert into toperator (l_operator_no, vc_operator_no, vc_operator_name, c_operator_status, l_org_id) values "
    "(1001, '1001', '总部员', '1', 0), (1101, '1101', '一员', '1', 1);"
    "insert into trole (l_role_id, l_org_id, vc_role_name) values (11, 1, '一角色');"
    "insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) values (10002, '1', '系统管理');"
    "insert into tmenuitem (vc_menu_no, vc_parentmenu_no, vc_menu_name, c_menu_type, c_subsystem_no, "
    "l_show_order, c_menubelong) values ('M0', 'M0', '管理', '1', '1', 1, '2'), ('M1', 'M0', '菜单一', '1', '1', "
    "2, '2'), ('M2', 'M0', '菜单二', '1', '1', 3, '2'), ('5813', 'M0', '快速审批', '1', '1', 4, '2'),"
    "('58', '58', '超管', '1', '2', 1, '2'), ('5801', '58', '超管一', '1', '2', 2, '2');"
    "insert into tmenurights (vc_menu_no, c_rights_id, vc_remarks, c_menubelong) values ('M1', '1', '甲', '2'),"
    "('M1', '2', '乙', '2');"
    "insert into torgmenurights (l_org_id, vc_menu_no, vc_menu_rights) values (1, 'M0', ''), (1, 'M1', '12'),"
    "(1, 'M2', ''), (1, '5813', '');"
    "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) values (-1, 1101, 'M1', "
    "'12'), (-1, 1101, '5813', ''), (11, -1, '5813', '');"
    "insert into topstation (l_role_id, l_operator_no, vc_station_no, vc_ip, l_org_id) values (-1, 1101, 'S1', "
    "'10.0.0.1', -1);"
    "insert into tfundinfo (l_fund_id, vc_fund_name, c_fund_status, l_org_id) values (10, '一号基金', '2', 1);"
    "insert into tasset (l_asset_id, l_fund_id, vc_asset_name) values (100, 10, '单元一');"
    "insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_name, vc_permit_busin_class) values "
    "(1000, 10, 100, '组合一', '2');"
    "delete from tmarketinfo; insert into tmarketinfo (c_market_no, vc_market_name) values ('1', '上交所');";

// Drives the real dialog through ShowOrganizationEditDlg. A test hands show() a script that fills
// in and clicks the form while it is open, and afterwards checks the tables, message boxes,
// notices and log that the save left behind.
class OrganizationInfoEditTest : public MessagingFixture {
protected:
    void script(const QString& text) {
        RunRowsScript(text, [this](const QString& statement) { execute(statement); });
    }
    void SetUp() override {
        MessagingFixture::SetUp();
        // The script is a narrow literal with Chinese text, so it has to be decoded as UTF-8.
        script(QString::fromUtf8(kRows));
        setParameter(61021, QStringLiteral("1"));
        login(1001);
    }
    /// Runs the dialog with `script` on it, then cancels it when it is still open; its result.
    bool show(qint64 org, TEditMode mode, const std::function<void(TOrganizationInfoEditFrm&)>& script) {
        // The handler is queued first because the call below returns only when the dialog has
        // closed. It runs inside that call, so a test's script may capture local variables by
        // reference.
        m_ui.pushDialog([script](QDialog& dialog) {
            auto& form = static_cast<TOrganizationInfoEditFrm&>(dialog);
            script(form);
            // A successful OK closes the form. After a refused one it is still open and would hold
            // up the test, so it is cancelled, and show() returns false.
            if (form.isVisible()) {
                form.BtnCancel->click();
            }
        });
        return ShowOrganizationEditDlg(org, mode);
    }
    // Gives the input these tests need for a new organisation to pass the checks of OK. The market
    // is the first one offered, and the part of the item before the bar is its key.
    static void fill(TOrganizationInfoEditFrm& form, const char* code) {
        form.edtorg_code->SetAsString(QString::fromLatin1(code));
        form.edtshortname->setText(QStringLiteral("十二"));
        form.edtname->setText(QStringLiteral("十二营业部"));
        form.fmdicMarket->SetValue(form.fmdicMarket->Items().value(0).section(u'|', 0, 0));
    }
    // Collects in one labelled list what the set-up of a new organisation writes, so that an empty
    // list means nothing was left behind. The conditions leave out the rows of kRows, such as
    // organisations 0 to 7 and station S1. Numbers go through to_char because the branches of a
    // union need matching column types.
    QStringList setUpRows() {
        return rows(
            QStringLiteral("select 'org', to_char(l_org_id) from torganizationinfo where l_org_id > 7 union all "
                           "select 'mould', to_char(l_mould_id) from tconnectmould union all select 'dept', "
                           "vc_dept_code from tdepartmentinfo union all select 'op', to_char(l_operator_no) from "
                           "toperator where c_isadmin = '1' union all select 'station', to_char(l_operator_no) from "
                           "topstation where vc_station_no = '-1'"));
    }
    /// Unticks (or ticks) menu `key` of the first subsystem on the menu page.
    static void clickMenu(TOrganizationInfoEditFrm& form, const char* key) {
        // The menu page is brought to the front before its tree is asked for. A failed ASSERT in
        // this helper leaves only the helper, and the calling test goes on.
        form.pg_user->setCurrentWidget(form.tsMenu);
        TMenuTree* tree = form.MenuTree(0);
        ASSERT_NE(tree, nullptr);
        // The mouse handler acts on the focused node, so setting it and calling the handler stands
        // in for a click.
        tree->Focused = tree->Find(QString::fromLatin1(key));
        ASSERT_NE(tree->Focused, nullptr);
        form.MenuTreeMouseDown();
    }
};

TEST_F(OrganizationInfoEditTest, ANewBranchGetsItsAdministratorInOneTransaction) {
    setParameter(61022, QStringLiteral("9"));
    setParameter(61159, QStringLiteral("1"));
    QString shown;
    QString offeredCode;
    // Organisation -1 stands for one that does not exist yet.
    EXPECT_TRUE(show(-1, TEditMode::Add, [&](TOrganizationInfoEditFrm& form) {
        shown = form.edtorg_id->GetAsString();
        offeredCode = form.edtorg_code->GetAsString();
        // Another organisation takes number 8 while the dialog is open and already shows it. The
        // save has to notice this and move on to 9.
        script(QStringLiteral("insert into torganizationinfo (l_org_id, vc_org_code) values (8, '0100')"));
        fill(form, "0012");
        form.qmbtnok->click();
    }));
    EXPECT_EQ(shown, QStringLiteral("8"));
    // The first free code after the highest four-digit one.
    EXPECT_EQ(offeredCode, QStringLiteral("0008"));
    const QString dept = rows(QStringLiteral("select l_dept_id from tdepartmentinfo")).value(0);
    // The template number follows the number finally used, not the one first shown.
    EXPECT_EQ(rows(QStringLiteral("select l_org_id, vc_org_code, c_approve_type, l_mould_id from torganizationinfo "
                                  "where l_org_id = 9")),
              QStringList({QStringLiteral("9|0012|1|9")}));
    EXPECT_EQ(rows(QStringLiteral("select * from tconnectmould")), QStringList({QStringLiteral("9|十二|0|0|0")}));
    EXPECT_EQ(rows(QStringLiteral("select l_org_id, vc_dept_code, vc_dept_name, vc_layer from tdepartmentinfo")),
              QStringList({QStringLiteral("9|0012zdqs_0000|十二营业部超管部门|,%1,").arg(dept)}));
    // The operator number is 0012 without its leading zeros plus 0000, so 120000. The login number
    // and the name keep the four-digit code.
    EXPECT_EQ(rows(QStringLiteral("select l_operator_no, vc_operator_no, vc_operator_name, l_expire_days, "
                                  "c_force_chg_password, c_isadmin from toperator where l_org_id = 9")),
              QStringList({QStringLiteral("120000|00120000|0012超管|90|1|1")}));
    EXPECT_TRUE(mavu::verifyPassword(
        rows(QStringLiteral("select vc_password from toperator where l_operator_no = 120000")).value(0),
        QStringLiteral("40517293")));
    EXPECT_EQ(rows(QStringLiteral("select vc_station_no from topstation where l_operator_no = 120000")),
              QStringList({QStringLiteral("-1")}));
    EXPECT_EQ(rows(QStringLiteral("select vc_menu_no, vc_menu_rights from topmenurights where l_operator_no = "
                                  "120000 order by vc_menu_no")),
              QStringList({QStringLiteral("58|"), QStringLiteral("5801|1234567")}));
    // The list is compared whole, so any further message box fails the test. The switch of the
    // number is reported before the success.
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList({QStringLiteral("公司序号【8】已存在，已切换为【9】!"), QStringLiteral("数据保存成功!")}));
    const QStringList sent = notices();
    // The notice names the new organisation by its final number, 9.
    EXPECT_TRUE(sent.contains(QStringLiteral("torganizationinfo|9:1"))) << sent.join(u' ').toStdString();
    EXPECT_TRUE(sent.contains(QStringLiteral("TOPERATOR:0"))) << sent.join(u' ').toStdString();
    // The departments' memory refresh takes the key, not the kind of change.
    EXPECT_TRUE(sent.contains(QStringLiteral("tdepartmentinfo|") + dept + QStringLiteral(":0")))
        << sent.join(u' ').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_opcontent = '新增营业部'")),
              QStringList({QStringLiteral("1")}));
}

TEST_F(OrganizationInfoEditTest, AFailedSaveLeavesNoRowAndSaysSo) {
    setParameter(61022, QStringLiteral("9"));
    setParameter(61159, QStringLiteral("1"));
    // The rights of the administrator cannot be inserted, so the save fails after the form has
    // passed its checks.
    testsupport::refuse(database(), {.table = "topmenurights", .write = testsupport::Write::Insert});
    EXPECT_FALSE(show(-1, TEditMode::Add, [&](TOrganizationInfoEditFrm& form) {
        fill(form, "0012");
        form.qmbtnok->click();
        // The dialog stays open after the failure with what was typed. The false result comes from
        // the cancel in show().
        EXPECT_TRUE(form.isVisible());
    }));
    EXPECT_EQ(setUpRows(), QStringList());
    ASSERT_EQ(m_ui.boxTexts().size(), 1);
    EXPECT_TRUE(m_ui.boxTexts()[0].startsWith(QStringLiteral("保存信息失败!"))) << m_ui.boxTexts()[0].toStdString();
    // No notice is sent and nothing is logged, since both are for changes that have been
    // committed.
    EXPECT_EQ(notices(), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog")), QStringList({QStringLiteral("0")}));
}

TEST_F(OrganizationInfoEditTest, CodeZerosAndTakenCodesAreRefused) {
    const struct {
        const char* code;
        const char* message;
    } cases[] = {{"0000", "公司代码不能是0000,请重新输入！"}, {"0003", "数据库中已存在当前公司代码,请重试！"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(show(-1, TEditMode::Add, [&](TOrganizationInfoEditFrm& form) {
            fill(form, c.code);
            form.qmbtnok->click();
        }));
        // The boxes of both rounds gather in one list, so the text is searched for and not
        // compared with the whole list.
        EXPECT_TRUE(m_ui.boxTexts().contains(QString::fromUtf8(c.message))) << c.code;
    }
    // These are organisations 0 to 7 of kRows, with none added.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from torganizationinfo")), QStringList({QStringLiteral("8")}));
}

// Organisation 1 holds classes 1 and 2, and combi 1000 of its fund permits class 2. Reducing the
// organisation to class 1 must be refused with a message naming the fund, the unit and the combi.
TEST_F(OrganizationInfoEditTest, ABusinessClassStillPermittedByACombiCannotBeTakenAway) {
    EXPECT_FALSE(show(1, TEditMode::Modify, [&](TOrganizationInfoEditFrm& form) {
        form.fmdicBusinClass->SetValue(QStringLiteral("1"));
        // A pending menu change goes along with the refused one, so that the checks at the end can
        // show it was not written either.
        clickMenu(form, "M2");
        form.qmbtnok->click();
    }));
    ASSERT_EQ(m_ui.boxTexts().size(), 1);
    EXPECT_TRUE(m_ui.boxTexts()[0].startsWith(QStringLiteral("业务分类权限[2-")));
    EXPECT_TRUE(m_ui.boxTexts()[0].contains(QStringLiteral("[一号基金(10),单元一(100),组合一(1000)]")));
    EXPECT_EQ(rows(QStringLiteral("select vc_busin_classes from torganizationinfo where l_org_id = 1")),
              QStringList({QStringLiteral("1,2")}));
    // Nothing was written, not even the change log of the menu taken away.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from torgmenurights where l_org_id = 1")),
              QStringList({QStringLiteral("4")}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog")), QStringList({QStringLiteral("0")}));
}

TEST_F(OrganizationInfoEditTest, TheLoadedMenuTreeIsExpandedOnlyAlongTheHeldMenus) {
    // Organisation 1 then holds M0, M2 and 5813, while M1 with its two extra rights still stands
    // in the tree without a tick.
    execute(QStringLiteral("delete from torgmenurights where l_org_id = 1 and vc_menu_no = 'M1'"));
    EXPECT_FALSE(show(1, TEditMode::Modify, [](TOrganizationInfoEditFrm& form) {
        form.pg_user->setCurrentWidget(form.tsMenu);
        TMenuTree* tree = form.MenuTree(0);
        ASSERT_NE(tree, nullptr);
        EXPECT_TRUE(tree->Root()->Expanded);
        EXPECT_TRUE(tree->Find(QStringLiteral("M0"))->Expanded) << "held through M2";
        EXPECT_FALSE(tree->Find(QStringLiteral("M1"))->Expanded) << "not held: its extra rights stay folded";
        // M1 is not held here, so the same helper that unticks a held menu ticks it.
        clickMenu(form, "M1");
        EXPECT_TRUE(tree->Find(QStringLiteral("M1"))->Expanded) << "ticking unfolds it";
    }));
}

TEST_F(OrganizationInfoEditTest, AMenuTakenAwayLeavesTheOperatorsAndIsLoggedAfterTheCommit) {
    EXPECT_TRUE(show(1, TEditMode::Modify, [&](TOrganizationInfoEditFrm& form) {
        clickMenu(form, "M1");
        form.qmbtnok->click();
    }));
    // 5813 is expected to be gone as well, from the organisation and from operator 1101, although
    // only M1 is unticked here. The kRows script gives organisation 1 no approval type.
    EXPECT_EQ(rows(QStringLiteral("select vc_menu_no from torgmenurights where l_org_id = 1 order by 1")),
              QStringList({QStringLiteral("M0"), QStringLiteral("M2")}));
    EXPECT_EQ(rows(QStringLiteral("select vc_menu_no from topmenurights where l_operator_no = 1101")), QStringList());
    // Exactly one log line records the removal, with the menu's name and the letters 12 that went
    // with it.
    EXPECT_EQ(rows(QStringLiteral("select vc_remarks from tsystemlog where vc_remarks like '%删除菜单权限%'")),
              QStringList({QStringLiteral("修改公司:1,删除菜单权限:菜单编号:M1,菜单名称:菜单一,同步删除此公司所属人员"
                                          "菜单权限;删除附加权限:12.")}));
}

TEST_F(OrganizationInfoEditTest, FastApprovalOffWithdrawsMenu5813AndIpControlOffClearsStationIps) {
    setParameter(61234, QStringLiteral("1"));
    setParameter(40103, QStringLiteral("1"));
    EXPECT_TRUE(show(1, TEditMode::Modify, [&](TOrganizationInfoEditFrm& form) {
        // Type 1 switches fast approval off. A test further down sets type 2, and there menu 5813
        // stays.
        form.fmdicApproveType->SetValue(QStringLiteral("1"));
        form.fmdicUseIp->SetValue(QStringLiteral("0"));
        form.qmbtnok->click();
    }));
    // The counts have no condition on operator or role, so the menu has to be gone from operator
    // 1101 and from role 11 too.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from torgmenurights where vc_menu_no = '5813' union all select "
                                  "count(*) from topmenurights where vc_menu_no = '5813'")),
              QStringList({QStringLiteral("0"), QStringLiteral("0")}));
    // The station right itself stays; only its address is emptied.
    EXPECT_EQ(rows(QStringLiteral("select vc_ip from topstation where l_operator_no = 1101")),
              QStringList({QString()}));
}

// The form shows a filler text instead of the stored password. OK with the filler untouched has to
// keep the stored cipher exactly as it is, and only a newly typed password is enciphered.
TEST_F(OrganizationInfoEditTest, TheRegistrarPasswordIsKeptOrEnciphered) {
    setParameter(61184, QStringLiteral("1"));
    // The key arguments have to be the same as in the decryption at the end, or the texts would
    // not match.
    const QString stored = qmEncryptEx(4, QString(), QStringLiteral("old"), 2);
    script(QStringLiteral("update torganizationinfo set vc_kj_password = '%1' where l_org_id = 1").arg(stored));
    EXPECT_TRUE(show(1, TEditMode::Modify, [&](TOrganizationInfoEditFrm& form) {
        EXPECT_EQ(form.edtkjpassword->text(), QStringLiteral("qingshuru!"));
        form.qmbtnok->click();
    }));
    EXPECT_EQ(rows(QStringLiteral("select vc_kj_password from torganizationinfo where l_org_id = 1")),
              QStringList({stored}));
    EXPECT_TRUE(show(1, TEditMode::Modify, [&](TOrganizationInfoEditFrm& form) {
        // The password is typed twice, once in each of the two fields.
        form.edtkjpassword->setText(QStringLiteral("new-secret"));
        form.edtkjpassword2->setText(QStringLiteral("new-secret"));
        form.qmbtnok->click();
    }));
    const QString cipher = rows(QStringLiteral("select vc_kj_password from torganizationinfo where l_org_id = 1"))[0];
    EXPECT_EQ(qmDecryptEx(4, QString(), cipher, 2), QStringLiteral("new-secret"));
    // The change log of the save must not carry the password in plain text.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_remarks like '%new-secret%'")),
              QStringList({QStringLiteral("0")}));
}

TEST_F(OrganizationInfoEditTest, ASubsystemWhoseTreeFailedToFillIsNotRewritten) {
    setParameter(61234, QStringLiteral("1"));
    // Without this table the menu tree cannot be filled. Saving from such a tree as if it were the
    // user's choice would delete every menu the organisation holds.
    testsupport::dropTable(database(), "tmenurights");
    EXPECT_TRUE(show(1, TEditMode::Modify, [&](TOrganizationInfoEditFrm& form) {
        // Type 2 keeps menu 5813, so a row missing below could only come from the failed tree.
        form.fmdicApproveType->SetValue(QStringLiteral("2"));
        form.pg_user->setCurrentWidget(form.tsMenu);
        form.qmbtnok->click();
    }));
    // All four menus are still there, M1 with its letters, although the save itself succeeded.
    EXPECT_EQ(
        rows(QStringLiteral("select vc_menu_no, vc_menu_rights from torgmenurights where l_org_id = 1 order "
                            "by 1")),
        QStringList({QStringLiteral("5813|"), QStringLiteral("M0|"), QStringLiteral("M1|12"), QStringLiteral("M2|")}));
    EXPECT_GE(m_ui.boxTexts().size(), 2);
}

TEST_F(OrganizationInfoEditTest, AnOrganisationTypeAddedInTheDictionaryIsPreselected) {
    QString chosen;
    // The result is not checked, because the script never presses OK and show() cancels the form.
    // The new type is kept all the same, as the dictionary's own dialog saves it.
    show(1, TEditMode::Modify, [&](TOrganizationInfoEditFrm& form) {
        // Three dialogs are nested: the organisation form opens the dictionary, and its add button
        // opens the entry. Each handler is queued just before the click or call that opens its
        // dialog, so the entry's handler is pushed from inside the dictionary's.
        m_ui.pushDialog([this](QDialog& dialog) {
            m_ui.pushDialog([](QDialog& entryDialog) {
                auto& entry = static_cast<TfmSysMgrEditDictionary&>(entryDialog);
                entry.edtLemmaItem->setText(QStringLiteral("X"));
                entry.edtItemName->setText(QStringLiteral("新类型"));
                entry.btnOK->click();
            });
            auto& dictionary = static_cast<TSysMgrDictionaryForm&>(dialog);
            dictionary.btnAdd->click();
            dictionary.btnClose->click();
        });
        form.btnAddDictionaryClick();
        // Read while the form is still open, right after the dictionary has closed.
        chosen = form.fmdicOrgType->GetValue();
    });
    EXPECT_EQ(chosen, QStringLiteral("X"));
    EXPECT_EQ(rows(QStringLiteral("select vc_item_name, c_allow_edit from tdictionary where l_dictionary_no = 60645 "
                                  "and c_lemma_item = 'X'")),
              QStringList({QStringLiteral("新类型|1")}));
}

TEST_F(OrganizationInfoEditTest, StationsInUseOrForAllAreNotDeletedAndSharedOnesAreNotListed) {
    setParameter(61021, QStringLiteral("0"));
    // S1 belongs to organisation 1 and is used by operator 1101. S2 belongs to organisation 2 but
    // is allotted to organisation 1 by a row with role and operator -1. S3 has owner -1 and is
    // shared.
    script(QStringLiteral("insert into tworkstation (vc_station_no, vc_station_name, l_org_id) values "
                          "('S1', '一号', 1), ('S2', '二号', 2), ('S3', '共享', -1), ('-1', '全部', 0);"
                          "insert into topstation (l_role_id, l_operator_no, vc_station_no, l_org_id) values "
                          "(-1, -1, 'S2', 1)"));
    QStringList listed;
    EXPECT_FALSE(show(1, TEditMode::Modify, [&](TOrganizationInfoEditFrm& form) {
        form.pg_user->setCurrentWidget(form.tsStation);
        QStandardItemModel& model = *form.StationModel();
        for (int row = 0; row < model.rowCount(); ++row) {
            // Column 0 carries the tick and column 2 the station number. A tick prints as 2 and an
            // empty box as 0, so S2:2 is the allotted station.
            listed.append(model.item(row, 2)->text() + u':' + QString::number(model.item(row, 0)->checkState()));
        }
        for (const char* station : {"-1", "S1"}) {
            // The delete button acts on the current row, so the station is looked up and made
            // current first.
            for (int row = 0; row < model.rowCount(); ++row) {
                if (model.item(row, 2)->text() == QLatin1String(station)) {
                    form.gridStation->setCurrentIndex(model.index(row, 0));
                }
            }
            form.DeleteStationClick();
        }
    }));
    // S3 is missing because shared stations are not listed.
    EXPECT_EQ(listed, QStringList({QStringLiteral("S2:2"), QStringLiteral("S1:0"), QStringLiteral("-1:0")}));
    // Station -1 is refused by its number alone, and S1 because an operator holds a right to it.
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("-1站点不允许删除"),
                                            QStringLiteral("有操作员或公司在使用此站点，不允许删除")}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tworkstation")), QStringList({QStringLiteral("4")}));
}

// Ticking S3 changes its owner from -1 to organisation 1. The list replaces the former allotment,
// so the organisation's right to S4 goes, while S4 itself still belongs to it.
TEST_F(OrganizationInfoEditTest, ATickedSharedStationBecomesTheOrganisations) {
    script(QStringLiteral("insert into tworkstation (vc_station_no, l_org_id) values ('S3', -1), ('S4', 1);"
                          "insert into topstation (l_role_id, l_operator_no, vc_station_no, l_org_id) values "
                          "(-1, -1, 'S4', 1)"));
    // The builder returns bare statements, so they are wrapped in a block to run as one command.
    ExecuteSQLCmd(QStringLiteral("begin ") + OrgStationSQL(QStringLiteral("1"), {QStringLiteral("S3")}, true) +
                  QStringLiteral(" end;"));
    EXPECT_EQ(rows(QStringLiteral("select vc_station_no, l_org_id from tworkstation order by 1")),
              QStringList({QStringLiteral("S3|1"), QStringLiteral("S4|1")}));
    EXPECT_EQ(rows(QStringLiteral("select vc_station_no from topstation where l_operator_no = -1")),
              QStringList({QStringLiteral("S3")}));
    // With nothing ticked and the last argument false the text is empty, so the allotment is left
    // alone and not cleared.
    EXPECT_TRUE(OrgStationSQL(QStringLiteral("1"), {}, false).isEmpty());
}

} // namespace
