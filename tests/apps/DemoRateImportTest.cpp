// The README's rate import on the demo installation, offscreen, from the repository's root as `make demo`
// starts the host there.
#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QToolButton>

#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/Session.h"
#include "platform/host/UiDriver.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"
#include "tests/apps/HostFixture.h"
#include "tests/support/SchemaDatabase.h"
#include "tests/support/TestFiles.h"

namespace {

// Runs the rate import from its menu window and compares the rows left in tcurrencyrate with the
// expected quotes. The queued handler notes the file path the dialog proposes and accepts it
// unchanged, so the import reads the dialog's own default. That path is relative, which makes the
// working folder part of the test: it has to be entered before the window opens.
class DemoRateImportTest : public DemoHostFixture {};

TEST_F(DemoRateImportTest, TheReadmeStepsImportTheDemosRateFile) {
    // Climbs from the schema folder to its parent, against which the path
    // schema/seed/demo-files/import/... resolves.
    const testsupport::WorkingFolder root(QDir(testsupport::schemaFile(QString())).filePath(QStringLiteral("..")));
    ASSERT_TRUE(root.entered());
    QString proposed;
    // The path is captured by reference and checked after the window is gone. A dialog without
    // edtFilePath leaves it empty, and the comparison below then fails instead of the handler
    // crashing.
    m_ui.pushDialog([&proposed](QDialog& shown) {
        if (auto* path = shown.findChild<QLineEdit*>(QStringLiteral("edtFilePath")))
            proposed = path->text();
        if (auto* ok = shown.findChild<QAbstractButton*>(QStringLiteral("btnOK")))
            ok->click();
    });
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::Session::setOperator(1001, QStringLiteral("张伟"));
    mavu::sql::Database demo(m_demoFile);
    {
        mavuhost::MainWindow window(demo, module);
        QWidget* rates = window.activateMenu(QStringLiteral("3103"));
        ASSERT_NE(rates, nullptr);
        auto* import = rates->findChild<QToolButton*>(QStringLiteral("btnImpRate"));
        ASSERT_TRUE(import && import->isEnabled());
        import->click();
    }
    EXPECT_EQ(proposed, QStringLiteral("schema/seed/demo-files/import/FXRate20261224.xls"));
    // An import that goes through raises no message box, so an error text would show up here.
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // Each row becomes one string, so pair, price and priority are compared together: USD, CNY,
    // 7.0598 and 10 give "USD/CNY 7.0598 10". Sorting by that string fixes the order of the list
    // below.
    const mavu::sql::ResultSet rows =
        demo.query("select vc_currency_source || '/' || vc_currency_target || ' ' || en_direct_price || ' ' || "
                   "l_priority_level from tcurrencyrate where l_date = 20261224 and l_priority_level > 0 "
                   "order by 1");
    QStringList found;
    for (size_t r = 0; r < rows.rowCount(); ++r)
        found << mavu::sql::cellString(rows, r, 0);
    EXPECT_EQ(found, QStringList({"EUR/USD 1.043 3", "GBP/USD 1.255 3", "USD/CNY 7.0598 10", "USD/HKD 7.79 3",
                                  "USD/JPY 156.4 3"}));
}

} // namespace
