// The .xlsx worksheet reader on small workbooks written here, part by part.
#include <zip.h>

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/base/MavuError.h"
#include "platform/office/SheetReader.h"
#include "platform/office/SheetReaders.h"
#include "platform/office/XlsxPackage.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/Mutation.h"

namespace {

// Builds small .xlsx packages with libzip from XML parts held as strings and checks the texts, row
// counts and errors of the worksheet reader. Most tests replace one part through book() and read
// the sheet back through openSheet; parameterized cases do so for numbers, markup, date formats
// and refusals. Later tests work below that level: they change bytes of the finished package,
// inflate a part in steps of several sizes, or compare a sheet read in pieces with one scan of it.
// Mutated parts at the end must give a reading or the reader's own error, and the same in pieces
// as whole.
const char* kRels =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Target="/xl/worksheets/sheet2.xml"/>
</Relationships>)";
// A sheet's name leads through its r:id to a relationship and from there to the part. The target
// of One is relative to xl/, that of Two starts at the package root, so both forms are resolved.
// activeTab counts from 0, which makes Two the active sheet.
const char* kWorkbook =
    R"(<?xml version="1.0"?><workbook xmlns:r="r"><bookViews><workbookView activeTab="1"/></bookViews>
<sheets><sheet name="One" r:id="rId1"/><sheet name="Two" r:id="rId2"/></sheets></workbook>)";
// The second string is split into two runs, which have to be joined to give one text.
const char* kShared =
    R"(<?xml version="1.0"?><sst><si><t>code</t></si><si><r><t>浦</t></r><r><t>发</t></r></si></sst>)";
// Row numbers jump from 1 to 4 and row 1 leaves out B, so cells must be placed by their references
// and not by counting.
const char* kSheet1 = R"(<?xml version="1.0"?><worksheet><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" t="s"><v>1</v></c></row>
<row r="4"><c r="B4"><v>0.1</v></c><c r="C4" t="b"><v>1</v></c><c r="D4" t="inlineStr"><is><t>x</t></is></c></row>
</sheetData></worksheet>)";
// The one value 7 in A2 stands nowhere in sheet One, which lets a test tell which sheet was
// opened.
const char* kSheet2 =
    R"(<?xml version="1.0"?><worksheet><sheetData><row r="2"><c r="A2"><v>7</v></c></row></sheetData></worksheet>)";

/// Cell formats 0 General, 1 the built-in date 14, 2 a date and time code, 3 a day in quotes, 4 the built-in time
/// 47, 5 a number format of its own, 6 the built-in date and time 22, 7 a colour in brackets.
const char* kStyles = R"(<?xml version="1.0"?><styleSheet><numFmts count="3">
<numFmt numFmtId="164" formatCode="yyyy\-mm\-dd\ hh:mm:ss"/><numFmt numFmtId="165" formatCode="0.00&quot; d&quot;"/>
<numFmt numFmtId="166" formatCode="[Red]#,##0"/></numFmts><cellXfs count="8"><xf numFmtId="0"/><xf numFmtId="14"/>
<xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="47"/><xf numFmtId="4"/><xf numFmtId="22"/><xf numFmtId="166"/>
</cellXfs></styleSheet>)";

