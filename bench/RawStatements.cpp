/*
 * Runs the engine's translated SQL directly on a native statement, so that a benchmark can time
 * the backend by itself. stepTranslated() translates and prepares a source text, has
 * bindLiterals() fill the parameters from that same text, then steps through the rows, reading
 * cells with readCell() or adding up their text sizes. A benchmark asks runsTranslatedRaw() first,
 * since this binding works only on the SQLite dialect.
 */
#include "bench/RawStatements.h"

#include <benchmark/benchmark.h>

#include <vector>

#include <unistd.h>

#include <QFile>

#include "platform/sql/Database.h"
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/translate/Translator.h"

namespace mavu::bench {

using mavu::sql::Value;

std::deque<std::string> bindLiterals(mavu::sql::NativeStatement& stmt, const std::string& source) {
    std::vector<mavu::sql::Token> literals;
    for (const mavu::sql::Token& t : mavu::sql::tokenize(source)) {
        if (t.isLiteral()) {
            literals.push_back(t);
        }
    }
    // A deque leaves its elements in place as it grows at the end, so texts already bound keep
    // their address.
    std::deque<std::string> texts;
    for (int i = 1; i <= stmt.parameterCount(); ++i) {
        const char* name = stmt.parameterName(i);
        if (!name || name[0] != '@') {
            continue;
        }
        // The number in the name picks the literal, not the parameter's position: @3 takes
        // literals[2]. A number beyond the literals throws from at().
        const mavu::sql::Token& t = literals.at(static_cast<size_t>(std::stoi(name + 1) - 1));
        const std::string_view text = t.text(source);
        if (t.kind == mavu::sql::TokenKind::Number) {
            const mavu::sql::NumberLiteral n = mavu::sql::numberLiteral(text);
            stmt.bind(i, n.integral ? Value::integer(n.integer) : Value::real(n.real));
            continue;
        }
        std::string value;
        // Drops the outer quotes and turns each doubled quote into one: 'it''s' is bound as it's.
        for (size_t at = 1; at + 1 < text.size(); ++at) {
            value += text[at];
            at += text[at] == '\'' ? 1 : 0;
        }
        if (value.empty()) {
            stmt.bind(i, Value());
        } else {
            stmt.bindText(i, texts.emplace_back(std::move(value)));
        }
    }
    return texts;
}

void readCell(const mavu::sql::NativeStatement& stmt, size_t column) {
    switch (stmt.type(column)) {
    case Value::Type::Integer:
        benchmark::DoNotOptimize(stmt.integer(column));
        break;
    case Value::Type::Real:
        benchmark::DoNotOptimize(stmt.real(column));
        break;
    case Value::Type::Text:
        benchmark::DoNotOptimize(stmt.text(column));
        break;
    case Value::Type::Null:
        break;
    }
}

bool runsTranslatedRaw(benchmark::State& state, const mavu::sql::Database& database) {
    if (database.dialect() == mavu::sql::Dialect::Sqlite)
        return true;
    state.SkipWithError("a raw run of a translation binds the embedded database's parameters only");
    return false;
}

int stepTranslated(mavu::sql::Database& database, const std::string& source, double* textBytes) {
    mavu::sql::NativeStatement stmt = database.prepareNative(database.translate(source));
    // Held in a named variable so that the bound texts outlive the stepping.
    const std::deque<std::string> texts = bindLiterals(stmt, source);
    const size_t columns = stmt.columnCount();
    int rows = 0;
    while (stmt.step()) {
        for (size_t c = 0; c < columns; ++c) {
            // When counting, every cell is read as text whatever its type, so the integer 1234
            // adds 4. The sum is added to the caller's value, which lets several calls share one
            // total.
            if (textBytes) {
                *textBytes += static_cast<double>(stmt.text(c).size());
            } else {
                readCell(stmt, c);
            }
        }
        ++rows;
    }
    return rows;
}

void insertRows(mavu::sql::Database& database, const std::string& sql,
                const std::vector<std::vector<std::string>>& rows) {
    mavu::sql::NativeStatement stmt = database.prepareNative(sql);
    database.begin();
    for (const std::vector<std::string>& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            stmt.bindText(int(i + 1), row[i]);
        }
        stmt.step();
        // SQLite needs the reset before the next row's values can be bound.
        stmt.reset();
    }
    database.commit();
}

double residentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // The second field is the resident page count: 25600 pages of 4096 bytes give 100. An
    // unreadable or short file gives 0.
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

} // namespace mavu::bench
