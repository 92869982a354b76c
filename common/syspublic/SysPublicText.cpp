// Text and number helpers of SysPublic.
#include "common/syspublic/SysPublic.h"

#include <cmath>

#include <QStringList>

#include "common/comm/qmComm.h"
#include "platform/base/MavuError.h"
#include "platform/sysinfo/SystemSources.h"

namespace {

/// Tolerance of a comparison, chosen by the signed value of its first operand.
long double Eps(long double x) {
    return x > 10 ? 0.00001L : 0.000000001L;
}

} // namespace

// Both values are evaluated by the caller whatever the condition, so neither may depend on it
// being true or false.
QVariant IfThenVar(bool condition, const QVariant& trueValue, const QVariant& falseValue) {
    return condition ? trueValue : falseValue;
}

void CutFirstField(QString& part, QString& s, const QString& sep) {
    // An empty separator counts as not found. indexOf would report it at 0, and a caller cutting
    // fields until s is empty would never finish.
    const qsizetype at = sep.isEmpty() ? -1 : s.indexOf(sep);
    if (at < 0) {
        part = s;
        s.clear();
        return;
    }
    part = s.left(at);
    // Repeated calls walk a list: "a;b;c" gives "a" and leaves "b;c". Part is taken first because
    // this line overwrites s.
    s = s.mid(at + sep.size());
}

// Unlike CutFirstField, a missing separator gives "" here, not the whole text.
QString StrBefore(const QString& s, const QString& sep) {
    const qsizetype at = sep.isEmpty() ? -1 : s.indexOf(sep);
    return at < 0 ? QString() : s.left(at);
}

QString StrAfter(const QString& s, const QString& sep) {
    const qsizetype at = sep.isEmpty() ? -1 : s.indexOf(sep);
    // Only the first separator counts: "a=b=c" with "=" gives "b=c".
    return at < 0 ? QString() : s.mid(at + sep.size());
}

int CountSubStr(const QString& s, const QString& sub) {
    if (sub.isEmpty()) {
        return 0;
    }
    int count = 0;
    // Advancing by one character, not by the length of sub, is what counts overlaps: "aa" occurs
    // twice in "aaa".
    for (qsizetype at = s.indexOf(sub); at >= 0; at = s.indexOf(sub, at + 1)) {
        ++count;
    }
    return count;
}

QString DeleteChars(const QString& s, const QString& chars, const QString& sep) {
    if (sep.isEmpty()) {
        QString result;
        for (const QChar c : s) {
            if (!chars.contains(c)) {
                result.append(c);
            }
        }
        return result;
    }
    QStringList items;
    // The step relies on one-character items and does not check the separators: "1,2,3" is read at
    // 0, 2 and 4, and deleting "2" gives "1,3".
    for (qsizetype i = 0; i < s.size(); i += 1 + sep.size()) {
        if (!chars.contains(s.at(i))) {
            items.append(s.at(i));
        }
    }
    return items.join(sep);
}

QString ReplaceAllStr(const QString& s, const QString& oldText, const QString& newText) {
    // QString::replace with an empty search text would insert newText around every character.
    if (oldText.isEmpty()) {
        return s;
    }
    QString result = s;
    return result.replace(oldText, newText, Qt::CaseSensitive);
}

// A decimal such as "12.5" or a value beyond int's range fails to parse and also gives 0, so a
// result of 0 does not prove that the text was a zero.
int FormattedStrToInt(const QString& s) {
    bool ok = false;
    const int value = RemoveThousandSep(s).toInt(&ok);
    return ok ? value : 0;
}

double FormattedStrToFloat(const QString& s) {
    bool ok = false;
    const double value = RemoveThousandSep(s).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

bool IsValidFloat(const QString& s) {
    bool ok = false;
    const double value = s.toDouble(&ok);
    return ok && std::isfinite(value);
}

bool IsValidInt64(const QString& s) {
    bool ok = false;
    s.toLongLong(&ok);
    return ok;
}

bool IsValidDateInt(const QString& s) {
    bool ok = false;
    // Parsed as an int, so "20240305.0" is refused here although DateIntToText accepts it.
    const int value = s.toInt(&ok);
    if (!ok) {
        return false;
    }
    try {
        qmIntToDate(value, QStringLiteral("-"));
        return true;
    } catch (const MavuError&) {
        return false;
    }
}

QString GetLastErrorText() {
    const mavu::sysinfo::OsError error = mavu::sysinfo::sources().lastError();
    return QString::number(error.code) + QLatin1Char(':') + error.text;
}

QString GetHostIPAddress() {
    return GetHostIp();
}

std::int64_t SafeTrunc(double x) {
    // The nudge absorbs binary error: 0.29 * 100 is slightly below 29 and still gives 29. Zero
    // takes the minus branch and truncates back to 0. The result must fit 64 bits, or the cast is
    // undefined.
    return static_cast<std::int64_t>(std::trunc(x > 0 ? x + 0.000001 : x - 0.000001));
}

double RoundToDigits(std::int8_t digit, double value) {
    const long double p = std::pow(10.0L, static_cast<long double>(digit));
    // The nudge is added whatever the sign: at digit 0, 2.5 becomes 2.500001 and rounds to 3,
    // while -2.5 becomes -2.499999 and rounds to -2.
    const long double e = digit < 0 ? std::pow(10.0L, static_cast<long double>(digit - 6)) : 0.000001L;
    // nearbyint keeps the processor's default rounding: ties to even.
    return static_cast<double>(std::nearbyint(value / p + e) * p);
}

bool FloatEqual(long double a, long double b) {
    return std::fabs(a - b) < Eps(a);
}

bool FloatGreater(long double a, long double b) {
    return a - b > Eps(a);
}

bool FloatLess(long double a, long double b) {
    // The operands are swapped, so b selects the tolerance here.
    return FloatGreater(b, a);
}

bool FloatGreaterEqual(long double a, long double b) {
    // Both tests take their tolerance from a, so 100 passes against 100.000005.
    return FloatGreater(a, b) || FloatEqual(a, b);
}

bool FloatLessEqual(long double a, long double b) {
    return FloatLess(a, b) || FloatEqual(a, b);
}
