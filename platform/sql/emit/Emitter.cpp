#include "platform/sql/emit/Emitter.h"

#include <algorithm>
#include <utility>

#include "platform/sql/parser/ColumnType.h"

namespace mavu::sql {

using ast::ExprKind;

namespace {

/// A limit no row count reaches.
constexpr const char* kEveryRow = "9223372036854775807";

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

std::string upperCase(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

} // namespace

void Emitter::unsupported(const std::string& construct, uint32_t at) const {
    unsupportedNear(m_source, at, construct);
}

std::string Emitter::names(const std::vector<std::string>& identifiers) const {
    std::string out;
    for (size_t i = 0; i < identifiers.size(); ++i)
        out += (i ? ", " : "") + name(identifiers[i]);
    return out;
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
        std::string operator()(const ast::CreateView& s) { return e.createView(s); }
        std::string operator()(const ast::Truncate& s) { return "DELETE FROM " + e.name(s.table); }
    };
    return std::visit(Visitor{*this}, node);
}

// ---- selects ----

std::string Emitter::select(const ast::Select& s) {
    std::string out;
    appendSelect(s, out);
    return out;
}

void Emitter::appendSelect(const ast::Select& s, std::string& out) {
    const bool grouped = std::any_of(s.terms.begin(), s.terms.end(),
                                     [](const ast::Select::Term& t) { return t.block && !t.block->groupBy.empty(); });
    const bool lift = grouped && groupsByText() ? std::exchange(m_lift, false) : m_lift;
    const int onlyItem = std::exchange(m_onlyItem, -1);
    const bool compound = s.terms.size() > 1;
    // SQLite sorts a compound only by its result columns as they are: one sorted by value is sorted over it.
    const bool sortedOver =
        compound && std::any_of(s.orderBy.begin(), s.orderBy.end(), [](const ast::OrderItem& o) { return o.byValue; });
    if (sortedOver)
        out += "SELECT * FROM (";
    if (!s.with.empty())
        appendWith(s, out);
    m_singleRow = s.singleRow; // for the items of its one block
    for (size_t i = 0; i < s.terms.size(); ++i) {
        if (i)
            out += s.operators[i - 1] == "union all" ? " UNION ALL " : " UNION ";
        m_onlyItem = onlyItem; // for every member of a compound
        appendTerm(s.terms[i], compound || !s.orderBy.empty(), out);
    }
    m_onlyItem = -1;
    if (sortedOver) {
        out += ")";
        appendViewAlias(out);
    }
    if (!s.orderBy.empty())
        appendOrderBy(s, out);
    if (s.keepOrder)
        appendKeptOrder(out);
    m_lift = lift;
}

void Emitter::appendWith(const ast::Select& s, std::string& out) {
    out += "WITH ";
    for (size_t i = 0; i < s.with.size(); ++i) {
        const ast::CommonTable& cte = s.with[i];
        if (i)
            out += ", ";
        out += name(cte.name);
        if (!cte.columns.empty())
            out.append(1, '(').append(names(cte.columns)).append(1, ')');
        out += " AS (";
        appendSelect(*cte.select, out);
        out += ")";
    }
    out += " ";
}

void Emitter::appendOrderBy(const ast::Select& s, std::string& out) {
    out += " ORDER BY ";
    for (size_t i = 0; i < s.orderBy.size(); ++i) {
        const ast::OrderItem& o = s.orderBy[i];
        if (i)
            out += ", ";
        if (o.byValue && exactByCalls()) { // a NUMBER that may be an exact number (translate/NumberOrder.cpp)
            out += helper("order_key") + "(";
            if (o.column >= 0) { // a result column of a compound, by the name its first member gives it
                const ast::SelectItem& item = s.terms[0].block->items[size_t(o.column)];
                out += name(item.alias.empty() ? item.expr->text : item.alias);
            } else {
                appendExpr(*o.expr, out);
            }
            out += ")";
        } else {
            appendSortKey(*o.expr, out);
        }
        if (o.desc)
            out += " DESC";
        // Oracle sorts NULL as the largest value.
        const int nulls = o.nulls ? o.nulls : (o.desc ? 1 : 2);
        out += nulls == 1 ? " NULLS FIRST" : " NULLS LAST";
    }
}

void Emitter::appendTerm(const ast::Select::Term& t, bool inCompound, std::string& out) {
    // SQLite takes neither parenthesised members nor a LIMIT on a member of a compound.
    const bool wrapped = t.nested || (inCompound && t.block->limit);
    if (wrapped)
        out += "SELECT * FROM (";
    if (t.nested)
        appendSelect(*t.nested, out);
    else
        appendBlock(*t.block, out);
    if (wrapped) {
        out += ")";
        appendViewAlias(out);
    }
}

void Emitter::appendBlock(const ast::QueryBlock& b, std::string& out) {
    const bool singleRow = std::exchange(m_singleRow, false);
    const int onlyItem = std::exchange(m_onlyItem, -1);
    out += b.distinct ? "SELECT DISTINCT " : "SELECT ";
    if (onlyItem >= 0 && size_t(onlyItem) < b.items.size()) {
        appendItem(b.items[size_t(onlyItem)], singleRow, out);
    } else {
        for (size_t i = 0; i < b.items.size(); ++i) {
            if (i)
                out += ", ";
            appendItem(b.items[i], singleRow, out);
        }
    }
    appendFromWhere(b, out);
    if (!b.groupBy.empty()) {
        out += " GROUP BY ";
        for (size_t i = 0; i < b.groupBy.size(); ++i) {
            out += i ? ", " : "";
            appendSortKey(*b.groupBy[i], out);
        }
    }
    appendClause(" HAVING ", b.having, out);
    appendClause(" LIMIT ", b.limit, out);
}

void Emitter::appendSortKey(const ast::Expr& e, std::string& out) {
    // SQLite reads a number here as a position in the select list: it stays in the text as written.
    if (e.kind == ExprKind::Number)
        appendKept(e, out);
    else
        appendExpr(e, out);
}

void Emitter::appendItem(const ast::SelectItem& item, bool singleRow, std::string& out) {
    // A column named by its text as written keeps that text's literals: a text that differs in
    // them has another heading, so it cannot share this translation.
    const bool headed = item.alias.empty() && m_headings && item.expr->kind != ExprKind::Column &&
                        item.expr->kind != ExprKind::Star && !item.heading.empty();
    if (singleRow)
        out += helper("single_row") + "(";
    if (headed)
        appendKept(*item.expr, out);
    else
        appendExpr(*item.expr, out);
    if (singleRow)
        out += ")";
    if (!item.alias.empty())
        out += " AS " + name(item.alias);
    else if (headed)
        out += " AS \"" + doubledQuotes(item.heading) + "\"";
}

void Emitter::appendClause(const char* keyword, const ast::ExprPtr& e, std::string& out) {
    if (!e)
        return;
    out += keyword;
    appendExpr(*e, out);
}

void Emitter::appendFromWhere(const ast::QueryBlock& b, std::string& out) {
    appendFrom(b, out);
    appendClause(" WHERE ", b.where, out);
}

void Emitter::appendFrom(const ast::QueryBlock& b, std::string& out) {
    // A lone dual is no FROM at all; dual beside other tables is a one-row table.
    if (b.from.size() == 1 && isDual(b.from[0]))
        return;
    out += " FROM ";
    for (size_t i = 0; i < b.from.size(); ++i) {
        if (i)
            out += b.from[i].leftJoin ? " LEFT JOIN " : innerJoin();
        appendTableRef(b.from[i], out);
    }
}

void Emitter::appendTableRef(const ast::TableRef& r, std::string& out) {
    if (r.generated() || isDual(r)) {
        appendRowSource(r, out);
    } else if (r.view) {
        out += "(";
        appendSelect(*r.view, out);
        out += ")";
        if (r.alias.empty())
            appendViewAlias(out);
    } else {
        out += tableName(r.name);
    }
    if (!r.alias.empty())
        out.append(1, ' ').append(name(r.alias));
    if (r.leftJoin)
        appendClause(" ON ", r.on, out);
}

void Emitter::appendRowLimit(const ast::Expr& e, std::string& out) {
    // The limit stays in the text: `rownum = 1` translates unlike any other `rownum = n`.
    const std::string n = keptExpr(*e.args[0]);
    if (e.text == "<=")
        out += n;
    else if (e.text == "<")
        out += oneLessOrZero(n);
    else if (e.text == "=")
        out += n == "1" ? "1" : "CASE WHEN " + n + " = 1 THEN 1 ELSE 0 END";
    // The first row is numbered 1 and fails `rownum > 1`, so the next one is numbered 1 again: a
    // lower bound lets every row through or none.
    else if (e.text == ">")
        out += "CASE WHEN " + n + " < 1 THEN " + kEveryRow + " ELSE 0 END";
    else
        out += "CASE WHEN " + n + " <= 1 THEN " + kEveryRow + " ELSE 0 END";
}

// ---- statements ----

std::string Emitter::insert(const ast::Insert& s) {
    std::string out = "INSERT INTO " + name(s.table);
    if (!s.columns.empty())
        out += " (" + names(s.columns) + ")";
    if (s.select)
        return out + " " + select(*s.select);
    out += " VALUES (";
    appendList(s.values, out);
    return out + ")";
}

std::string Emitter::update(const ast::Update& s) {
    return s.snapshot ? updateFromNewValues(s) : plainUpdate(s);
}

std::string Emitter::plainUpdate(const ast::Update& s) {
    std::string out = "UPDATE " + name(s.table);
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
            out.append(1, '(').append(names(a.columns)).append(1, ')');
        }
        out += " = " + expr(*a.value);
    }
    const bool numbered =
        (s.where && readsRowCounter(*s.where)) ||
        std::any_of(s.set.begin(), s.set.end(), [](const ast::Assignment& a) { return readsRowCounter(*a.value); });
    appendWriteWhere(s.table, s.alias, s.where.get(), numbered, " FROM ", out);
    return out;
}

