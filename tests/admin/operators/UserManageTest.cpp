/*
 * Drives the operator manager window against a test database and checks what the list shows, which
 * commands the rights allow and what cancelling, freezing and unfreezing store. A test prepares
 * rows and parameters, opens the window, moves the query to an operator with focus() and calls the
 * button's handler. It then reads the operator row, the log, the boxes, the user library's calls
 * and the bus notices. Failure tests break one step and expect the stored row to be unchanged. The
 * later tests cover isolation by organisation, captions, paging and the row focused after a
 * change.
 */
#include "admin/operators/U_UserManage.h"
#include "admin/operators/dialog/u_UserModify.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include "common/messaging/ServerServices.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PageGuide.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UserLibrary.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/admin/operators/OperatorsFixture.h"
#include "tests/structure/RecordingBus.h"
#include "tests/support/NativeSql.h"

namespace {

/// Records the user library's status calls as "operator|status".
class StatusRecorder : public mavu::host::UserLibrary {
public:
    // Records the call before throwing, so a test can see that the library was asked even when it
    // refuses.
    void SetUserStatus(const QString& operatorNo, const QString& status) override {
        calls.append(operatorNo + u'|' + status);
        if (refuse)
            throw std::runtime_error("status refused");
    }
    void SetUserPassWord(const QString&, const QString&) override {}
    QStringList calls;
    bool refuse = false;
};

// Gives operator 1001 rights on menu 3002 in two ways, directly and through role 7, and installs
// the recording library and the server services that the window's commands use.
class UserManageTest : public OperatorsFixture {
protected:
    void SetUp() override {
        OperatorsFixture::SetUp();
        // The business date that cancelling and unfreezing write into the operator row.
        execute(QStringLiteral("update tsysteminfo set l_init_date = 20261228"));
        // A right of the operator himself carries role -1, a right of a role carries operator -1.
        // The third insert ties 1001 to role 7, so his own "23" and the role's "45" add up to
        // "2345".
        execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                               "values (-1, 1001, '3002', '23')"));
        execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                               "values (7, -1, '3002', '45')"));
        execute(QStringLiteral("insert into toprolerights (l_operator_no, l_role_id) values (1001, 7)"));
        // The library is registered by address, so TearDown has to withdraw it before m_library is
        // destroyed with the fixture.
        mavu::host::UserLibrary::setLoaded(&m_library);
        registerServerServices();
    }
    void TearDown() override {
        // The window goes first, while the services, the library and the database it works with
        // still exist.
        m_window.reset();
        unregisterServerServices();
        mavu::host::UserLibrary::setLoaded(nullptr);
        OperatorsFixture::TearDown();
    }

    // Parameters and rights a test needs must be set before this call. A second call builds the
    // new window before the old one is deleted, and references from the earlier call are then
    // invalid.
    TFrmUserManager& open() {
        m_window = std::make_unique<TFrmUserManager>();
        m_window->show();
        return *m_window;
    }
    /// The operator numbers the window lists, joined by ','.
    QString listed() {
        // Walks the window's own query and leaves it at the end, so a test that goes on to a
        // command has to call focus() again.
        QStringList numbers;
        TQMQuery* query = m_window->qmqry_user;
        for (query->First(); !query->Eof(); query->Next())
            numbers.append(query->FieldByName(QStringLiteral("L_OPERATOR_NO"))->AsString());
        return numbers.join(u',');
    }
    // Puts the query on the operator the next command will act on. FAIL() ends only this helper:
    // the test goes on with the cursor at the end of the list.
    void focus(int number) {
        TQMQuery* query = m_window->qmqry_user;
        for (query->First(); !query->Eof(); query->Next()) {
            if (query->FieldByName(QStringLiteral("L_OPERATOR_NO"))->AsInteger() == number)
                return;
        }
        FAIL() << "operator " << number << " is not listed";
    }
    int focused() const { return int(m_window->qmqry_user->FieldByName(QStringLiteral("L_OPERATOR_NO"))->AsInteger()); }
    // Gives "status|cancel date|last login date", for example "3|20261228|" for an operator
    // cancelled that day who has no login date. An operator who does not exist gives an empty
    // string.
    QString operatorRow(int number) {
        return rows(QStringLiteral("select c_operator_status, l_cancel_date, l_last_login_date from toperator "
                                   "where l_operator_no = %1")
                        .arg(number))
            .value(0);
    }
    /// The text colour the grid gives the row of that operator.
    QColor rowColour(int number) {
        // The cursor must be on the operator first, because the row number passed to the grid's
        // handler is taken from the current record.
        focus(number);
        const int row = m_window->dg_input->Records()->currentRow();
        QFont font;
        QColor background;
        // Starts as black, so a row the handler leaves alone reads as black, which is what a
        // normal operator is expected to have.
        QColor text = Qt::black;
        m_window->dg_input->OnGetCellParams(0, row, font, background, text);
        return text;
    }

    StatusRecorder m_library;
    std::unique_ptr<TFrmUserManager> m_window;
};

