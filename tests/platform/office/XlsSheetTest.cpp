// The .xls worksheet reader on BIFF8 workbooks written here record by record, and on one an office suite saved.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/office/SheetReader.h"
#include "tests/support/BiffFile.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

using namespace testsupport::biff;

// Builds .xls workbooks in memory out of BIFF records, writes them into a temporary folder and
// checks what the worksheet reader makes of them. The small helpers give bytes and records,
// globals() the workbook-wide part, and book() wraps both with one sheet into a file whose path
// goes to openSheet. Parameterized cases vary the records of cell A1 or the message of a refusal,
// while the single tests build what needs more than one cell or other globals. The last test reads
// files saved by an office suite through both readers.
QByteArray number(double value) {
    QByteArray out(8, '\0');
    std::memcpy(out.data(), &value, 8);
    return out;
}
QByteArray u16(quint16 v) {
    QByteArray out;
    put16(out, v);
    return out;
}
QByteArray u32(quint32 v) {
    QByteArray out;
    put32(out, v);
    return out;
}
// The format id is the second word of the record. The font index before it and the sixteen bytes
// behind it stay zero, as the cases turn on the number format alone.
QByteArray xf(quint16 format) {
    return record(0x00E0, u16(0) + u16(format) + QByteArray(16, '\0'));
}
QByteArray format(quint16 id, const QString& code) {
    return record(0x041E, u16(id) + unicodeString(code));
}
/// A FORMULA record of cell A1 whose cached result is those eight bytes.
QByteArray formula(const QByteArray& result, quint16 xfIndex = 0) {
    // Flags, a reserved field and a token length of zero follow the result, so the formula itself
    // is empty and the cached result is all there is to read.
    return record(0x0006, cell(0, 0, xfIndex) + result + u16(0) + u32(0) + u16(0));
}
// A result that is no number has 0xFFFF in its last two bytes, which as a double would be a NaN.
// The first byte tells the kind (0 text in a STRING record that follows, 1 boolean, 2 error, 3
// empty text) and the third byte the boolean or error code.
QByteArray specialResult(char kind, char value) {
    return QByteArray(1, kind) + '\0' + QByteArray(1, value) + QByteArray(3, '\0') + "\xFF\xFF";
}

/// Shared strings "code" and "浦发"; cell formats 0 General, 1 built-in date 14, 2 a Chinese date code, 3 the
/// built-in date and time 22, 4 the built-in time 20, 5 a day in quotes, 6 a colour in brackets, 7 elapsed hours.
QByteArray globals() {
    QByteArray sst = u32(2) + u32(2) + unicodeString(QStringLiteral("code")) + unicodeString(QStringLiteral("浦发"));
    // A cell names its format by the position of the XF record, so the order of the xf calls is
    // what the cases refer to: a cell with 2 takes xf(164), the Chinese date code. A new format
    // belongs at the end, or the numbers in the cases shift.
    return format(164, QStringLiteral(R"(yyyy"年"m"月"d"日")")) + format(165, QStringLiteral(R"(0.00" d")")) +
           format(166, QStringLiteral("[Red]0.00")) + format(167, QStringLiteral("[h]:mm:ss")) + xf(0) + xf(14) +
           xf(164) + xf(22) + xf(20) + xf(165) + xf(166) + xf(167) + record(0x00FC, sst);
}

class XlsSheetTest : public testing::Test {
protected:
    QString book(const QByteArray& sheet, const QByteArray& globalRecords = globals()) {
        const QString path = m_dir.filePath(QStringLiteral("a.xls"));
        // ASSERT_TRUE cannot stand here, since it returns without a value. Each call writes the
        // same a.xls, so a second book in one test replaces the first.
        EXPECT_TRUE(testsupport::writeFile(path, compoundFile(workbookStream(globalRecords, "Sheet1", sheet))));
        return path;
    }
    /// The error opening the workbook of that sheet raises; "" when it opens.
    QString refusal(const QByteArray& sheet) {
        try {
            mavu::office::openSheet(book(sheet), QString());
        } catch (const MavuError& error) {
            // Cuts at the first closing bracket, which ends the file's path, so the brackets
            // around sheet and cell names further on stay in the text.
            return error.message().mid(error.message().indexOf(u']') + 1);
        }
        return QString();
    }

    QTemporaryDir m_dir;
};

struct CellCase : testsupport::LabelledCase {
    QByteArray records; ///< of the sheet, for its cell A1
    const char* shown;
};

class XlsCellTest : public XlsSheetTest, public testing::WithParamInterface<CellCase> {};

