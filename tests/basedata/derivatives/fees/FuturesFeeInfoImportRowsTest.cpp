// The fee file's rows: the checks as a table (column, value, message), and the statements of matched, unmatched
// and deleted settings run on a small fixture.
#include "basedata/derivatives/fees/FuturesFeeInfoImportRows.h"

#include <gtest/gtest.h>

#include "tests/basedata/derivatives/FeesFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

/// Markets 8 (futures, kind ES) and H (stocks), funds F001 (1) and all funds, company 0.
TFeeLookups lookups() {
    // The first cell selects the lookup a row feeds, and the second narrows it, for example to a
    // market. The refusals below rest on what is absent here: broker B99, fee type 9, direction 7,
    // fund F009 and company 7. In the rows starting with 8 the third cell is a run of
    // one-character business classes, so 12 lets market H take class 1 and refuses 4.
    TFeeLookups found;
    for (const QStringList& row : std::initializer_list<QStringList>{{"1", "1", "0", "", "缺省券商"},
                                                                     {"1", "1", "B01", "", "香港券商"},
                                                                     {"2", "10028", "1", "", "印花税"},
                                                                     {"2", "10028", "3", "", "佣金"},
                                                                     {"3", "H", "1", "", "买入"},
                                                                     {"4", "8", "1", "ES", "标普500"},
                                                                     {"6", "1", "", "F001", "全球精选"},
                                                                     {"6", "-1", "", "-1", "所有基金"},
                                                                     {"8", "8", "4r", "", "芝商所"},
                                                                     {"8", "H", "12", "", "港股通"},
                                                                     {"9", "8", "R", "", ""},
                                                                     {"9", "H", "0", "", ""},
                                                                     {"10", "0", "", "0001", "总公司"}}) {
        AddFeeLookup(found, row);
    }
    return found;
}

// The futures markets, with a comma at both ends. Given this list, CheckFeeRow applies the futures
// rules to market 8 and the other rules to H.
const QString kFutures = QStringLiteral(",8,");

/// A valid row of market H: company 0, all funds, stamp duty, any direction, band 0 to 999999999999.99.
QStringList stockCells() {
    // The tests address these cells by position: 0 company, 1 fund, 2 market, 3 fee type, 4
    // direction, 5 close direction, 6 security type, 7 futures kind, 8 broker, 9 and 10 the amount
    // band, 12 the rate on the amount, 13 the rate on the face value, 14 the highest fee, 16
    // validity, 19 business class, 20 precision. Moving a cell changes the meaning of the cases
    // below.
    return {"0", "-1",    "H", "1", "!", "",  "0", "", "",  "0", "999999999999.99",
            "",  "0.001", "",  "",  "",  "1", "",  "", "1", ""};
}

/// The same in the futures market 8 with kind ES.
QStringList futuresCells() {
    QStringList cells = stockCells();
    cells[2] = QStringLiteral("8");
    cells[5] = QStringLiteral("1");
    cells[6] = QStringLiteral("R");
    cells[7] = QStringLiteral("ES");
    // A futures row may leave the business class empty and ends up with 4; in market H an empty
    // one is refused.
    cells[19] = QString();
    return cells;
}

// A case changes one cell of a row that is otherwise valid, so the expected fault can only come
// from that cell. An empty caption and message mean that the row passes.
struct RowCheckCase : testsupport::LabelledCase {
    bool futures;
    int column;
    const char* value;
    const char* caption;
    const char* message;
};

class FeeRowCheckTest : public testing::TestWithParam<RowCheckCase> {};

