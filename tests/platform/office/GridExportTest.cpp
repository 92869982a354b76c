/*
 * Exports generated grids and inspects the resulting workbooks, mostly by reading the XML parts
 * straight from the zip archive. The checks cover the row limit at which a grid is split, the
 * names of the split sheets, the formatting callback and its step values, and what is left on disk
 * after success or failure. Caption workbooks are read back through openSheet instead.
 */
#include "platform/office/GridExport.h"

#include <zip.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/office/SheetReader.h"

namespace {

using mavu::office::ExportGridToExcel;
using mavu::office::GridTable;
using mavu::office::openSheet;
using mavu::office::SheetFormat;
using mavu::office::WriteCaptionWorkbook;

// numberedGrid(2) holds {1, "row1"} and {2, "row2"}. The first column is numeric, so a test can
// look for a row's number as a cell value in the sheet XML.
GridTable numberedGrid(qsizetype rows) {
    GridTable grid{{QStringLiteral("No"), QStringLiteral("Name")}, {}};
    grid.rows.reserve(size_t(rows));
    for (qsizetype i = 1; i <= rows; ++i) {
        grid.rows.push_back({QVariant(qlonglong(i)), QStringLiteral("row%1").arg(i)});
    }
    return grid;
}

/// One member of a workbook (an .xlsx is a zip archive of XML parts); "" when it is missing.
QString member(const QString& file, const char* name) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &error);
    if (!archive) {
        // An archive that does not open gives the same empty text as a missing part, so the counts
        // built on this come out as 0 instead of stopping the test.
        return QString();
    }
    QByteArray content;
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) == 0) {
        if (zip_file_t* entry = zip_fopen(archive, name, 0)) {
            // The buffer gets its full size first because zip_fread writes into memory the caller
            // provides.
            content.resize(qsizetype(stat.size));
            zip_fread(entry, content.data(), stat.size);
            zip_fclose(entry);
        }
    }
    zip_close(archive);
    return QString::fromUtf8(content);
}

QStringList sheetNames(const QString& file) {
    QStringList names;
    // The pattern needs name as the first attribute of the sheet element, and the matches come in
    // workbook order.
    static const QRegularExpression sheet(QStringLiteral("<sheet name=\"([^\"]*)\""));
    for (const QRegularExpressionMatch& m : sheet.globalMatch(member(file, "xl/workbook.xml"))) {
        names.append(m.captured(1));
    }
    return names;
}

// Sheets count from 1, as in the part name sheet1.xml. The result includes the caption row.
int rowsOfSheet(const QString& file, int sheet) {
    const QByteArray name = QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet).toUtf8();
    return int(member(file, name.constData()).count(QStringLiteral("<row ")));
}

class GridExportTest : public testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// 65534 grid rows plus the caption make 65535 rows, the largest grid these tests expect on a
// single sheet.
TEST_F(GridExportTest, UpTo65534RowsGoToOneSheetFormattedAtStep0) {
    const QString file = path(QStringLiteral("report.xls"));
    std::vector<int> steps;
    ExportGridToExcel(numberedGrid(65534), file, [&](SheetFormat& sheet, int step) {
        steps.push_back(step);
        sheet.setColumnWidth(2, 30);
    });
    EXPECT_EQ(steps, std::vector<int>{0});
    EXPECT_EQ(sheetNames(file).size(), 1);
    EXPECT_EQ(rowsOfSheet(file, 1), 65535); // the caption row and every grid row
    // The closing quote is left out on purpose: a stored width with a fraction after 30 matches as
    // well.
    EXPECT_TRUE(member(file, "xl/worksheets/sheet1.xml").contains(QStringLiteral("width=\"30")));
}

