/*
 * Checks what the cached memory tables answer before and after a change in the database. A typical
 * test reads a row so that its table is in the cache, changes the database directly with execute,
 * announces the change through RefreshTabmem or lets pollRefresh find it, and reads again. The
 * first read matters: without it the later lookup would load the changed row by itself and the
 * test would pass with no refresh at all. Messages name the table first, then mostly a type and
 * the key, separated by bars.
 */
#include <vector>

#include "MemtableFixture.h"
#include "platform/base/Session.h"
#include "platform/memtable/ObjectLists.h"
#include "platform/memtable/Tabmem.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

namespace {

using TabmemTest = MemtableFixture;

// Keys of two parts are passed as two arguments, such as market "1" and type "1" for StockTypeA.
// The item of DictionaryA is text, so "00" keeps its leading zero.
TEST_F(TabmemTest, LookupsAnswerFromTheCachedRows) {
    EXPECT_EQ(FundInfoA(3).vc_fund_name, QStringLiteral("fund three"));
    EXPECT_EQ(FundInfoA(3).l_business_date, 20261204);
    EXPECT_EQ(AssetA(11).l_fund_id, 1);
    EXPECT_EQ(CombiA(111).l_asset_id, 11);
    EXPECT_EQ(StockInfoA(QStringLiteral("600000SH")).vc_report_code, QStringLiteral("600000"));
    EXPECT_EQ(StockTypeA(QStringLiteral("1"), QStringLiteral("1")).l_buy_unit, 100);
    EXPECT_EQ(MarketInfoA(QStringLiteral("1")).vc_market_char, QStringLiteral("SH"));
    EXPECT_EQ(OperatorA(1001).l_org_id, 5);
    EXPECT_EQ(SysParameterA(61021).vc_value, QStringLiteral("1"));
    EXPECT_EQ(DictionaryA(10084, QStringLiteral("00")).vc_item_name, QStringLiteral("default calendar"));
    EXPECT_EQ(FutureKindA(7).vc_kind_code, QStringLiteral("IF"));
    EXPECT_EQ(CurrencyInfoA(QStringLiteral("USD")).vc_currency_name, QStringLiteral("US dollar"));
}

// A lookup that finds nothing does not throw: it gives a row whose numbers are 0 and whose texts
// are empty. Callers can therefore tell a missing row by its key field, as l_fund_id being 0 for
// fund 99.
TEST_F(TabmemTest, AbsentKeysGiveEmptyRows) {
    EXPECT_TRUE(StockInfoA(QStringLiteral("nosuch")).vc_inter_code.isEmpty());
    EXPECT_TRUE(StockInfoA(QStringLiteral("nosuch")).vc_stock_name.isEmpty());
    EXPECT_EQ(FundInfoA(99).l_fund_id, 0);
    EXPECT_TRUE(FundInfoA(99).vc_fund_name.isEmpty());
    EXPECT_EQ(AssetA(99).l_asset_id, 0);
    EXPECT_EQ(CombiA(99).l_combi_id, 0);
    EXPECT_TRUE(StockTypeA(QStringLiteral("1"), QStringLiteral("Z")).c_market_no.isEmpty());
    EXPECT_TRUE(MarketInfoA(QStringLiteral("9")).c_market_no.isEmpty());
    EXPECT_EQ(OperatorA(9999).l_operator_no, 0);
    EXPECT_EQ(SysParameterA(99999).l_serial_no, 0);
    EXPECT_EQ(DictionaryA(10084, QStringLiteral("77")).l_dictionary_no, 0);
    EXPECT_EQ(FutureKindA(99).l_kind_no, 0);
    EXPECT_TRUE(CurrencyInfoA(QStringLiteral("XXX")).vc_currency_no.isEmpty());
}

TEST_F(TabmemTest, GetListGivesAllRowsInKeyOrder) {
    std::vector<int> funds;
    for (const RFundInfo& fund : FundInfo().GetList()) {
        funds.push_back(fund.l_fund_id);
    }
    // Comparing whole vectors checks the order as well as the contents.
    EXPECT_EQ(funds, (std::vector<int>{1, 2, 3, 4, 5}));

    // The dictionary has a key of two columns: rows sort by number first, then by item as text.
    // Within 10084 the item "!" comes before "00" because its character code, 33, is below that of
    // "0", 48.
    QStringList items;
    for (const RDictionary& item : Dictionary().GetList()) {
        items.append(QString::number(item.l_dictionary_no) + QLatin1Char('/') + item.c_lemma_item);
    }
    EXPECT_EQ(items, (QStringList{"10034/1", "10084/!", "10084/00"}));
}

TEST_F(TabmemTest, ThePlainExportsReadTheCachedRows) {
    // The row goes in before this test first calls CombiModelA, so no refresh message is needed to
    // see it.
    execute(QStringLiteral("insert into tcombibaseparam (l_param_id, vc_model_code, vc_model_name, l_fund_id, "
                           "c_combi_class, c_invest_type) values (40, 'M40', 'model forty', 3, '2', 'b')"));
    EXPECT_EQ(qmGetFundName(3), QStringLiteral("fund three"));
    EXPECT_EQ(qmGetCombiName(111), CombiA(111).vc_combi_name);
    EXPECT_FALSE(qmGetCombiName(111).isEmpty());
    EXPECT_EQ(qmGetDictName(10084, QStringLiteral("00")), QStringLiteral("default calendar"));
    EXPECT_EQ(Dictionary().GetDicName(10034, QStringLiteral("1")), QStringLiteral("normal"));
    // The list holds only the items of the dictionary asked for, each as item|name and in key
    // order; the 10034 row stays out.
    EXPECT_EQ(qmGetDictList(10084), (QStringList{"!|calendar types", "00|default calendar"}));
    const RCombiModel model = CombiModelA(40);
    // Joining the five fields lets one comparison check them all: fund 3, class "2" and invest
    // type "b" end the text as "3|2b".
    EXPECT_EQ(model.vc_model_code + u'|' + model.vc_model_name + u'|' + QString::number(model.l_fund_id) + u'|' +
                  model.c_combi_class + model.c_invest_type,
              QStringLiteral("M40|model forty|3|2b"));
    EXPECT_TRUE(qmCheckNewRisk());
    // The setting is read back with no refresh message in between, so saving must also leave the
    // cached value up to date.
    qmSetOpConfig(QStringLiteral("accountholdingMng"), QStringLiteral("ChangeInstance"), QStringLiteral("1"), 0);
    EXPECT_EQ(OpConfigure().GetOpConfigure(QStringLiteral("accountholdingMng"), QStringLiteral("ChangeInstance")),
              QStringLiteral("1"));
}

TEST_F(TabmemTest, ThePlainExportsGiveEmptyNamesForUnknownKeys) {
    EXPECT_TRUE(qmGetFundName(99).isEmpty());
    EXPECT_TRUE(qmGetCombiName(99).isEmpty());
    EXPECT_TRUE(qmGetDictName(10084, QStringLiteral("77")).isEmpty());
    EXPECT_TRUE(qmGetDictList(99999).isEmpty());
    EXPECT_EQ(CombiModelA(99).l_param_id, 0);
    // In the test above qmCheckNewRisk answers true. With this table gone it must answer false
    // rather than let the failed access reach the caller.
    testsupport::dropTable(database(), "tdimensionclass");
    EXPECT_FALSE(qmCheckNewRisk());
}

TEST_F(TabmemTest, SystemInfoCarriesTheRecordAndTheLoginOperator) {
    const RSystemInfo info = SystemInfo().GetSystemInfo();
    EXPECT_EQ(info.l_init_date, 20261207);
    EXPECT_EQ(info.l_lastinit_date, 20261204);
    EXPECT_EQ(info.vc_version, QStringLiteral("2.1"));
    EXPECT_EQ(info.vc_login_oper, QStringLiteral("1001"));
    // The login operator follows the session, not the cached record: the next call answers 1002
    // without a refresh.
    mavu::Session::setOperator(1002, QStringLiteral("second"));
    EXPECT_EQ(SystemInfo().GetLoginOper(), QStringLiteral("1002"));
}

// The fallback depends on the row, not on its value. With no row (99999) it is returned; a stored
// "0" (20401) comes back as it is; a row without a value (70001) gives an empty text. QString()
// compares equal to any empty string, so the last check does not tell null from empty.
TEST_F(TabmemTest, GetValueFallsBackToTheDefaultOnlyForAMissingParameter) {
    EXPECT_EQ(SysParameter().GetValue(99999, QStringLiteral("fallback")), QStringLiteral("fallback"));
    EXPECT_EQ(SysParameter().GetValue(20401, QStringLiteral("fallback")), QStringLiteral("0"));
    EXPECT_EQ(SysParameter().GetValue(70001, QStringLiteral("fallback")), QString()) << "a row with no value";
    EXPECT_EQ(SysParameter().GetSysParameter(70001).c_org_flag, QStringLiteral("1"));
}

TEST_F(TabmemTest, OrganisationSwitchesAndRowsOfTheParameterTables) {
    EXPECT_EQ(SysParameter().OrgIsolation(), QStringLiteral("1"));
    EXPECT_EQ(SysParameter().OrgRightControl(), QString());
    EXPECT_EQ(SysParameter_D().GetSysParameter(70001, 5).vc_value, QStringLiteral("org five"));
    // The parameter has a row for organisation 5 only. Organisation 6 gets an empty row, not the
    // value of another organisation.
    EXPECT_EQ(SysParameter_D().GetSysParameter(70001, 6).l_serial_no, 0);
}

TEST_F(TabmemTest, CachedRowsHoldUntilTheTableIsRefreshed) {
    EXPECT_EQ(CurrencyInfoA(QStringLiteral("USD")).vc_currency_name, QStringLiteral("US dollar"));
    execute(QStringLiteral("update tcurrencyinfo set vc_currency_name = 'greenback' where vc_currency_no = 'USD'"));
    // The database already holds 'greenback' here; the old name shows that the lookup did not go
    // back to it.
    EXPECT_EQ(CurrencyInfoA(QStringLiteral("USD")).vc_currency_name, QStringLiteral("US dollar"));
    RefreshTabmem(QStringLiteral("tcurrencyinfo|3|USD"));
    EXPECT_EQ(CurrencyInfoA(QStringLiteral("USD")).vc_currency_name, QStringLiteral("greenback"));
}

TEST_F(TabmemTest, KeyedRefreshReloadsOnlyTheNamedRow) {
    // This one lookup caches fund 2 as well: below, fund 2 still shows its old name although it
    // was never read before the update.
    FundInfoA(1);
    execute(QStringLiteral("update tfundinfo set vc_fund_name = vc_fund_name || ' new' where l_fund_id in (1, 2)"));
    // One statement changed both rows, but the message names key 1 alone. Fund 2 therefore stays
    // old until the message of type 0, which carries no key and reloads the whole table.
    RefreshTabmem(QStringLiteral("tfundinfo|3|1"));
    EXPECT_EQ(FundInfoA(1).vc_fund_name, QStringLiteral("fund one new"));
    EXPECT_EQ(FundInfoA(2).vc_fund_name, QStringLiteral("fund two"));
    RefreshTabmem(QStringLiteral("tfundinfo|0|"));
    EXPECT_EQ(FundInfoA(2).vc_fund_name, QStringLiteral("fund two new"));
}

/// A message, the change made before it and the fund row it must bring into the cache.
struct RefreshCase : testsupport::LabelledCase {
    // Run straight on the database, so the cache learns of it only through the message.
    const char* change;
    const char* message;
    // The fund looked up after the message, which need not be the one the message names.
    int fund;
    const char* expectedName; ///< empty: the row is gone
};

class FundRefreshTest : public MemtableFixture, public testing::WithParamInterface<RefreshCase> {};

TEST_P(FundRefreshTest, MessageBringsTheChangeIntoTheCache) {
    const RefreshCase& c = GetParam();
    // Fills the cache with the rows as they were before the change.
    FundInfoA(1);
    execute(QString::fromUtf8(c.change));
    RefreshTabmem(QString::fromUtf8(c.message));
    EXPECT_EQ(FundInfoA(c.fund).vc_fund_name, QString::fromUtf8(c.expectedName));
}

// The table name is accepted in any mix of upper and lower case. The type is 1 for an added row, 2
// for a deleted one, 3 for a modified one and 0 for the whole table. A message with a missing key,
// or with one that is no number such as "x4", must not lose the change: fund 4 still has to show
// its new name. After a delete the lookup gives the empty row of an absent key, hence the empty
// expected name.
INSTANTIATE_TEST_SUITE_P(
    Messages, FundRefreshTest,
    testing::Values(RefreshCase{{"Modified"},
                                "update tfundinfo set vc_fund_name = 'changed' where l_fund_id = 2",
                                "tfundinfo|3|2",
                                2,
                                "changed"},
                    RefreshCase{{"KeyPacketForm"},
                                "update tfundinfo set vc_fund_name = 'changed' where l_fund_id = 2",
                                "TFundInfo|2",
                                2,
                                "changed"},
                    RefreshCase{{"Added"},
                                "insert into tfundinfo (l_fund_id, vc_fund_name) values (9, 'added')",
                                "tfundinfo|1|9",
                                9,
                                "added"},
                    RefreshCase{{"Deleted"}, "delete from tfundinfo where l_fund_id = 2", "TFUNDINFO|2|2", 2, ""},
                    RefreshCase{{"WholeTable"},
                                "update tfundinfo set vc_fund_name = 'changed' where l_fund_id = 4",
                                "tfundinfo|0|",
                                4,
                                "changed"},
                    RefreshCase{{"TypeWithoutKey"},
                                "update tfundinfo set vc_fund_name = 'changed' where l_fund_id = 4",
                                "tfundinfo|3|",
                                4,
                                "changed"},
                    RefreshCase{{"KeyThatIsNoNumber"},
                                "update tfundinfo set vc_fund_name = 'changed' where l_fund_id = 4",
                                "tfundinfo|3|x4",
                                4,
                                "changed"}),
    testsupport::byLabel);

TEST_F(TabmemTest, RefreshOfATableWithTwoKeyColumns) {
    StockTypeA(QStringLiteral("1"), QStringLiteral("1"));
    execute(QStringLiteral("update tstocktype set l_buy_unit = 200 where c_market_no = '1' and c_stock_type = '1'"));
    // The key columns follow the type as separate parts: type 3, market 1, stock type 1.
    RefreshTabmem(QStringLiteral("tstocktype|3|1|1"));
    EXPECT_EQ(StockTypeA(QStringLiteral("1"), QStringLiteral("1")).l_buy_unit, 200);
}

TEST_F(TabmemTest, RightsTablesRefreshTheRightsOfTheLoginOperator) {
    // Besides checking the starting state, this call reads the rights before they change, so the
    // later answer has to come from the refresh.
    EXPECT_FALSE(MenuRight().HaveExtraRight(QStringLiteral("1604"), QStringLiteral("4")));
    execute(QStringLiteral("update topmenurights set vc_menu_rights = '134' where vc_menu_no = '1604'"));
    // The table name alone is a complete message here. The new rights text '134' contains the "4"
    // that is asked for.
    RefreshTabmem(QStringLiteral("topmenurights"));
    EXPECT_TRUE(MenuRight().HaveExtraRight(QStringLiteral("1604"), QStringLiteral("4")));

    // The menu row still holds '134', yet the right must go once the operator has no roles left.
    // The fund limit is checked after the same message and must name fund 1 only.
    execute(QStringLiteral("delete from toprolerights where l_operator_no = 1001"));
    RefreshTabmem(QStringLiteral("toprolerights|0|"));
    EXPECT_FALSE(MenuRight().HaveExtraRight(QStringLiteral("1604"), QStringLiteral("4")));
    EXPECT_EQ(FundInfo().GetRightLimitSQL(QStringLiteral("l_fund_id"), QStringLiteral("2")),
              QStringLiteral("(l_fund_id in (1))"));
}

TEST_F(TabmemTest, RefreshRaisesTheTableVersionForOtherHosts) {
    // Reads the version from the database itself; 0 means that the table has no row there yet.
    const auto version = [this] {
        const mavu::sql::ResultSet rows =
            database().query("select l_version from mavu_memtable_refresh where table_name = 'tfundinfo'");
        return rows.rowCount() == 0 ? 0 : rows.value(0, 0).toVariant().toInt();
    };
    // The version is kept under the lower-case name whatever the message uses: the first refresh
    // creates the row with 1, the second raises it to 2.
    RefreshTabmem(QStringLiteral("TFundInfo|1"));
    EXPECT_EQ(version(), 1);
    RefreshTabmem(QStringLiteral("tfundinfo|0|"));
    EXPECT_EQ(version(), 2);
    RefreshTabmem(QStringLiteral("tnosuchtable|0|"));
    // The count stays at 1, the row of tfundinfo: a message for an unknown table leaves no version
    // behind.
    EXPECT_EQ(database().query("select count(*) from mavu_memtable_refresh").value(0, 0).toVariant().toInt(), 1);
}

TEST_F(TabmemTest, PollDoesNotReloadAfterThisHostsOwnRefresh) {
    FundInfoA(1);
    // This raises the version in the database. The host has to remember the number it raised
    // itself, or its next poll would take it for another host's change.
    RefreshTabmem(QStringLiteral("tfundinfo|3|1"));
    // A probe that no message announces: if the poll reloaded the table, fund 2 would show this
    // name.
    execute(QStringLiteral("update tfundinfo set vc_fund_name = 'unannounced' where l_fund_id = 2"));
    mavu::memtable::pollRefresh();
    EXPECT_EQ(FundInfoA(2).vc_fund_name, QStringLiteral("fund two"));
}

TEST_F(TabmemTest, PollReloadsATableWhoseVersionAnotherHostRaised) {
    FundInfoA(1);
    execute(QStringLiteral("update tfundinfo set vc_fund_name = 'elsewhere' where l_fund_id = 2"));
    // Stands in for another host, which raises the version without a message reaching this one.
    // The table had no version before, so 7 counts as newer; versions need not rise by one to be
    // noticed.
    execute(QStringLiteral("insert into mavu_memtable_refresh (table_name, l_version) values ('tfundinfo', 7)"));
    mavu::memtable::pollRefresh();
    EXPECT_EQ(FundInfoA(2).vc_fund_name, QStringLiteral("elsewhere"));
}

TEST_F(TabmemTest, ClearAllForgetsTheCache) {
    FundInfoA(1);
    execute(QStringLiteral("update tfundinfo set vc_fund_name = 'after clear' where l_fund_id = 1"));
    // After this the next lookup loads from the database again, with neither a message nor a
    // raised version.
    mavu::memtable::clearAll();
    EXPECT_EQ(FundInfoA(1).vc_fund_name, QStringLiteral("after clear"));
}

} // namespace
