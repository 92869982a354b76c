/*
 * Grows a database that already holds the demo's rows into a large fund house by copying one
 * template row per table many times. growFundHouse runs the steps in one transaction, and nearly
 * every step goes through cloneRows, which writes a single insert over a generated row number i.
 * Ids are arithmetic on i above fixed bases, so the funds, units and combis named in different
 * tables agree without lookups. The rights are the exception: they are selected from the new rows
 * themselves and therefore come last. All SQL is in the backend's own dialect.
 */
#include "bench/FundHouse.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/sql/Database.h"
#include "tests/support/SchemaDatabase.h"

namespace mavu::bench {

namespace {

// The new rows' ids start above the demo's: funds at 100, asset units at 100 000, combis at 1 000 000.
constexpr int kFundBase = 100;
constexpr int kUnitBase = 100000;
constexpr int kCombiBase = 1000000;
// New operators are numbered from 5001; the rights step finds them again by comparing with this
// base.
constexpr int kOperatorBase = 5000;
constexpr const char* kBusinessDate = "20261224";

using mavu::sql::Database;

/// Runs a text of the backend's own dialect.
void exec(Database& h, const std::string& sql) {
    // The statements are assembled from pieces, so the backend's message alone would not show
    // which one failed. The rethrown error carries the whole text, and it leaves growFundHouse
    // before its commit.
    try {
        h.executeNative(sql);
    } catch (const mavu::sql::SqlError& e) {
        throw std::runtime_error(e.message().toStdString() + ": " + sql);
    }
}

/// The text of a whole number `expression` with leading zeros to `width` digits, in the backend's dialect.
std::string padded(Database& h, const std::string& expression, int width) {
    const std::string w = std::to_string(width);
    // For "i" and width 5, row 42 gives '00042' either way. The number must fit the width: printf
    // lets a longer one through whole, while lpad cuts it. The ::text cast binds tighter than
    // arithmetic, so a compound expression would need its own parentheses.
    return h.dialect() == mavu::sql::Dialect::Sqlite ? "printf('%0" + w + "d', " + expression + ")"
                                                     : "lpad(" + expression + "::text, " + w + ", '0')";
}

/// Inserts into `table` a copy of the row that `templateRow` selects for each i of 1..count, the columns of
/// `changed` given by their expressions in the backend's dialect over i and the template's columns (s.*).
void cloneRows(Database& h, const std::string& table, const std::string& templateRow, int count,
               const std::map<std::string, std::string>& changed) {
    // Prepared for its column names alone and never stepped. Reading them from the table means
    // that a column added to the schema is copied without a change here.
    const mavu::sql::NativeStatement info = h.prepareNative("select * from " + table);
    std::string columns;
    std::string values;
    for (size_t c = 0; c < info.columnCount(); ++c) {
        const std::string column = info.columnName(c);
        // Keys are matched exactly against the reported names. A key that matches no column is
        // ignored without an error, and the template's value stays in every copy.
        const auto it = changed.find(column);
        columns += (columns.empty() ? "" : ", ") + column;
        values += (values.empty() ? "" : ", ") + (it == changed.end() ? "s." + column : it->second);
    }
    // The counter yields its first row without a test, so count has to be at least 1. Limit 1
    // keeps a looser condition from multiplying the copies. If no row matches templateRow, the
    // join with s is empty and nothing is inserted, again without an error.
    exec(h, "with recursive n(i) as (select 1 union all select i + 1 from n where i < " + std::to_string(count) +
                ") insert into " + table + " (" + columns + ") select " + values + " from n, (select * from " + table +
                " where " + templateRow + " limit 1) s");
}

/// The expression of the new fund, unit or combi of a 1-based index over `per` rows each.
std::string idOf(int base, const std::string& index, int per) {
    // Relies on the integer division of the backend: base 100 and 4 rows each put rows 1 to 4 in
    // 101 and row 5 in 102. The result has no outer parentheses, so it should stand as a whole
    // value or be added to, not multiplied.
    return std::to_string(base + 1) + " + (" + index + " - 1) / " + std::to_string(per);
}

void addFundsUnitsCombis(Database& h, const FundHouseSize& size) {
    const std::string fund = idOf(kFundBase, "i", 1);
    // A fund's defaults are the first unit and combi of its own block. With 4 units per fund, fund
    // row 3 gets unit 100001 + 2 * 4 = 100009, and unit row 9 in turn computes fund 101 + 8 / 4 =
    // 103, the same fund.
    cloneRows(
        h, "tfundinfo", "l_fund_id = 1", size.funds,
        {{"l_fund_id", fund},
         {"vc_fund_code", "'F' || " + padded(h, "i", 5)},
         {"vc_fund_name", "'基金' || i"},
         {"vc_fund_caption", "'基金' || i || '号'"},
         {"l_default_asset", std::to_string(kUnitBase + 1) + " + (i - 1) * " + std::to_string(size.unitsPerFund)},
         {"l_default_combi", std::to_string(kCombiBase + 1) + " + (i - 1) * " + std::to_string(size.unitsPerFund)}});
    const std::string unitFund = idOf(kFundBase, "i", size.unitsPerFund);
    cloneRows(h, "tasset", "l_asset_id = 11", size.units(),
              {{"l_asset_id", std::to_string(kUnitBase) + " + i"},
               {"l_fund_id", unitFund},
               {"vc_asset_no", "'U' || " + padded(h, "i", 6)},
               {"vc_asset_name", "'资产单元' || i"}});
    // Combi row i belongs to unit row i, one combi per unit. Later steps depend on this pairing
    // when they add the same index to both bases.
    cloneRows(h, "tcombi", "l_combi_id = 111", size.units(),
              {{"l_combi_id", std::to_string(kCombiBase) + " + i"},
               {"l_fund_id", unitFund},
               {"l_asset_id", std::to_string(kUnitBase) + " + i"},
               {"vc_combi_no", "'C' || " + padded(h, "i", 7)},
               {"vc_combi_name", "'组合' || i"}});
    cloneRows(h, "ttradetypes", "l_serial_id = 711", size.funds,
              {{"l_serial_id", "3000000 + i"},
               {"vc_trade_no", "'P' || " + padded(h, "i", 5)},
               {"vc_trade_name", "'基金股票池' || i"},
               {"l_fund_id", fund}});
}

/// Every unit's cash in each currency, a different figure per row; the frozen and unfrozen amounts differ.
void addCash(Database& h, const FundHouseSize& size) {
    const std::string per = std::to_string(size.currencies);
    // A unit's rows are consecutive, one per currency. With 2 currencies, rows 1 and 2 are unit
    // 100001 in CNY and USD, and row 3 starts unit 100002. The case below tells five currencies
    // apart; a sixth per unit would repeat JPY.
    const std::string unit = std::to_string(kUnitBase + 1) + " + (i - 1) / " + per;
    cloneRows(h, "tassetday", "l_asset_id = 11 and vc_currency_no = 'CNY'", size.units() * size.currencies,
              {{"l_asset_id", unit},
               {"l_fund_id", idOf(kFundBase, "i", size.unitsPerFund * size.currencies)},
               {"vc_currency_no", "case (i - 1) % " + per +
                                      " when 0 then 'CNY' when 1 then 'USD' when 2 then 'HKD' when 3 then 'EUR' "
                                      "else 'JPY' end"},
               {"en_current_cash", "1000000 + i * 7.25"},
               {"en_begin_cash", "1000000 + i * 7"},
               {"en_frozen_balance", "(i % 13) * 100.5"},
               {"en_unfrozen_balance", "(i % 7) * 20.25"}});
}

/// Cash operations awaiting review or passed, spread over the units: forward transfers (107, 112) to the next
/// unit of the fund and moves of available cash (181), half of them still in effect.
void addPendingCash(Database& h, const FundHouseSize& size) {
    const std::string units = std::to_string(size.units());
    // A 0-based unit index that jumps by 37 so that neighbouring rows land on distant units: with
    // 100 units, rows 1 to 4 give 0, 37, 74 and 11. The outer parentheses let the divisions below
    // take it as one value.
    const std::string unitIndex = "((i - 1) * 37 % " + units + ")";
    const std::string perFund = std::to_string(size.unitsPerFund);
    // The target is the next unit of the same fund, wrapping at the end: with 4 units per fund,
    // index 7 gives 7 - 3 + 0 = 4, the fund's first unit. Kind, currency and check flag repeat
    // every 3, 5 and 2 rows, so 30 rows cover every combination. Row 5, for instance, is a 181 in
    // CNY with flag '2', moving 1017.5 of which 2.5 is given back.
    cloneRows(h, "tcashbusiness", "l_busin_no = 900004", size.pendingCash,
              {{"l_busin_no", "2000000 + i"},
               {"l_batch_no", "2000000 + i"},
               {"vc_busin_opflag", "case i % 3 when 0 then '107' when 1 then '112' else '181' end"},
               {"l_fund_id", std::to_string(kFundBase + 1) + " + " + unitIndex + " / " + perFund},
               {"l_asset_id", std::to_string(kUnitBase + 1) + " + " + unitIndex},
               {"l_target_fund", std::to_string(kFundBase + 1) + " + " + unitIndex + " / " + perFund},
               {"l_target_asset", std::to_string(kUnitBase + 1) + " + " + unitIndex + " - " + unitIndex + " % " +
                                      perFund + " + (" + unitIndex + " + 1) % " + perFund},
               {"en_occur_balance", "1000 + i * 3.5"},
               {"en_back_balance", "case i % 3 when 2 then i * 0.5 else 0 end"},
               {"vc_currency_no", "case i % 5 when 0 then 'CNY' when 1 then 'USD' when 2 then 'HKD' when 3 then "
                                  "'EUR' else 'JPY' end"},
               {"l_operate_enable_date", "20261228"},
               {"c_check_flag", "case i % 2 when 0 then '1' else '2' end"},
               {"c_batch_move", "'0'"}});
}

/// `positionsPerUnit` positions in each unit's combi, each in another of the demo's securities (it has more) on
/// its market, with figures that differ from row to row.
void addPositions(Database& h, const FundHouseSize& size) {
    // Numbers the securities from 0 once and stores the result. Code and market are fetched by two
    // separate subqueries, and the stored k makes both read the same security.
    exec(h, "create temp table bench_stocks as select row_number() over (order by vc_inter_code) - 1 k, "
            "vc_inter_code, c_market_no from tstockinfo");
    const std::string per = std::to_string(size.positionsPerUnit);
    // QString::arg fills %1 with the column name. The blank after the modulo sign matters: without
    // it, the sign and the digits of per would read as another placeholder.
    const std::string stock = "(select %1 from bench_stocks where k = (i - 1) % " + per + ")";
    const auto ofStock = [&stock](const char* column) {
        return QString::fromStdString(stock).arg(QLatin1String(column)).toStdString();
    };
    const std::string unitIndex = "(i - 1) / " + per;
    // With 3 positions per unit, rows 1 to 3 give unit 100001 the securities 0, 1 and 2, and row 4
    // starts again at 0 for unit 100002. A unit thus never holds a security twice, as long as
    // bench_stocks has at least that many rows.
    cloneRows(h, "tunitstock", "l_basecombi_id = 111 and vc_inter_code = '000005US'",
              size.units() * size.positionsPerUnit,
              {{"l_date", kBusinessDate},
               {"l_fund_id", idOf(kFundBase, "i", size.unitsPerFund * size.positionsPerUnit)},
               {"l_basecombi_id", std::to_string(kCombiBase + 1) + " + " + unitIndex},
               {"l_asset_id", std::to_string(kUnitBase + 1) + " + " + unitIndex},
               {"l_unit_id", "10000000 + i"},
               {"vc_inter_code", ofStock("vc_inter_code")},
               {"c_market_no", ofStock("c_market_no")},
               {"l_current_amount", "100 * (i % 97 + 1)"},
               {"l_sale_amount", "i % 5 * 10"},
               {"en_buy_balance", "i * 1.5"},
               {"en_real_cost", "1000 + i * 2.25"}});
    exec(h, "drop table bench_stocks");
}

/// Futures holding details of the units' combis in the demo's gold contract, long and short; and security
/// operations awaiting review spread over the combis.
void addFuturesAndPendingSecurities(Database& h, const FundHouseSize& size) {
    const std::string units = std::to_string(size.units());
    // Deals rows out to the units in turn, starting over after the last one: with 100 units, row
    // 101 is back at the first.
    const std::string unitIndex = "((i - 1) % " + units + ")";
    const std::string fund =
        std::to_string(kFundBase + 1) + " + " + unitIndex + " / " + std::to_string(size.unitsPerFund);
    // Opened and held amounts use the same expression, so each detail is still held in full and is
    // never zero. The modulo is taken before the product: row 150 opens at 2600 + 50 * 0.5 = 2625.
    cloneRows(h, "tmavuholdingdetail", "l_detail_id = 9201", size.futuresDetails,
              {{"l_detail_id", "4000000 + i"},
               {"l_fund_id", fund},
               {"l_asset_id", std::to_string(kUnitBase + 1) + " + " + unitIndex},
               {"l_basecombi_id", std::to_string(kCombiBase + 1) + " + " + unitIndex},
               {"c_position_flag", "case i % 2 when 0 then '1' else '2' end"},
               {"en_open_price", "2600 + i % 100 * 0.5"},
               {"l_open_amount", "i % 20 + 1"},
               {"l_holding_amount", "i % 20 + 1"},
               {"vc_deal_no", "'D' || i"}});
    // No review flag is set here, so the copies stand in whatever state operation 9001 has.
    cloneRows(h, "tstockbusiness", "l_busin_no = 9001", size.pendingSecurities,
              {{"l_busin_no", "5000000 + i"},
               {"l_batch_no", "5000000 + i"},
               {"l_fund_id", fund},
               {"l_basecombi_id", std::to_string(kCombiBase + 1) + " + " + unitIndex},
               {"en_occur_amount", "i % 50 + 1"},
               {"en_occur_cost", "1000 + i * 2.5"}});
}

void addRivals(Database& h, const FundHouseSize& size) {
    cloneRows(h, "ttraderival", "l_rival_id = 1", size.rivals,
              {{"l_rival_id", "100000 + i"},
               {"vc_rival_code", "'R' || " + padded(h, "i", 6)},
               {"vc_name", "'交易对手' || i"},
               {"vc_all_name", "'交易对手' || i || '股份有限公司'"},
               {"l_bank_id", "900000 + i"},
               {"vc_bank_account", "'B' || " + padded(h, "i", 8)}});
}

/// The administrator's rights on the new funds, units and combis; the new operators' on every new fund.
void addOperatorsAndRights(Database& h, const FundHouseSize& size) {
    // The domain name is cleared so that the copies don't all carry the template operator's.
    cloneRows(h, "toperator", "l_operator_no = 1002", size.operators,
              {{"l_operator_no", std::to_string(kOperatorBase) + " + i"},
               {"vc_operator_no", "cast(" + std::to_string(kOperatorBase) + " + i as text)"},
               {"vc_operator_name", "'操作员' || i"},
               {"vc_domain_name", "null"}});
    const std::string rights = "insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, "
                               "l_basecombi_id, vc_rights) ";
    // One right per layer follows: a fund row has -1 for unit and combi, a unit row -1 for the
    // combi, and a combi row names all three. Comparing with the bases picks out the new rows,
    // which must already be inserted.
    exec(h, rights + "select -1, 1, '1', l_fund_id, -1, -1, '12345' from tfundinfo where l_fund_id > " +
                std::to_string(kFundBase));
    exec(h, rights + "select -1, 1, '2', l_fund_id, l_asset_id, -1, '12345' from tasset where l_asset_id > " +
                std::to_string(kUnitBase));
    exec(h, rights + "select -1, 1, '3', l_fund_id, l_asset_id, l_combi_id, '12345' from tcombi where l_combi_id > " +
                std::to_string(kCombiBase));
    // Pairs each new operator with each new fund, so 10 operators on 100 funds make 1000 rows. The
    // rights vary by fund: 102 divides by 3 and gives '1', 103 gives '12' and 104 gives '123'.
    exec(h, rights +
                "select -1, o.l_operator_no, '1', f.l_fund_id, -1, -1, case f.l_fund_id % 3 when 0 then '1' "
                "when 1 then '12' else '123' end from toperator o, tfundinfo f where o.l_operator_no > " +
                std::to_string(kOperatorBase) + " and f.l_fund_id > " + std::to_string(kFundBase));
}

} // namespace

FundHouseSize FundHouseSize::chosen() {
    // Only the exact value 1 selects the small size; an unset variable or any other text means the
    // full one.
    return qEnvironmentVariable("MAVU_BENCH_TENTH") == u"1" ? tenth() : full();
}

// The template rows, such as fund 1, unit 11 and combi 111, must be in the database beforehand. A
// second run on the same database would compute the same ids again.
void growFundHouse(const QString& location, const FundHouseSize& size) {
    Database h(location);
    h.begin();
    addFundsUnitsCombis(h, size);
    addCash(h, size);
    addPendingCash(h, size);
    addPositions(h, size);
    addFuturesAndPendingSecurities(h, size);
    addRivals(h, size);
    addOperatorsAndRights(h, size);
    h.commit();
    // Refreshes the planner's statistics, which otherwise would not reflect the rows just added.
    exec(h, "analyze");
}

// Only names the scripts; running them before growFundHouse is up to the caller.
QStringList fundHouseScripts() {
    return {testsupport::schemaFile(QStringLiteral("seed/base.sql")),
            testsupport::schemaFile(QStringLiteral("seed/demo.sql"))};
}

} // namespace mavu::bench
