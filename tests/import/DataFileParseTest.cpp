// The data-file parser on small files the tests write: text, CSV, .xlsx and DBF, and mutated ones.
#include "import/DataFileParse.h"

#include <shapefil.h>
#include <xlsxwriter.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

// Each test gets a temporary folder of its own, so equal file names in different tests do not
// meet.
class DataFileParseTest : public testing::Test {
protected:
    // The extension in the name matters, as the parser picks its format by it. EXPECT is used
    // because ASSERT cannot stand in a function that returns a value.
    QString write(const char* name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }
    /// A workbook of one sheet "Data" whose rows hold the given texts from A1.
    QString workbook(const char* name, const std::vector<std::vector<const char*>>& rows) {
        return workbookAt(m_dir.filePath(QString::fromLatin1(name)), rows);
    }
    // Takes a full path, so a test can also put a workbook outside its own folder.
    static QString workbookAt(const QString& path, const std::vector<std::vector<const char*>>& rows) {
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Data");
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), rows[r][c], nullptr);
            }
        }
        // The file is written only by workbook_close, which also frees the book; neither book nor
        // sheet may be used afterwards.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return path;
    }
    /// Every row's values from the first.
    static std::vector<QStringList> rows(TDataFileParser& parser, int columns) {
        std::vector<QStringList> all;
        // Starting with First lets a test call this again on the same parser. It leaves the parser
        // past the last row, so First is needed before further fields are read. GetField throws
        // for a column the row lacks, so columns must not exceed the shortest row.
        for (parser.First(); !parser.Eof(); parser.Next()) {
            QStringList values;
            for (int c = 0; c < columns; ++c) {
                values.append(parser.GetField(c).GetValue());
            }
            all.push_back(values);
        }
        return all;
    }

    QTemporaryDir m_dir;
};

// One line of text and the fields expected from it. The content is written here as UTF-8 and
// stored as GBK; only the first character of the separator is used.
struct LineCase : testsupport::LabelledCase {
    const char* name;
    const char* separator;
    const char* content;
    std::vector<const char*> first;
};

class TextLineTest : public DataFileParseTest, public testing::WithParamInterface<LineCase> {};

TEST_P(TextLineTest, SplitsTheFirstDataLine) {
    const LineCase& c = GetParam();
    const auto parser = TDataFileParser::CreateEx(write(c.name, toGbk(QString::fromUtf8(c.content))),
                                                  QChar::fromLatin1(*c.separator), QString(), false, 1);
    parser->First();
    ASSERT_FALSE(parser->Eof());
    for (size_t i = 0; i < c.first.size(); ++i) {
        EXPECT_EQ(parser->GetField(int(i)).GetValue(), QString::fromUtf8(c.first[i])) << i;
    }
    // The index just past the expected fields must throw, which catches a line split into too many
    // parts. For "a   b" that is index 2.
    EXPECT_THROW(parser->GetField(int(c.first.size())), MavuError);
}

// Runs of a blank separator count as one, while two commas in a row keep an empty field between
// them. Ideographic spaces and tabs are trimmed like ordinary blanks, and a doubled quote inside
// quotes stands for one quote.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLineTest,
    testing::Values(LineCase{{"BlankSeparatorRuns"}, "a.txt", " ", "a   b\n", {"a", "b"}},
                    LineCase{{"CommaKeepsEmptyField"}, "a.txt", ",", "a,,b\n", {"a", "", "b"}},
                    LineCase{{"GbkText"}, "a.txt", "|", "证券|代码\n", {"证券", "代码"}},
                    LineCase{{"WideBlanksTrimmed"}, "a.txt", "|", "\u3000证券\u3000| 代码\t\n", {"证券", "代码"}},
                    LineCase{{"CsvQuotedComma"}, "a.csv", ",", "h1,h2,h3\nx,\"1,5\",y\n", {"h1", "h2", "h3"}},
                    LineCase{{"CsvDoubledQuote"}, "a.csv", ",", "\"say \"\"hi\"\"\",b\n", {"say \"hi\"", "b"}}),
    testsupport::byLabel);

