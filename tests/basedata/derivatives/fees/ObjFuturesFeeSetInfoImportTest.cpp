// The fee import over one Excel file: a new setting inserted, a delete without a match refused, a futures row
// stored with close direction 0; and two parsers of two frames, one freed before the other runs.
#include "basedata/derivatives/fees/ObjFuturesFeeSetInfoImport.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "common/comm/qmComm.h"
#include "import/QmImportDataProgressFrm.h"
#include "tests/basedata/derivatives/FeesFixture.h"

namespace {

/// The file's rows after the title row, in the 21 columns of the layout.
const std::vector<std::vector<const char*>> kRows = {
    {"0", "-1", "H", "1", "!", "", "0", "", "", "0", "999999999999.99", "", "0.001", "", "", "", "1", "", "", "1", ""},
    {"0", "-1", "H", "3", "!", "", "0", "", "", "0", "999999999999.99", "", "", "", "", "", "2", "", "", "1", ""},
    {"0",   "F001", "8", "3", "!", "1", "R", "ES", "", "0", "999999999999.99",
     "2.5", "",     "",  "",  "",  "",  "",  "",   "", "2"}};

class FuturesFeeInfoImportTest : public FeesFixture {
protected:
    void SetUp() override {
        FeesFixture::SetUp();
        const QString path = m_dir.filePath(QStringLiteral("FeeInfo_20261224.xlsx"));
        writeBook(path);
        // Execute() is given no path; the import finds the workbook through this row, which
        // therefore has to exist before a parser runs.
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                               "('9', 'z', '%1')")
                    .arg(path));
    }
    static void writeBook(const QString& path) {
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
        // All 21 columns get the same title, so the import can only tell them apart by position.
        for (int c = 0; c < 21; ++c) {
            worksheet_write_string(sheet, 0, lxw_col_t(c), "title", nullptr);
        }
        for (size_t r = 0; r < kRows.size(); ++r) {
            for (size_t c = 0; c < kRows[r].size(); ++c) {
                // An empty text leaves its cell out of the sheet, so the import also meets cells
                // that do not exist.
                if (*kRows[r][c] != '\0') {
                    worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), kRows[r][c], nullptr);
                }
            }
        }
        // The file is written only on closing, which also frees the book. A failed assertion
        // leaves writeBook but not SetUp().
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    }
    static std::unique_ptr<TFuturesFeeInfoImport> parser() {
        auto made = std::make_unique<TFuturesFeeInfoImport>(nullptr);
        EXPECT_TRUE(made->InitConnection(GetMainDatabaseName()));
        return made;
    }
    static QString log(const TFuturesFeeInfoImport& parser) { return parser.ProgressForm().LogLines().join(u'\n'); }
};

TEST_F(FuturesFeeInfoImportTest, TheFilesRowsAreCheckedAndWritten) {
    auto import = parser();
    // The result is true although one row is refused: that refusal shows only in the log.
    EXPECT_TRUE(import->Execute()) << log(*import).toStdString();
    // Row 3 counts the title as row 1, so it is the second entry of kRows, a delete of fee type 3
    // with nothing stored to match.
    EXPECT_TRUE(log(*import).contains(QStringLiteral("第3行数据在费用信息中不存在，无法删除!")))
        << log(*import).toStdString();
    // The futures row arrives with fund F001, close direction 1, no business class and kind ES,
    // and is stored as fund 1, direction 0, class 4 and kind 1.
    EXPECT_EQ(rows(QStringLiteral("select l_fund_id, c_market_no, c_fee_type, c_close_direction, c_busin_class, "
                                  "l_kind_no, c_fee_precision_type from tfee order by c_market_no")),
              QStringList({QStringLiteral("1|8|3|0|4|1|2"), QStringLiteral("-1|H|1|0|1|0|1")}));
}

TEST_F(FuturesFeeInfoImportTest, AParserRunsAfterAnotherOneWasFreed) {
    // Both parsers exist before either runs, so anything they share has to outlive the first one's
    // destruction.
    auto first = parser();
    auto second = parser();
    EXPECT_TRUE(first->Execute()) << log(*first).toStdString();
    first.reset();
    // Emptying the table makes sure that the two rows counted below come from the second run.
    execute(QStringLiteral("delete from tfee"));
    EXPECT_TRUE(second->Execute()) << log(*second).toStdString();
    EXPECT_EQ(count(QStringLiteral("tfee")), 2);
}

} // namespace
