// Records on a PostgreSQL server: the engine runs them through its libpq backend, on a database of the file's own
// cloned from the installation's template (the file's tables in a schema of its own before the template's), as it
// runs them on SQLite. A local database follows the file's writes, for the translate records.
#include <algorithm>

#include "platform/sql/Database.h"
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/postgres/Schema.h"
#include "tests/platform/sql/logic/Runner.h"
#include "tests/support/SchemaDatabase.h"

namespace mavu::sql::logic {

namespace {

std::vector<std::string> lines(const ResultSet& rows) {
    std::vector<std::string> out;
    for (size_t row = 0; row < rows.rowCount(); ++row) {
        std::string line;
        for (size_t col = 0; col < rows.columnCount(); ++col)
            line +=
                (col ? "\t" : "") +
                (rows.isNull(row, col) ? std::string("NULL") : displayText(rows.value(row, col), rows.columns()[col]));
        out.push_back(std::move(line));
    }
    return out;
}

/// The first word of the text, in lower case.
std::string firstWord(const std::string& sql) {
    const size_t from = sql.find_first_not_of(" \t\r\n(");
    const size_t to = sql.find_first_of(" \t\r\n(", from);
    return from == std::string::npos ? std::string() : lowerAscii(sql.substr(from, to - from));
}

/// The table, index and sequence definitions, which the schema printer writes for the server (the engine runs no
/// Oracle DDL there: the installation's schema is printed).
bool isSchemaDefinition(const std::string& sql) {
    if (firstWord(sql) != "create")
        return false;
    const std::string rest = sql.substr(sql.find_first_not_of(" \t\r\n") + 6);
    for (const char* kind : {"table", "index", "unique", "sequence"})
        if (firstWord(rest) == kind)
            return true;
    return false;
}

class PostgresRunner final : public Runner {
public:
    explicit PostgresRunner(const QString& localDatabase)
        : m_clone(QString(), {}, testsupport::Contents::Empty), m_server(m_clone.location()), m_local(localDatabase) {}

    std::optional<Failure> run(const Record& r) override {
        if (r.kind == Record::Kind::Translate)
            return checkTranslated(r);
        if (r.kind == Record::Kind::StatementOk && isSchemaDefinition(r.sql)) {
            runLocally(r);
            try {
                m_server.executeNative(postgres::schemaText(r.sql));
            } catch (const SqlError& e) {
                return Failure{"SqlError: " + e.message().toStdString()};
            }
            return std::nullopt;
        }
        std::optional<Failure> failure = runRecord(m_server, r);
        if (r.kind == Record::Kind::Clock)
            runRecord(m_local, r);
        else if (r.kind != Record::Kind::Query)
            runLocally(r); // the local tables follow the server's
        return failure;
    }

private:
    void runLocally(const Record& r) {
        try {
            Binds binds = r.binds;
            m_local.run(r.sql, &binds);
        } catch (const SqlError&) {
        }
    }

    // The backend's text differs from the SQLite text the record gives: the server's text must run (a statement
    // other than a select in a transaction that is rolled back), and a select must return the rows the local
    // database returns (which the file's records check), in order when the text has an ORDER BY.
    std::optional<Failure> checkTranslated(const Record& r) {
        try {
            if (firstWord(r.sql) != "select") {
                Binds binds = r.binds;
                m_server.begin();
                try {
                    m_server.run(r.sql, &binds);
                } catch (...) {
                    m_server.rollback();
                    throw;
                }
                m_server.rollback();
                return std::nullopt;
            }
            std::vector<std::string> expected = lines(m_local.query(r.sql, r.binds));
            std::vector<std::string> actual = lines(m_server.query(r.sql, r.binds));
            if (lowerAscii(r.sql).find("order by") == std::string::npos) {
                std::sort(expected.begin(), expected.end());
                std::sort(actual.begin(), actual.end());
            }
            if (actual != expected)
                return Failure{"the server's rows differ from the local database's", expected, actual};
        } catch (const SqlError& e) {
            return Failure{"on the server: " + e.message().toStdString()};
        }
        return std::nullopt;
    }

    testsupport::TestDatabase m_clone;
    Database m_server;
    Database m_local;
};

} // namespace

std::unique_ptr<Runner> postgresRunner(const QString& localDatabase) {
    return std::make_unique<PostgresRunner>(localDatabase);
}

} // namespace mavu::sql::logic
