/*
 * Works out whether each expression of a parsed statement is a date, a number or a text, and marks
 * the tree in place for the later steps. typeDates visits the statement, and DateTyping walks it
 * from the operands up. A block's FROM entries are typed first and become a scope. Column
 * references then search the scopes from the innermost outwards, and the select items yield the
 * Columns that an enclosing query sees. Kinds come from the catalog's declared types, else from
 * the column's name prefix. typeTableCondition runs the same walk over a single condition, with
 * the given table names as its scope.
 */
#include "platform/sql/translate/DateTypes.h"

#include <algorithm>
#include <map>

#include "platform/sql/SqlError.h"
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/parser/ColumnType.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;

namespace {

/// The columns a query yields, as far as they are known.
struct Columns {
    // The four vectors run in parallel: index i in each describes column i of the query. They grow
    // together in push and append, and a lookup that finds a name at some index reads the other
    // vectors at that index without a check.
    std::vector<std::string> names; ///< as references name them (lower case)
    std::vector<ValueKind> kinds;
    std::vector<bool> whole; ///< the column holds whole numbers only
    std::vector<bool> exact; ///< the column may hold an exact number (Value::exactNumber)
    bool complete = true;    ///< false after a `*` that could not be expanded: later columns are unknown

    void push(std::string name, ValueKind kind, bool isWhole, bool mayBeExact) {
        names.push_back(std::move(name));
        kinds.push_back(kind);
        whole.push_back(isWhole);
        exact.push_back(mayBeExact);
    }
};

/// A name as references compare it: quotes removed, in lower case (SQLite compares names so).
std::string referenceName(std::string_view name) {
    // The size check keeps a lone quote character from being taken as both the opening and the
    // closing one. A name such as "D_End" in quotes becomes d_end, the same as the unquoted
    // spelling.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
    return lowerAscii(name);
}

/// The schema's naming rule, for a column whose type nothing declares: a `d_` column is a DATE, `vc_`
/// and `c_` ones are texts, `l_` and `en_` ones numbers.
ValueKind columnKindByName(std::string_view name) {
    // The prefixes are compared as they stand, so the name must already be in lower case, as
    // referenceName returns it.
    if (name.starts_with("d_"))
        return ValueKind::Date;
    if (name.starts_with("vc_") || name.starts_with("c_"))
        return ValueKind::Text;
    if (name.starts_with("l_") || name.starts_with("en_"))
        return ValueKind::Number;
    return ValueKind::Unknown;
}

bool isWholeByName(std::string_view name) {
    return name.starts_with("l_");
}

bool mayBeExactByName(std::string_view name) {
    return name.starts_with("en_");
}

bool isNamed(const std::string& name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// The results a CASE may give: its THEN values and its ELSE.
std::vector<const Expr*> caseResults(const Expr& e) {
    std::vector<const Expr*> results;
    // CASE x WHEN 1 THEN a WHEN 2 THEN b ELSE c holds the arguments x, 1, a, 2, b, c. whenEnd is
    // then 5, the loop takes indexes 2 and 4, which are a and b, and c is added after it. Without
    // the operand x the first THEN value is at index 1.
    const size_t whenEnd = e.args.size() - (e.hasElse ? 1 : 0);
    for (size_t i = e.hasOperand ? 2 : 1; i < whenEnd; i += 2)
        results.push_back(e.args[i].get());
    if (e.hasElse)
        results.push_back(e.args.back().get());
    return results;
}

/// The arguments a call of `name` (lower case) may give as its result: nvl's, coalesce's, greatest's,
/// least's, max's and min's, nvl2's second and third, decode's results; none for another function.
std::vector<const Expr*> callResults(const Expr& f, const std::string& name) {
    std::vector<const Expr*> results;
    if (isNamed(name, {"nvl", "coalesce", "greatest", "least", "max", "min"})) {
        for (const ast::ExprPtr& a : f.args)
            results.push_back(a.get());
    } else if (name == "nvl2") {
        for (size_t i = 1; i < f.args.size(); ++i)
            results.push_back(f.args[i].get());
    } else if (name == "decode") {
        // decode(x, s1, r1, s2, r2, ..., [default])
        for (size_t i = 2; i < f.args.size(); i += 2)
            results.push_back(f.args[i].get());
        // An even count means a default is present. decode(x, s1, r1, d) has four arguments: the
        // loop takes r1 at index 2 and stops, so d at index 3 is added here. With five arguments
        // the last one is r2, which the loop has already taken.
        if (f.args.size() % 2 == 0 && f.args.size() > 2)
            results.push_back(f.args.back().get());
    }
    return results;
}

/// A FROM entry as column references see it.
struct Source {
    std::string name;                 ///< alias, else the table's name
    const Columns* columns = nullptr; ///< the table's or query's columns; nullptr for a table the catalog does not know
    bool table = false;
};

/// Where a column reference leads: a column of a FROM entry, a name no entry has, or nothing known.
struct Resolved {
    const Columns* columns = nullptr;
    size_t index = 0;
    bool missing = false; ///< qualified by a query that has no such column
};

// Holds the state of one statement's typing. The scopes and the WITH list work as stacks that
// follow the walk, while the typed selects and table columns stay until the end, because sources
// and WITH entries keep pointers into them.
class DateTyping {
public:
    explicit DateTyping(const Catalog& catalog) : m_catalog(catalog) {}

    /// Types a select and everything in it; its columns.
    const Columns& select(ast::Select& s);
    /// Types an expression and the selects in it.
    void expression(Expr& e);
    /// Types an expression whose columns are those of the given FROM entries.
    void expressionOver(std::vector<Source> from, Expr& e);
    /// The columns of a table or view as the catalog declares them; nullptr when it has none.
    const Columns* tableColumns(const std::string& lowerName);

private:
    Columns block(ast::QueryBlock& b);
    std::vector<Source> sources(ast::QueryBlock& b);
    const Columns* withQuery(const std::string& name) const;
    void expand(const Expr& star, Columns& out) const;
    void append(const Source& source, Columns& out) const;
    bool isDate(const Expr& e) const { return kindOf(e) == ValueKind::Date; }
    ValueKind kindOf(const Expr& e) const;
    ValueKind chainKind(const Expr& e) const;
    Resolved resolve(const Expr& column) const;
    ValueKind columnKind(const Expr& column) const;
    bool isWholeColumn(const Expr& column) const;
    bool mayBeExact(const Expr& e) const;
    bool mayBeExactColumn(const Expr& column) const;
    bool mayBeExactCall(const Expr& f) const;
    bool anyMayBeExact(const std::vector<const Expr*>& values) const;
    void sortNumbersByValue(ast::Select& s, const Columns& result);
    void sortCompoundByValue(ast::Select& s, const Columns& result);
    ValueKind functionKind(const Expr& f) const;
    ValueKind firstKind(const std::vector<const Expr*>& results) const;

    const Catalog& m_catalog;
    // Result columns of every select typed so far, by node. Subquery kinds are read from here, so
    // a select must be typed before the expression around it is asked for its kind. The map must
    // keep its elements in place when it grows, since m_with and Source point at them.
    std::map<const ast::Select*, Columns> m_typed;
    std::map<std::string, Columns, std::less<>> m_tables;
    std::vector<std::vector<Source>> m_scopes;                  ///< FROM lists of the enclosing blocks, innermost last
    std::vector<std::pair<std::string, const Columns*>> m_with; ///< WITH queries in scope
    std::map<const ast::QueryBlock*, std::vector<Source>> m_blockSources; ///< each typed block's FROM entries
};

// Stands for rows whose columns are not worked out. Unlike a null pointer it counts as a query
// without names, so a column qualified by such an entry resolves as missing and stays Unknown
// instead of being judged by its prefix.
const Columns kUnknown{{}, {}, {}, {}, false};

const Columns& DateTyping::select(ast::Select& s) {
    // The WITH queries of this select are visible to its terms and its ORDER BY, then dropped by
    // the resize at the end, which leaves those of the enclosing selects.
    const size_t withInScope = m_with.size();
    for (ast::CommonTable& cte : s.with) {
        select(*cte.select);
        // The names from a list such as "with q(a, b) as ..." replace the select's own in its
        // stored entry. m_with points at that same entry, so references to q find a and b. The
        // query is added to m_with only after this, which lets the later WITH queries use it.
        Columns& columns = m_typed[cte.select.get()];
        for (size_t i = 0; i < cte.columns.size() && i < columns.names.size(); ++i)
            columns.names[i] = referenceName(cte.columns[i]);
        m_with.emplace_back(referenceName(cte.name), &columns);
    }
    Columns result;
    for (size_t i = 0; i < s.terms.size(); ++i) {
        ast::Select::Term& t = s.terms[i];
        Columns term = t.nested ? select(*t.nested) : block(*t.block);
        if (i == 0) {
            result = std::move(term);
            continue;
        }
        // Oracle gives the members of a compound one type per column; a NULL in one takes another's.
        for (size_t c = 0; c < result.kinds.size() && c < term.kinds.size(); ++c) {
            const ValueKind a = result.kinds[c];
            const ValueKind b = term.kinds[c];
            // Only a number against a text is refused. An Unknown on either side passes, since it
            // may be a NULL or a column nothing is known about.
            if ((a == ValueKind::Number && b == ValueKind::Text) || (a == ValueKind::Text && b == ValueKind::Number))
                throw SqlError(QStringLiteral("ORA-01790: expression must have same datatype as corresponding "
                                              "expression"));
            // The first known kind fills in for an Unknown, and a date in a later member takes
            // over the column: "select null ... union all select sysdate ..." yields a date.
            if (a == ValueKind::Unknown || b == ValueKind::Date)
                result.kinds[c] = b;
            if (c < term.whole.size()) {
                // A column is whole only if it is so in every member, but may be exact as soon as
                // one member is. Joining a NUMBER(10) column with a NUMBER(20,4) one gives a
                // column that is not whole and may be exact.
                result.whole[c] = result.whole[c] && term.whole[c];
                result.exact[c] = result.exact[c] || term.exact[c];
            }
        }
    }
    for (ast::OrderItem& o : s.orderBy)
        expression(*o.expr);
    // Runs after the keys have gone through expression, because the exactness of a key that is a
    // calculation is read from the mark on its node.
    sortNumbersByValue(s, result);
    m_with.resize(withInScope);
    // Stored even when the caller ignores the result: kindOf and mayBeExact look here when they
    // meet this select as a subquery.
    return m_typed[&s] = std::move(result);
}

void DateTyping::expression(Expr& e) {
    // Operands and inner selects come first. The kind and exactness of a node are derived from
    // theirs, so typing the node earlier would miss their marks and find no entry for a subquery
    // in m_typed.
    for (ast::ExprPtr& a : e.args)
        if (a)
            expression(*a);
    if (e.select)
        select(*e.select);
    // A to_char of a date without a format is given the display format explicitly. The added
    // argument makes the count 2, so typing the same node again does not add another. Calls that
    // already have a format, and those on numbers, are left as they are.
    if (e.kind == ExprKind::Function && e.qualifier.empty() && e.args.size() == 1 && lowerAscii(e.text) == "to_char" &&
        isDate(*e.args[0])) {
        ast::ExprPtr format = ast::makeExpr(ExprKind::String, e.offset);
        format->text = std::string(kDateDisplayFormat);
        e.args.push_back(std::move(format));
    }
    const auto kind = [this](const Expr& operand) { return kindOf(operand); };
    convertImplicitly(e, kind);
    // This must come before markNumberOrder, whose callback asks mayBeExact, which in turn reads
    // the exact mark of chains, signs and sums.
    markExactArithmetic(e, kind, [this](const Expr& column) { return isWholeColumn(column); });
    markNumberOrder(e, kind, [this](const Expr& value) { return mayBeExact(value); });
    // "d_end + 1" is a date and sets dateResult. "d_end - d_start" is a number with date operands
    // and sets dateDifference. At most one of the two is set, and nodes other than chains have
    // both cleared.
    e.dateResult = e.kind == ExprKind::Chain && isDate(e);
    e.dateDifference = e.kind == ExprKind::Chain && !e.dateResult &&
                       std::any_of(e.args.begin(), e.args.end(), [this](const ast::ExprPtr& a) { return isDate(*a); });
}

void DateTyping::sortNumbersByValue(ast::Select& s, const Columns& result) {
    if (s.terms.size() > 1)
        return sortCompoundByValue(s, result);
    if (!s.terms[0].block)
        return;
    const ast::QueryBlock& b = *s.terms[0].block;
    // The block popped its scope when its typing ended, so its FROM entries are put back while the
    // sort keys are resolved. They come from m_blockSources, which saves typing the FROM list
    // again.
    m_scopes.push_back(m_blockSources[&b]);
    for (ast::OrderItem& o : s.orderBy) {
        const Expr* key = o.expr.get();
        // A bare name of a select item stands for the item (SQLite resolves it so inside an expression too).
        if (key->kind == ExprKind::Column && key->qualifier.empty())
            for (const ast::SelectItem& item : b.items)
                if (!item.alias.empty() && referenceName(item.alias) == referenceName(key->text))
                    key = item.expr.get();
        // A bare number such as the 2 in ORDER BY 2 names a place in the select list and has no
        // value to sort by, so it is left out. Other keys are sorted by value when they are
        // numbers that may be exact.
        o.byValue = key->kind != ExprKind::Number && kindOf(*key) == ValueKind::Number && mayBeExact(*key);
    }
    m_scopes.pop_back();
}

void DateTyping::sortCompoundByValue(ast::Select& s, const Columns& result) {
    // A compound sorts by its result columns, named as its first member names them or by their places; one
    // that may hold an exact number is sorted by value over the whole compound (Emitter::appendSelect), which
    // names it by its alias or its column, so a column of another heading keeps SQLite's order.
    if (!s.terms[0].block)
        return;
    const std::vector<ast::SelectItem>& items = s.terms[0].block->items;
    // A star can stand for several columns, so a place in the result would no longer be the same
    // place in the item list, and the lookup below relies on the two matching.
    if (std::any_of(items.begin(), items.end(),
                    [](const ast::SelectItem& i) { return i.expr->kind == ExprKind::Star; }))
        return;
    for (ast::OrderItem& o : s.orderBy) {
        const Expr& key = *o.expr;
        size_t column = result.names.size();
        // Fewer than four digits keeps std::stoi within range. "2" becomes index 1, and "0" wraps
        // round to the largest size_t, which the range check below turns away.
        if (key.kind == ExprKind::Number && !key.text.empty() && key.text.size() < 4 &&
            std::all_of(key.text.begin(), key.text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            column = size_t(std::stoi(key.text)) - 1;
        else if (key.kind == ExprKind::Column && key.qualifier.empty())
            column = size_t(std::find(result.names.begin(), result.names.end(), referenceName(key.text)) -
                            result.names.begin());
        // Also catches a name that was not found, since std::find then gives names.size(), and a
        // key that is neither a place nor a bare column, which keeps the starting value.
        if (column >= result.names.size() || column >= items.size())
            continue;
        const ast::SelectItem& item = items[column];
        const bool named = !item.alias.empty() || item.expr->kind == ExprKind::Column;
        o.byValue = named && result.kinds[column] == ValueKind::Number && result.exact[column];
        o.column = o.byValue ? int(column) : -1;
    }
}

void DateTyping::expressionOver(std::vector<Source> from, Expr& e) {
    m_scopes.push_back(std::move(from));
    expression(e);
    m_scopes.pop_back();
}

Columns DateTyping::block(ast::QueryBlock& b) {
    // sources finishes before the scope is pushed, so a query in the FROM list sees the enclosing
    // blocks but not its neighbours in the same list. The conditions and items typed below do see
    // all of the entries.
    m_scopes.push_back(m_blockSources[&b] = sources(b));
    for (ast::TableRef& r : b.from)
        if (r.on)
            expression(*r.on);
    for (ast::SelectItem& item : b.items)
        expression(*item.expr);
    for (ast::ExprPtr* e : {&b.where, &b.connectBy, &b.startWith, &b.having, &b.limit})
        if (*e)
            expression(**e);
    for (ast::ExprPtr& g : b.groupBy)
        expression(*g);
    Columns out;
    for (const ast::SelectItem& item : b.items) {
        // After a star that could not be expanded the number of columns before this item is
        // unknown. Adding it would put it at a wrong index, where compounds and places in ORDER BY
        // would read it.
        if (!out.complete)
            break;
        if (item.expr->kind == ExprKind::Star) {
            expand(*item.expr, out);
            continue;
        }
        const bool column = item.expr->kind == ExprKind::Column;
        out.push(referenceName(!item.alias.empty() ? item.alias
                               : column            ? item.expr->text
                                                   : item.heading),
                 kindOf(*item.expr), column && isWholeColumn(*item.expr), mayBeExact(*item.expr));
    }
    m_scopes.pop_back();
    return out;
}

std::vector<Source> DateTyping::sources(ast::QueryBlock& b) {
    std::vector<Source> out;
    for (ast::TableRef& r : b.from) {
        Source source;
        source.name = referenceName(r.alias.empty() ? r.name : r.alias);
        // The order of these cases matters for a plain name: a WITH query is tried before the
        // catalog, so it hides a table of the same name. Only the last case sets the table flag,
        // which lets resolve fall back on the naming rule for a column that is not listed.
        if (r.generated())
            source.columns = &kUnknown;
        else if (r.view)
            source.columns = &select(*r.view);
        else if (const Columns* with = withQuery(referenceName(r.name)))
            source.columns = with;
        else
            source = Source{source.name, tableColumns(lowerAscii(r.name)), true};
        out.push_back(std::move(source));
    }
    return out;
}

const Columns* DateTyping::withQuery(const std::string& name) const {
    // Searched from the end, so a WITH query of an inner select hides an outer one of the same
    // name.
    for (auto it = m_with.rbegin(); it != m_with.rend(); ++it)
        if (it->first == name)
            return it->second;
    return nullptr;
}

void DateTyping::expand(const Expr& star, Columns& out) const {
    const std::string qualifier = referenceName(star.qualifier);
    // A star covers the FROM entries of its own block alone, unlike a column reference, which also
    // looks in the enclosing blocks.
    for (const Source& source : m_scopes.back()) {
        if (!out.complete)
            return;
        if (qualifier.empty() || source.name == qualifier)
            append(source, out);
    }
}

void DateTyping::append(const Source& source, Columns& out) const {
    if (!source.columns) {
        out.complete = false;
        return;
    }
    out.names.insert(out.names.end(), source.columns->names.begin(), source.columns->names.end());
    out.kinds.insert(out.kinds.end(), source.columns->kinds.begin(), source.columns->kinds.end());
    out.whole.insert(out.whole.end(), source.columns->whole.begin(), source.columns->whole.end());
    out.exact.insert(out.exact.end(), source.columns->exact.begin(), source.columns->exact.end());
    out.complete = source.columns->complete;
}

const Columns* DateTyping::tableColumns(const std::string& lowerName) {
    if (const auto it = m_tables.find(lowerName); it != m_tables.end())
        return it->second.names.empty() ? nullptr : &it->second;
    // The entry is made before the catalog is asked. If the catalog has no answer the entry stays
    // empty, and the next call returns nullptr from the check above without asking again.
    Columns& columns = m_tables[lowerName];
    std::vector<std::string> names;
    std::vector<std::string> types;
    if (!m_catalog.tableColumns(lowerName, names) || !m_catalog.oracleColumnTypes(lowerName, types))
        return nullptr;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string type = i < types.size() ? types[i] : std::string();
        const ValueKind declared = declaredKind(type);
        const bool known = declared != ValueKind::Unknown;
        columns.push(names[i], known ? declared : columnKindByName(names[i]),
                     known ? declaresWholeNumbers(type) : isWholeByName(names[i]),
                     known ? declaresExactNumbers(type) : mayBeExactByName(names[i]));
    }
    return &columns;
}

ValueKind DateTyping::kindOf(const Expr& e) const {
    switch (e.kind) {
    case ExprKind::Sysdate:
        return ValueKind::Date;
    case ExprKind::Number:
    case ExprKind::Rownum:
        return ValueKind::Number;
    case ExprKind::String:
        return e.text.empty() ? ValueKind::Unknown : ValueKind::Text; // '' is NULL
    case ExprKind::Column:
        return columnKind(e);
    case ExprKind::Paren:
        return kindOf(*e.args[0]);
    // Any sign makes a number, while NOT gives a condition. PRIOR is a Unary node as well, which
    // is why the CONNECT BY translation turns it into a Paren before its condition is typed: a
    // Paren keeps the kind of its operand.
    case ExprKind::Unary:
        return e.text == "not" ? ValueKind::Unknown : ValueKind::Number;
    case ExprKind::Chain:
        return chainKind(e);
    case ExprKind::Function:
        return functionKind(e);
    case ExprKind::Case:
        return firstKind(caseResults(e));
    case ExprKind::Subquery: {
        const auto it = m_typed.find(e.select.get());
        return it != m_typed.end() && !it->second.kinds.empty() ? it->second.kinds[0] : ValueKind::Unknown;
    }
    default:
        return ValueKind::Unknown;
    }
}

ValueKind DateTyping::chainKind(const Expr& e) const {
    // Left to right: date ± number is a date, date - date a number of days, || a text, any other
    // arithmetic a number.
    ValueKind kind = kindOf(*e.args[0]);
    // operators[i - 1] stands between operands i - 1 and i. For "d_end - d_start + 1" the kind
    // starts as Date, becomes Number at the minus because both sides are dates, and stays Number
    // at the plus. "1 + sysdate" turns from Number to Date.
    for (size_t i = 1; i < e.args.size(); ++i) {
        const std::string& op = e.operators[i - 1];
        if (op == "and" || op == "or")
            return ValueKind::Unknown;
        if (op == "||") {
            kind = ValueKind::Text;
        } else if (op == "+" || op == "-") {
            const bool date = op == "+" ? kind == ValueKind::Date || isDate(*e.args[i])
                                        : kind == ValueKind::Date && !isDate(*e.args[i]);
            kind = date ? ValueKind::Date : ValueKind::Number;
        } else {
            kind = ValueKind::Number;
        }
    }
    return kind;
}

Resolved DateTyping::resolve(const Expr& column) const {
    const std::string name = referenceName(column.text);
    const std::string qualifier = referenceName(column.qualifier);
    for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
        for (const Source& source : *scope) {
            if (!qualifier.empty() && source.name != qualifier)
                continue;
            // An entry with unknown columns cannot confirm an unqualified name, so the search goes
            // on. A qualified name has met its entry and stops here, with the naming rule left to
            // decide.
            if (!source.columns) {
                if (qualifier.empty())
                    continue;
                return {};
            }
            const std::vector<std::string>& names = source.columns->names;
            const auto it = std::find(names.begin(), names.end(), name);
            if (it != names.end())
                return Resolved{source.columns, size_t(it - names.begin()), false};
            // A table's pseudo-column (rowid) or a column added since: the naming rule decides.
            if (!qualifier.empty())
                return Resolved{nullptr, 0, !source.table};
        }
    }
    // No entry has the name. As missing is false, the callers judge the column by its prefix.
    return {};
}

ValueKind DateTyping::columnKind(const Expr& column) const {
    const Resolved r = resolve(column);
    if (r.columns)
        return r.columns->kinds[r.index];
    return r.missing ? ValueKind::Unknown : columnKindByName(referenceName(column.text));
}

bool DateTyping::isWholeColumn(const Expr& column) const {
    const Resolved r = resolve(column);
    if (r.columns)
        return r.columns->whole[r.index];
    return !r.missing && isWholeByName(referenceName(column.text));
}

bool DateTyping::mayBeExactColumn(const Expr& column) const {
    const Resolved r = resolve(column);
    if (r.columns)
        return r.columns->exact[r.index];
    return !r.missing && mayBeExactByName(referenceName(column.text));
}

bool DateTyping::mayBeExact(const Expr& e) const {
    switch (e.kind) {
    case ExprKind::Number:
        return e.text.size() > kShortNumberLiteral;
    case ExprKind::Column:
        return mayBeExactColumn(e);
    case ExprKind::Paren:
        return mayBeExact(*e.args[0]);
    case ExprKind::Unary:
        // A minus is exact only if marked so on the node, whereas a plus passes on the exactness
        // of its operand.
        return e.exact || (e.text == "+" && mayBeExact(*e.args[0]));
    case ExprKind::Chain:
        return e.exact;
    case ExprKind::Function:
        return mayBeExactCall(e);
    case ExprKind::Case:
        return anyMayBeExact(caseResults(e));
    case ExprKind::Subquery: {
        const auto it = m_typed.find(e.select.get());
        return it != m_typed.end() && !it->second.exact.empty() && it->second.exact[0];
    }
    default:
        return false;
    }
}

bool DateTyping::mayBeExactCall(const Expr& f) const {
    if (!f.qualifier.empty())
        return false;
    const std::string name = lowerAscii(f.text);
    if (name == "sum")
        return f.exact;
    // The result of a conversion from text depends on the text, so it is taken as possibly exact
    // whatever the argument is.
    if (name == "to_number" || name == "ora_number_or_null")
        return true;
    return anyMayBeExact(callResults(f, name));
}

// One exact candidate is enough here, whereas firstKind lets the first one decide: nvl(l_count,
// en_price) may be exact because of its second argument.
bool DateTyping::anyMayBeExact(const std::vector<const Expr*>& values) const {
    return std::any_of(values.begin(), values.end(), [this](const Expr* v) { return mayBeExact(*v); });
}

ValueKind DateTyping::functionKind(const Expr& f) const {
    // A qualified call belongs to a schema or package, so its last name is not matched against the
    // built-in functions below, apart from wm_concat.
    if (!f.qualifier.empty())
        return lowerAscii(f.text) == "wm_concat" ? ValueKind::Text : ValueKind::Unknown;
    const std::string name = lowerAscii(f.text);
    if (isNamed(name, {"to_date", "add_months", "last_day", "next_day"}))
        return ValueKind::Date;
    if (isNamed(name, {"to_number", "length", "lengthb", "instr", "count", "sum", "avg", "abs", "exp", "sqrt", "ln",
                       "round", "mod", "sign", "power", "months_between"}))
        return ValueKind::Number;
    if (isNamed(name, {"to_char", "substr", "upper", "lower", "lpad", "rpad", "replace", "translate", "trim", "ltrim",
                       "rtrim", "regexp_replace", "wm_concat", "sf_z9_concat"}))
        return ValueKind::Text;
    return firstKind(callResults(f, name));
}

ValueKind DateTyping::firstKind(const std::vector<const Expr*>& results) const {
    // A literal NULL says nothing about the type, so "case when x = 1 then null else sysdate end"
    // is a date. With no other result, or for a function callResults does not know, the kind is
    // Unknown.
    for (const Expr* r : results)
        if (r->kind != ExprKind::Null)
            return kindOf(*r);
    return ValueKind::Unknown;
}

/// The Oracle type a view declares for a column of the kind.
std::string_view typeName(ValueKind kind) {
    switch (kind) {
    case ValueKind::Date:
        return "date";
    case ValueKind::Number:
        return "number";
    case ValueKind::Text:
        return "varchar2";
    default:
        return {};
    }
}

/// The statement kinds whose expressions may hold dates.
struct StatementTyping {
    DateTyping& typing;
    Statement& out;

    void operator()(std::shared_ptr<ast::Select>& s) {
        for (const ValueKind kind : typing.select(*s).kinds)
            out.dateColumns.push_back(kind == ValueKind::Date);
    }
    void operator()(ast::Insert& s) {
        for (ast::ExprPtr& v : s.values)
            typing.expression(*v);
        if (s.select)
            typing.select(*s.select);
    }
    void operator()(ast::Update& s) {
        // No scope is open for the updated table, so its columns are judged by the naming rule
        // unless they stand in a subquery that has them in its own FROM list.
        for (ast::Assignment& a : s.set)
            typing.expression(*a.value);
        if (s.where)
            typing.expression(*s.where);
    }
    void operator()(ast::Delete& s) {
        if (s.where)
            typing.expression(*s.where);
    }
    void operator()(ast::CreateView& s) {
        // A column of unknown kind adds an empty type name rather than being skipped, which keeps
        // columnTypes in step with the view's columns.
        for (const ValueKind kind : typing.select(*s.select).kinds)
            s.columnTypes.emplace_back(typeName(kind));
    }
    // Takes the statement kinds without an overload of their own and leaves them untouched. A new
    // kind that holds expressions needs its own overload, as it would compile without one and
    // simply not be typed.
    template <typename Other> void operator()(Other&) {}
};

} // namespace

ValueKind declaredKind(std::string_view declared) {
    const std::string name = columnType(declared).name;
    if (name == "date")
        return ValueKind::Date;
    if (isNamed(name, {"varchar2", "varchar", "char", "nchar", "nvarchar2", "clob", "nclob", "long", "text"}))
        return ValueKind::Text;
    if (isNamed(name, {"number", "integer", "int", "smallint", "decimal", "numeric", "float", "real", "double",
                       "binary_double", "binary_float"}))
        return ValueKind::Number;
    return ValueKind::Unknown;
}

bool declaresWholeNumbers(std::string_view declared) {
    // Up to 18 digits, which SQLite's integers hold; Oracle's INTEGER is NUMBER(38).
    const ColumnType type = columnType(declared);
    // NUMBER(10) and NUMBER(18) pass. NUMBER(10,2) fails for its scale, NUMBER(19) for its size,
    // and a NUMBER without a size may hold fractions.
    return (type.name == "number" || type.name == "decimal" || type.name == "numeric") && type.hasSize &&
           type.size <= 18 && type.scale <= 0;
}

bool declaresExactNumbers(std::string_view declared) {
    // A NUMBER(p, s) of at most 15 digits holds no more than a double shows.
    const ColumnType type = columnType(declared);
    // NUMBER(18) is whole and so not counted here, and NUMBER(12,2) fits a double. NUMBER(20,4), a
    // NUMBER without a size, INTEGER and FLOAT all count as possibly exact.
    if (declaredKind(declared) != ValueKind::Number || declaresWholeNumbers(declared))
        return false;
    return !((type.name == "number" || type.name == "decimal" || type.name == "numeric") && type.hasSize &&
             type.size <= 15);
}

void typeTableCondition(ast::Expr& e, const Catalog& catalog, const std::string& table,
                        const std::vector<std::string>& names) {
    DateTyping typing(catalog);
    // All the names share one set of columns: in a CONNECT BY condition the table's row and its
    // parent row have the same ones. The pointer leads into typing, which must outlive the walk
    // below.
    const Columns* columns = typing.tableColumns(lowerAscii(table));
    std::vector<Source> from;
    for (const std::string& name : names)
        from.push_back(Source{referenceName(name), columns, true});
    typing.expressionOver(std::move(from), e);
}

void typeDates(ast::StatementNode& node, const Catalog& catalog, Statement& out) {
    DateTyping typing(catalog);
    std::visit(StatementTyping{typing, out}, node);
}

} // namespace mavu::sql