TEST_F(UserManageTest, ListsActiveOperatorsAboveZeroUntilTheBoxesShowFrozenAndCancelledOnesInColour) {
    TFrmUserManager& window = open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("人员维护"));
    EXPECT_EQ(listed(), QStringLiteral("15,123,124,125,126,127,151,1001"));
    window.cbShowFreeze->setChecked(true);
    // Each box adds its own group: the first brings in frozen 12, the second cancelled 312, and
    // the order by number is kept.
    EXPECT_EQ(listed(), QStringLiteral("12,15,123,124,125,126,127,151,1001"));
    window.cbshow->setChecked(true);
    EXPECT_EQ(listed(), QStringLiteral("12,15,123,124,125,126,127,151,312,1001"));
    EXPECT_EQ(rowColour(12), QColor(Qt::blue));
    EXPECT_EQ(rowColour(312), QColor(Qt::red));
    EXPECT_EQ(rowColour(15), QColor(Qt::black));
    EXPECT_EQ(window.pgPageGuidTemp->PageSize(), 100);
}

TEST_F(UserManageTest, RightsComeFromOwnAndRoleRowsOfMenu3002) {
    TFrmUserManager& window = open();
    // The digits of the own row and the role row appear as one string, and the buttons below
    // follow from it.
    EXPECT_EQ(window.Rights(), QStringLiteral("2345"));
    EXPECT_TRUE(window.btnDelete->isEnabled());
    EXPECT_TRUE(window.qmbtnDJ->isEnabled());
    EXPECT_TRUE(window.qmbtnJD->isEnabled());
    EXPECT_TRUE(window.qmbtnclear->isEnabled());
    EXPECT_FALSE(window.qmbtnsame->isEnabled());
    EXPECT_TRUE(window.qmbtnQuery->isEnabled());
}

TEST_F(UserManageTest, WithoutRightsTheCommandsAreDisabledAndRefusedFromThePopup) {
    // Removed before the window opens, so that it starts without rights.
    execute(QStringLiteral("delete from topmenurights"));
    TFrmUserManager& window = open();
    for (QPushButton* button :
         {window.btnAdd, window.btnDelete, window.qmbtnDJ, window.qmbtnJD, window.qmbtnclear, window.qmbtnsame})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(window.qmbtnQuery->isEnabled());
    // Edit and query stay available without any right; only the commands in the list above are
    // closed.
    EXPECT_TRUE(window.btnEdit->isEnabled());
    focus(151);
    // The popup actions still fire while the buttons are disabled, so each command has to check
    // the right itself. The three boxes expected below, one per triggered action, show that it
    // does.
    for (QAction* action : window.popfont->actions()) {
        if (action->text() == u"注销" || action->text() == u"冻结" || action->text() == u"增加")
            action->trigger();
    }
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"您无权进行此操作!", "您无权进行此操作!", "您无权进行此操作!"}));
    EXPECT_EQ(operatorRow(151), QStringLiteral("1|0|"));
}

TEST_F(UserManageTest, CancellingSetsTheStatusAndDateAndRemovesRolesAndWorkGroupsTogether) {
    // With this parameter at 1 a status change is also passed to the user library, hence the call
    // "151|3" expected below.
    setParameter(60583, QStringLiteral("1"));
    execute(QStringLiteral("insert into toprolerights (l_operator_no, l_role_id) values (151, 7)"));
    execute(QStringLiteral("insert into topworkgroup (l_workgroup_id, l_operator_no) values (3, 151)"));
    // A second member of the same work group, who must remain: the delete has to go by operator,
    // not by group.
    execute(QStringLiteral("insert into topworkgroup (l_workgroup_id, l_operator_no) values (3, 15)"));
    TFrmUserManager& window = open();
    focus(151);
    // No answer is queued, and the confirmation question then counts as accepted.
    window.btnDeleteClick();
    EXPECT_EQ(operatorRow(151), QStringLiteral("3|20261228|"));
    EXPECT_EQ(rows(QStringLiteral("select l_operator_no from toprolerights where l_operator_no = 151")), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select l_operator_no from topworkgroup")), QStringList(QStringLiteral("15")));
    EXPECT_EQ(m_library.calls, QStringList(QStringLiteral("151|3")));
    EXPECT_EQ(logRows(), QStringList(QStringLiteral("1001|注销|注销操作员:[151]")));
    // 151 is gone from the list because the box for cancelled operators is not ticked.
    EXPECT_EQ(listed(), QStringLiteral("15,123,124,125,126,127,1001"));
}

TEST_F(UserManageTest, AFailingRoleDeleteLeavesTheOperatorAsHeWas) {
    TFrmUserManager& window = open();
    focus(151);
    // Dropped only after the window is open, so that loading succeeds and the failure falls in the
    // middle of the cancellation. Status and date must then be undone along with it.
    testsupport::dropTable(database(), "toprolerights");
    window.btnDeleteClick();
    EXPECT_EQ(operatorRow(151), QStringLiteral("1|0|"));
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"操作员注销后将不可恢复，继续吗？", "注销操作员失败！"}));
    EXPECT_EQ(logRows(), QStringList());
    EXPECT_TRUE(m_library.calls.isEmpty());
}

