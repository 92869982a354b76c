/*
 * Derives the inter code of a security from its report code, with rules that differ by market and
 * stock type. ReportCodeToInterCode picks the rule, and the helpers build a body and append the
 * market's suffix. Where the report code is too long or its code is already taken, the body comes
 * from a database sequence, so such a call uses up a number. One length check at the end decides
 * whether the caller gets a code at all.
 */
#include "common/reference/InterCode.h"

#include <QRegularExpression>

#include "common/comm/SharedHelpers.h"
#include "common/reference/Z9PublicTradeDays.h"
#include "common/syspublic/SysPublic.h"
#include "platform/memtable/Tabmem.h"

using mavu::common::chars;
using mavu::common::toBase62;

namespace {

constexpr int kInterCodeLength = 8;

qint64 nextValue(const QString& sequence) {
    return ExecuteSQL(QStringLiteral("select %1.nextval from dual").arg(sequence), 20).toLongLong();
}

QString generalBody() {
    // 42 gives "000042". The width is a minimum, so a value above 999999 makes the code longer and
    // the final length check then drops it.
    return QStringLiteral("%1").arg(nextValue(QStringLiteral("SeqInterCode")), 6, 10, QLatin1Char('0'));
}

QString atraBody() {
    return QLatin1Char('Z') +
           QStringLiteral("%1").arg(nextValue(QStringLiteral("SEQATRAINTERCODE")), 5, 10, QLatin1Char('0'));
}

bool isOptionType(const QString& stockType) {
    return stockType == QLatin1String(")") || stockType == QLatin1String("(");
}

bool exists(const QString& interCode) {
    // The lookup is taken to have found nothing when the record's own code is empty.
    return !StockInfoA(interCode).vc_inter_code.isEmpty();
}

QString exchangeCode(const QString& code, const QString& marketNo, const QString& stockType, const QString& suffix) {
    if ((marketNo == QLatin1String("1") || marketNo == QLatin1String("2")) && isOptionType(stockType)) {
        // The digits-only pattern is needed because toLongLong also accepts signs and surrounding
        // blanks. A number too large for 64 bits leaves `ok` false and takes the plain path.
        static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]+$"));
        bool ok = false;
        const qint64 n = wholeNumber.match(code).hasMatch() ? code.toLongLong(&ok) : 0;
        return ok ? QLatin1Char('Q') + toBase62(n, 5) + suffix : code + suffix;
    }
    if (marketNo == QLatin1String("7")) {
        const QString dash = chars(code, 7, 3);
        // "IO2503-C-4000" fits: 13 characters with "-C-" from the seventh on. Its body is "IO"
        // plus four base-62 characters from the sequence.
        if (isOptionType(stockType) && code.size() == 13 &&
            (dash == QLatin1String("-C-") || dash == QLatin1String("-P-"))) {
            return chars(code, 1, 2) + toBase62(nextValue(QStringLiteral("SEQZJINTERCODE")), 4) + suffix;
        }
        if (code.size() > 6) {
            return generalBody() + suffix;
        }
    }
    // Pads on the left, so "T2503" becomes "0T2503". A longer code is not cut and fails the length
    // check in the caller.
    return code.rightJustified(6, u'0') + suffix;
}

QString optionMarketCode(const QString& code, const QString& marketNo, const QString& stockType,
                         const QString& suffix) {
    // Type "(" draws a sequence number at any length, type ")" just when the code exceeds six
    // characters. The body is three characters taken from the code plus three from the sequence;
    // which ones are taken depends on the market.
    if (stockType == QLatin1String("(") || (stockType == QLatin1String(")") && code.size() > 6)) {
        const QString s = toBase62(nextValue(QStringLiteral("SEQCOMOPINTERCODE")), 3);
        if (marketNo == QLatin1String("4")) {
            return chars(code, 1, 2) + chars(code, 6, 1) + s + suffix;
        }
        const QString sixth = chars(code, 6, 1);
        if (marketNo == QLatin1String("9") && (sixth == QLatin1String("C") || sixth == QLatin1String("P"))) {
            return QLatin1Char('0') + chars(code, 1, 1) + sixth + s + suffix;
        }
        return chars(code, 1, 2) + chars(code, 7, 1) + s + suffix;
    }
    return code.size() > 6 ? generalBody() + suffix : code.rightJustified(6, u'0') + suffix;
}

} // namespace

void ReportCodeToInterCode(const QString& reportCode, const QString& marketNo, const QString& stockType,
                           QString& interCode) {
    interCode.clear();
    const QString suffix = MarketInfoA(marketNo).vc_market_char;
    QString code;
    if (marketNo == QLatin1String("1") || marketNo == QLatin1String("2") || marketNo == QLatin1String("7") ||
        marketNo == QLatin1String("j")) {
        code = exchangeCode(reportCode, marketNo, stockType, suffix);
    } else if (marketNo == QLatin1String("6")) {
        code = ReportCodeToInterCode6(reportCode);
        if (exists(code)) {
            code = atraBody() + suffix;
        }
    } else if (marketNo == QLatin1String("5")) {
        code = ReportCodeToInterCode5(reportCode, stockType);
        const qsizetype length = reportCode.size();
        // A converted code gives way to a "Z" body when it is already in use, when the report code
        // has over six characters and is no number, or when it has 10 to 20 characters.
        if (exists(code) || (length > 6 && !IsValidFloat(reportCode)) || (length >= 10 && length <= 20)) {
            code = atraBody() + suffix;
        }
    } else if (marketNo == QLatin1String("3") || marketNo == QLatin1String("4") || marketNo == QLatin1String("9")) {
        code = optionMarketCode(reportCode, marketNo, stockType, suffix);
    } else {
        code = generalBody() + suffix;
    }
    if (code.size() == kInterCodeLength) {
        interCode = code;
    }
}
