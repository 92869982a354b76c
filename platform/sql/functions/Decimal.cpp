#include "platform/sql/functions/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

namespace mavu::sql {

namespace {

constexpr int kMaxDigits = 38; // 10^38 is below the largest __int128

/// The powers of ten a double holds exactly, and the integers it holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr double kExactIntegers = 9007199254740992.0; // 2^53
constexpr int kFewDecimals = 9;
/// The significant digits every double shows exactly in its shortest text.
constexpr int kDoubleDigits = 15;

constexpr std::array<__int128, kMaxDigits + 1> kPowersOfTen = [] {
    std::array<__int128, kMaxDigits + 1> powers{1};
    for (size_t n = 1; n < powers.size(); ++n)
        powers[n] = powers[n - 1] * 10;
    return powers;
}();

/// 10^n for n up to 38.
__int128 powerOfTen(int n) {
    return kPowersOfTen[size_t(n)];
}

/// The digits of a magnitude (1 for zero).
int digitCount(__int128 m) {
    int n = 1;
    while (n <= kMaxDigits && m >= kPowersOfTen[size_t(n)])
        ++n;
    return n;
}

__int128 magnitude(__int128 v) {
    return v < 0 ? -v : v;
}

/// Trailing zeros moved into the exponent, so that the digits stay short.
Decimal normalised(Decimal d) {
    if (d.digits == 0)
        return Decimal{};
    while (d.digits % 10 == 0) {
        d.digits /= 10;
        ++d.exponent;
    }
    return d;
}

/// The digits scaled to a lower exponent; empty when they would not fit.
std::optional<__int128> scaledTo(const Decimal& d, int exponent) {
    const int shift = d.exponent - exponent;
    if (d.digits == 0)
        return __int128(0);
    if (shift > kMaxDigits)
        return std::nullopt;
    __int128 out = 0;
    if (__builtin_mul_overflow(d.digits, powerOfTen(shift), &out))
        return std::nullopt;
    return out;
}

std::string digitsText(__int128 v) {
    // Eighteen digits at a time: one division of the wide integer each, the digits by 64-bit ones.
    constexpr uint64_t kChunk = 1000000000000000000ULL;
    unsigned __int128 m = v < 0 ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    char text[48];
    char* p = text + sizeof text;
    for (; m >= kChunk; m /= kChunk)
        for (uint64_t part = uint64_t(m % kChunk), n = 0; n < 18; ++n, part /= 10)
            *--p = char('0' + part % 10);
    uint64_t top = uint64_t(m);
    do
        *--p = char('0' + top % 10);
    while ((top /= 10) != 0);
    if (v < 0)
        *--p = '-';
    return std::string(p, size_t(text + sizeof text - p));
}

/// The value of a whole decimal that an integer holds; empty for any other.
std::optional<int64_t> wholeOf(const Decimal& d) {
    __int128 whole = 0;
    if (d.exponent < 0 || d.exponent > 18 || __builtin_mul_overflow(d.digits, powerOfTen(d.exponent), &whole) ||
        whole < INT64_MIN || whole > INT64_MAX)
        return std::nullopt;
    return static_cast<int64_t>(whole);
}

} // namespace

std::optional<Decimal> decimalOf(const Number& n) {
    if (n.isInteger)
        return normalised(Decimal{n.integer, 0});
    if (!std::isfinite(n.real))
        return std::nullopt;
    // An amount of few decimals: the fewest decimals whose digits divide back to the double are
    // the shortest decimal of it, found without printing it.
    for (int k = 0; k <= kFewDecimals; ++k) {
        const double scaled = n.real * kExactPowers[k];
        if (std::fabs(scaled) >= kExactIntegers)
            break;
        const double whole = std::nearbyint(scaled);
        if (whole / kExactPowers[k] == n.real)
            return normalised(Decimal{static_cast<int64_t>(whole), -k});
    }
    // The shortest text that reads back as the double: at most 17 digits and an exponent.
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, n.real).ptr;
    Decimal d;
    bool negative = false;
    int fraction = 0;
    bool point = false;
    const char* p = text;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '-') {
            negative = true;
        } else if (*p == '.') {
            point = true;
        } else {
            d.digits = d.digits * 10 + (*p - '0');
            fraction += point ? 1 : 0;
        }
    }
    int exponent = 0;
    if (p < end)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    d.exponent = exponent - fraction;
    if (negative)
        d.digits = -d.digits;
    return normalised(d);
}

std::optional<Decimal> sum(const Decimal& a, const Decimal& b) {
    const int exponent = std::min(a.exponent, b.exponent);
    const std::optional<__int128> x = scaledTo(a, exponent);
    const std::optional<__int128> y = scaledTo(b, exponent);
    __int128 digits = 0;
    if (!x || !y || __builtin_add_overflow(*x, *y, &digits))
        return std::nullopt;
    return normalised(Decimal{digits, exponent});
}

