// The file dialog of the imports outside the parser framework.
#include "import/Import.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/host/UiDriver.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

// Shows TImportForm through a scripted user interface, presses its import button and checks
// whether the dialog accepts and which message box appears. Each case names a filter, a file and
// the expected outcome; the file is created first unless it is meant to be missing. A last test
// checks the defaults and the file name without showing the form.
struct ImportFileCase : testsupport::LabelledCase {
    const char* filter;
    const char* file; ///< written into the folder unless it begins with "missing"
    bool accepted;
    // An empty text means that no box may appear.
    const char* box;
};

// The backend is a global pointer to a member of this fixture, so TearDown has to reset it before
// m_ui is destroyed, or it would dangle into the next test.
class TImportFormTest : public testing::TestWithParam<ImportFileCase> {
protected:
    void SetUp() override { mavu::host::UiDriver::setBackend(&m_ui); }
    void TearDown() override { mavu::host::UiDriver::setBackend(nullptr); }

    QTemporaryDir m_dir;
    mavu::host::ScriptedUiBackend m_ui;
};

TEST_P(TImportFormTest, ImportChecksTheTypeAndTheFile) {
    const ImportFileCase& c = GetParam();
    const QString path = m_dir.filePath(QString::fromLatin1(c.file));
    if (!QString::fromLatin1(c.file).startsWith(QStringLiteral("missing"))) {
        ASSERT_TRUE(testsupport::writeFile(path, "x"));
    }
    TImportForm form;
    form.SetFilter(QString::fromUtf8(c.filter));
    form.edtFilePath->setText(path);
    // Queued before execDialog, which runs it on the shown dialog. The cast holds because the form
    // below is the dialog shown.
    m_ui.pushDialog([](QDialog& shown) { static_cast<TImportForm&>(shown).btnImport->click(); });

    EXPECT_EQ(m_ui.execDialog(form) == QDialog::Accepted, c.accepted);
    if (*c.box) {
        // An assertion that ends the test, since the next line reads the first box.
        ASSERT_EQ(m_ui.boxes().size(), 1u);
        EXPECT_EQ(m_ui.boxes()[0].text, QString::fromUtf8(c.box));
    } else {
        EXPECT_TRUE(m_ui.boxes().empty());
    }
}

// The extension is compared without regard to case, so a.XLS fits *.xls, while a name without an
// extension is refused. The missing file goes with *.*, so that its refusal cannot come from the
// type check.
INSTANTIATE_TEST_SUITE_P(
    Cases, TImportFormTest,
    testing::Values(
        ImportFileCase{{"AnyFilterTakesAnyFile"}, "*.*", "a.dat", true, ""},
        ImportFileCase{{"MatchingExtension"}, "EXCEL文件(*.xls)|*.xls", "a.XLS", true, ""},
        ImportFileCase{{"NoExtension"}, "EXCEL文件(*.xls)|*.xls", "a", false, "选定的文件不符合导入要求的文件类型！"},
        ImportFileCase{
            {"OtherExtension"}, "EXCEL文件(*.xls)|*.xls", "a.txt", false, "选定的文件不符合导入要求的文件类型！"},
        ImportFileCase{{"MissingFile"}, "*.*", "missing.xls", false, "选定的文件不存在，无法进行导入!"}),
    testsupport::byLabel);

TEST(TImportFormDefaults, AppendModeAndTheChosenFile) {
    TImportForm form;
    EXPECT_EQ(form.GetImportType(), QStringLiteral("1"));
    // A path typed into the box and one given to SetFileName both come back from GetFileName; the
    // later one wins.
    form.edtFilePath->setText(QStringLiteral("/typed.txt"));
    EXPECT_EQ(form.GetFileName(), QStringLiteral("/typed.txt"));
    form.SetFileName(QStringLiteral("/set.txt"));
    EXPECT_EQ(form.GetFileName(), QStringLiteral("/set.txt"));
}

} // namespace
