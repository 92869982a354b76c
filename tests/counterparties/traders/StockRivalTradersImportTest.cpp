// The exchange-side trader import over one workbook: new and updated traders, the refused rows and the later
// of two rows with one trader id, on the rows of data/traders.sql.
#include "counterparties/traders/ObjStockRivalTradersImport.h"

#include <string>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "common/comm/qmComm.h"
#include "import/QmImportDataProgressFrm.h"
#include "tests/common/CommonFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

/// The rows after the title row: rival code, trader id, name, phone, fax, e-mail, MSN, address, postcode.
const std::vector<std::vector<const char*>> kRows = {
    {"R1", "T1", "张三丰", "", "021-9", "", "", "", ""},     // row 2: updates rival 1's trader, phone kept
    {"R1", "T20", "李四", "", "", "", "", "", ""},           // row 3: T20 is rival 2's
    {"R3", "T30", "丙甲", "", "", "", "", "", ""},           // row 4: R3 names two rivals
    {"R2", "T21", "乙甲", "", "", "", "", "", "1000001"},    // row 5: a seven-character postcode
    {"R2", "T22", "乙乙", "", "", "", "", "", ""},           // row 6: replaced by row 7
    {"R2", "T22", "乙丙", "010-2", "", "a@b.c", "", "", ""}, // row 7
    {"R9", "T90", "无名", "", "", "", "", "", ""},           // row 8: no such rival
    {"R2", "T2'9", "O'Neil", "", "", "", "", "", ""},        // row 9: quotes are data
};

class StockRivalTradersImportTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile file(QStringLiteral(MAVU_TRADERS_DATA_DIR "/traders.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        database().executeScript(file.readAll().toStdString());
        login(1001);
        useBook(kRows);
    }
    /// The interface path names a workbook of these rows.
    void useBook(const std::vector<std::vector<const char*>>& rows) {
        const QString path = m_dir.filePath(QStringLiteral("StockRivalTraders_20261224.xlsx"));
        writeBook(path, rows);
        execute(
            QStringLiteral("delete from tinterfacepath where c_interface_type = '9' and c_interface_subtype = '@'"));
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                               "('9', '@', '%1')")
                    .arg(path));
    }
    static void writeBook(const QString& path, const std::vector<std::vector<const char*>>& rows) {
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
        const char* titles[] = {"DSBH", "JYYXH", "JYYMC", "JYYDH", "FAX", "EMAIL", "MSN", "TXDZ", "YZBM"};
        for (int c = 0; c < 9; ++c) {
            worksheet_write_string(sheet, 0, lxw_col_t(c), titles[c], nullptr);
        }
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                if (*rows[r][c] != '\0') {
                    worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), rows[r][c], nullptr);
                }
            }
        }
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    }
    QTemporaryDir m_dir;
};

TEST_F(StockRivalTradersImportTest, RowsAddAndUpdateTradersOfTheirRivalAndRefuseTheFaultyOnes) {
    TStockRivalTradersImport import(nullptr);
    ASSERT_TRUE(import.InitConnection(GetMainDatabaseName()));
    EXPECT_TRUE(import.Execute());
    const QString log = import.ProgressForm().LogLines().join(u'\n');
    EXPECT_EQ(rows(QStringLiteral("select l_rival_id, vc_trader_id, l_org_id, vc_trader_name, coalesce(vc_phone, '-'), "
                                  "coalesce(vc_fax, '-'), coalesce(vc_email, '-') from tstockrivaltrader order by "
                                  "vc_trader_id")),
              QStringList({QStringLiteral("1|T1|0|张三丰|010-1|021-9|-"), QStringLiteral("2|T2'9|0|O'Neil|-|-|-"),
                           QStringLiteral("2|T20|0|李四|-|-|-"), QStringLiteral("2|T22|0|乙丙|010-2|-|a@b.c"),
                           QStringLiteral("2|T25|5|王五|-|-|-")}))
        << log.toStdString();
    for (const QString& expected :
         {QStringLiteral("第6行数据与第7 行数据相同。"),
          QStringLiteral("在系统中已经存在，并且与系统中该记录的交易对手序号不一致，不导入"),
          QStringLiteral("在交易对手表中存在多条数据，此条不导入，请检查"), QStringLiteral("1000001"),
          QStringLiteral("长度超过6位"), QStringLiteral("在系统中不存在")}) {
        EXPECT_TRUE(log.contains(expected)) << expected.toStdString() << '\n' << log.toStdString();
    }
}

TEST_F(StockRivalTradersImportTest, StoredTradersAreFoundBeyondTheFirstFiveHundredIdsOfTheFile) {
    // 600 new traders first: T20 (rival 2's) and T1 (rival 1's) are looked up in the second chunk of ids.
    std::vector<std::string> ids;
    for (int i = 0; i < 600; ++i) {
        ids.push_back("N" + std::to_string(i));
    }
    std::vector<std::vector<const char*>> book;
    for (const std::string& id : ids) {
        book.push_back({"R2", id.c_str(), "新人", "", "", "", "", "", ""});
    }
    book.push_back({"R1", "T20", "李四", "", "", "", "", "", ""});
    book.push_back({"R1", "T1", "张三丰", "", "", "", "", "", ""});
    useBook(book);
    TStockRivalTradersImport import(nullptr);
    ASSERT_TRUE(import.InitConnection(GetMainDatabaseName()));
    EXPECT_TRUE(import.Execute());
    const QString log = import.ProgressForm().LogLines().join(u'\n');
    EXPECT_EQ(rows(QStringLiteral("select l_rival_id, vc_trader_id, vc_trader_name from tstockrivaltrader where "
                                  "vc_trader_id in ('T1', 'T20') order by vc_trader_id")),
              QStringList({QStringLiteral("1|T1|张三丰"), QStringLiteral("2|T20|李四")}))
        << log.toStdString();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tstockrivaltrader where vc_trader_id like 'N%'")),
              QStringList({QStringLiteral("600")}));
    EXPECT_TRUE(log.contains(QStringLiteral("第 602 行数据有误：交易员ID [ T20 ] --- "
                                            "在系统中已经存在，并且与系统中该记录的交易对手序号不一致，不导入!")))
        << log.toStdString();
}

} // namespace
