#include <algorithm>

#include "platform/sql/functions/DateFormat.h"
#include "platform/sql/functions/JulianDay.h"
#include "platform/sql/sqlite/functions/Function.h"

namespace mavu::sql::functions {

namespace {

/// How a date arrives as text: systimestamp's "YYYY-MM-DD HH:MM:SS.ffffff", or a part of it.
const DateFormat& timestampFormat() {
    static const DateFormat format("yyyy-mm-dd hh24:mi:ss.ff");
    return format;
}

/// to_date without a format model.
const DateFormat& defaultDateFormat() {
    static const DateFormat format("yyyy-mm-dd hh24:mi:ss");
    return format;
}

QDateTime now(sqlite3_context* ctx) {
    const auto* clock = static_cast<const std::function<QDateTime()>*>(sqlite3_user_data(ctx));
    return clock && *clock ? (*clock)() : QDateTime::currentDateTime();
}

/// to_char(x [, format]): the format model decides whether x is shown as a number or a date.
void toChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    if (argc == 1)
        return resultText(ctx, textOf(argv[0]));
    const std::string format = textOf(argv[1]);
    if (isNumberFormat(format))
        resultText(ctx, formatNumberWith(numberOf(argv[0]), format));
    else
        resultText(ctx, DateFormat(format).format(dateOf(argv[0])));
}

void toDate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QDateTime current = now(ctx);
    const DateParts today{current.date().year(), current.date().month(), 1};
    const std::string text = textOf(argv[0]);
    const DateParts date = argc > 1 ? DateFormat(textOf(argv[1])).parse(text, today, false)
                                    : defaultDateFormat().parse(text, today, false);
    sqlite3_result_double(ctx, julianDayOf(date));
}

void toNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return resultNumber(ctx, numberOf(argv[0]));
    std::string text = textOf(argv[0]);
    if (argc > 1) {
        // The format model only tells whether the text may carry group separators.
        const std::string format = textOf(argv[1]);
        if (format.find_first_of(",gG") != std::string::npos)
            text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    }
    const std::optional<Number> n = parseOracleNumber(text);
    if (!n)
        raise("ORA-01722: invalid number");
    resultNumberOfText(ctx, text, *n);
}

/// ora_number_or_null(x): a row's text compared with a number, as a number; NULL for a text that is
/// no number, which then matches nothing.
void numberOrNull(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return resultNumber(ctx, numberOf(argv[0]));
    if (type == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const std::string text = textOf(argv[0]);
    const std::optional<Number> n = parseOracleNumber(text);
    if (!n)
        return sqlite3_result_null(ctx);
    resultNumberOfText(ctx, text, *n);
}

/// ora_date_in_range(d): the result of a date's arithmetic; ORA-01841 beyond the years a DATE
/// holds (-4712 to 9999).
void dateInRange(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    static const double first = julianDayOf(QDate(-4712, 1, 1), 0);
    static const double end = julianDayOf(QDate(10000, 1, 1), 0);
    const double day = numberOf(argv[0]).toDouble();
    if (!(day >= first && day < end))
        raise("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    sqlite3_result_value(ctx, argv[0]);
}

void sysdate(sqlite3_context* ctx, int, sqlite3_value**) {
    const QDateTime t = now(ctx);
    sqlite3_result_double(ctx, julianDayOf(t.date(), t.time().msecsSinceStartOfDay() / 1000 * 1000));
}

void systimestamp(sqlite3_context* ctx, int, sqlite3_value**) {
    // The clock gives milliseconds; the text keeps timestamp(6)'s six digits.
    const QByteArray text = (now(ctx).toString(u"yyyy-MM-dd HH:mm:ss.zzz") + QLatin1String("000")).toLatin1();
    resultText(ctx, std::string_view(text.constData(), text.size()));
}

} // namespace

DateParts dateOf(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_TEXT)
        return timestampFormat().parse(textOf(v), DateParts(), true);
    return datePartsOf(numberOf(v).toDouble());
}

void registerConversionFunctions(sqlite3* db, const std::function<QDateTime()>* clock) {
    void* userData = const_cast<std::function<QDateTime()>*>(clock);
    for (const int n : {1, 2}) {
        addScalar<toChar>(db, "ora_to_char", n, true);
        addScalar<toDate>(db, "ora_to_date", n, false, userData);
        addScalar<toNumber>(db, "ora_to_number", n, true);
    }
    addScalar<numberOrNull>(db, "ora_number_or_null", 1, true);
    addScalar<dateInRange>(db, "ora_date_in_range", 1, true);
    addScalar<sysdate>(db, "ora_sysdate", 0, false, userData);
    addScalar<systimestamp>(db, "ora_systimestamp", 0, false, userData);
}

} // namespace mavu::sql::functions
