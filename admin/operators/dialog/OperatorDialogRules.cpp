/*
 * Holds the operator dialog's rules that work on plain values without a database: input checks,
 * dependent fund-right digits, login numbers and list item texts. The functions share no state.
 * Refusals come back as a false result, a message or an empty string, so callers must look at the
 * result before using it. ListColumn and ListItemCode belong together through the common column
 * width.
 */
#include "admin/operators/dialog/OperatorDialogRules.h"

#include <QVariant>

namespace {

constexpr int kListColumn = 20;
constexpr int kSequenceLimit = 10000;

bool hasSeparatorInside(const QString& text, QChar separator) {
    const qsizetype at = text.indexOf(separator);
    return at > 0 && at < text.size() - 1;
}

// Commas are skipped, so "1,2,5" and "125" give the same digits.
QStringList digitsOf(const QString& codes) {
    QStringList digits;
    for (const QChar c : codes) {
        if (c != u',')
            digits.append(QString(c));
    }
    return digits;
}

} // namespace

bool IsDomainUserName(const QString& text) {
    const bool slash = text.contains(u'/');
    const bool backslash = text.contains(u'\\');
    // Equal flags mean that the text has neither separator or both.
    if (slash == backslash)
        return false;
    return hasSeparatorInside(text, slash ? u'/' : u'\\');
}

QString TimeWindowRefusal(const std::vector<TTimeWindow>& existing, int begin, int end) {
    if (begin >= end)
        return QStringLiteral("终止时间须大于起始时间！");
    for (const TTimeWindow& window : existing) {
        // Both comparisons include equality: after a window 90000 to 120000, one that begins at
        // 120000 is refused.
        if (window.End >= begin && end >= window.Begin)
            return QStringLiteral("输入的时间段与已有的时间段不能有重叠！");
    }
    return {};
}

QString FundRightsAfterChange(const QString& previous, const QString& chosen) {
    const QStringList before = digitsOf(previous);
    QStringList now = digitsOf(chosen);
    const auto added = [&](const char* digit) {
        return now.contains(QLatin1String(digit)) && !before.contains(QLatin1String(digit));
    };
    const auto removed = [&](const char* digit) {
        return before.contains(QLatin1String(digit)) && !now.contains(QLatin1String(digit));
    };
    const auto addInFront = [&](const char* digit) {
        if (!now.contains(QLatin1String(digit)))
            now.prepend(QLatin1String(digit));
    };
    // Removals run before additions, and the lambdas read `now` as it stands at that moment. Going
    // from "1" to "5" removes 1, which also drops 5, so 5 no longer counts as added and the result
    // is empty. Going from "" to "5" gives "125".
    if (removed("1")) {
        for (const char* digit : {"2", "3", "5"})
            now.removeAll(QLatin1String(digit));
    }
    if (removed("2"))
        now.removeAll(QStringLiteral("5"));
    if (added("5")) {
        addInFront("2");
        addInFront("1");
    }
    if ((added("2") || added("3")) && !now.contains(QStringLiteral("1")))
        addInFront("1");
    // The picker lists its items in digit order, and so does the stored text.
    now.sort();
    return now.join(QString());
}

QString LoginNumberPrefix(const QString& orgCode) {
    return orgCode.rightJustified(4, u'0');
}

// With prefix "0007" and "0012" as the largest sequence, the result is "00070013". A null or blank
// sequence starts at 1.
QString NextLoginNumber(const QString& prefix, const QVariant& maxSequence) {
    int next = 1;
    if (!maxSequence.isNull() && !maxSequence.toString().trimmed().isEmpty())
        next = maxSequence.toString().trimmed().toInt() + 1;
    if (next >= kSequenceLimit)
        return {};
    return prefix + QString::number(next).rightJustified(4, u'0');
}

bool IsStationIp(const QString& text) {
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part) {
            // isDigit also accepts digits of other scripts; the second test limits the part to 0
            // to 9.
            if (!c.isDigit() || c.unicode() > '9')
                return false;
        }
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

QString ListColumn(const QString& text) {
    return text.leftJustified(kListColumn, u' ');
}

// Reads back what ListColumn padded, so a code must fit into 20 characters to return whole.
QString ListItemCode(const QString& item) {
    return item.left(kListColumn).trimmed();
}
