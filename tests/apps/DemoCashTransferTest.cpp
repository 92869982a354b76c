// The demo's cash transfer from the host's menu: operator 1001 moves US dollars between the two units of fund 8 with
// the payment-order box ticked; the order is filled from the demo template, printed into a PDF and numbered, and the
// cash window lists both balances changed.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>

#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/Session.h"
#include "platform/base/Settings.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"
#include "tests/apps/HostFixture.h"

namespace {

// Moves 2500 USD from unit 81 to unit 82 through menu 3831 and checks the outcome in the database,
// on disk and in the cash window. Three dialogs are scripted before the menu is activated and are
// answered in the order queued: the transfer form, the bank details of the payment order, and the
// print preview. Two settings must be in place before that: the template path in tinterfacepath
// and the host's executable path, beside which the printed file is expected.
class DemoCashTransferTest : public DemoHostFixture {
protected:
    void TearDown() override {
        // The path is a process-wide setting, so it is cleared before the base teardown and does
        // not reach the next test.
        mavu::Settings::setHostExecutablePath(QString());
        DemoHostFixture::TearDown();
    }
    std::string scalar(const std::string& sql) {
        return std::string(mavu::sql::Database(m_demoFile).query(sql).text(0, 0));
    }
    /// The US-dollar cash of fund 8's units.
    QStringList dollars() {
        // The rows are kept after the temporary connection that delivered them has been destroyed.
        const mavu::sql::ResultSet rows =
            mavu::sql::Database(m_demoFile)
                .query(
                    "select l_asset_id, en_current_cash from tassetday where l_fund_id = 8 and vc_currency_no = 'USD' "
                    "order by l_asset_id");
        QStringList lines;
        for (size_t r = 0; r < rows.rowCount(); ++r) {
            // One line per unit, such as "81|15797500"; the query's ordering makes the whole list
            // comparable with a fixed one.
            lines.append(mavu::sql::cellString(rows, r, 0) + u'|' + mavu::sql::cellString(rows, r, 1));
        }
        return lines;
    }
    static void click(QDialog& dialog, const char* name) {
        dialog.findChild<QAbstractButton*>(QLatin1String(name))->click();
    }
};

TEST_F(DemoCashTransferTest, ATransferFromTheMenuMovesCashAndItsPrintedOrderGetsItsNumber) {
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::sql::Database demo(m_demoFile);
    // The macro is a string literal joined to its neighbours at compile time, so the path becomes
    // part of the SQL text.
    demo.execute("update tinterfacepath set vc_path = '" MAVU_DEMO_TEMPLATE
                 "' where c_interface_type = '8' and c_interface_subtype = '5'");
    // The folder of this path is what counts: the printed order is looked for in its doc
    // subfolder.
    mavu::Settings::setHostExecutablePath(m_dir.filePath(QStringLiteral("mavuhost")));
    // The statement ends at the equals sign; each use appends the number of a unit.
    const std::string cash =
        "select en_current_cash || '' from tassetday where vc_currency_no = 'CNY' and l_asset_id = ";
    ASSERT_EQ(scalar(cash + "11"), "620000000");
    ASSERT_EQ(scalar(cash + "12"), "180000000");

    mavu::Session::setOperator(1001, QStringLiteral("张伟"));
    auto host = std::make_unique<mavuhost::MainWindow>(demo, module);
    m_ui.pushDialog([this](QDialog& dialog) {
        // The pickers are filled in this order, the fund before its units. Each value is read back
        // and validated, and a failed ASSERT leaves only this lambda, so btnOk is then not
        // pressed.
        for (const auto& [picker, value] : {std::pair{"fmFund1", "8"}, std::pair{"fmAsset1", "81"},
                                            std::pair{"fmDictCurrency", "USD"}, std::pair{"fmAsset2", "82"}}) {
            auto* frame = dialog.findChild<TfmListFrame*>(QLatin1String(picker));
            frame->SetValue(QLatin1String(value));
            ASSERT_EQ(frame->GetValue(), QLatin1String(value)) << picker;
            ASSERT_TRUE(frame->validate()) << picker;
        }
        dialog.findChild<QLineEdit*>(QStringLiteral("edtAsset"))->setText(QStringLiteral("2500"));
        // The script never ticks the box itself; it relies on the dialog opening with it ticked,
        // which leads to the two dialogs that follow.
        ASSERT_TRUE(dialog.findChild<QCheckBox*>(QStringLiteral("chkPrintBill"))->isChecked());
        click(dialog, "btnOk");
    });
    m_ui.pushDialog([](QDialog& bank) {
        // Each name belongs to a container widget, and the line edit to fill is found inside it.
        for (const char* remark : {"sPayTerm", "sCompanyName"}) {
            bank.findChild<QWidget*>(QLatin1String(remark))->findChild<QLineEdit*>()->setText(QStringLiteral("当日"));
        }
        click(bank, "btnOk");
    });
    m_ui.pushDialog([](QDialog& preview) {
        // Selects output to a file, so the test needs no printer.
        preview.findChild<QComboBox*>(QStringLiteral("cbbPrinters"))->setCurrentText(QStringLiteral("PDF文件"));
        click(preview, "btnPrint");
        // Closes the preview after printing, so that the menu call can return.
        preview.accept();
    });
    host->activateMenu(QStringLiteral("3831"));
    // The menu call returns after its dialogs have ended. Fewer than three means the chain stopped
    // early, and the message boxes printed here tell where.
    ASSERT_EQ(m_ui.dialogs().size(), 3u) << m_ui.boxTexts().join(u'/').toStdString();
    // 15800000 - 2500 = 15797500 for unit 81 and 2950000 + 2500 = 2952500 for unit 82, so the sum
    // of both is unchanged.
    EXPECT_EQ(dollars(), (QStringList{"81|15797500", "82|2952500"}));
    // The transfer's number is not known here, so the row is found by its kind, both units and the
    // amount; it must carry order number 1 and the printed mark.
    EXPECT_EQ(scalar("select l_paper_no || '|' || c_print_payment_paper from tcashbusiness where vc_busin_opflag = "
                     "'107' and l_asset_id = 81 and l_target_asset = 82 and en_occur_balance = 2500"),
              "1|1");
    // The fund keeps the next number to give out: the order took 1, which leaves 2.
    EXPECT_EQ(scalar("select l_paper_no || '' from tfundinfo where l_fund_id = 8"), "2");
    EXPECT_EQ(QDir(m_dir.filePath(QStringLiteral("doc"))).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);

    QWidget* window = host->activateMenu(QStringLiteral("3801"));
    ASSERT_NE(window, nullptr);
    window->findChild<QAbstractButton*>(QStringLiteral("btnRefresh"))->click();
    auto* positions = window->findChild<TDBGridEh*>(QStringLiteral("dbehCash"));
    ASSERT_NE(positions, nullptr);
    // The balance is one of the search values, so a row with any other amount is not found and the
    // check fails.
    EXPECT_TRUE(locate(*positions, {{"l_asset_id", QStringLiteral("81")},
                                    {"vc_currency_no", QStringLiteral("USD")},
                                    {"en_current_cash", QStringLiteral("15797500")}}));
    EXPECT_TRUE(locate(*positions, {{"l_asset_id", QStringLiteral("82")},
                                    {"vc_currency_no", QStringLiteral("USD")},
                                    {"en_current_cash", QStringLiteral("2952500")}}));
}

} // namespace