class XlsxSheetTest : public testing::Test {
protected:
    /// The workbook of the parts above, with sheet One, the shared strings and the workbook part replaced when
    /// given.
    QString book(const std::string& sheet1 = kSheet1, const std::string& shared = kShared,
                 const std::string& workbook = kWorkbook) {
        const QString path = m_dir.filePath(QStringLiteral("a.xlsx"));
        int error = 0;
        // Truncating drops the package of an earlier call, as each call in a test writes the same
        // a.xlsx. A test that needs two workbooks at once has to rename the first.
        zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        for (const auto& [name, text] :
             std::vector<std::pair<const char*, std::string_view>>{{"xl/workbook.xml", workbook},
                                                                   {"xl/_rels/workbook.xml.rels", kRels},
                                                                   {"xl/sharedStrings.xml", shared},
                                                                   {"xl/styles.xml", kStyles},
                                                                   {"xl/worksheets/sheet1.xml", sheet1},
                                                                   {"xl/worksheets/sheet2.xml", kSheet2}}) {
            // The source does not copy the text, and libzip reads it only in zip_close. The
            // strings behind the views are parameters or constants, so they live until then; a
            // string made inside the loop would not.
            zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
            zip_file_add(archive, name, source, ZIP_FL_OVERWRITE);
        }
        // Only here are the parts compressed and written, so this result stands for the whole
        // package.
        EXPECT_EQ(zip_close(archive), 0);
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(XlsxSheetTest, NamedSheetReadsEveryKindOfCell) {
    const auto sheet = mavu::office::openSheet(book(), QStringLiteral("One"));
    EXPECT_EQ(sheet->lastRow(), 4);
    EXPECT_EQ(sheet->cell(1, 1), QStringLiteral("code"));
    EXPECT_EQ(sheet->cell(1, 2), QString());
    EXPECT_EQ(sheet->cell(1, 3), QStringLiteral("浦发"));
    EXPECT_EQ(sheet->cell(4, 2), QStringLiteral("0.1"));
    // A boolean reads as TRUE here, while the .xls reader gives 1 for the same kind of cell.
    // Callers that take both formats meet both texts.
    EXPECT_EQ(sheet->cell(4, 3), QStringLiteral("TRUE"));
    EXPECT_EQ(sheet->cell(4, 4), QStringLiteral("x"));
    // A cell past the last row and column is no error; it reads as empty, like the gap at B1.
    EXPECT_EQ(sheet->cell(9, 9), QString());
}

TEST_F(XlsxSheetTest, SheetNamesAreListedInTheirOrder) {
    EXPECT_EQ(mavu::office::sheetNames(book()), QStringList({"One", "Two"}));
}

TEST_F(XlsxSheetTest, AWorkbookUnderAnXlsNameIsReadByItsContent) {
    // The module's exports write this content under the ".xls" names of the interfaces.
    const QString xls = m_dir.filePath(QStringLiteral("export.xls"));
    // The rename moves a.xlsx away, so from here on the content exists only under the .xls name.
    ASSERT_TRUE(QFile::rename(book(), xls));
    EXPECT_EQ(mavu::office::sheetNames(xls), QStringList({"One", "Two"}));
    EXPECT_EQ(mavu::office::openSheet(xls, QStringLiteral("Two"))->cell(2, 1), QStringLiteral("7"));
}

TEST_F(XlsxSheetTest, WithoutANameTheActiveSheetIsRead) {
    const auto sheet = mavu::office::openSheet(book(), QString());
    EXPECT_EQ(sheet->lastRow(), 2);
    EXPECT_EQ(sheet->cell(2, 1), QStringLiteral("7"));
}

TEST_F(XlsxSheetTest, MissingSheetIsNamed) {
    try {
        mavu::office::openSheet(book(), QStringLiteral("Three"));
        FAIL();
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("工作表[Three]不存在!"));
    }
}

TEST_F(XlsxSheetTest, RowIsReadInOnePassOverItsColumns) {
    const auto sheet = mavu::office::openSheet(book(), QStringLiteral("One"));
    // The old entry must be gone after the first read: readRow replaces the content and leaves as
    // many entries as columns were asked for. The calls below also go back from row 4 to row 1, so
    // rows need not be read in order, and row 2, which the sheet does not have, gives three empty
    // texts.
    std::vector<QString> cells{QStringLiteral("left over")};
    sheet->readRow(4, 5, cells);
    EXPECT_EQ(cells, (std::vector<QString>{"", "0.1", "TRUE", "x", ""}));
    sheet->readRow(1, 2, cells);
    EXPECT_EQ(cells, (std::vector<QString>{"code", ""}));
    sheet->readRow(2, 3, cells);
    EXPECT_EQ(cells, (std::vector<QString>{"", "", ""}));
}

TEST_F(XlsxSheetTest, PhoneticGuidesAndTrailingEmptyRowsAreNotRead) {
    // The rPh element holds the reading of the characters and has a t element of its own, which
    // must not be added to the string. The second string is empty on purpose, for cell A3.
    const char* shared = R"(<?xml version="1.0"?><sst><si><t>漢字</t><rPh sb="0" eb="2"><t>かんじ</t></rPh></si>
<si><t></t></si></sst>)";
    const char* rows = R"(<?xml version="1.0"?><worksheet><sheetData>
<row r="2"><c r="A2" t="s"><v>0</v></c></row><row r="3"><c r="A3" t="s"><v>1</v></c><c r="B3"/></row>
</sheetData></worksheet>)";
    const auto sheet = mavu::office::openSheet(book(rows, shared), QStringLiteral("One"));
    // A3 points to an empty string and B3 has no value, so row 3 shows nothing and does not count.
    EXPECT_EQ(sheet->lastRow(), 2);
    EXPECT_EQ(sheet->cell(2, 1), QStringLiteral("漢字"));
}

struct NumberCase : testsupport::LabelledCase {
    const char* stored;
    const char* shown;
};

class XlsxNumberTest : public XlsxSheetTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(XlsxNumberTest, ReadsAsItsShortestText) {
    // The cell has no t attribute, so its value is taken as a number.
    const std::string rows = std::string(R"(<?xml version="1.0"?><worksheet><sheetData><row r="1"><c r="A1"><v>)") +
                             GetParam().stored + "</v></c></row></sheetData></worksheet>";
    const auto sheet = mavu::office::openSheet(book(rows), QStringLiteral("One"));
    EXPECT_EQ(sheet->cell(1, 1), QString::fromLatin1(GetParam().shown));
}

