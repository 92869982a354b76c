#pragma once

#include <cstdint>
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
    Emitted,      ///< text is finished SQLite text (made by the translation passes)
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
    bool dateResult = false; ///< Chain of date ± number: checked to lie in Oracle's years (set by the typing)

    explicit Expr(ExprKind k, uint32_t at = 0) : kind(k), offset(at) {}
};

inline ExprPtr makeExpr(ExprKind k, uint32_t at = 0) {
    return std::make_unique<Expr>(k, at);
}

} // namespace mavu::sql::ast
