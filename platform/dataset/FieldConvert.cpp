#include "platform/dataset/FieldConvert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/base/MavuError.h"
#include "platform/base/PlainNumber.h"
#include "platform/base/Variant.h"
#include "platform/sql/functions/JulianDay.h"

namespace mavu::dataset {
namespace {

bool isDateTime(const QVariant& v) {
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

MavuError invalidText(const QString& text, const char* what) {
    return MavuError(QStringLiteral("'%1' is not a valid %2").arg(text, QLatin1String(what)));
}

} // namespace

QString floatToStr(double v) {
    if (std::isnan(v)) {
        return QStringLiteral("NAN");
    }
    if (std::isinf(v)) {
        return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    }
    if (v == 0) {
        return QStringLiteral("0");
    }
    // 15 significant digits as "d.dddddddddddddde±x", then laid out the way ffGeneral does, in
    // one buffer so that the text is made once.
    char scientific[32];
    char* const end =
        std::to_chars(scientific, scientific + sizeof scientific, std::fabs(v), std::chars_format::scientific, 14).ptr;
    const char* const e = std::find(scientific, end, 'e');
    char digits[16];
    int count = 0;
    for (const char* p = scientific; p < e; ++p) {
        if (*p != '.') {
            digits[count++] = *p;
        }
    }
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);

    char out[48];
    int n = 0;
    const auto put = [&](const char* from, int length) {
        std::copy(from, from + length, out + n);
        n += length;
    };
    const auto zeros = [&](int length) {
        std::fill(out + n, out + n + length, '0');
        n += length;
    };
    if (v < 0) {
        out[n++] = '-';
    }
    if (exponent >= 15 || exponent < -5) {
        put(digits, 1);
        if (count > 1) {
            out[n++] = '.';
            put(digits + 1, count - 1);
        }
        out[n++] = 'E';
        n = int(std::to_chars(out + n, out + sizeof out, exponent).ptr - out);
    } else if (exponent < 0) {
        put("0.", 2);
        zeros(-exponent - 1);
        put(digits, count);
    } else if (count <= exponent + 1) {
        put(digits, count);
        zeros(exponent + 1 - count);
    } else {
        put(digits, exponent + 1);
        out[n++] = '.';
        put(digits + exponent + 1, count - exponent - 1);
    }
    return QString::fromLatin1(out, n);
}

QString dateTimeToStr(const QDateTime& v) {
    if (!v.isValid()) {
        return {};
    }
    return v.toString(v.time().msecsSinceStartOfDay() == 0 ? QStringLiteral("yyyy-MM-dd")
                                                           : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString dateCellText(const mavu::sql::ResultSet& rows, size_t row, size_t col) {
    mavu::sql::WallClock clock{};
    if (!rows.dateParts(row, col, clock.date, clock.msecsOfDay)) {
        return {};
    }
    if (clock.date.year() < 1 || clock.date.year() > 9999) {
        return dateTimeToStr(rows.dateTime(row, col));
    }
    char out[19];
    mavu::sql::writeWallClock(clock, out);
    return QString::fromLatin1(out, clock.msecsOfDay == 0 ? 10 : 19);
}

QString textOf(const QVariant& v) {
    if (v.isNull()) {
        return {};
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        return floatToStr(v.toDouble());
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return dateTimeToStr(v.toDateTime());
    default:
        return v.toString();
    }
}

qlonglong integerOf(const QVariant& v) {
    if (v.isNull()) {
        return 0;
    }
    if (isDateTime(v)) {
        throw invalidText(textOf(v), "integer value");
    }
    if (v.typeId() == QMetaType::Double) {
        return static_cast<qlonglong>(std::nearbyint(v.toDouble()));
    }
    if (mavu::isNumericVariant(v)) {
        return v.toLongLong();
    }
    if (v.typeId() == QMetaType::QString) {
        if (const std::optional<qlonglong> plain =
                PlainNumber<qlonglong>(*static_cast<const QString*>(v.constData()))) {
            return *plain;
        }
    }
    const QString text = v.toString();
    bool ok = false;
    const qlonglong result = text.trimmed().toLongLong(&ok);
    if (!ok) {
        throw invalidText(text, "integer value");
    }
    return result;
}

double floatOf(const QVariant& v) {
    if (v.isNull()) {
        return 0;
    }
    if (isDateTime(v)) {
        return mavu::sql::Value::date(v.toDateTime()).toReal();
    }
    if (mavu::isNumericVariant(v)) {
        return v.toDouble();
    }
    const QString text = v.toString();
    bool ok = false;
    const double result = text.trimmed().toDouble(&ok);
    if (!ok) {
        throw invalidText(text, "floating point value");
    }
    return result;
}

QDateTime dateTimeOf(const QVariant& v) {
    if (v.isNull()) {
        return {};
    }
    if (isDateTime(v)) {
        return v.toDateTime();
    }
    if (mavu::isNumericVariant(v)) {
        return mavu::sql::fromJulianDay(v.toDouble());
    }
    const QString text = v.toString().trimmed();
    QDateTime result = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!result.isValid()) {
        result = QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).startOfDay();
    }
    if (!result.isValid()) {
        throw invalidText(v.toString(), "date and time");
    }
    return result;
}

bool booleanOf(const QVariant& v) {
    if (v.isNull()) {
        return false;
    }
    if (mavu::isNumericVariant(v)) {
        return v.toDouble() != 0;
    }
    const QString text = v.toString().trimmed();
    const QChar first = text.isEmpty() ? QChar() : text.at(0).toUpper();
    if (first == QLatin1Char('T') || first == QLatin1Char('Y') || first == QLatin1Char('1')) {
        return true;
    }
    if (first == QLatin1Char('F') || first == QLatin1Char('N') || first == QLatin1Char('0')) {
        return false;
    }
    throw invalidText(v.toString(), "boolean value");
}

} // namespace mavu::dataset
