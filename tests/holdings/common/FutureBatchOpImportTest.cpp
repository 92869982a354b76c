// The FUTURE_ import through the batch futures form on data/batchop.sql.
#include <memory>

#include <gtest/gtest.h>

#include "holdings/common/FutureOpInput.h"
#include "holdings/common/ObjFutureBatchOpImport.h"
#include "tests/holdings/common/BatchOpFixture.h"

namespace {

// The order fixes the column numbers used in the changes below, counted from 0: 0 is the detail
// number, 4 the security code, 11 the business type, 12 the amount, 13 the price, 15 and 16 the
// adjusted cost and its type, 20 the remark.
const QStringList kHeader = {"持仓明细序号", "@JJ@名称", "组合名称", "市场",         "证券代码", "股东代码", "托管席位",
                             "多空标志",     "投资类型", "目标组合", "目标投资类型", "业务类型", "发生数量", "价格",
                             "操作生效日期", "调整成本", "调整类型", "开仓日期",     "开仓时间", "成交编号", "备注"};

/// A "新增开仓" row of 2 CLF7 at 100, with the given columns (from 0) replaced.
QStringList futureRow(const std::map<int, QString>& changes = {}) {
    QStringList row = {"",         "成长基金", "主动组合", "G",        "CLF7", "", "",         "",      "",   "", "",
                       "新增开仓", "2",        "100",      "20261224", "",     "", "20261224", "93000", "D9", ""};
    // The keys must stay within 0 to 20, because the row is indexed in place and does not grow.
    for (const auto& [column, value] : changes) {
        row[column] = value;
    }
    return row;
}

class FutureBatchOpImportTest : public BatchOpFixture {
protected:
    // The form goes first, while everything the base fixture has set up still exists; this is the
    // reverse of SetUp.
    void TearDown() override {
        form.reset();
        BatchOpFixture::TearDown();
    }
    void SetUp() override {
        BatchOpFixture::SetUp();
        form = std::make_unique<TfrmFutureOpInput>();
    }
    // The click takes no path, so the workbook must be written and registered as the chosen file
    // before the button is pressed.
    void importRows(const QString& name, const std::vector<QStringList>& rows) {
        chooseFile(QStringLiteral("Y2"), writeBook(name, kHeader, rows));
        form->btnImportClick();
    }
    // Refused rows are known only from the progress form's log. The lines are picked by the words
    // for "not imported".
    QStringList refusals() const { return logLines(form->Import()->ProgressForm(), QStringLiteral("没有被导入")); }