TEST_F(DataFileParseTest, CsvRowsKeepQuotedCommasAndSkipBlankLines) {
    TDataFileParser parser(write("a.csv", "h1,h2,h3\nx,\"1,5\",y\n\n  \nz,2,w\n"), QString());
    EXPECT_EQ(rows(parser, 3), (std::vector<QStringList>{{"x", "1,5", "y"}, {"z", "2", "w"}}));
    QStringList header;
    EXPECT_TRUE(parser.GetHeader(&header));
    EXPECT_EQ(header, QStringList({"h1", "h2", "h3"}));
}

TEST_F(DataFileParseTest, EachRowHasItsOwnValuesAndLeavesThoseTakenBefore) {
    // The rows have three, two and three fields, so anything left over from the row before would
    // show.
    TDataFileParser parser(write("a.csv", "h1,h2,h3\n longer value ,\"a,b\",x\n1,2\n,,\n"), QString());
    parser.First();
    // These two are kept across the moves below and compared only at the end, to prove that later
    // rows do not write into values already handed out.
    const QString first = parser.GetField(0).GetValue();
    const QString quoted = parser.GetField(1).GetValue();
    parser.Next();
    EXPECT_EQ(parser.GetField(0).GetValue(), QStringLiteral("1"));
    EXPECT_EQ(parser.GetField(1).GetValue(), QStringLiteral("2"));
    // The second row has only two fields. Its third must throw and not give the x of the row
    // before.
    EXPECT_THROW(parser.GetField(2), MavuError);
    parser.Next();
    // The line ",," is a record of three empty fields, not a blank line to be skipped.
    EXPECT_EQ(parser.GetField(0).GetValue(), QString());
    EXPECT_EQ(parser.GetField(2).GetValue(), QString());
    EXPECT_EQ(first, QStringLiteral("longer value"));
    EXPECT_EQ(quoted, QStringLiteral("a,b"));
    parser.Next();
    EXPECT_TRUE(parser.Eof());
    EXPECT_THROW(parser.GetField(0), MavuError);
}

TEST_F(DataFileParseTest, CsvLineWithOneQuoteIsRefused) {
    TDataFileParser parser(write("a.csv", "h1,h2\nx,\"y\n"), QString());
    try {
        // The constructor stands outside the try, so the file must open without error; the
        // unpaired quote is raised only when its line is read.
        parser.First();
        FAIL();
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("数据有误！引号未成对出现！"));
    }
}

TEST_F(DataFileParseTest, TextHeaderKeepsQuotedBlanks) {
    TDataFileParser parser(write("a.txt", "code,\"full name\",short name\n1,2,3,4\n"), QString());
    QStringList header;
    parser.GetHeader(&header);
    // Split at blanks only, a quote in the middle of a word protects nothing, so "full name" is
    // cut in two.
    EXPECT_EQ(header, QStringList({"code,\"full", "name\",short", "name"}));
    const auto comma =
        TDataFileParser::CreateEx(write("b.txt", "code,\"full name\",short name\n1,2,3,4\n"), u',', QString(), true, 2);
    comma->GetHeader(&header);
    // With a comma given, the quoted name stays whole, but the blank in the unquoted "short name"
    // still splits the header: three names in the file become four.
    EXPECT_EQ(header, QStringList({"code", "full name", "short", "name"}));
}

TEST_F(DataFileParseTest, TextOfElevenLinesWithAHeaderHasTenRecords) {
    QByteArray content("h\n");
    for (int i = 0; i < 10; ++i) {
        content += QByteArray::number(i) + '\n';
    }
    TDataFileParser parser(write("a.txt", content), QString());
    // The header is not counted: eleven lines give ten records, and walking the file must agree
    // with RecordCount.
    EXPECT_EQ(parser.RecordCount(), 10);
    EXPECT_EQ(rows(parser, 1).size(), 10u);
}

