// The members and groups tabs of the mail settings and the member dialog, for operator 1001.
#include "basedata/brokers/mail/EmailSetFrom.h"

#include <gtest/gtest.h>

#include <QTabWidget>

#include "basedata/brokers/mail/FEmailSendModeSet.h"
#include "basedata/brokers/mail/FrmMemberNameAdd.h"
#include "basedata/brokers/mail/frmEmailDealRule.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/UiBackend.h"
#include "tests/basedata/brokers/mail/MailFixture.h"

namespace {

using mavu::host::MbResult::No;
using mavu::host::MbResult::Yes;

// Shows the mail settings window to operator 1001 over the seeded mail data. Answers and dialog
// steps are queued in m_ui before the click that needs them, because the box or dialog opens and
// closes inside that click. The tests then compare the recorded box texts, the window's queries
// and the tables themselves.
class EmailSetFromTest : public MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        // The clock is set before the window exists. Rows written by a test carry 20261224, while
        // the seeded members checked below carry 20261201, so the date tells a saved row from an
        // untouched one.
        setServerClock(QDateTime(QDate(2026, 12, 24), QTime(10, 0)));
        // The window gets no parent, so the unique_ptr is its sole owner.
        window.reset(static_cast<TEmailSetFrom*>(SetEmail(nullptr, QString())));
        window->show();
    }
    // Gives group/member pairs. The seed holds five, 1/1, 1/2, 2/1, 2/3 and 3/4, and the tests
    // below name what is left of them.
    QStringList memberships() {
        return rows(QStringLiteral("select l_serial_no || '/' || l_member_id from tmailcontactgroupmember order by "
                                   "l_serial_no, l_member_id"));
    }
    // Gives id/name/privacy/owner/date. A privacy of 1 means private and 2 means public, so
    // 1/A1/2/1001/20261201 is a public member of operator 1001. It reads the table directly and
    // therefore also returns member 4, which the window hides from this operator.
    QStringList members() {
        return rows(QStringLiteral("select l_member_id || '/' || vc_member_name || '/' || c_private || '/' || "
                                   "l_operator_no || '/' || l_update_date from tmailmember order by l_member_id"));
    }
    void openGroups() { window->pgc1->setCurrentWidget(window->ts2); }
    std::unique_ptr<TEmailSetFrom> window;
};

// The table holds four members, but the fourth is private to operator 1002 and stays out of the
// list. The edit fields already show the first row without a click.
TEST_F(EmailSetFromTest, OpensWithoutParentOnTheVisibleMembers) {
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("邮件参数设置"));
    EXPECT_EQ(listed(window->qry1, "l_member_id"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(window->edt1->GetAsString(), QStringLiteral("A1"));
    EXPECT_EQ(window->QmComboBox1->GetAsString(), QStringLiteral("2"));
    EXPECT_TRUE(window->btn_modify->isEnabled());
}

// The blanks around the name are cut before the comparison, so " Q2 " meets the stored Q2. The new
// id follows the highest of the whole table: 4 exists though this operator cannot see it, which
// makes the next one 5.
TEST_F(EmailSetFromTest, ANameOfAnyMemberIsRefusedAndANewOneTakesTheNextId) {
    window->edt1->SetAsString(QStringLiteral(" Q2 "));
    window->edt2->SetAsString(QStringLiteral("new@x.com"));
    window->btn_addClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"已存在该成员名称"}));
    window->edt1->SetAsString(QStringLiteral(" O'Neil "));
    window->QmComboBox1->setValueAsString(QStringLiteral("1"));
    window->btn_addClick();
    // The name is stored trimmed and with its quote intact, so the quote must not end the SQL text
    // early.
    EXPECT_EQ(members().last(), QStringLiteral("5/O'Neil/1/1001/20261224"));
    EXPECT_EQ(listed(window->qry1, "l_member_id"), QStringList({"1", "2", "3", "5"}));
}

// Two adds and one modify are tried, and the boxes are compared in that order. A name of blanks
// counts as empty, and the address check guards the modify as well as the add.
TEST_F(EmailSetFromTest, EmptyNamesAndAddressesAreRefused) {
    window->edt1->SetAsString(QStringLiteral("  "));
    window->btn_addClick();
    window->edt1->SetAsString(QStringLiteral("N"));
    window->edt2->SetAsString(QString());
    window->btn_addClick();
    window->btn_modifyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"成员名称不能为空", "邮箱地址不能为空", "邮箱地址不能为空"}));
    EXPECT_EQ(members().size(), 4);
}

