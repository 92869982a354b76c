#include <algorithm>
#include <array>
#include <cmath>

#include <QDate>

#include "common/comm/qmComm.h"
#include "platform/base/MavuError.h"

namespace {

// Field texts are split on characters, not on GBK bytes: a double-byte character whose trail byte
// equals the separator byte (弢 is 0x8F 0x7C, '|' is 0x7C) is never cut, and no placeholder is needed.
struct FieldSpan {
    qsizetype start;
    qsizetype end; ///< the separator's position, or the text's end
};

FieldSpan nextField(const QString& text, qsizetype start, QChar separator) {
    const qsizetype found = text.indexOf(separator, start);
    return {start, found < 0 ? text.size() : found};
}

// "1234567" as "1,234,567"; digits without sign.
QString groupThousands(const QString& digits) {
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += QLatin1Char(',');
        }
        grouped += digits[i];
    }
    return grouped;
}

// A number text as QString::number writes it ("-1234.50") with its integer part grouped; a value that
// rounds to zero carries no sign.
QString groupNumberText(const QString& number) {
    const bool negative = number.startsWith(QLatin1Char('-'));
    const QString magnitude = negative ? number.mid(1) : number;
    const qsizetype point = magnitude.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? magnitude : magnitude.left(point);
    const QString fraction = point < 0 ? QString() : magnitude.mid(point);
    const bool zero = std::none_of(magnitude.begin(), magnitude.end(), [](QChar c) { return c >= '1' && c <= '9'; });
    return (negative && !zero ? QStringLiteral("-") : QString()) + groupThousands(integerPart) + fraction;
}

const std::array<QString, 10>& numerals() {
    static const std::array<QString, 10> table = {
        QStringLiteral("零"), QStringLiteral("壹"), QStringLiteral("贰"), QStringLiteral("叁"), QStringLiteral("肆"),
        QStringLiteral("伍"), QStringLiteral("陆"), QStringLiteral("柒"), QStringLiteral("捌"), QStringLiteral("玖")};
    return table;
}

// Position 0 is the trillions, 4 the hundred millions, 8 the ten thousands, 12 the yuan, 14 the cent.
const std::array<QString, 15>& units() {
    static const std::array<QString, 15> table = {
        QStringLiteral("万"), QStringLiteral("仟"), QStringLiteral("佰"), QStringLiteral("拾"), QStringLiteral("亿"),
        QStringLiteral("仟"), QStringLiteral("佰"), QStringLiteral("拾"), QStringLiteral("万"), QStringLiteral("仟"),
        QStringLiteral("佰"), QStringLiteral("拾"), QStringLiteral("元"), QStringLiteral("角"), QStringLiteral("分")};
    return table;
}

constexpr int kUnitCount = 15;
constexpr int kYuanPosition = 12;
constexpr int kHundredMillionPosition = 4;
constexpr int kTenThousandPosition = 8;

} // namespace

QString SplitField(const QString& text, int index, QChar separator) {
    qsizetype start = 0;
    for (int i = 0; start < text.size(); ++i) {
        const FieldSpan field = nextField(text, start, separator);
        if (i == index) {
            return text.mid(field.start, field.end - field.start);
        }
        start = field.end + 1;
    }
    return QString();
}

void ReplaceField(QString& text, const QString& newValue, int index, QChar separator) {
    const QString old = text;
    text.clear();
    qsizetype start = 0;
    for (int i = 0; i <= index || start < old.size(); ++i) {
        const FieldSpan field = nextField(old, start, separator);
        text += i == index ? newValue : old.mid(field.start, field.end - field.start);
        text += separator;
        start = field.end + 1;
    }
}

QString qmIntToDate(int dateInt, const QString& separator) {
    const int year = dateInt / 10000;
    const int month = (dateInt % 10000) / 100;
    const int day = dateInt % 100;
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day)) {
        throw MavuError(QStringLiteral("[qmIntToDate]该整数(%1)不能转换日期!").arg(dateInt));
    }
    const QLatin1Char zero('0');
    return QStringLiteral("%1").arg(year, 4, 10, zero) + separator + QStringLiteral("%1").arg(month, 2, 10, zero) +
           separator + QStringLiteral("%1").arg(day, 2, 10, zero);
}

QString FormatAmount(bool threeDecimals, double value) {
    return FormatDecimals(threeDecimals ? 3 : 2, value);
}

QString FormatDecimals(int decimals, double value) {
    return groupNumberText(QString::number(value, 'f', decimals));
}

QString FormatQuantity(qint64 value) {
    return groupNumberText(QString::number(value));
}

QString RemoveThousandSep(const QString& text) {
    return QString(text).remove(QLatin1Char(','));
}

QString AmountToChinese(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude > 9999900000000.0) {
        const QString amount = FormatAmount(false, magnitude);
        return value < 0 ? QStringLiteral("-") + amount : amount;
    }
    if (magnitude < 0.01) {
        return numerals()[0];
    }
    QString result = value < 0 ? QStringLiteral("负") : QString();
    // Rounded to cents with the default rounding mode (halves to even).
    const QString digits = QString::number(static_cast<qint64>(std::nearbyint(magnitude * 100)));
    const int count = static_cast<int>(digits.size());
    const int first = kUnitCount - count; // unit position of the leftmost digit
    const QChar zero = QLatin1Char('0');
    // 万 is left out when a hundred-million digit exists and the ten-million to ten-thousand digits are all 0.
    bool dropTenThousand = count > 10;
    for (int k = kHundredMillionPosition + 1; dropTenThousand && k <= kTenThousandPosition; ++k) {
        dropTenThousand = digits[k - first] == zero;
    }
    for (int j = 0; j < count; ++j) {
        const int position = first + j;
        const QChar digit = digits[j];
        if (digit != zero) {
            result += numerals()[digit.digitValue()] + units()[position];
            continue;
        }
        if (position == kYuanPosition || position == kHundredMillionPosition ||
            (position == kTenThousandPosition && !dropTenThousand)) {
            result += units()[position];
        }
        if (j < count - 1 && digits[j + 1] != zero) {
            result += numerals()[0];
        }
    }
    if (digits.back() == zero) {
        result += QStringLiteral("整");
    }
    return result;
}
