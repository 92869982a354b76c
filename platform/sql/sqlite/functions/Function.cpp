/*
 * Converts SQLite values into the Number, Decimal and text forms that the ora_* bodies compute
 * with, and hands their results back. Readers choose by storage class: integers and doubles are
 * taken directly, while a BLOB may hold the text of a number too long for a double. Errors leave
 * through raise, so these helpers belong inside a body run by guarded. On the way out an empty
 * text becomes NULL.
 */
#include "platform/sql/sqlite/functions/Function.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QString>

#include "platform/sql/SqlError.h"
#include "platform/sql/Value.h"

namespace mavu::sql::functions {

namespace {

constexpr const char* kBlanks = " \t\r\n"; // around a number's text, as parseOracleNumber allows
constexpr size_t kMostDoubleDigits = 15;   // a shorter text has no more digits than a double shows

// The view points into SQLite's own buffer, so it must not outlive the value or a later conversion
// of it. The text is requested before its size because the request may change the byte count.
std::string_view bytesOf(sqlite3_value* v) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return text ? std::string_view(text, sqlite3_value_bytes(v)) : std::string_view();
}

std::string_view blobOf(sqlite3_value* v) {
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(v));
    return bytes ? std::string_view(bytes, size_t(sqlite3_value_bytes(v))) : std::string_view();
}

} // namespace

void outOfRange(const Number& argument) {
    const std::string message = "ORA-01428: argument '" + formatNumber(argument) + "' is out of range";
    raise(message.c_str());
}

// The type is tested first so that a number never reaches sqlite3_value_bytes, which would convert
// it to text.
bool isNull(sqlite3_value* v) {
    const int type = sqlite3_value_type(v);
    return type == SQLITE_NULL || ((type == SQLITE_TEXT || type == SQLITE_BLOB) && sqlite3_value_bytes(v) == 0);
}

bool anyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i]))
            return true;
    return false;
}

std::string textOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return std::to_string(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return formatOracleNumber(sqlite3_value_double(v));
    default:
        return std::string(bytesOf(v));
    }
}

// NULL has no case of its own and goes to the parser as an empty text, so a body that returns NULL
// for NULL tests isNull first.
Number numberOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return Number::of(static_cast<int64_t>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return Number::of(sqlite3_value_double(v));
    default:
        if (const std::optional<Number> n = parseOracleNumber(bytesOf(v)))
            return *n;
        raise("ORA-01722: invalid number");
    }
}

std::optional<Decimal> decimalOf(sqlite3_value* v) {
    // A BLOB is read as one, which leaves it a BLOB (reading its text would make it a text).
    const int type = sqlite3_value_type(v);
    // Text is accepted beside BLOB since an earlier numberOf or textOf on the same argument may
    // already have turned the BLOB into text; ora_mod and ora_power call numberOf first.
    if (type == SQLITE_BLOB || type == SQLITE_TEXT)
        if (const std::string_view text = type == SQLITE_BLOB ? blobOf(v) : bytesOf(v); isExactNumberText(text))
            if (const std::optional<Decimal> d = parseDecimal(text))
                return d;
    return decimalOf(numberOf(v));
}

bool isExactNumber(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_BLOB && isExactNumberText(blobOf(v));
}