TEST_P(XlsCellTest, ReadsAsTheCellShowsIt) {
    // The reader counts rows and columns from 1, the records from 0: cell(0, 0) in a record is
    // cell(1, 1) here.
    EXPECT_EQ(mavu::office::openSheet(book(GetParam().records), QString())->cell(1, 1),
              QString::fromUtf8(GetParam().shown));
}

QByteArray numberCell(double value, quint16 xfIndex = 0) {
    return record(0x0203, cell(0, 0, xfIndex) + number(value));
}
// The two low bits of an RK value tell how to read it: bit 1 marks a signed integer in the upper
// 30 bits, bit 0 a division by 100. So 1234 << 2 | 3 is 12.34, while 0x40040000 has neither bit
// and is the upper half of the double 2.5.
QByteArray rkCell(quint32 rk) {
    return record(0x027E, cell(0, 0) + u32(rk));
}

// Serial 46380 is 2026-12-24, and a fraction is a part of the day: 0.625 is 15:00. The serial
// 46379.9999999 lies under a hundredth of a second before midnight, so rounding to seconds must
// carry into the date. Serial 60 is the 29 February 1900 that Excel counts though it never was, so
// the days on either side are tested with it.
INSTANTIATE_TEST_SUITE_P(
    Records, XlsCellTest,
    testing::Values(
        CellCase{{"SharedString"}, record(0x00FD, cell(0, 0) + u32(1)), "浦发"},
        CellCase{{"Label"}, record(0x0204, cell(0, 0) + unicodeString(QStringLiteral("现金"))), "现金"},
        CellCase{{"EighteenDigits"}, numberCell(123456789012345678.0), "123456789012345680"},
        CellCase{{"Fraction"}, numberCell(0.1), "0.1"},
        CellCase{{"BinaryRoundingNoise"}, numberCell(0.1 + 0.2), "0.30000000000000004"},
        CellCase{{"BelowATenThousandth"}, numberCell(0.00001), "1e-05"},
        CellCase{{"Negative"}, numberCell(-7.5), "-7.5"}, CellCase{{"RkInteger"}, rkCell(35u << 2 | 2), "35"},
        CellCase{{"RkNegativeInteger"}, rkCell(quint32(-35) << 2 | 2), "-35"},
        CellCase{{"RkHundredths"}, rkCell(1234u << 2 | 3), "12.34"}, CellCase{{"RkDouble"}, rkCell(0x40040000), "2.5"},
        CellCase{{"BuiltInDate"}, numberCell(46380, 1), "2026-12-24"},
        CellCase{{"DateOfAFraction"}, numberCell(46380.75, 1), "2026-12-24"},
        CellCase{{"ChineseDateCode"}, numberCell(46380, 2), "2026-12-24"},
        CellCase{{"DateAndTime"}, numberCell(46379.625, 3), "2026-12-23 15:00:00"},
        CellCase{{"SecondsRoundedIntoTheNextDay"}, numberCell(46379.9999999, 3), "2026-12-24 00:00:00"},
        CellCase{{"Time"}, numberCell(0.4375, 4), "10:30:00"},
        CellCase{{"DayInQuotesIsNoDate"}, numberCell(46380, 5), "46380"},
        CellCase{{"ColourInBracketsIsNoDate"}, numberCell(46380, 6), "46380"},
        CellCase{{"ElapsedHours"}, numberCell(0.5, 7), "12:00:00"},
        CellCase{{"LastOfFebruary1900"}, numberCell(59, 1), "1900-02-28"},
        CellCase{{"LeapDayExcelCounts"}, numberCell(60, 1), "1900-02-29"},
        CellCase{{"FirstOfMarch1900"}, numberCell(61, 1), "1900-03-01"},
        CellCase{{"After2100"}, numberCell(73110, 1), "2100-03-01"},
        CellCase{{"NegativeDateIsANumber"}, numberCell(-1, 1), "-1"},
        CellCase{{"RkDate"}, record(0x027E, cell(0, 0, 1) + u32(46380u << 2 | 2)), "2026-12-24"},
        CellCase{{"FormulaNumber"}, formula(number(50.5)), "50.5"},
        CellCase{{"FormulaDate"}, formula(number(46381), 1), "2026-12-25"},
        CellCase{
            {"FormulaText"}, formula(specialResult(0, 0)) + record(0x0207, unicodeString(QStringLiteral("ab"))), "ab"},
        CellCase{{"FormulaTextAfterSharedFormula"},
                 formula(specialResult(0, 0)) + record(0x04BC, QByteArray(8, '\0')) +
                     record(0x0207, unicodeString(QStringLiteral("ab"))),
                 "ab"},
        CellCase{{"FormulaEmptyText"}, formula(specialResult(3, 0)), ""},
        CellCase{{"FormulaBoolean"}, formula(specialResult(1, 1)), "1"},
        CellCase{{"FormulaError"}, formula(specialResult(2, 0x07)), "#DIV/0!"},
        CellCase{{"Boolean"}, record(0x0205, cell(0, 0) + QByteArray("\x01\x00", 2)), "1"},
        CellCase{{"Error"}, record(0x0205, cell(0, 0) + QByteArray("\x2A\x01", 2)), "#N/A"},
        CellCase{{"StringWithoutFormulaIsNoCell"}, record(0x0207, unicodeString(QStringLiteral("ab"))), ""},
        CellCase{{"CellsOfAChartInTheSheetAreNotRead"},
                 bof(0x0020) + numberCell(9) + record(0x000A, {}) + record(0x00FD, cell(0, 0) + u32(0)),
                 "code"}),
    testsupport::byLabel);

