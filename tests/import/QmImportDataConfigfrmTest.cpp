// The import configuration dialog offscreen, on a schema database with TINTERFACEPATH rows of its own.
#include "import/QmImportDataConfigfrm.h"

#include <memory>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/base/MavuError.h"
#include "tests/common/CommonFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"
#include "tests/support/TestFiles.h"

namespace {

// Builds the configuration dialog for interfaces written into TINTERFACEPATH and checks the path
// it shows, the controls it locks and the answers it gives. The row has to exist before the dialog
// is constructed, because the constructor already loads and resolves it. Button presses and file
// choices go through the scripted user interface and are queued before the step that uses them. A
// path picked by hand is kept in procdorvex.ini for its interface and takes precedence over the
// configured one.
class QmImportDataConfigfrmTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        execute(QStringLiteral("update tsysteminfo set l_init_date = 20240105, l_lastinit_date = 20240104"));
        // Cleared after the update, so that the dialog does not work with dates held in memory
        // from before it.
        mavu::memtable::clearAll();
    }

    // By default the path may be edited; "0" for modify locks it. The values are pasted into the
    // SQL, so they must not contain quotes.
    void setInterface(const char* subtype, const QString& path, const char* modify = "1", const char* sheet = "") {
        // The base seed may configure the subtype already.
        execute(QStringLiteral("delete from tinterfacepath where c_interface_type = '9' and c_interface_subtype = '%1'")
                    .arg(QLatin1String(subtype)));
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path, "
                               "c_path_modify, vc_sheet_name) values ('9', '%1', '%2', '%3', '%4')")
                    .arg(QLatin1String(subtype), path, QLatin1String(modify), QLatin1String(sheet)));
    }
    // The constructor throws a MavuError when the configured source is refused, so a test for that
    // wraps this call.
    std::unique_ptr<TQmImportDataConfigform> dialog(const char* subtype, std::uint8_t mode = 1) {
        return std::make_unique<TQmImportDataConfigform>(nullptr, mode, QString::fromLatin1(subtype),
                                                         QStringLiteral("9"));
    }
    // Resolves for 20240105, the same day as the init date set in SetUp. The call also updates the
    // path box of the form.
    QString resolvedPath(TQmImportDataConfigform& form) {
        QString path;
        form.RefreshFilePath(QString(), QStringLiteral("20240105"), path);
        return path;
    }
};

struct TemplateCase : testsupport::LabelledCase {
    const char* path;
    const char* expected;
};

// Takes the parameter through WithParamInterface because the fixture is already a testing::Test;
// TestWithParam would add a second one.
class ConfigTemplateTest : public QmImportDataConfigfrmTest, public testing::WithParamInterface<TemplateCase> {};

TEST_P(ConfigTemplateTest, ResolvesTheDateMacros) {
    setInterface("A", QString::fromUtf8(GetParam().path));
    const auto form = dialog("A");
    // The path is resolved by the constructor, before the dialog is shown.
    EXPECT_EQ(form->edtFilePath->text(), QString::fromUtf8(GetParam().expected));
    EXPECT_FALSE(form->IsDatabaseSource);
    EXPECT_TRUE(form->edtFilePath->isEnabled());
}

// In LastInitDateFirst the macro with the minus becomes 20240104 and the plain one 20240105. The
// minus belongs to the macro and disappears with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigTemplateTest,
    testing::Values(TemplateCase{{"BusinessDate"}, "/data/ZQXX_YYYYMMDD.XLS", "/data/ZQXX_20240105.XLS"},
                    TemplateCase{
                        {"LastInitDateFirst"}, "/data/YYYYMMDD-/x_YYYYMMDD.dbf", "/data/20240104/x_20240105.dbf"},
                    TemplateCase{{"NoMacro"}, "/data/fixed.txt", "/data/fixed.txt"}),
    testsupport::byLabel);