int compareNumbers(sqlite3_value* a, sqlite3_value* b) {
    const int typeA = sqlite3_value_type(a);
    const int typeB = sqlite3_value_type(b);
    if (typeA == SQLITE_INTEGER && typeB == SQLITE_INTEGER) {
        const sqlite3_int64 x = sqlite3_value_int64(a);
        const sqlite3_int64 y = sqlite3_value_int64(b);
        // A difference x - y could overflow; the two tests cannot.
        return (x > y) - (x < y);
    }
    const auto plain = [](int type) { return type == SQLITE_INTEGER || type == SQLITE_FLOAT; };
    if (plain(typeA) && plain(typeB)) {
        // Rounding an integer to a double keeps the order but may make two values equal: a tie is decided exactly.
        const double x = sqlite3_value_double(a);
        const double y = sqlite3_value_double(b);
        // For 9007199254740993 and 9007199254740992.0 both doubles are equal, so the decimals
        // below decide and give 1.
        if (x != y)
            return x < y ? -1 : 1;
    }
    const std::optional<Decimal> x = decimalOf(a);
    const std::optional<Decimal> y = decimalOf(b);
    if (x && y)
        return compare(*x, *y);
    const double p = numberOf(a).toDouble(); // a double that is not finite
    const double q = numberOf(b).toDouble();
    return (p > q) - (p < q);
}

// An integer comes back unclamped, so callers must allow for the whole int64_t range. Other
// numbers are cut to the limit: -2.7 gives -2 and 1e20 gives 1000000000000000.
int64_t integerOf(sqlite3_value* v) {
    const Number n = numberOf(v);
    if (n.isInteger)
        return n.integer;
    // Far beyond any text length; saturating keeps the arithmetic on positions defined.
    constexpr double limit = 1e15;
    // NaN passes through clamp unchanged, and casting it to an integer is undefined.
    if (std::isnan(n.real))
        raise("ORA-01722: invalid number");
    return static_cast<int64_t>(std::trunc(std::clamp(n.real, -limit, limit)));
}

std::u32string codePointsOf(sqlite3_value* v) {
    const std::string text = textOf(v);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU32String();
}

void resultText(sqlite3_context* ctx, std::string_view text) {
    if (text.empty())
        sqlite3_result_null(ctx);
    else
        sqlite3_result_text64(ctx, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void resultText(sqlite3_context* ctx, const std::u32string& text) {
    const QByteArray utf8 = QString::fromStdU32String(text).toUtf8();
    resultText(ctx, std::string_view(utf8.constData(), utf8.size()));
}

void resultNumber(sqlite3_context* ctx, const Number& n) {
    if (n.isInteger)
        return sqlite3_result_int64(ctx, n.integer);
    if (!std::isfinite(n.real))
        raise("ORA-01426: numeric overflow");
    sqlite3_result_double(ctx, n.real);
}

void resultDecimal(sqlite3_context* ctx, const Decimal& d) {
    const std::string exact = exactTextOf(d);
    if (exact.empty())
        return resultNumber(ctx, numberOf(d));
    sqlite3_result_blob64(ctx, exact.data(), exact.size(), SQLITE_TRANSIENT);
}

// The text must hold a number, as blanks alone leave no first position to cut from. The size
// counts sign and point too, so -123456789012345, 15 digits in 16 characters, also takes the
// decimal path.
void resultNumberOfText(sqlite3_context* ctx, std::string_view text, const Number& n) {
    const size_t first = text.find_first_not_of(kBlanks);
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (text.size() > kMostDoubleDigits)
        if (const std::optional<Decimal> d = parseDecimal(text))
            return resultDecimal(ctx, *d);
    resultNumber(ctx, n);
}

void resultValue(sqlite3_context* ctx, sqlite3_value* v) {
    if (isNull(v))
        sqlite3_result_null(ctx);
    else
        sqlite3_result_value(ctx, v);
}

void requireArguments(int argc, int minimum) {
    if (argc < minimum)
        raise("ORA-00909: invalid number of arguments");
}

// Pass either scalar alone or step and final with a null scalar, the two forms SQLite accepts. No
// destructor is given for userData, so the caller must keep it alive while the function is
// registered.
void createFunction(sqlite3* db, const char* name, int argCount, bool deterministic, void* userData, Body scalar,
                    Body step, Final final) {
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    if (sqlite3_create_function_v2(db, name, argCount, flags, userData, scalar, step, final, nullptr) != SQLITE_OK)
        throw SqlError(QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace mavu::sql::functions