void Emitter::appendWriteWhere(const std::string&, const std::string&, const ast::Expr* where, bool, const char*,
                               std::string& out) {
    if (where) {
        out += " WHERE ";
        appendExpr(*where, out);
    }
}

void Emitter::appendAssignedValue(const ast::Assignment& a, size_t column, std::string& out) {
    if (a.columns.size() == 1)
        return appendExpr(*a.value, out);
    // (c1, c2) = (select x, y ...): the sub-select once per column, each time giving that column alone.
    if (a.value->kind == ExprKind::Subquery) {
        m_onlyItem = int(column);
        return appendExpr(*a.value, out);
    }
    if (a.value->kind == ExprKind::Tuple && column < a.value->args.size())
        return appendExpr(*a.value->args[column], out);
    unsupported("a list of columns set to other than a sub-select", a.value->offset);
}

std::string Emitter::remove(const ast::Delete& s) {
    std::string out = "DELETE FROM " + name(s.table);
    if (!s.alias.empty())
        out += " AS " + name(s.alias);
    appendWriteWhere(s.table, s.alias, s.where.get(), s.where && readsRowCounter(*s.where), " USING ", out);
    return out;
}

void Emitter::appendLengthCheck(const std::string& table, const ast::ColumnDef& c, std::string& out) const {
    // A text column holds at most its length in bytes of the database character set (GBK), as
    // Oracle counts them; a longer value raises ORA-12899 and nothing is written.
    const ColumnType type = columnType(c.type);
    if (!type.hasSize || type.size < 1 ||
        (type.name != "varchar2" && type.name != "varchar" && type.name != "char" && type.name != "nvarchar2"))
        return;
    out += " CHECK (" + helper("check_length") + "(" + name(c.name) + ", " + std::to_string(type.size) + ", " +
           quoteText(upperCase(table) + "." + upperCase(c.name)) + "))";
}

std::string Emitter::createTable(const ast::CreateTable& s) {
    std::string out = "CREATE TABLE " + name(s.name) + " (";
    for (size_t i = 0; i < s.columns.size(); ++i) {
        const ast::ColumnDef& c = s.columns[i];
        if (i)
            out += ", ";
        out += name(c.name) + " " + c.type;
        appendLengthCheck(s.name, c, out);
        if (c.defaultValue)
            out += " DEFAULT (" + expr(*c.defaultValue) + ")";
        if (c.notNull)
            out += " NOT NULL";
        if (c.primaryKey)
            out += " PRIMARY KEY";
    }
    // The key keeps its name, which Oracle's ORA-00001 names.
    if (!s.primaryKey.empty())
        out += (s.primaryKeyName.empty() ? ", " : ", CONSTRAINT " + name(s.primaryKeyName) + " ") + "PRIMARY KEY (" +
               names(s.primaryKey) + ")";
    return out + ")";
}

std::string Emitter::createIndex(const ast::CreateIndex& s) {
    std::string out = s.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
    return out + name(s.name) + " ON " + name(s.table) + " (" + names(s.columns) + ")";
}

} // namespace mavu::sql