TEST_F(DataFileParseTest, CreateExTakesTheHeaderFromLineOneAndDataFromItsRow) {
    const auto parser =
        TDataFileParser::CreateEx(write("a.txt", "h1,h2\nskip\nskip\nd1,d2\n"), u',', QString(), true, 4);
    parser->First();
    // The header says h2, so asking for H2 also shows that names are matched without regard to
    // case.
    EXPECT_EQ(parser->FieldByName(QStringLiteral("H2")).GetValue(), QStringLiteral("d2"));
}

TEST_F(DataFileParseTest, NullTextsReadAsEmpty) {
    TDataFileParser parser(write("a.csv", "a,b,c\nNULL,Nullable,x\n"), QString());
    // Set before First, so that it holds for the first row read.
    parser.NullTexts = QStringList({"null"});
    parser.First();
    EXPECT_EQ(parser.FieldByName(QStringLiteral("a")).GetValue(), QString());
    // "Nullable" reads as empty too: the entry "null" need not match the whole value, nor its
    // case.
    EXPECT_EQ(parser.FieldByName(QStringLiteral("b")).GetValue(), QString());
    EXPECT_EQ(parser.FieldByName(QStringLiteral("c")).GetValue(), QStringLiteral("x"));
}

TEST_F(DataFileParseTest, MissingHeaderNameAndMissingHeaderAreErrors) {
    TDataFileParser parser(write("a.csv", "a,b\n1,2\n"), QString());
    parser.First();
    try {
        parser.FieldByName(QStringLiteral("zz"));
        FAIL();
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("找不到字段zz"));
    }
    // With a default given, a missing name is no error: the result is a field holding the default,
    // trimmed like file data, so " d " reads as "d".
    EXPECT_EQ(parser.FindField(QStringLiteral("zz"), QStringLiteral(" d "))->GetValue(), QStringLiteral("d"));
    const auto headless = TDataFileParser::CreateEx(write("b.txt", "1 2\n"), u' ', QString(), false, 1);
    headless->First();
    // Without a header no name can be found, so even a plausible one throws.
    EXPECT_THROW(headless->FieldByName(QStringLiteral("a")), MavuError);
}

TEST_F(DataFileParseTest, ShortRowNamesTheRowAndColumn) {
    TDataFileParser parser(write("a.csv", "a,b,c\n1,2\n"), QString());
    parser.First();
    try {
        parser.FieldByName(QStringLiteral("c"));
        FAIL();
    } catch (const MavuError& error) {
        // Row and column are counted from 1 with the header as row 1, so the only data row is row
        // 2. The header knows c as the third column, but the row ends after two.
        EXPECT_EQ(error.message(), QStringLiteral("第2行没有第3列数据"));
    }
}

TEST_F(DataFileParseTest, DatIsAnOtherFileUnlessCreatedExtended) {
    const QString path = write("x.DAT", "a b\n1 2\n");
    // The same file gives two types: the plain constructor does not take .DAT for text, CreateEx
    // does. The upper-case extension is part of the test.
    EXPECT_EQ(TDataFileParser(path, QString()).FileType(), TDataFileParser::ftOther);
    EXPECT_EQ(TDataFileParser::CreateEx(path, u' ', QString(), true, 2)->FileType(), TDataFileParser::ftTxt);
}

TEST_F(DataFileParseTest, MissingFileOrDriveIsRaisedAtCreation) {
    EXPECT_THROW(TDataFileParser(m_dir.filePath(QStringLiteral("none.txt")), QString()), MavuError);
    try {
        TDataFileParser(QStringLiteral("Q:\\in\\a.txt"), QString());
        FAIL();
    } catch (const MavuError& error) {
        // When the drive itself is missing, the message names the drive and not the file.
        EXPECT_EQ(error.message(), QStringLiteral("盘符[Q:]不存在或无法访问."));
    }
}

