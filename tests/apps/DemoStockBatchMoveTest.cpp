// The demo's batch security transfer by ratios: the administrator moves all of unit 11's long positions into combi
// 121 of unit 12 from the security window's button; with batches under review the rows wait as one batch.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/Session.h"
#include "platform/controls/PickerFrames.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"
#include "tests/apps/HostFixture.h"

namespace {

class DemoStockBatchMoveTest : public DemoHostFixture {
protected:
    /// Fills the batch transfer dialog: unit 11 to combi 121 of unit 12 at 100 %, then OK.
    static void allocate(QDialog& dialog) {
        const auto pick = [&dialog](const char* name, int column, const char* value) {
            auto* picker = dialog.findChild<TfmListFrame*>(QString::fromLatin1(name));
            ASSERT_NE(picker, nullptr) << name;
            picker->setColumnValue(column, QString::fromLatin1(value));
            picker->validate();
        };
        pick("fmSrcAsset", 0, "11");
        pick("fmDesAsset", 0, "12");
        pick("fmDesCombi", 2, "121");
        dialog.findChild<QLineEdit*>(QStringLiteral("edtRatio"))->setText(QStringLiteral("100"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnAppend"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    }
    static QStringList column(mavu::sql::Database& demo, const std::string& sql) {
        const mavu::sql::ResultSet rows = demo.query(sql);
        QStringList values;
        for (size_t r = 0; r < rows.rowCount(); ++r)
            values.append(QString::fromStdString(rows.value(r, 0).toText()));
        return values;
    }
};

TEST_F(DemoStockBatchMoveTest, TheAdministratorsBatchWaitsForReviewWithEveryMovableHolding) {
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::sql::Database demo(m_demoFile);
    // Batches of several rows are re-entered for review.
    demo.execute("update tsysparameter set vc_value = '2' where l_serial_no = 60189");
    mavu::Session::setOperator(1, QStringLiteral("系统管理员"));
    mavuhost::MainWindow administrator(demo, module);
    QWidget* window = administrator.activateMenu(QStringLiteral("6426"));
    ASSERT_NE(window, nullptr);
    m_ui.pushDialog(allocate);
    window->findChild<QPushButton*>(QStringLiteral("btnBatchMove"))->click();
    // One row per long holding the demo keeps in unit 11 (its US shares), its whole usable quantity, into combi 121;
    // the batch waits for review.
    EXPECT_EQ(column(demo, "select vc_inter_code || '|' || en_occur_amount || '|' || c_check_flag from tstockbusiness "
                           "where vc_busin_opflag = '207' and l_target_combi = 121 order by "
                           "vc_inter_code"),
              (QStringList{"000005US|5000|1", "000007US|3000|1"}));
    EXPECT_EQ(column(demo, "select count(distinct l_batch_no) from tstockbusiness where vc_busin_opflag = '207' and "
                           "l_target_combi = 121"),
              QStringList{"1"});
}

} // namespace
