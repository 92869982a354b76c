/*
 * Converts a Value to and from Qt variants, numbers and text. The stored variant holds null, an
 * integer, a real, a text, an exact number kept as its digits, or a date kept as a Julian day. The
 * readers test for the last two before they switch on type(), and texts and exact numbers share
 * one parser for reals. Null reads as 0 or as an empty result.
 */
#include "platform/sql/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <QDateTime>
#include <QString>
#include <QStringEncoder>

#include "platform/sql/functions/JulianDay.h"

namespace mavu::sql {

namespace {

// Integral part of a double, clamped to the int64 range (the cast alone is undefined outside it).
int64_t truncateToInt(double v) {
    // NaN fails both range tests below and would reach the cast, so it is caught first.
    if (std::isnan(v))
        return 0;
    // This literal rounds to 2^63 as a double, one above the largest int64, hence >= and not >.
    if (v >= 9223372036854775807.0)
        return std::numeric_limits<int64_t>::max();
    if (v <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// A text read as a number the way Oracle's implicit conversion does: surrounding blanks allowed,
// anything else makes it no number (0).
double textToReal(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    // std::from_chars accepts a minus but no leading plus.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be consumed and in range: " +12.5 " gives 12.5, while "12a" and "1e999"
    // give 0.
    return ec == std::errc() && end == s.data() + s.size() ? v : 0;
}

// Copies an ASCII text to out, a byte a character; false at the first other character.
bool narrowAscii(QStringView text, char* out) {
    // The caller provides a byte for each unit of the text; on false, out already holds the
    // characters before the failing one.
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
        *out++ = static_cast<char>(c.unicode());
    }
    return true;
}

} // namespace

Value Value::fromVariant(const QVariant& v) {
    if (v.isNull())
        return Value();
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return integer(v.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return integer(static_cast<int64_t>(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return real(v.toDouble());
    case QMetaType::QDate:
        // A bare date becomes the start of that day in local time.
        return date(v.toDate().startOfDay());
    case QMetaType::QDateTime:
        return date(v.toDateTime());
    case QMetaType::QByteArray:
        return text(v.toByteArray().toStdString());
    default:
        return text(v.toString().toStdString());
    }
}

Value Value::date(const QDateTime& when) {
    return when.isValid() ? dateOfJulianDay(toJulianDay(when)) : Value();
}

QDateTime Value::toDateTime() const {
    return isDate() ? fromJulianDay(std::get<kDate>(m_v).julianDay) : QDateTime();
}

void Value::setText(QStringView text) {
    // Empty text is stored as null, as Oracle treats ''.
    if (text.isEmpty()) {
        m_v = std::monostate();
        return;
    }
    // A string already held is reused with its capacity, which spares allocations when one Value
    // is filled repeatedly.
    auto* bytes = std::get_if<std::string>(&m_v);
    if (!bytes)
        bytes = &m_v.emplace<std::string>();
    // Most texts are ASCII, a byte a unit; any other is encoded whole, in three bytes a unit at most.
    bytes->resize(static_cast<size_t>(text.size()));
    if (narrowAscii(text, bytes->data()))
        return;
    // The encoder starts again at the first byte and overwrites what the ASCII attempt left. For
    // "é1", 6 bytes are reserved and the resize below cuts them to the 3 written.
    bytes->resize(static_cast<size_t>(text.size()) * 3);
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    bytes->resize(static_cast<size_t>(encoder.appendToBuffer(bytes->data(), text) - bytes->data()));
}

int64_t Value::toInt() const {
    if (m_v.index() == kExact)
        return truncateToInt(textToReal(std::get<kExact>(m_v).text));
    // The time of day is lost: 2451544.5 gives 2451544.
    if (isDate())
        return truncateToInt(std::get<kDate>(m_v).julianDay);
    switch (type()) {
    case Type::Null:
        return 0;
    case Type::Integer:
        return std::get<1>(m_v);
    case Type::Real:
        return truncateToInt(std::get<2>(m_v));
    case Type::Text: {
        const std::string& s = std::get<3>(m_v);
        int64_t i = 0;
        // Trying an integer first keeps every digit: "9007199254740993" would lose its last one in
        // a double. Text such as "12.7" is not fully consumed and falls through to give 12; one
        // too large for int64 is clamped.
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), i);
        if (ec == std::errc() && end == s.data() + s.size())
            return i;
        return truncateToInt(textToReal(s));
    }
    }
    return 0;
}

double Value::toReal() const {
    if (m_v.index() == kExact)
        return textToReal(std::get<kExact>(m_v).text);
    if (isDate())
        return std::get<kDate>(m_v).julianDay;
    switch (type()) {
    case Type::Null:
        return 0;
    case Type::Integer:
        return static_cast<double>(std::get<1>(m_v));
    case Type::Real:
        return std::get<2>(m_v);
    case Type::Text:
        return textToReal(std::get<3>(m_v));
    }
    return 0;
}

std::string Value::toText() const {
    if (m_v.index() == kExact)
        return std::get<kExact>(m_v).text;
    // A date reads as its day number here; formatOracleDate is what writes it as a calendar date.
    if (isDate())
        return formatOracleNumber(std::get<kDate>(m_v).julianDay);
    switch (type()) {
    case Type::Null:
        return {};
    case Type::Integer:
        return std::to_string(std::get<1>(m_v));
    case Type::Real:
        return formatOracleNumber(std::get<2>(m_v));
    case Type::Text:
        return std::get<3>(m_v);
    }
    return {};
}

QVariant Value::toVariant() const {
    if (m_v.index() == kExact)
        return QVariant(toReal()); // a QVariant holds no wider number
    if (isDate())
        return QVariant(toDateTime());
    switch (type()) {
    case Type::Null:
        return {};
    case Type::Integer:
        return QVariant(qlonglong(std::get<1>(m_v)));
    case Type::Real:
        return QVariant(std::get<2>(m_v));
    case Type::Text:
        return QVariant(QString::fromStdString(std::get<3>(m_v)));
    }
    return {};
}

std::string formatOracleDate(double julianDay) {
    // A day without a wall clock also falls back to the plain number.
    const std::optional<WallClock> clock = wallClockOf(julianDay);
    if (!clock || clock->date.year() < 1 || clock->date.year() > 9999)
        return formatOracleNumber(julianDay); // beyond the years a DATE holds
    // The array has no room for a terminator, so the string is built with an explicit length.
    char text[19];
    writeWallClock(*clock, text);
    return std::string(text, sizeof text);
}

} // namespace mavu::sql