/// A relative path names the file under the working folder, never the one beside the host.
TEST_F(DataFileParseTest, RelativeExcelPathIsTakenFromTheWorkingFolder) {
    // The same relative path exists in both folders with different texts, and a third workbook
    // lies only beside the host. Reading the wrong folder therefore shows up as the text "host" or
    // as a missing error.
    QTemporaryDir host;
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("in")) && QDir(host.path()).mkdir(QStringLiteral("in")));
    workbook("in/r.xlsx", {{"working"}});
    workbookAt(host.filePath(QStringLiteral("in/r.xlsx")), {{"host"}});
    workbookAt(host.filePath(QStringLiteral("in/host-only.xlsx")), {{"host"}});
    mavu::Settings::setHostExecutablePath(host.filePath(QStringLiteral("mavuhost")));
    const testsupport::WorkingFolder working(m_dir.path());
    // Without this check a failed change of folder would look like a fault of the parser.
    ASSERT_TRUE(working.entered());

    TDataFileParser parser(QStringLiteral("in/r.xlsx"), QString());
    QStringList header;
    parser.GetHeader(&header);
    EXPECT_EQ(header.value(0), QStringLiteral("working"));
    try {
        TDataFileParser(QStringLiteral("in/host-only.xlsx"), QString());
        // ADD_FAILURE lets the test go on to the last line; FAIL would return here and leave the
        // host path set for the tests that follow.
        ADD_FAILURE() << "read the file beside the host";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("文件[in/host-only.xlsx]不存在或无法访问."));
    }
    // The host path is a process-wide setting, so it must not outlast this test.
    mavu::Settings::setHostExecutablePath(QString());
}