TEST_P(FeeRowCheckTest, ARowIsRefusedWithTheFieldAndMessageOfItsFirstFault) {
    const RowCheckCase& c = GetParam();
    QStringList cells = c.futures ? futuresCells() : stockCells();
    cells[c.column] = QString::fromUtf8(c.value);
    // The row is not const because CheckFeeRow also writes to it, for example the number of a
    // looked-up futures kind.
    TFuturesFeeInfo row = FeeRowOf(cells, 2);
    const TFeeRowFault fault = CheckFeeRow(row, lookups(), kFutures);
    EXPECT_EQ(fault.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(fault.Message, QString::fromUtf8(c.message));
}

// The two valid cases write 0 over the 0 already in column 0 and so check the base rows unchanged.
// The band's maximum fails at 1000000000000, just 0.01 above the limit. A precision of 2.0 is
// refused like 1.5: the cell has to be written as a whole number, not merely equal one.
INSTANTIATE_TEST_SUITE_P(
    Rows, FeeRowCheckTest,
    testing::Values(
        RowCheckCase{"ValidStockRow", false, 0, "0", "", ""}, RowCheckCase{"ValidFuturesRow", true, 0, "0", "", ""},
        RowCheckCase{"UnknownFund", false, 1, "F009", "基金代码", "找不到对应的基金信息"},
        RowCheckCase{"UnknownMarket", false, 2, "Q", "市场代码", "不支持导入"},
        RowCheckCase{"EmptyBusinessClassOutsideFutures", false, 19, "", "市场代码,业务分类", "业务分类不能为空"},
        RowCheckCase{"BusinessClassOfAnotherMarket", false, 19, "4", "市场代码,业务分类", "市场不支持此业务分类"},
        RowCheckCase{"UnknownFeeType", false, 3, "9", "收费类别", "在数据字典[10028]中找不到对应项"},
        RowCheckCase{"UnknownDirection", false, 4, "7", "市场代码,委托方向", "在委托方向表中找不到对应项"},
        RowCheckCase{"FuturesCloseDirection", true, 5, "3", "平仓方向", "在市场代码[8]只能是0-不区分,1-平今,2-平昨"},
        RowCheckCase{"FuturesSecurityType", true, 6, "0", "证券类别",
                     "在市场代码[8]只能是R-股指期货,v-商品期货,17-金融期货,不能为空"},
        RowCheckCase{"EmptySecurityType", false, 6, "", "证券类别", "不能为空!"},
        RowCheckCase{"UnknownFuturesKind", true, 7, "NQ", "市场代码,期货品种", "找不到对应的期货品种"},
        RowCheckCase{"UnknownBroker", false, 8, "B99", "券商编号", "找不到对应的券商信息"},
        RowCheckCase{"BandMinimumNoNumber", false, 9, "", "金额区间最小", "不是一个有效的实数"},
        RowCheckCase{"BandMaximumTooLarge", false, 10, "1000000000000", "金额区间最大",
                     "不在取值范围[0,999999999999.99]"},
        RowCheckCase{"AmountRateAboveOne", false, 12, "1.5", "成交金额比例", "不在取值范围[0,1]"},
        RowCheckCase{"HighestFeeNoNumber", false, 14, "x", "最高费用", "不是一个有效的实数"},
        RowCheckCase{"Validity", false, 16, "3", "是否有效", "取值有误，取值范围1-有效，2-无效,不提供则按照有效处理"},
        RowCheckCase{"UnknownCompany", false, 0, "7", "公司序号", "找不到对应的公司信息"},
        RowCheckCase{"PrecisionWithAFraction", false, 20, "1.5", "费用精度", "不在取值范围[1,3]"},
        RowCheckCase{"PrecisionWrittenAsDecimal", false, 20, "2.0", "费用精度", "不在取值范围[1,3]"}),
    testsupport::byLabel);

TEST(FeeRowDefaultsTest, AFuturesRowTakesBusinessClassFourAndCloseDirectionZero) {
    TFuturesFeeInfo row = FeeRowOf(futuresCells(), 2);
    EXPECT_TRUE(CheckFeeRow(row, lookups(), kFutures).Message.isEmpty());
    // The file's cells hold an empty class, close direction 1 and kind ES. After the check the
    // class is 4, the close direction is 0 although 1 is an accepted value, and ES has become its
    // number 1 from lookups().
    EXPECT_EQ(row.BusinClass, QStringLiteral("4"));
    EXPECT_EQ(row.CloseDirection, QStringLiteral("0"));
    EXPECT_EQ(row.Kind, QStringLiteral("1"));
    EXPECT_EQ(row.Fund, QStringLiteral("-1"));
}

TEST(FeeRowDefaultsTest, ABandMaximumBelowItsMinimumIsAPlainLine) {
    QStringList cells = stockCells();
    // 100 and 10 each lie within the allowed range, so only the comparison of the two can fail.
    cells[9] = QStringLiteral("100");
    cells[10] = QStringLiteral("10");
    TFuturesFeeInfo row = FeeRowOf(cells, 4);
    const TFeeRowFault fault = CheckFeeRow(row, lookups(), kFutures);
    // The caption stays empty because the message is already a whole line, with the row number 4
    // that was given to FeeRowOf.
    EXPECT_EQ(fault.Caption, QString());
    EXPECT_EQ(fault.Message, QStringLiteral("第4行出错: 金额区间最大[10]小于金额区间最小[100],请检查!"));
}

// Runs the statements that FeeRowSQL returns and reads tfee back, so their effect is tested and
// not their wording. The second argument says whether the setting is already stored: false
// inserts, true updates or, with validity 2, deletes.
class FeeRowStatementTest : public FeesFixture {
protected:
    /// A checked stock row of market H with `edit` applied to its cells.
    TFuturesFeeInfo checked(const std::function<void(QStringList&)>& edit = {}) {
        QStringList cells = stockCells();
        if (edit) {
            edit(cells);
        }
        TFuturesFeeInfo row = FeeRowOf(cells, 2);
        // EXPECT_TRUE and not ASSERT_TRUE, because the fatal assertions of GoogleTest only compile
        // in functions returning void.
        EXPECT_TRUE(CheckFeeRow(row, lookups(), kFutures).Message.isEmpty());
        return row;
    }
    QStringList stored() {
        return rows(QStringLiteral("select vc_inter_code, en_balance_ratio, en_face_value_ratio, l_modify_date, "
                                   "c_fee_precision_type from tfee order by vc_inter_code"));
    }
};

TEST_F(FeeRowStatementTest, ANewRowIsInsertedForEveryStockholderAndSecurity) {
    // chopped(1) cuts the closing character off the returned text, so that execute() gets the bare
    // statement.
    execute(FeeRowSQL(checked(), false, QStringLiteral("20261224")).chopped(1));
    EXPECT_EQ(rows(QStringLiteral("select vc_seat_id, vc_stockholder_id, vc_inter_code, c_share_flag, c_stock_count, "
                                  "c_calc_mode, en_balance_ratio, c_fee_precision_type from tfee")),
              QStringList{QStringLiteral("tolva|tolva|tolva|1|1|0|.001|1")});
}

TEST_F(FeeRowStatementTest, AnUpdateChangesOnlyTheGivenRatesAndTheDate) {
    // The stored setting starts with both rates, 0.001 from column 12 and 0.002 from column 13.
    execute(FeeRowSQL(checked([](QStringList& cells) { cells[13] = QStringLiteral("0.002"); }), false,
                      QStringLiteral("20261201"))
                .chopped(1));
    // The precision cell of the import row is empty. An insert stores 1 for that, so a 3 that
    // survives the update shows that an empty cell changes nothing there.
    execute(QStringLiteral("update tfee set c_fee_precision_type = '3'"));
    // Column 13 is empty in this row, so the .002 expected below must come from the first import.
    execute(FeeRowSQL(checked([](QStringList& cells) { cells[12] = QStringLiteral("0.004"); }), true,
                      QStringLiteral("20261224"))
                .chopped(1));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("tolva|.004|.002|20261224|3")});
}