TEST_F(UserManageTest, ACancelWhoseLogCannotBeWrittenLeavesTheOperatorAsHeWas) {
    execute(QStringLiteral("insert into toprolerights (l_operator_no, l_role_id) values (151, 7)"));
    TFrmUserManager& window = open();
    focus(151);
    // Lets the operator and role statements succeed and fails the log insert after the window has
    // loaded. That the role row is still there afterwards shows that the log belongs to the same
    // transaction as the changes.
    testsupport::refuse(database(), {.table = "tsystemlog", .write = testsupport::Write::Insert});
    window.btnDeleteClick();
    EXPECT_EQ(operatorRow(151), QStringLiteral("1|0|"));
    EXPECT_EQ(rows(QStringLiteral("select l_role_id from toprolerights where l_operator_no = 151")),
              QStringList(QStringLiteral("7")));
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"操作员注销后将不可恢复，继续吗？", "注销操作员失败！"}));
}

TEST_F(UserManageTest, AnsweringNoOrAnInstructionDirectorCancelsNothing) {
    // Makes 151 a temporary director, which brings a second question after the first is answered
    // with yes.
    execute(QStringLiteral("insert into tinstructiondirector (l_serial_no, l_direct_operator, l_temp_operator) "
                           "values (1, 16, 151)"));
    TFrmUserManager& window = open();
    focus(151);
    m_ui.pushAnswer(mavu::host::MbResult::No);
    window.btnDeleteClick();
    // The first click ended at its single No. This one answers Yes to the general question and No
    // to the director question, so three boxes are expected in all.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    m_ui.pushAnswer(mavu::host::MbResult::No);
    window.btnDeleteClick();
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"操作员注销后将不可恢复，继续吗？", "操作员注销后将不可恢复，继续吗？",
                                            "该操作员还在指令下达人和临时授权下达人列表中，继续注销吗？"}));
    EXPECT_EQ(operatorRow(151), QStringLiteral("1|0|"));
}

TEST_F(UserManageTest, UnfreezingAFrozenOperatorRestartsHisLastLoginDate) {
    setParameter(60583, QStringLiteral("1"));
    TFrmUserManager& window = open();
    window.cbShowFreeze->setChecked(true);
    focus(12);
    window.qmbtnJDClick();
    // The last login date becomes the business date together with the status, where freezing
    // leaves that date as it was.
    EXPECT_EQ(operatorRow(12), QStringLiteral("1|0|20261228"));
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"真的解冻操作员：冻结复核员？", "解冻操作员冻结复核员成功！"}));
    EXPECT_EQ(m_library.calls, QStringList(QStringLiteral("12|1")));
    EXPECT_EQ(logRows(), QStringList(QStringLiteral("1001|解冻|解冻操作员:用户编号:[12];用户姓名:[冻结复核员]")));
    // The cursor is back on the same operator after the command, although listing and status have
    // changed.
    EXPECT_EQ(focused(), 12);
}

TEST_F(UserManageTest, FreezingAFrozenOrUnfreezingANormalOperatorDoesNothing) {
    TFrmUserManager& window = open();
    window.cbShowFreeze->setChecked(true);
    focus(12);
    // The status is tested before the question is asked: no box appears, so no answer is needed
    // and nothing is logged.
    window.qmbtnDJClick();
    focus(15);
    window.qmbtnJDClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(logRows(), QStringList());
    EXPECT_EQ(operatorRow(12), QStringLiteral("2|0|"));
    EXPECT_EQ(operatorRow(15), QStringLiteral("1|0|"));
}

