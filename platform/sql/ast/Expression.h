#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace mavu::sql::ast {

struct Select;

enum class ExprKind {
    String,       ///< 'text' (text holds the value; empty means Oracle's '' = NULL)
    Number,       ///< text holds the literal as written
    Null,         ///< NULL
    Column,       ///< [qualifier.]name, `outer` for a (+) mark
    Star,         ///< * or qualifier.*
    Bind,         ///< :name (text lower case, without ':')
    Unary,        ///< text: "not", "-", "+", "prior"; args[0]
    Binary,       ///< text: "=", "<>", "<", "<=", ">", ">="; args[0], args[1]
    Chain,        ///< args[0] operators[0] args[1] operators[1] args[2] …, left to right; the operators
                  ///< are of one precedence level: "or"; "and"; "+", "-", "||"; "*", "/"
    Function,     ///< text: name as written (qualifier: package, e.g. wmsys); args; `star` for count(*)
    Case,         ///< args: [operand] (when, then)* [else]; hasOperand / hasElse
    Subquery,     ///< (select ...) as a value; `select`
    Exists,       ///< [not] exists (select ...)
    InList,       ///< args[0] [not] in (args[1..])
    InSelect,     ///< args[0] [not] in (select ...)
    Between,      ///< args[0] [not] between args[1] and args[2]
    Like,         ///< args[0] [not] like args[1] [escape args[2]]
    IsNull,       ///< args[0] is [not] null
    Paren,        ///< ( args[0] )
    Tuple,        ///< (args[0], args[1], ...)
    Rownum,       ///< the rownum pseudo-column
    Sysdate,      ///< sysdate
    Systimestamp, ///< systimestamp
    Sequence,     ///< text: sequence name (lower case); `next` for nextval, else currval
    // Made by the translation passes.
    RowNumber,       ///< the row's number in the order the rows come (rownum in a select list)
    RowCounter,      ///< the count of rows read so far by counter `slot`; args: columns that tie it to the
                     ///< joined row (one call per joined row)
    RowLimit,        ///< how many rows `rownum <text> args[0]` lets through (text: "<=", "<", "=", ">", ">=")
    WithinRowLimit,  ///< args[0] (a RowCounter) is within args[1] (a RowLimit)
    GeneratedNumber, ///< the number of a row of the row generator named `qualifier` (TableRef::generator)
};

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

/// One node of an expression tree. A single node type keeps the passes simple: each kind
/// uses the fields its comment above names.
struct Expr {
    ExprKind kind;
    std::string text;
    std::string qualifier;
    std::vector<ExprPtr> args;
    std::vector<std::string> operators; ///< Chain: the operator before each operand after the first
    std::shared_ptr<Select> select;
    uint32_t offset = 0; ///< source offset, for error messages
    int literal = 0;     ///< String/Number: 1-based ordinal among the statement's literal tokens
    int slot = 0;        ///< RowCounter: the counter, 1-based among the statement's counters
    bool outer = false;
    bool negated = false;
    bool distinct = false;
    bool star = false;
    bool hasOperand = false;
    bool hasElse = false;
    bool next = false;
    /// NUMBER values in exact decimal (set by the typing): the arithmetic of a Chain with + - *, unary -,
    /// sum() or avg(); the order of a comparison, BETWEEN, min() or max() (by value, see markNumberOrder)
    bool exact = false;
    bool dateResult = false;     ///< Chain of date ± number: checked to lie in Oracle's years (set by the typing)
    bool dateDifference = false; ///< Chain of date - date: a number of days (set by the typing)

    explicit Expr(ExprKind k, uint32_t at = 0) : kind(k), offset(at) {}
};

inline ExprPtr makeExpr(ExprKind k, uint32_t at = 0) {
    return std::make_unique<Expr>(k, at);
}

/// A copy of the expression and its operands (its sub-select is shared, not copied).
ExprPtr clone(const Expr& e);

/// The tree in a debug form: every field that says what the node means, its operands nested in
/// parentheses, (kind "text" qualifier=q flags... [operators] operands... (select ...)). Source offsets
/// and literal ordinals are left out: a literal means its value wherever the text has it.
std::string debugText(const Expr& e);
/// Two trees that mean the same: equal debug forms.
bool operator==(const Expr& a, const Expr& b);
/// Prints the debug form (for test messages).
void PrintTo(const Expr& e, std::ostream* out);

} // namespace mavu::sql::ast
