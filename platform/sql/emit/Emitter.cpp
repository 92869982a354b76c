#include "platform/sql/emit/Emitter.h"

#include <sqlite3.h>

#include "platform/sql/SqlError.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;

namespace {

/// The text with every double quote doubled, for a "quoted" name.
std::string doubledQuotes(std::string_view text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out;
}

} // namespace

void Emitter::unsupported(const std::string& construct, uint32_t at) const {
    unsupportedNear(m_source, at, construct);
}

bool isDual(const ast::TableRef& r) {
    return r.view == nullptr && r.emittedSource.empty() && lowerAscii(r.name) == "dual";
}

std::string Emitter::names(const std::vector<std::string>& identifiers) const {
    std::string out;
    for (size_t i = 0; i < identifiers.size(); ++i)
        out += (i ? ", " : "") + name(identifiers[i]);
    return out;
}

std::string Emitter::name(std::string_view identifier) const {
    // Oracle names that are SQLite keywords must be quoted; quoted names pass as written.
    if (!identifier.empty() && identifier.front() == '"')
        return std::string(identifier);
    if (sqlite3_keyword_check(identifier.data(), int(identifier.size())))
        return "\"" + std::string(identifier) + "\"";
    return std::string(identifier);
}

std::string Emitter::statement(const ast::StatementNode& node) {
    struct Visitor {
        Emitter& e;
        std::string operator()(const std::shared_ptr<ast::Select>& s) { return e.select(*s); }
        std::string operator()(const ast::Insert& s) { return e.insert(s); }
        std::string operator()(const ast::Update& s) { return e.update(s); }
        std::string operator()(const ast::Delete& s) { return e.remove(s); }
        std::string operator()(const ast::CreateTable& s) { return e.createTable(s); }
        std::string operator()(const ast::CreateIndex& s) { return e.createIndex(s); }
        std::string operator()(const ast::CreateSequence& s) { return e.createSequence(s); }
        std::string operator()(const ast::CreateView& s) {
            return "CREATE VIEW " + e.name(s.name) + " AS " + e.select(*s.select);
        }
        std::string operator()(const ast::Truncate& s) { return "DELETE FROM " + e.name(s.table); }
    };
    return std::visit(Visitor{*this}, node);
}

// ---- selects ----

std::string Emitter::select(const ast::Select& s) {
    std::string out;
    if (!s.with.empty()) {
        out += "WITH ";
        for (size_t i = 0; i < s.with.size(); ++i) {
            const ast::CommonTable& cte = s.with[i];
            if (i)
                out += ", ";
            out += name(cte.name);
            if (!cte.columns.empty()) {
                out += "(" + names(cte.columns) + ")";
            }
            out += " AS (" + select(*cte.select) + ")";
        }
        out += " ";
    }
    const bool compound = s.terms.size() > 1;
    for (size_t i = 0; i < s.terms.size(); ++i) {
        if (i)
            out += s.operators[i - 1] == "union all" ? " UNION ALL " : " UNION ";
        out += term(s.terms[i], compound || !s.orderBy.empty());
    }
    if (!s.orderBy.empty()) {
        out += " ORDER BY ";
        for (size_t i = 0; i < s.orderBy.size(); ++i) {
            const ast::OrderItem& o = s.orderBy[i];
            if (i)
                out += ", ";
            out += expr(*o.expr);
            if (o.desc)
                out += " DESC";
            // Oracle sorts NULL as the largest value.
            const int nulls = o.nulls ? o.nulls : (o.desc ? 1 : 2);
            out += nulls == 1 ? " NULLS FIRST" : " NULLS LAST";
        }
    }
    return out;
}

std::string Emitter::term(const ast::Select::Term& t, bool inCompound) {
    // SQLite takes neither parenthesised members nor a LIMIT on a member of a compound.
    if (t.nested)
        return "SELECT * FROM (" + select(*t.nested) + ")";
    const std::string text = block(*t.block);
    if (inCompound && t.block->limit)
        return "SELECT * FROM (" + text + ")";
    return text;
}

std::string Emitter::block(const ast::QueryBlock& b) {
    std::string out = b.distinct ? "SELECT DISTINCT " : "SELECT ";
    for (size_t i = 0; i < b.items.size(); ++i) {
        if (i)
            out += ", ";
        const ast::SelectItem& item = b.items[i];
        out += expr(*item.expr);
        if (!item.alias.empty())
            out += " AS " + name(item.alias);
        else if (!m_lift && item.expr->kind != ExprKind::Column && item.expr->kind != ExprKind::Star &&
                 !item.heading.empty())
            out += " AS \"" + doubledQuotes(item.heading) + "\"";
    }
    const std::string from = fromList(b);
    if (!from.empty())
        out += " FROM " + from;
    if (b.where)
        out += " WHERE " + expr(*b.where);
    if (!b.groupBy.empty())
        out += " GROUP BY " + list(b.groupBy);
    if (b.having)
        out += " HAVING " + expr(*b.having);
    if (b.limit)
        out += " LIMIT " + expr(*b.limit);
    return out;
}