TEST_F(DataFileParseTest, ExcelRowsWriteTheirNumbersOverTheRowBeforeAndLeaveThoseTakenBefore) {
    const QString path = m_dir.filePath(QStringLiteral("n.xlsx"));
    lxw_workbook* book = workbook_new(path.toUtf8().constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Data");
    worksheet_write_string(sheet, 0, 0, "n", nullptr);
    worksheet_write_string(sheet, 0, 1, "t", nullptr);
    worksheet_write_number(sheet, 1, 0, 1.5, nullptr);
    worksheet_write_string(sheet, 1, 1, "a", nullptr);
    // This row gets no cell in the second column. Reading it must not bring back the "a" of the
    // row above.
    worksheet_write_number(sheet, 2, 0, 12345.25, nullptr);
    worksheet_write_number(sheet, 3, 0, 7, nullptr);
    worksheet_write_number(sheet, 3, 1, 8, nullptr);
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    TDataFileParser parser(path, QStringLiteral("Data"));
    const std::vector<QStringList> all = rows(parser, 2);
    // Numbers come as plain text without needless decimals, so 7 stays "7" and not "7.0". The rows
    // were collected while the parser moved on, so the first row also shows that its text was not
    // overwritten.
    EXPECT_EQ(all, (std::vector<QStringList>{{"1.5", "a"}, {"12345.25", ""}, {"7", "8"}}));
    // QString compares null and empty as equal, so the line above cannot tell them apart; a
    // missing cell has to give a null string.
    EXPECT_TRUE(all[1][1].isNull());
}

TEST_F(DataFileParseTest, EmptySheetRowsArePassedOverUpToAValueInTheLastRow) {
    const QString path = m_dir.filePath(QStringLiteral("far.xlsx"));
    lxw_workbook* book = workbook_new(path.toUtf8().constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Data");
    worksheet_write_string(sheet, 0, 0, "h", nullptr);
    worksheet_write_string(sheet, 1, 0, "a", nullptr);
    worksheet_write_string(sheet, 3, 0, "b", nullptr);
    // A cell holding only a blank does not make a record; this row is passed over like the empty
    // one at row 3.
    worksheet_write_string(sheet, 4, 0, " ", nullptr);
    // Rows are counted from 0 here, so this is row 1048576, the last one an .xlsx sheet can have.
    worksheet_write_string(sheet, 1048575, 0, "far", nullptr);
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    TDataFileParser parser(path, QStringLiteral("Data"));
    EXPECT_EQ(parser.RecordCount(), 3);
    std::vector<int> numbers;
    for (parser.First(); !parser.Eof(); parser.Next()) {
        numbers.push_back(parser.RowNo());
    }
    // RowNo gives the row in the sheet, counted from 1 with the header and the skipped rows
    // included, not the position among the records.
    EXPECT_EQ(numbers, (std::vector<int>{2, 4, 1048576}));
    EXPECT_EQ(rows(parser, 1), (std::vector<QStringList>{{"a"}, {"b"}, {"far"}}));
}

TEST_F(DataFileParseTest, ExcelHeaderKeepsTenEmptyNamesAndRowsSpanThem) {
    const QString path = workbook("a.xlsx", {{"h1", "h2", "h3"}, {"1", "2", "3"}, {"4", "", " 6 "}});
    TDataFileParser parser(path, QStringLiteral("Data"));
    QStringList header;
    parser.GetHeader(&header);
    // Three names plus ten empty ones. Every row then spans 13 columns, so rows(parser, 13) reads
    // past the three filled cells without an error.
    ASSERT_EQ(header.size(), 13);
    EXPECT_EQ(header.mid(0, 3), QStringList({"h1", "h2", "h3"}));
    EXPECT_EQ(parser.RecordCount(), 2);
    const std::vector<QStringList> all = rows(parser, 13);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].mid(0, 3), QStringList({"4", "", "6"}));
    // The valid indexes are 0 to 12. The parser already stands past the last row here, where
    // column 0 throws as well.
    EXPECT_THROW(parser.GetField(13), MavuError);
    EXPECT_THROW(parser.GetField(0), MavuError); // past the last row
}

/// data/sheets.xls (BIFF8): a first sheet "Other" holding x in A1, and "行情" with a header of three names and
/// three rows of texts and numbers, one price cell empty.
QString xlsFixture() {
    // MAVU_TEST_DATA_DIR has to be a string literal for the two to join at compile time. The file
    // is shared by the tests and not a temporary copy, so they may only read it.
    return QStringLiteral(MAVU_TEST_DATA_DIR "/sheets.xls");
}

TEST_F(DataFileParseTest, XlsNamedSheetGivesItsHeaderAndRows) {
    TDataFileParser parser(xlsFixture(), QStringLiteral("行情"));
    QStringList header;
    parser.GetHeader(&header);
    ASSERT_EQ(header.size(), 13);
    EXPECT_EQ(header.mid(0, 3), QStringList({"代码", "名称", "价格"}));
    EXPECT_EQ(parser.RecordCount(), 3);
    const std::vector<QStringList> all = rows(parser, 3);
    ASSERT_EQ(all.size(), 3u);
    // A number cell and a text cell both come out as text: 10.5 as "10.5", and in the next row the
    // code 000001 keeps its leading zeros.
    EXPECT_EQ(all[0], QStringList({"600000", "浦发银行", "10.5"}));
    EXPECT_EQ(all[1], QStringList({"000001", "平安银行", ""}));
    EXPECT_EQ(all[2], QStringList({"600036", "招商银行", "35"}));
    // rows() left the parser past the last record, so it has to go back before a field can be read
    // by name.
    parser.First();
    EXPECT_EQ(parser.FieldByName(QStringLiteral("名称")).GetValue(), QStringLiteral("浦发银行"));
}

