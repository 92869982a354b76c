/*
 * Prints numbers the way Oracle does and reads them back from text. Without a format model,
 * integers, NaN and infinities are printed directly; other values first become a Decimal, a digit
 * string with a point position, so that rounding and padding work on characters. formatNumberWith
 * parses the model, rounds the value to the model's fraction, tests whether it fits, and then
 * assembles sign, dollar, integer part and fraction. That order matters, since rounding can add a
 * digit. Nothing is kept between calls.
 */
#include "platform/sql/functions/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/sql/SqlError.h"
#include "platform/sql/Value.h"

namespace mavu::sql {

namespace {

/// A decimal number: 0.d1d2d3… × 10^exponent, digits without leading or trailing zeros
/// (no digits: zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    // Keeps one form per value: no trailing '0' digits, and no sign on zero. Thanks to the latter,
    // -0.001 in the model 9.99 comes out as .00 without a minus.
    void trim() {
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (digits.empty())
            negative = false;
    }
    /// The digit worth 10^(exponent - 1 - index); zero outside the digit string.
    char digitAt(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

/// Oracle keeps what a double holds to 15 significant digits: 0.1 + 0.2 is .3.
Decimal decimalOf(double v) {
    Decimal d;
    if (v == 0)
        return d;
    char buffer[32];
    // Precision 14 means 15 significant digits: 0.30000000000000004 becomes 3.00000000000000e-01.
    // The exponent is then raised by one because Decimal has its point before the first digit,
    // leaving digit 3 with exponent 0.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific, 14).ptr;
    const std::string_view text(buffer, end - buffer); // d.dddddddddddddde±xx
    const size_t e = text.find('e');
    d.negative = v < 0;
    d.digits.assign(1, text[0]).append(text.substr(2, e - 2));
    int exponent = 0;
    const char* expBegin = text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0);
    std::from_chars(expBegin, text.data() + text.size(), exponent);
    d.exponent = exponent + 1;
    d.trim();
    return d;
}

Decimal decimalOf(const Number& n) {
    if (!n.isInteger)
        return decimalOf(n.real);
    Decimal d;
    // Negating in unsigned arithmetic keeps the smallest int64_t defined: its magnitude, 2^63,
    // fits uint64_t but not int64_t.
    const uint64_t magnitude = n.integer < 0 ? 0 - static_cast<uint64_t>(n.integer) : n.integer;
    d.negative = n.integer < 0;
    d.digits = std::to_string(magnitude);
    d.exponent = static_cast<int>(d.digits.size());
    d.trim();
    return d;
}

/// Rounds half away from zero to `fraction` digits after the point.
Decimal rounded(Decimal d, int fraction) {
    const int keep = d.exponent + fraction;
    if (keep >= static_cast<int>(d.digits.size()))
        return d;
    // Even the first dropped place is a leading zero here, so the value is below half a unit: 0.04
    // to no places is 0.
    if (keep < 0)
        return Decimal();
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            // The kept digits were all nines, or there were none, so the carry becomes a new
            // leading digit: 9.96 to one place goes from 99 to 00 to 100 with exponent 2, which is
            // 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    d.trim();
    return d;
}

// The exponent places the point: digits 12 give .0012 for exponent -2, 1.2 for 1 and 1200 for 4.
std::string plainText(const Decimal& d) {
    if (d.digits.empty())
        return "0";
    const int size = static_cast<int>(d.digits.size());
    std::string out = d.negative ? "-" : "";
    if (d.exponent <= 0)
        out.append(1, '.').append(size_t(-d.exponent), '0').append(d.digits);
    else if (d.exponent >= size)
        out += d.digits + std::string(d.exponent - size, '0');
    else
        out += d.digits.substr(0, d.exponent) + "." + d.digits.substr(d.exponent);
    return out;
}

/// Oracle's text of a number needing more than 40 characters: 1.5E+45, 1E-50.
std::string scientificText(const Decimal& d) {
    const int exponent = d.exponent - 1;
    std::string out = d.negative ? "-" : "";
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        out.append(1, '.').append(d.digits, 1);
    const std::string power = std::to_string(std::abs(exponent));
    return out + (exponent < 0 ? "E-" : "E+") + (power.size() < 2 ? "0" : "") + power;
}

/// A parsed number format model.
struct NumberModel {
    bool fillMode = false;  ///< FM: no padding blanks, no trailing zeros of 9 positions
    bool blankZero = false; ///< B: blanks for a zero integer part
    bool dollar = false;
    enum class Sign { Floating, Leading, Trailing } sign = Sign::Floating;
    std::string integer; ///< '9', '0' and ',' positions before the point
    bool point = false;
    std::string fraction; ///< '9' and '0' positions after the point