TEST_F(GridExportTest, MoreRowsAreSplitIntoSheetsNamedAfterThePartFiles) {
    const QString file = path(QStringLiteral("report.xls"));
    std::vector<int> steps;
    ExportGridToExcel(numberedGrid(65535), file, [&](SheetFormat&, int step) { steps.push_back(step); });
    // The callback runs once per sheet, and both calls get step 1, so the step does not number the
    // sheets. Step 0 is what an unsplit grid gets.
    EXPECT_EQ(steps, (std::vector<int>{1, 1}));
    EXPECT_EQ(sheetNames(file), (QStringList{QStringLiteral("report_001"), QStringLiteral("report_002")}));
    // One row over the limit does not just move one row. Parts hold 65000 grid rows, so 65535
    // splits into 65000 and 535, and each part has its own caption row: 65001 and 536.
    EXPECT_EQ(rowsOfSheet(file, 1), 65001);
    EXPECT_EQ(rowsOfSheet(file, 2), 536);
    EXPECT_TRUE(member(file, "xl/worksheets/sheet2.xml").contains(QStringLiteral("<v>65535</v>")));
    // Although the sheets are named like part files, the report must be the only file in the
    // directory.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.xls")});
}

TEST_F(GridExportTest, PartNamesEndAtTheFirstDotOfTheFileName) {
    // The name has two dots: a cut at the last one would give a.b_001, not a_001.
    const QString file = path(QStringLiteral("a.b.xls"));
    // 130001 rows fill two parts of 65000 and leave one row for a third, so three names are
    // expected.
    ExportGridToExcel(numberedGrid(65001 + 65000), file);
    EXPECT_EQ(sheetNames(file),
              (QStringList{QStringLiteral("a_001"), QStringLiteral("a_002"), QStringLiteral("a_003")}));
}

TEST_F(GridExportTest, WrappedColumnsCarryTheirFormatToEveryCell) {
    const QString file = path(QStringLiteral("wrap.xls"));
    ExportGridToExcel(numberedGrid(2), file, [](SheetFormat& sheet, int) { sheet.setColumnWrap(2); });
    EXPECT_TRUE(member(file, "xl/styles.xml").contains(QStringLiteral("wrapText=\"1\"")));
    // The caption and both rows of column B use the wrapping style.
    EXPECT_EQ(member(file, "xl/worksheets/sheet1.xml").count(QRegularExpression(QStringLiteral("r=\"B\\d\" s=\"1\""))),
              3);
}

TEST_F(GridExportTest, ReplacesAnExistingFile) {
    const QString file = path(QStringLiteral("old.xls"));
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a workbook");
    old.close();
    ExportGridToExcel(numberedGrid(1), file);
    // If the old bytes were still there the archive would not open and the count would be 0; 2
    // stands for the caption and one row.
    EXPECT_EQ(rowsOfSheet(file, 1), 2);
}

TEST_F(GridExportTest, ACaptionWorkbookHoldsItsNamedSheetWithTheCaptionsInTheirRow) {
    const QString file = path(QStringLiteral("template.xlsx"));
    WriteCaptionWorkbook(file, QStringLiteral("客户保证金文件"), 3, {QStringLiteral("代码"), QStringLiteral("保证金")});
    EXPECT_EQ(sheetNames(file), QStringList{QStringLiteral("客户保证金文件")});
    const auto sheet = openSheet(file, QString());
    // The captions are the last row in use, and cell(3, 2) is the second caption, so rows and
    // columns count from 1.
    EXPECT_EQ(sheet->lastRow(), 3);
    EXPECT_EQ(sheet->cell(3, 2), QStringLiteral("保证金"));
    // Row 0 lies before the first row, so no caption is written and the sheet stays empty. The
    // call also replaces the workbook of the first half.
    WriteCaptionWorkbook(file, QStringLiteral("客户保证金文件"), 0, {QStringLiteral("代码")});
    EXPECT_EQ(openSheet(file, QString())->lastRow(), 0);
}

TEST_F(GridExportTest, AFailureLeavesNoFile) {
    // A sheet name of more than 31 characters is refused by Excel.
    const QString file = path(QStringLiteral("a_name_far_too_long_for_any_excel_sheet.xls"));
    // 65535 rows force a split, and split sheets take their names from the file name, which is
    // what makes this long name matter.
    EXPECT_ANY_THROW(ExportGridToExcel(numberedGrid(65535), file));
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
