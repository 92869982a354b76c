// Date, time, dataset and control helpers of SysPublic.
#include "common/syspublic/SysPublic.h"

#include <array>
#include <climits>
#include <cmath>
#include <optional>

#include <QStringList>

#include "common/comm/qmComm.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QmDataSet.h"

namespace {

// Pads with zeros to two places, so 5 gives "05"; a number of three digits or more would come out
// whole, which is why formatPattern passes the year modulo 100.
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

/// The value of a text that is a whole number from 0 up, else nothing.
std::optional<int> wholeNumber(const QString& text) {
    // Parsing as a double also admits forms such as "20240305.0". The range is tested before the
    // cast because converting a double outside int's range is undefined behaviour.
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0 || value > INT_MAX || value != std::floor(value)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

/// A date pattern of FormatDateByMask written out: YYYY, YY, MM and DD by the date, the rest copied.
QString formatPattern(QString pattern, const QDate& date) {
    // YYYY has to go before YY, which would otherwise match twice inside it and write the short
    // year double. The replacements are digits only, so a later step can't match what an earlier
    // one wrote.
    return pattern.replace(QStringLiteral("YYYY"), QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')))
        .replace(QStringLiteral("YY"), twoDigits(date.year() % 100))
        .replace(QStringLiteral("MM"), twoDigits(date.month()))
        .replace(QStringLiteral("DD"), twoDigits(date.day()));
}

/// Holds a dataset's controls disabled for a scope.
class ControlsFrozen {
public:
    // Pairing the two calls in constructor and destructor enables the controls again on every way
    // out of the scope, an exception included. Copying is deleted because a second destructor
    // would enable them once too often.
    explicit ControlsFrozen(TQmDataSet& dataSet) : m_dataSet(dataSet) { m_dataSet.DisableControls(); }
    ~ControlsFrozen() { m_dataSet.EnableControls(); }
    ControlsFrozen(const ControlsFrozen&) = delete;
    ControlsFrozen& operator=(const ControlsFrozen&) = delete;

private:
    TQmDataSet& m_dataSet;
};

} // namespace

// Splits the number by decimal position: 20240229 gives year 2024, then 229 / 100 = 2 and 29.
// QDate knows the month lengths, so 20230229 raises. The explicit year bounds are needed because
// QDate itself accepts years beyond 9999 and negative ones.
QDate DateIntToDate(int date) {
    const int year = date / 10000;
    const QDate result(year, date % 10000 / 100, date % 100);
    if (year < 1 || year > 9999 || !result.isValid()) {
        throw MavuError(QStringLiteral("Invalid argument to date encode"));
    }
    return result;
}

// Leading zeros are absent from the number: 93005 is 09:30:05 and 0 is midnight.
QTime TimeIntToTime(int time) {
    const QTime result(time / 10000, time % 10000 / 100, time % 100);
    if (time < 0 || !result.isValid()) {
        throw MavuError(QStringLiteral("Invalid argument to time encode"));
    }
    return result;
}

// The inverse of DateIntToDate for the dates that one accepts.
int DateToDateInt(const QDate& date) {
    return date.year() * 10000 + date.month() * 100 + date.day();
}

// Goes through a real date, so month and year ends carry over: 20240228 plus 2 days is 20240301.
// An invalid start date raises MavuError from DateIntToDate.
int DateIntAddDays(int date, int days) {
    return DateToDateInt(DateIntToDate(date).addDays(days));
}

int DateIntSubDays(int date, int days) {
    // Widening to 64 bits before the negation keeps the smallest int from overflowing.
    return DateToDateInt(DateIntToDate(date).addDays(-qint64(days)));
}

// Meant for display, so it never passes on a MavuError: "20240305" becomes "2024-03-05", while
// "20241340" (month 13), "0" and an empty text come back as they were.
QString DateIntToText(const QString& text) {
    const std::optional<int> value = wholeNumber(text);
    if (!value) {
        return text;
    }
    try {
        const QDate date = DateIntToDate(*value);
        return QStringLiteral("%1-%2-%3")
            .arg(date.year(), 4, 10, QLatin1Char('0'))
            .arg(twoDigits(date.month()), twoDigits(date.day()));
    } catch (const MavuError&) {
        return text;
    }
}

// Works as DateIntToText does: "93005" becomes "09:30:05" and "0" becomes "00:00:00", but "250000"
// stays unchanged because hour 25 is refused.
QString TimeIntToText(const QString& text) {
    const std::optional<int> value = wholeNumber(text);
    if (!value) {
        return text;
    }
    try {
        const QTime time = TimeIntToTime(*value);
        return twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute()) + QLatin1Char(':') +
               twoDigits(time.second());
    } catch (const MavuError&) {
        return text;
    }
}

QString FormatDateByMask(const QString& mask, const QDate& date) {
    // Longer patterns first, so that "YYYYMMDD" is never read as "YY" + "YYMMDD".
    static const std::array<QString, 12> patterns = {
        QStringLiteral("YYYYMMDD"),       QStringLiteral("YYYY-MM-DD"),   QStringLiteral("YYYY.MM.DD"),
        QStringLiteral("YYYY年MM月DD日"), QStringLiteral("YYMMDD"),       QStringLiteral("YY-MM-DD"),
        QStringLiteral("YY.MM.DD"),       QStringLiteral("YY年MM月DD日"), QStringLiteral("MMDD"),
        QStringLiteral("MM-DD"),          QStringLiteral("MM.DD"),        QStringLiteral("MM月DD日")};
    QString text = mask;
    for (const QString& pattern : patterns) {
        // The mask may be in any letter case, but formatPattern gets the upper-case pattern from
        // the list, which its case-sensitive replacements rely on. A mask holding none of the
        // listed forms, such as "YYYY/MM/DD", passes through unchanged.
        text.replace(pattern, formatPattern(pattern, date), Qt::CaseInsensitive);
    }
    const QString mdd = QStringLiteral("MDD");
    if (mask.contains(mdd, Qt::CaseInsensitive)) {
        // The month is one hexadecimal digit, so that October to December still take one place: 5
        // December gives "C05". This runs after the list, when an "MMDD" in the mask has already
        // been replaced and no longer offers an "MDD" to match.
        text.replace(mdd, QString::number(date.month(), 16).toUpper() + twoDigits(date.day()), Qt::CaseInsensitive);
    }
    return text;
}

QString FormatDateIntByMask(const QString& mask, int date) {
    return FormatDateByMask(mask, DateIntToDate(date));
}

bool LocateRecord(TQmDataSet& dataSet, const QString& keyFields, const QVariantList& keyValues,
                  TLocateOptions options) {
    // An empty keyFields still splits into one empty name, so it counts as one field in the size
    // check below.
    const QStringList names = keyFields.split(QLatin1Char(';'));
    if (names.size() != keyValues.size()) {
        throw MavuError(QStringLiteral("Locate: %1 key fields but %2 values").arg(names.size()).arg(keyValues.size()));
    }
    std::vector<TField*> fields;
    for (const QString& name : names) {
        // The fields are looked up once, before the scan; each AsString in matches then reads the
        // record the dataset stands on at that moment.
        fields.push_back(dataSet.FieldByName(name.trimmed()));
    }
    const Qt::CaseSensitivity cs = options & loCaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const auto matches = [&] {
        for (size_t i = 0; i < fields.size(); ++i) {
            const QString value = fields[i]->AsString();
            const QString key = keyValues[static_cast<qsizetype>(i)].toString();
            // All fields must match. With loPartialKey the field's text only has to begin with the
            // key, so an empty key matches any value.
            if (options & loPartialKey ? !value.startsWith(key, cs) : value.compare(key, cs) != 0) {
                return false;
            }
        }
        return true;
    };
    if (dataSet.IsEmpty()) {
        return false;
    }
    // The bookmark must be taken before First moves the cursor. A match returns with the cursor on
    // the found record; only a failed scan goes back, still with the controls disabled.
    const TBookmark start = dataSet.GetBookmark();
    const ControlsFrozen frozen(dataSet);
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        if (matches()) {
            return true;
        }
    }
    dataSet.GotoBookmark(start);
    return false;
}

void GetKeyFieldValues(TQmDataSet* dataSet, const QString& keyList, TKeyFields& keys) {
    // Clearing first means that each early return leaves an empty list, which LocateKeyFields
    // treats as nothing to do, rather than keys of an earlier call.
    keys.clear();
    if (keyList.trimmed().isEmpty() || !dataSet || !dataSet->Active() || dataSet->IsEmpty()) {
        return;
    }
    for (const QString& name : keyList.split(QLatin1Char(';'))) {
        keys.push_back({name, dataSet->FieldByName(name)->AsString()});
    }
}

void LocateKeyFields(TQmDataSet* dataSet, const TKeyFields& keys) {
    // Without the check for empty keys, the joined name list would be "", which LocateRecord
    // counts as one field against no values and raises.
    if (!dataSet || keys.empty()) {
        return;
    }
    QStringList names;
    QVariantList values;
    for (const TKeyField& key : keys) {
        names.append(key.FieldName);
        values.append(key.Value);
    }
    // No options are passed, so the comparison is exact and case-sensitive. The result is dropped:
    // if no record matches, the dataset simply stays where it was.
    LocateRecord(*dataSet, names.join(QLatin1Char(';')), values);
}
