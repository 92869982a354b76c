// Records on a PostgreSQL server: each statement translated by the PostgreSQL emitter against a local database
// that holds the file's tables (for their columns' types), and run on the server in a schema of the file's own.
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "platform/sql/Database.h"
#include "platform/sql/emit/Emitter.h"
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/postgres/Schema.h"
#include "platform/sql/translate/Translator.h"
#include "tests/sql/logic/Runner.h"
#include "tests/sql/postgres/PgClient.h"

namespace mavu::sql::logic {

namespace {

enum : unsigned {
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kFloat4 = 700,
    kFloat8 = 701,
    kDate = 1082,
    kTimestamp = 1114,
    kTimestampTz = 1184,
    kNumeric = 1700,
};

bool isNumberType(unsigned type) {
    return type == kInt8 || type == kInt2 || type == kInt4 || type == kFloat4 || type == kFloat8 || type == kNumeric;
}

bool isDateType(unsigned type) {
    return type == kDate || type == kTimestamp || type == kTimestampTz;
}

/// The server's text of a number as Oracle prints it: no trailing zeros, no zero before the point.
std::string oracleNumberText(std::string text) {
    if (text.find('.') != std::string::npos && text.find_first_of("eE") == std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    const size_t digits = text.front() == '-' ? 1 : 0;
    if (text.compare(digits, 2, "0.") == 0)
        text.erase(digits, 1);
    return text == "-0" ? "0" : text;
}

std::string cellText(const std::optional<std::string>& value, unsigned type) {
    if (!value)
        return "NULL";
    if (isNumberType(type))
        return oracleNumberText(*value);
    if (type == kDate)
        return *value + " 00:00:00";
    return *value;
}

bool fitsType(const std::string& cell, unsigned type, char letter) {
    if (cell == "NULL")
        return true;
    if (isNumberType(type))
        return letter == 'R' || (letter == 'I' && cell.find_first_of(".eE") == std::string::npos);
    return isDateType(type) ? letter == 'D' : letter == 'T';
}

/// The first word of the text, in lower case.
std::string firstWord(const std::string& sql) {
    const size_t from = sql.find_first_not_of(" \t\r\n");
    const size_t to = sql.find_first_of(" \t\r\n(", from);
    return from == std::string::npos ? std::string() : lowerAscii(sql.substr(from, to - from));
}

/// The table, index and sequence definitions that the schema printer writes for the server.
bool isSchemaDefinition(const std::string& sql) {
    if (firstWord(sql) != "create")
        return false;
    const std::string rest = lowerAscii(sql.substr(sql.find_first_not_of(" \t\r\n") + 6));
    for (const char* kind : {"table", "index", "unique", "sequence"})
        if (firstWord(rest) == kind)
            return true;
    return false;
}

/// The statements of a block, in order, as the engine runs them when none fails, in a transaction of the server
/// that its commits commit: a handler's steps are passed over. A failing step rolls back the server's work since
/// the last commit, as a handler that rolls back and raises does; a block that needs more (a procedure call, a
/// handler that goes on) needs the engine's block runner on the server: the record fails.
class BlockSteps final : public BlockVisitor {
public:
    /// `run` runs a statement on the server, `commit` commits the server's work so far.
    BlockSteps(std::string_view source, const std::function<void(const std::string&)>& run,
               const std::function<void()>& commit)
        : m_source(source), m_run(run), m_commit(commit) {}

    void beginBlock() override { m_handlers.push_back(false); }
    void beginHandler() override { m_handlers.back() = true; }
    void endBlock() override { m_handlers.pop_back(); }
    void statement(std::span<const Token> tokens) override {
        if (inHandler())
            return;
        const size_t from = tokens.front().offset;
        m_run(std::string(m_source.substr(from, tokens.back().offset + tokens.back().length - from)));
    }
    bool repeatStatement(std::span<const Token>) override { return false; }
    void call(const std::string& procedure, std::span<const std::span<const Token>>) override {
        if (!inHandler())
            throw std::runtime_error("the procedure " + procedure + " runs in the engine's block runner");
    }
    void control(Control kind) override {
        if (kind == Control::Commit && !inHandler())
            m_commit();
    }

private:
    bool inHandler() const { return std::find(m_handlers.begin(), m_handlers.end(), true) != m_handlers.end(); }

    std::string_view m_source;
    const std::function<void(const std::string&)>& m_run;
    const std::function<void()>& m_commit;
    std::vector<bool> m_handlers; ///< per open block: its handler's steps are being read
};

class PostgresRunner final : public Runner {
public:
    PostgresRunner(const std::string& connection, const QString& localDatabase)
        : m_pg(connection), m_local(localDatabase), m_schema("logic_" + std::to_string(getpid())) {
        // Runners of several files run at once on one database: each has a schema of its own.
        const std::string failed = m_pg.run("DROP SCHEMA IF EXISTS " + m_schema + " CASCADE; CREATE SCHEMA " +
                                            m_schema + "; SET search_path = " + m_schema + ", public");
        if (!failed.empty())
            throw std::runtime_error(failed);
    }
    ~PostgresRunner() override { m_pg.run("DROP SCHEMA IF EXISTS " + m_schema + " CASCADE"); }

    std::optional<Failure> run(const Record& r) override {
        try {
            switch (r.kind) {
            case Record::Kind::Clock:
                return setClock(r);
            case Record::Kind::StatementOk:
                execute(r);
                return std::nullopt;
            case Record::Kind::StatementError:
            case Record::Kind::StatementUnsupported:
                return expectFailure(r);
            case Record::Kind::Query:
                return checkQuery(r, execute(r));
            case Record::Kind::Translate:
                return checkTranslated(r);
            }
        } catch (const UnsupportedSql& e) {
            return Failure{"UnsupportedSql: " + e.message().toStdString()};
        } catch (const std::exception& e) {
            return Failure{std::string("on the server: ") + e.what()};
        }
        return std::nullopt;
    }

private:
    test::PgRows execute(const Record& r) {
        if (isSchemaDefinition(r.sql)) {
            m_local.run(r.sql);
            const std::string failed = m_pg.run(postgres::schemaText(r.sql));
            if (!failed.empty())
                throw std::runtime_error(failed);
            return {};
        }
        test::PgRows rows;
        if (isBlock(r.sql)) {
            const std::function<void(const std::string&)> run = [&](const std::string& step) {
                runOnServer(step, r.binds);
            };
            const std::function<void()> commit = [&] { serverCommand("COMMIT; BEGIN"); };
            BlockSteps steps(r.sql, run, commit);
            serverCommand("BEGIN");
            try {
                parseBlock(r.sql, steps);
            } catch (...) {
                m_pg.run("ROLLBACK");
                runLocally(r); // the engine's own outcome of the block, for the records after it
                throw;
            }
            serverCommand("COMMIT");
        } else {
            rows = runOnServer(r.sql, r.binds);
        }
        if (firstWord(r.sql) != "select") { // the local tables follow the server's
            Binds binds = r.binds;
            m_local.run(r.sql, &binds);
        }
        return rows;
    }

    void runLocally(const Record& r) {
        try {
            Binds binds = r.binds;
            m_local.run(r.sql, &binds);
        } catch (const std::exception&) {
        }
    }

    void serverCommand(const std::string& sql) {
        const std::string failed = m_pg.run(sql);
        if (!failed.empty())
            throw std::runtime_error(failed);
    }

    test::PgRows runOnServer(const std::string& sql, const Binds& binds) {
        std::vector<std::string> names;
        const std::string text = m_local.translateForServer(sql, &names);
        std::vector<std::optional<std::string>> parameters;
        for (const std::string& name : names) {
            const Value* v = binds.find(name);
            if (!v)
                throw std::runtime_error("no bind :" + name);
            parameters.push_back(v->isNull() ? std::nullopt : std::optional<std::string>(v->toText()));
        }
        return m_pg.execute(text, parameters);
    }

    // Both databases read the record's time as sysdate.
    std::optional<Failure> setClock(const Record& r) {
        const QDateTime t = parseClock(r.clock);
        if (!t.isValid())
            return Failure{"bad clock: " + r.clock};
        m_local.setClock([t] { return t; });
        const std::string failed = m_pg.run("SET mavu.clock = " + quoteText(r.clock));
        return failed.empty() ? std::nullopt : std::optional<Failure>(Failure{failed});
    }

    std::optional<Failure> expectFailure(const Record& r) {
        // The server words its refusals its own way: a failure is what the record asks for. A construct the
        // translator refuses is refused for every dialect.
        try {
            execute(r);
        } catch (const UnsupportedSql&) {
            return std::nullopt;
        } catch (const std::exception& e) {
            if (r.kind == Record::Kind::StatementUnsupported)
                return Failure{std::string("expected UnsupportedSql, got: ") + e.what()};
            return std::nullopt;
        }
        return Failure{"statement succeeded, expected an error containing \"" + r.errorPart + "\""};
    }

    static std::vector<std::string> lines(const test::PgRows& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows.rows) {
            std::string line;
            for (size_t col = 0; col < row.size(); ++col)
                line += (col ? "\t" : "") + cellText(row[col], rows.types[col]);
            out.push_back(std::move(line));
        }
        return out;
    }

    static std::optional<Failure> checkQuery(const Record& r, const test::PgRows& rows) {
        if (rows.types.size() != r.types.size())
            return Failure{"expected " + std::to_string(r.types.size()) + " columns, got " +
                           std::to_string(rows.types.size())};
        const std::vector<std::string> actual = lines(rows);
        for (size_t row = 0; row < rows.rows.size(); ++row)
            for (size_t col = 0; col < rows.types.size(); ++col)
                if (!fitsType(cellText(rows.rows[row][col], rows.types[col]), rows.types[col], r.types[col]))
                    return Failure{"row " + std::to_string(row + 1) + " column " + std::to_string(col + 1) +
                                   " has the server's type " + std::to_string(rows.types[col]) + ", expected type " +
                                   r.types[col]};
        return compareRows(r, actual);
    }

    // A translated text must run on the server; a select must return the rows the local database returns (which
    // the file's records check).
    std::optional<Failure> checkTranslated(const Record& r) {
        if (firstWord(r.sql) != "select") {
            m_pg.run("BEGIN");
            m_local.begin();
            std::optional<Failure> failure;
            try {
                execute(r);
            } catch (const std::exception& e) {
                failure = Failure{std::string("on the server: ") + e.what()};
            }
            m_local.rollback();
            m_pg.run("ROLLBACK");
            return failure;
        }
        const ResultSet local = m_local.query(r.sql, r.binds);
        std::vector<std::string> expected;
        for (size_t row = 0; row < local.rowCount(); ++row) {
            std::string line;
            for (size_t col = 0; col < local.columnCount(); ++col)
                line += (col ? "\t" : "") + (local.isNull(row, col)
                                                 ? std::string("NULL")
                                                 : displayText(local.value(row, col), local.columns()[col]));
            expected.push_back(std::move(line));
        }
        std::vector<std::string> actual = lines(execute(r));
        // Without an ORDER BY each database returns the rows in an order of its own.
        if (lowerAscii(r.sql).find("order by") == std::string::npos) {
            std::sort(expected.begin(), expected.end());
            std::sort(actual.begin(), actual.end());
        }
        if (actual != expected)
            return Failure{"the server's rows differ from the local database's", expected, actual};
        return std::nullopt;
    }

    test::PgClient m_pg;
    Database m_local;
    std::string m_schema;
};

} // namespace

std::unique_ptr<Runner> postgresRunner(const std::string& connection, const QString& localDatabase) {
    return std::make_unique<PostgresRunner>(connection, localDatabase);
}

} // namespace mavu::sql::logic