    // The last 1 reserves a place for the sign, so 999.99 is 7 wide with or without a minus.
    int width() const { return static_cast<int>(integer.size() + point + fraction.size()) + dollar + 1; }
    size_t integerDigits() const { return integer.size() - std::count(integer.begin(), integer.end(), ','); }
};

bool startsWithFm(std::string_view f) {
    return f.size() >= 2 && (f[0] == 'f' || f[0] == 'F') && (f[1] == 'm' || f[1] == 'M');
}

// Each branch tests what has been read so far, and this fixes the order of the elements: a leading
// S before B and $, those two before any position or point, a comma only after an integer
// position, a trailing S only as the last character.
std::optional<NumberModel> parseNumberModel(std::string_view f) {
    NumberModel m;
    size_t i = 0;
    if (startsWithFm(f)) {
        m.fillMode = true;
        i = 2;
    }
    for (; i < f.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(f[i])));
        if (c == 'S' && m.sign == NumberModel::Sign::Floating && m.integer.empty() && !m.point && !m.blankZero &&
            !m.dollar)
            m.sign = NumberModel::Sign::Leading;
        else if (c == 'B' && !m.blankZero && m.integer.empty() && !m.point)
            m.blankZero = true;
        else if (c == '$' && !m.dollar && m.integer.empty() && !m.point)
            m.dollar = true;
        else if ((c == '9' || c == '0') && !m.point)
            m.integer += c;
        else if ((c == '9' || c == '0') && m.point)
            m.fraction += c;
        else if ((c == ',' || c == 'G') && !m.point && !m.integer.empty())
            m.integer += ',';
        else if ((c == '.' || c == 'D') && !m.point)
            m.point = true;
        else if (c == 'S' && m.sign == NumberModel::Sign::Floating && i + 1 == f.size())
            m.sign = NumberModel::Sign::Trailing;
        else
            return std::nullopt;
    }
    if (m.integer.find_first_of("90") == std::string::npos && m.fraction.empty())
        return std::nullopt;
    return m;
}

/// The integer digits of `d` as a model prints them, right to left over its positions;
/// a group separator is printed only with a digit to its left.
std::string integerText(const Decimal& d, const NumberModel& m) {
    std::string digits;
    for (int i = 0; i < d.exponent; ++i)
        digits += d.digitAt(i);
    size_t shown = digits.size();
    // With B a number below one keeps its integer part empty: 0.5 is .5 in B90.9 but 0.5 in 90.9.
    if (!m.blankZero || !digits.empty()) {
        // Leading zeros are printed from the leftmost 0 position on.
        const auto zero = std::find(m.integer.begin(), m.integer.end(), '0');
        const size_t zeroSlots = std::count_if(zero, m.integer.end(), [](char c) { return c == '0' || c == '9'; });
        shown = std::max({shown, zeroSlots, m.fraction.empty() ? size_t(1) : size_t(0)});
    }
    shown = std::min(shown, m.integerDigits());
    digits.insert(0, shown - std::min(shown, digits.size()), '0');
    std::string out;
    size_t left = digits.size();
    // Stops when the digits run out, so 1234 in 9,999 is 1,234 but 34 is 34 without a separator.
    // formatNumberWith has already turned away nonzero numbers with more digits than positions.
    for (auto it = m.integer.rbegin(); it != m.integer.rend() && left > 0; ++it)
        out += *it == ',' ? ',' : digits[--left];
    std::reverse(out.begin(), out.end());
    return out;
}

