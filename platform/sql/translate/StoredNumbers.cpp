// A NUMBER(p,s) column stores its value rounded half away from zero to s digits after the point,
// and refuses one whose integer part has more than p - s digits (ORA-01438): every value an
// INSERT or UPDATE writes to such a column goes through ora_number(value, p, s). A text literal
// written to a DATE column is read as a date in the session's date format, as Oracle converts it. An
// exact number (Value::exactNumber, a BLOB, which a text column would keep as it is) written to a text
// column is written as its text.
#include "platform/sql/translate/Passes.h"

#include "platform/sql/translate/DateTypes.h"

#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/parser/ColumnType.h"

namespace mavu::sql {

using ast::Expr;
using ast::ExprKind;
using ast::ExprPtr;

namespace {

ExprPtr number(int64_t value) {
    ExprPtr e = ast::makeExpr(ExprKind::Number);
    e->text = std::to_string(value);
    return e;
}

ExprPtr string(std::string_view text) {
    ExprPtr e = ast::makeExpr(ExprKind::String);
    e->text = std::string(text);
    return e;
}

/// True for a value that may be an exact number: a long number literal or exact arithmetic.
bool mayBeExact(const ast::Expr& e) {
    if (e.kind == ExprKind::Paren)
        return mayBeExact(*e.args[0]);
    return e.exact || (e.kind == ExprKind::Number && e.text.size() > kShortNumberLiteral);
}

/// Makes `value` the first argument of a call of `function` with the further arguments.
template <typename... Args> void wrap(const char* function, ExprPtr& value, Args... arguments) {
    ExprPtr call = ast::makeExpr(ExprKind::Function, value->offset);
    call->text = function;
    call->args.push_back(std::move(value));
    (call->args.push_back(std::move(arguments)), ...);
    value = std::move(call);
}

/// The columns of a table that round what they store, by lower-case name: their type, else none.
class StoredNumbers {
public:
    StoredNumbers(const std::string& table, const Catalog& catalog) {
        catalog.tableColumns(lowerAscii(table), m_names);
        catalog.tableColumnTypes(lowerAscii(table), m_types);
    }

    const std::vector<std::string>& columns() const { return m_names; }

    /// Wraps the value stored into `column` in ora_number when the column is a NUMBER(p[,s]), and a
    /// text literal stored into a DATE column in to_date.
    void store(const std::string& column, ExprPtr& value) const {
        const std::string lower = lowerAscii(column);
        for (size_t i = 0; i < m_names.size() && i < m_types.size(); ++i) {
            if (m_names[i] != lower)
                continue;
            const ColumnType type = columnType(m_types[i]);
            if (type.name == "date" && value->kind == ExprKind::String && !value->text.empty())
                return wrap("to_date", value, string(kDateDisplayFormat));
            if (declaredKind(m_types[i]) == ValueKind::Text && mayBeExact(*value))
                return wrap("to_char", value);
            if (type.name != "number" || !type.hasSize || value->kind == ExprKind::Null)
                return;
            wrap("ora_number", value, number(type.size), number(type.scale));
            return;
        }
    }

    /// Wraps the items of every block of a select whose rows are stored into `columns`, by position.
    void storeRows(const std::vector<std::string>& columns, ast::Select& s) const {
        for (ast::Select::Term& t : s.terms) {
            if (t.nested) {
                storeRows(columns, *t.nested);
                continue;
            }
            std::vector<ast::SelectItem>& items = t.block->items;
            for (size_t i = 0; i < items.size() && i < columns.size(); ++i) {
                if (items[i].expr->kind == ExprKind::Star)
                    return; // the positions after a star are not known here
                store(columns[i], items[i].expr);
            }
        }
    }

private:
    std::vector<std::string> m_names;
    std::vector<std::string> m_types;
};

} // namespace

void roundStoredNumbers(ast::Insert& s, PassContext& ctx) {
    const StoredNumbers numbers(s.table, ctx.catalog);
    const std::vector<std::string>& columns = s.columns.empty() ? numbers.columns() : s.columns;
    for (size_t i = 0; i < s.values.size() && i < columns.size(); ++i)
        numbers.store(columns[i], s.values[i]);
    if (s.select)
        numbers.storeRows(columns, *s.select);
}

void roundStoredNumbers(ast::Update& s, PassContext& ctx) {
    const StoredNumbers numbers(s.table, ctx.catalog);
    for (ast::Assignment& a : s.set) {
        if (a.columns.size() == 1)
            numbers.store(a.columns.front(), a.value);
        else if (a.value->kind == ExprKind::Subquery && a.value->select)
            numbers.storeRows(a.columns, *a.value->select);
    }
}

} // namespace mavu::sql