TEST_F(QmImportDataConfigfrmTest, DatabaseSourceShowsTheTableGreyAndDisabled) {
    setInterface("B", QStringLiteral("oracle@TIFBONDVAL"));
    // Created before the dialog, whose constructor already checks the source.
    testsupport::createTables(database(), "create table tifbondval (vc_code varchar2(8))");
    const auto form = dialog("B");
    form->show();

    EXPECT_EQ(form->edtFilePath->text(), QStringLiteral("TIFBONDVAL"));
    EXPECT_TRUE(form->IsDatabaseSource);
    // A table name cannot be edited or browsed for, so the box and the chooser button are both
    // disabled.
    EXPECT_FALSE(form->edtFilePath->isEnabled());
    EXPECT_FALSE(form->btnView->isEnabled());
    EXPECT_EQ(form->Label1->text(), QStringLiteral("导入数据库表名:"));
    // The third line of the memo. value() gives an empty string when there are fewer lines, so the
    // comparison fails instead of reading past the end.
    EXPECT_EQ(form->mmMain->toPlainText().split(u'\n').value(2),
              QStringLiteral("      从Oracle数据库导入,当前指定的数据库表名为:TIFBONDVAL"));
}

TEST_F(QmImportDataConfigfrmTest, DatabaseSourceThatIsNoTableIsRefused) {
    // Two tables with an alias would be a valid from clause, but a source has to be a single table
    // name.
    setInterface("C", QStringLiteral("ORACLE@tstockinfo t, tsysteminfo"));
    EXPECT_THROW(dialog("C"), MavuError);
}

TEST_F(QmImportDataConfigfrmTest, PathThatMayNotBeEditedStaysDisabled) {
    setInterface("D", QStringLiteral("/data/ZQXX_YYYYMMDD.XLS"), "0");
    const auto form = dialog("D");
    form->show();
    form->chkMenuSelectFile->setChecked(true);
    // Called directly because setChecked emits no clicked signal. Even with the box ticked, the
    // interface's lock on the path wins.
    form->chkMenuSelectFileClick();
    EXPECT_FALSE(form->edtFilePath->isEnabled());
    EXPECT_FALSE(form->btnView->isEnabled());
    EXPECT_EQ(form->edtFilePath->text(), QStringLiteral("/data/ZQXX_20240105.XLS"));
}

TEST_F(QmImportDataConfigfrmTest, OkWithABlankPathKeepsTheDialogOpen) {
    const auto form = dialog("E");
    m_ui.pushDialog([](QDialog& shown) {
        auto& config = static_cast<TQmImportDataConfigform&>(shown);
        // Emptied here, so the outcome does not depend on whether the base seed configures this
        // subtype.
        config.edtFilePath->clear();
        config.btnOK->click();
    });
    // OK shows the box and does not accept, so the result is Rejected.
    EXPECT_EQ(mavu::host::UiDriver::instance().execDialog(*form), int(QDialog::Rejected));
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, QStringLiteral("请配置导入文件路径信息！"));
    EXPECT_EQ(m_ui.boxes()[0].caption, QStringLiteral("提示"));
}

TEST_F(QmImportDataConfigfrmTest, OkWithAPathAccepts) {
    setInterface("F", QStringLiteral("/data/a.txt"));
    const auto form = dialog("F");
    m_ui.pushDialog([](QDialog& shown) { static_cast<TQmImportDataConfigform&>(shown).btnOK->click(); });
    EXPECT_EQ(mavu::host::UiDriver::instance().execDialog(*form), int(QDialog::Accepted));
}

TEST_F(QmImportDataConfigfrmTest, ExcelPathReadsTheSheetOfTheInterface) {
    setInterface("G", QStringLiteral("/data/a.xls"), "1", "Sheet2");
    const auto form = dialog("G");
    QString sheet;
    form->GetSheetName(sheet);
    // The name comes from the interface row, not from the file, which does not have to exist.
    EXPECT_EQ(sheet, QStringLiteral("Sheet2"));
    EXPECT_EQ(form->FileType, QStringLiteral("XLS"));
}

