// Reading a workbook's layout through its stored mapping: the three modes, a generic and a broker key, the
// first data row and the sheet name, and the failures that show their message and give false.
#include <gtest/gtest.h>

#include "basedata/derivatives/margins/ExcelModelSet.h"
#include "tests/basedata/derivatives/BrokerFilesFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Stores a mapping, writes a small real workbook and lets ReadExcelByMapping work out the first
// data row, the sheet name and the column numbers. One set of cases covers the mappings that
// succeed, another the failures, which must give false and show exactly one message. Interface
// type "2" goes with the rows in tbrokerexcelmapping and "1" with those in texcelmapping. The
// mapping has to be stored before the call.
class ExcelMappingTest : public BrokerFilesFixture {
protected:
    /// A workbook of two sheets; the second holds the title row 3 of a mode-1 mapping ("代码" twice).
    QString twoSheets() {
        const QString path = m_dir.filePath(QStringLiteral("layout.xlsx"));
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        workbook_add_worksheet(book, "说明");
        lxw_worksheet* data = workbook_add_worksheet(book, "保证金");
        // "代码" stands in columns 2 and 4, so a search by title has to choose between them.
        const char* titles[] = {"备注", "代码", "基本", "代码", "Maintain"};
        for (int c = 0; c < 5; ++c) {
            // The writer counts rows and columns from 0, so index 2 is sheet row 3, directly above
            // a first data row of 4.
            worksheet_write_string(data, 2, lxw_col_t(c), titles[c], nullptr);
        }
        // Index 200 is column 201, one past the last column searched for titles.
        worksheet_write_string(data, 2, 200, "上调", nullptr);
        // Closing writes the file, so the path can be read only after this call.
        workbook_close(book);
        return path;
    }
};

struct MappingCase : testsupport::LabelledCase {
    const char* rows; ///< the statements that store the mapping
    const char* keyA;
    const char* keyB;
    const char* interfaceType;
    // What the call must return; it can differ from the row number stored in the head row.
    int firstRow;
    const char* sheetName;
    // One number per field in field order, with 0 for a field that has no column.
    const char* columns;
};

// A row of type 0 is the head row, and its last number is the mode. Mode 0 takes sheet and first
// row from the head. Modes 1 and 2 take them from the field rows: in the broker case the head says
// sheet 1, row 5, the fields say sheet 2, row 3, and the result is 3 and "保证金". In mode 1 the
// titles are looked up in row 3: "代码" gives 2, "maintain" gives 0 because case counts, "Maintain"
// gives 5, "上调" lies too far right, and fields without a title give 0.
const MappingCase kMappings[] = {
    {{"BrokerHeadRowAloneReadsColumnsInFieldOrder"},
     "insert into tbrokerexcelmapping values ('2', '1', '4', 2, 4, 0, null, null, 0, 0)",
     "1",
     "4",
     "2",
     4,
     "保证金",
     "1,2,3,4,5,6"},
    {{"BrokerModeTwoGivesTheStoredNumbersAsStored"},
     "insert into tbrokerexcelmapping values ('2', '1', '4', 1, 5, 0, null, null, 0, 2);"
     "insert into tbrokerexcelmapping values ('2', '1', '4', 2, 3, 2, '品种代码', null, 2, 1);"
     "insert into tbrokerexcelmapping values ('2', '1', '4', 2, 3, 2, '客户基本保证金', null, 7, 2);"
     "insert into tbrokerexcelmapping values ('2', '1', '4', 2, 3, 2, '客户维持保证金', null, 300, 3);"
     "insert into tbrokerexcelmapping values ('2', '1', '4', 2, 3, 2, '交易所基本保证金', null, 0, 4);"
     "insert into tbrokerexcelmapping values ('2', '1', '4', 2, 3, 2, '交易所维持保证金', null, 1, 5);"
     "insert into tbrokerexcelmapping values ('2', '1', '4', 2, 3, 2, '上调比例', null, 9, 6)",
     "1",
     "4",
     "2",
     3,
     "保证金",
     "2,7,300,0,1,9"},
    {{"GenericModeOneFindsTheLeftmostEqualTitleUpToColumn200"},
     "insert into texcelmapping values ('5', 'A', 2, 1, 0, null, null, 0, 1);"
     "insert into texcelmapping values ('5', 'A', 2, 4, 1, 'f1', '代码', 0, 1);"
     "insert into texcelmapping values ('5', 'A', 2, 4, 1, 'f2', 'maintain', 0, 2);"
     "insert into texcelmapping values ('5', 'A', 2, 4, 1, 'f3', 'Maintain', 0, 3);"
     "insert into texcelmapping values ('5', 'A', 2, 4, 1, 'f4', '上调', 0, 4);"
     "insert into texcelmapping values ('5', 'A', 2, 4, 1, 'f5', null, 0, 5)",
     "5",
     "A",
     "1",
     4,
     "保证金",
     "2,0,5,0,0,0,0,0,0,0"},
    {{"GenericModeZeroNumbersTheFieldsOfItsInterfaceType"},
     "insert into texcelmapping values ('4', 'B', 1, 2, 0, null, null, 0, 0)",
     "4",
     "B",
     "1",
     2,
     "说明",
     "1,2,3,4,5,6,7,8,9,10,11,12"},
};

