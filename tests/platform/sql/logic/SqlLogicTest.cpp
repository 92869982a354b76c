// Runs logic test files (records of SQL and expected results) against a fresh database each.
// Usage: sqllogictest [--backend <name>] <file>...   Exit status: 0 all records passed, 1 a record failed,
// 2 a file was unusable or the arguments were.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include <QDateTime>
#include <QTemporaryDir>

#include "platform/sql/Database.h"
#include "tests/platform/sql/logic/LogicFile.h"
#include "tests/platform/sql/logic/Runner.h"

using namespace mavu::sql;
using namespace mavu::sql::logic;

namespace {

/// The backends this build runs records on; the first is the default.
constexpr std::string_view kBackends[] = {"sqlite", "postgres"};

/// The exit status of a run that the environment gives no server for (ctest's SKIP_RETURN_CODE).
constexpr int kSkipped = 77;

// Reduces each run of blanks and line breaks to one space and drops it at both ends, so "  a \n b
// " becomes "a b". Testing out.back() is what keeps a run from adding more than one space.
std::string collapseWhitespace(std::string_view s) {
    std::string out;
    for (char c : s) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// A null cell prints as the word NULL, which is what an expected row has to contain.
std::string cellText(const ResultSet& rs, size_t row, size_t col) {
    return rs.isNull(row, col) ? "NULL" : displayText(rs.value(row, col), rs.columns()[col]);
}

bool fitsType(const ResultSet& rs, size_t row, size_t col, char letter) {
    switch (rs.type(row, col)) {
    case Value::Type::Null:
        return true;
    case Value::Type::Integer:
        return letter == 'I' || letter == 'R' || letter == 'D';
    case Value::Type::Real:
        return letter == 'R' || letter == 'D' || (letter == 'I' && std::floor(rs.real(row, col)) == rs.real(row, col));
    case Value::Type::Text:
        return letter == 'T';
    }
    return false;
}

std::string typeName(Value::Type t) {
    switch (t) {
    case Value::Type::Null:
        return "NULL";
    case Value::Type::Integer:
        return "integer";
    case Value::Type::Real:
        return "real";
    case Value::Type::Text:
        return "text";
    }
    return {};
}

// Checks the shape before the values. The column count has to come first because the later steps
// index the type letters by column.
std::optional<Failure> checkQuery(const Record& r, const ResultSet& rs) {
    if (rs.columnCount() != r.types.size())
        return Failure{"expected " + std::to_string(r.types.size()) + " columns, got " +
                       std::to_string(rs.columnCount())};
    // Works in both directions: a D needs a date column, and a date column needs a D. It runs
    // ahead of the row loop, so a wrong letter is found even when the query returns no rows.
    for (size_t col = 0; col < rs.columnCount(); ++col)
        if (rs.columns()[col].isDate != (r.types[col] == 'D'))
            return Failure{"column " + std::to_string(col + 1) + (rs.columns()[col].isDate ? " is" : " is not") +
                           " a date column, expected type " + r.types[col]};
    std::vector<std::string> actual;
    for (size_t row = 0; row < rs.rowCount(); ++row) {
        std::string line;
        for (size_t col = 0; col < rs.columnCount(); ++col) {
            if (!fitsType(rs, row, col, r.types[col]))
                return Failure{"row " + std::to_string(row + 1) + " column " + std::to_string(col + 1) + " is " +
                               typeName(rs.type(row, col)) + " (" + cellText(rs, row, col) + "), expected type " +
                               r.types[col]};
            if (col > 0)
                line += '\t';
            line += cellText(rs, row, col);
        }
        actual.push_back(std::move(line));
    }
    return compareRows(r, std::move(actual));
}

// Line breaks and indentation do not count, so the record may lay out the SQL freely. On a
// mismatch both texts are reported in their collapsed form, one line each.
std::optional<Failure> checkTranslate(const Record& r, const std::string& sqlite) {
    std::string expected;
    for (const std::string& line : r.expected)
        expected += line + '\n';
    if (collapseWhitespace(sqlite) != collapseWhitespace(expected))
        return Failure{"wrong translation", {collapseWhitespace(expected)}, {collapseWhitespace(sqlite)}};
    return std::nullopt;
}

// A `statement error` record accepts any SqlError, UnsupportedSql included, while `statement
// unsupported` insists on the latter. The message part is matched regardless of case.
std::optional<Failure> checkError(const Record& r, const SqlError& e) {
    const bool unsupported = dynamic_cast<const UnsupportedSql*>(&e) != nullptr;
    if (r.kind == Record::Kind::StatementUnsupported && !unsupported)
        return Failure{"expected UnsupportedSql, got SqlError: " + e.message().toStdString()};
    if (!e.message().contains(QString::fromStdString(r.errorPart), Qt::CaseInsensitive))
        return Failure{"error message does not contain \"" + r.errorPart + "\": " + e.message().toStdString()};
    return std::nullopt;
}

} // namespace

std::optional<Failure> mavu::sql::logic::runRecord(Database& db, const Record& r) {
    // The record is const and run() takes a pointer to non-const binds, so it gets a copy.
    Binds binds = r.binds;
    try {
        switch (r.kind) {
        case Record::Kind::Clock: {
            const QDateTime t = parseClock(r.clock);
            if (!t.isValid())
                return Failure{"bad clock: " + r.clock};
            // The time is captured by value, as the local `t` is gone once this call returns.
            db.setClock([t] { return t; });
            return std::nullopt;
        }
        case Record::Kind::StatementOk:
            db.run(r.sql, &binds);
            return std::nullopt;
        case Record::Kind::StatementError:
        case Record::Kind::StatementUnsupported:
            // The expected way out is the SqlError handler below; getting past this call means
            // that the statement did not fail.
            db.run(r.sql, &binds);
            return Failure{"statement succeeded, expected an error containing \"" + r.errorPart + "\""};
        case Record::Kind::Query:
            return checkQuery(r, db.query(r.sql, binds));
        case Record::Kind::Translate:
            return checkTranslate(r, db.translate(r.sql));
        }
    } catch (const SqlError& e) {
        if (r.kind == Record::Kind::StatementError || r.kind == Record::Kind::StatementUnsupported)
            return checkError(r, e);
        const char* kind = dynamic_cast<const UnsupportedSql*>(&e) ? "UnsupportedSql: " : "SqlError: ";
        return Failure{kind + e.message().toStdString()};
    } catch (const std::exception& e) {
        // An exception of another type fails even a record that expects an error, so it cannot
        // pass for the SQL error the record asks for.
        return Failure{std::string("unexpected exception: ") + e.what()};
    }
    return std::nullopt;
}

namespace {

// Keeps one database open for the whole file, so a record sees the tables and rows left by earlier
// ones.
class SqliteRunner final : public Runner {
public:
    explicit SqliteRunner(const QString& path) : m_db(path) {}
    std::optional<Failure> run(const Record& r) override { return runRecord(m_db, r); }

private:
    Database m_db;
};

// The two row sections appear when either side has lines, so a plain SQL error prints just its
// reason and the statement.
void report(const std::string& file, const Record& r, const Failure& f) {
    std::cout << file << ':' << r.line << ": " << f.reason << '\n' << r.sql << '\n';
    if (!f.expected.empty() || !f.actual.empty()) {
        std::cout << "---- expected\n";
        for (const std::string& line : f.expected)
            std::cout << line << '\n';
        std::cout << "---- actual\n";
        for (const std::string& line : f.actual)
            std::cout << line << '\n';
    }
    std::cout << '\n';
}

// Returns the number of failed records, or -1 when the file cannot be used. Records that their backend tags
// keep from `backend` are skipped.
int runFile(const std::string& file, std::string_view backend) {
    // Binary mode leaves line endings as they are; the parser strips '\r' itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cout << file << ": cannot read the file\n";
        return -1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<Record> records;
    try {
        // The whole file is parsed before a database is opened, so a malformed record at its end
        // keeps the first one from running too.
        records = parseLogicFile(text.str());
    } catch (const ParseError& e) {
        std::cout << file << ':' << e.line << ": " << e.message << '\n';
        return -1;
    }
    // Declared before the runner and thus destroyed after it: the database is closed before its
    // folder is removed.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::cout << file << ": cannot create a temporary folder\n";
        return -1;
    }
    std::unique_ptr<Runner> runner;
    try {
        if (backend == "postgres")
            runner = postgresRunner(dir.filePath("logic.db"));
        else
            runner = std::make_unique<SqliteRunner>(dir.filePath("logic.db"));
    } catch (const std::exception& e) {
        std::cout << file << ": cannot open the database: " << e.what() << '\n';
        return -1;
    }
    int failed = 0;
    int skipped = 0;
    // A failed record does not stop the file; the following ones run on whatever state it left.
    for (const Record& r : records) {
        if (!runsOn(r, backend)) {
            ++skipped;
        } else if (auto f = runner->run(r)) {
            report(file, r, *f);
            ++failed;
        }
    }
    // The total includes skipped records.
    std::cout << file << ": " << records.size() << " records, " << skipped << " skipped, " << failed << " failed\n";
    return failed;
}

} // namespace

