// The demo's foreign-currency exchange across two host windows: operator 1001 exchanges USD of fund 8's margin unit
// into CNY, which waits for review; operator 1003 passes it in his exchange window, whose first page then shows both
// currency rows changed.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>

#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/Session.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/host/UiDriver.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"
#include "tests/apps/HostFixture.h"

namespace {

// Takes one exchange of 1000 USD from entry to review, with the two operators working in separate
// windows on the same database. The entry leaves a waiting row in texchangebusiness, whose number
// the reviewer's window then uses to find it. Cash is read before and after the pass, which shows
// that the balances change at the review and not at the entry. Each dialog's script is queued
// before the click that opens it.
class DemoExchangeTest : public DemoHostFixture {
protected:
    std::string cash(mavu::sql::Database& demo, const char* currency) {
        // The appended empty text turns the balance into a string, so callers compare digits and
        // not doubles.
        return std::string(demo.query(std::string("select en_current_cash || '' from tassetday where l_asset_id = 81 "
                                                  "and vc_currency_no = '") +
                                      currency + "'")
                               .text(0, 0));
    }
};

TEST_F(DemoExchangeTest, AnExchangeIsEnteredByOneOperatorAndPassedByAnother) {
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::sql::Database demo(m_demoFile);

    mavu::Session::setOperator(1001, QStringLiteral("张伟"));
    auto entering = std::make_unique<mavuhost::MainWindow>(demo, module);
    QWidget* window = entering->activateMenu(QStringLiteral("3802"));
    ASSERT_NE(window, nullptr);
    auto* positions = window->findChild<TDBGridEh*>(QStringLiteral("dbehShow"));
    ASSERT_NE(positions, nullptr);
    // The dialog's script fills in only the source amount; unit 81 and the currency sold come from
    // this row.
    ASSERT_TRUE(locate(*positions, {{"l_asset_id", QStringLiteral("81")}, {"vc_currency_no", QStringLiteral("USD")}}));
    m_ui.pushDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("edtSrcBal"))->setText(QStringLiteral("1000"));
        dialog.findChild<QAbstractButton*>(QStringLiteral("btnOk"))->click();
    });
    window->findChild<QAbstractButton*>(QStringLiteral("btnExchange"))->click();
    // Picks the newest waiting row of this amount. With no such row max gives null, not a missing
    // row, and the check below stops the test.
    const std::string businNo = std::string(demo.query("select max(l_busin_no) || '' from texchangebusiness where "
                                                       "c_check_flag = '1' and en_source_balance = 1000")
                                                .text(0, 0));
    ASSERT_FALSE(businNo.empty()) << m_ui.boxes().size();
    // An exchange that waits for review has moved nothing yet: the full 15800000 is still there.
    EXPECT_EQ(cash(demo, "USD"), "15800000");
    // The entering window goes before the operator changes, so it does nothing under the
    // reviewer's name.
    entering.reset();

    mavu::Session::setOperator(1003, QStringLiteral("王芳"));
    auto reviewing = std::make_unique<mavuhost::MainWindow>(demo, module);
    QWidget* review = reviewing->activateMenu(QStringLiteral("3802"));
    ASSERT_NE(review, nullptr);
    auto* pages = review->findChild<QTabWidget*>(QStringLiteral("pg1"));
    pages->setCurrentWidget(review->findChild<QWidget*>(QStringLiteral("ts2")));
    auto* queue = review->findChild<TDBGridEh*>(QStringLiteral("dbeh2"));
    // The queue may hold other exchanges, so the row is located by its number before the button
    // acts on it.
    ASSERT_TRUE(locate(*queue, {{"l_busin_no", QString::fromStdString(businNo)}}));
    // The reason is typed into the editable combo, then the dialog is accepted directly without a
    // button.
    m_ui.pushDialog([](QDialog& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("cboReason"))->setEditText(QStringLiteral("同意"));
        dialog.accept();
    });
    review->findChild<QAbstractButton*>(QStringLiteral("btnChk"))->click();
    EXPECT_EQ(std::string(demo.query("select c_check_flag || '|' || l_check_operator from texchangebusiness where "
                                     "l_busin_no = " +
                                     businNo)
                              .text(0, 0)),
              "3|1003");
    // 15800000 - 1000 = 15799000: the pass takes the source amount from the USD row.
    EXPECT_EQ(cash(demo, "USD"), "15799000");
    // Compared as text, so the converted amount must match to its last decimal.
    EXPECT_EQ(cash(demo, "CNY"), "118507059.8");
    pages->setCurrentWidget(review->findChild<QWidget*>(QStringLiteral("ts1")));
    // The list is reloaded after the pass, so the grid check below sees the new balance and not
    // the rows loaded earlier.
    review->findChild<QAbstractButton*>(QStringLiteral("btnRefresh"))->click();
    auto* shown = review->findChild<TDBGridEh*>(QStringLiteral("dbehShow"));
    ASSERT_TRUE(locate(*shown, {{"l_asset_id", QStringLiteral("81")}, {"vc_currency_no", QStringLiteral("USD")}}));
    EXPECT_EQ(shown->DataSet()->FieldByName(QStringLiteral("en_current_cash"))->AsFloat(), 15799000.0);
}

} // namespace