// A number is shown by the fewest digits that read back as the same double: 0.10000000000000001
// and 0.1 are one double and give 0.1. Up to 21 digits before the point it is written out with
// zeros, so 123456789012345678 becomes 123456789012345680; with 22 digits the exponent form
// starts. At the small end 0.0001 is still written out and 0.00001 becomes 1e-05. What is no
// number stays as it is stored.
INSTANTIATE_TEST_SUITE_P(
    Values, XlsxNumberTest,
    testing::Values(NumberCase{{"Integer"}, "100000", "100000"}, NumberCase{{"Negative"}, "-7.5", "-7.5"},
                    NumberCase{{"Fraction"}, "0.0625", "0.0625"}, NumberCase{{"TenThousandth"}, "0.0001", "0.0001"},
                    NumberCase{{"BelowATenThousandth"}, "0.00001", "1e-05"}, NumberCase{{"Exponent"}, "1E-3", "0.001"},
                    NumberCase{{"SeventeenDigits"}, "3.0000000000000004", "3.0000000000000004"},
                    NumberCase{{"TrailingZero"}, "2.50", "2.5"}, NumberCase{{"LeadingZero"}, "007", "7"},
                    NumberCase{{"FifteenDigits"}, "123456789012345", "123456789012345"},
                    NumberCase{{"SixteenDigits"}, "1234567890123456", "1234567890123456"},
                    NumberCase{{"EighteenDigits"}, "123456789012345678", "123456789012345680"},
                    NumberCase{{"EighteenDigitsWithAnExponent"}, "1.2345678901234568E+17", "123456789012345680"},
                    NumberCase{{"TwentyOneDigits"}, "123456789012345678901", "123456789012345680000"},
                    NumberCase{{"TwentyTwoDigits"}, "1234567890123456789012", "1.2345678901234568e+21"},
                    NumberCase{{"NegativeZero"}, "-0", "0"}, NumberCase{{"PlusSign"}, "+2.5", "2.5"},
                    NumberCase{{"ExponentOfZeros"}, "1.5e-007", "1.5e-07"},
                    NumberCase{{"FifteenDecimals"}, "0.123456789012345", "0.123456789012345"},
                    NumberCase{{"CachedResultOfSeventeenDigits"}, "0.10000000000000001", "0.1"},
                    NumberCase{{"NoNumber"}, "abc", "abc"}),
    testsupport::byLabel);

/// A worksheet of one row of the cells given.
std::string rowSheet(std::string_view cells) {
    return std::string(R"(<?xml version="1.0"?><worksheet><sheetData><row r="1">)") + std::string(cells) +
           "</row></sheetData></worksheet>";
}

struct MarkupCase : testsupport::LabelledCase {
    const char* cells;
    const char* shown; ///< the text of cell A1
};

class XlsxMarkupTest : public XlsxSheetTest, public testing::WithParamInterface<MarkupCase> {};

// These cases hold the scanner to what a tree of the document would give for the same markup,
// including input that a strict XML parser would turn down, such as an attribute given twice.
TEST_P(XlsxMarkupTest, ReadsAsATreeReadsIt) {
    const auto sheet = mavu::office::openSheet(book(rowSheet(GetParam().cells)), QStringLiteral("One"));
    EXPECT_EQ(sheet->cell(1, 1), QString::fromUtf8(GetParam().shown));
}