    std::unique_ptr<TfrmFutureOpInput> form;
};

TEST_F(FutureBatchOpImportTest, FileCodesTravelAsSecurityCodesWithTheirCosts) {
    importRows(QStringLiteral("future_20261224_1.xlsx"),
               {futureRow(), futureRow({{0, "7"}, {11, "未平仓数量增加"}}),
                futureRow({{0, "7"}, {11, "未平仓数量减少"}}), futureRow({{11, "调整成本"}, {15, "500"}}),
                futureRow({{0, "7"}, {11, "持仓划转"}, {9, "被动组合"}, {13, ""}})});
    // The cost is amount times price times contract multiple, here 2 * 100 * 50 = 10000. It turns
    // negative for the decrease and is 0 for the transfer, whose price is blank. The cost
    // adjustment takes its 500 from the file instead. Opening and increase share code 201, so only
    // the name tells them apart. The opening time of the file survives for the new opening alone
    // and is 0 elsewhere.
    const std::vector<QStringList> expected = {
        {"201", "新增开仓", "0", "10000", "1", "G001", "GS1", "a", "1", "93000", "D9", "0"},
        {"201", "未平仓数量增加", "7", "10000", "1", "G001", "GS1", "a", "1", "0", "D9", "0"},
        {"202", "未平仓数量减少", "7", "-10000", "1", "G001", "GS1", "a", "1", "0", "D9", "0"},
        {"209", "调整成本", "0", "500", "0", "G001", "GS1", "a", "1", "0", "D9", "0"},
        {"207", "持仓划转", "7", "0", "0", "G001", "GS1", "a", "1", "0", "D9", "12"}};
    EXPECT_EQ(gridRows(*form->qryStockIn, {"VC_BUSIN_OPFLAG", "vc_busin_name", "l_detail_id", "EN_OCCUR_COST",
                                           "C_ADJUST_INVEST", "VC_STOCKHOLDER_ID", "VC_BIND_SEAT", "C_INVEST_TYPE",
                                           "c_position_flag", "l_open_time", "vc_deal_no", "L_TARGET_COMBI"}),
              expected);
    EXPECT_EQ(CellText(*form->qryStockIn, "vc_memo"), QString());
    // The file was written with a lower-case name, but the system log holds it in capitals.
    EXPECT_EQ(rows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '境外期货类业务批量导入'")),
              QStringList{QStringLiteral("FUTURE_20261224_1.XLSX")});
}

// Each case spoils the good row in one way, so the reason can be tied to that change.
TEST_F(FutureBatchOpImportTest, RefusedRowsNameTheirReason) {
    struct Case {
        std::map<int, QString> changes;
        const char* reason;
    };
    // The remark of 33 Chinese characters is refused against a limit of 64, which shows that its
    // length is counted in bytes and not in characters. The opening time 253000 fails because its
    // hour is 25.
    const std::vector<Case> cases = {
        {{{11, "未平仓数量减少"}}, "持仓明细字段不能为空"},
        {{{4, "ESZ6"}}, "不能对已终止的期货合约记录进行操作!找不到对应的合约乘数"},
        {{{12, "2.5"}}, "发生数量不能为小数"},
        {{{11, "调整成本"}, {15, "0"}, {16, "0"}}, "变动成本不应等于0"},
        {{{11, "调整成本"}, {15, "-5"}, {16, "1"}}, "目标成本应大于等于0"},
        {{{18, "253000"}}, "253000开仓时间不是一个有效的时间格式HHMMSS"},
        {{{13, "0"}}, "开仓调整成本不能为0"},
        {{{3, "上交所A"}}, "市场上交所A不存在"},
        {{{7, "空头"}}, "多空标志空头不能识别"},
        {{{11, "持仓划转"}, {0, "7"}}, "持仓划转时目标组合名称不能为空"},
        {{{20, QString(33, QChar(0x4E2D))}}, "备注长度不得超过64位"},
        {{{14, "20261223"}}, "操作生效日期不能小于当前日期"},
    };
    // All cases go into one workbook, so a refused row must not stop the rows after it, and the
    // log lines must come in the order of the file.
    std::vector<QStringList> file;
    for (const Case& c : cases) {
        file.push_back(futureRow(c.changes));
    }
    importRows(QStringLiteral("FUTURE_20261224_2.xlsx"), file);
    EXPECT_EQ(form->qryStockIn->RecordCount(), 0);
    const QStringList refused = refusals();
    // This has to be an assertion that ends the test, because the loop below indexes the log lines
    // by the number of the case.
    ASSERT_EQ(refused.size(), qsizetype(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        // Only the end of the line is compared, as the text before the reason is not the subject
        // here.
        EXPECT_TRUE(refused[qsizetype(i)].endsWith(QString::fromUtf8(cases[i].reason)))
            << refused[qsizetype(i)].toStdString();
    }
}

// "clf7" is found in spite of its lower case and gives 50, while "CLF" is a contract of its own
// with 999. A search that took the first code beginning with the text could return the wrong
// multiple for "CLF". After a failed check the multiple is 0, so the value of the contract before
// it can't be used by mistake.
TEST_F(FutureBatchOpImportTest, AnExactContractCodeWinsOverALongerOneThatBeginsWithIt) {
    TFutureBatchOpImport import;
    EXPECT_TRUE(import.CheckFutureCode(QStringLiteral("clf7")));
    EXPECT_EQ(import.Multiple(), 50);
    EXPECT_TRUE(import.CheckFutureCode(QStringLiteral("CLF")));
    EXPECT_EQ(import.Multiple(), 999);
    EXPECT_FALSE(import.CheckFutureCode(QStringLiteral("ESZ6")));
    EXPECT_FALSE(import.CheckFutureCode(QStringLiteral("NQH7")));
    EXPECT_EQ(import.Multiple(), 0);
}

TEST_F(FutureBatchOpImportTest, EachRowTakesTheStockholderOfItsFundAndTheMultipleOfItsContract) {
    // With a multiple of 20 the cost for CL becomes 2 * 100 * 20 = 4000, clearly apart from the
    // 10000 of CLF7.
    execute(QStringLiteral("update tfuturesinfo set l_multiple = 20 where vc_inter_code = 'CL'"));
    execute(QStringLiteral("insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, "
                           "vc_fund_ids, c_bind_status, vc_bind_seat) values ('G009', 'G', '他人基金CME', '9', '1', "
                           "'GS1')"));
    execute(QStringLiteral("insert into tentruststockholder (l_fund_id, l_asset_id, l_basecombi_id, c_market_no, "
                           "vc_stockholder_id, c_default_status) values (9, 9, 91, 'G', 'G009', '1')"));
    // Tables held in memory would still show the state before these statements, so they are
    // dropped before the import reads them.
    mavu::memtable::clearAll();
    const QStringList otherFund = futureRow({{1, "他人基金"}, {2, "他人组合"}});
    // The rows change fund and contract in turn and come back to the first pair. A stockholder or
    // multiple carried over from the row before would show up in the result.
    importRows(QStringLiteral("FUTURE_20261224_4.xlsx"), {futureRow(), otherFund, futureRow({{4, "CL"}}), futureRow(),
                                                          futureRow({{1, "他人基金"}, {2, "他人组合"}, {4, "CL"}})});
    EXPECT_EQ(refusals(), QStringList());
    EXPECT_EQ(gridRows(*form->qryStockIn, {"L_FUND_ID", "VC_INTER_CODE", "VC_STOCKHOLDER_ID", "EN_OCCUR_COST"}),
              (std::vector<QStringList>{{"1", "CLF7", "G001", "10000"},
                                        {"9", "CLF7", "G009", "10000"},
                                        {"1", "CL", "G001", "4000"},
                                        {"1", "CLF7", "G001", "10000"},
                                        {"9", "CL", "G009", "4000"}}));
}

// The 60000 is a target cost and is stored as given, not worked out from amount and price, which
// would give 10000. The import also puts the target in front of the remark from the file.
TEST_F(FutureBatchOpImportTest, ACostAdjustmentKeepsItsAdjustCostAndNotesItInTheRemark) {
    importRows(QStringLiteral("FUTURE_20261224_3.xlsx"),
               {futureRow({{11, "调整成本"}, {15, "60000"}, {16, "1"}, {20, "调整"}})});
    EXPECT_EQ(gridRows(*form->qryStockIn, {"VC_BUSIN_OPFLAG", "c_post_type", "EN_OCCUR_COST", "vc_memo"}),
              (std::vector<QStringList>{{"209", "1", "60000", "目标成本:60000 调整"}}));
}

// The source type a and the target type c differ, so a mix-up of columns 8 and 10 would be
// visible.
TEST_F(FutureBatchOpImportTest, ATransferTakesItsTargetInvestTypeFromItsOwnColumn) {
    importRows(QStringLiteral("future_20261224_12.xlsx"),
               {futureRow({{0, "7"}, {8, "a"}, {9, "被动组合"}, {10, "c"}, {11, "持仓划转"}, {13, ""}})});
    EXPECT_EQ(gridRows(*form->qryStockIn, {"VC_BUSIN_OPFLAG", "C_INVEST_TYPE", "C_TARGET_INVEST_TYPE"}),
              (std::vector<QStringList>{{"207", "a", "c"}}));
}

} // namespace
