/*
 * Gives each test a connection with an open transaction and discards the test's work by rolling
 * back. createFixture relies on that transaction: the schema it creates and the search path it
 * sets both vanish with the rollback. expectValues compares values as text, one query per case.
 */
#include "tests/platform/sql/postgres/PostgresTest.h"

#include <cstdlib>

#include <unistd.h>

#include "platform/sql/postgres/Schema.h"

namespace mavu::test {

void PostgresTest::SetUp() {
    const char* connection = std::getenv("MAVU_TEST_PG");
    if (connection == nullptr || *connection == '\0')
        GTEST_SKIP() << "MAVU_TEST_PG is not set: the PostgreSQL tests run under scripts/with-postgres (make test)";
    m_pg = std::make_unique<PgClient>(connection);
    ASSERT_EQ(m_pg->run("BEGIN"), "");
}

void PostgresTest::TearDown() {
    // Null when SetUp skipped the test, since TearDown still runs then.
    if (m_pg)
        m_pg->run("ROLLBACK");
}

void PostgresTest::createFixture(std::string_view oracleDdl, const std::string& rows) {
    if (oracleDdl.empty())
        return;
    // Tests run in parallel processes: each names its schema by its process.
    const std::string schema = "fixture_" + std::to_string(getpid());
    // SET LOCAL lasts until the transaction ends, so unqualified names in the DDL and rows resolve
    // to this schema first.
    ASSERT_EQ(pg().run("CREATE SCHEMA " + schema + "; SET LOCAL search_path = " + schema + ", public"), "");
    ASSERT_EQ(pg().run(sql::postgres::schemaText(oracleDdl)), "");
    if (!rows.empty()) {
        ASSERT_EQ(pg().run(rows), "");
    }
}

void expectValues(PgClient& pg, const std::vector<Expected>& cases) {
    for (const Expected& c : cases)
        EXPECT_EQ(pg.value("SELECT (" + c.expression + ")::text"), c.value) << c.expression;
}

} // namespace mavu::test
