// The margin-ratio file import over one Excel file: refused rows with their lines, a duplicate keeping the later
// row, updates that keep the margins of empty cells and write an explicit 0, a new row listed with its derived
// keys, and the refused table source.
#include "basedata/derivatives/margins/objFutureDepositRatioImport.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "basedata/derivatives/margins/FutureDepositRatioSetFrame.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/QmImportDataProgressFrm.h"
#include "tests/basedata/derivatives/DepositRatioFixture.h"

namespace {

/// The file's rows after the title row: date, unit, unit name, code type, contract, report code, name, broker,
/// broker name, basic margin, maintenance margin, last change date.
const std::vector<std::vector<const char*>> kRows = {
    {"2024-05-06", "11", "", "证券内码", "ESH7", "", "", "F001", "", "", "", ""},
    {"20240506", "11", "", "1", "ESM7", "", "", "F002", "", "100000000000000", "", ""},
    {"2024-5-6", "11", "", "证券内码", "ESM7", "", "", "F002", "", "1", "1", ""},
    {"20240506", "11", "", "1", "ESM7", "", "", "F001", "", "3", "2", ""},
    {"20240507", "11", "", "1", "ESM7", "", "", "F001", "", "7", "6", ""},
    {"20240506", "11", "", "1", "ESH7", "", "", "F002", "", "0", "", ""}};

// Runs the whole import on a real Excel file in the test directory. SetUp writes the book,
// registers its path in tinterfacepath and connects a parser; Execute then reads, checks and
// writes the rows. The tests look at the parser's log for refused and duplicate lines and at the
// table for what was stored. A test that wants other rows rewrites the book before Execute, and
// one that wants another source changes the path and connects a new parser.
class FutureDepositRatioImportTest : public DepositRatioFixture {
protected:
    void SetUp() override {
        DepositRatioFixture::SetUp();
        const QString path = m_dir.filePath(QStringLiteral("JWQHBZJ_20261224.xlsx"));
        writeBook(path);
        // This row tells the import where its file lies. It has to exist before the parser is
        // created and connected below.
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                               "('9', 'Y', '%1')")
                    .arg(path));
        m_parser = std::make_unique<TFutureDepositRatioImport>(nullptr);
        // A fatal failure in SetUp keeps the test body from running with an unconnected parser.
        ASSERT_TRUE(m_parser->InitConnection(GetMainDatabaseName()));
    }
    void TearDown() override {
        // The parser is released before the base class clears up, so it does not outlive the
        // database and directory it works on.
        m_parser.reset();
        DepositRatioFixture::TearDown();
    }
    // Creates the file anew, replacing a book of the same name. It returns void because ASSERT_EQ
    // can be used only in such functions.
    static void writeBook(const QString& path, const std::vector<std::vector<const char*>>& fileRows = kRows) {
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
        // Twelve identical titles: with nothing to tell them apart, the columns can be recognised
        // by their position alone.
        for (int c = 0; c < 12; ++c) {
            worksheet_write_string(sheet, 0, lxw_col_t(c), "title", nullptr);
        }
        for (size_t r = 0; r < fileRows.size(); ++r) {
            for (size_t c = 0; c < fileRows[r].size(); ++c) {
                // An empty text writes no cell at all, which is how the import meets an empty
                // margin.
                if (*fileRows[r][c] != '\0') {
                    worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), fileRows[r][c], nullptr);
                }
            }
        }
        // Closing is what writes the book to disk and frees it, so the file does not exist before
        // this call has succeeded.
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    }
    QString log() const { return m_parser->ProgressForm().LogLines().join(u'\n'); }
    // Unit 11 is fixed, the one unit used in the files here. A row that was not stored gives an
    // empty list.
    QStringList stored(const char* contract, const char* broker) {
        return rows(QStringLiteral("select l_date, l_last_change_date, en_basic_margin, en_maintain_margin from "
                                   "tmavufuturedepositratio where vc_inter_code = '%1' and vc_broker_no = '%2' and "
                                   "l_asset_id = 11")
                        .arg(QLatin1String(contract), QLatin1String(broker)));
    }

    std::unique_ptr<TFutureDepositRatioImport> m_parser;
};

