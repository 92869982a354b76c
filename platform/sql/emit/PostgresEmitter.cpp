// The PostgreSQL dialect: what a PostgreSQL server with the `mavu` schema reads for the meanings the passes leave
// in the tree.
#include "platform/sql/emit/PostgresEmitter.h"

#include <algorithm>

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;

std::string PostgresEmitter::name(std::string_view identifier) const {
    // Oracle folds unquoted names to upper case, the server's schema holds them in lower case (a quoted name as
    // well); quoting keeps a name that is a keyword of the server a name.
    if (!identifier.empty() && identifier.front() == '"')
        return lowerAscii(identifier);
    return '"' + lowerAscii(identifier) + '"';
}

void PostgresEmitter::appendNumber(std::string_view text, std::string& out) const {
    // The server reads a number with a point or an exponent as an exact numeric.
    out += text;
}

void PostgresEmitter::appendRowSource(const ast::TableRef& r, std::string& out) {
    if (r.generator) {
        const std::string n = keptExpr(*r.generator->count);
        out += "(SELECT n FROM generate_series(1, " + (r.generator->inclusive ? n : n + " - 1") + ") n)";
    } else if (r.hierarchy) {
        appendHierarchy(r, out);
    } else { // dual: a one-row table
        out += r.alias.empty() ? "(SELECT 'X'::varchar AS dummy) dual" : "(SELECT 'X'::varchar AS dummy)";
    }
}

// Oracle builds a hierarchy from every start row, so a row under two of them comes twice: UNION ALL,
// with the path of row ids guarding against a cycle.
void PostgresEmitter::appendHierarchy(const ast::TableRef& r, std::string& out) {
    const ast::Hierarchy& h = *r.hierarchy;
    const std::string table = name(r.name);
    const std::string alias = h.alias.empty() ? table : name(h.alias);
    const std::string from = h.alias.empty() ? table : table + " " + alias;
    const std::string parent(ast::kParentRow);
    out += "(WITH RECURSIVE mavu_tree AS (SELECT " + alias + ".*, ARRAY[" + alias + ".ctid] AS mavu_path FROM " + from +
           " WHERE ";
    if (h.startWith)
        appendExpr(*h.startWith, out);
    else
        out += "true";
    out += " UNION ALL SELECT " + alias + ".*, " + parent + ".mavu_path || " + alias + ".ctid FROM " + from +
           ", mavu_tree " + parent + " WHERE (";
    appendExpr(*h.connectBy, out);
    out +=
        ") AND NOT " + alias + ".ctid = ANY(" + parent + ".mavu_path)) SELECT " + names(h.columns) + " FROM mavu_tree)";
}

void PostgresEmitter::appendDialectValue(const Expr& e, std::string& out) {
    switch (e.kind) {
    case ExprKind::Sysdate:
        out += "mavu.sysdate()";
        return;
    case ExprKind::Systimestamp:
        out += "mavu.systimestamp()";
        return;
    case ExprKind::Sequence:
        out += (e.next ? "nextval(" : "currval(") + quoteText(lowerAscii(e.text)) + ")";
        return;
    case ExprKind::RowNumber:
        out += "row_number() OVER ()";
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
    default: // the engine's row counters have no server form
        unsupported("ROWNUM in this position on the server", e.offset);
    }
}

void PostgresEmitter::appendKeptOrder(std::string&) const {
    // The server reads a sub-select's rows in the order it sorts them.
}

// The server computes every new value from the rows as they were when the statement began, as Oracle does.
std::string PostgresEmitter::updateFromNewValues(const ast::Update& s) {
    return plainUpdate(s);
}

std::string PostgresEmitter::createView(const ast::CreateView& s) {
    return "CREATE VIEW " + name(s.name) + " AS " + select(*s.select);
}

std::string PostgresEmitter::createSequence(const ast::CreateSequence& s) const {
    return "CREATE SEQUENCE " + name(s.name) + " START WITH " + std::to_string(s.start) + " INCREMENT BY " +
           std::to_string(s.increment) + (s.hasMin ? " MINVALUE " + std::to_string(s.minValue) : " NO MINVALUE") +
           (s.hasMax ? " MAXVALUE " + std::to_string(s.maxValue) : " NO MAXVALUE") + (s.cycle ? " CYCLE" : " NO CYCLE");
}

std::string PostgresEmitter::helper(std::string_view rule) const {
    return "mavu." + std::string(rule);
}

void PostgresEmitter::appendBind(const Expr& e, std::string& out) {
    const std::string bind = lowerAscii(e.text);
    auto at = std::find(m_binds.begin(), m_binds.end(), bind);
    if (at == m_binds.end())
        at = m_binds.insert(at, bind);
    out += '$';
    out += std::to_string(at - m_binds.begin() + 1);
}

void PostgresEmitter::appendConcatPart(const Expr& e, std::string& out) {
    if (e.kind == ExprKind::String)
        return appendExpr(e, out);
    out += "mavu.to_char(";
    appendExpr(e, out);
    out += ")";
}

void PostgresEmitter::appendViewAlias(std::string& out) {
    // The server names every sub-select in FROM.
    out += " mavu_v" + std::to_string(++m_views);
}

void PostgresEmitter::appendDateChain(const Expr& e, std::string& out) {
    // d + n and d - n count days; d1 - d2 is the days between: mavu.date_add and the overloads of mavu.date_sub.
    for (size_t k = e.operators.size(); k-- > 0;)
        out += e.operators[k] == "-" ? "mavu.date_sub(" : "mavu.date_add(";
    appendExpr(*e.args[0], out);
    for (size_t i = 1; i < e.args.size(); ++i) {
        out += ", ";
        appendExpr(*e.args[i], out);
        out += ")";
    }
}

} // namespace mavu::sql
