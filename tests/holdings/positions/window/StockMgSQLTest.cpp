/*
 * Runs the SQL text built by StockListSQL against the fixture's tables and compares the rows that
 * come back, so the tests pin down what is selected and in which order, not how the statement is
 * worded. A query starts from defaults() or from dialog(), which also turns HasDialog on, and a
 * test then changes only the members it is about. listed() wraps the statement to pick columns,
 * and each row comes back as one string with its values joined by "|". The last test needs no
 * query and checks the code column of each display type directly.
 */
#include <gtest/gtest.h>

#include "holdings/positions/dialogs/StockListConditions.h"
#include "holdings/positions/window/StockMgSQL.h"
#include "tests/holdings/positions/StockMgFixture.h"

namespace {

class StockMgSQLTest : public StockMgFixture {
protected:
    /// Chosen columns of the list's rows, in the list's order.
    QStringList listed(const TStockListQuery& query, const QString& columns) {
        // The list becomes a subquery, so the columns are named as the list outputs them. The
        // wrapper adds no ordering of its own, and the order compared is that of the inner
        // statement.
        return rows(QStringLiteral("select ") + columns + QStringLiteral(" from (") + StockListSQL(query) + u')');
    }
    static TStockListQuery defaults() {
        TStockListQuery query;
        query.CustodianSource = QStringLiteral("1");
        query.CodeDisplayType = QStringLiteral("0");
        return query;
    }
    // The picker lists, the typed code and the history date are tested on top of this one, with
    // HasDialog set.
    static TStockListQuery dialog() {
        TStockListQuery query = defaults();
        query.HasDialog = true;
        return query;
    }
};

// Combi and code together tell the rows apart; the code alone would not, since combis 11 and 12
// both hold 600000SH.
const QString kKeys = QStringLiteral("l_basecombi_id, vc_inter_code");

TEST_F(StockMgSQLTest, ListsTheOperatorsPositionsInFundCombiMarketOrder) {
    // The row 13|600001SH has a usable amount of 0 and is still listed, because zero positions are
    // shown unless ShowZeroAmount is switched off.
    EXPECT_EQ(listed(defaults(), kKeys + QStringLiteral(", vc_item_name, c_position_flag, l_usable_amount")),
              (QStringList{"11|600000SH|交易类|1|1000", "11|600001SH|交易类|1|300", "12|600000SH|交易类|1|40",
                           "13|10000001|交易类|1|5", "13|600001SH|交易类|1|0", "13|ESH7CM|投机|1|2"}));
}

TEST_F(StockMgSQLTest, CostsFollowTheAssetClassAndTheMultipliers) {
    // Set against the usable amounts of the test above, 1000 at 5 cost 5000, while 5 at 4 cost
    // 2000, a factor of 100, and 2 at 30000 cost 600000, a factor of 10. The position with amount
    // 0 keeps its cost of 123 but gets the price 0.
    EXPECT_EQ(listed(defaults(), kKeys + QStringLiteral(", en_cost_price, en_invest_cost, en_profit")),
              (QStringList{"11|600000SH|5|5000|70", "11|600001SH|3|900|0", "12|600000SH|5|200|0",
                           "13|10000001|4|2000|0", "13|600001SH|0|123|0", "13|ESH7CM|30000|600000|57"}));
}

TEST_F(StockMgSQLTest, SpecialFiguresJoinTheirPosition) {
    // Only the first two rows are compared: one with special figures and one without, which must
    // stay in the list and show 0 for both.
    EXPECT_EQ(listed(defaults(), kKeys + QStringLiteral(", l_uncirculated_amount, l_yjuncirculated_amount")).mid(0, 2),
              (QStringList{"11|600000SH|60|25", "11|600001SH|0|0"}));
}

TEST_F(StockMgSQLTest, TheCustodianComesFromTheFundTheAssetUnitOrNowhere) {
    struct Case {
        const char* source;
        const char* bank;
    };
    for (const Case& c : {Case{"1", "工商银行"}, Case{"2", "建设银行"}, Case{"0", ""}}) {
        TStockListQuery query = dialog();
        query.CustodianSource = QString::fromLatin1(c.source);
        // The filter goes by the chosen source. Custodian 7 matches the fund's bank under "1" and
        // no row under "2". Under "0" the rows are still listed, with a blank name.
        query.CustodianIds = QStringLiteral("7");
        const QStringList banks = listed(query, QStringLiteral("distinct vc_bank_name"));
        SCOPED_TRACE(c.source);
        // No rows and one blank name are different results: the empty list belongs to source "2",
        // the list holding an empty string to source "0".
        EXPECT_EQ(banks, c.source == QLatin1String("2") ? QStringList() : QStringList{QString::fromUtf8(c.bank)});
    }
}

TEST_F(StockMgSQLTest, AnEarlierDateReadsTodaysAndTheHistoryRowsOfThatDate) {
    TStockListQuery query = dialog();
    // The current list gives 60 uncirculated for this position, so the 11 expected here shows that
    // the special figures, too, are read for the chosen date.
    query.HistoryDate = 20261223;
    EXPECT_EQ(listed(query, QStringLiteral("l_date, ") + kKeys +
                                QStringLiteral(", l_current_amount, "
                                               "l_uncirculated_amount")),
              (QStringList{"20261223|11|600000SH|900|11"}));
}

TEST_F(StockMgSQLTest, ATypedCodeIsMatchedLiterallyInTheDisplayedCodeColumn) {
    struct Case {
        const char* type;
        const char* typed;
        QStringList codes;
    };
    // As a wildcard, "B%C" would also find the code containing "ABXC", so its two rows show that
    // the percent sign is matched as itself. The quote in "60'0" must give no rows and no SQL
    // error. Type "9" has no code column, so the typed text is ignored and all six rows come back.
    // A code appears twice where two combis hold it.
    const Case cases[] = {{"0", "600000", {"600000SH", "600000SH"}},
                          {"2", "B%C", {"600000SH", "600000SH"}},
                          {"2", "ABXC", {"600001SH", "600001SH"}},
                          {"1", "0_0", {"600000SH", "600000SH"}},
                          {"0", "60'0", {}},
                          {"9", "600000", {"600000SH", "600001SH", "600000SH", "10000001", "600001SH", "ESH7CM"}}};
    for (const Case& c : cases) {
        TStockListQuery query = dialog();
        query.CodeDisplayType = QString::fromLatin1(c.type);
        query.TypedCode = QString::fromLatin1(c.typed);
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(listed(query, QStringLiteral("vc_inter_code")), c.codes);
    }
}

TEST_F(StockMgSQLTest, APickedSecurityWinsOverTheTypedText) {
    TStockListQuery query = dialog();
    // The two members contradict each other: applying both would leave nothing, since the text
    // 600000 does not find 600001SH.
    query.InterCode = QStringLiteral("600001SH");
    query.TypedCode = QStringLiteral("600000");
    EXPECT_EQ(listed(query, kKeys), (QStringList{"11|600001SH", "13|600001SH"}));
}

TEST_F(StockMgSQLTest, ListsOfThePickersLimitTheRowsAndQuotesStayLiteral) {
    struct Case {
        const char* what;
        TStockListQuery query;
        QStringList keys;
    };
    std::vector<Case> cases;
    TStockListQuery combis = dialog();
    combis.CombiIds = QStringLiteral("12,13");
    cases.push_back({"combis", combis, {"12|600000SH", "13|10000001", "13|600001SH", "13|ESH7CM"}});
    TStockListQuery holders = dialog();
    holders.StockholderIds = QStringLiteral("A002,CME1");
    cases.push_back({"stockholders", holders, {"13|600001SH", "13|ESH7CM"}});
    TStockListQuery injected = dialog();
    // The whole text has to be taken as one stockholder id, which matches nobody. If its quote
    // ended the literal, the condition would be true for all rows.
    injected.StockholderIds = QStringLiteral("A001') or ('1'='1");
    cases.push_back({"quoted", injected, {}});
    TStockListQuery markets = dialog();
    markets.MarketNos = QStringLiteral("8");
    markets.InvestTypes = QStringLiteral("c");
    cases.push_back({"markets and invest types", markets, {"13|ESH7CM"}});
    TStockListQuery types = dialog();
    // A type code can be a bracket, so it has to reach the statement as a quoted value and not as
    // part of its syntax.
    types.StockTypes = QStringLiteral("(");
    types.SeatIds = QStringLiteral("S01");
    cases.push_back({"types and seats", types, {"13|10000001"}});
    TStockListQuery ids = dialog();
    // Fund ids are numbers, and text that is not one must empty the list; dropping the condition
    // would show all the rows instead.
    ids.FundIds = QStringLiteral("1) or (1=1");
    cases.push_back({"ids", ids, {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(listed(c.query, kKeys), c.keys);
    }
}

TEST_F(StockMgSQLTest, ZeroPositionsAndCancelledFundsAreLeftOutAsTheSettingsSay) {
    TStockListQuery zero = defaults();
    zero.ShowZeroAmount = false;
    EXPECT_FALSE(listed(zero, kKeys).contains(QStringLiteral("13|600001SH")));
    // Changes the fund for the rest of the test, so the check on zero positions has to come before
    // it.
    execute(QStringLiteral("update tfundinfo set c_fund_status = '4' where l_fund_id = 1"));
    EXPECT_TRUE(listed(defaults(), kKeys).isEmpty());
    TStockListQuery shown = defaults();
    // Setting ShowCancelFund to false is what lists the six rows of the cancelled fund; at its
    // default they are left out.
    shown.ShowCancelFund = false;
    EXPECT_EQ(listed(shown, kKeys).size(), 6);
    TStockListQuery chosen = dialog();
    // Naming the fund in the dialog brings its rows back without touching the setting, while a
    // dialog that names no fund leaves them out.
    chosen.FundIds = QStringLiteral("1");
    EXPECT_EQ(listed(chosen, kKeys).size(), 6);
    EXPECT_TRUE(listed(dialog(), kKeys).isEmpty());
}

TEST_F(StockMgSQLTest, TheCodeColumnOfEachDisplayType) {
    // Types outside "0" to "5" give an empty column name. "10" is among them to show that the
    // whole text is compared and not just its leading "1".
    const std::pair<const char*, const char*> cases[] = {{"0", "vc_report_code"},
                                                         {"1", "vc_ric_code"},
                                                         {"2", "vc_bloomberg_code"},
                                                         {"3", "vc_cusip_code"},
                                                         {"4", "vc_sedol_code"},
                                                         {"5", "vc_international_code"},
                                                         {"6", ""},
                                                         {"", ""},
                                                         {"10", ""}};
    for (const auto& [type, column] : cases)
        EXPECT_EQ(StockCodeColumn(QString::fromLatin1(type)), QString::fromLatin1(column)) << type;
}

} // namespace