// References are decoded only when complete: &#115; in the attribute becomes s and makes the cell
// a shared string, while &amp without its semicolon stays as written. Code point 128512 lies
// outside the 16-bit range and needs two QChars. The text of an element ends at the first comment
// or child, so a<!-- b -->c gives a, but of two v elements in a cell the later one counts. Cells
// without a reference take the next column, so the second of them is B1.
INSTANTIATE_TEST_SUITE_P(
    Cells, XlsxMarkupTest,
    testing::Values(
        MarkupCase{{"NamedEntities"},
                   R"(<c r="A1" t="inlineStr"><is><t>a&amp;b&lt;&gt;&quot;&apos;</t></is></c>)",
                   R"(a&b<>"')"},
        MarkupCase{{"CharacterReferences"}, R"(<c r="A1" t="str"><v>&#65;&#x42;&#x4e2D;&#128512;</v></c>)", "AB中😀"},
        MarkupCase{{"NoReference"},
                   R"(<c r="A1" t="str"><v>&amp &unknown; &#; &#x; &#12a;</v></c>)",
                   "&amp &unknown; &#; &#x; &#12a;"},
        MarkupCase{{"Cdata"}, R"(<c r="A1" t="inlineStr"><is><t><![CDATA[<b> &amp; ]]></t></is></c>)", "<b> &amp; "},
        MarkupCase{{"LineEnds"}, "<c r=\"A1\" t=\"str\"><v>a\r\nb\rc</v></c>", "a\nb\nc"},
        MarkupCase{{"BlanksAloneAreNoText"}, R"(<c r="A1" t="str"><v>  </v></c>)", ""},
        MarkupCase{{"FirstTextOfTheElement"}, R"(<c r="A1" t="str"><v>a<!-- b -->c<x>d</x></v></c>)", "a"},
        MarkupCase{{"LastValueAndAttribute"}, R"(<c r="A1" t="n" t="str"><v>1</v><v>x</v></c>)", "x"},
        MarkupCase{{"EscapedAttribute"}, R"(<c r="A1" t='&#115;'><v>0</v></c>)", "code"},
        MarkupCase{{"SharedIndexWithBlanks"}, R"(<c r="A1" t="s"><v> 1</v></c>)", "浦发"},
        MarkupCase{{"RunsWithoutPlainText"},
                   R"(<c r="A1" t="inlineStr"><is><r><rPr/><t>a</t></r><r><t>b</t><t>x</t></r></is></c>)",
                   "ab"},
        MarkupCase{
            {"EmptyElementsAndComments"}, R"(<!-- a --><c r="B1"/><c r="A1" t="b"><v>0</v></c><?pi x?>)", "FALSE"},
        MarkupCase{{"CellsWithoutReference"}, R"(<c><v>1</v></c><c><v>2</v></c>)", "1"},
        MarkupCase{{"OtherElementsAreSkipped"},
                   R"(<x><c r="A1"><v>9</v></c></x><c r="A1"><f>SUM(B1)</f><v>3</v><is><t>y</t></is></c>)",
                   "3"}),
    testsupport::byLabel);

struct DateCase : testsupport::LabelledCase {
    // The position in cellXfs of kStyles, counted from 0, not a format id: 6 leads to numFmtId 22.
    int style;
    const char* stored;
    const char* shown;
};

class XlsxDateTest : public XlsxSheetTest, public testing::WithParamInterface<DateCase> {};

TEST_P(XlsxDateTest, ReadsAsItsFormatShowsIt) {
    const std::string cell =
        "<c r=\"A1\" s=\"" + std::to_string(GetParam().style) + "\"><v>" + GetParam().stored + "</v></c>";
    EXPECT_EQ(mavu::office::openSheet(book(rowSheet(cell)), QStringLiteral("One"))->cell(1, 1),
              QString::fromLatin1(GetParam().shown));
}

// The kind of format decides between three fixed shapes: date, date with time, or time. Format 47
// is one of minutes and seconds in Excel, yet 0.43755787037037 of a day, 37805 seconds, reads as
// 10:30:05 with its hours. The d in a quoted text or in [Red] does not make a date. Style 9 lies
// past the eight formats and leaves the plain number, as does a value that is no number.
INSTANTIATE_TEST_SUITE_P(Formats, XlsxDateTest,
                         testing::Values(DateCase{{"General"}, 0, "46380", "46380"},
                                         DateCase{{"BuiltInDate"}, 1, "46380", "2026-12-24"},
                                         DateCase{{"DateOfAFraction"}, 1, "46379.625", "2026-12-23"},
                                         DateCase{{"DateAndTimeCode"}, 2, "46379.625", "2026-12-23 15:00:00"},
                                         DateCase{{"BuiltInDateAndTime"}, 6, "46379.625", "2026-12-23 15:00:00"},
                                         DateCase{{"DayInQuotesIsNoDate"}, 3, "46380", "46380"},
                                         DateCase{{"BuiltInTime"}, 4, "0.43755787037037", "10:30:05"},
                                         DateCase{{"BuiltInNumber"}, 5, "46380.5", "46380.5"},
                                         DateCase{{"ColourInBracketsIsNoDate"}, 7, "46380", "46380"},
                                         DateCase{{"FormatPastTheStyles"}, 9, "46380", "46380"},
                                         DateCase{{"LeapDayExcelCounts"}, 1, "60", "1900-02-29"},
                                         DateCase{{"DateOfNoNumber"}, 1, "x", "x"}),
                         testsupport::byLabel);

TEST_F(XlsxSheetTest, DatesOfThe1904SystemCountFromItsFirstDay) {
    // The 11 is the length of <bookViews>, which the replacement writes again after the new
    // workbookPr element. A change to that tag in kWorkbook has to be followed here.
    const std::string workbook = std::string(kWorkbook).replace(std::string(kWorkbook).find("<bookViews>"), 11,
                                                                "<workbookPr date1904=\"1\"/><bookViews>");
    const auto sheet = mavu::office::openSheet(book(rowSheet(R"(<c r="A1" s="1"><v>1</v></c>)"), kShared, workbook),
                                               QStringLiteral("One"));
    EXPECT_EQ(sheet->cell(1, 1), QStringLiteral("1904-01-02"));
}

struct RefusalCase : testsupport::LabelledCase {
    const char* cells;
    const char* message; ///< after the file's name
};

class XlsxRefusalTest : public XlsxSheetTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(XlsxRefusalTest, NamesTheSheetAndCell) {
    try {
        mavu::office::openSheet(book(rowSheet(GetParam().cells)), QStringLiteral("One"));
        FAIL();
    } catch (const MavuError& error) {
        // The path ends at the first closing bracket, and the rest is compared in full, so the
        // sheet and the cell named in it are checked as well.
        EXPECT_EQ(error.message().mid(error.message().indexOf(u']') + 1), QString::fromUtf8(GetParam().message));
    }
}

// Several cases put a sound cell first, so that the message has to name the cell at fault and not
// the first of the row. The shared strings are numbered 0 and 1, which makes 2 the first index
// past the table. XFD is the last column of the format and is accepted, XFE is refused.
INSTANTIATE_TEST_SUITE_P(
    Cells, XlsxRefusalTest,
    testing::Values(RefusalCase{{"SharedIndexPastTheTable"},
                                R"(<c r="A1"><v>1</v></c><c r="C1" t="s"><v>2</v></c>)",
                                "不是有效的Excel文件: 工作表[One]的单元格[C1]的共享字符串序号[2]超出范围"},
                    RefusalCase{{"NegativeSharedIndex"},
                                R"(<c r="A1" t="s"><v>-1</v></c>)",
                                "不是有效的Excel文件: 工作表[One]的单元格[A1]的共享字符串序号无效"},
                    RefusalCase{{"SharedIndexOfNoDigits"},
                                R"(<c r="A1" t="s"><v>x</v></c>)",
                                "不是有效的Excel文件: 工作表[One]的单元格[A1]的共享字符串序号无效"},
                    RefusalCase{{"ColumnPastXfd"},
                                R"(<c r="XFD1"><v>1</v></c><c r="XFE1"><v>2</v></c>)",
                                "不是有效的Excel文件: 工作表[One]的单元格[XFE1]超出XFD列"},
                    RefusalCase{{"FourLetters"},
                                R"(<c r="AAAA1"><v>1</v></c>)",
                                "不是有效的Excel文件: 工作表[One]的单元格引用[AAAA1]无效"},
                    RefusalCase{{"ReferenceWithoutRow"},
                                R"(<c r="B"><v>1</v></c>)",
                                "不是有效的Excel文件: 工作表[One]的单元格引用[B]无效"},
                    RefusalCase{{"ReferenceWithoutColumn"},
                                R"(<c r="12"><v>1</v></c>)",
                                "不是有效的Excel文件: 工作表[One]的单元格引用[12]无效"}),
    testsupport::byLabel);

TEST_F(XlsxSheetTest, RowsOfBlanksFarDownAreNoRows) {
    const char* shared = R"(<?xml version="1.0"?><sst><si><t>code</t></si><si><t> </t></si></sst>)";
    // The 12 is the length of </sheetData>, so the new row lands as the last one of sheet One. Row
    // 1048576 is the last that the format allows.
    const std::string rows =
        std::string(kSheet1).replace(std::string(kSheet1).find("</sheetData>"), 12,
                                     R"(<row r="1048576"><c r="A1048576" t="s"><v>1</v></c></row></sheetData>)");
    const auto sheet = mavu::office::openSheet(book(rows, shared), QStringLiteral("One"));
    // Its only cell is a single blank, so the row does not count. If it did, a caller looping up
    // to lastRow would walk through more than a million rows.
    EXPECT_EQ(sheet->lastRow(), 4);
    EXPECT_EQ(sheet->cell(2, 1), QString());
}

TEST_F(XlsxSheetTest, DocumentTypeAndByteOrderMarkAreSkipped) {
    // The entity's value holds a > inside its quotes, within the brackets of the DOCTYPE. Skipping
    // to the first > would end the declaration too early and leave its rest as content.
    const std::string rows = "\xEF\xBB\xBF<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"x>\">]><worksheet>"
                             "<sheetData><row><c><v>5</v></c></row></sheetData></worksheet>";
    EXPECT_EQ(mavu::office::openSheet(book(rows), QStringLiteral("One"))->cell(1, 1), QStringLiteral("5"));
}

/// True when opening and reading every cell of the workbook either works or raises the reader's error.
void readWhole(const QString& path) {
    // An exception of another type is not caught here, so it ends the test as a failure.
    try {
        const auto sheet = mavu::office::openSheet(path, QStringLiteral("One"));
        std::vector<QString> cells;
        for (int row = 1; row <= sheet->lastRow(); ++row) {
            sheet->readRow(row, 8, cells);
        }
    } catch (const MavuError& error) {
        // The message may go on after this text with a sheet and a cell, so it is searched for and
        // not compared as a whole.
        EXPECT_TRUE(error.message().contains(QStringLiteral("]不是有效的Excel文件"))) << error.message().toStdString();
    }
}

TEST_F(XlsxSheetTest, MalformedPartsAreAClearError) {
    const std::string sheet = kSheet1;
    // The list cuts sheet One after its first byte, in the middle and before its last one, then
    // gives a part without a root element, tags closed in the wrong order, attributes without
    // proper quotes, and CDATA and comments that never end.
    for (const std::string& rows :
         {sheet.substr(0, 1), sheet.substr(0, sheet.size() / 2), sheet.substr(0, sheet.size() - 1),
          std::string(R"(<?xml version="1.0"?>)"), rowSheet("<c><v>1</c></v>"), rowSheet("<c><v>1</v></c></x>"),
          rowSheet("<c r=A1><v>1</v></c>"), rowSheet("<c r=\"A1><v>1</v></c>"), rowSheet("<c><![CDATA[x</c>"),
          rowSheet("<c><!-- x</c>"), rowSheet("<c><!x></c>"), rowSheet("< c/>")}) {
        EXPECT_THROW(mavu::office::openSheet(book(rows), QStringLiteral("One")), MavuError) << rows;
        // Sheet One is sound here and the broken text takes the place of the shared strings, so
        // opening the sheet must fail on that part too.
        EXPECT_THROW(mavu::office::openSheet(book(kSheet1, rows), QStringLiteral("One")), MavuError) << rows;
    }
}

TEST_F(XlsxSheetTest, PartNotMatchingItsChecksumIsAClearError) {
    const QString path = book();
    // Sheet One stored as it stands, then one of its values changed behind the package's checksum.
    int error = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), 0, &error);
    // Stored without compression, the sheet's text stands in the file as it is, so the value can
    // be found and changed by a plain search below.
    zip_set_file_compression(archive, zip_uint64_t(zip_name_locate(archive, "xl/worksheets/sheet1.xml", 0)),
                             ZIP_CM_STORE, 0);
    ASSERT_EQ(zip_close(archive), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype value = bytes.indexOf("<v>0.1</v>");
    // Without this check a failed search would give -1, and the next line would change a byte near
    // the start of the file.
    ASSERT_GE(value, 0);
    // Five bytes into <v>0.1</v> is the 1, so the value becomes 0.2. The length stays the same,
    // which leaves the sizes and offsets of the package right and only the checksum at odds.
    bytes[value + 5] = '2';
    file.seek(0);
    file.write(bytes);
    file.close();
    try {
        mavu::office::openSheet(path, QStringLiteral("One"));
        FAIL();
    } catch (const MavuError& error) {
        // Nothing may follow the text: a part that fails as a whole is reported without a sheet or
        // cell.
        EXPECT_TRUE(error.message().endsWith(QStringLiteral("]不是有效的Excel文件"))) << error.message().toStdString();
    }
}