class ExcelMappingModeTest : public ExcelMappingTest, public testing::WithParamInterface<MappingCase> {};

TEST_P(ExcelMappingModeTest, ReturnsTheFirstRowTheSheetNameAndTheColumns) {
    // The statements are cut at each semicolon, so no literal inside them may contain one.
    for (const QString& statement : QString::fromUtf8(GetParam().rows).split(u';')) {
        execute(statement);
    }
    int firstRow = 0;
    QString sheet;
    QStringList columns;
    // On failure the message boxes are printed, since they carry the reason that the plain false
    // leaves out.
    ASSERT_TRUE(ReadExcelByMapping(twoSheets(), QLatin1String(GetParam().keyA), QLatin1String(GetParam().keyB),
                                   QLatin1String(GetParam().interfaceType), firstRow, sheet, columns))
        << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(firstRow, GetParam().firstRow);
    EXPECT_EQ(sheet, QString::fromUtf8(GetParam().sheetName));
    EXPECT_EQ(columns.join(u','), QLatin1String(GetParam().columns));
}

INSTANTIATE_TEST_SUITE_P(Derivatives, ExcelMappingModeTest, testing::ValuesIn(kMappings), testsupport::byLabel);

struct FailureCase : testsupport::LabelledCase {
    const char* rows;
    const char* keyA;
    const char* interfaceType;
    const char* box; ///< "%1" stands for the file name
};

// In mode 1 the titles are read from the row above the data, so a first data row of 1 leaves
// nowhere to look. Sheet 3 fails because the workbook has two sheets.
const FailureCase kFailures[] = {
    {{"NoRowsInForce"}, "", "1", "2", "请先维护Excel导入信息[EXCEL数据起始行、EXCEL数据Sheet页等]！"},
    {{"KeyWithoutFieldList"}, "", "9", "1", "读取EXCEL文件%1失败.无有效字段列表"},
    {{"ModeOneAboveRowTwo"},
     "insert into texcelmapping values ('5', 'A', 1, 1, 0, null, null, 0, 1);"
     "insert into texcelmapping values ('5', 'A', 1, 1, 1, 'f1', '代码', 0, 1)",
     "5",
     "1",
     "读取EXCEL文件%1失败.请检查数据开始行是否正确"},
    {{"SheetNumberBeyondTheWorkbook"},
     "insert into tbrokerexcelmapping values ('2', '1', '4', 3, 4, 0, null, null, 0, 0)",
     "1",
     "2",
     "读取EXCEL文件%1失败.工作表[3]不存在!"},
};

class ExcelMappingFailureTest : public ExcelMappingTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ExcelMappingFailureTest, ShowsTheMessageAndGivesFalse) {
    for (const QString& statement : QString::fromUtf8(GetParam().rows).split(u';', Qt::SkipEmptyParts)) {
        execute(statement);
    }
    // Built first, because the expected message contains its full path.
    const QString file = twoSheets();
    int firstRow = 0;
    QString sheet;
    QStringList columns;
    // Picks the second key that goes with each table's rows: "4" for the broker mapping, "A" for
    // the generic one.
    const QString keyB = QLatin1String(GetParam().interfaceType) == u"2" ? QStringLiteral("4") : QStringLiteral("A");
    EXPECT_FALSE(ReadExcelByMapping(file, QLatin1String(GetParam().keyA), keyB, QLatin1String(GetParam().interfaceType),
                                    firstRow, sheet, columns));
    // Comparing the whole list also proves that no second box follows the first.
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QString::fromUtf8(GetParam().box).replace(QStringLiteral("%1"), file)});
}

INSTANTIATE_TEST_SUITE_P(Derivatives, ExcelMappingFailureTest, testing::ValuesIn(kFailures), testsupport::byLabel);

TEST_F(ExcelMappingTest, AFileThatIsNoWorkbookFailsWithItsError) {
    // The stored mapping is complete, so the failure can come only from opening the file.
    execute(QStringLiteral("insert into tbrokerexcelmapping values ('2', '1', '4', 1, 4, 0, null, null, 0, 0)"));
    const QString file = m_dir.filePath(QStringLiteral("broken.xlsx"));
    QFile broken(file);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a workbook");
    // Flushes the text to disk before the reader opens the file.
    broken.close();
    int firstRow = 0;
    QString sheet;
    QStringList columns;
    EXPECT_FALSE(ReadExcelByMapping(file, QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2"), firstRow,
                                    sheet, columns));
    ASSERT_EQ(m_ui.boxTexts().size(), 1);
    // Only the start is compared, because the rest is the error of the workbook reader.
    EXPECT_TRUE(m_ui.boxTexts().first().startsWith(QStringLiteral("读取EXCEL文件") + file + QStringLiteral("失败.")));
}

} // namespace
