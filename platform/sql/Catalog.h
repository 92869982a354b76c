#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mavu::sql {

/// What tells a table's rows apart: the columns (lower case) of each unique key (the primary key and
/// every unique index over plain columns), and the columns that hold no NULL (declared NOT NULL).
struct TableKeys {
    std::vector<std::vector<std::string>> unique;
    std::vector<std::string> notNull;
};

/// What the translator needs to know of the database: table columns (to place unqualified
/// outer-join columns, and their declared types for what a column stores) and the registered database functions (a
/// zero-argument one may be written without parentheses, as Oracle allows).
class Catalog {
public:
    virtual ~Catalog() = default;
    /// Lower-case column names of a table or view, in column order; false when there is none.
    virtual bool tableColumns(std::string_view lowerName, std::vector<std::string>& columns) const = 0;
    /// The declared types of a table's columns (lower case, as `number(15,2)`), in column order;
    /// false when there is no such table.
    virtual bool tableColumnTypes(std::string_view lowerName, std::vector<std::string>& types) const = 0;
    /// The Oracle types of a table's or view's columns (lower case), in column order: a table's as
    /// declared, a view's as its select gives them (empty for a column of unknown type); false when
    /// there is no such table or view.
    virtual bool oracleColumnTypes(std::string_view lowerName, std::vector<std::string>& types) const = 0;
    /// The unique keys and NOT NULL columns of a table; false when there is no such table.
    virtual bool tableKeys(std::string_view lowerName, TableKeys& keys) const = 0;
    /// True when `lowerName` is a registered function callable without arguments.
    virtual bool isZeroArgFunction(std::string_view lowerName) const = 0;
};

} // namespace mavu::sql
