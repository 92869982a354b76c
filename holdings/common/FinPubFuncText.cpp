/*
 * Small helpers for the other routines: logging that cannot throw, checks and formatting of lists
 * meant for SQL, reading one column as text, rounding by mode, and cutting or splitting strings.
 * The list checks and InItems belong together: a list is to be validated first and turned into the
 * items of an IN clause after that. Failures inside the SQL reader end in the log, so its callers
 * see only an empty text.
 */
#include <cmath>
#include <cstdint>
#include <memory>

#include <QRegularExpression>

#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace finpubfunc {

// Catch blocks call this before they return their own answer, so an exception from the log writer
// must not get out.
void LogQuietly(int level, const QString& text) noexcept {
    try {
        WriteHostLog(level, text);
    } catch (...) {
        // A host without its log writer loses the line; the routine's own answer stands.
    }
}

// Accepts blanks around the numbers and a minus sign, as in "7, -8". An empty list or a trailing
// comma fails.
bool IsIdList(const QString& ids) {
    static const QRegularExpression kIds(QStringLiteral("^\\s*-?\\d+\\s*(,\\s*-?\\d+\\s*)*$"));
    return kIds.match(ids).hasMatch();
}

// Neither blanks nor quotes are accepted, and at least one code is needed.
bool IsCodeList(const QString& codes) {
    static const QRegularExpression kCodes(QStringLiteral("^[A-Za-z0-9_.\\-]+(,[A-Za-z0-9_.\\-]+)*$"));
    return kCodes.match(codes).hasMatch();
}

// Unquoted items are rewritten as integers, so " 7, 08" becomes "7,8". An item that is no number
// would become 0, hence the need for IsIdList beforehand.
QString InItems(const QString& list, bool quoted) {
    QStringList items;
    for (const QString& item : list.split(u',')) {
        items.append(quoted ? QuotedStr(item) : QString::number(item.trimmed().toLongLong()));
    }
    return items.join(u',');
}

} // namespace finpubfunc

namespace {

/// The scaled value itself when it lies within a millionth of a whole number, so that 1.1 x 100 (110.00000000000001
/// in binary) neither rounds up to 111 nor 1.01 x 100 truncates to 100.
long double scaledWhole(long double scaled) {
    const long double whole = std::nearbyint(scaled);
    return std::fabs(scaled - whole) < 1e-6L ? whole : scaled;
}

} // namespace

void GetSqlFieldText(const QString& sql, int fieldIndex, const QString& separator, QString& text) {
    // Cleared before the query, so that a failed statement does not leave an old value behind. The
    // caller cannot tell a failure from a result without rows.
    text.clear();
    try {
        const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql);
        QStringList values;
        for (; !query->Eof(); query->Next()) {
            values.append(query->Fields(fieldIndex)->AsString());
        }
        // The separator loses its blanks: ", " joins as ",".
        text = values.join(separator.trimmed());
    } catch (const std::exception& error) {
        finpubfunc::LogQuietly(0, QStringLiteral("FinPubFunc执行sql语句失败!") + errorMessage(error) +
                                      QStringLiteral(" The Sql is:") + sql);
    }
}

double RoundByMode(int digits, int mode, double value) {
    const long double scale = std::pow(10.0L, digits);
    switch (mode) {
    case 0:
        // The sign is turned because RoundToDigits takes the power of ten to round to: 2 decimals
        // are -2.
        return RoundToDigits(static_cast<std::int8_t>(-digits), value);
    case 1:
        // The cast drops the fraction towards zero; the scaled value has to fit into 64 bits.
        return static_cast<double>(static_cast<long double>(static_cast<std::int64_t>(scaledWhole(value * scale))) /
                                   scale);
    case 2:
        return static_cast<double>(std::ceil(scaledWhole(value * scale)) / scale);
    default:
        return 0;
    }
}

QString CutStrByBytes(const QString& text, int maxBytes) {
    return gbkLeft(text, maxBytes);
}

// "AB" with "," gives "A,B"; blanks at the ends are dropped first, and there is no separator after
// the last character.
QString SplitChars(const QString& text, const QString& separator) {
    const QString trimmed = text.trimmed();
    QStringList characters;
    for (int i = 0; i < trimmed.size(); ++i) {
        // A surrogate pair is one character in two units and must stay together, or the separator
        // would break it.
        const int length = trimmed.at(i).isHighSurrogate() && i + 1 < trimmed.size() ? 2 : 1;
        characters.append(trimmed.mid(i, length));
        // The loop itself advances by one, so this skips only the second unit of a pair.
        i += length - 1;
    }
    return characters.join(separator);
}

QString IfThenStr(bool flag, const QString& trueText, const QString& falseText) {
    return flag ? trueText : falseText;
}

// A null market type counts as '1'. The blanks at both ends let the condition be joined to other
// SQL text.
QString MarketTypeSql(const QString& alias) {
    return QStringLiteral(" nvl(") + alias.trimmed() + QStringLiteral(".c_market_type,'1') ='1' ");
}
