#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/sql/ast/Select.h"

namespace mavu::sql::ast {

struct Insert {
    std::string table;
    std::vector<std::string> columns;
    std::vector<ExprPtr> values;    ///< VALUES (...)
    std::shared_ptr<Select> select; ///< or INSERT ... SELECT
};

struct Assignment {
    std::vector<std::string> columns; ///< one column, or (c1, c2) = (select ...)
    ExprPtr value;
};

struct Update {
    std::string table;
    std::string alias;
    std::vector<Assignment> set;
    ExprPtr where;
    bool snapshot = false; ///< sub-selects of SET read the table: the new values are computed before any write
};

struct Delete {
    std::string table;
    std::string alias;
    ExprPtr where;
};

struct ColumnDef {
    std::string name;
    std::string type; ///< Oracle type as SQLite will store it: "NUMBER(15,2)", "VARCHAR2(32)"
    ExprPtr defaultValue;
    bool notNull = false;
    bool primaryKey = false;
};

struct CreateTable {
    std::string name;
    std::vector<ColumnDef> columns;
    std::vector<std::string> primaryKey;
    std::string primaryKeyName; ///< the name its CONSTRAINT clause gives; empty when unnamed
};

struct CreateIndex {
    bool unique = false;
    std::string name;
    std::string table;
    std::vector<std::string> columns;
};

struct CreateSequence {
    std::string name; ///< lower case
    long long start = 1;
    long long increment = 1;
    bool hasMin = false, hasMax = false;
    long long minValue = 0, maxValue = 0;
    bool cycle = false;
};

struct CreateView {
    std::string name;
    std::shared_ptr<Select> select;
    std::vector<std::string> columnTypes; ///< the Oracle types of its columns (set by the typing; empty: unknown)
};

struct Truncate {
    std::string table;
};

using StatementNode = std::variant<std::shared_ptr<Select>, Insert, Update, Delete, CreateTable, CreateIndex,
                                   CreateSequence, CreateView, Truncate>;

std::string debugText(const Insert& s);
std::string debugText(const Update& s);
std::string debugText(const Delete& s);

} // namespace mavu::sql::ast
