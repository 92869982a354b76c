#include "platform/dataset/FieldConvert.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/base/MavuError.h"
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
    // 15 significant digits as "d.dddddddddddddde±x", then laid out the way ffGeneral does.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    const char* p = buf;
    QString sign;
    if (*p == '-') {
        sign = QStringLiteral("-");
        ++p;
    }
    QString digits;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            digits.append(QLatin1Char(*p));
        }
    }
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0'))) {
        digits.chop(1);
    }
    if (exponent >= 15 || exponent < -5) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1) {
            mantissa += QLatin1Char('.') + digits.mid(1);
        }
        return sign + mantissa + QLatin1Char('E') + QString::number(exponent);
    }
    if (exponent < 0) {
        return sign + QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    }
    if (digits.size() <= exponent + 1) {
        return sign + digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
    }
    return sign + digits.left(exponent + 1) + QLatin1Char('.') + digits.mid(exponent + 1);
}

QString dateTimeToStr(const QDateTime& v) {
    if (!v.isValid()) {
        return {};
    }
    return v.toString(v.time().msecsSinceStartOfDay() == 0 ? QStringLiteral("yyyy-MM-dd")
                                                           : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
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
        return mavu::sql::toJulianDay(v.toDateTime());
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