/// The file's bytes, and where the compressed data of the named part and the sizes of its central directory entry
/// lie in them.
struct PackageBytes {
    explicit PackageBytes(const QString& path) : file(path) {
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        bytes = file.readAll();
    }
    /// The offset of the part's local header ("PK\3\4", or its central entry for "PK\1\2").
    qsizetype header(const QByteArray& signature, const QByteArray& name, qsizetype nameAt) const {
        // The four signature bytes belong to every part's header and may also turn up in
        // compressed data, so a hit counts only if the name stands where that kind of header keeps
        // it. The search goes on one byte further after a miss and gives -1 when no header fits.
        for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 1)) {
            if (bytes.mid(at + nameAt, name.size()) == name) {
                return at;
            }
        }
        return -1;
    }
    quint32 number(qsizetype at, int size) const {
        quint32 value = 0;
        // Zip numbers have their lowest byte first, so the loop starts at the highest: the bytes
        // 08 00 give 8. The cast to quint8 keeps a byte of 0x80 or more from being extended with
        // its sign.
        for (int i = size - 1; i >= 0; --i) {
            value = value << 8 | quint8(bytes[at + i]);
        }
        return value;
    }
    // Always writes four bytes, lowest first, so it suits the size fields but not the two-byte
    // ones that number() can read.
    void setNumber(qsizetype at, quint32 value) {
        for (int i = 0; i < 4; ++i, value >>= 8) {
            bytes[at + i] = char(value & 0xFF);
        }
    }
    void save() {
        file.seek(0);
        file.write(bytes);
        // The file stays open here while the reader opens it by its path, so the bytes must leave
        // the buffer first. The content never changes its length, so writing from the start
        // replaces all of it.
        file.flush();
    }

    QFile file;
    QByteArray bytes;
};