TEST_F(XlsSheetTest, MulRkFillsItsColumnsAndRowsCountFromTheFirst) {
    // A MULRK record holds the row, the first column, a format and RK value for each cell, then
    // the last column. Row 2 and columns 1 to 2 are B3 and C3, so the last row is 3 although the
    // two rows above have no cells.
    const QByteArray mulRk = u16(2) + u16(1) + u16(0) + u32(7u << 2 | 2) + u16(1) + u32(46380u << 2 | 2) + u16(2);
    const auto sheet = mavu::office::openSheet(book(record(0x00BD, mulRk)), QStringLiteral("Sheet1"));
    EXPECT_EQ(sheet->lastRow(), 3);
    std::vector<QString> cells;
    sheet->readRow(3, 4, cells);
    EXPECT_EQ(cells, (std::vector<QString>{"", "7", "2026-12-24", ""}));
}

TEST_F(XlsSheetTest, DatesOfThe1904SystemCountFromItsFirstDay) {
    // Record 0x0022 with 1 selects the 1904 system, where serial 0 is 1 January 1904 and serial 1
    // the day after.
    const QString path =
        book(numberCell(1, 1) + record(0x00FD, cell(1, 0) + u32(0)), record(0x0022, u16(1)) + globals());
    EXPECT_EQ(mavu::office::openSheet(path, QString())->cell(1, 1), QStringLiteral("1904-01-02"));
}

TEST_F(XlsSheetTest, Excel95WorkbookReadsItsTextsInItsCodePage) {
    // A BIFF5 stream "Book": texts are bytes of the code page (936, GBK), formats' codes have a length of one byte.
    const QByteArray name = toGbk(QStringLiteral("浦发银行"));
    QByteArray label = cell(0, 0);
    // The length counts bytes, not characters: the four Chinese characters are eight bytes of GBK.
    put16(label, quint16(name.size()));
    const QByteArray code("yyyy-mm-dd");
    const QByteArray globalRecords =
        record(0x0042, u16(936)) + record(0x041E, u16(164) + char(code.size()) + code) + xf(0) + xf(164);
    const QByteArray date = record(0x0203, cell(0, 1, 1) + number(46380));
    const QByteArray stream = workbookStream(globalRecords, "Sheet1", record(0x0204, label + name) + date, 0x0500);
    const QString path = m_dir.filePath(QStringLiteral("old.xls"));
    ASSERT_TRUE(testsupport::writeFile(path, compoundFile(stream, QStringLiteral("Book"))));
    std::vector<QString> cells;
    mavu::office::openSheet(path, QStringLiteral("Sheet1"))->readRow(1, 2, cells);
    EXPECT_EQ(cells, (std::vector<QString>{"浦发银行", "2026-12-24"}));
}

TEST_F(XlsSheetTest, SharedStringsGoOnInContinueRecords) {
    // "abc" then "中文" split after "a" and after "中": the characters go on in the next record after a flags
    // byte, which may change their width; a rich text's runs follow its characters.
    QByteArray first = u32(2) + u32(2) + u16(3) + char(0x08) + u16(1) + "a";
    // The four zero bytes after "bc" are the one formatting run announced in the first record. A
    // reader that did not step over them would take them for the length of the second string.
    QByteArray second = QByteArray(1, 0x00) + "bc" + u32(0) + u16(2) + char(1) + u16(0x4E2D);
    QByteArray third = QByteArray(1, 0x01) + u16(0x6587);
    const QByteArray strings = record(0x00FC, first) + record(0x003C, second) + record(0x003C, third);
    const auto sheet = mavu::office::openSheet(
        book(record(0x00FD, cell(0, 0) + u32(0)) + record(0x00FD, cell(0, 1) + u32(1)), strings), QString());
    EXPECT_EQ(sheet->cell(1, 1), QStringLiteral("abc"));
    EXPECT_EQ(sheet->cell(1, 2), QStringLiteral("中文"));
}

