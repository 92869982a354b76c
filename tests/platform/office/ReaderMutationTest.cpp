// Every reader of import files on thousands of mutated copies of small files, a fixed seed each: a mutant is read
// or refused with the reader's error, within a bound that only a hang passes, and never read out of bounds (the
// sanitizer build reports that).
#include <zip.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <shapefil.h>

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/office/DbfReader.h"
#include "platform/office/SheetReader.h"
#include "platform/office/TextFile.h"
#include "tests/support/BiffFile.h"
#include "tests/support/Mutation.h"
#include "tests/support/TestFiles.h"

namespace {

constexpr std::chrono::seconds kHang(20);
/// Bytes that mark lengths, flags and ends in binary files, and markup.
constexpr std::string_view kBinaryMarks("\x00\xFF\x01\x7F\x80\xFE\x3C\x06\x08", 9);

/// "" when reading every cell of every sheet works or raises the reader's error; else the fault.
std::string readWorkbook(const QString& path) {
    try {
        for (const QString& name : mavu::office::sheetNames(path)) {
            const auto sheet = mavu::office::openSheet(path, name);
            std::vector<QString> cells;
            for (int row = 1; row <= sheet->lastRow(); ++row) {
                sheet->readRow(row, 12, cells);
            }
        }
        return std::string();
    } catch (const MavuError& error) {
        const bool expected = error.message().contains(QStringLiteral("]不是有效的Excel文件")) ||
                              error.message().startsWith(QStringLiteral("工作表["));
        return expected ? std::string() : error.message().toStdString();
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::string fileBytes(const QString& path) {
    const QByteArray bytes = testsupport::fileBytes(path);
    return bytes.toStdString();
}

class ReaderMutationTest : public testing::Test {
protected:
    /// Writes each of `rounds` mutants of `seed` (made by `mutant`) to `name` and reads it.
    template <typename Mutant>
    void expectEveryMutantReadOrRefused(const QString& name, int rounds, Mutant mutant,
                                        const std::function<std::string(const QString&)>& read) {
        QRandomGenerator random(20261228);
        const QString path = m_dir.filePath(name);
        for (int round = 0; round < rounds; ++round) {
            ASSERT_TRUE(testsupport::writeFile(path, QByteArray::fromStdString(mutant(round, random))));
            // Shared with the reading thread, which a hang leaves running.
            auto fault = std::make_shared<std::string>();
            const bool returned = m_reads.run([fault, path, read] { *fault = read(path); }, kHang);
            ASSERT_TRUE(returned) << name.toStdString() << " mutant " << round << " hangs";
            ASSERT_EQ(*fault, "") << name.toStdString() << " mutant " << round;
        }
    }

    testsupport::BoundedReads m_reads;
    QTemporaryDir m_dir;
};

/// A BIFF8 workbook stream with shared strings across a CONTINUE record, formats, numbers, a formula and its
/// text, a MULRK, a BOOLERR and a LABEL.
std::string biffStream() {
    using namespace testsupport::biff;
    QByteArray sst;
    put32(sst, 3);
    put32(sst, 3);
    sst += unicodeString(QStringLiteral("代码")) + unicodeString(QStringLiteral("name"));
    put16(sst, 4);
    sst += QByteArray("\x00"
                      "ab",
                      3);
    QByteArray rest("\x01", 1);
    put16(rest, 0x4E2D);
    put16(rest, 0x6587);
    QByteArray format;
    put16(format, 164);
    format += unicodeString(QStringLiteral("yyyy-mm-dd"));
    QByteArray xf(20, '\0');
    xf[2] = char(164);
    QByteArray globals = record(0x0022, QByteArray(2, '\0')) + record(0x041E, format) +
                         record(0x00E0, QByteArray(20, '\0')) + record(0x00E0, xf) + record(0x00FC, sst) +
                         record(0x003C, rest);
    QByteArray sheet;
    for (quint16 row = 0; row < 3; ++row) {
        QByteArray label = cell(row, 0);
        put32(label, row);
        sheet += record(0x00FD, label);
        QByteArray numberBody = cell(row, 1, 1);
        const double value = 46380 + row;
        numberBody.append(reinterpret_cast<const char*>(&value), 8);
        sheet += record(0x0203, numberBody);
    }
    QByteArray mulRk = cell(3, 0);
    mulRk.chop(2);
    for (quint32 v : {7u, 8u}) {
        put16(mulRk, 0);
        put32(mulRk, v << 2 | 2);
    }
    put16(mulRk, 1);
    QByteArray formula = cell(4, 0) + QByteArray("\x00\x00\x00\x00\x00\x00\xFF\xFF", 8) + QByteArray(8, '\0');
    sheet += record(0x00BD, mulRk) + record(0x0006, formula) + record(0x0207, unicodeString(QStringLiteral("ab")));
    sheet += record(0x0205, cell(5, 0) + QByteArray("\x2A\x01", 2));
    sheet += record(0x0204, cell(5, 1) + unicodeString(QStringLiteral("浦发")));
    return workbookStream(globals, QStringLiteral("Sheet1"), sheet).toStdString();
}

/// An Excel 95 (BIFF5) workbook stream of GBK texts: a format, a label, a number, a formula and its text.
std::string biff5Stream() {
    using namespace testsupport::biff;
    QByteArray codepage;
    put16(codepage, 936);
    QByteArray format;
    put16(format, 164);
    format += QByteArray("\x0Ayyyy-mm-dd");
    QByteArray xf(16, '\0');
    xf[2] = char(164);
    const QByteArray name = toGbk(QStringLiteral("浦发银行"));
    QByteArray label = cell(0, 0);
    put16(label, quint16(name.size()));
    QByteArray numberBody = cell(0, 1, 1);
    const double value = 46380;
    numberBody.append(reinterpret_cast<const char*>(&value), 8);
    QByteArray text;
    put16(text, 2);
    QByteArray formula = cell(1, 0) + QByteArray("\x00\x00\x00\x00\x00\x00\xFF\xFF", 8) + QByteArray(6, '\0');
    const QByteArray globals =
        record(0x0042, codepage) + record(0x041E, format) + record(0x00E0, QByteArray(16, '\0')) + record(0x00E0, xf);
    const QByteArray sheet = record(0x0204, label + name) + record(0x0203, numberBody) + record(0x0006, formula) +
                             record(0x0207, text + "ab");
    return workbookStream(globals, QStringLiteral("Sheet1"), sheet, 0x0500).toStdString();
}

TEST_F(ReaderMutationTest, XlsMutantsAreReadOrRefused) {
    // 1,000 mutants of a workbook an office suite saved, most of them damaged in its compound file; 2,000 of the
    // BIFF8 workbook stream above and 500 of the BIFF5 one, within a sound compound file.
    const std::string saved = fileBytes(QStringLiteral(MAVU_TEST_DATA_DIR "/dates.xls"));
    const std::string stream = biffStream();
    const std::string stream5 = biff5Stream();
    expectEveryMutantReadOrRefused(
        QStringLiteral("a.xls"), 1000,
        [&](int round, QRandomGenerator& random) {
            return testsupport::mutatedText(saved, round, 6, kBinaryMarks, random);
        },
        readWorkbook);
    expectEveryMutantReadOrRefused(
        QStringLiteral("b.xls"), 2000,
        [&](int round, QRandomGenerator& random) {
            const std::string bytes = testsupport::mutatedText(stream, round, 6, kBinaryMarks, random);
            return testsupport::biff::compoundFile(QByteArray::fromStdString(bytes)).toStdString();
        },
        readWorkbook);
    expectEveryMutantReadOrRefused(
        QStringLiteral("c.xls"), 500,
        [&](int round, QRandomGenerator& random) {
            const std::string bytes = testsupport::mutatedText(stream5, round, 6, kBinaryMarks, random);
            return testsupport::biff::compoundFile(QByteArray::fromStdString(bytes), QStringLiteral("Book"))
                .toStdString();
        },
        readWorkbook);
}

/// The parts of a package, by name.
std::vector<std::pair<std::string, std::string>> packageParts(const QString& path) {
    std::vector<std::pair<std::string, std::string>> parts;
    int error = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &error);
    for (zip_int64_t i = 0; archive && i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        std::string bytes(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        parts.emplace_back(stat.name, std::move(bytes));
    }
    zip_discard(archive);
    return parts;
}

/// The package of those parts, as the bytes of its file.
std::string packageOf(const std::vector<std::pair<std::string, std::string>>& parts, const QString& path) {
    int error = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : parts) {
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(archive);
    return fileBytes(path);
}

TEST_F(ReaderMutationTest, XlsxMutantsAreReadOrRefused) {
    // 500 mutants of a workbook an office suite saved, most of them refused by a checksum; 1,500 packages of its
    // parts with one part mutated in turn (the worksheet, shared strings, styles, workbook and its relations).
    const QString savedPath = QStringLiteral(MAVU_TEST_DATA_DIR "/dates.xlsx");
    const std::string saved = fileBytes(savedPath);
    const auto parts = packageParts(savedPath);
    ASSERT_FALSE(parts.empty());
    constexpr std::string_view marks("<>/&;#x\"'=![]0\0", 15);
    expectEveryMutantReadOrRefused(
        QStringLiteral("a.xlsx"), 500,
        [&](int round, QRandomGenerator& random) {
            return testsupport::mutatedText(saved, round, 6, kBinaryMarks, random);
        },
        readWorkbook);
    const QString scratch = m_dir.filePath(QStringLiteral("parts.zip"));
    expectEveryMutantReadOrRefused(
        QStringLiteral("b.xlsx"), 1500,
        [&](int round, QRandomGenerator& random) {
            auto mutated = parts;
            std::string& part = mutated[size_t(round / 3) % mutated.size()].second;
            part = testsupport::mutatedText(part, round, 6, marks, random);
            return packageOf(mutated, scratch);
        },
        readWorkbook);
}

/// "" when every value of every record reads or the file is refused with the DBF reader's error.
std::string readDbf(const QString& path) {
    try {
        const mavu::office::DbfReader reader(path);
        for (int record = 0; record < reader.RecordCount(); ++record) {
            for (int field = 0; field < int(reader.FieldNames().size()); ++field) {
                reader.Value(record, field);
                reader.FieldType(field);
            }
        }
        return std::string();
    } catch (const MavuError& error) {
        return error.message().contains(QStringLiteral("]不是有效的DBF文件")) ? std::string()
                                                                              : error.message().toStdString();
    }
}

TEST_F(ReaderMutationTest, DbfMutantsAreReadOrRefused) {
    // 3,000 mutants of a dBase file of text, number and date fields in GBK, one record deleted.
    const QString path = m_dir.filePath(QStringLiteral("seed.dbf"));
    DBFHandle dbf = DBFCreate(path.toUtf8().constData());
    DBFAddField(dbf, "ZQDM", FTString, 8, 0);
    DBFAddField(dbf, "ZQMC", FTString, 12, 0);
    DBFAddField(dbf, "JG", FTDouble, 12, 3);
    DBFAddNativeFieldType(dbf, "RQ", 'D', 8, 0);
    for (int r = 0; r < 4; ++r) {
        DBFWriteStringAttribute(dbf, r, 0, QByteArray::number(600000 + r).constData());
        DBFWriteStringAttribute(dbf, r, 1, toGbk(QStringLiteral("浦发银行")).constData());
        DBFWriteDoubleAttribute(dbf, r, 2, 10.5 + r);
        DBFWriteStringAttribute(dbf, r, 3, "20261224");
    }
    DBFMarkRecordDeleted(dbf, 2, 1);
    DBFClose(dbf);
    const std::string seed = fileBytes(path);
    ASSERT_FALSE(seed.empty());
    expectEveryMutantReadOrRefused(
        QStringLiteral("a.dbf"), 3000,
        [&](int round, QRandomGenerator& random) {
            return testsupport::mutatedText(seed, round, 6, kBinaryMarks, random);
        },
        readDbf);
}

std::string readTextFile(const QString& path) {
    const mavu::office::DecodedText read = mavu::office::readText(path);
    mavu::office::textLines(read.text);
    return std::string();
}

TEST_F(ReaderMutationTest, TextMutantsAreRead) {
    // 1,500 mutants each of a GBK and a UTF-8 text, their bytes replaced by lead, trail and line-end bytes.
    constexpr std::string_view marks("\x81\xFE\x40\x7F\xE4\xB8\xAD\xEF\xBB\xBF\x80\r\n\0", 14);
    for (const QByteArray& seed : {toGbk(QStringLiteral("代码 名称\r\n600000 浦发银行\r\n000001 平安银行\r\n")),
                                   QStringLiteral("代码,名称\n600000,浦发银行\n000001,平安银行\n").toUtf8()}) {
        expectEveryMutantReadOrRefused(
            QStringLiteral("a.txt"), 1500,
            [&](int round, QRandomGenerator& random) {
                return testsupport::mutatedText(seed.toStdString(), round, 6, marks, random);
            },
            readTextFile);
    }
}

} // namespace
