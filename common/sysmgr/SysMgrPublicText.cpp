// Column joining, Chinese numerals and character spreading.
#include "common/sysmgr/SysMgrPublic.h"

#include <cmath>

#include <QLocale>

#include "common/comm/qmComm.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The position is the digit's value, so the order must not change.
const QString kNumerals = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
/// Units of the integer digits, from the 13th position down to the ones.
const QStringList kUnits{QStringLiteral("万"),
                         QStringLiteral("仟"),
                         QStringLiteral("佰"),
                         QStringLiteral("拾"),
                         QStringLiteral("亿"),
                         QStringLiteral("仟"),
                         QStringLiteral("佰"),
                         QStringLiteral("拾"),
                         QStringLiteral("万"),
                         QStringLiteral("仟"),
                         QStringLiteral("佰"),
                         QStringLiteral("拾"),
                         QString()};
/// Applied in this order, every occurrence each.
const std::pair<QString, QString> kCleanUps[] = {
    {QStringLiteral("零仟"), QStringLiteral("零")}, {QStringLiteral("零佰"), QStringLiteral("零")},
    {QStringLiteral("零拾"), QStringLiteral("零")}, {QStringLiteral("零零零"), QStringLiteral("零")},
    {QStringLiteral("零零"), QStringLiteral("零")}, {QStringLiteral("零亿"), QStringLiteral("亿")},
    {QStringLiteral("零万"), QStringLiteral("万")}, {QStringLiteral("亿万"), QStringLiteral("亿")},
};

// Accepts decimal digits only: digitValue is -1 for other characters, which is no valid position.
QChar numeral(QChar digit) {
    return kNumerals.at(digit.digitValue());
}

} // namespace

// Joins one column over all rows; no rows give an empty text.
QString QryFieldToString(const QString& sql, int columnIndex, const QString& separator) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    QString result;
    try {
        query.SQL().Add(sql);
        query.Open();
        for (; !query.Eof(); query.Next()) {
            result += query.Fields(columnIndex)->AsString() + separator;
        }
    } catch (const MavuError& error) {
        WriteHostLog(0, QStringLiteral("函数【QryFieldToString】执行sql语句失败!") + error.message() +
                            QStringLiteral(" SQL语句:") + sql);
        // Passed on after logging, so that a failed query is not mistaken for an empty result.
        throw;
    }
    if (!result.isEmpty() && !separator.isEmpty()) {
        // The loop adds a separator after each value, so the last one is surplus.
        result.chop(separator.size());
    }
    return result;
}

QString FloatToChinese(double value) {
    const double magnitude = std::fabs(value);
    // Keeps the integer part within 13 digits, the number of entries in kUnits; beyond that
    // firstUnit would become negative.
    if (magnitude > 9.9999e12) {
        return (value < 0 ? QStringLiteral("-") : QString()) + FormatAmount(false, magnitude);
    }
    if (magnitude < 0.01) {
        return QStringLiteral("零");
    }
    // The shortest form that reads back as the same double, without an exponent, so no binary
    // rounding digits get spelled out.
    const QString text = QString::number(magnitude, 'f', QLocale::FloatingPointShortest);
    const QString integerPart = text.section(u'.', 0, 0);
    const QString decimals = text.section(u'.', 1);
    QString result;
    // Aligns the last digit with the empty unit at the end. 1005 starts at 13 - 4 = 9 and gives
    // 壹仟零佰零拾伍, which the clean-ups reduce to 壹仟零伍.
    const qsizetype firstUnit = kUnits.size() - integerPart.size();
    for (qsizetype i = 0; i < integerPart.size(); ++i) {
        result += numeral(integerPart.at(i)) + kUnits.at(firstUnit + i);
    }
    for (const auto& [from, to] : kCleanUps) {
        result.replace(from, to);
    }
    // 100 is 壹佰零 after the clean-ups; the final zero is not spoken.
    while (result.endsWith(u'零')) {
        result.chop(1);
    }
    if (!decimals.isEmpty()) {
        result += u'点';
        for (const QChar digit : decimals) {
            result += numeral(digit);
        }
    }
    return value < 0 ? QStringLiteral("负") + result : result;
}

// The separator also follows the last character: "ab" with "-" gives "a-b-".
QString SpreadChars(const QString& text, const QString& separator) {
    QString result;
    for (const QChar c : text) {
        result += c + separator;
    }
    return result;
}
