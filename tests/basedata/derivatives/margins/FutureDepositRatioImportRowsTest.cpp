// The margin-ratio file's rows: the row check as a table, the duplicates, and the statements of a row that
// passes (an empty margin keeps the stored one, an explicit 0 is written; new rows carry their list keys).
#include "basedata/derivatives/margins/FutureDepositRatioImportRows.h"

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "tests/common/CommonFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

// Tests the handling of single import rows without a file: rowOf builds a row from cell texts,
// CheckDepositRatioRow judges it against these lookups, and the statement builders turn it into
// SQL. The lookups hold broker F001, units 11 and 21, and contracts ESH7 and ESM7, so a value
// outside them is an unknown one. The first tests need no stored data; the statement tests pass a
// row through the check first and then run its SQL on a table with one known margin.
const TDepositRatioLookups kLookups{{QStringLiteral("F001")},
                                    {QStringLiteral("11"), QStringLiteral("21")},
                                    {QStringLiteral("ESH7"), QStringLiteral("ESM7")}};

/// The cells of a row in the file's order of kDepositRatioColumns (date, code type, last change, unit, broker,
/// basic, maintenance, contract).
TFutureDepositRatio rowOf(const char* date, const char* codeType, const char* asset, const char* broker,
                          const char* basic, const char* maintain, const char* contract) {
    // The third cell, the last change date, stays empty in every row built here. The closing 5 is
    // the file line, which comes back in the messages as "第 5 行".
    return DepositRatioRowOf({QString::fromUtf8(date), QString::fromUtf8(codeType), QString(), QString::fromUtf8(asset),
                              QString::fromUtf8(broker), QString::fromUtf8(basic), QString::fromUtf8(maintain),
                              QString::fromUtf8(contract)},
                             5);
}

// `fault` is the complete message expected for the row; an empty text means that the row passes.
struct CheckCase : testsupport::LabelledCase {
    TFutureDepositRatio row;
    const char* fault;
};

class RowCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(RowCheckTest, ARowIsRefusedWithTheLineOfItsFirstFault) {
    // The check gets a modifiable copy, because GetParam() returns a const case.
    TFutureDepositRatio row = GetParam().row;
    EXPECT_EQ(CheckDepositRatioRow(row, kLookups, 20261224), QString::fromUtf8(GetParam().fault));
}

// Each refused row has a single fault, so its message is unambiguous. The edges: 2024-05-06 passes
// but 2024-5-6 does not, unit -1 passes although the lookups lack it, 99999999999999.99 passes but
// 100000000000000 does not, and -0.01 falls below the range while 0 is inside it. Empty margins
// pass.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowCheckTest,
    testing::Values(
        CheckCase{"Passes", rowOf("20240506", "1", "11", "F001", "100", "90", "ESH7"), ""},
        CheckCase{"DashedDatePasses", rowOf("2024-05-06", "证券内码", "-1", "F001", "", "", "ESH7"), ""},
        CheckCase{"LargestMarginPasses", rowOf("20240506", "1", "11", "F001", "99999999999999.99", "0", "ESH7"), ""},
        CheckCase{"Incomplete", rowOf("20240506", "1", "", "F001", "", "", "ESH7"),
                  "第 5 行数据有误：数据不完整,必须包含合约代码、合约代码类型、券商编号、资产单元序号!"},
        CheckCase{"CodeType", rowOf("20240506", "3", "11", "F001", "", "", "ESH7"),
                  "第 5 行数据有误: 合约代码类型[3]无效!"},
        CheckCase{"Contract", rowOf("20240506", "1", "11", "F001", "", "", "NQH7"),
                  "第 5 行数据有误: 合约代码[NQH7]在境外期货扩展表不存在，或无效!"},
        CheckCase{"Broker", rowOf("20240506", "1", "11", "F009", "", "", "ESH7"),
                  "第 5 行数据有误: 券商编号[F009]在券商表不存在，或无效!"},
        CheckCase{"AssetUnitNotCredit", rowOf("20240506", "1", "12", "F001", "", "", "ESH7"),
                  "第 5 行数据有误: 资产单元序号[12]在资产单元表不存在!"},
        CheckCase{"AssetUnitNoNumber", rowOf("20240506", "1", "1x", "F001", "", "", "ESH7"),
                  "第 5 行数据有误: 资产单元序号[1x]在资产单元表不存在!"},
        CheckCase{"BasicMarginNoNumber", rowOf("20240506", "1", "11", "F001", "abc", "", "ESH7"),
                  "第 5 行数据有误：基本保证金[abc]必须是数值类型!"},
        CheckCase{"BasicMarginTooLarge", rowOf("20240506", "1", "11", "F001", "100000000000000", "", "ESH7"),
                  "第 5 行数据有误：基本保证金[100000000000000]超出取值范围[0,1E14 - 1E-2]!"},
        CheckCase{"MaintenanceMarginNegative", rowOf("20240506", "1", "11", "F001", "1", "-0.01", "ESH7"),
                  "第 5 行数据有误：维持保证金[-0.01]超出取值范围[0,1E14 - 1E-2]!"},
        CheckCase{"OneDigitMonth", rowOf("2024-5-6", "1", "11", "F001", "", "", "ESH7"),
                  "第 5 行数据有误：日期[2024-5-6]必须是日期类型!"}),
    testsupport::byLabel);