TEST_F(XlsxSheetTest, DeflatedPartsReadInAnyStepsReadWhole) {
    // However small the steps of output, the inflater's held bytes come out after its input has ended.
    std::string sheet = kSheet1;
    for (int row = 5; row < 400; ++row) {
        // The 25 bytes at the end are a line feed and the two closing tags, so the rows go in
        // after row 4. With nearly 400 rows the part is longer than the largest step of 4096
        // bytes, and even that step needs more than one round.
        sheet.insert(sheet.size() - 25,
                     "<row r=\"" + std::to_string(row) + "\"><c><v>" + std::to_string(row * 7) + "</v></c></row>");
    }
    const QString path = book(sheet);
    // The part is given the bare archive pointer, so the archive has to be kept until the last
    // part is done.
    const auto archive = mavu::office::openArchive(path);
    for (const std::size_t step : {1, 2, 3, 7, 64, 1000, 4096}) {
        // Each step size takes a new part, so that its reading starts at the first byte.
        mavu::office::PackagePart part(archive.get(), "xl/worksheets/sheet1.xml", path);
        ASSERT_EQ(part.size(), sheet.size());
        std::string bytes(part.size(), '\0');
        std::size_t told = 0;
        // The callback is given the bytes done so far, not those of the last step; its last call
        // must name the whole size.
        part.read(bytes.data(), step, [&](std::size_t done) { told = done; });
        EXPECT_EQ(bytes, sheet) << "in steps of " << step;
        EXPECT_EQ(told, sheet.size()) << "in steps of " << step;
    }
}