Decimal product(const Decimal& a, const Decimal& b) {
    __int128 digits = 0;
    if (!__builtin_mul_overflow(a.digits, b.digits, &digits))
        return normalised(Decimal{digits, a.exponent + b.exponent});
    // The product of two magnitudes below 10^38 in four 64-bit limbs, least significant first.
    using u128 = unsigned __int128;
    const u128 x = u128(magnitude(a.digits));
    const u128 y = u128(magnitude(b.digits));
    const uint64_t xs[2] = {uint64_t(x), uint64_t(x >> 64)};
    const uint64_t ys[2] = {uint64_t(y), uint64_t(y >> 64)};
    uint64_t limbs[4] = {};
    for (int i = 0; i < 2; ++i) {
        u128 carry = 0;
        for (int j = 0; j < 2; ++j) {
            const u128 t = u128(xs[i]) * ys[j] + limbs[i + j] + carry;
            limbs[i + j] = uint64_t(t);
            carry = t >> 64;
        }
        limbs[i + 2] = uint64_t(carry);
    }
    // Digits dropped from the end until 38 remain, the last one dropped deciding the rounding.
    int dropped = 0;
    unsigned last = 0;
    const auto wide = [&limbs] {
        return limbs[3] != 0 || limbs[2] != 0 || ((u128(limbs[1]) << 64) | limbs[0]) >= u128(powerOfTen(kMaxDigits));
    };
    while (wide()) {
        u128 rest = 0;
        for (int i = 3; i >= 0; --i) {
            const u128 t = (rest << 64) | limbs[i];
            limbs[i] = uint64_t(t / 10);
            rest = t % 10;
        }
        last = unsigned(rest);
        ++dropped;
    }
    __int128 rounded = __int128((u128(limbs[1]) << 64) | limbs[0]) + (last >= 5 ? 1 : 0);
    if ((a.digits < 0) != (b.digits < 0))
        rounded = -rounded;
    return normalised(Decimal{rounded, a.exponent + b.exponent + dropped});
}

Decimal quotient(const Decimal& a, const Decimal& b) {
    // Long division, one digit at a time, to 38 significant digits. Both magnitudes are first rounded to 37
    // digits, so that ten times a remainder (below the divisor) still fits.
    if (a.digits == 0)
        return Decimal{};
    const Decimal x = roundedToDigits(a, kMaxDigits - 1);
    const Decimal y = roundedToDigits(b, kMaxDigits - 1);
    const __int128 divisor = magnitude(y.digits);
    __int128 rest = magnitude(x.digits);
    __int128 digits = rest / divisor;
    rest %= divisor;
    int exponent = x.exponent - y.exponent;
    while (digits < powerOfTen(kMaxDigits - 1) && (rest != 0 || digits == 0) && exponent > -4 * kMaxDigits) {
        rest *= 10;
        digits = digits * 10 + rest / divisor;
        rest %= divisor;
        --exponent;
    }
    if (rest >= divisor - rest)
        ++digits;
    return normalised(Decimal{(x.digits < 0) != (y.digits < 0) ? -digits : digits, exponent});
}

Decimal roundedToDigits(const Decimal& d, int count) {
    const int excess = digitCount(magnitude(d.digits)) - count;
    return excess > 0 ? roundedTo(d, -(d.exponent + excess)) : d;
}

Decimal roundedTo(const Decimal& d, int scale) {
    const int drop = -scale - d.exponent;
    if (drop <= 0)
        return d;
    if (drop > kMaxDigits)
        return Decimal{};
    const __int128 unit = powerOfTen(drop);
    __int128 digits = d.digits / unit;
    if (magnitude(d.digits % unit) * 2 >= unit)
        digits += d.digits < 0 ? -1 : 1;
    return normalised(Decimal{digits, -scale});
}

bool below(const Decimal& d, int power) {
    const int room = power - d.exponent; // the digits the value may have
    if (d.digits == 0 || room > kMaxDigits)
        return true;
    return room > 0 && magnitude(d.digits) < powerOfTen(room);
}

Number numberOf(const Decimal& d) {
    if (const std::optional<int64_t> whole = wholeOf(d))
        return Number::of(*whole);
    // Digits and a power of ten that a double holds exactly: one division rounds to the nearest double.
    if (d.exponent < 0 && -d.exponent < int(std::size(kExactPowers)) && magnitude(d.digits) < __int128(kExactIntegers))
        return Number::of(static_cast<double>(static_cast<int64_t>(d.digits)) / kExactPowers[-d.exponent]);
    // The nearest double, as parsing the decimal's text rounds it (the text has no point, so no locale applies).
    const std::string text = digitsText(d.digits) + "e" + std::to_string(d.exponent);
    return Number::of(std::strtod(text.c_str(), nullptr));
}

