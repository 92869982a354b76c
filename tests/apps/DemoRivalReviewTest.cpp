// The demo's double-entry review of a trade rival across two host windows: the administrator enters a rival in
// his window, operator 1002 approves it in a window of his own, whose list then shows it.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/Session.h"
#include "platform/host/UiDriver.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"
#include "tests/apps/HostFixture.h"

namespace {

// Follows one rival through entry and approval, with both windows on the same Database. Entry
// leaves a pending record in tchecktraderival and nothing in ttraderival; approval puts the rival
// there with status 1. The session's operator is switched before the second window is built, so
// the review runs under another operator than the entry. The helpers find the rival list's own
// widgets among nested frames that reuse the same object names.
class DemoRivalReviewTest : public DemoHostFixture {
protected:
    /// The rival list's own button of that name (the trader lists inside it have buttons of the same names).
    static QToolButton* rivalButton(QWidget& window, const char* name) {
        // Climbs from each button to its nearest management frame and accepts the button only if
        // that is the rival frame. A btnAdd inside a nested trader list reaches the trader's frame
        // first and is passed over. Visibility is asked relative to the window, so it holds even
        // when the window itself is not shown.
        for (QToolButton* button : window.findChildren<QToolButton*>(QString::fromLatin1(name))) {
            QWidget* frame = button->parentWidget();
            while (frame && !frame->inherits("TfmBaseMgntTemplateFrame")) {
                frame = frame->parentWidget();
            }
            if (frame && frame->inherits("TfmTradeRivalMgntFrame") && button->isVisibleTo(&window)) {
                return button;
            }
        }
        return nullptr;
    }
    /// The rival list's pages: the list and the review page.
    static QTabWidget* rivalPages(QWidget& window) {
        for (QWidget* frame : window.findChildren<QWidget*>()) {
            if (frame->inherits("TfmTradeRivalMgntFrame")) {
                // Only direct children count, so a pgClient deeper inside the frame is not taken
                // for the rival list's own.
                return frame->findChild<QTabWidget*>(QStringLiteral("pgClient"), Qt::FindDirectChildrenOnly);
            }
        }
        return nullptr;
    }
    /// Whether the grid of the page shown lists the name.
    static bool lists(QTabWidget& pages, const QString& name) {
        // Looks only at the current page, so the caller has to switch pages first. Each column is
        // searched from row 0 for the exact name and the first hit is enough; a page without a
        // table view gives false.
        auto* view = pages.currentWidget()->findChild<QTableView*>();
        QAbstractItemModel* model = view ? view->model() : nullptr;
        for (int column = 0; model && column < model->columnCount(); ++column) {
            if (!model->match(model->index(0, column), Qt::DisplayRole, name, 1, Qt::MatchExactly).isEmpty()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(DemoRivalReviewTest, ARivalEnteredInOneWindowIsApprovedInAnotherWhoseListThenShowsIt) {
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::sql::Database demo(m_demoFile);
    const QString name = QStringLiteral("演示银行");

    mavu::Session::setOperator(1, QStringLiteral("系统管理员"));
    mavuhost::MainWindow entering(demo, module);
    QWidget* rivals = entering.activateMenu(QStringLiteral("1604"));
    ASSERT_NE(rivals, nullptr);
    QToolButton* add = rivalButton(*rivals, "btnAdd");
    ASSERT_NE(add, nullptr);
    m_ui.pushDialog([name](QDialog& dialog) {
        ASSERT_NE(dialog.findChild<QLineEdit*>(QStringLiteral("edtName")), nullptr);
        dialog.findChild<QLineEdit*>(QStringLiteral("edtName"))->setText(name);
        dialog.findChild<QAbstractButton*>(QStringLiteral("btnOk"))->click();
    });
    add->click();
    // Appending '' turns the count into text, which is why it is compared with the string "1". The
    // join ties the entered rival to its check record through l_input_no.
    EXPECT_EQ(demo.query("select count(*) || '' from tchecktraderival t, tcheck c where t.l_input_no = c.l_input_no "
                         "and c.c_check_flag = '1' and t.vc_name = '演示银行'")
                  .text(0, 0),
              std::string("1"));
    // The rival must not be in the live table before approval, or the later count of 1 would prove
    // nothing.
    EXPECT_EQ(demo.query("select count(*) || '' from ttraderival where vc_name = '演示银行'").text(0, 0),
              std::string("0"));

    mavu::Session::setOperator(1002, QStringLiteral("复核员"));
    mavuhost::MainWindow reviewing(demo, module);
    QWidget* review = reviewing.activateMenu(QStringLiteral("1604"));
    ASSERT_NE(review, nullptr);
    QTabWidget* pages = rivalPages(*review);
    ASSERT_NE(pages, nullptr);
    // Page 1 is the review page. It has to be current before the search for the name, and before
    // btnCheck is looked up, since rivalButton skips hidden buttons.
    pages->setCurrentIndex(1);
    ASSERT_TRUE(lists(*pages, name));
    QToolButton* check = rivalButton(*review, "btnCheck");
    ASSERT_NE(check, nullptr);
    // Two buttons are called btnCheck: the one in the list opens the dialog, and the one inside
    // the dialog confirms the approval.
    m_ui.pushDialog([](QDialog& dialog) { dialog.findChild<QAbstractButton*>(QStringLiteral("btnCheck"))->click(); });
    check->click();
    EXPECT_EQ(
        demo.query("select count(*) || '' from ttraderival where vc_name = '演示银行' and c_status = '1'").text(0, 0),
        std::string("1"));
    // Back on the list page, the same search now has to find the approved rival without the window
    // being reopened.
    pages->setCurrentIndex(0);
    EXPECT_TRUE(lists(*pages, name));
}

} // namespace