TEST_F(XlsxSheetTest, DeflatedPartsAreCheckedAsTheyInflate) {
    // Every byte of sheet One's deflated data changed in turn, and its size told one byte short or long: each
    // reads as it was written or is the reader's error, never another reading.
    const QString path = book();
    const QByteArray name("xl/worksheets/sheet1.xml");
    // Copied by a separate object that is gone before the package is opened for writing. It is
    // what the bytes are set back to after each change.
    const QByteArray original = PackageBytes(path).bytes;
    PackageBytes package(path);
    // The name follows the fixed fields, which take 30 bytes in a local header and 46 in a central
    // entry.
    const qsizetype local = package.header("PK\x03\x04", name, 30);
    const qsizetype central = package.header("PK\x01\x02", name, 46);
    ASSERT_GE(local, 0);
    ASSERT_GE(central, 0);
    // Were the part stored instead of deflated, the changes below would never reach the inflater.
    ASSERT_EQ(package.number(local + 8, 2), 8u) << "the part is deflated";
    // The data begins after the local header's fixed fields, its name and its extra field, whose
    // lengths stand at 26 and 28. The extra field may differ from that of the central entry, so
    // the local lengths are used.
    const qsizetype data = local + 30 + qsizetype(package.number(local + 26, 2) + package.number(local + 28, 2));
    const quint32 compressed = package.number(central + 20, 4);
    const quint32 size = package.number(central + 24, 4);
    // A changed byte may by chance still inflate to the same text, so opening is allowed, but then
    // the cells must be those written. Afterwards only the bytes in memory are restored; the file
    // keeps the change until the next save.
    const auto expectReadAsWrittenOrError = [&](const std::string& label) {
        package.save();
        try {
            const auto sheet = mavu::office::openSheet(path, QStringLiteral("One"));
            EXPECT_EQ(sheet->lastRow(), 4) << label;
            EXPECT_EQ(sheet->cell(4, 2), QStringLiteral("0.1")) << label;
            EXPECT_EQ(sheet->cell(4, 4), QStringLiteral("x")) << label;
        } catch (const MavuError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("]不是有效的Excel文件"))) << label;
        }
        package.bytes = original;
    };
    // The exclusive or with a value other than zero changes every byte, whatever it was, so no
    // round tests the original.
    for (quint32 i = 0; i < compressed; ++i) {
        package.bytes[data + i] = char(package.bytes[data + i] ^ 0x5A);
        expectReadAsWrittenOrError("byte " + std::to_string(i));
    }
    // Both headers are given the same wrong size, so they agree with each other and only the
    // inflated data can contradict them. Here a reading as written is not accepted, it must be the
    // error.
    for (const quint32 told : {size - 1, size + 1}) {
        package.setNumber(local + 22, told);
        package.setNumber(central + 24, told);
        package.save();
        EXPECT_THROW(mavu::office::openSheet(path, QStringLiteral("One")), MavuError) << "size " << told;
        package.bytes = original;
    }
}

/// Every cell of sheet One up to column 6, row by row, read in pieces of `pieceBytes`; or the reader's error.
std::string readingOf(const QString& path, std::size_t pieceBytes) {
    try {
        const auto sheet = mavu::office::openXlsxSheet(path, QStringLiteral("One"), pieceBytes);
        std::string reading = std::to_string(sheet->lastRow()) + " rows\n";
        std::vector<QString> cells;
        for (int row = 1; row <= sheet->lastRow(); ++row) {
            sheet->readRow(row, 6, cells);
            for (const QString& cell : cells) {
                // A null text is written as a dash and an empty one as nothing, so the comparison
                // also catches a cell that is missing in one reading and empty in the other.
                reading += (cell.isNull() ? "-" : cell.toStdString()) + "|";
            }
            reading += "\n";
        }
        return reading;
    } catch (const MavuError& error) {
        // The error's text takes the place of the reading, so a sheet refused in one scan must be
        // refused with the same words in pieces.
        return error.message().toStdString();
    }
}

/// Read in pieces on threads of their own, the sheet reads as read in one scan.
void expectSameInPieces(const QString& path) {
    // A piece of 2 to the 40 bytes is larger than any part written here, so the sheet is read in
    // one scan.
    const std::string whole = readingOf(path, std::size_t(1) << 40);
    for (const std::size_t pieceBytes : {1, 3000, 5000}) {
        EXPECT_EQ(readingOf(path, pieceBytes), whole) << "in pieces of " << pieceBytes;
    }
}

/// A worksheet of 40 rows of a number, a shared string and an inline string, with `odd` written after each.
std::string sheetOfRows(std::string_view odd) {
    std::string sheet = R"(<?xml version="1.0"?><worksheet><sheetData>)";
    for (int row = 1; row <= 40; ++row) {
        const std::string r = std::to_string(row);
        // The shared index is the row modulo 2, so it stays within the two strings of kShared, and
        // neighbouring rows differ.
        sheet += "<row r=\"" + r + "\"><c r=\"A" + r + "\"><v>" + r + ".5</v></c><c r=\"C" + r + "\" t=\"s\"><v>" +
                 std::to_string(row % 2) + "</v></c><c r=\"D" + r + "\" t=\"inlineStr\"><is><t>i" + r +
                 "</t></is></c></row>";
        // Repeating it after all 40 rows puts it near a cut wherever the pieces happen to begin.
        sheet += odd;
    }
    return sheet + "</sheetData></worksheet>";
}

struct PiecesCase : testsupport::LabelledCase {
    const char* odd; ///< what stands between some of the rows
};

class XlsxPiecesTest : public XlsxSheetTest, public testing::WithParamInterface<PiecesCase> {};