bool isExactNumberText(std::string_view text) {
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(whole) || !digits(fraction) || (!whole.empty() && whole.front() == '0'))
        return false;
    if (point != std::string_view::npos)
        return !fraction.empty() && fraction.back() != '0';
    return !whole.empty();
}

std::string exactTextOf(const Decimal& decimal) {
    // Most decimals are told without their text: a whole one an integer holds, one of at most 15 digits.
    if (decimal.exponent >= 0 ? wholeOf(decimal).has_value() : magnitude(decimal.digits) < powerOfTen(kDoubleDigits))
        return {};
    const Decimal d = normalised(decimal);
    if (d.digits == 0)
        return {};
    std::string digits = digitsText(magnitude(d.digits));
    const int count = int(digits.size());
    // Up to 38 significant digits, the first of them within 38 places of the point on either side.
    if (count + std::max(d.exponent, 0) > kMaxDigits || count + d.exponent < -kMaxDigits)
        return {};
    if (d.exponent >= 0) {
        if (wholeOf(d))
            return {};
        digits.append(size_t(d.exponent), '0');
    } else if (count <= kDoubleDigits) {
        return {};
    } else if (const int whole = count + d.exponent; whole > 0) {
        digits.insert(size_t(whole), 1, '.');
    } else {
        digits.insert(0, std::string(1, '.').append(size_t(-whole), '0'));
    }
    return d.digits < 0 ? "-" + digits : digits;
}

std::optional<Decimal> parseDecimal(std::string_view text) {
    size_t i = 0;
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        ++i;
    __int128 digits = 0;
    int count = 0;   // the significant digits in `digits`
    int pending = 0; // zeros read after them, not yet in `digits`
    int exponent = 0;
    bool point = false;
    bool any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        any = true;
        exponent -= point ? 1 : 0;
        if (c == '0') {
            pending += count > 0 ? 1 : 0;
            continue;
        }
        if (count + pending + 1 > kMaxDigits)
            return std::nullopt;
        digits = digits * powerOfTen(pending + 1) + (c - '0');
        count += pending + 1;
        pending = 0;
    }
    if (!any)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        const char* from = text.data() + i + 1 + (i + 1 < text.size() && text[i + 1] == '+' ? 1 : 0);
        int power = 0;
        const auto [end, ec] = std::from_chars(from, text.data() + text.size(), power);
        if (ec != std::errc() || std::abs(power) > 100000)
            return std::nullopt;
        exponent += power;
        i = size_t(end - text.data());
    }
    if (i != text.size())
        return std::nullopt;
    return normalised(Decimal{negative ? -digits : digits, exponent + pending});
}

int compare(const Decimal& a, const Decimal& b) {
    const int signA = (a.digits > 0) - (a.digits < 0);
    const int signB = (b.digits > 0) - (b.digits < 0);
    if (signA != signB || signA == 0)
        return (signA > signB) - (signA < signB);
    // The power of ten just above each magnitude; equal ones scale to a common exponent within 38 digits.
    const int leadA = a.exponent + digitCount(magnitude(a.digits));
    const int leadB = b.exponent + digitCount(magnitude(b.digits));
    int order = (leadA > leadB) - (leadA < leadB);
    if (order == 0) {
        const int exponent = std::min(a.exponent, b.exponent);
        const __int128 x = magnitude(*scaledTo(a, exponent));
        const __int128 y = magnitude(*scaledTo(b, exponent));
        order = (x > y) - (x < y);
    }
    return signA * order;
}

std::string orderKeyOf(const Decimal& decimal) {
    // A sign byte (negatives below zero below positives), the power of ten above the magnitude, then the
    // digits; a negative's power and digits are complemented and end in a byte above any digit's.
    const Decimal d = normalised(decimal);
    if (d.digits == 0)
        return std::string(1, '\x80');
    const bool negative = d.digits < 0;
    const std::string digits = digitsText(magnitude(d.digits));
    const int lead = std::clamp(d.exponent + int(digits.size()), -0x7FFF, 0x7FFF);
    const auto power = static_cast<uint16_t>(negative ? 0x7FFF - lead : 0x8000 + lead);
    std::string key{negative ? '\x7F' : '\x81', char(power >> 8), char(power & 0xFF)};
    for (const char c : digits)
        key.push_back(negative ? char('9' - c + '0') : c);
    if (negative)
        key.push_back('\xFF');
    return key;
}

} // namespace mavu::sql
