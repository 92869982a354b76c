// The workbook entry points on paths that name no workbook file at all.
#include "platform/office/SheetReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/base/MavuError.h"
#include "tests/support/LabelledCase.h"

namespace {

// Checks that openSheet and sheetNames refuse a path with no file behind it, and openSheet a
// folder too, with one and the same message. Each case builds its path in a fresh temporary
// folder, makes that path a folder if asked, calls one entry point and compares the whole text of
// the MavuError. The message must therefore carry the full path as it was given.
struct MissingCase : testsupport::LabelledCase {
    const char* name; ///< under the test's folder
    bool folder;      ///< the name is made a folder
    bool sheetNames;  ///< through sheetNames, else openSheet
};

class MissingWorkbookTest : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingWorkbookTest, SaysTheFileDoesNotExist) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(GetParam().name));
    if (GetParam().folder) {
        ASSERT_TRUE(QDir().mkdir(path));
    }
    try {
        if (GetParam().sheetNames) {
            mavu::office::sheetNames(path);
        } else {
            mavu::office::openSheet(path, QString());
        }
        // A call that returns would otherwise leave the try block with nothing checked, and the
        // case would pass.
        FAIL() << "no error";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("文件[") + path + QStringLiteral("]不存在或无法访问."));
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, MissingWorkbookTest,
                         testing::Values(MissingCase{{"Xls"}, "FXRate20261224.xls", false, false},
                                         MissingCase{{"Xlsx"}, "FXRate20261224.xlsx", false, false},
                                         MissingCase{{"FolderNamedXlsx"}, "in.xlsx", true, false},
                                         MissingCase{{"SheetNamesOfXls"}, "a.xls", false, true},
                                         MissingCase{{"SheetNamesOfXlsx"}, "a.xlsx", false, true}),
                         testsupport::byLabel);

} // namespace
