// The STOCK_ import through the batch stock frame on data/batchop.sql.
#include <charconv>
#include <cmath>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "holdings/common/BatchOpScreen.h"
#include "holdings/common/ObjStockBatchOpImport.h"
#include "holdings/common/StockOpInput.h"
#include "platform/controls/DBGridEh.h"
#include "tests/holdings/common/BatchOpFixture.h"
#include "tests/support/XlsWriter.h"

namespace {

// Tests address columns by their position here, from 0: 3 is the security code, 9 the business
// type, 10 the amount, 11 the price, 12 the effective date. The last four, 15 to 18, are optional,
// so a title added or moved shifts the numbers used in every test.
const QStringList kHeader = {"@JJ@名称", "投资组合名称", "市场",         "证券代码",     "股东代码",
                             "托管席位", "投资类型",     "目标组合名称", "目标投资类型", "业务类型",
                             "发生数量", "成本价格",     "操作生效日期", "操作失效日期", "备注",
                             "调整类型", "变动成本",     "变动收益",     "多空标志"};

/// A "证券增加" row of 1000 at 10 on the business date, with the given columns (from 0) replaced.
QStringList stockRow(const std::map<int, QString>& changes = {}) {
    // One value per title of kHeader, in the same order. Empty texts leave the stockholder, seat
    // and the optional columns to the import's defaults.
    QStringList row = {"成长基金", "主动组合", "上交所A",  "600000", "", "", "", "", "", "证券增加",
                       "1000",     "10",       "20261224", "",       "", "", "", "", ""};
    for (const auto& [column, value] : changes) {
        // The column must lie between 0 and 18, as the row isn't extended.
        row[column] = value;
    }
    return row;
}

// The order of these fields is the order of the texts in the expected rows: business code, amount,
// cost, cost flag, profit, position flag, stockholder, seat.
const QStringList kGridFields = {"VC_BUSIN_OPFLAG", "EN_OCCUR_AMOUNT", "EN_OCCUR_COST",     "C_ADJUST_INVEST",
                                 "EN_OCCUR_PROFIT", "C_POSITION_FLAG", "VC_STOCKHOLDER_ID", "VC_BIND_SEAT"};

// Drives the real input frame: a test writes a workbook, clicks import and reads the outcome from
// the frame's query, the progress form's lines and the system log table.
class StockBatchOpImportTest : public BatchOpFixture {
protected:
    void TearDown() override {
        // The frame goes first, while the environment that the base set up for it still exists.
        frame.reset();
        BatchOpFixture::TearDown();
    }
    void SetUp() override {
        BatchOpFixture::SetUp();
        // Created after the base's set-up, in the reverse order of the tear-down.
        frame = std::make_unique<TfrmStockOpInput>();
    }
    /// Imports the file through the frame->
    void importFile(const QString& path) {
        // The file is chosen beforehand because the click runs the whole import; when it returns,
        // the results can be read.
        chooseFile(QStringLiteral("Y3"), path);
        frame->btnImportClick();
    }
    void importRows(const QString& name, const std::vector<QStringList>& rows, const QStringList& header = kHeader) {
        importFile(writeBook(name, header, rows));
    }
    QStringList refusals() const {
        // Before the first import there may be no import object, which counts as no refusals.
        // Otherwise there is one line per refused row.
        return frame->Import() ? logLines(frame->Import()->ProgressForm(), QStringLiteral("没有被导入"))
                               : QStringList();
    }
    // Counts the log rows of one file name. QuotedStr escapes the name, so names that hold quotes
    // can be looked up as well.
    int logRows(const QString& name) {
        return rows(QStringLiteral("select vc_remarks from tsystemlog where vc_opclass = '财务操作' and vc_opcontent = "
                                   "'证券类业务批量导入' and vc_remarks = %1")
                        .arg(QuotedStr(name)))
            .size();
    }