TEST_P(XlsxPiecesTest, ReadsAsOneScan) {
    expectSameInPieces(book(sheetOfRows(GetParam().odd)));
}

// Several cases put something that looks like a row where there is none: in a comment, in CDATA or
// inside another element. Others make a row depend on what came before, by leaving out its number
// or using one again. A piece that begins there cannot tell this from its own bytes. Only the
// sameness of the readings is checked, so a case such as row 2000000, which is past the last row,
// needs no expected text.
INSTANTIATE_TEST_SUITE_P(
    Sheets, XlsxPiecesTest,
    testing::Values(
        PiecesCase{{"RowsAlone"}, ""}, PiecesCase{{"LinesBetweenRows"}, "\n  \r\n\t"},
        PiecesCase{{"RowsInAComment"}, R"(<!-- <row r="2"><c r="A2"><v>9</v></c></row> <row r="3"/> -->)"},
        PiecesCase{{"RowsInATextOfCData"},
                   R"(<row r="41"><c r="B41" t="inlineStr"><is><t><![CDATA[<row r="5"/>)"
                   R"(<row r="6"><c t="inlineStr"><is><t>&lt;x</t></is></c></row><row r="6"><c t="inlineStr"><is><t>)"
                   R"(&lt;y</t></is></c></row><row r="6"><c t="inlineStr"><is><t>&lt;z</t></is></c></row>]]></t></is>)"
                   R"(</c></row>)"},
        PiecesCase{{"RowsInAnotherElement"}, R"(<x><row r="7"><c r="A7"><v>1</v></c></row> <row r="8"/></x>)"},
        PiecesCase{{"RowsWithoutNumbers"}, R"(<row><c><v>1</v></c></row><row><c r="B1"><v>2</v></c></row>)"},
        PiecesCase{{"RowsNumberedAgain"}, R"(<row r="3"><c r="A3"><v>33</v></c></row>)"},
        PiecesCase{{"TextsToDecode"},
                   R"(<row r="42"><c r="A42" t="inlineStr"><is><t>a&amp;b&#x4e2d;</t></is></c></row>)"
                   R"(<row r="43"><c r="A43" t="str"><v>x&#13;y</v></c></row>)"},
        PiecesCase{{"RowOutOfRange"}, R"(<row r="2000000"/>)"},
        PiecesCase{{"ClosedByAnotherName"}, "<row r=\"1\"></rw>"},
        PiecesCase{{"TrailingEmptyRows"}, R"(<row r="60"><c r="A60"/></row><row r="70"/>)"}),
    testsupport::byLabel);

TEST_F(XlsxSheetTest, PiecesBeginningInATextAreReadByTheScanBefore) {
    // Most of the part is one CDATA text holding rows whose texts hold references: the pieces begin in that text,
    // where reading them would decode the references in place, and the scan before them reads the text as it
    // stands.
    std::string rows;
    // One such row is 66 bytes, so the 60 make 3960 bytes of text, more than a piece of 3000.
    for (int i = 0; i < 60; ++i) {
        rows += R"(<row r="6"><c r="A6" t="inlineStr"><is><t>&lt;x</t></is></c></row>)";
    }
    const QString path = book(R"(<?xml version="1.0"?><worksheet><sheetData><row r="1"><c r="A1"><v>1</v></c></row>)"
                              R"(<row r="2"><c r="A2" t="inlineStr"><is><t><![CDATA[)" +
                              rows +
                              R"(]]></t></is></c></row><row r="3"><c r="A3"><v>3</v></c></row>)"
                              R"(</sheetData></worksheet>)");
    expectSameInPieces(path);
    // Compared with the text as written and not only with the single scan, since both readings
    // could be wrong in the same way. The &lt; must still stand in it undecoded.
    EXPECT_EQ(mavu::office::openXlsxSheet(path, QStringLiteral("One"), 1)->cell(2, 1), QString::fromStdString(rows));
}

TEST_F(XlsxSheetTest, MutatedPartsNeverReadPastTheirEnd) {
    // A fixed seed gives the same mutations in each run, so a failing round can be repeated.
    QRandomGenerator random(20261227);
    // The length is given because the last mark is a zero byte, at which a view made from the
    // literal alone would end.
    const std::string_view marks("<>/&;#x\"'=![]\0", 14); ///< markup bytes and a zero byte
    const std::string seeds[] = {kSheet1,
                                 rowSheet(R"(<c r="A1" t="inlineStr"><is><t>&#x4e2d;&amp;<![CDATA[x]]></t>)"
                                          R"(</is></c><c r="B1" t='s'><v>1</v></c>)"),
                                 sheetOfRows(R"(<!-- <row r="2"/> -->)")};
    for (const std::string& seed : seeds) {
        for (int round = 0; round < 150; ++round) {
            const std::string rows = testsupport::mutatedText(seed, round, 6, marks, random);
            // There is no expected text for a mutated part, only the rule that it reads or raises
            // the reader's error. It is tried as the sheet and as the shared strings, then once
            // more as a sheet in pieces, where the outcome must equal that of one scan.
            readWhole(book(rows));
            readWhole(book(kSheet1, rows));
            expectSameInPieces(book(rows));
        }
    }
}

} // namespace