// Rows with equal keys count as duplicates in the import, so the key must contain the four
// identifying cells and leave out the date and both margins.
TEST(DepositRatioRowsTest, RowsOfOneBrokerUnitContractAndCodeTypeAsReadShareTheirKey) {
    const TFutureDepositRatio first = rowOf("20240506", "1", "11", "F001", "1", "1", "ESH7");
    // Another date, another basic margin and an empty maintenance margin still give the same key.
    EXPECT_EQ(DepositRatioRowKey(first), DepositRatioRowKey(rowOf("20240507", "1", "11", "F001", "2", "", "ESH7")));
    // Each row differs from `first` in one cell: code type, unit, broker, contract. The code types
    // "1" and "证券内码" both pass the row check, yet they make different keys, because the key takes
    // the text as it was read.
    for (const TFutureDepositRatio& other : {rowOf("20240506", "证券内码", "11", "F001", "1", "1", "ESH7"),
                                             rowOf("20240506", "1", "21", "F001", "1", "1", "ESH7"),
                                             rowOf("20240506", "1", "11", "F002", "1", "1", "ESH7"),
                                             rowOf("20240506", "1", "11", "F001", "1", "1", "ESM7")}) {
        EXPECT_NE(DepositRatioRowKey(first), DepositRatioRowKey(other));
    }
    // The first number is the line that is dropped, the second the line that is kept.
    EXPECT_EQ(DepositRatioDuplicateText(2, 4), QStringLiteral("第2行数据与第4 行数据相同，只保留第4行数据。"));
}

/// The statements run on a database with one stored margin of ESH7 at F001 for unit 11.
class DepositRatioStatementTest : public CommonFixture {
protected:
    // The stored row has dates of 20240101 and margins 100 and 90, values no test writes, so an
    // untouched column can be told from an updated one.
    void SetUp() override {
        CommonFixture::SetUp();
        execute(QStringLiteral(
            "insert into tmavufuturedepositratio (vc_inter_code, c_code_type, l_date, l_last_change_date, "
            "vc_broker_no, l_asset_id, en_basic_margin, en_maintain_margin, l_kind_no, l_org_id, l_fund_id, "
            "vc_currency_no, c_position_flag, c_market_no) values ('ESH7', '1', 20240101, 20240101, 'F001', 11, 100, "
            "90, 1, 0, 1, 'USD', '0', '8')"));
    }
    // Updates the stored row with the given margins. The ASSERT macros leave just this function,
    // so after a failure here the calling test still goes on to its own comparison.
    void run(const char* basic, const char* maintain) {
        TFutureDepositRatio row = rowOf("2024-05-06", "1", "11", "F001", basic, maintain, "ESH7");
        // The check comes before the statements, as the row arrives with the dashed date
        // 2024-05-06 and has to be stored as 20240506.
        ASSERT_TRUE(CheckDepositRatioRow(row, kLookups, 20261224).isEmpty());
        // The count has to find the stored row, otherwise the update would match nothing and the
        // test would say little.
        ASSERT_EQ(rows(DepositRatioCountSQL(row)), QStringList{QStringLiteral("1")});
        // The update runs in one PL/SQL block: a failure rolls back and is raised again, so it
        // reaches the test. The generated text must end with its own semicolon, because commit
        // follows directly.
        ExecuteSQLCmd(QStringLiteral(" begin ") + DepositRatioUpdateSQL(row) +
                      QStringLiteral(" commit; exception when others then rollback; raise; end;"));
    }
    // Reads the table without a filter, so a row inserted by mistake would show up as a second
    // entry.
    QStringList stored() {
        return rows(QStringLiteral("select l_date, l_last_change_date, en_basic_margin, en_maintain_margin from "
                                   "tmavufuturedepositratio"));
    }
};

// An empty cell means "leave as is": 100 and 90 survive while both dates move on.
TEST_F(DepositRatioStatementTest, EmptyMarginsUpdateOnlyTheDates) {
    run("", "");
    EXPECT_EQ(stored(), QStringList{QStringLiteral("20240506|20261224|100|90")});
}

// The text "0" is a value and not an empty cell, so the maintenance margin goes from 90 to 0.
TEST_F(DepositRatioStatementTest, AnExplicitZeroMarginIsWritten) {
    run("120", "0");
    EXPECT_EQ(stored(), QStringList{QStringLiteral("20240506|20261224|120|0")});
}

TEST_F(DepositRatioStatementTest, ANewRowCarriesItsKindMarketCurrencyCompanyAllFundsAndTheFuturesPosition) {
    TFutureDepositRatio row = rowOf("20240506", "1", "21", "F001", "", "7", "ESM7");
    ASSERT_TRUE(CheckDepositRatioRow(row, kLookups, 20261224).isEmpty());
    // Kind 1, market 8 and currency USD are not cells of the file row; the caller supplies them to
    // the insert.
    ExecuteSQLCmd(QStringLiteral(" begin ") +
                  DepositRatioInsertSQL(row, {QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("USD")},
                                        QStringLiteral("0")) +
                  QStringLiteral(" commit; exception when others then rollback; raise; end;"));
    // Fund -1 and position 0 are filled in for the new row. The empty basic margin becomes 0 here,
    // since a new row has no earlier value to keep; the maintenance margin is the 7 from the cell.
    EXPECT_EQ(rows(QStringLiteral("select l_kind_no, c_market_no, vc_currency_no, l_org_id, l_fund_id, "
                                  "c_position_flag, en_basic_margin, en_maintain_margin from tmavufuturedepositratio "
                                  "where vc_inter_code = 'ESM7'")),
              QStringList{QStringLiteral("1|8|USD|0|-1|0|0|7")});
}

// The broker F0'1 contains a quote that would end the SQL literal early if it were not escaped.
// The statement must run without error and count 0 rows. The row check is left out because it
// would refuse this unknown broker.
TEST_F(DepositRatioStatementTest, AQuoteInACellStaysInsideItsLiteral) {
    TFutureDepositRatio row = rowOf("20240506", "1", "11", "F0'1", "", "", "ESH7");
    EXPECT_EQ(rows(DepositRatioCountSQL(row)), QStringList{QStringLiteral("0")});
}

} // namespace
