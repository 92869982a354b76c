#pragma once

#include <optional>
#include <string>
#include <vector>

struct pg_conn;

namespace mavu::test {

/// What a statement returned: each column's type (the server's type oid) and the rows, NULL as nullopt.
struct PgRows {
    std::vector<unsigned> types;
    std::vector<std::vector<std::optional<std::string>>> rows;
};

/// A connection to the PostgreSQL server of the tests (libpq), for statements written for the server.
class PgClient {
public:
    /// Connects with a libpq connection string; fails the test's set-up by throwing when it cannot.
    explicit PgClient(const std::string& connection);
    ~PgClient();
    PgClient(const PgClient&) = delete;
    PgClient& operator=(const PgClient&) = delete;

    /// Runs one or more statements; the server's message (its primary text) when one fails, else empty.
    std::string run(const std::string& sql);
    /// The SQLSTATE of the last run: "00000" when it succeeded.
    const std::string& state() const { return m_state; }
    /// The rows of a query, each value as its text ("NULL" for NULL); throws the server's message on failure.
    std::vector<std::vector<std::string>> rows(const std::string& sql);
    /// Runs one statement with its parameters $1, $2, … as texts (nullopt: NULL); throws the server's message on
    /// failure.
    PgRows execute(const std::string& sql, const std::vector<std::optional<std::string>>& parameters);
    /// The one value of a query of one row and column.
    std::string value(const std::string& sql);

private:
    pg_conn* m_conn;
    std::string m_state;
};

} // namespace mavu::test
