/*
 * Turns stored numbers and dates, held as text, into display text; the percent format scales its
 * value and hands it on to the plain number format.
 */
#include "basedata/bonds/BondFormats.h"

#include <QLocale>

#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"

QString FormatNumberText(const QString& text, int decimals, bool trimZeros) {
    const QString value = text.trimmed();
    bool numeric = false;
    const double number = value.toDouble(&numeric);
    if (!numeric) {
        return value;
    }
    QString shown = QLocale(QLocale::English).toString(number, 'f', decimals);
    // Without decimals there is no point to stop at, and trimming would eat real zeros: 1,200
    // would become 1,2.
    if (trimZeros && decimals > 0) {
        while (shown.endsWith(u'0')) {
            shown.chop(1);
        }
        if (shown.endsWith(u'.')) {
            shown.chop(1);
        }
    }
    return shown;
}

QString FormatPercentText(const QString& text, int decimals, bool trimZeros) {
    bool numeric = false;
    const double number = text.trimmed().toDouble(&numeric);
    // Fifteen significant digits drop the binary noise of the product: 0.07 * 100 is
    // 7.000000000000001 as a double but goes on as 7.
    return numeric ? FormatNumberText(QString::number(number * 100, 'g', 15), decimals, trimZeros) : QString();
}

int BondInterestDecimals(const QString& market) {
    return market == u"1" || market == u"2" ? 8 : 12;
}

QString FormatDateText(const QString& text, bool zeroEmpty) {
    const QString value = text.trimmed();
    bool numeric = false;
    const int date = value.toInt(&numeric);
    if (zeroEmpty && numeric && date == 0) {
        return QString();
    }
    try {
        return numeric ? FormatDateIntByMask(QStringLiteral("YYYY-MM-DD"), date) : value;
    } catch (const MavuError&) {
        // A number the mask routine refuses with an error is shown as stored.
        return value;
    }
}
