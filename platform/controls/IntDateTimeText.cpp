/*
 * Turns whole-number dates and times into readable text, choosing the form by the field's name.
 * IntDateTimeText() tests the name and hands the text to IntDateText() or IntTimeText(), which
 * split the number into digit pairs and give back the stored text when the result is no real date
 * or time.
 */
#include "platform/controls/IntDateTimeText.h"

#include <optional>

#include <QDate>
#include <QTime>

namespace {

bool isIntField(const QString& field, QLatin1StringView suffix) {
    // Prefix and suffix are counted apart, so the shortest date name is "l_date", with 6
    // characters.
    return field.startsWith(QLatin1StringView("l_"), Qt::CaseInsensitive) && field.size() >= suffix.size() + 2 &&
           field.endsWith(suffix, Qt::CaseInsensitive);
}

/// The whole number of a stored text; none for a blank, a fraction or anything else.
std::optional<qlonglong> wholeNumber(const QString& stored) {
    bool ok = false;
    const qlonglong value = stored.trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(value) : std::nullopt;
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

bool IsIntDateField(const QString& field) {
    return isIntField(field, QLatin1StringView("date"));
}

bool IsIntTimeField(const QString& field) {
    return isIntField(field, QLatin1StringView("time"));
}

QString IntDateText(const QString& stored) {
    if (stored.trimmed().isEmpty()) {
        return {};
    }
    const std::optional<qlonglong> value = wholeNumber(stored);
    if (!value) {
        return stored;
    }
    // Tested before the range below, which would otherwise return the text "0".
    if (*value == 0) {
        return {};
    }
    // 20240305 gives 20240305 / 10000 = 2024, 202403 % 100 = 3 and 20240305 % 100 = 5.
    const QDate date(static_cast<int>(*value / 10000), static_cast<int>(*value / 100 % 100),
                     static_cast<int>(*value % 100));
    // The range is tested on the full 64-bit value, as the narrowing to int above could make a
    // valid year of a huge number. It also keeps the year at four digits, so it needs no padding.
    if (*value < 10000101 || *value > 99991231 || !date.isValid()) {
        return stored;
    }
    return QString::number(date.year()) + u'-' + twoDigits(date.month()) + u'-' + twoDigits(date.day());
}

QString IntTimeText(const QString& stored) {
    if (stored.trimmed().isEmpty()) {
        return {};
    }
    const std::optional<qlonglong> value = wholeNumber(stored);
    // Zero passes, unlike in a date: it is midnight, "00:00:00".
    if (!value || *value < 0 || *value > 235959) {
        return stored;
    }
    const QTime time(static_cast<int>(*value / 10000), static_cast<int>(*value / 100 % 100),
                     static_cast<int>(*value % 100));
    // The range alone lets 126000 through; its minute of 60 fails here.
    if (!time.isValid()) {
        return stored;
    }
    return twoDigits(time.hour()) + u':' + twoDigits(time.minute()) + u':' + twoDigits(time.second());
}

QString IntDateTimeText(const QString& field, const QString& stored) {
    if (IsIntDateField(field)) {
        return IntDateText(stored);
    }
    if (IsIntTimeField(field)) {
        return IntTimeText(stored);
    }
    return stored;
}
