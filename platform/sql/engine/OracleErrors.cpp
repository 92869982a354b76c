#include "platform/sql/engine/OracleErrors.h"

#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/sql/lexer/Lexer.h"

// SQLite's failures in the words Oracle gives them, which the windows show inside their own messages.

namespace mavu::sql {

namespace {

/// The schema owner Oracle's messages name (the dictionary views' OWNER).
constexpr const char* kOwner = "MAVU";

QString upper(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toUpper();
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

/// The table and columns of SQLite's "t.a, t.b" after a constraint's failure.
struct FailedColumns {
    std::string table;
    std::vector<std::string> columns;
};

FailedColumns failedColumns(std::string_view list) {
    FailedColumns failed;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view item = trimmed(list.substr(0, comma));
        const size_t dot = item.rfind('.');
        failed.table = std::string(item.substr(0, dot == std::string_view::npos ? 0 : dot));
        failed.columns.emplace_back(item.substr(dot == std::string_view::npos ? 0 : dot + 1));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return failed;
}

/// Runs a lookup of the catalogue; a lookup that fails leaves `row` uncalled, as the error it
/// explains must not be replaced by the lookup's own.
template <typename Row> void eachRow(sqlite3* db, const char* sql, std::string_view name, Row row) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_bind_text(stmt, 1, name.data(), int(name.size()), SQLITE_STATIC);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        row(stmt);
    sqlite3_finalize(stmt);
}

std::string text(sqlite3_stmt* stmt, int column) {
    const unsigned char* t = sqlite3_column_text(stmt, column);
    return t ? reinterpret_cast<const char*>(t) : std::string();
}

/// The name a table's CREATE TABLE text gives its primary key (`CONSTRAINT name PRIMARY KEY`).
std::string primaryKeyName(sqlite3* db, const std::string& table) {
    std::string sql;
    eachRow(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE", table,
            [&](sqlite3_stmt* s) { sql = text(s, 0); });
    try {
        const std::vector<Token> tokens = tokenize(sql);
        const auto is = [&](size_t i, std::string_view word) {
            return i < tokens.size() && lowerAscii(tokens[i].text(sql)) == word;
        };
        for (size_t i = 0; i + 3 < tokens.size(); ++i)
            if (is(i, "constraint") && is(i + 2, "primary") && is(i + 3, "key"))
                return std::string(tokens[i + 1].text(sql));
    } catch (const SqlError&) {
    }
    return {};
}

/// The name of the unique index or key over exactly the failed columns; empty when it has none.
std::string uniqueConstraintName(sqlite3* db, const FailedColumns& failed) {
    std::vector<std::string> indexes;
    eachRow(db, "SELECT name FROM pragma_index_list(?1) WHERE \"unique\"", failed.table,
            [&](sqlite3_stmt* s) { indexes.push_back(text(s, 0)); });
    for (const std::string& index : indexes) {
        std::vector<std::string> columns;
        eachRow(db, "SELECT name FROM pragma_index_info(?1) ORDER BY seqno", index,
                [&](sqlite3_stmt* s) { columns.push_back(lowerAscii(text(s, 0))); });
        std::vector<std::string> wanted;
        for (const std::string& c : failed.columns)
            wanted.push_back(lowerAscii(c));
        if (columns == wanted)
            return index.starts_with("sqlite_autoindex_") ? primaryKeyName(db, failed.table) : index;
    }
    // An INTEGER PRIMARY KEY is the rowid, which has no index.
    return primaryKeyName(db, failed.table);
}

QString uniqueViolated(sqlite3* db, std::string_view list) {
    const FailedColumns failed = failedColumns(list);
    const std::string name = uniqueConstraintName(db, failed);
    QString object = QStringLiteral("%1.%2").arg(QLatin1String(kOwner), upper(name));
    if (name.empty()) {
        QStringList columns;
        for (const std::string& c : failed.columns)
            columns << upper(c);
        object = QStringLiteral("%1.%2(%3)").arg(QLatin1String(kOwner), upper(failed.table), columns.join(u','));
    }
    return QStringLiteral("ORA-00001: unique constraint (%1) violated").arg(object);
}

/// Oracle's name of a column: "OWNER"."TABLE"."COLUMN".
QString columnName(std::string_view tableDotColumn) {
    const FailedColumns failed = failedColumns(tableDotColumn);
    return QStringLiteral("\"%1\".\"%2\".\"%3\"")
        .arg(QLatin1String(kOwner), upper(failed.table), upper(failed.columns.front()));
}

QString notNullViolated(std::string_view column, StatementKind kind) {
    if (kind == StatementKind::Update)
        return QStringLiteral("ORA-01407: cannot update (%1) to NULL").arg(columnName(column));
    return QStringLiteral("ORA-01400: cannot insert NULL into (%1)").arg(columnName(column));
}

/// A name SQLite did not find, in Oracle's quoting: "A"."B".
QString identifier(std::string_view name) {
    QStringList parts;
    for (const QString& part : upper(name).split(u'.'))
        parts << u'"' + part + u'"';
    return parts.join(u'.');
}

bool takePrefix(std::string_view& message, std::string_view prefix) {
    if (!message.starts_with(prefix))
        return false;
    message.remove_prefix(prefix.size());
    return true;
}

QString oracleMessage(sqlite3* db, int code, std::string_view message, StatementKind kind) {
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        if (takePrefix(message, "UNIQUE constraint failed: "))
            return uniqueViolated(db, message);
        break;
    case SQLITE_CONSTRAINT_NOTNULL:
        if (takePrefix(message, "NOT NULL constraint failed: "))
            return notNullViolated(message, kind);
        break;
    case SQLITE_MISMATCH:
        // Only a rowid column checks its type: it holds numbers.
        return QStringLiteral("ORA-01722: invalid number");
    case SQLITE_INTERRUPT:
        return QStringLiteral("ORA-01013: user requested cancel of current operation");
    case SQLITE_ERROR:
        if (takePrefix(message, "no such table: "))
            return QStringLiteral("ORA-00942: table or view does not exist: %1").arg(upper(message));
        if (takePrefix(message, "no such column: "))
            return QStringLiteral("ORA-00904: %1: invalid identifier").arg(identifier(message));
        break;
    default:
        break;
    }
    return QString::fromUtf8(message.data(), qsizetype(message.size()));
}

} // namespace

void throwLastError(sqlite3* db, StatementKind kind) {
    const int code = sqlite3_extended_errcode(db);
    // Read before the lookups below run statements of their own.
    const std::string message = sqlite3_errmsg(db);
    if ((code & 0xff) == SQLITE_BUSY)
        throw DatabaseBusy(QStringLiteral("ORA-00054: resource busy and acquire with NOWAIT specified or timeout "
                                          "expired"));
    throw SqlError(oracleMessage(db, code, message, kind));
}

SqlError busyError(std::string_view statement, int waitedMs) {
    // The statement may be a whole block: its beginning names it.
    constexpr qsizetype kShown = 200;
    QString shown = QString::fromUtf8(statement.data(), qsizetype(statement.size())).simplified();
    if (shown.size() > kShown)
        shown = shown.left(kShown) + QStringLiteral("...");
    return SqlError(QStringLiteral("ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired: "
                                   "the database is busy with another connection's work; this statement waited "
                                   "%1 s for it and did not run: %2")
                        .arg(QString::number(waitedMs / 1000.0), shown));
}

} // namespace mavu::sql