TEST_F(FutureDepositRatioImportTest, TheFilesRowsAreCheckedAndWritten) {
    EXPECT_TRUE(m_parser->Execute()) << log().toStdString();
    for (const char* line : {"第5行数据与第6 行数据相同，只保留第6行数据。",
                             "第 3 行数据有误：基本保证金[100000000000000]超出取值范围[0,1E14 - 1E-2]!",
                             "第 4 行数据有误：日期[2024-5-6]必须是日期类型!", "导入数据信息处理结束，开始导入..."}) {
        EXPECT_TRUE(log().contains(QString::fromUtf8(line))) << line;
    }
    EXPECT_EQ(stored("ESH7", "F001"), QStringList{QStringLiteral("20240506|20261224|12650|11500")});
    EXPECT_EQ(stored("ESH7", "F002"), QStringList{QStringLiteral("20240506|20261224|0|11600")});
    EXPECT_EQ(stored("ESM7", "F001"), QStringList{QStringLiteral("20240507|20261224|7|6")});
    // One row in total for ESM7, because both of its F002 lines were refused. Kind, market,
    // currency, company, fund and position are not in the file and were filled in by the import.
    EXPECT_EQ(rows(QStringLiteral("select l_kind_no, c_market_no, vc_currency_no, l_org_id, l_fund_id, "
                                  "c_position_flag from tmavufuturedepositratio where vc_inter_code = 'ESM7'")),
              QStringList{QStringLiteral("1|8|USD|0|-1|0")});
    // A newly opened list must show the imported row, which proves that its keys satisfy the
    // list's own query.
    TFutureDepositRatioSetFrameForm frame;
    frame.InitFrame(QStringLiteral("3312;0;43;"));
    frame.RefreshQuery();
    EXPECT_TRUE(listed(frame.queryInfo).contains(QStringLiteral("ESM7|F001|11")));
}

TEST_F(FutureDepositRatioImportTest, ANewRowOfAContractWithoutFuturesInformationIsRefusedAndTheBatchKept) {
    // With this row ESU7 is known as a contract but has no further futures information. It is
    // refused with a different message from the one the row check gives for an unknown contract.
    execute(QStringLiteral("insert into tmavufuturesinfo (vc_inter_code) values ('ESU7')"));
    // Written over the registered file, so the parser connected in SetUp finds the new rows at the
    // same path.
    writeBook(m_dir.filePath(QStringLiteral("JWQHBZJ_20261224.xlsx")),
              {{"20240506", "11", "", "1", "ESU7", "", "", "F001", "", "5", "4", ""},
               {"20240506", "11", "", "1", "ESM7", "", "", "F002", "", "9", "8", ""}});
    EXPECT_TRUE(m_parser->Execute()) << log().toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("第 2 行数据有误: 合约代码[ESU7]在期货信息表不存在!")))
        << log().toStdString();
    EXPECT_TRUE(stored("ESU7", "F001").isEmpty());
    // The second row is stored although the first was refused: one bad row does not undo the
    // batch.
    EXPECT_EQ(stored("ESM7", "F002"), QStringList{QStringLiteral("20240506|20261224|9|8")});
    // The closing totals count one success, one failure and no exception, matching the two rows of
    // the file.
    EXPECT_TRUE(log().contains(QStringLiteral("成功：1条，失败：1条，异常：0条"))) << log().toStdString();
}

TEST_F(FutureDepositRatioImportTest, ATableSourceIsRefused) {
    execute(QStringLiteral("update tinterfacepath set vc_path = 'ORACLE@tmavufuturedepositratio' where "
                           "c_interface_subtype = 'Y'"));
    // Connected afresh after the path has changed, so the parser works with the new source and not
    // with the file from SetUp.
    m_parser = std::make_unique<TFutureDepositRatioImport>(nullptr);
    ASSERT_TRUE(m_parser->InitConnection(GetMainDatabaseName()));
    EXPECT_FALSE(m_parser->Execute());
    EXPECT_TRUE(log().contains(QStringLiteral("只支持文档导入,请设置正确的路径!"))) << log().toStdString();
    // The five settings present from the start are still the only ones, so the refusal came before
    // anything was inserted.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tmavufuturedepositratio")), QStringList{QStringLiteral("5")});
}

} // namespace