TEST_F(FeeRowStatementTest, AValidityTwoRowDeletesEveryMatchingSetting) {
    execute(FeeRowSQL(checked(), false, QStringLiteral("20261224")).chopped(1));
    // Copies the setting with another stockholder, H01, and another security, 00700H. One import
    // row has to remove both, so the delete must not be limited to the stockholder or security of
    // the inserted row.
    execute(QStringLiteral("insert into tfee (l_org_id, l_fund_id, l_combi_id, vc_seat_id, vc_stockholder_id, "
                           "c_fee_type, vc_inter_code, c_stock_type, c_market_no, c_busin_class, c_entrust_direction, "
                           "c_close_direction, c_stock_count, l_kind_no, vc_broker_no, c_launch_flag, c_dma, "
                           "vc_target_type, en_min, en_max) select l_org_id, l_fund_id, l_combi_id, vc_seat_id, "
                           "'H01', c_fee_type, '00700H', c_stock_type, c_market_no, c_busin_class, "
                           "c_entrust_direction, c_close_direction, c_stock_count, l_kind_no, vc_broker_no, "
                           "c_launch_flag, c_dma, vc_target_type, en_min, en_max from tfee"));
    const TFuturesFeeInfo row = checked([](QStringList& cells) { cells[16] = QStringLiteral("2"); });
    // A delete without a stored match yields no statement at all.
    EXPECT_TRUE(FeeRowSQL(row, false, QStringLiteral("20261224")).isEmpty());
    execute(FeeRowSQL(row, true, QStringLiteral("20261224")).chopped(1));
    EXPECT_EQ(count(QStringLiteral("tfee")), 0);
}

TEST_F(FeeRowStatementTest, AQuoteInATextCellStaysInsideItsLiteral) {
    const TFuturesFeeInfo row = checked();
    // The direction is changed after the check, which would refuse x' as an unknown direction
    // before any statement was built.
    TFuturesFeeInfo quoted = row;
    quoted.Direction = QStringLiteral("x'");
    execute(FeeRowSQL(quoted, false, QStringLiteral("20261224")).chopped(1));
    EXPECT_EQ(rows(QStringLiteral("select c_entrust_direction from tfee")), QStringList{QStringLiteral("x'")});
}

TEST(FeeMatchKeyTest, AStoredRowMatchesItsImportRowWhateverTheBandsNotation) {
    TFuturesFeeInfo row = FeeRowOf(stockCells(), 2);
    EXPECT_TRUE(CheckFeeRow(row, lookups(), kFutures).Message.isEmpty());
    // The band is 0 to 999999999999.99 in the import row and 0.00 to 999999999999.990 here. If the
    // key kept the notation, a stored setting would not be found and would be taken for a new one.
    EXPECT_EQ(FeeMatchKey(row), FeeMatchKey({"-1", "H", "tolva", "1", "!", "0", "0", "0", "0", "0.00",
                                             "999999999999.990", "-1", "1", "0"}));
}

} // namespace