int main(int argc, char** argv) {
    std::string_view backend = kBackends[0];
    int first = 1;
    // Requiring argc > 2 guarantees that argv[2] exists. With the option and a name but no file,
    // `first` is 3 and equals argc, which leads to the usage text.
    if (argc > 2 && std::string_view(argv[1]) == "--backend") {
        backend = argv[2];
        first = 3;
    }
    if (first >= argc) {
        std::cerr << "usage: sqllogictest [--backend <name>] <file>...\n";
        return 2;
    }
    if (std::find(std::begin(kBackends), std::end(kBackends), backend) == std::end(kBackends)) {
        std::cerr << "sqllogictest: no backend " << backend << " in this build\n";
        return 2;
    }
    // Checked after the arguments, so a usage error still exits with 2 when no server is
    // configured.
    if (backend == "postgres" && !std::getenv("MAVU_TEST_PG")) {
        std::cout << "sqllogictest: MAVU_TEST_PG is not set (run inside scripts/with-postgres): skipped\n";
        return kSkipped;
    }
    if (backend == "postgres")
        qputenv("MAVU_TEST_BACKEND", "postgres"); // the file's database is a clone on the server

    // The worst outcome wins and every file still runs: results of 0, -1 and 3 map to 0, 2 and 1,
    // and the exit status is 2.
    int status = 0;
    for (int i = first; i < argc; ++i) {
        const int failed = runFile(argv[i], backend);
        status = std::max(status, failed < 0 ? 2 : failed > 0 ? 1 : 0);
    }
    return status;
}