    std::unique_ptr<TfrmStockOpInput> frame;
};

// The log row is what marks a file as imported. The first run writes it under the upper-case name;
// the second finds it, loads nothing, leaves the grid empty and adds no second row.
TEST_F(StockBatchOpImportTest, AcceptsTheBusinessDaysFileInAnyCaseOnceAndLogsItsUpperCaseName) {
    importRows(QStringLiteral("stock_20261224_1.xlsx"), {stockRow()});
    EXPECT_EQ(frame->qryStockIn->RecordCount(), 1);
    EXPECT_EQ(logRows(QStringLiteral("STOCK_20261224_1.XLSX")), 1);
    EXPECT_TRUE(frame->btnDeal->isEnabled());

    importRows(QStringLiteral("stock_20261224_1.xlsx"), {stockRow()});
    EXPECT_EQ(frame->qryStockIn->RecordCount(), 0);
    EXPECT_EQ(logLines(frame->Import()->ProgressForm(), QStringLiteral("该文件已经被导入,不能重复导入!")).size(), 1);
    EXPECT_EQ(logRows(QStringLiteral("STOCK_20261224_1.XLSX")), 1);
}

// Both the date and the kind are read from the file name: the content is the same valid row each
// time, so only the name can cause the refusal.
TEST_F(StockBatchOpImportTest, RefusesAnotherDaysOrKindsFileWithoutALogRow) {
    struct Case {
        const char* name;
        const char* text;
    };
    for (const Case& c : {Case{"STOCK_20261223_1.xlsx", "您选择的不是当天的证券类业务数据!"},
                          Case{"ASSET_20261224_1.xlsx", "您选择的不是证券类业务数据!"}}) {
        // The names are plain ASCII, whereas the messages below are Chinese and have to be read as
        // UTF-8.
        importRows(QString::fromLatin1(c.name), {stockRow()});
        EXPECT_EQ(frame->qryStockIn->RecordCount(), 0) << c.name;
        EXPECT_EQ(logLines(frame->Import()->ProgressForm(), QString::fromUtf8(c.text)).size(), 1) << c.name;
    }
    EXPECT_TRUE(
        rows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '证券类业务批量导入'")).isEmpty());
}

// The quotes in the name would end an SQL literal early if it were pasted in raw. A single log row
// with the whole name, and one refusal, show that both the writing and the lookup keep it intact.
TEST_F(StockBatchOpImportTest, AFileNameWithAQuoteIsLoggedAndRefusedTheSecondTimeAsItStands) {
    const QString name = QStringLiteral("STOCK_20261224_1' or '1'='1.xlsx");
    importRows(name, {stockRow()});
    importRows(name, {stockRow()});
    EXPECT_EQ(logRows(name.toUpper()), 1);
    EXPECT_EQ(logLines(frame->Import()->ProgressForm(), QStringLiteral("该文件已经被导入,不能重复导入!")).size(), 1);
}

// Without a cost change the cost is amount times price, 1000 * 10 = 10000, and negative for a
// decrease. A given change replaces the product (3000), but a price of 0 gives cost 0 even with
// 777 in the column. The cost flag is "1" for a cost other than 0 and "0" otherwise.
TEST_F(StockBatchOpImportTest, CostChangesFollowPriceAndAmount) {
    importRows(QStringLiteral("STOCK_20261224_2.xlsx"),
               {stockRow(), stockRow({{9, "证券减少"}}), stockRow({{11, "0"}, {16, "777"}}), stockRow({{16, "3000"}})});
    const std::vector<QStringList> expected = {{"201", "1000", "10000", "1", "0", "1", "A001", "S01"},
                                               {"202", "1000", "-10000", "1", "0", "1", "A001", "S01"},
                                               {"201", "1000", "0", "0", "0", "1", "A001", "S01"},
                                               {"201", "1000", "3000", "1", "0", "1", "A001", "S01"}};
    EXPECT_EQ(gridRows(*frame->qryStockIn, kGridFields), expected);
}

// The file gives investment types as the codes 1 and 3; the grid has to keep those codes and also
// show their names, along with the fund's code found from its name.
TEST_F(StockBatchOpImportTest, TheGridShowsTheNamesOfItsCodes) {
    importRows(QStringLiteral("STOCK_20261224_10.xlsx"),
               {stockRow({{6, "1"}, {7, "被动组合"}, {8, "3"}, {9, "证券划转"}})});
    EXPECT_EQ(gridRows(*frame->qryStockIn, {"vc_busin_name", "vc_fund_code", "vc_fund_name", "vc_combi_name",
                                            "vc_target_combi", "vc_invest_name", "vc_report_code", "vc_stock_name"}),
              (std::vector<QStringList>{
                  {"证券划转(手工)", "F1", "成长基金", "主动组合", "被动组合", "交易类", "600000", "浦发银行"}}));
    EXPECT_EQ(gridRows(*frame->qryStockIn, {"C_INVEST_TYPE", "C_TARGET_INVEST_TYPE", "vc_target_invest"}),
              (std::vector<QStringList>{{"1", "3", "持有到期类"}}));
    // Columns are found by field name, so their order in the grid doesn't matter. A missing column
    // makes the list shorter and fails the comparison. The model's text carries the display
    // format: two decimals for amount and cost, four for the price.
    QStringList shown;
    TDBGridEh& grid = *frame->dbehStockInput;
    for (const char* field : {"EN_OCCUR_AMOUNT", "EN_PRICE", "EN_OCCUR_COST"}) {
        for (int column = 0; column < grid.Columns().size(); ++column) {
            if (grid.Columns()[column].FieldName == QLatin1String(field)) {
                shown.append(grid.model().index(0, column).data().toString());
            }
        }
    }
    EXPECT_EQ(shown, (QStringList{"1,000.00", "10.0000", "10,000.00"}));
}

// Each case spoils the valid row in one respect and expects the reason for it. 20260230 and
// 20261324 have eight digits but name no day, and 2026122 is a digit short. The remark has 33
// Chinese characters and still breaks a limit of 64, so each counts for more than one. An amount
// of 150 is no multiple of 100.
TEST_F(StockBatchOpImportTest, RefusedRowsNameTheirReason) {
    struct Case {
        std::map<int, QString> changes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {{{12, "20260230"}}, "操作生效日期不是一个有效的日期格式"},
        {{{12, "20261324"}}, "操作生效日期不是一个有效的日期格式"},
        {{{12, "2026122"}}, "操作生效日期不是一个有效的日期格式"},
        {{{14, QString(33, QChar(0x4E2D))}}, "备注长度不得超过64位"},
        {{{9, "证券冻结"}, {12, "20261225"}}, "该操作类别不允许做远期调整,操作生效日期必须等于当前日期"},
        {{{10, "150"}}, "调整数量不是数量最小单位100的整数倍。"},
        {{{9, "证券买卖"}}, "业务类型证券买卖不存在"},
        {{{0, "他人基金"}, {1, "他人组合"}}, "操作员1001没有基金9的批量导入操作权限"},
        {{{1, "关闭组合"}}, "在基金 成长基金 下不存在组合 关闭组合"},
        {{{3, "999999"}}, "在市场 上交所A 下,找不到对应的证券代码 999999"},
        {{{4, "B999"}}, "组合 主动组合 下没有指定市场 上交所A 的交易股东 B999"},
        {{{5, "S99"}}, "组合 主动组合 下没有股东 A001 的席位代码 S99"},
        {{{9, "证券划转"}}, "证券划转时目标组合名称不能为空"},
        {{{18, "空头"}}, "持仓多空标志不正确"},
    };
    // All cases go into one file, which also shows that a refused row doesn't stop the rows after
    // it.
    std::vector<QStringList> file;
    for (const Case& c : cases) {
        file.push_back(stockRow(c.changes));
    }
    importRows(QStringLiteral("STOCK_20261224_3.xlsx"), file);
    EXPECT_EQ(frame->qryStockIn->RecordCount(), 0);
    const QStringList refused = refusals();
    // Must hold before the loop, which indexes both lists by the same number.
    ASSERT_EQ(refused.size(), qsizetype(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        // Records are numbered from 1 without the header row, so case 0 is record 1. Only the end
        // of the line is compared, as it may open with other text.
        EXPECT_TRUE(refused[qsizetype(i)].endsWith(QStringLiteral("第%1条记录没有被导入,原因:").arg(i + 1) +
                                                   QString::fromUtf8(cases[i].reason)))
            << refused[qsizetype(i)].toStdString();
    }
}

// The amount of 150 is refused for 600000 with its unit of 100, but passes for 900001. The row
// also shows that the code is turned into the internal one, 900001SH.
TEST_F(StockBatchOpImportTest, ATypeWithoutAMinimumUnitSetsNoUnitRule) {
    importRows(QStringLiteral("STOCK_20261224_4.xlsx"), {stockRow({{3, "900001"}, {10, "150"}})});
    ASSERT_EQ(frame->qryStockIn->RecordCount(), 1);
    EXPECT_EQ(CellText(*frame->qryStockIn, "VC_INTER_CODE"), QStringLiteral("900001SH"));
}

// The row still holds values for columns 15 to 18, but their titles are cut off. They must have no
// effect: the result equals that of the plain row, with amount 1000 rather than a difference to a
// target, and profit 0 rather than 55.
TEST_F(StockBatchOpImportTest, AFifteenColumnHeaderLeavesTheOptionalColumnsAtTheirDefaults) {
    QStringList row = stockRow({{15, "1"}, {17, "55"}, {18, "空仓"}});
    importRows(QStringLiteral("STOCK_20261224_5.xlsx"), {row}, kHeader.mid(0, 15));
    EXPECT_EQ(gridRows(*frame->qryStockIn, kGridFields),
              (std::vector<QStringList>{{"201", "1000", "10000", "1", "0", "1", "A001", "S01"}}));
}

// Column 15 set to "1" makes amount and cost targets. The grid gets the differences, 800 - 500 =
// 300 and 800 * 8 - 4000 = 2400, and the memo keeps the targets themselves.
TEST_F(StockBatchOpImportTest, AnIncreaseToATargetBecomesTheChangeAgainstTheHolding) {
    // 500 held at 4000; the target is 800 at a cost of 6400.
    importRows(QStringLiteral("STOCK_20261224_6.xlsx"), {stockRow({{10, "800"}, {11, "8"}, {15, "1"}})});
    EXPECT_EQ(gridRows(*frame->qryStockIn, kGridFields),
              (std::vector<QStringList>{{"201", "300", "2400", "1", "0", "1", "A001", "S01"}}));
    EXPECT_TRUE(CellText(*frame->qryStockIn, "vc_memo").startsWith(QStringLiteral("目标持仓:800目标成本:6400")));
}

// The adjustment to 5000 gives 5000 - 4000 = 1000 and an amount of 0, whatever the amount column
// says. The trade of 100 at 12 moves 100 * 8 = 800 of cost and earns 100 * (12 - 8) = 400. 900001
// has no holding to start from, so its row is refused and only two reach the grid.
TEST_F(StockBatchOpImportTest, CostAdjustmentsAndInternalTradesStartFromTheHoldingsCost) {
    // 500 held at 4000: a cost price of 8.
    importRows(QStringLiteral("STOCK_20261224_11.xlsx"),
               {stockRow({{9, "证券成本调整"}, {15, "1"}, {16, "5000"}}),
                stockRow({{9, "证券内部交易"}, {7, "被动组合"}, {10, "100"}, {11, "12"}}),
                stockRow({{3, "900001"}, {9, "证券成本调整"}, {15, "1"}, {16, "5000"}})});
    EXPECT_EQ(gridRows(*frame->qryStockIn, kGridFields),
              (std::vector<QStringList>{{"209", "0", "1000", "1", "0", "1", "A001", "S01"},
                                        {"251", "100", "800", "1", "400", "1", "A001", "S01"}}));
    // value(0) gives an empty text when nothing was refused, so the check fails instead of reading
    // past the list.
    EXPECT_TRUE(refusals().value(0).endsWith(QStringLiteral("找不到原有的持仓记录,不能调整到目标值")));
}

// The first, undisturbed run proves that this file does get a log row, so its absence after the
// second run can only come from the stop.
TEST_F(StockBatchOpImportTest, AStoppedImportWritesNoLogRow) {
    const QString path = writeBook(QStringLiteral("STOCK_20261224_7.xlsx"), kHeader, {stockRow(), stockRow()});
    chooseFile(QStringLiteral("Y3"), path);
    frame->btnImportClick();
    ASSERT_EQ(logRows(QStringLiteral("STOCK_20261224_7.XLSX")), 1);
    // Without this the second run would be refused as a repeated file and never get as far as
    // being stopped.
    execute(QStringLiteral("delete from tsystemlog"));
    // The progress form's stop button sets the stop flag; the import clears it when it starts, so it is set by the
    // events the import lets through.
    chooseFile(QStringLiteral("Y3"), path);
    // Queued, so the call waits until the import processes events; a direct call would set the
    // flag before the start clears it.
    QMetaObject::invokeMethod(
        frame.get(), [this] { frame->Import()->StopImport(); }, Qt::QueuedConnection);
    frame->btnImportClick();
    EXPECT_EQ(logRows(QStringLiteral("STOCK_20261224_7.XLSX")), 0);
    EXPECT_EQ(logLines(frame->Import()->ProgressForm(), QStringLiteral("证券批量操作业务导入被用户中止！")).size(), 1);
}

// The thirteen titles up to the effective date are enough. The price is empty, so the decrease of
// 200 carries cost 0 and cost flag "0".
TEST_F(StockBatchOpImportTest, ReadsXlsFilesToo) {
    ASSERT_TRUE(WriteXlsStrings(
        m_dir.filePath(QStringLiteral("STOCK_20261224_8.xls")),
        {{"@JJ@名称", "投资组合名称", "市场", "证券代码", "股东代码", "托管席位", "投资类型", "目标组合名称",
          "目标投资类型", "业务类型", "发生数量", "成本价格", "操作生效日期"},
         {"成长基金", "主动组合", "上交所A", "600000", "", "", "", "", "", "证券减少", "200", "", "20261224"}}));
    importFile(m_dir.filePath(QStringLiteral("STOCK_20261224_8.xls")));
    EXPECT_EQ(gridRows(*frame->qryStockIn, kGridFields),
              (std::vector<QStringList>{{"202", "200", "0", "0", "0", "1", "A001", "S01"}}));
}

/// The double the value's four-decimal text reads back as.
double fourDecimalsOfText(double value) {
    // Room for the longest text: a double has up to 309 digits before the point, plus sign, point
    // and four decimals.
    char text[330];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    double read = 0;
    // to_chars writes no terminating zero, so its end pointer bounds the reading.
    std::from_chars(text, written.ptr, read);
    return read;
}

// The grid's figure is the four-decimal text read back: halfway values (odd multiples of 2^-5, rounded to even in
// the text), values a product by 10^4 rounds across a half, and magnitudes on both sides of 2^49 ten-thousandths.
TEST(GridNumberTest, IsTheFourDecimalTextReadBack) {
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 random(20261230);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 60);
    std::uniform_int_distribution<int> halves(-1 << 20, 1 << 20);
    for (int i = 0; i < 200000; ++i) {
        double value = 0;
        switch (i % 4) {
        case 0:
            // Exact halves: 1/32 is 0.03125 and becomes 0.0312, 3/32 is 0.09375 and becomes
            // 0.0938.
            value = std::ldexp(2 * halves(random) + 1, -5);
            break;
        case 1:
            // Decimal halves such as 0.00005 mostly have no exact double; the text rounds by the
            // value really stored, which a multiplication by 10000 can hide.
            value = (halves(random) + 0.5) / 10000;
            break;
        case 2:
            // The neighbouring double of such a half. Here i % 8 is 2 or 6, so the step goes up
            // and down in turn.
            value = std::nextafter((halves(random) + 0.5) / 10000, i % 8 < 4 ? 1e300 : -1e300);
            break;
        default:
            value = std::ldexp(mantissa(random), exponent(random));
        }
        ASSERT_EQ(GridNumber(value), fourDecimalsOfText(value)) << value;
        // Zeros of either sign compare equal, so the sign needs its own check: -0.00004 has the
        // text -0.0000, which reads back as negative zero.
        ASSERT_EQ(std::signbit(GridNumber(value)), std::signbit(fourDecimalsOfText(value))) << value;
    }
    // Fixed edge values: both zeros, a negative that rounds to zero, the 2^49 boundary and just
    // above it, and magnitudes far too large to have decimals.
    for (double value : {0.0, -0.0, -0.00004, 0x1p49 / 10000, 0x1p49 / 10000 + 0.5, 1e300, -1e300})
        EXPECT_EQ(GridNumber(value), fourDecimalsOfText(value)) << value;
}

} // namespace