std::string Emitter::fromList(const ast::QueryBlock& b) {
    // A lone dual is no FROM at all; dual beside other tables is a one-row table.
    if (b.from.size() == 1 && isDual(b.from[0]))
        return {};
    std::string out;
    for (size_t i = 0; i < b.from.size(); ++i) {
        const ast::TableRef& r = b.from[i];
        if (i)
            out += r.leftJoin ? " LEFT JOIN " : ", ";
        if (!r.emittedSource.empty())
            out += r.emittedSource;
        else if (r.view)
            out += "(" + select(*r.view) + ")";
        else if (isDual(r))
            out += "(SELECT 'X' AS dummy)";
        else
            out += name(r.name);
        if (!r.alias.empty())
            out += " " + name(r.alias);
        else if (isDual(r))
            out += " dual";
        if (r.leftJoin)
            out += " ON " + expr(*r.on);
    }
    return out;
}

// ---- expressions ----

std::string Emitter::list(const std::vector<ast::ExprPtr>& items, size_t from) {
    std::string out;
    for (size_t i = from; i < items.size(); ++i) {
        if (i > from)
            out += ", ";
        out += expr(*items[i]);
    }
    return out;
}

std::string quoteText(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

std::string Emitter::literal(const Expr& e) const {
    // A named parameter of its own: numbered ones would share SQLite's slots with the caller's binds.
    if (m_lift && e.literal > 0)
        return "@" + std::to_string(e.literal);
    if (e.kind == ExprKind::Number)
        return e.text;
    return e.text.empty() ? "NULL" : quoteText(e.text); // Oracle's '' is NULL
}

void Emitter::concatOperands(const Expr& e, std::string& out) {
    if (e.kind == ExprKind::Binary && e.text == "||") {
        concatOperands(*e.args[0], out);
        concatOperands(*e.args[1], out);
        return;
    }
    if (!out.empty())
        out += ", ";
    out += expr(e);
}

std::string Emitter::expr(const Expr& e) {
    switch (e.kind) {
    case ExprKind::String:
    case ExprKind::Number:
        return literal(e);
    case ExprKind::Null:
        return "NULL";
    case ExprKind::Column:
        if (e.qualifier.empty() && e.text.front() != '"' && m_catalog.isZeroArgFunction(lowerAscii(e.text)))
            return lowerAscii(e.text) + "()";
        return e.qualifier.empty() ? name(e.text) : name(e.qualifier) + "." + name(e.text);
    case ExprKind::Star:
        return e.qualifier.empty() ? "*" : name(e.qualifier) + ".*";
    case ExprKind::Bind:
        return ":" + e.text;
    case ExprKind::Unary:
        if (e.text == "not")
            return "NOT " + expr(*e.args[0]);
        if (e.text == "prior")
            unsupported("PRIOR outside CONNECT BY", e.offset);
        return e.text + expr(*e.args[0]);
    case ExprKind::Binary: {
        if (e.text == "||") {
            std::string operands;
            concatOperands(e, operands);
            return "ora_concat(" + operands + ")";
        }
        if (e.text == "/")
            return "ora_div(" + expr(*e.args[0]) + ", " + expr(*e.args[1]) + ")";
        std::string op = e.text;
        if (op == "and" || op == "or")
            op = op == "and" ? "AND" : "OR";
        return expr(*e.args[0]) + " " + op + " " + expr(*e.args[1]);
    }
    case ExprKind::Function:
        return function(e);
    case ExprKind::Case: {
        std::string out = "CASE";
        size_t i = 0;
        if (e.hasOperand)
            out += " " + expr(*e.args[i++]);
        const size_t whenEnd = e.args.size() - (e.hasElse ? 1 : 0);
        for (; i + 2 <= whenEnd; i += 2)
            out += " WHEN " + expr(*e.args[i]) + " THEN " + expr(*e.args[i + 1]);
        if (e.hasElse)
            out += " ELSE " + expr(*e.args.back());
        return out + " END";
    }
    case ExprKind::Subquery:
        return "(" + select(*e.select) + ")";
    case ExprKind::Exists:
        return std::string(e.negated ? "NOT EXISTS (" : "EXISTS (") + select(*e.select) + ")";
    case ExprKind::InList:
        return expr(*e.args[0]) + (e.negated ? " NOT IN (" : " IN (") + list(e.args, 1) + ")";
    case ExprKind::InSelect:
        return expr(*e.args[0]) + (e.negated ? " NOT IN (" : " IN (") + select(*e.select) + ")";
    case ExprKind::Between:
        return expr(*e.args[0]) + (e.negated ? " NOT BETWEEN " : " BETWEEN ") + expr(*e.args[1]) + " AND " +
               expr(*e.args[2]);
    case ExprKind::Like: {
        std::string out = expr(*e.args[0]) + (e.negated ? " NOT LIKE " : " LIKE ") + expr(*e.args[1]);
        if (e.args.size() > 2)
            out += " ESCAPE " + expr(*e.args[2]);
        return out;
    }
    case ExprKind::IsNull:
        return expr(*e.args[0]) + (e.negated ? " IS NOT NULL" : " IS NULL");
    case ExprKind::Paren:
        return "(" + expr(*e.args[0]) + ")";
    case ExprKind::Tuple:
        return "(" + list(e.args) + ")";
    case ExprKind::Rownum:
        unsupported("ROWNUM in this position", e.offset);
    case ExprKind::Sysdate:
        return "ora_sysdate()";
    case ExprKind::Systimestamp:
        return "ora_systimestamp()";
    case ExprKind::Sequence:
        return (e.next ? "ora_seq_next(" : "ora_seq_curr(") + quoteText(e.text) + ")";
    case ExprKind::Emitted:
        return e.text;
    }
    return {};
}

// ---- statements ----

std::string Emitter::insert(const ast::Insert& s) {
    std::string out = "INSERT INTO " + name(s.table);
    if (!s.columns.empty())
        out += " (" + names(s.columns) + ")";
    if (s.select)
        return out + " " + select(*s.select);
    return out + " VALUES (" + list(s.values) + ")";
}

std::string Emitter::update(const ast::Update& s) {
    std::string out;
    if (s.snapshot)
        out = "WITH mavu_snapshot AS MATERIALIZED (SELECT * FROM " + name(s.table) + ") ";
    out += "UPDATE " + name(s.table);
    if (!s.alias.empty())
        out += " AS " + name(s.alias);
    out += " SET ";
    for (size_t i = 0; i < s.set.size(); ++i) {
        const ast::Assignment& a = s.set[i];
        if (i)
            out += ", ";
        if (a.columns.size() == 1) {
            out += name(a.columns[0]);
        } else {
            out += "(" + names(a.columns) + ")";
        }
        out += " = " + expr(*a.value);
    }
    if (s.where)
        out += " WHERE " + expr(*s.where);
    return out;
}

std::string Emitter::remove(const ast::Delete& s) {
    std::string out = "DELETE FROM " + name(s.table);
    if (!s.alias.empty())
        out += " AS " + name(s.alias);
    if (s.where)
        out += " WHERE " + expr(*s.where);
    return out;
}

std::string Emitter::createTable(const ast::CreateTable& s) {
    std::string out = "CREATE TABLE " + name(s.name) + " (";
    for (size_t i = 0; i < s.columns.size(); ++i) {
        const ast::ColumnDef& c = s.columns[i];
        if (i)
            out += ", ";
        out += name(c.name) + " " + c.type;
        if (c.defaultValue)
            out += " DEFAULT (" + expr(*c.defaultValue) + ")";
        if (c.notNull)
            out += " NOT NULL";
        if (c.primaryKey)
            out += " PRIMARY KEY";
    }
    if (!s.primaryKey.empty())
        out += ", PRIMARY KEY (" + names(s.primaryKey) + ")";
    return out + ")";
}

std::string Emitter::createIndex(const ast::CreateIndex& s) {
    std::string out = s.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
    return out + name(s.name) + " ON " + name(s.table) + " (" + names(s.columns) + ")";
}

std::string Emitter::createSequence(const ast::CreateSequence& s) const {
    // Sequences live in one table of the engine; next_value is the value nextval hands out next.
    return "INSERT INTO mavu_sequences (name, next_value, increment, min_value, max_value, cycle) VALUES (" +
           quoteText(s.name) + ", " + std::to_string(s.start) + ", " + std::to_string(s.increment) + ", " +
           (s.hasMin ? std::to_string(s.minValue) : "NULL") + ", " + (s.hasMax ? std::to_string(s.maxValue) : "NULL") +
           ", " + (s.cycle ? "1" : "0") + ")";
}

} // namespace mavu::sql
