#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/sql/postgres/PgClient.h"

namespace mavu::test {

/// A test on the PostgreSQL server that scripts/with-postgres starts (MAVU_TEST_PG): skipped without one. Each
/// test runs in a transaction of its own that is rolled back, so that the tests share the database.
class PostgresTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    PgClient& pg() { return *m_pg; }
    /// Creates the tables of Oracle DDL, as the schema's are printed, in a schema of the test's own that stands
    /// before the database's tables in the search path, with the rows of `rows` (PostgreSQL inserts).
    void createFixture(std::string_view oracleDdl, const std::string& rows = {});

private:
    std::unique_ptr<PgClient> m_pg;
};

/// An expression and the text of its value ("NULL" for NULL).
struct Expected {
    std::string expression;
    std::string value;
};

/// Checks each expression's value on the server.
void expectValues(PgClient& pg, const std::vector<Expected>& cases);

} // namespace mavu::test