TEST_F(XlsSheetTest, SheetNamesAndAMissingSheet) {
    const QString path = book(numberCell(1));
    EXPECT_EQ(mavu::office::sheetNames(path), QStringList{QStringLiteral("Sheet1")});
    try {
        mavu::office::openSheet(path, QStringLiteral("Sheet2"));
        FAIL();
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("工作表[Sheet2]不存在!"));
    }
}

struct RefusalCase : testsupport::LabelledCase {
    QByteArray records;
    const char* message; ///< after the file's name
};

class XlsRefusalTest : public XlsSheetTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(XlsRefusalTest, NamesTheFault) {
    EXPECT_EQ(refusal(GetParam().records), QString::fromUtf8(GetParam().message));
}

// The messages name cells as a user sees them: row 4 and column 2 of the record are C5, and column
// 256 is IW, the first past IV. The bare header announces 0x1FFF bytes that the stream does not
// hold, and the last case a string of nine characters with two present.
INSTANTIATE_TEST_SUITE_P(
    Sheets, XlsRefusalTest,
    testing::Values(RefusalCase{{"SharedStringPastTheTable"},
                                record(0x00FD, cell(4, 2) + u32(2)),
                                "不是有效的Excel文件: 工作表[Sheet1]的单元格[C5]的共享字符串序号[2]超出范围"},
                    RefusalCase{{"ColumnPastIV"},
                                numberCell(1) + record(0x0203, cell(0, 256) + number(1)),
                                "不是有效的Excel文件: 工作表[Sheet1]的单元格[IW1]超出IV列"},
                    RefusalCase{{"RecordPastTheStream"}, QByteArray("\x03\x02\xFF\x1F", 4), "不是有效的Excel文件"},
                    RefusalCase{{"RecordShorterThanItsFields"}, record(0x0203, cell(0, 0)), "不是有效的Excel文件"},
                    RefusalCase{{"StringPastItsRecord"},
                                record(0x0204, cell(0, 0) + u16(9) + char(0) + "ab"),
                                "不是有效的Excel文件"}),
    testsupport::byLabel);

TEST_F(XlsSheetTest, FileThatIsNoCompoundFileIsRefused) {
    const QString path = m_dir.filePath(QStringLiteral("b.xls"));
    ASSERT_TRUE(testsupport::writeFile(path, QByteArray("not a workbook")));
    EXPECT_THROW(mavu::office::openSheet(path, QString()), MavuError);
    EXPECT_THROW(mavu::office::sheetNames(m_dir.filePath(QStringLiteral("missing.xls"))), MavuError);
}

/// Every cell of a sheet up to column 10, row by row.
QStringList textsOf(const QString& path, const QString& sheet) {
    const auto reader = mavu::office::openSheet(path, sheet);
    QStringList rows;
    std::vector<QString> cells;
    for (int row = 1; row <= reader->lastRow(); ++row) {
        // Ten columns are asked for whatever the row holds, so each joined row has nine bars and a
        // row without cells is bars alone.
        reader->readRow(row, 10, cells);
        rows.append(QStringList(cells.begin(), cells.end()).join(u'|'));
    }
    return rows;
}

TEST(WorkbookSavedAsXlsAndXlsx, ReadsTheSameTextsThroughBothReaders) {
    // tests/platform/office/data/dates.fods saved by LibreOffice as .xls and as .xlsx: date, date-and-time, Chinese
    // date and time cells, an 18-digit number, formulas (one of them a date), a number below a ten-thousandth.
    const QStringList expected = {
        "日期|时刻|中文日期|时间|编号|价格|金额|名称||",
        "2026-12-24|2026-12-23 15:00:00|1900-03-01|10:30:05|123456789012345000|12.625|50.5|浦发银行||",
        "|||||||||",
        "2026-12-25|1e-05|-7|1||||||",
    };
    // The same list serves both files, so a number or date that the two readers write differently
    // fails one of the checks.
    EXPECT_EQ(textsOf(QStringLiteral(MAVU_TEST_DATA_DIR "/dates.xls"), QStringLiteral("行情")), expected);
    EXPECT_EQ(textsOf(QStringLiteral(MAVU_TEST_DATA_DIR "/dates.xlsx"), QStringLiteral("行情")), expected);
}

} // namespace
