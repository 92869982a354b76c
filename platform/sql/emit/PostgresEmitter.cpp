// The PostgreSQL dialect: what a PostgreSQL server with the `mavu` schema reads for the meanings the passes leave
// in the tree.
#include "platform/sql/emit/PostgresEmitter.h"

#include <algorithm>

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;

namespace {

/// The numbered rows of an UPDATE or DELETE that reads rownum.
constexpr std::string_view kNumbered = "mavu_numbered";

bool blockReadsRowCounter(const ast::QueryBlock& b) {
    return (b.where && readsRowCounter(*b.where)) ||
           std::any_of(b.items.begin(), b.items.end(),
                       [](const ast::SelectItem& i) { return readsRowCounter(*i.expr); });
}

} // namespace

std::string PostgresEmitter::name(std::string_view identifier) const {
    // Oracle folds unquoted names to upper case, the server's schema holds them in lower case (a quoted name as
    // well); quoting keeps a name that is a keyword of the server a name.
    if (!identifier.empty() && identifier.front() == '"')
        return lowerAscii(identifier);
    return '"' + lowerAscii(identifier) + '"';
}

std::string PostgresEmitter::tableName(std::string_view identifier) const {
    const std::string lower = lowerAscii(identifier);
    for (const char* view : {"user_tab_columns", "all_tab_columns", "col", "user_synonyms"})
        if (lower == view)
            return "mavu." + lower;
    return name(identifier);
}

bool isServerInteger(std::string_view numberText) {
    return numberText.size() <= 9 && numberText.find_first_of(".eE") == std::string_view::npos;
}

void PostgresEmitter::appendNumber(std::string_view text, std::string& out) const {
    // The server reads a number with a point or an exponent as an exact numeric, a whole one as an integer of
    // 32 or 64 bits when it fits, whose arithmetic overflows: one of more than 9 digits is made a numeric.
    out += text;
    if (!isServerInteger(text) && text.find_first_of(".eE") == std::string_view::npos)
        out += "::numeric";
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
    case ExprKind::RowCounter: // a column of the numbered rows (appendFromWhere, appendWriteWhere)
        if (e.args.size() > 1)
            unsupported("ROWNUM in a sorted or grouped join on the server", e.offset);
        out += (e.args.empty() ? std::string(kNumbered) : name(e.args[0]->qualifier)) + ".mavu_rownum";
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
    appendParameter(lowerAscii(e.text), out);
}

void PostgresEmitter::appendLifted(const Expr& e, std::string& out) {
    std::string literal = std::to_string(e.literal);
    literal.insert(literal.begin(), '@');
    appendParameter(std::move(literal), out);
}

void PostgresEmitter::appendParameter(std::string what, std::string& out) {
    auto at = std::find(m_binds.begin(), m_binds.end(), what);
    if (at == m_binds.end())
        at = m_binds.insert(at, std::move(what));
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

void PostgresEmitter::appendConjuncts(const Expr* where, bool counted, const char* keyword, std::string& out) {
    if (!where)
        return;
    const bool chain = where->kind == ExprKind::Chain && where->operators.front() == "and";
    bool first = true;
    const auto append = [&](const Expr& c) {
        if (readsRowCounter(c) != counted)
            return;
        out += first ? keyword : " AND ";
        first = false;
        appendExpr(c, out);
    };
    if (!chain)
        return append(*where);
    for (const ast::ExprPtr& c : where->args)
        append(*c);
}

// Oracle numbers the rows as WHERE lets them through, before the block groups or sorts them: a block that reads
// a row counter reads its one FROM entry's rows numbered by row_number() after the conditions that do not read
// it, under the entry's name, and the conditions that read it filter those.
void PostgresEmitter::appendFromWhere(const ast::QueryBlock& b, std::string& out) {
    if (!blockReadsRowCounter(b))
        return Emitter::appendFromWhere(b, out);
    if (b.from.size() != 1)
        unsupported("ROWNUM in a sorted or grouped join on the server", b.where ? b.where->offset : 0);
    const ast::TableRef& r = b.from.front();
    out += " FROM (SELECT *, row_number() OVER () AS mavu_rownum FROM ";
    appendTableRef(r, out);
    appendConjuncts(b.where.get(), false, " WHERE ", out);
    out += ") ";
    out += r.alias.empty() ? name(r.generated() || isDual(r) ? std::string(kNumbered) : r.name) : name(r.alias);
    appendConjuncts(b.where.get(), true, " WHERE ", out);
}

// The rows an UPDATE or DELETE reads rownum of are numbered by their row ids as WHERE lets them through.
void PostgresEmitter::appendWriteWhere(const std::string& table, const std::string& alias, const Expr* where,
                                       bool numbered, const char* rowsKeyword, std::string& out) {
    if (!numbered)
        return Emitter::appendWriteWhere(table, alias, where, numbered, rowsKeyword, out);
    const std::string row = name(alias.empty() ? table : alias) + ".ctid";
    out += rowsKeyword;
    out += "(SELECT " + row + " AS mavu_row, row_number() OVER () AS mavu_rownum FROM " + name(table);
    if (!alias.empty()) {
        // Two appends: GCC 12's -Wstringop-overflow misreads the temporary of " " + name in a Release build.
        out += ' ';
        out += name(alias);
    }
    appendConjuncts(where, false, " WHERE ", out);
    out += ") " + std::string(kNumbered) + " WHERE " + row + " = " + std::string(kNumbered) + ".mavu_row";
    appendConjuncts(where, true, " AND ", out);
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