TEST_F(EmailSetFromTest, TheAddressFieldDropsDoubleByteCharacters) {
    window->edt2->clear();
    window->edt2->insert(QStringLiteral("张a@x.com"));
    EXPECT_EQ(window->edt2->text(), QStringLiteral("a@x.com"));
    window->edt2->insert(QString(248, u'b'));
    EXPECT_EQ(window->edt2->text().size(), 255);
    window->edt2->insert(QStringLiteral("c"));
    EXPECT_EQ(window->edt2->text().size(), 255);
}

// Member 1 is in G1 of operator 1001 and in H2 of operator 1002. A private member may stay in its
// owner's groups, so the question names H2 alone and Yes removes just the pair 2/1.
TEST_F(EmailSetFromTest, TurningAPublicMemberPrivateAfterYesLeavesOnlyTheOwnersGroups) {
    locate(window->qry1, "l_member_id", QStringLiteral("1"));
    window->QmComboBox1->setValueAsString(QStringLiteral("1"));
    m_ui.pushAnswer(Yes);
    window->btn_modifyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"修改成员A1为私有，则组H2中将删除该成员，请确认删除？"}));
    EXPECT_EQ(memberships(), QStringList({"1/1", "1/2", "2/3", "3/4"}));
    EXPECT_EQ(members().first(), QStringLiteral("1/A1/1/1001/20261224"));
}

// The name and the privacy are both changed before the question, and No must give up both: the old
// name, the old date and the five memberships stay.
TEST_F(EmailSetFromTest, NoLeavesTheMemberUnchanged) {
    locate(window->qry1, "l_member_id", QStringLiteral("1"));
    window->edt1->SetAsString(QStringLiteral("A1X"));
    window->QmComboBox1->setValueAsString(QStringLiteral("1"));
    m_ui.pushAnswer(No);
    window->btn_modifyClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    // The mask cuts the default button out of the box flags. The second button is preselected, so
    // a hasty Enter does not remove memberships.
    EXPECT_EQ(m_ui.boxes().back().flags & mavu::host::MbFlag::DefaultButtonMask, mavu::host::MbFlag::DefaultButton2);
    EXPECT_EQ(members().first(), QStringLiteral("1/A1/2/1001/20261201"));
    EXPECT_EQ(memberships().size(), 5);
}

TEST_F(EmailSetFromTest, DeletingAMemberRemovesItsMemberships) {
    locate(window->qry1, "l_member_id", QStringLiteral("1"));
    m_ui.pushAnswer(Yes);
    window->btn_deleteClick();
    ASSERT_EQ(m_ui.boxTexts().size(), 1);
    // Just the start of the text is compared, which leaves the order and wording of the group
    // names after it open.
    EXPECT_TRUE(m_ui.boxTexts().first().startsWith(QStringLiteral("成员A1已被组")));
    EXPECT_EQ(memberships(), QStringList({"1/2", "2/3", "3/4"}));
    EXPECT_EQ(listed(window->qry1, "l_member_id"), QStringList({"2", "3"}));
}

// The handlers are called directly, past the disabled buttons, so the ownership check inside them
// is what holds. A Yes is queued so that an unanswered question cannot be the reason why nothing
// changes.
TEST_F(EmailSetFromTest, APublicMemberOfAnotherOperatorIsNeitherChangedNorDeleted) {
    locate(window->qry1, "l_member_id", QStringLiteral("3"));
    EXPECT_FALSE(window->btn_modify->isEnabled());
    EXPECT_FALSE(window->btn_delete->isEnabled());
    window->edt1->SetAsString(QStringLiteral("mine"));
    m_ui.pushAnswer(Yes);
    window->btn_modifyClick();
    window->btn_deleteClick();
    EXPECT_EQ(members().at(2), QStringLiteral("3/B2/2/1002/20261201"));
    EXPECT_EQ(memberships().size(), 5);
}

// Group 3 is missing from the list because it is private to operator 1002. The member list follows
// the current group: moving from group 1 to 2 changes it from members 1 and 2 to members 1 and 3.
TEST_F(EmailSetFromTest, TheGroupsTabListsTheVisibleGroupsAndGuardsOthersGroups) {
    openGroups();
    EXPECT_EQ(listed(window->qry3, "l_serial_no"), QStringList({"1", "2"}));
    EXPECT_EQ(listed(window->qry4, "l_member_id"), QStringList({"1", "2"}));
    EXPECT_TRUE(window->btn5->isEnabled());
    locate(window->qry3, "l_serial_no", QStringLiteral("2"));
    EXPECT_EQ(listed(window->qry4, "l_member_id"), QStringList({"1", "3"}));
    for (TQmBitBtn* button : {window->btn4, window->btn5, window->btn1}) {
        EXPECT_FALSE(button->isEnabled());
    }
    m_ui.pushAnswer(Yes);
    window->btn5Click();
    window->btn4Click();
    EXPECT_EQ(rows(QStringLiteral("select vc_group_name from tmailcontactgroup order by l_serial_no")),
              QStringList({"G1", "H2", "H3"}));
    // The handlers return before asking, so the queued Yes is not used.
    EXPECT_TRUE(m_ui.boxes().empty());
}

