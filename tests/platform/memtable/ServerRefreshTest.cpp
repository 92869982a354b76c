// Memory tables between hosts on the PostgreSQL server (skipped without MAVU_TEST_PG): a host reloads a table when
// another host announces its change, without waiting for its poll; hosts raising one version lose no raise.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/base/Session.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/memtable/RefreshVersions.h"
#include "platform/memtable/Tabmem.h"
#include "platform/sql/Database.h"
#include "tests/platform/sql/postgres/ServerClone.h"

namespace {

using mavu::sql::Database;
using mavu::test::ServerClone;

class ServerRefreshTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!mavu::test::serverAvailable())
            GTEST_SKIP() << "MAVU_TEST_PG is not set: the PostgreSQL tests run under scripts/with-postgres (make test)";
        mavu::test::ensureApplication();
        m_clone = std::make_unique<ServerClone>();
        // This process is the first host: its memory tables read through the module's database component.
        m_host.SetDataBaseName(kMainDatabaseName);
        m_host.SetFileName(m_clone->connection("host1001"));
        mavu::memtable::clearAll();
    }
    void TearDown() override {
        mavu::memtable::clearAll();
        m_host.setConnected(false);
        m_clone.reset();
    }
    /// A version as the database holds it; 0 when the table has none.
    int64_t version(const std::string& table) {
        mavu::sql::Binds binds;
        binds.set("t", mavu::sql::Value::text(table));
        const mavu::sql::ResultSet rows =
            m_host.database().query("select l_version from mavu_memtable_refresh where table_name = :t", binds);
        return rows.rowCount() == 0 ? 0 : rows.integer(0, 0);
    }

    std::unique_ptr<ServerClone> m_clone;
    TQMDataBase m_host;
};

// The currency review of the demo across two hosts: 1001 modifies USD under review, 1003 approves it on his own
// host, and 1001's host shows the new name once the approval is announced.
TEST_F(ServerRefreshTest, AReviewInAnotherHostShowsInTheFirstHostWhenItIsAnnounced) {
    Database& first = m_host.database();
    first.execute("insert into tcurrencyinfo (vc_currency_no, vc_currency_name, vc_currency_unit) "
                  "values ('USD', '美元', '元')");
    first.execute("begin insert into tcheck (l_input_no, l_input_date, l_input_operator, c_input_flag, c_check_flag, "
                  "vc_keys) values (1, 20261224, 1001, '3', '1', 'VC_CURRENCY_NO|USD'); "
                  "insert into tcheckcurrencyinfo (l_input_no, vc_currency_no, vc_currency_name, vc_currency_unit) "
                  "values (1, 'USD', '美金', '元'); end;");
    EXPECT_EQ(CurrencyInfoA(QStringLiteral("USD")).vc_currency_name, QStringLiteral("美元"));

    Database reviewer(m_clone->connection("host1003"));
    reviewer.execute("begin update tcurrencyinfo set vc_currency_name = (select vc_currency_name from "
                     "tcheckcurrencyinfo where l_input_no = 1) where vc_currency_no = 'USD'; "
                     "update tcheck set c_check_flag = '2', l_check_operator = 1003 where l_input_no = 1; end;");
    EXPECT_EQ(CurrencyInfoA(QStringLiteral("USD")).vc_currency_name, QStringLiteral("美元"))
        << "the cache answers until the change is announced";

    // No poll runs: the host's poll timer (the application's) stops; the announcement's signal reloads the table.
    for (QTimer* timer : QCoreApplication::instance()->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        timer->stop();
    mavu::memtable::raiseVersion(reviewer, QStringLiteral("tcurrencyinfo"));
    EXPECT_TRUE(mavu::test::processEventsUntil(
        [] { return CurrencyInfoA(QStringLiteral("USD")).vc_currency_name == QStringLiteral("美金"); }));
}

// Sixteen hosts, each on its own session, raise the version of a table that has none yet and of one that has:
// the first row is inserted once and no raise is lost.
TEST_F(ServerRefreshTest, SixteenHostsRaisingOneVersionLoseNoRaise) {
    constexpr int kHosts = 16;
    constexpr int kRaises = 25;
    m_host.database().execute("insert into mavu_memtable_refresh (table_name, l_version) values ('tfundinfo', 7)");
    std::vector<std::unique_ptr<Database>> hosts;
    for (int h = 0; h < kHosts; ++h)
        hosts.push_back(std::make_unique<Database>(m_clone->connection("host" + std::to_string(h))));
    const std::vector<std::string> failures = mavu::test::runAtOnce(kHosts, [&](int h) {
        for (int i = 0; i < kRaises; ++i) {
            mavu::memtable::raiseVersion(*hosts[h], QStringLiteral("tnewtable"));
            mavu::memtable::raiseVersion(*hosts[h], QStringLiteral("tfundinfo"));
        }
    });
    EXPECT_EQ(failures, std::vector<std::string>(kHosts));
    EXPECT_EQ(version("tnewtable"), kHosts * kRaises);
    EXPECT_EQ(version("tfundinfo"), 7 + kHosts * kRaises);
}

TEST_F(ServerRefreshTest, AnOperatorsSettingIsSavedAndThenChanged) {
    mavu::Session::setOperator(1001, QStringLiteral("op"));
    for (const auto& [value, flag] : {std::pair{"1,2", 1}, std::pair{"5", 0}}) {
        OpConfigure().SetOpConfigure(QStringLiteral("CSI_BOND_IMPORT"), QStringLiteral("MARKET"),
                                     QString::fromLatin1(value), flag);
        EXPECT_EQ(OpConfigure().GetOpConfigure(QStringLiteral("CSI_BOND_IMPORT"), QStringLiteral("MARKET")),
                  QString::fromLatin1(value));
        const mavu::sql::ResultSet rows =
            Database(m_clone->connection("other"))
                .query("select vc_key_value, c_key_status from topconfigure where l_operator_no = 1001");
        ASSERT_EQ(rows.rowCount(), 1U);
        EXPECT_EQ(rows.value(0, 0).toText(), value);
        EXPECT_EQ(rows.value(0, 1).toText(), std::to_string(flag));
    }
    mavu::Session::clear();
}

} // namespace
