// The demo's review of pending security operations from two host windows, one after the other: the administrator
// passes a row that 1002 made and 1002 refuses one of the administrator's; the verdict reaches its maker, and
// opening it in the message list shows the review page on the operation.
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/Session.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/msgclient/MessageClient.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"
#include "tests/apps/HostFixture.h"

namespace {

// Adds two steps to the demo fixture: judging a row through the window's own controls, and reading
// the outcome back with plain SQL, so that the check does not lean on the datasets of the window
// under test.
class DemoStockReviewTest : public DemoHostFixture {
protected:
    /// Moves the window's review list to the operation and presses the button, a reason dialog accepted.
    void judge(QWidget& window, int businNo, const char* button) {
        // A failed ASSERT below returns from this helper alone. The calling test goes on, so its
        // state() check after the call still runs and fails as well.
        window.findChild<QPushButton*>(QStringLiteral("btn19"))->click();
        auto* list = window.findChild<TQMQuery*>(QStringLiteral("qryChk"));
        ASSERT_NE(list, nullptr);
        // The break leaves the dataset's cursor on the matching row, which is the one the button
        // then judges. Reaching Eof means that no row has the number.
        for (list->First(); !list->Eof(); list->Next()) {
            if (list->FieldByName(QStringLiteral("l_busin_no"))->AsInteger() == businNo)
                break;
        }
        ASSERT_FALSE(list->Eof()) << businNo;
        // The answer is queued before the click because click() runs the connected slots before it
        // returns. For a dialog opened in them, an answer pushed afterwards would come too late.
        m_ui.pushDialog([](QDialog& dialog) { dialog.accept(); });
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
    // Joins the check flag and the checking operator with nothing between them: "31" is flag 3 set
    // by operator 1, and "41002" is flag 4 set by operator 1002. The text is copied into the
    // std::string while the temporary result set still exists.
    static std::string state(mavu::sql::Database& demo, int businNo) {
        return std::string(
            demo.query("select c_check_flag || l_check_operator from tstockbusiness where l_busin_no = " +
                       std::to_string(businNo))
                .text(0, 0));
    }
};

TEST_F(DemoStockReviewTest, TwoOperatorsJudgeEachOthersRowsAndTheVerdictLeadsTheMakerToTheRow) {
    // Declared before the database and the windows, so it is destroyed after them: locals go in
    // reverse order.
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::sql::Database demo(m_demoFile);

    {
        mavu::Session::setOperator(1, QStringLiteral("系统管理员"));
        // The enclosing braces end this window before the session passes to 1002, so the two hosts
        // of this test do not overlap.
        mavuhost::MainWindow administrator(demo, module);
        QWidget* first = administrator.activateMenu(QStringLiteral("6426"));
        ASSERT_NE(first, nullptr);
        judge(*first, 9001, "btnCheck");
        EXPECT_EQ(state(demo, 9001), "31");
    }

    // 1002's host, started afterwards, finds the verdict waiting for him.
    mavu::Session::setOperator(1002, QStringLiteral("李娜"));
    mavuhost::MainWindow maker(demo, module);
    QWidget* second = maker.activateMenu(QStringLiteral("6426"));
    ASSERT_NE(second, nullptr);
    judge(*second, 9002, "btnRefuse");
    EXPECT_EQ(state(demo, 9002), "41002");
    // Row 0 in l_msg_no order is the earliest message, the verdict on 9001 addressed to its maker.
    // Later messages do not affect this check.
    EXPECT_EQ(std::string(demo.query("select vc_msg_type || '|' || l_receiver || '|' || vc_msg_title from "
                                     "tmavumessage order by l_msg_no")
                              .text(0, 0)),
              "433|1002|华海全球精选 证券调整复核通过!");

    // 1002's host takes the verdict into its message list; opening it shows the review page.
    maker.findChild<TMessageClient*>()->poll();
    QListWidget* messages = maker.messageList();
    // An ASSERT rather than an EXPECT, since item(0) is used below and would be null for an empty
    // list.
    ASSERT_EQ(messages->count(), 1);
    auto* pages = second->findChild<QTabWidget*>(QStringLiteral("pg1"));
    // Leaves the page on another index first. Without this, finding index 5 at the end would not
    // prove that opening the message changed the page.
    pages->setCurrentIndex(6);
    emit messages->itemActivated(messages->item(0));
    // The test runs no event loop, so anything posted to the review window would still be waiting
    // when the page is checked.
    QCoreApplication::sendPostedEvents(second);
    EXPECT_EQ(pages->currentIndex(), 5);
}

TEST_F(DemoStockReviewTest, OpeningAPendingOperationsMessageOpensTheWindowOnItsRow) {
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::sql::Database demo(m_demoFile);
    // The reviewer's host runs first: a host lists the announcements to every operator made after it started.
    mavu::Session::setOperator(1, QStringLiteral("系统管理员"));
    // This window stays alive through both changes of operator below, so the session has to be set
    // back to 1 before it polls.
    mavuhost::MainWindow reviewer(demo, module);

    mavu::Session::setOperator(1002, QStringLiteral("李娜"));
    {
        // A bare client without a window plays the maker's side here. Its block ends before the
        // reviewer polls, so the message must come from the database and not from a live sender.
        TMessageClient sender(demo);
        TqmMsg msg;
        msg.MsgType = QStringLiteral("432");
        msg.MsgSubType = QStringLiteral("1");
        msg.Receivers = QStringLiteral("-1");
        msg.MsgTitle = QStringLiteral("华海全球精选 证券调整需要复核!");
        // The second field, 9002, is the operation that the review list must stand on at the end
        // of the test.
        msg.MsgText = QStringLiteral("202|9002|1|111|1|");
        ASSERT_GT(sender.SendMsg(msg), 0);
    }

    mavu::Session::setOperator(1, QStringLiteral("系统管理员"));
    reviewer.findChild<TMessageClient*>()->poll();
    QListWidget* messages = reviewer.messageList();
    ASSERT_EQ(messages->count(), 1);
    emit messages->itemActivated(messages->item(0));
    // No menu is activated in this test, so a current form can only come from opening the message.
    // Its object name is checked before its children are looked up.
    QWidget* window = reviewer.forms()->currentWidget();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->objectName(), QStringLiteral("frStockMg"));
    QCoreApplication::sendPostedEvents(window);
    EXPECT_EQ(window->findChild<QTabWidget*>(QStringLiteral("pg1"))->currentIndex(), 5);
    // Reads the dataset's current record, so the test fails if the review page is shown but its
    // list stands on another row.
    EXPECT_EQ(
        window->findChild<TQMQuery*>(QStringLiteral("qryChk"))->FieldByName(QStringLiteral("l_busin_no"))->AsInteger(),
        9002);
}

/// The maker's 修改 of his pending decrease opens the futures adjustment of its holding detail with the row's values.
TEST_F(DemoStockReviewTest, TheMakersModifyOpensHisPendingOperationWithItsValues) {
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::sql::Database demo(m_demoFile);
    // Row 9002 is the administrator's own, the one 1002 refuses in the first test, so operator 1
    // opens it here as its maker.
    mavu::Session::setOperator(1, QStringLiteral("系统管理员"));
    mavuhost::MainWindow administrator(demo, module);
    QWidget* window = administrator.activateMenu(QStringLiteral("6426"));
    ASSERT_NE(window, nullptr);
    window->findChild<QPushButton*>(QStringLiteral("btn19"))->click();
    auto* list = window->findChild<TQMQuery*>(QStringLiteral("qryChk"));
    ASSERT_NE(list, nullptr);
    // The same walk as in judge(), with the match in the loop condition. Eof is tested first, so
    // the field is not read once the records have run out.
    for (list->First(); !list->Eof() && list->FieldByName(QStringLiteral("l_busin_no"))->AsInteger() != 9002;)
        list->Next();
    ASSERT_FALSE(list->Eof());
    QStringList shown;
    // Runs inside the click below, while the dialog exists, and therefore copies the texts out
    // instead of keeping pointers to the controls. It may capture shown by reference because shown
    // outlives the click.
    m_ui.pushDialog([&shown](QDialog& dialog) {
        for (const char* name : {"fmWzSC", "fmStockHolder", "edtAmount"}) {
            auto* box = dialog.findChild<QWidget*>(QString::fromLatin1(name));
            // The name may belong to a line edit itself or to a container with a line edit or a
            // combo box inside. A line edit wins over a combo box. A control that is not found
            // adds an empty string, so the positions in shown stay fixed and the matching check
            // below fails instead of the lookup crashing.
            auto* edit =
                box ? (qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box) : box->findChild<QLineEdit*>())
                    : nullptr;
            auto* combo = box ? box->findChild<QComboBox*>() : nullptr;
            shown << (edit ? edit->text() : combo ? combo->currentText() : QString());
        }
        dialog.reject();
    });
    window->findChild<QPushButton*>(QStringLiteral("btnModify"))->click();
    // The size is 0 if the dialog never came up, and then the at() calls below would be out of
    // range.
    ASSERT_EQ(shown.size(), 3);
    // The first two boxes are checked only for their codes, whatever other text they show; the
    // amount has to match exactly.
    EXPECT_TRUE(shown.at(0).contains(QStringLiteral("GCH7"))) << shown.at(0).toStdString();
    EXPECT_TRUE(shown.at(1).startsWith(QStringLiteral("NY0001"))) << shown.at(1).toStdString();
    EXPECT_EQ(shown.at(2), QStringLiteral("5"));
}

} // namespace
