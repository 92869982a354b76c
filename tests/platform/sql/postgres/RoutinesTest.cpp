// The sf_* routines on the server give the engine's results on the same rows.
#include <QTemporaryDir>

#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"
#include "tests/platform/sql/postgres/PostgresTest.h"

namespace mavu::test {

namespace {

/// Tables (Oracle DDL), their rows (inserts of literals, the same in both dialects) and calls with their values.
struct Routines {
    // Empty when the routines read no table; createFixture then creates no schema and the calls
    // run without a fixture.
    std::string tables;
    std::string rows;
    std::vector<Expected> calls;
};

// Runs every call twice, on the PostgreSQL server and on a sql::Database filled with the same
// tables and rows, and compares both with one expected text. A failure therefore shows which side
// departs from the expectation.
class PostgresRoutinesTest : public PostgresTest {
protected:
    /// Each call on the server (in the mavu schema, a number in Oracle's text) and on the engine gives its value.
    void expectOnBoth(const Routines& routines) {
        // Declared before the engine, so it is destroyed after it and the directory outlives the
        // database that uses it.
        const QTemporaryDir dir;
        sql::Database engine(dir.filePath(QStringLiteral("routines.db")));
        engine.executeScript(routines.tables + routines.rows);
        createFixture(routines.tables, routines.rows);
        for (const Expected& c : routines.calls) {
            // The inner SELECT names the result v, so its text and its type come from one call.
            // The prefix reaches only the start of the expression: a call must begin with the
            // routine's name, and functions inside its arguments must exist under the same name on
            // both sides.
            const auto server = pg().rows("SELECT v::text, pg_typeof(v) = 'numeric'::regtype FROM (SELECT mavu." +
                                          c.expression + " AS v) s");
            // Stops before server[0] is read if the call did not return exactly one row.
            ASSERT_EQ(server.size(), 1u) << c.expression;
            const bool number = server[0][1] == "t" && server[0][0] != "NULL";
            // Numbers need Oracle's form before comparing: the server writes 0.048 where the
            // expected text is .048. Other types are compared as they came.
            EXPECT_EQ(number ? pg().value("SELECT mavu.number_text('" + server[0][0] + "')") : server[0][0], c.value)
                << c.expression;
            const sql::Value value = engine.query("select " + c.expression + " from dual").value(0, 0);
            // The engine's NULL is spelled the way the server's rows spell it, so one expected
            // text serves both.
            EXPECT_EQ(value.isNull() ? "NULL" : value.toText(), c.value) << c.expression;
        }
    }
};

// A right code is a set of characters, one per right. Adding merges the sets and removes repeats,
// even when one side is NULL ('1123' gives 123); subtracting keeps the repeats that remain ('1123'
// less '3' gives 112). An empty difference is NULL, and sf_str_exists gives 1 as soon as one
// character is shared.
TEST_F(PostgresRoutinesTest, RightCodesAddSubtractAndMeet) {
    expectOnBoth({"",
                  "",
                  {
                      {"sf_str_add('123', '345')", "12345"},
                      {"sf_str_add('1123', NULL)", "123"},
                      {"sf_str_add('12中', '中3')", "12中3"},
                      {"sf_str_add(NULL, NULL)", "NULL"},
                      {"sf_str_minus('1234', '24')", "13"},
                      {"sf_str_minus('1123', '3')", "112"},
                      {"sf_str_minus('12', '21')", "NULL"},
                      {"sf_str_minus('12', NULL)", "12"},
                      {"sf_str_exists('123', '3a')", "1"},
                      {"sf_str_exists('12', 'ab')", "0"},
                      {"sf_str_exists(NULL, '1')", "0"},
                  }});
}

// The second argument is the operator, the third the fund and the fourth the right sought. Fund 3
// is reached in two steps: toprolerights links operator 7 to role 2, whose topfundright row
// carries -1 in place of an operator. Operator 8 gets 0 on fund 1 because no row links them.
TEST_F(PostgresRoutinesTest, FundRightsComeFromTheOperatorsRowsAndHisRoles) {
    // Operator 7 holds '1' on fund 1 himself and on fund 3 through role 2; his row of fund 2 lacks '1', his row
    // of fund 4 is of the asset layer. Operator 8 holds '12' on fund 2 alone.
    expectOnBoth({"create table topfundright (l_role_id number(10), l_operator_no number(10), c_layer char(1), "
                  "l_fund_id number(10), l_asset_id number(10), l_basecombi_id number(10), vc_rights varchar2(64));\n"
                  "create table toprolerights (l_operator_no number(10), l_role_id number(10));\n",
                  "insert into toprolerights values (7, 2);\n"
                  "insert into topfundright values (-1, 7, '1', 1, -1, -1, '123');\n"
                  "insert into topfundright values (-1, 7, '1', 2, -1, -1, '23');\n"
                  "insert into topfundright values (2, -1, '1', 3, -1, -1, '1');\n"
                  "insert into topfundright values (-1, 7, '2', 4, 41, -1, '1');\n"
                  "insert into topfundright values (-1, 8, '1', 2, -1, -1, '12');\n",
                  {
                      {"sf_gethavefundrights(1, 7, 1, 1)", "1"},
                      {"sf_gethavefundrights(1, 8, 1, 1)", "0"},
                      {"sf_gethavefundrights(1, 7, 2, 1)", "0"},
                      {"sf_gethavefundrights(1, 8, 2, 1)", "1"},
                      {"sf_gethavefundrights(1, 7, 3, 1)", "1"},
                      {"sf_gethavefundrights(1, 7, 4, 1)", "0"},
                  }});
}

// Two trading days after the 24th is the 30th, counting the 28th and skipping the 29th; three
// before the 31st is the 24th. A move of 0 returns the day itself, even a closed one. The start
// also comes back unchanged when the calendar runs out, as for two days after the 30th, or when it
// is not in the calendar, as for 20270104.
TEST_F(PostgresRoutinesTest, TradeDatesCountTheMarketsTradingDays) {
    // Market c on calendar 05: the 25th (flag 2), the weekend and the 29th (flag 0) closed, the 30th (flag 3)
    // trading. Market 1 names no calendar and uses 00. Fund 8 trades in market c first, fund 9 in none.
    std::string days;
    // Each entry holds the date and the flag together, ready to be placed after the calendar's
    // name in the VALUES list.
    for (const char* day :
         {"20261221, '1'", "20261222, '1'", "20261223, '1'", "20261224, '1'", "20261225, '2'", "20261226, '0'",
          "20261227, '0'", "20261228, '1'", "20261229, '0'", "20261230, '3'", "20261231, '1'"})
        days += std::string("insert into tmarkettradeday values ('05', ") + day + ");\n";
    // Calendar 00 opens the 25th and 26th, which 05 closes, so a result tells which calendar was
    // used: one day after the 24th is the 25th under 00 and the 28th under 05. The unknown market
    // 'z' and calls without a market fall back to 00, as does fund 9, while fund 8 follows market
    // c.
    for (const char* day : {"20261224", "20261225", "20261226"})
        days += std::string("insert into tmarkettradeday values ('00', ") + day + ", '1');\n";
    expectOnBoth({"create table tmarketinfo (c_market_no char(1) not null primary key, vc_tradeday_type "
                  "varchar2(2));\n"
                  "create table tmarkettradeday (vc_tradeday_type varchar2(2) not null, l_date number(10) not null, "
                  "c_trade_flag char(1), primary key (vc_tradeday_type, l_date));\n"
                  "create table tfundinfo (l_fund_id number(10) not null primary key, vc_permit_market "
                  "varchar2(32));\n",
                  "insert into tmarketinfo values ('c', '05');\ninsert into tmarketinfo values ('1', null);\n"
                  "insert into tfundinfo values (8, 'c1');\ninsert into tfundinfo values (9, null);\n" +
                      days,
                  {
                      {"sf_get_tradedate(20261228, -1, 2, 'c')", "20261224"},
                      {"sf_get_tradedate(20261225, 1, 2, 'c')", "20261228"},
                      {"sf_get_tradedate(20261224, 2, 2, 'c')", "20261230"},
                      {"sf_get_tradedate(20261231, -3, 2, 'c')", "20261224"},
                      {"sf_get_tradedate(20261226, 0, 2, 'c')", "20261226"},
                      {"sf_get_tradedate(20261230, 2, 2, 'c')", "20261230"},
                      {"sf_get_tradedate(20261221, -1, 2, 'c')", "20261221"},
                      {"sf_get_tradedate(20270104, -1, 2, 'c')", "20270104"},
                      {"sf_get_tradedate(20261224, 1, 2, '1')", "20261225"},
                      {"sf_get_tradedate(20261224, 2, 2, 'z')", "20261226"},
                      {"sf_get_tradedate(NULL, 1, 2, 'c')", "NULL"},
                      {"sf_get_tradedate(20261226, -1, 2)", "20261225"},
                      {"sf_get_tradedate(20261224, 1, 2, '0', 8)", "20261228"},
                      {"sf_get_tradedate(20261224, 1, 2, '0', 9)", "20261225"},
                  }});
    // Asked of the server alone, and last, because the error aborts the transaction.
    EXPECT_EQ(pg().run("SELECT mavu.sf_get_tradedate(20261224, 1, 1, 'c')"),
              "sf_get_tradedate: mode 1 is not supported");
}

// The second argument is the number of payments a year. When it divides into whole months the date
// moves by months and is held to the month's end: twice a year from 20260831 gives 20270228, and
// 0.5 means 24 months. Otherwise the results are days out of 365: 5 gives 73 days, 24 gives 15. An
// impossible date, a count of zero or less and a result past year 9999 all give 0, while a NULL
// date gives NULL.
TEST_F(PostgresRoutinesTest, InterestDatesFollowThePaymentPeriod) {
    expectOnBoth({"",
                  "",
                  {
                      {"sf_next_interest_date(20260818, 2)", "20270218"},
                      {"sf_next_interest_date(20260818, 4)", "20261118"},
                      {"sf_next_interest_date(20260831, 2)", "20270228"},
                      {"sf_next_interest_date(20230831, 2)", "20240229"},
                      {"sf_next_interest_date(20260818, 0.5)", "20280818"},
                      {"sf_next_interest_date(20260101, 5)", "20260315"},
                      {"sf_next_interest_date(20260101, 24)", "20260116"},
                      {"sf_next_interest_date(20260231, 2)", "0"},
                      {"sf_next_interest_date(20260818, 0)", "0"},
                      {"sf_next_interest_date(20260818, -2)", "0"},
                      {"sf_next_interest_date(99990818, 1)", "0"},
                      {"sf_next_interest_date(NULL, 2)", "NULL"},
                  }});
}

// ES has two rules and the one with the lower l_kind_no applies, although it is inserted second:
// ESMY turns March 2027 into H and 7. For EW, whose c_type is '2', December is L, the twelfth
// letter. YYYY and MM are written out in full, as in GC2027051. A code without a row, such as CL,
// gets two digits each for year and month.
TEST_F(PostgresRoutinesTest, ContractCodesFollowTheKindsRule) {
    expectOnBoth({"create table tfuturekind (l_kind_no number(10), vc_kind_code varchar2(4), vc_contract_rule "
                  "varchar2(32), c_type char(1));\n",
                  "insert into tfuturekind values (4, 'ES', 'ESYYMM', '1');\n"
                  "insert into tfuturekind values (3, 'ES', 'ESMY', '1');\n"
                  "insert into tfuturekind values (6, 'EW', 'EWMY', '2');\n"
                  "insert into tfuturekind values (7, 'GC', 'GCYYYYMMD', '1');\n",
                  {
                      {"sf_mavu_FStockCodeConvert('ES', 2027, 3, 0, '1', '1', 0)", "ESH7"},
                      {"sf_mavu_FStockCodeConvert('EW', 2027, 12, 0, '1', '1', 0)", "EWL7"},
                      {"sf_mavu_FStockCodeConvert('GC', 2027, 5, 0, '1', '1', 0)", "GC2027051"},
                      {"sf_mavu_FStockCodeConvert('CL', 2024, 9, 0, '1', '1', 0)", "CL2409"},
                      {"sf_mavu_FStockCodeConvert(NULL, 2024, 3, 0, '1', '1', 0)", "NULL"},
                  }});
}

// On the 24th the latest USD rates are those of the 22nd, where set 0 (7.1) wins over set 1 (7.3)
// although it is inserted later. JPY is quoted per 100 units, so 4.8 / 100 gives .048. A missing
// price gives 0, but a missing rate gives 1: before the first quoted day, for a NULL rate or for a
// NULL currency.
TEST_F(PostgresRoutinesTest, PricesAndRatesComeFromTheirTables) {
    // The average price when positive, else the last; the latest rate on or before the day, the first set of
    // that day, per unit.
    expectOnBoth({"create table tstockinfo (vc_inter_code varchar2(16), en_avg_price number(15,4), en_last_price "
                  "number(15,4));\n"
                  "create table tcurrencyrate (l_date number(10), l_set_no number(10), vc_currency_source "
                  "varchar2(3), vc_currency_target varchar2(3), en_mid_price number(24,12), l_unit_amount "
                  "number(10));\n",
                  "insert into tstockinfo values ('A1', 12.5, 13);\ninsert into tstockinfo values ('A2', 0, 9.75);\n"
                  "insert into tstockinfo values ('A3', null, null);\n"
                  "insert into tcurrencyrate values (20261218, 0, 'USD', 'CNY', 7.052, 1);\n"
                  "insert into tcurrencyrate values (20261222, 1, 'USD', 'CNY', 7.3, 1);\n"
                  "insert into tcurrencyrate values (20261222, 0, 'USD', 'CNY', 7.1, 1);\n"
                  "insert into tcurrencyrate values (20261222, 0, 'JPY', 'CNY', 4.8, 100);\n"
                  "insert into tcurrencyrate values (20261223, 0, 'HKD', 'CNY', null, 1);\n",
                  {
                      {"sf_avg_price(1, 'A1')", "12.5"},
                      {"sf_avg_price(1, 'A2', '1', 0, 0, 0)", "9.75"},
                      {"sf_avg_price(1, 'A2', '1', 201, substr('12', 2))", "9.75"}, // a combi and its text flag
                      {"sf_mavu_avg_price(1, 'A3', '1', 0, 0, 0)", "0"},
                      {"sf_avg_price(1, 'NONE')", "0"},
                      {"sf_currency_rate(20261220, 'USD', 'CNY', 1)", "7.052"},
                      {"sf_currency_rate(20261224, 'USD', 'CNY', 1)", "7.1"},
                      {"sf_currency_rate(20261224, 'JPY', 'CNY', 1)", ".048"},
                      {"sf_currency_rate(20261217, 'USD', 'CNY', 1)", "1"},
                      {"sf_currency_rate(20261224, 'HKD', 'CNY', 1)", "1"},
                      {"sf_currency_rate(20261224, 'USD', 'USD', 1)", "1"},
                      {"sf_currency_rate(20261224, NULL, 'CNY', 1)", "1"},
                      {"sf_account_deposit(1, 2, 2, 20261224, 'CNY')", "0"},
                      {"sf_get_option_ratio(1, 2, 'O1', NULL, NULL, '1', '2')", "0"},
                  }});
}

// Checked on the server alone, with no fixture. sf_z9_concat leaves out NULL and empty items
// together with their commas, so four rows give a,b, and it returns NULL when no item remains. The
// comparison with localtimestamp has to come before the clock is set below, since the two would
// then differ.
TEST_F(PostgresRoutinesTest, TheServerKeepsItsBusinessDateTimeAndLists) {
    // The base seed's system record.
    expectValues(pg(), {
                           {"mavu.sf_init_date()", "20261224"},
                           {"mavu.sf_get_inttime() = to_char(localtimestamp, 'HH24MISS')::numeric", "true"},
                           {"SELECT mavu.sf_z9_concat(v ORDER BY n) FROM (VALUES (1, 'a'), (2, NULL), (3, 'b'), "
                            "(4, '')) t(n, v)",
                            "a,b"},
                           {"SELECT mavu.sf_z9_concat(v) FROM (VALUES (NULL::text)) t(v)", "NULL"},
                       });
    // The time of day follows the session's clock, as sysdate does.
    ASSERT_EQ(pg().run("SET LOCAL mavu.clock = '2026-12-24 09:05:07.5'"), "");
    // The time is a number, so 09:05:07 loses its leading zero, and the half second is cut off
    // rather than rounded up to 90508.
    expectValues(pg(), {{"mavu.sf_get_inttime()", "90507"}});
}

} // namespace

} // namespace mavu::test
