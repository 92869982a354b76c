// The demo's batch cash transfer within one capital account: operator 1003 reviews the batch 1001 left pending, by
// entering it again through the cash menu's review entry; the matching re-entry passes it and its cash moves.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/Session.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"
#include "tests/apps/HostFixture.h"

namespace {

class DemoBatchCashMoveTest : public DemoHostFixture {
protected:
    std::string scalar(const std::string& sql) {
        return std::string(mavu::sql::Database(m_demoFile).query(sql).text(0, 0));
    }
    /// The unit's USD cash is the amount.
    bool holds(int asset, double amount) {
        mavu::sql::Binds binds;
        binds.set("asset", mavu::sql::Value::integer(asset));
        binds.set("amount", mavu::sql::Value::real(amount));
        return mavu::sql::Database(m_demoFile)
                   .query("select count(*) from tassetday where l_asset_id = :asset and vc_currency_no = 'USD' and "
                          "en_current_cash = :amount",
                          binds)
                   .integer(0, 0) == 1;
    }
    /// Chooses the combo's item that starts with `text`, as the operator does.
    static void choose(QDialog& dialog, const char* combo, const QString& text) {
        auto* box = dialog.findChild<QComboBox*>(QString::fromLatin1(combo));
        ASSERT_NE(box, nullptr) << combo;
        const int index = box->findText(text, Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << combo << " " << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    /// Enters the demo batch again: account 990081, target 81 in USD, every source (unit 82) at half.
    static void reEnter(QDialog& dialog, const char* ratio) {
        choose(dialog, "cboBankAccount", QStringLiteral("990081"));
        choose(dialog, "cboAssetIn", QStringLiteral("81|"));
        choose(dialog, "cboCurrency", QStringLiteral("USD"));
        for (QMenu* menu : dialog.findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                if (action->text() == QStringLiteral("全选")) {
                    action->trigger();
                }
            }
        }
        // The ratio is typed into the source's cell of the grid: F2 opens its editor, Enter takes the text.
        auto* sources = dialog.findChild<QTableView*>(QStringLiteral("dbgOut"));
        ASSERT_NE(sources, nullptr);
        int column = 0;
        while (column < sources->model()->columnCount() &&
               sources->model()->headerData(column, Qt::Horizontal).toString() != QStringLiteral("划出比例(%)")) {
            ++column;
        }
        sources->setCurrentIndex(sources->model()->index(0, column));
        QKeyEvent open(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(sources, &open);
        auto* edit = sources->findChild<QLineEdit*>(QStringLiteral("cellEditor"));
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromLatin1(ratio));
        QKeyEvent take(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &take);
        dialog.findChild<QAbstractButton*>(QStringLiteral("QmbtnOK"))->click();
    }
    void review(const char* ratio) {
        mavuhost::ModuleLibrary module;
        ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
        mavu::sql::Database demo(m_demoFile);
        mavu::Session::setOperator(1003, QStringLiteral("王芳"));
        mavuhost::MainWindow host(demo, module);
        m_ui.pushDialog([](QDialog& chooser) {
            choose(chooser, "cboBatch", QStringLiteral("900004|"));
            chooser.accept();
        });
        m_ui.pushDialog([ratio](QDialog& form) { reEnter(form, ratio); });
        host.activateMenu(QStringLiteral("3804"));
    }
};

TEST_F(DemoBatchCashMoveTest, AMatchingReEntryPassesTheBatchAndMovesItsCash) {
    review("50");
    EXPECT_EQ(scalar("select c_check_flag || '|' || l_check_operator from tcashbusiness where l_busin_no = 900004"),
              "3|1003");
    EXPECT_TRUE(holds(82, 1475000));
    EXPECT_TRUE(holds(81, 17275000));
}

TEST_F(DemoBatchCashMoveTest, AReEntryOfAnotherAmountPassesNothing) {
    review("40");
    EXPECT_EQ(scalar("select c_check_flag from tcashbusiness where l_busin_no = 900004"), "1");
    EXPECT_TRUE(holds(82, 2950000));
}

} // namespace