TEST_F(DataFileParseTest, XlsWithoutASheetNameReadsTheFirstSheet) {
    TDataFileParser parser(xlsFixture(), QString());
    QStringList header;
    parser.GetHeader(&header);
    EXPECT_EQ(header.value(0), QStringLiteral("x"));
    // The first sheet holds only x in A1. That row is taken as the header, so no records remain.
    EXPECT_EQ(parser.RecordCount(), 0);
}

TEST_F(DataFileParseTest, MissingWorksheetIsNamed) {
    const QString path = workbook("a.xlsx", {{"h"}});
    try {
        // The sheet is looked for at creation, so the error comes before any row is read.
        TDataFileParser(path, QStringLiteral("Other"));
        FAIL();
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("工作表[Other]不存在!"));
    }
}

TEST_F(DataFileParseTest, DbfGivesItsFieldsAndRecords) {
    const QString path = m_dir.filePath(QStringLiteral("a.dbf"));
    DBFHandle dbf = DBFCreate(path.toUtf8().constData());
    DBFAddField(dbf, "CODE", FTString, 8, 0);
    DBFAddField(dbf, "NAME", FTString, 16, 0);
    // The field takes raw bytes, so the name is put into GBK first, the encoding the test expects
    // the parser to decode.
    const QByteArray name = toGbk(QStringLiteral("浦发"));
    for (int r = 0; r < 3; ++r) {
        // Writing to the record number just past the end appends a record, so r has to rise
        // without gaps.
        DBFWriteStringAttribute(dbf, r, 0, QByteArray::number(600000 + r).constData());
        DBFWriteStringAttribute(dbf, r, 1, name.constData());
    }
    // The file must be closed before the parser opens it, because the final header is written on
    // closing.
    DBFClose(dbf);

    TDataFileParser parser(path, QString());
    QStringList header;
    parser.GetHeader(&header);
    EXPECT_EQ(header, QStringList({"CODE", "NAME"}));
    EXPECT_EQ(parser.RecordCount(), 3);
    const std::vector<QStringList> all = rows(parser, 2);
    ASSERT_EQ(all.size(), 3u);
    // The fields are 8 and 16 bytes wide, but the values come without the blanks that pad them.
    EXPECT_EQ(all[2], QStringList({"600002", "浦发"}));
}

TEST_F(DataFileParseTest, DbfRecordsFlaggedDeletedAreSkipped) {
    const QString path = m_dir.filePath(QStringLiteral("a.dbf"));
    DBFHandle dbf = DBFCreate(path.toUtf8().constData());
    DBFAddField(dbf, "CODE", FTString, 8, 0);
    for (int r = 0; r < 4; ++r) {
        DBFWriteStringAttribute(dbf, r, 0, QByteArray::number(600000 + r).constData());
    }
    // Record numbers start at 0 here, so 600001 and 600003 are flagged. The second of them is the
    // last record, so the walk must also end properly on a deleted one.
    DBFMarkRecordDeleted(dbf, 1, 1);
    DBFMarkRecordDeleted(dbf, 3, 1);
    DBFClose(dbf);

    TDataFileParser parser(path, QString());
    EXPECT_EQ(parser.RecordCount(), 2);
    EXPECT_EQ(rows(parser, 1), (std::vector<QStringList>{{"600000"}, {"600002"}}));
    // Each record keeps its number in the file, the deleted ones counted.
    std::vector<int> numbers;
    for (parser.First(); !parser.Eof(); parser.Next()) {
        numbers.push_back(parser.RowNo());
    }
    // The numbers are counted from 1: the first record is 1, the deleted one keeps 2, and the next
    // live one is 3.
    EXPECT_EQ(numbers, (std::vector<int>{1, 3}));
}

// The two lists may differ in length: rows holds only the records that could be decoded,
// undecodable has an entry for each record, 0 where nothing was wrong.
struct EncodingCase : testsupport::LabelledCase {
    QByteArray bytes;
    std::vector<QStringList> rows; ///< of the rows whose fields are handed out
    std::vector<int> undecodable;  ///< the undecodable column of each row
};