TEST_F(UserManageTest, FreezingANormalOperator) {
    TFrmUserManager& window = open();
    focus(15);
    window.qmbtnDJClick();
    EXPECT_EQ(operatorRow(15), QStringLiteral("2|0|"));
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"真的冻结操作员：复核员？", "冻结操作员复核员成功！"}));
    EXPECT_EQ(logRows(), QStringList(QStringLiteral("1001|冻结|冻结操作员:用户编号:[15];用户姓名:[复核员]")));
}

TEST_F(UserManageTest, AStatusTheUserLibraryRefusesIsNotStored) {
    setParameter(60583, QStringLiteral("1"));
    // The library is asked before the change is final. Its exception must leave status 1, write no
    // log row and send no notice, since other clients would otherwise reload a change that never
    // happened.
    m_library.refuse = true;
    // Has to exist before the click, as it can only record what is sent while it is there.
    TRecordingBus bus;
    TFrmUserManager& window = open();
    focus(15);
    window.qmbtnDJClick();
    EXPECT_EQ(m_library.calls, QStringList(QStringLiteral("15|2")));
    EXPECT_EQ(operatorRow(15), QStringLiteral("1|0|"));
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"真的冻结操作员：复核员？", "冻结操作员失败！"}));
    EXPECT_TRUE(logRows().isEmpty());
    EXPECT_TRUE(bus.notices().isEmpty());
}

TEST_F(UserManageTest, AStatusChangeAnnouncesTheOperatorsRowAndTheRightsReset) {
    TRecordingBus bus;
    // Created before the change, so that the message sent by the command is new to this client.
    TMessageClient client(database());
    QStringList texts;
    QObject::connect(&client, &TMessageClient::simpleMessageArrived,
                     [&texts](const QString& text) { texts.append(text); });
    TFrmUserManager& window = open();
    focus(15);
    window.qmbtnDJClick();
    // The bus notice names the table and the operator number, here 15. The rights reset takes
    // another way and reaches the client as a simple message once it polls.
    EXPECT_EQ(bus.notices(), QStringList{QStringLiteral("TOPERATOR|15:3")});
    client.poll();
    EXPECT_EQ(texts, QStringList{QStringLiteral("rEsEt")});
}

TEST_F(UserManageTest, ACancelledOperatorIsNeitherFrozenUnfrozenNorReset) {
    TFrmUserManager& window = open();
    window.cbshow->setChecked(true);
    focus(312);
    window.qmbtnDJClick();
    window.qmbtnJDClick();
    window.qmbtnclearClick();
    // Four commands but three boxes: cancelling someone already cancelled is passed over in
    // silence.
    window.btnDeleteClick();
    EXPECT_EQ(m_ui.boxTexts(), (QStringList{"该操作员已被注销不能冻结！", "该操作员已被注销不能解冻！",
                                            "此操作员已被注销，不能进行重置密码操作！"}));
    EXPECT_TRUE(m_ui.dialogs().empty());
}

TEST_F(UserManageTest, AnOperatorOfAnotherOrganisationSeesOnlyHisOwnWithIsolationOn) {
    setParameter(61021, QStringLiteral("1"));
    // Logs in before the window opens. The fixture's rights belong to 1001, so 151 needs a row of
    // his own for menu 3002.
    login(151);
    execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                           "values (-1, 151, '3002', '2')"));
    open();
    // Only 123 and 151 remain of the eight normally listed, since isolation limits the list to the
    // organisation of the operator logged in.
    EXPECT_EQ(listed(), QStringLiteral("123,151"));
}

TEST_F(UserManageTest, TheHeadOfficeSeesEveryOrganisationWithIsolationOn) {
    setParameter(61021, QStringLiteral("1"));
    open();
    // Same parameter, but with 1001 logged in the list equals the one without isolation.
    EXPECT_EQ(listed(), QStringLiteral("15,123,124,125,126,127,151,1001"));
}

TEST_F(UserManageTest, TheFundRightsButtonAndTheDefaultRightsColumnCarryTheFundWord) {
    // The empty word must come first: it leaves the parameter unset to test the fallback 基金, and a
    // value once written would stay for the next round.
    for (const char* word : {"", "产品"}) {
        if (*word)
            setParameter(60077, QString::fromUtf8(word));
        const QString fund = *word ? QString::fromUtf8(word) : QStringLiteral("基金");
        // Opened anew in each round so that the captions are built from the current parameter.
        TFrmUserManager& window = open();
        EXPECT_EQ(window.btnFund->text(), QStringLiteral("操作") + fund + QStringLiteral("权限(&J)"));
        const QList<TColumnEh> columns = window.dg_input->Columns();
        EXPECT_TRUE(std::any_of(columns.begin(), columns.end(), [&fund](const TColumnEh& column) {
            return column.FieldName == u"VC_FUND_DEF_RIGHTS" &&
                   column.Caption == QStringLiteral("新增") + fund + QStringLiteral("默认赋值权限");
        })) << word;
    }
}

