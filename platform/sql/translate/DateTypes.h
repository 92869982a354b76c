#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/ast/Statement.h"
#include "platform/sql/translate/Translator.h"

namespace mavu::sql {

/// Oracle's default display of a DATE, the form to_char gives a date without a format model.
inline constexpr std::string_view kDateDisplayFormat = "yyyy-mm-dd hh24:mi:ss";

/// The type of a value as far as the translator knows it.
enum class ValueKind : uint8_t { Unknown, Number, Text, Date };

/// The kind of values a column declared with Oracle's type `declared` holds (`number(15,2)`,
/// `varchar2(32)`, `date`); Unknown for an empty or unknown type.
ValueKind declaredKind(std::string_view declared);
/// True for a type that holds whole numbers of at most 18 digits only (`number(10)`), which SQLite's
/// integer arithmetic keeps exact.
bool declaresWholeNumbers(std::string_view declared);
/// True for a NUMBER type whose values may need their exact text (Value::exactNumber): one of more
/// digits than a double shows (`number`, `number(20,4)`, `integer`), not one of whole numbers.
bool declaresExactNumbers(std::string_view declared);

/// Oracle's implicit conversions, where SQLite would compare a text and a number as they are or
/// apply a column's affinity: in a comparison between a text and a number the text side is
/// converted to a number (so '01' equals 1, and a text that is no number raises ORA-01722); decode,
/// nvl and nvl2 convert their arguments to the types Oracle gives them. `kindOf` types an operand.
void convertImplicitly(ast::Expr& e, const std::function<ValueKind(const ast::Expr&)>& kindOf);

/// Types a condition over rows of one table that a pass prints before `typeDates` runs (a
/// hierarchy's START WITH and CONNECT BY): its columns are qualified by one of `names`, each naming
/// the table.
void typeTableCondition(ast::Expr& e, const Catalog& catalog, const std::string& table,
                        const std::vector<std::string>& names);

/// Marks the arithmetic of `e` that Oracle computes in decimal and SQLite would in doubles: a chain
/// of + - * over numbers that may hold fractions, a sum of them (`Expr::exact`). `isWholeColumn` tells
/// a column that holds whole numbers only, whose arithmetic SQLite's integers keep exact.
void markExactArithmetic(ast::Expr& e, const std::function<ValueKind(const ast::Expr&)>& kindOf,
                         const std::function<bool(const ast::Expr&)>& isWholeColumn);

/// Marks the comparisons, BETWEENs and min/max of `e` that compare NUMBER values of which one may be an
/// exact number (`mayBeExact`), which SQLite would order after every other number: they compare by value
/// (`Expr::exact`).
void markNumberOrder(ast::Expr& e, const std::function<ValueKind(const ast::Expr&)>& kindOf,
                     const std::function<bool(const ast::Expr&)>& mayBeExact);

/// Tells which values of a statement are dates, which SQLite sees as plain Julian day numbers: a
/// column the catalog declares DATE (by the naming rule where it declares no type; or one of a
/// sub-select or WITH query that yields a date), and
/// the expressions Oracle types as DATE (sysdate, to_date, date ± number, nvl/nvl2/decode/case,
/// greatest/least, max/min of dates, a scalar sub-select of a date). It gives to_char of a date
/// without a format model the default display format, and records in `out.dateColumns` which
/// columns of a select's result hold dates. Runs on the finished tree, after every other pass; it
/// applies `convertImplicitly` to every expression.
void typeDates(ast::StatementNode& node, const Catalog& catalog, Statement& out);

} // namespace mavu::sql
