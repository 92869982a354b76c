#pragma once

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include <QDateTime>
#include <sqlite3.h>

#include "platform/sql/functions/Decimal.h"
#include "platform/sql/functions/Raise.h"

// Shared by the units that implement the ora_* functions.
namespace mavu::sql {
struct DateParts;
}

namespace mavu::sql::functions {

/// Raises ORA-01428 naming an argument outside a function's domain.
[[noreturn]] void outOfRange(const Number& argument);

/// Oracle has no empty text: NULL and '' are both NULL.
bool isNull(sqlite3_value* v);
/// True when any argument is NULL (the result of most functions is then NULL).
bool anyNull(int argc, sqlite3_value** argv);
/// The argument as text; a number is converted as Oracle converts it implicitly.
std::string textOf(sqlite3_value* v);
/// The argument as a number; a text is converted as to_number does (ORA-01722 when it is not one).
Number numberOf(sqlite3_value* v);
/// The argument's exact decimal: an integer's, a double's (Decimal.h), an exact number's (a BLOB of
/// its text, or such a text), a text's as to_number reads it; empty for a double that is not finite.
std::optional<Decimal> decimalOf(sqlite3_value* v);
/// True for a BLOB of an exact number's text (Value::exactNumber).
bool isExactNumber(sqlite3_value* v);
/// -1, 0 or 1 as the number a is less than, equal to or greater than b, by their exact values (an
/// exact number's BLOB as its decimal; a text converted as Oracle converts it); neither is NULL.
int compareNumbers(sqlite3_value* a, sqlite3_value* b);
/// The argument as a whole number, truncated toward zero (positions and lengths).
int64_t integerOf(sqlite3_value* v);
/// A date argument: a Julian day number, or a timestamp text.
DateParts dateOf(sqlite3_value* v);
/// The argument's text as code points (character positions are counted in code points).
std::u32string codePointsOf(sqlite3_value* v);

/// Results; an empty text is returned as NULL.
void resultText(sqlite3_context* ctx, std::string_view text);
void resultText(sqlite3_context* ctx, const std::u32string& text);
/// Raises ORA-01426 for a number beyond a double (Oracle's NUMBER ends below 10^126).
void resultNumber(sqlite3_context* ctx, const Number& n);
/// The decimal as SQLite holds it (numberOf), but for one that needs its text (exactTextOf): that
/// text as a BLOB (Value::exactNumber).
void resultDecimal(sqlite3_context* ctx, const Decimal& d);
/// The number `n` that parseOracleNumber read from `text`, exact (resultDecimal) where the text has
/// more digits than a double shows.
void resultNumberOfText(sqlite3_context* ctx, std::string_view text, const Number& n);
void resultValue(sqlite3_context* ctx, sqlite3_value* v);

using Body = void (*)(sqlite3_context*, int, sqlite3_value**);
using Final = void (*)(sqlite3_context*);

/// Runs a body, reporting its exception as the statement's error.
template <Body F> void guarded(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    try {
        F(ctx, argc, argv);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(ctx);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

/// Registers a scalar body, or an aggregate's step and final, for one argument count (-1: any,
/// the body checks); raises SqlError on failure.
void createFunction(sqlite3* db, const char* name, int argCount, bool deterministic, void* userData, Body scalar,
                    Body step = nullptr, Final final = nullptr);

template <Body F>
void addScalar(sqlite3* db, const char* name, int argCount, bool deterministic, void* userData = nullptr) {
    createFunction(db, name, argCount, deterministic, userData, &guarded<F>);
}

/// Raises ORA-00909 unless `argc` is at least `minimum` (functions taking any number of arguments).
void requireArguments(int argc, int minimum);

void registerTextFunctions(sqlite3* db);
void registerComparisonFunctions(sqlite3* db);
void registerArithmeticFunctions(sqlite3* db);
void registerNumericFunctions(sqlite3* db);
void registerCalendarFunctions(sqlite3* db);
void registerNumberOrderFunctions(sqlite3* db);
void registerConversionFunctions(sqlite3* db, const std::function<QDateTime()>* clock);

} // namespace mavu::sql::functions
