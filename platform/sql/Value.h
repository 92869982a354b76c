#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include <QDateTime>
#include <QStringView>
#include <QVariant>

namespace mavu::sql {

/// One SQL value as the engine moves it: NULL, integer, real or UTF-8 text.
/// Oracle has no empty text: an empty text is NULL, so `text("")` gives a NULL value.
/// A date (Oracle's DATE) is a number, its Julian day (the form the embedded database stores), tagged as a
/// date, so that it stays one across the boundary: a bind of a QDateTime, a result of a DATE column.
class Value {
public:
    enum class Type : uint8_t { Null, Integer, Real, Text };

    Value() = default;
    static Value integer(int64_t v) { return Value(Storage(v)); }
    static Value real(double v) { return Value(Storage(v)); }
    static Value text(std::string v) { return v.empty() ? Value() : Value(Storage(std::move(v))); }
    /// A NUMBER that neither int64 nor a double holds with every digit (Oracle's NUMBER holds 38), held by
    /// its text in Oracle's display form ("-18446744073709551616", "-.12345678901234567891"; see
    /// isExactNumberText); a number of type Real whose text keeps every digit.
    static Value exactNumber(std::string text) { return Value(Storage(Exact{std::move(text)})); }
    /// A date at the wall-clock time `when` (invalid: NULL); of type Real, its Julian day.
    static Value date(const QDateTime& when);
    /// The date of a Julian day number, as a DATE is held.
    static Value dateOfJulianDay(double julianDay) { return Value(Storage(Date{julianDay})); }
    static Value fromVariant(const QVariant& v);
    /// Makes the value the text, in UTF-8 (NULL for an empty one); a value that held a text keeps its
    /// buffer, so that values set row after row allocate only for a longer text.
    void setText(QStringView text);

    Type type() const { return m_v.index() >= kExact ? Type::Real : static_cast<Type>(m_v.index()); }
    bool isNull() const { return m_v.index() == 0; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Real; }
    bool isDate() const { return m_v.index() == kDate; }

    int64_t toInt() const;
    double toReal() const;
    /// The text Oracle would show for the value (numbers without a trailing ".0", ".5" for 0.5).
    std::string toText() const;
    std::string_view textView() const { return type() == Type::Text ? std::string_view(std::get<3>(m_v)) : ""; }
    /// The text of an exact number; empty for any other value.
    std::string_view exactText() const {
        return m_v.index() == kExact ? std::string_view(std::get<kExact>(m_v).text) : "";
    }
    /// A date's wall-clock time; invalid for any other value.
    QDateTime toDateTime() const;
    /// A QDateTime for a date.
    QVariant toVariant() const;

    bool operator==(const Value& o) const { return m_v == o.m_v; }

private:
    struct Exact {
        std::string text;
        bool operator==(const Exact&) const = default;
    };
    struct Date {
        double julianDay;
        bool operator==(const Date&) const = default;
    };
    using Storage = std::variant<std::monostate, int64_t, double, std::string, Exact, Date>;
    static constexpr size_t kExact = 4;
    static constexpr size_t kDate = 5;
    explicit Value(Storage v) : m_v(std::move(v)) {}
    Storage m_v;
};

/// Oracle's text form of a number: integral values without a fraction, no leading zero before
/// the point, at most 15 significant digits (the double's exact part).
std::string formatOracleNumber(double v);

/// Oracle's default display of a DATE held as a Julian day number: "YYYY-MM-DD HH24:MI:SS".
std::string formatOracleDate(double julianDay);

} // namespace mavu::sql
