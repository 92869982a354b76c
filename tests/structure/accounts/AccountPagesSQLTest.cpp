/*
 * Runs the SQL texts of the account pages against the test database and compares the rows they
 * give, each written as one string with its columns joined by '|'. The data is structure.sql plus
 * the rows SetUp adds, so an expected list has to be read against both. Queries run as they are or
 * as a subselect that picks columns; the insert and delete texts are executed and judged by what
 * the tables hold afterwards. The distribution mapping needs no database and is tested without the
 * fixture.
 */
#include "structure/accounts/AccountPagesSQL.h"

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/structure/QueryRows.h"

namespace {

class AccountPagesSQLTest : public HoldingsFixture {
protected:
    // MAVU_STRUCTURE_DATA_DIR has to expand to a string literal, because it is joined to the file
    // name at compile time.
    AccountPagesSQLTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/structure.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        // Several rows are near misses that a loose condition would let through: account 7 of
        // another fund, holder id B001 in two markets, and the fund list '2,12', which contains
        // the digit 1 but not fund 1. The link to B009 has no stockholder row behind it.
        for (const char* sql :
             {"insert into tsecuritiesbranch (l_serial_no, vc_branch_name) values (3, '上海营业部')",
              "insert into taccount (l_account_id, l_fund_id, vc_account_name, c_account_status, "
              "l_securities_branch, vc_capital_account) values (6, 1, '信用账户', '2', 3, '880006')",
              "insert into taccount (l_account_id, l_fund_id, vc_account_name) values (7, 2, '他基金账户')",
              "insert into tmarketinfo (c_market_no, vc_market_name) values ('1', '上交所')",
              // A repurchase (type 'R') position of combi 102 whose cost is its current cost, and one of 0 shares.
              "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
              "vc_currency_no, en_last_price) values ('R00001', '1', '204001', '回购', 'R', 'CNY', 1)",
              "insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, "
              "l_current_amount, en_current_cost, en_untransfered_invest) values (20261224, 1, 102, 'R00001', '1', "
              "30, 31, 37)",
              "insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, c_invest_type, "
              "l_current_amount) values (20261224, 1, 102, '000002', '1', 0)",
              "update tunitstock set en_current_cost = 900, en_untransfered_invest = 950 where l_basecombi_id = "
              "101 and vc_inter_code = '000001'",
              "insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, "
              "c_stockholder_type) values ('B001', '1', '普通股东', null, '1')",
              "insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, "
              "c_stockholder_type) values ('B002', '1', '信用股东', '1,2', '2')",
              "insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name, vc_fund_ids, "
              "c_stockholder_type) values ('B003', '1', '他基金股东', '2,12', '1')",
              "insert into tstockholder (vc_stockholder_id, c_market_no, vc_stockholder_name) values ('B001', "
              "'2', '深市股东')",
              "insert into taccountholderinfo (l_account_id, c_market_no, vc_stockholder_id) values (5, '2', "
              "'B001')",
              "insert into taccountholderinfo (l_account_id, c_market_no, vc_stockholder_id) values (5, '1', "
              "'B009')",
              "insert into taccountholderinfo (l_account_id, c_market_no, vc_stockholder_id) values (6, '1', "
              "'B001')"}) {
            // The names are Chinese, so the literals have to be read as UTF-8; Latin-1 would store
            // other characters.
            ExecuteSQLCmd(QString::fromUtf8(sql));
        }
    }
};

// Account 5 has no branch name and still appears, so a missing branch must not drop the account.
// Account 7 belongs to fund 2 and stays out.
TEST_F(AccountPagesSQLTest, TheFundsAccountsCarryTheirBranchNameInIdOrder) {
    EXPECT_EQ(QueryRows(QStringLiteral("select l_account_id, vc_account_name, c_account_status, vc_branch_name, "
                                       "vc_capital_account from (") +
                        FundAccountsSQL(QStringLiteral("1")) + u')'),
              QStringList({"5|主账户|1||", "6|信用账户|2|上海营业部|880006"}));
}

// Combi 101's position in 000001 shows 950, its en_untransfered_invest, and not the current cost
// of 900. The type 'R' position shows its current cost of 31 and not 37; its value is 30 shares at
// price 1, so 30. The position of 0 shares is missing, and IBM keeps its row without a market
// name.
TEST_F(AccountPagesSQLTest, HoldingsListOnlyPositionsAboveZeroWithValueAndTheCostOfTheirType) {
    EXPECT_EQ(QueryRows(QStringLiteral("select l_combi_id, vc_report_code, l_current_amount, en_market_value, "
                                       "c_position_flag, en_begin_cost, vc_market_name from (") +
                        AccountHoldingsSQL(QStringLiteral("5")) + u')'),
              QStringList({"101|600000|100|1000|1|950|上交所", "101|IBM|10|200|1|0|", "102|204001|30|30|1|31|上交所",
                           "105|600000|50|500|1|0|上交所"}));
    EXPECT_EQ(QueryRows(AccountHoldingsSQL(QStringLiteral("6"))), QStringList());
}

// The link to B001 in market 2 must take 深市股东, not the name the same id has in market 1, so id and
// market both have to match. B009 keeps its row with an empty name. Market 2 was inserted first,
// yet market 1 comes first.
TEST_F(AccountPagesSQLTest, StockholdersCarryTheirNameOfTheSameMarketByMarket) {
    EXPECT_EQ(QueryRows(AccountHoldersSQL(QStringLiteral("5"))), QStringList({"5|1|B009|", "5|2|B001|深市股东"}));
}