TEST_F(UserManageTest, AnAddedOperatorIsFoundOnItsPage) {
    // Adds 290 operators, 1002 to 1291. With the 8 already listed that makes 298, which is three
    // pages at 100 rows each.
    for (int number = 1002; number < 1292; ++number)
        execute(QStringLiteral("insert into toperator (l_operator_no, vc_operator_name, c_operator_status) "
                               "values (%1, 'op%1', '1')")
                    .arg(number));
    // Gives one of them a number that sorts between 151 and 1001, so the two lookups below land on
    // different pages.
    execute(QStringLiteral("update toperator set l_operator_no = 250 where l_operator_no = 1291"));
    TFrmUserManager& window = open();
    ASSERT_EQ(window.pgPageGuidTemp->PageCount(), 3);
    // In number order 1250 is the 258th row and so on page 3, while 250 is the eighth and on page
    // 1. The second call also shows that the search can go back to an earlier page.
    window.OperatorAdded(1250);
    EXPECT_EQ(window.pgPageGuidTemp->Page(), 3);
    EXPECT_EQ(focused(), 1250);
    window.OperatorAdded(250);
    EXPECT_EQ(window.pgPageGuidTemp->Page(), 1);
    EXPECT_EQ(focused(), 250);
}

TEST_F(UserManageTest, AfterAModifyOrAFreezeTheListFocusesTheSameOperatorThoughOthersWereAddedMeanwhile) {
    // Supplies the entry that the script selects with index 0 in the password combo box.
    execute(QStringLiteral("insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) "
                           "values (10033, '1', '不限制')"));
    TFrmUserManager& window = open();
    focus(15);
    m_ui.pushDialog([this](QDialog& shown) {
        // Runs while the dialog is open. 13 sorts before 15 and moves him down one row, so
        // restoring the old row position would focus the wrong operator.
        execute(QStringLiteral("insert into toperator (l_operator_no, vc_operator_name, c_operator_status) "
                               "values (13, '新人', '1')"));
        auto& dialog = static_cast<TFrmUserModify&>(shown);
        dialog.qmcbopass->SetItemIndex(0);
        dialog.qmbtnokClick();
    });
    window.btnEdit->click();
    // Without this check a modification that failed, and so never reloaded the list, would pass
    // the focus test as well.
    ASSERT_TRUE(m_ui.boxTexts().contains(QStringLiteral("人员修改成功!"))) << m_ui.boxTexts().join(u'/').toStdString();
    EXPECT_EQ(focused(), 15);

    execute(QStringLiteral("insert into toperator (l_operator_no, vc_operator_name, c_operator_status) "
                           "values (14, '又一新人', '1')"));
    // Keeps 15 in the list once he is frozen; with the box off he would vanish and could not be
    // focused.
    window.cbShowFreeze->setChecked(true);
    focus(15);
    window.qmbtnDJClick();
    EXPECT_EQ(operatorRow(15), QStringLiteral("2|0|"));
    EXPECT_EQ(focused(), 15);
}

TEST_F(UserManageTest, TheAddButtonOpensTheOperatorDialogWhoseAdditionTheListFocuses) {
    execute(QStringLiteral("insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name) "
                           "values (10033, '1', '不限制')"));
    TFrmUserManager& window = open();
    m_ui.pushDialog([](QDialog& shown) {
        auto& dialog = static_cast<TFrmUserModify&>(shown);
        // The permission to save has to reach the dialog from the manager window, or the click on
        // OK further down would do nothing.
        EXPECT_EQ(dialog.qmbtnok->isEnabled(), true);
        dialog.qmedtoperid->setText(QStringLiteral("7"));
        dialog.qmedtopername->setText(QStringLiteral("七号"));
        dialog.qmcbopass->SetItemIndex(0);
        dialog.qmedtdays->setText(QStringLiteral("30"));
        dialog.edtPassMinLen->setText(QStringLiteral("6"));
        dialog.fmdicConnectOrg->SetValue(QStringLiteral("1"));
        dialog.qmbtnokClick();
    });
    window.btnAdd->click();
    ASSERT_FALSE(m_ui.dialogs().empty());
    EXPECT_EQ(m_ui.dialogs().back().title, QStringLiteral("操作员管理"));
    // 7 sorts ahead of every other listed number, so the list has to look the new operator up
    // after the dialog closes.
    EXPECT_EQ(focused(), 7);
}

} // namespace