// H3 is refused although this operator's list does not show it, so names are unique over the whole
// table. G4 gets serial number 4 after the seeded 1 to 3, and deleting group 1 takes 1/1 and 1/2
// with it.
TEST_F(EmailSetFromTest, GroupsAreAddedOnceByNameAndDeletedWithTheirMemberships) {
    openGroups();
    window->edt4->SetAsString(QStringLiteral("H3"));
    window->btn3Click();
    window->edt4->SetAsString(QStringLiteral("G4"));
    window->QmComboBox2->setValueAsString(QStringLiteral("2"));
    window->btn3Click();
    EXPECT_EQ(rows(QStringLiteral("select l_serial_no || '/' || c_private || '/' || l_operator_no from "
                                  "tmailcontactgroup where vc_group_name = 'G4'")),
              QStringList({"4/2/1001"}));
    locate(window->qry3, "l_serial_no", QStringLiteral("1"));
    m_ui.pushAnswer(Yes);
    window->btn5Click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"已存在该组名称", "请确认是否要删除组1 ？"}));
    EXPECT_EQ(memberships(), QStringList({"2/1", "2/3", "3/4"}));
}

// In the dialog qry1 holds the candidates and qry2 the members of the group. Group 1 starts with
// members 1 and 2, gains 3, then gives 2 back, which leaves 1 and 3. Member 4 is not offered
// because it is private to another operator.
TEST_F(EmailSetFromTest, TheMemberDialogMovesTheSelectedAndAllRows) {
    openGroups();
    locate(window->qry3, "l_serial_no", QStringLiteral("1"));
    m_ui.pushDialog([this](QDialog& dialog) {
        auto& form = static_cast<TFrmMemberNameAdd&>(dialog);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("修改组成员"));
        EXPECT_EQ(listed(form.qry1, "l_member_id"), QStringList({"3"}));
        form.btn4Click();
        EXPECT_EQ(listed(form.qry2, "l_member_id"), QStringList({"1", "2", "3"}));
        locate(form.qry2, "l_member_id", QStringLiteral("2"));
        form.btn5Click();
        EXPECT_EQ(listed(form.qry1, "l_member_id"), QStringList({"2"}));
        form.btn2Click();
    });
    window->btn1Click();
    EXPECT_EQ(memberships(), QStringList({"1/1", "1/3", "2/1", "2/3", "3/4"}));
    // The list behind the dialog must be reloaded once the dialog closes.
    EXPECT_EQ(listed(window->qry4, "l_member_id"), QStringList({"1", "3"}));
}

// The dialog is opened directly on group 2, past the disabled button of the window, so its own
// move handlers have to respect the owner.
TEST_F(EmailSetFromTest, TheMemberDialogChangesNothingOfAnotherOperatorsGroup) {
    TFrmMemberNameAdd dialog;
    dialog.GroupNo = QStringLiteral("2");
    m_ui.pushDialog([](QDialog& shown) {
        auto& form = static_cast<TFrmMemberNameAdd&>(shown);
        form.btn4Click();
        form.btn6Click();
        shown.reject();
    });
    dialog.ShowModal();
    EXPECT_EQ(memberships().size(), 5);
}

// The pages are built lazily, so a null pointer means that the tab was not visited yet. The
// embedded form must be a visible child that fills the tab, not a window of its own, and a second
// visit must reuse the same object.
TEST_F(EmailSetFromTest, TheOtherTabsAreMadeOnTheirFirstVisit) {
    EXPECT_EQ(window->SendModeSet, nullptr);
    window->pgc1->setCurrentWidget(window->ts3);
    ASSERT_NE(window->SendModeSet, nullptr);
    EXPECT_EQ(window->SendModeSet->parentWidget(), window->ts3);
    EXPECT_TRUE(window->SendModeSet->isVisible());
    EXPECT_FALSE(window->SendModeSet->isWindow());
    EXPECT_EQ(window->SendModeSet->geometry().size(), window->ts3->contentsRect().size());
    window->pgc1->setCurrentWidget(window->ts4);
    ASSERT_NE(window->DealRule, nullptr);
    auto* first = window->SendModeSet;
    window->pgc1->setCurrentWidget(window->ts3);
    EXPECT_EQ(window->SendModeSet, first);
}

} // namespace