TEST_F(AccountPagesSQLTest, TheAccountsCombisAreThoseOfItsAssetUnits) {
    EXPECT_EQ(QueryRows(AccountCombisSQL(QStringLiteral("5"))),
              QStringList({"1|101", "1|102", "1|103", "1|104", "1|105"}));
    EXPECT_EQ(QueryRows(AccountCombisSQL(QStringLiteral("6"))), QStringList());
}

TEST_F(AccountPagesSQLTest, AHolderRowIsCountedInsertedAndDeletedByItsThreeKeys) {
    const auto count = [](const char* market, const char* holder) {
        return ExecuteSQL(
                   AccountHolderCountSQL(QStringLiteral("5"), QString::fromLatin1(market), QString::fromUtf8(holder)))
            .toInt();
    };
    EXPECT_EQ(count("2", "B001"), 1);
    // Account 6 does hold B001 in market 1, so a 0 here shows that the account is part of the key.
    EXPECT_EQ(count("1", "B001"), 0);
    // The holder id contains a quote, which the insert and the count must both escape. The text
    // runs inside begin and end, so it has to close its own statement.
    ExecuteSQLCmd(QStringLiteral("begin ") +
                  InsertAccountHolderSQL(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("O'B")) +
                  QStringLiteral(" end;"));
    EXPECT_EQ(count("1", "O'B"), 1);
    ExecuteSQLCmd(QStringLiteral("begin ") +
                  DeleteAccountHolderSQL(QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("B001")) +
                  QStringLiteral(" end;"));
    EXPECT_EQ(QueryRows(QStringLiteral("select l_account_id || c_market_no || vc_stockholder_id from "
                                       "taccountholderinfo order by 1")),
              QStringList({"51B009", "51O'B", "61B001"}));
}

// A null vc_fund_ids does not limit a stockholder to a fund, so B001 is offered to funds 1 and 12
// alike. Fund ids are matched whole: '2,12' fits fund 12 but not fund 1, and '1,2' does not fit
// fund 12. A last argument of 2 keeps only type '2'.
TEST_F(AccountPagesSQLTest, ThePickerOffersTheFundsStockholdersOfTheMarketAndForMarginOnlyCreditOnes) {
    EXPECT_EQ(QueryRows(StockholderPickerSQL(QStringLiteral("1"), QStringLiteral("1"), 0)),
              QStringList({"B001|普通股东", "B002|信用股东"}));
    EXPECT_EQ(QueryRows(StockholderPickerSQL(QStringLiteral("1"), QStringLiteral("1"), 2)),
              QStringList({"B002|信用股东"}));
    EXPECT_EQ(QueryRows(StockholderPickerSQL(QStringLiteral("12"), QStringLiteral("1"), 0)),
              QStringList({"B001|普通股东", "B003|他基金股东"}));
}

TEST(AccountDistribution, EachKindOffersItsMarketsAndStockholderList) {
    struct Case {
        const char* distribution;
        std::optional<QString> markets;
        std::optional<int> kind;
    };
    // Distribution 3 gives kind 2, the value that limits StockholderPickerSQL to type '2'. An
    // unset result means there is no list to offer, which differs from kind 0, the list without a
    // type limit.
    for (const Case& c : {Case{"1", QStringLiteral("1,2,j"), 0}, Case{"2", QStringLiteral("7,9,3,4"), 0},
                          Case{"3", QStringLiteral("1,2"), 2}, Case{"4", std::nullopt, std::nullopt},
                          Case{"", std::nullopt, std::nullopt}}) {
        EXPECT_EQ(DistributionMarkets(QString::fromLatin1(c.distribution)), c.markets) << c.distribution;
        EXPECT_EQ(DistributionHolderListKind(QString::fromLatin1(c.distribution)), c.kind) << c.distribution;
    }
}

TEST_F(AccountPagesSQLTest, DeletingAnAccountUnlinksItsAssetUnitsOnly) {
    // Unit 21 goes to account 6 first, so a block that cleared the links of other accounts too
    // would show up as 21:0 instead of 21:6.
    ExecuteSQLCmd(QStringLiteral("update tasset set l_account_id = 6 where l_asset_id = 21"));
    ExecuteSQLCmd(DeleteAccountBlock(QStringLiteral("5")));
    EXPECT_EQ(QueryRows(QStringLiteral("select l_account_id from taccount order by 1")), QStringList({"6", "7"}));
    EXPECT_EQ(QueryRows(QStringLiteral("select l_asset_id || ':' || nvl(l_account_id, 0) from tasset order by 1")),
              QStringList({"11:0", "21:6", "51:0"}));
}

// Combi 102 has no row of its own and gives an empty result; the unit's row, with -1 as its combi,
// does not stand in for it.
TEST_F(AccountPagesSQLTest, TheOwnRightsRowsOfAUnitOrCombiLeaveRoleRowsOut) {
    EXPECT_EQ(QueryRows(OwnRightRowsSQL(QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("102"))),
              QStringList());
    EXPECT_EQ(QueryRows(OwnRightRowsSQL(QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("101"))),
              QStringList({"1001|1|11|101"}));
    // Without a combi the query takes in the whole unit: its own row with -1 and those of the
    // combis below it.
    EXPECT_EQ(QueryRows(OwnRightRowsSQL(QStringLiteral("1"), QStringLiteral("11"))),
              QStringList({"1001|1|11|-1", "1001|1|11|101", "1001|1|11|103", "1001|1|11|104"}));
}

} // namespace
