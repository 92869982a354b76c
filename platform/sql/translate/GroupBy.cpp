// GROUP BY: Oracle refuses a select item that is neither an expression of the GROUP BY list, built
// from them, an aggregate nor a constant (ORA-00979), where SQLite would take a value of any row.
#include <algorithm>

#include "platform/sql/SqlError.h"
#include "platform/sql/translate/Passes.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;

namespace {

/// Oracle's scalar functions: any other call may be an aggregate (a registered one), which the
/// check does not look into.
bool isScalarCall(const Expr& e) {
    static const std::vector<std::string_view> kScalars = {
        "nvl",     "nvl2",    "decode", "coalesce", "substr",     "instr",          "length",    "lengthb",
        "replace", "lpad",    "rpad",   "upper",    "lower",      "trim",           "ltrim",     "rtrim",
        "to_char", "to_date", "abs",    "greatest", "least",      "to_number",      "translate", "regexp_replace",
        "round",   "mod",     "sign",   "power",    "add_months", "months_between", "last_day",  "next_day"};
    const std::string name = lowerAscii(e.text);
    return e.qualifier.empty() && std::find(kScalars.begin(), kScalars.end(), name) != kScalars.end();
}

/// A column matches a grouped one of the same name when their qualifiers agree or one has none.
bool sameColumn(const Expr& a, const Expr& b) {
    return a.kind == ExprKind::Column && b.kind == ExprKind::Column && lowerAscii(a.text) == lowerAscii(b.text) &&
           (a.qualifier.empty() || b.qualifier.empty() || lowerAscii(a.qualifier) == lowerAscii(b.qualifier));
}

class GroupCheck {
public:
    explicit GroupCheck(const ast::QueryBlock& b) : m_block(b) {
        for (const ast::ExprPtr& g : b.groupBy)
            m_grouped.push_back(lowerAscii(ast::debugText(*g)));
    }

    /// Raises ORA-00979 for a column or rownum of `e` that is outside the grouped expressions and aggregates.
    void check(const Expr& e) {
        if (isGrouped(e) || (e.kind == ExprKind::Function && !isScalarCall(e)) || e.kind == ExprKind::Subquery ||
            e.kind == ExprKind::Exists)
            return;
        if (e.kind == ExprKind::Column || e.kind == ExprKind::Rownum)
            throw SqlError(QStringLiteral("ORA-00979: not a GROUP BY expression"));
        for (const ast::ExprPtr& a : e.args)
            if (a)
                check(*a);
    }

private:
    /// True for a column of the GROUP BY list, or an expression of it whose debug form is the same
    /// but for letter case.
    bool isGrouped(const Expr& e) const {
        for (const ast::ExprPtr& g : m_block.groupBy)
            if (sameColumn(e, *g))
                return true;
        if (e.kind == ExprKind::Column)
            return false;
        const std::string text = lowerAscii(ast::debugText(e));
        for (const std::string& g : m_grouped)
            if (g == text)
                return true;
        return false;
    }

    const ast::QueryBlock& m_block;
    std::vector<std::string> m_grouped;
};

} // namespace

void checkGroupBy(const ast::QueryBlock& b) {
    if (b.groupBy.empty())
        return;
    GroupCheck check(b);
    for (const ast::SelectItem& item : b.items)
        check.check(*item.expr);
    if (b.having)
        check.check(*b.having);
}

} // namespace mavu::sql
