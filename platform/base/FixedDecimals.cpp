#include "platform/base/FixedDecimals.h"

#include <charconv>
#include <cmath>

void AppendFixedDecimals(QString& out, double value, int decimals) {
    // Qt writes a negative zero as zero.
    if (value == 0) {
        out += u'0';
        if (decimals > 0) {
            out += u'.';
            out.resize(out.size() + decimals, u'0');
        }
        return;
    }
    // The two differ only where the value lies exactly halfway between two last decimals (an odd multiple of
    // 2^-(decimals + 1)): Qt rounds those away from zero and to_chars to even, so they take Qt's path.
    const double scaled = std::ldexp(value, decimals + 1);
    if (std::isfinite(scaled) && std::trunc(scaled) == scaled && std::fmod(scaled, 2.0) != 0) {
        out += QString::number(value, 'f', decimals);
        return;
    }
    char digits[400];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    out += QLatin1StringView(digits, qsizetype(written.ptr - digits));
}
