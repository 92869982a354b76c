// The demo's futures-margin road across two host windows: operator 1001 enters a margin increase of fund 8, which
// waits for review and is announced to everyone; operator 1003 opens the announcement in his message centre, which
// brings his cash window to the review page on that row, and passes it; 1001's message centre then lists the pass.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/Session.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"
#include "tests/apps/HostFixture.h"

namespace {

// Carries one margin increase through three host windows that share one module and one demo
// database, switching the session's operator before each window's turn. Every dialog is answered
// by a script queued on m_ui before the button that opens it is clicked. The business number read
// back after the entry ties the two halves together: the review grid must stand on that number,
// and the row with that number must end up passed. Balances are read through the grid, states
// straight from tcashbusiness.
class DemoCashReviewTest : public DemoHostFixture {
protected:
    /// Waits for the message centre to list a message whose text holds `part`; the list item, or nullptr.
    static QListWidgetItem* waitForMessage(mavuhost::MainWindow& host, const QString& part) {
        // Written by the lambda through its reference capture, so the match of the last poll is
        // still here once the wait returns.
        QListWidgetItem* found = nullptr;
        // qWaitFor processes events between polls, so the host can go on filling its list; after
        // 10 seconds it gives up and the function returns nullptr.
        const bool listed = QTest::qWaitFor(
            [&] {
                // Matching on a part lets the caller leave out the variable text of a message; of
                // several matches the first in list order is taken.
                const auto items = host.messageList()->findItems(part, Qt::MatchContains);
                found = items.isEmpty() ? nullptr : items.first();
                return found != nullptr;
            },
            10000);
        return listed ? found : nullptr;
    }
    std::string scalar(const std::string& sql) {
        // Opens its own connection for each call, so it reads what has reached the database file
        // and not the state of the test's `demo` object.
        return std::string(mavu::sql::Database(m_demoFile).query(sql).text(0, 0));
    }
};

TEST_F(DemoCashReviewTest, AMarginIncreaseIsQueuedOpenedFromTheMessageCentreAndPassedInAnotherWindow) {
    // Module and database are declared before the windows built on them, so they are destroyed
    // after them.
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::sql::Database demo(m_demoFile);

    // The reviewer's host runs first: a host lists the announcements to everyone made after it started.
    mavu::Session::setOperator(1003, QStringLiteral("王芳"));
    auto reviewing = std::make_unique<mavuhost::MainWindow>(demo, module);

    // The operator is set by a static call and not per window, so it has to be switched before the
    // window of the next person is built or used.
    mavu::Session::setOperator(1001, QStringLiteral("张伟"));
    auto entering = std::make_unique<mavuhost::MainWindow>(demo, module);
    QWidget* cash = entering->activateMenu(QStringLiteral("3801"));
    ASSERT_NE(cash, nullptr);
    auto* positions = cash->findChild<TDBGridEh*>(QStringLiteral("dbehCash"));
    ASSERT_NE(positions, nullptr);
    // The script below enters only a type and an amount, so unit 81 and CNY have to come from the
    // row selected here.
    ASSERT_TRUE(locate(*positions, {{"l_asset_id", QStringLiteral("81")}, {"vc_currency_no", QStringLiteral("CNY")}}));
    m_ui.pushDialog([](QDialog& dialog) {
        auto* type = dialog.findChild<QComboBox*>(QStringLiteral("cboType"));
        ASSERT_NE(type, nullptr);
        type->setCurrentIndex(type->findText(QStringLiteral("108"), Qt::MatchStartsWith));
        dialog.findChild<QLineEdit*>(QStringLiteral("edtAsset"))->setText(QStringLiteral("250000"));
        dialog.findChild<QAbstractButton*>(QStringLiteral("btnOk"))->click();
    });
    cash->findChild<QAbstractButton*>(QStringLiteral("btnChange"))->click();
    // An aggregate without a group gives one row even when nothing matches, so scalar has a cell
    // to read; flag '1' is the state of a row waiting for review.
    const std::string businNo =
        scalar("select max(l_busin_no) || '' from tcashbusiness where l_fund_id = 8 and en_occur_balance = 250000 "
               "and vc_busin_opflag = '108' and c_check_flag = '1'");
    ASSERT_FALSE(businNo.empty()) << m_ui.boxes().size();
    // The entering window is closed while 1001 is still the operator.
    entering.reset();

    mavu::Session::setOperator(1003, QStringLiteral("王芳"));
    QListWidgetItem* pending = waitForMessage(*reviewing, QStringLiteral("境外资金调整需要复核"));
    ASSERT_NE(pending, nullptr);
    // Emitting the signal stands in for the operator's double click on the item.
    emit reviewing->messageList()->itemActivated(pending);
    // Delivers whatever the activation has posted before the current form is read.
    QCoreApplication::sendPostedEvents();
    QWidget* review = reviewing->forms()->currentWidget();
    ASSERT_NE(review, nullptr);
    auto* pages = review->findChild<QTabWidget*>(QStringLiteral("pg1"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tsChk"));
    auto* queue = review->findChild<TDBGridEh*>(QStringLiteral("dbehChk"));
    ASSERT_NE(queue, nullptr);
    ASSERT_NE(queue->DataSet(), nullptr);
    // No row was located in this grid, so the cursor can stand on the right number only if the
    // message led there.
    EXPECT_EQ(queue->DataSet()->FieldByName(QStringLiteral("l_busin_no"))->AsString().toStdString(), businNo);

    m_ui.pushDialog([](QDialog& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("cboReason"))->setEditText(QStringLiteral("同意"));
        dialog.accept();
    });
    review->findChild<QAbstractButton*>(QStringLiteral("btnChkPass"))->click();
    // Joining both columns lets one scalar check the passed state '3' and the reviewer 1003
    // together.
    EXPECT_EQ(scalar("select c_check_flag || '|' || l_check_operator from tcashbusiness where l_busin_no = " + businNo),
              "3|1003");
    pages->setCurrentWidget(review->findChild<QWidget*>(QStringLiteral("tsCash")));
    review->findChild<QAbstractButton*>(QStringLiteral("btnRefresh"))->click();
    auto* reviewed = review->findChild<TDBGridEh*>(QStringLiteral("dbehCash"));
    ASSERT_TRUE(locate(*reviewed, {{"l_asset_id", QStringLiteral("81")}, {"vc_currency_no", QStringLiteral("CNY")}}));
    // The 250000 entered comes on top of 30000000; whole numbers of this size are exact in a
    // double, so equality is a fair test.
    EXPECT_EQ(reviewed->DataSet()->FieldByName(QStringLiteral("en_futures_balance"))->AsFloat(), 30250000.0);
    reviewing.reset();

    mavu::Session::setOperator(1001, QStringLiteral("张伟"));
    mavuhost::MainWindow told(demo, module);
    // This window starts after the pass, so the notice to 1001 has to be listed even though it is
    // older than the window.
    EXPECT_NE(waitForMessage(told, QStringLiteral("资金调整复核通过")), nullptr);
}

} // namespace
