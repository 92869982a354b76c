// UNION removes duplicate rows, which SQLite does by keeping every row of both branches in a
// temporary index of all their columns. Where no row can be a duplicate of a row of the other branch
// (one column holds a different constant in each: '0' against a column its WHERE fixes to '1') and
// one branch's rows are distinct among themselves (they show every column of a NOT NULL unique key
// of one table, and every other table of the join adds at most one row to each), the removal is left
// to the other branch alone (SELECT DISTINCT over its own rows) and the two are joined by UNION ALL:
// the rows are the same. The row order of a union without ORDER BY is not Oracle's to promise, but
// the module may have come to rely on SQLite's; the rewrite is made only where an ORDER BY decides
// the order.
#include <algorithm>
#include <optional>

#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/translate/Passes.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;

namespace {

const Expr& unwrap(const Expr& e) {
    const Expr* at = &e;
    while (at->kind == ExprKind::Paren && at->args.size() == 1)
        at = at->args[0].get();
    return *at;
}

/// The top-level AND terms of a condition, in place.
std::vector<const Expr*> conjuncts(const ast::ExprPtr& where) {
    std::vector<const Expr*> out;
    if (!where)
        return out;
    const Expr& e = unwrap(*where);
    if (e.kind == ExprKind::Chain && e.operators.front() == "and")
        for (const ast::ExprPtr& a : e.args)
            out.push_back(&unwrap(*a));
    else
        out.push_back(&e);
    return out;
}

bool isColumn(const Expr& e, const std::string& qualifier, const std::string& name) {
    return e.kind == ExprKind::Column && lowerAscii(e.qualifier) == qualifier && lowerAscii(e.text) == name;
}

bool sameColumn(const Expr& a, const Expr& b) {
    return a.kind == ExprKind::Column && !a.outer && !b.outer &&
           isColumn(b, lowerAscii(a.qualifier), lowerAscii(a.text));
}

/// A constant as the union compares it: texts without trailing blanks and, as a collation might,
/// without letter case; numbers by value.
struct Constant {
    bool number = false;
    std::string text;
    double value = 0;
};

std::optional<Constant> constantOf(const Expr& e) {
    if (e.kind == ExprKind::String && !e.text.empty()) {
        const size_t end = e.text.find_last_not_of(' ');
        return Constant{false, lowerAscii(e.text.substr(0, end == std::string::npos ? 0 : end + 1)), 0};
    }
    if (e.kind == ExprKind::Number) {
        const NumberLiteral n = numberLiteral(e.text);
        return Constant{true, {}, n.integral ? double(n.integer) : n.real};
    }
    return std::nullopt;
}

bool differ(const Constant& a, const Constant& b) {
    if (a.number != b.number)
        return false; // Oracle refuses the union; nothing is proved
    return a.number ? a.value != b.value : a.text != b.text;
}

/// The one value column `i` of a block holds in every row: a constant item, or a column its WHERE
/// sets equal to a text constant (whatever the column's type, what passes `c = '1'` is no other text).
std::optional<Constant> fixedValue(const ast::QueryBlock& b, size_t i) {
    const Expr& item = unwrap(*b.items[i].expr);
    if (std::optional<Constant> c = constantOf(item))
        return c;
    if (item.kind != ExprKind::Column || item.outer)
        return std::nullopt;
    for (const Expr* c : conjuncts(b.where)) {
        if (c->kind != ExprKind::Binary || c->text != "=")
            continue;
        for (int side = 0; side < 2; ++side) {
            const Expr& other = unwrap(*c->args[size_t(1 - side)]);
            if (sameColumn(item, unwrap(*c->args[size_t(side)])) && other.kind == ExprKind::String)
                return constantOf(other);
        }
    }
    return std::nullopt;
}

bool disjoint(const ast::QueryBlock& a, const ast::QueryBlock& b) {
    if (a.items.size() != b.items.size())
        return false;
    for (size_t i = 0; i < a.items.size(); ++i) {
        const std::optional<Constant> x = fixedValue(a, i);
        const std::optional<Constant> y = x ? fixedValue(b, i) : std::nullopt;
        if (y && differ(*x, *y))
            return true;
    }
    return false;
}

/// True when the expression is NULL in no row: a constant, nvl(x, constant), or a decode whose every
/// result is such, or is its operand where one of its searches is NULL (decode(k, null, '!', k)).
bool neverNull(const Expr& expr) {
    const Expr& e = unwrap(expr);
    if (constantOf(e))
        return true;
    if (e.kind != ExprKind::Function || !e.qualifier.empty())
        return false;
    const std::string name = lowerAscii(e.text);
    if (name == "nvl" && e.args.size() == 2)
        return neverNull(*e.args[1]);
    if (name != "decode" || e.args.size() < 3)
        return false;
    // decode(operand, search, result, ..., default); without a default an unmatched operand gives NULL.
    // A result that is the operand itself is not NULL where its search is a constant (the operand
    // equals it), nor as the default when one search is NULL (a NULL operand matched that one).
    if (e.args.size() % 2 != 0)
        return false;
    const Expr& operand = unwrap(*e.args[0]);
    bool nullSearch = false;
    for (size_t i = 1; i + 1 < e.args.size(); i += 2) {
        const Expr& search = unwrap(*e.args[i]);
        const Expr& result = unwrap(*e.args[i + 1]);
        nullSearch = nullSearch || search.kind == ExprKind::Null;
        if (!neverNull(result) && !(constantOf(search) && sameColumn(result, operand)))
            return false;
    }
    const Expr& otherwise = unwrap(*e.args.back());
    return neverNull(otherwise) || (nullSearch && sameColumn(otherwise, operand));
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// What the analysis knows of one FROM entry.
struct Source {
    std::string alias;                 ///< lower case: the alias, or the table's name
    const ast::Select* rows = nullptr; ///< a view's or common table's select; nullptr for a table
    bool table = false;                ///< a table of the catalog
    TableKeys keys;                    ///< a table's
    std::vector<std::string> columns;
    std::vector<std::string> types; ///< a table's declared column types
};

std::vector<Source> sourcesOf(const ast::QueryBlock& b, const std::vector<ast::CommonTable>& with,
                              const Catalog& catalog) {
    std::vector<Source> sources;
    for (const ast::TableRef& r : b.from) {
        Source s;
        s.alias = lowerAscii(r.alias.empty() ? r.name : r.alias);
        s.rows = r.view.get();
        if (!r.view && !r.generated()) {
            const std::string name = lowerAscii(r.name);
            for (const ast::CommonTable& cte : with)
                if (lowerAscii(cte.name) == name && cte.columns.empty())
                    s.rows = cte.select.get();
            if (!s.rows)
                s.table = catalog.tableKeys(name, s.keys) && catalog.tableColumnTypes(name, s.types) &&
                          catalog.tableColumns(name, s.columns);
        }
        sources.push_back(std::move(s));
    }
    return sources;
}

const Source* sourceNamed(const std::vector<Source>& sources, const std::string& qualifier) {
    const Source* found = nullptr;
    for (const Source& s : sources)
        if (s.alias == qualifier) {
            if (found)
                return nullptr; // two entries of one name: Oracle refuses the text
            found = &s;
        }
    return found;
}

bool outerJoined(const ast::QueryBlock& b, const std::string& alias) {
    bool marked = false;
    if (b.where)
        forEachNode(*b.where, [&](Expr& n) {
            marked = marked || (n.kind == ExprKind::Column && n.outer && lowerAscii(n.qualifier) == alias);
        });
    return marked;
}

char columnAffinity(const Source& s, const std::string& column) {
    for (size_t i = 0; i < s.columns.size() && i < s.types.size(); ++i)
        if (s.columns[i] == column)
            return comparisonAffinity(s.types[i]);
    return 0;
}

/// The affinity of what a key column is compared with: a column of a table whose row is already
/// decided (`decided`), or a constant.
char valueAffinity(const Expr& e, const std::vector<Source>& sources, const std::vector<bool>& decided) {
    if (e.kind == ExprKind::String)
        return e.text.empty() ? 0 : 'T';
    if (e.kind == ExprKind::Number)
        return 'N';
    if (e.kind != ExprKind::Column || e.outer || e.qualifier.empty())
        return 0;
    const Source* s = sourceNamed(sources, lowerAscii(e.qualifier));
    return s && s->table && decided[size_t(s - sources.data())] ? columnAffinity(*s, lowerAscii(e.text)) : 0;
}

/// True when every column of one of the table's unique keys is set equal, in WHERE, to a value of
/// the same affinity from the tables whose rows are decided: for each of their rows the table
/// meets one row at most.
bool joinedByKey(const ast::QueryBlock& b, const Source& t, const std::vector<Source>& sources,
                 const std::vector<bool>& decided) {
    for (const std::vector<std::string>& key : t.keys.unique) {
        bool all = true;
        for (const std::string& column : key) {
            bool bound = false;
            const char affinity = columnAffinity(t, column);
            for (const Expr* c : conjuncts(b.where)) {
                if (c->kind != ExprKind::Binary || c->text != "=")
                    continue;
                for (int side = 0; side < 2 && !bound; ++side) {
                    const Expr& mine = unwrap(*c->args[size_t(side)]);
                    const Expr& other = unwrap(*c->args[size_t(1 - side)]);
                    bound = isColumn(mine, t.alias, column) && affinity &&
                            valueAffinity(other, sources, decided) == affinity;
                }
            }
            all = all && bound;
        }
        if (all)
            return true;
    }
    return false;
}

/// The item of a view's or common table's select that gives its column `name`.
const Expr* viewItem(const ast::Select& rows, const std::string& name) {
    if (rows.terms.size() != 1 || !rows.terms.front().block)
        return nullptr;
    for (const ast::SelectItem& item : rows.terms.front().block->items) {
        const Expr& e = unwrap(*item.expr);
        const std::string named = lowerAscii(item.alias.empty() && e.kind == ExprKind::Column ? e.text : item.alias);
        if (named == name)
            return &e;
    }
    return nullptr;
}

/// True when WHERE keeps only the rows where a column of the entry that is never NULL in its rows is
/// NULL: the rows an outer join adds, one for each row of the others.
bool antiJoined(const ast::QueryBlock& b, const Source& t) {
    for (const Expr* c : conjuncts(b.where)) {
        if (c->kind != ExprKind::IsNull || c->negated)
            continue;
        const Expr& column = unwrap(*c->args[0]);
        if (column.kind != ExprKind::Column || column.outer || lowerAscii(column.qualifier) != t.alias)
            continue;
        const std::string name = lowerAscii(column.text);
        if (t.table && contains(t.keys.notNull, name))
            return true;
        if (t.rows) {
            const Expr* item = viewItem(*t.rows, name);
            if (item && neverNull(*item))
                return true;
        }
    }
    return false;
}

/// True when the entry's table has a unique key of NOT NULL columns that the block's items show.
bool showsKey(const ast::QueryBlock& b, const Source& r) {
    for (const std::vector<std::string>& key : r.keys.unique) {
        bool shown = true;
        for (const std::string& column : key) {
            bool listed = false;
            for (const ast::SelectItem& item : b.items) {
                const Expr& e = unwrap(*item.expr);
                listed = listed || isColumn(e, r.alias, column) || (b.from.size() == 1 && isColumn(e, "", column));
            }
            shown = shown && listed && contains(r.keys.notNull, column);
        }
        if (shown)
            return true;
    }
    return false;
}

/// True when each row of the root decides the rows of every other entry: each is met by its key from
/// decided tables (the decision spreading from the root) or is kept only as an outer join's added row.
bool decidedByRoot(const ast::QueryBlock& b, const std::vector<Source>& sources, size_t root) {
    std::vector<bool> decided(sources.size(), false); // a decided table's columns may decide others
    std::vector<bool> single(sources.size(), false);  // one row at most for each row of the root
    decided[root] = single[root] = true;
    for (bool progress = true; progress;) {
        progress = false;
        for (size_t i = 0; i < sources.size(); ++i) {
            if (single[i])
                continue;
            if (sources[i].table && joinedByKey(b, sources[i], sources, decided))
                decided[i] = single[i] = progress = true;
            else if (antiJoined(b, sources[i]))
                single[i] = progress = true;
        }
    }
    return std::all_of(single.begin(), single.end(), [](bool one) { return one; });
}

/// True when no two rows of the block are alike.
bool distinctRows(ast::QueryBlock& b, const std::vector<ast::CommonTable>& with, const Catalog& catalog) {
    if (b.distinct)
        return true;
    if (b.connectBy || b.startWith || !b.groupBy.empty() || b.having || hasAggregate(b))
        return false;
    const std::vector<Source> sources = sourcesOf(b, with, catalog);
    for (size_t root = 0; root < sources.size(); ++root) {
        const Source& r = sources[root];
        if (r.table && !outerJoined(b, r.alias) && showsKey(b, r) && decidedByRoot(b, sources, root))
            return true;
    }
    return false;
}

} // namespace

void keepUnionDistinctWhereNeeded(ast::Select& s, bool ordered, const Catalog& catalog) {
    if (!ordered || s.terms.size() != 2 || s.operators.front() != "union" || !s.terms[0].block || !s.terms[1].block)
        return;
    ast::QueryBlock& first = *s.terms[0].block;
    ast::QueryBlock& second = *s.terms[1].block;
    if (usesRownum(first) || usesRownum(second) || !disjoint(first, second))
        return;
    const bool firstDistinct = distinctRows(first, s.with, catalog);
    const bool secondDistinct = distinctRows(second, s.with, catalog);
    if (!firstDistinct && !secondDistinct)
        return;
    first.distinct = first.distinct || !firstDistinct;
    second.distinct = second.distinct || !secondDistinct;
    s.operators.front() = "union all";
}

} // namespace mavu::sql