TEST_F(QmImportDataConfigfrmTest, OneTimePathBelongsToItsInterfaceAndIsShown) {
    // The ini file has to be there before a path is picked: the dialog writes into an existing
    // file and does not create one.
    ASSERT_TRUE(testsupport::writeFile(m_dir.filePath(QStringLiteral("procdorvex.ini")), "[qmonetimeconfig]\n"));
    setInterface("A", QStringLiteral("/data/a_YYYYMMDD.xls"));
    setInterface("B", QStringLiteral("/data/b_YYYYMMDD.xls"));
    const auto first = dialog("A");
    // The answer of the file chooser, queued before the button opens it.
    m_ui.pushFileName(QStringLiteral("/picked/mine.xls"));
    first->btnViewClick();
    // Built after the pick, so that a path stored without regard to the interface would show up in
    // this dialog too.
    const auto second = dialog("B");

    // The picked path replaces the template, so no date is filled in; the line below checks that
    // the box shows it as well.
    EXPECT_EQ(resolvedPath(*first), QStringLiteral("/picked/mine.xls"));
    EXPECT_EQ(first->edtFilePath->text(), QStringLiteral("/picked/mine.xls"));
    EXPECT_EQ(resolvedPath(*second), QStringLiteral("/data/b_20240105.xls"));

    first->ClearOneTimePath();
    EXPECT_EQ(first->ReadOneTimePath(), QString());
}

/// The chooser opens the folder the import would read a relative path from: the working folder's.
TEST_F(QmImportDataConfigfrmTest, ChooserOpensTheFolderOfARelativePathUnderTheWorkingFolder) {
    QTemporaryDir working;
    // Declared after the folder, so it is destroyed before the folder is removed.
    const testsupport::WorkingFolder entered(working.path());
    ASSERT_TRUE(entered.entered());
    setInterface("A", QStringLiteral("var/import/a_YYYYMMDD.xls"));
    const auto form = dialog("A");
    EXPECT_EQ(form->edtFilePath->text(), QStringLiteral("var/import/a_20240105.xls"));
    // No file name is queued here; the folder with which the chooser was opened is what counts.
    form->btnViewClick();
    ASSERT_EQ(m_ui.choosers().size(), 1u);
    EXPECT_EQ(m_ui.choosers().front().dir, QDir(working.path()).filePath(QStringLiteral("var/import")));
}

TEST_F(QmImportDataConfigfrmTest, WithoutProcdorvexIniNothingIsKept) {
    setInterface("A", QStringLiteral("/data/a.xls"));
    const auto form = dialog("A");
    m_ui.pushFileName(QStringLiteral("/picked/mine.xls"));
    form->btnViewClick();
    EXPECT_EQ(form->ReadOneTimePath(), QString());
    // Reading or picking a path must not create the ini file as a side effect.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("procdorvex.ini"))));
}

struct FilterCase : testsupport::LabelledCase {
    int kind;
    const char* filter;
};

class ConfigFilterTest : public QmImportDataConfigfrmTest, public testing::WithParamInterface<FilterCase> {};

TEST_P(ConfigFilterTest, ByKind) {
    const auto form = dialog("");
    // A filter is a list of description and pattern pairs joined by bars, so kind 5 gives two
    // pairs. A kind without a filter of its own, such as 8, gives *.*.
    form->SetFileFilter(GetParam().kind);
    EXPECT_EQ(form->FileFilter(), QString::fromUtf8(GetParam().filter));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFilterTest,
    testing::Values(FilterCase{{"Text"}, 0, "文本文件(*.txt)|*.txt"},
                    FilterCase{{"ExcelAndDbf"}, 5, "EXCEL文件(*.xls;*.xlsx)|*.xls;*.xlsx|DBF文件(*.dbf)|*.dbf"},
                    FilterCase{{"Csv"}, 7, "CSV文件(*.csv)|*.csv"}, FilterCase{{"Other"}, 8, "*.*"}),
    testsupport::byLabel);

} // namespace