class TextEncodingTest : public DataFileParseTest, public testing::WithParamInterface<EncodingCase> {};

// Bytes that fit neither encoding do not end the run. The row reports the column they are in, and
// the walk goes on with the next row.
TEST_P(TextEncodingTest, ReadsUtf8OrGbkAndNamesBytesOfNeither) {
    TDataFileParser parser(write("a.csv", GetParam().bytes), QString());
    std::vector<QStringList> read;
    std::vector<int> undecodable;
    for (parser.First(); !parser.Eof(); parser.Next()) {
        undecodable.push_back(parser.UndecodableColumn());
        if (parser.UndecodableColumn() > 0) {
            // The whole row is refused: column 0 throws although the bad bytes lie in column 2,
            // counted from 1.
            EXPECT_THROW(parser.GetField(0), MavuError);
            continue;
        }
        read.push_back({parser.GetField(0).GetValue(), parser.GetField(1).GetValue()});
    }
    EXPECT_EQ(read, GetParam().rows);
    EXPECT_EQ(undecodable, GetParam().undecodable);
}

// A byte order mark must not change the values read. In the broken pair, 0x81 opens a two-byte GBK
// character but 0x20 cannot close it, so the second row reports column 2. In the stray-byte case a
// lone 0xB0 is not valid UTF-8, yet it must not turn the whole file to GBK: the rows around it
// still read as UTF-8, giving 0, 2, 0, 0.
INSTANTIATE_TEST_SUITE_P(
    Files, TextEncodingTest,
    testing::Values(EncodingCase{{"Utf8WithoutByteOrderMark"},
                                 QStringLiteral("代码,名称\n600000,浦发银行\n").toUtf8(),
                                 {{"600000", "浦发银行"}},
                                 {0}},
                    EncodingCase{{"Utf8AfterByteOrderMark"},
                                 "\xEF\xBB\xBF" + QStringLiteral("代码,名称\n600000,浦发银行\n").toUtf8(),
                                 {{"600000", "浦发银行"}},
                                 {0}},
                    EncodingCase{
                        {"Gbk"}, toGbk(QStringLiteral("代码,名称\n600000,浦发银行\n")), {{"600000", "浦发银行"}}, {0}},
                    EncodingCase{{"GbkWithABrokenPair"},
                                 toGbk(QStringLiteral("代码,名称\n600000,浦发银行\n")) + "600001,\x81\x20x\n" +
                                     toGbk(QStringLiteral("600002,招商\n")),
                                 {{"600000", "浦发银行"}, {"600002", "招商"}},
                                 {0, 2, 0}},
                    EncodingCase{{"Utf8WithOneStrayByte"},
                                 QStringLiteral("代码,名称\n600000,浦发银行\n").toUtf8() + "600001,\xB0\n" +
                                     QStringLiteral("600002,招商银行\n600003,中信\n").toUtf8(),
                                 {{"600000", "浦发银行"}, {"600002", "招商银行"}, {"600003", "中信"}},
                                 {0, 2, 0, 0}},
                    EncodingCase{{"Ascii"}, "code,name\n600000,SPDB\n", {{"600000", "SPDB"}}, {0}}),
    testsupport::byLabel);

// The extension in the name promises one format and the bytes hold another, or nothing.
struct BadFileCase : testsupport::LabelledCase {
    const char* name;
    QByteArray bytes;
};

class BadFileTest : public DataFileParseTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileTest, IsAClearError) {
    // The error has to come from the constructor; a file that opened and failed only on its first
    // row would not pass.
    EXPECT_THROW(TDataFileParser(write(GetParam().name, GetParam().bytes), QString()), MavuError);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFileTest,
                         testing::Values(BadFileCase{{"TextNamedXls"}, "a.xls", "a\tb\n1\t2\n"},
                                         BadFileCase{{"TextNamedXlsx"}, "a.xlsx", "a,b\n"},
                                         BadFileCase{{"EmptyDbf"}, "a.dbf", ""},
                                         BadFileCase{{"EmptyXlsx"}, "a.xlsx", ""}),
                         testsupport::byLabel);