std::string fractionText(const Decimal& d, const NumberModel& m) {
    std::string out;
    for (size_t i = 0; i < m.fraction.size(); ++i)
        out += d.digitAt(d.exponent + static_cast<int>(i));
    // Zeros are dropped back to the last 0 position at most: 2 is 2.0 in FM9.099, and 2. in FM9.99
    // because the point itself stays.
    if (m.fillMode) {
        size_t keep = out.size();
        while (keep > 0 && m.fraction[keep - 1] == '9' && out[keep - 1] == '0')
            --keep;
        out.resize(keep);
    }
    return out;
}

} // namespace

std::string formatOracleNumber(double v) {
    if (std::isnan(v))
        return "Nan";
    if (std::isinf(v))
        return v < 0 ? "-Inf" : "Inf";
    const Decimal d = decimalOf(v);
    std::string text = plainText(d);
    // The sign and the point count towards the 40: 1e39 is printed in full, 1e40 as 1E+40.
    return text.size() <= 40 ? text : scientificText(d);
}

std::string formatNumber(const Number& n) {
    return n.isInteger ? std::to_string(n.integer) : formatOracleNumber(n.real);
}

std::optional<Number> parseOracleNumber(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // The grammar is checked by hand because std::from_chars would also take inf, nan or a number
    // followed by other text.
    size_t i = 0;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    const size_t digitsBegin = i;
    auto skipDigits = [&] {
        const size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - from;
    };
    size_t mantissaDigits = skipDigits();
    const bool integral = i == text.size();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += skipDigits();
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (skipDigits() == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    // Eighteen digits always fit int64_t, whose largest value has 19. Longer integral texts, and
    // forms such as 5. or 1e3, go through a double and may still come back as integers.
    if (integral && text.size() - digitsBegin <= 18) {
        int64_t v = 0;
        std::from_chars(begin, end, v);
        return Number::of(v);
    }
    double v = 0;
    if (std::from_chars(begin, end, v).ec != std::errc())
        return std::nullopt;
    // 9.2e18 lies just under 2^63, so the cast cannot overflow.
    if (v == std::trunc(v) && std::fabs(v) < 9.2e18)
        return Number::of(static_cast<int64_t>(v));
    return Number::of(v);
}

bool isNumberFormat(std::string_view format) {
    return parseNumberModel(format).has_value();
}

std::string formatNumberWith(const Number& n, std::string_view format) {
    const std::optional<NumberModel> model = parseNumberModel(format);
    if (!model)
        throw SqlError(QStringLiteral("ORA-01481: invalid number format model"));
    const NumberModel& m = *model;
    const Decimal d = rounded(decimalOf(n), static_cast<int>(m.fraction.size()));
    // Tested after rounding: 99.96 in 99.9 becomes 100, one digit too many, and yields five #
    // signs. Zero is exempt because decimalOf gives the integer 0 an exponent of 1, for which .99
    // has no position.
    if (d.exponent > static_cast<int>(m.integerDigits()) && !d.digits.empty())
        return std::string(m.width(), '#');
    if (m.blankZero && d.digits.empty())
        return m.fillMode ? std::string() : std::string(m.width(), ' ');

    std::string out;
    if (m.sign == NumberModel::Sign::Leading)
        out += d.negative ? '-' : '+';
    else if (m.sign == NumberModel::Sign::Floating && d.negative)
        out += '-';
    if (m.dollar)
        out += '$';
    out += integerText(d, m);
    if (m.point)
        out.append(1, '.').append(fractionText(d, m));
    if (m.sign == NumberModel::Sign::Trailing)
        out += d.negative ? '-' : '+';
    if (!m.fillMode)
        out.insert(0, std::max(0, m.width() - static_cast<int>(out.size())), ' ');
    return out;
}

} // namespace mavu::sql
