#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sql/ast/Expression.h"

namespace mavu::sql::ast {

struct SelectItem {
    ExprPtr expr;
    std::string alias;   ///< as written (may be a "quoted" name)
    std::string heading; ///< Oracle's name for an unnamed expression: its text in capitals, blanks left out
};

/// One entry of a FROM list: a table or an inline view. An ANSI join gives the entry its ON condition (an inner
/// join's goes into WHERE as the block is translated); the outer-join pass turns optional entries into LEFT JOINs
/// with their ON condition.
struct TableRef {
    std::string name;             ///< table name as written (empty for an inline view)
    std::shared_ptr<Select> view; ///< inline view
    std::string alias;
    bool leftJoin = false;
    ExprPtr on;
    std::string emittedSource; ///< finished SQLite text replacing name/view (made by a pass)
};

struct OrderItem {
    ExprPtr expr;
    bool desc = false;
    int nulls = 0;        ///< 0 Oracle's default, 1 nulls first, 2 nulls last
    bool byValue = false; ///< a NUMBER that may be an exact number, sorted by ora_order_key (set by the typing)
    int column = -1;      ///< of a compound sorted by value: the result column the key names
};

/// One SELECT ... FROM ... WHERE ... block (a member of a compound select).
struct QueryBlock {
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<TableRef> from;
    ExprPtr where;
    ExprPtr connectBy;
    ExprPtr startWith;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    ExprPtr limit; ///< made by the rownum pass
    uint32_t offset = 0;
};

struct CommonTable {
    std::string name;
    std::vector<std::string> columns;
    std::shared_ptr<Select> select;
};

/// A whole select: [with ...] term (union [all] term)* [order by ...].
/// A term is a query block or a parenthesised select.
struct Select {
    std::vector<CommonTable> with;
    struct Term {
        std::unique_ptr<QueryBlock> block;
        std::shared_ptr<Select> nested;
    };
    std::vector<Term> terms;
    std::vector<std::string> operators; ///< "union" / "union all", one between each pair of terms
    std::vector<OrderItem> orderBy;
    bool keepOrder = false; ///< its rows must come in its order where it is read (made by the rownum pass)
    bool singleRow = false; ///< a sub-select whose one value is checked to come from one row
    uint32_t offset = 0;
};

} // namespace mavu::sql::ast
