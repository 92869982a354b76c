#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sql/ast/Expression.h"
#include "platform/sql/ast/RowSources.h"

namespace mavu::sql::ast {

struct SelectItem {
    ExprPtr expr;
    std::string alias;   ///< as written (may be a "quoted" name)
    std::string heading; ///< Oracle's name for an unnamed expression: its text in capitals, blanks left out
};

/// One entry of a FROM list: a table, an inline view, or rows the CONNECT BY pass makes. An ANSI join gives the
/// entry its ON condition (an inner join's goes into WHERE as the block is translated); the outer-join pass turns
/// optional entries into LEFT JOINs with their ON condition.
struct TableRef {
    std::string name;             ///< table name as written (empty for an inline view)
    std::shared_ptr<Select> view; ///< inline view
    std::string alias;
    bool leftJoin = false;
    ExprPtr on;
    std::unique_ptr<RowGenerator> generator; ///< numbered rows in place of the table (dual)
    std::unique_ptr<Hierarchy> hierarchy;    ///< the table's rows as a hierarchy

    /// True when the rows are the CONNECT BY pass's, not the table's or the view's.
    bool generated() const { return generator || hierarchy; }
};

/// A table reference that is Oracle's dual (not a view, not rows of a pass).
bool isDual(const TableRef& r);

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

std::string debugText(const TableRef& r);
std::string debugText(const QueryBlock& b);
std::string debugText(const Select& s);
bool operator==(const Select& a, const Select& b);
void PrintTo(const Select& s, std::ostream* out);

} // namespace mavu::sql::ast
