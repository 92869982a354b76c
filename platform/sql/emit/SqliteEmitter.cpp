// The SQLite dialect: what the engine's SQLite database reads for the meanings the passes leave in the tree.
#include "platform/sql/emit/SqliteEmitter.h"

#include <optional>

#include <sqlite3.h>

#include "platform/sql/emit/ViewTypes.h"
#include "platform/sql/functions/Decimal.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;

std::string SqliteEmitter::name(std::string_view identifier) const {
    // Oracle names that are SQLite keywords must be quoted; quoted names pass as written.
    if (!identifier.empty() && identifier.front() == '"')
        return std::string(identifier);
    if (sqlite3_keyword_check(identifier.data(), int(identifier.size())))
        return std::string(1, '"').append(identifier).append(1, '"');
    return std::string(identifier);
}

void SqliteEmitter::appendNumber(std::string_view text, std::string& out) const {
    // A number that needs its exact text travels as the BLOB of it (Value::exactNumber), which SQLite
    // would read as a double.
    const std::optional<Decimal> d = text.size() <= kShortNumberLiteral ? std::nullopt : parseDecimal(text);
    const std::string exact = d ? exactTextOf(*d) : std::string();
    if (exact.empty()) {
        out += text;
        return;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "X'";
    for (const char c : exact) {
        out += kHex[static_cast<unsigned char>(c) >> 4];
        out += kHex[static_cast<unsigned char>(c) & 15];
    }
    out += "'";
}

void SqliteEmitter::appendRowSource(const ast::TableRef& r, std::string& out) {
    if (r.generator)
        appendGenerator(*r.generator, out);
    else if (r.hierarchy)
        appendHierarchy(r, out);
    else // dual: a one-row table
        out += r.alias.empty() ? "(SELECT 'X' AS dummy) dual" : "(SELECT 'X' AS dummy)";
}

void SqliteEmitter::appendGenerator(const ast::RowGenerator& g, std::string& out) {
    const std::string n = keptExpr(*g.count);
    out += "(WITH RECURSIVE mavu_gen(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM mavu_gen WHERE ";
    out += g.inclusive ? "n < " + n : "n + 1 < " + n;
    out += ") SELECT n FROM mavu_gen)";
}

// Oracle builds a hierarchy from every start row, so a row under two of them comes twice: UNION ALL,
// with the path of row ids guarding against a cycle.
void SqliteEmitter::appendHierarchy(const ast::TableRef& r, std::string& out) {
    const ast::Hierarchy& h = *r.hierarchy;
    const std::string table = name(r.name);
    const std::string alias = h.alias.empty() ? table : name(h.alias);
    const std::string from = h.alias.empty() ? table : table + " " + alias;
    const std::string id = "',' || " + alias + ".rowid || ','";
    const std::string parent(ast::kParentRow);
    out += "(WITH RECURSIVE mavu_tree AS (SELECT " + alias + ".*, " + id + " AS mavu_path FROM " + from + " WHERE ";
    if (h.startWith)
        appendExpr(*h.startWith, out);
    else
        out += "1";
    out += " UNION ALL SELECT " + alias + ".*, " + parent + ".mavu_path || " + alias + ".rowid || ',' FROM " + from +
           ", mavu_tree " + parent + " WHERE (";
    appendExpr(*h.connectBy, out);
    out += ") AND instr(" + parent + ".mavu_path, " + id + ") = 0) SELECT " + names(h.columns) + " FROM mavu_tree)";
}

void SqliteEmitter::appendDialectValue(const Expr& e, std::string& out) {
    switch (e.kind) {
    case ExprKind::Sysdate:
        out += "ora_sysdate()";
        return;
    case ExprKind::Systimestamp:
        out += "ora_systimestamp()";
        return;
    case ExprKind::Sequence:
        out += (e.next ? "ora_seq_next(" : "ora_seq_curr(") + quoteText(e.text) + ")";
        return;
    case ExprKind::RowNumber:
        out += "row_number() OVER ()";
        return;
    case ExprKind::RowCounter: // the arguments after the slot only tie the call to the joined row
        out += "ora_rownum(" + std::to_string(e.slot);
        for (const ast::ExprPtr& a : e.args) {
            out += ", ";
            appendExpr(*a, out);
        }
        out += ")";
        return;
    case ExprKind::RowLimit:
        return appendRowLimit(e, out);
    case ExprKind::WithinRowLimit:
        appendExpr(*e.args[0], out);
        out += " <= ";
        appendExpr(*e.args[1], out);
        return;
    case ExprKind::GeneratedNumber:
        out += name(e.qualifier) + ".n";
        return;
    default:
        unsupported("this expression", e.offset);
    }
}

void SqliteEmitter::appendKeptOrder(std::string& out) const {
    // SQLite keeps a sub-select's ORDER BY only when the sub-select has a LIMIT.
    out += " LIMIT -1";
}

// Oracle computes every new value from the rows as they were when the statement began, while SQLite's
// sub-selects in SET see the rows the statement has changed already. The new values of the rows the statement
// changes are therefore computed first, into a materialized table (taken whole before the first write), and
// then written by rowid: the cost is that of the changed rows, not of the table.
std::string SqliteEmitter::updateFromNewValues(const ast::Update& s) {
    const std::string target = name(s.alias.empty() ? s.table : s.alias);
    std::string out = "WITH mavu_new AS MATERIALIZED (SELECT " + target + ".rowid AS mavu_rowid";
    std::string set;
    int n = 0;
    for (const ast::Assignment& a : s.set) {
        for (size_t c = 0; c < a.columns.size(); ++c) {
            const std::string column = "mavu_" + std::to_string(++n);
            out += ", ";
            appendAssignedValue(a, c, out);
            out += " AS " + column;
            set += (n > 1 ? ", " : "") + name(a.columns[c]) + " = mavu_new." + column;
        }
    }
    out += " FROM " + name(s.table);
    if (!s.alias.empty())
        out += " AS " + name(s.alias);
    appendClause(" WHERE ", s.where, out);
    out += ") UPDATE " + name(s.table);
    if (!s.alias.empty())
        out += " AS " + name(s.alias);
    return out + " SET " + set + " FROM mavu_new WHERE " + target + ".rowid = mavu_new.mavu_rowid";
}

std::string SqliteEmitter::createView(const ast::CreateView& s) {
    return "CREATE VIEW " + name(s.name) + " AS " + select(*s.select) + viewTypesComment(s.columnTypes);
}

std::string SqliteEmitter::createSequence(const ast::CreateSequence& s) const {
    // Sequences live in one table of the engine; next_value is the value nextval hands out next.
    return "INSERT INTO mavu_sequences (name, next_value, increment, min_value, max_value, cycle) VALUES (" +
           quoteText(s.name) + ", " + std::to_string(s.start) + ", " + std::to_string(s.increment) + ", " +
           (s.hasMin ? std::to_string(s.minValue) : "NULL") + ", " + (s.hasMax ? std::to_string(s.maxValue) : "NULL") +
           ", " + (s.cycle ? "1" : "0") + ")";
}

} // namespace mavu::sql
