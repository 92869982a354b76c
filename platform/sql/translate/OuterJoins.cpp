// Oracle's (+) outer joins. Every condition that marks columns of one FROM entry with (+)
// goes into that entry's ON clause, and the entry becomes a LEFT JOIN placed after the
// entries its conditions refer to. Conditions on the optional entry without (+) stay in
// WHERE, where they turn the join back into an inner one, as in Oracle.
#include <set>

#include "platform/sql/translate/Passes.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

namespace {

struct FromEntry {
    std::string alias; ///< lower-case alias, or table name when there is none
    std::vector<std::string> columns;
};

// Drops a schema prefix and lowers the case: "HR.Emp" gives "emp". A qualifier written with or
// without its schema thus meets the same entry alias.
std::string lastPart(const std::string& name) {
    const size_t dot = name.rfind('.');
    return lowerAscii(dot == std::string::npos ? name : name.substr(dot + 1));
}

// The result is parallel to b.from. The indices resolve returns are used for both lists, so the
// FROM list must not be reordered while they are in use.
std::vector<FromEntry> describe(const ast::QueryBlock& b, const Catalog& catalog) {
    std::vector<FromEntry> entries;
    for (const ast::TableRef& r : b.from) {
        FromEntry e;
        e.alias = r.alias.empty() ? lastPart(r.name) : lowerAscii(r.alias);
        if (r.view)
            e.columns = selectColumnNames(*r.view);
        else if (!r.name.empty())
            catalog.tableColumns(lowerAscii(r.name), e.columns);
        entries.push_back(std::move(e));
    }
    return entries;
}

/// The FROM entry a column belongs to, or -1.
int resolve(const Expr& column, const std::vector<FromEntry>& entries) {
    if (!column.qualifier.empty()) {
        const std::string q = lastPart(column.qualifier);
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].alias == q)
                return int(i);
        return -1;
    }
    // A bare name needs known columns. If two entries have it, the answer is -1 rather than a
    // guess.
    const std::string name = lowerAscii(column.text);
    int found = -1;
    for (size_t i = 0; i < entries.size(); ++i)
        for (const std::string& c : entries[i].columns)
            if (c == name) {
                if (found >= 0 && found != int(i))
                    return -1;
                found = int(i);
            }
    // With a single entry the column can be placed there even when the catalog knows no columns
    // for it.
    if (found < 0 && entries.size() == 1)
        return 0;
    return found;
}

bool hasOuterMark(Expr& e) {
    bool found = false;
    forEachNode(e, [&](Expr& n) { found = found || (n.kind == ExprKind::Column && n.outer); });
    return found;
}

} // namespace

// Has to run before translateOuterJoins, which reorders the entries and assigns the ON of each
// optional one: an inner condition still sitting there would be replaced, or could come ahead of a
// table it names.
void translateInnerJoins(ast::QueryBlock& b) {
    for (ast::TableRef& r : b.from)
        if (r.on && !r.leftJoin)
            addCondition(b, std::move(r.on));
}

void translateOuterJoins(ast::QueryBlock& b, PassContext& ctx) {
    if (!b.where || !hasOuterMark(*b.where))
        return;
    for (const ast::TableRef& r : b.from)
        if (r.leftJoin)
            ctx.unsupported("(+) beside an ANSI LEFT JOIN", b.offset);
    const std::vector<FromEntry> entries = describe(b, ctx.catalog);
    const size_t n = b.from.size();
    std::vector<std::vector<ExprPtr>> on(n);
    std::vector<std::set<int>> deps(n);
    std::vector<ExprPtr> kept;

    for (ExprPtr& c : splitConjuncts(std::move(b.where))) {
        if (!hasOuterMark(*c)) {
            kept.push_back(std::move(c));
            continue;
        }
        // At least one marked column exists here, and each marked column either sets `optional` or
        // raises, so it is a valid index after the walk.
        int optional = -1;
        std::set<int> others;
        forEachNode(*c, [&](Expr& node) {
            if (node.kind != ExprKind::Column)
                return;
            const int entry = resolve(node, entries);
            if (node.outer) {
                if (entry < 0)
                    ctx.unsupported("(+) on a column of no table in FROM", node.offset);
                if (optional >= 0 && optional != entry)
                    ctx.unsupported("(+) on two tables in one condition", node.offset);
                optional = entry;
                // The LEFT JOIN now carries the meaning of the mark.
                node.outer = false;
            } else if (entry >= 0) {
                // An unmarked column that resolves to no entry adds no dependency and does not
                // stop the translation.
                others.insert(entry);
            }
        });
        // A condition may also name the optional entry without (+). Left in, the entry would wait
        // for itself and never be placed.
        others.erase(optional);
        deps[size_t(optional)].insert(others.begin(), others.end());
        on[size_t(optional)].push_back(std::move(c));
    }

    // Inner entries first, in their order; then each optional entry once its references are placed.
    std::vector<int> order;
    std::vector<bool> placed(n, false);
    for (size_t i = 0; i < n; ++i)
        if (on[i].empty()) {
            order.push_back(int(i));
            placed[i] = true;
        }
    // For "from t2, t1, t3 where t1.id = t2.id(+) and t2.k = t3.k(+)" the order starts as {1}; t2
    // needs only t1, then t3 needs t2, giving {1, 0, 2} in one round.
    while (order.size() < n) {
        bool progress = false;
        for (size_t i = 0; i < n; ++i) {
            if (placed[i])
                continue;
            // A LEFT JOIN needs something on its left, so when every entry is optional none
            // becomes ready and the statement is refused below.
            bool ready = !order.empty();
            for (int d : deps[i])
                ready = ready && placed[size_t(d)];
            if (ready) {
                order.push_back(int(i));
                placed[i] = true;
                progress = true;
            }
        }
        if (!progress)
            ctx.unsupported("(+) joins that form a cycle", b.offset);
    }

    std::vector<ast::TableRef> from;
    for (int i : order) {
        ast::TableRef r = std::move(b.from[size_t(i)]);
        if (!on[size_t(i)].empty()) {
            r.leftJoin = true;
            r.on = joinConjuncts(std::move(on[size_t(i)]));
        }
        from.push_back(std::move(r));
    }
    b.from = std::move(from);
    // Null when every condition moved into an ON clause, which leaves the block without a WHERE.
    b.where = joinConjuncts(std::move(kept));
}

} // namespace mavu::sql