TEST_F(DataFileParseTest, TruncatedXlsxIsAClearError) {
    const QByteArray whole = testsupport::fileBytes(workbook("whole.xlsx", {{"h1", "h2"}, {"1", "2"}}));
    // An .xlsx file is a zip archive with its directory at the end, so the first half alone has
    // lost the list of its parts.
    EXPECT_THROW(TDataFileParser(write("cut.xlsx", whole.left(whole.size() / 2)), QString()), MavuError);
}

/// Reads every row of whatever the parser makes of the file; errors are what it may raise.
void readAll(const QString& path) {
    // Only MavuError is caught. Any other exception leaves the function and fails the test, and a
    // crash ends the program.
    try {
        TDataFileParser parser(path, QString());
        for (parser.First(); !parser.Eof(); parser.Next()) {
        }
    } catch (const MavuError&) {
    }
}

TEST_F(DataFileParseTest, MutatedFilesNeverCrash) {
    QByteArray xlsx = testsupport::fileBytes(workbook("seed.xlsx", {{"h1", "h2"}, {"1", "2"}}));
    const QString dbfPath = m_dir.filePath(QStringLiteral("seed.dbf"));
    DBFHandle dbf = DBFCreate(dbfPath.toUtf8().constData());
    DBFAddField(dbf, "A", FTString, 4, 0);
    DBFWriteStringAttribute(dbf, 0, 0, "x");
    DBFClose(dbf);
    const QByteArray dbfBytes = testsupport::fileBytes(dbfPath);
    // The seeds use what the splitters treat specially: a quoted comma and doubled quotes here, a
    // quoted blank and a run of blanks below.
    const QByteArray csv("a,b\n\"1,2\",3\n\"\"\"x\",y\n");
    const QByteArray txt("a \"b c\" d\n1  2 3\n");

    // The fixed seed repeats the same random numbers in each run, so a failure can be brought
    // back.
    QRandomGenerator random(20240105);
    const std::vector<std::pair<const char*, QByteArray>> seeds{
        {"m.xlsx", xlsx}, {"m.dbf", dbfBytes}, {"m.csv", csv}, {"m.txt", txt}};
    for (const auto& [name, seed] : seeds) {
        for (int round = 0; round < 60; ++round) {
            QByteArray bytes = seed;
            // Every third round cuts the file short. The bound is exclusive, so the new length
            // runs from 0 to one byte less than the whole, an empty file included.
            if (round % 3 == 0) {
                bytes.truncate(random.bounded(bytes.size()));
            } else {
                // The other rounds overwrite 1 to 8 bytes at random places: round 7 writes 8,
                // round 8 writes 1. Places may repeat, so fewer bytes may really change.
                for (int flips = 0; flips < 1 + round % 8; ++flips) {
                    bytes[random.bounded(bytes.size())] = char(random.bounded(256));
                }
            }
            // Each round writes to the same name again, which keeps the extension and with it the
            // format the parser tries.
            readAll(write(name, bytes));
        }
    }
}

TEST(ExcelColumnNameTest, Letters) {
    // Columns count from 1, and 0 gives "A" as well. The other values stand where the number of
    // letters changes: 26 is the last single letter, 27 the first pair, and 702 = 26 * 26 + 26 the
    // last pair.
    const std::vector<std::pair<int, const char*>> cases{{0, "A"}, {1, "A"}, {26, "Z"}, {27, "AA"}, {702, "ZZ"}};
    for (const auto& [column, name] : cases) {
        EXPECT_EQ(ExcelColumnName(column), QString::fromLatin1(name)) << column;
    }
}

} // namespace
