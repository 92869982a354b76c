/*
 * Turns dates into trading dates through the trading-day calendars, and report codes of markets
 * "5" and "6" into short codes ending in the market's suffix. For dates, the market is first
 * resolved to one calendar or a list of them, two helpers then pick the matching lookup, and an
 * answer of -1 is replaced by a fallback date. For codes, the length and the position of letters
 * select a layout, and longer codes shrink by packing digits into base 35 or a single letter.
 */
#include "common/reference/Z9PublicTradeDays.h"

#include <cmath>
#include <variant>

#include <QStringList>

#include "common/comm/SharedHelpers.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"

using mavu::common::chars;

namespace {

const QString kDefaultTradeDayType = QStringLiteral("00");
const QString kIllegalChars = QStringLiteral("非法字符,只允许输入数字和大小写字母");

/// One calendar (a market) or the union of several (market "0").
using Calendars = std::variant<QString, QStringList>;

// A fund narrows the list for market "0"; with a single market fundId is ignored. Each type is
// added once, so markets that share a calendar do not repeat it.
Calendars calendarsOf(const QString& marketNo, int fundId) {
    if (marketNo != QLatin1String("0")) {
        return GetMarketTradeDayType(marketNo);
    }
    // In the lists an empty type stays empty.
    const QString fundMarkets = fundId != 0 ? FundInfoA(fundId).vc_permit_market : QString();
    QStringList types;
    for (const RMarketInfo& market : MarketInfo().GetList()) {
        if ((fundId == 0 || fundMarkets.contains(market.c_market_no)) && !types.contains(market.vc_tradeday_type)) {
            types.append(market.vc_tradeday_type);
        }
    }
    return types;
}

int nearestTradeDate(const Calendars& calendars, int date, int n, int direction) {
    if (const auto* type = std::get_if<QString>(&calendars)) {
        return MarketTradeDay().GetTradeDateByType(date, *type, n, direction);
    }
    return MarketTradeDay().GetTradeDateByTypeList(date, std::get<QStringList>(calendars), n, direction);
}

int shiftTradeDays(const Calendars& calendars, int date, int n, int direction) {
    int count = -1;
    if (const auto* type = std::get_if<QString>(&calendars)) {
        return MarketTradeDay().GetTraDay(date, *type, n, count, direction);
    }
    return MarketTradeDay().GetTraDayLs(date, std::get<QStringList>(calendars), n, count, direction);
}

/// `value`, or `fallback` when the calendar had no answer.
int orElse(int value, int fallback) {
    // The calendar lookups report no answer as -1, which must not travel on as a date.
    return value == -1 ? fallback : value;
}

/// B(t): a group of decimal digits in two base-35 digits.
QString base35(const QString& group) {
    // Two digits are enough for a three-digit group: 999 is 28 * 35 + 19, which gives "SJ".
    return NumberToBase(group, 35, 2, false);
}

QString marketSuffix(const QString& marketNo) {
    return MarketInfoA(marketNo).vc_market_char;
}

QString longReportCode(const QString& code, const QString& marketNo) {
    // The padding goes on the left and does not truncate: "1234567" becomes "991234567", while a
    // code of ten characters keeps its length and is turned away below.
    const QString padded = code.rightJustified(9, u'9');
    if (padded.size() != 9) {
        return QString();
    }
    // "991234567" splits into 991, 234 and 567, giving "SB", "6O" and "G7" before the suffix.
    return base35(chars(padded, 1, 3)) + base35(chars(padded, 4, 3)) + base35(chars(padded, 7, 3)) +
           marketSuffix(marketNo);
}

/// A seven-character code whose characters 5-6 (x) are at most 25: characters 1-4, the letter "a" + x,
/// character 7; larger x goes the long way.
QString sevenCharCode(const QString& code, const QString& marketNo) {
    bool ok = false;
    int x = chars(code, 5, 2).toInt(&ok);
    if (!ok) {
        x = 0;
    }
    if (x > 25) {
        return longReportCode(code, marketNo);
    }
    // "1230056" has 05 in characters 5-6, so it becomes "1230f6" plus the suffix; 25 is the last
    // value that still maps to a letter, "z".
    return chars(code, 1, 4) + QChar(97 + x) + chars(code, 7, 1) + marketSuffix(marketNo);
}

} // namespace

QString GetMarketTradeDayType(const QString& marketNo) {
    const QString type = MarketInfoA(marketNo).vc_tradeday_type;
    return type.isEmpty() ? kDefaultTradeDayType : type;
}

bool IsMarketTradeDay(int date, const QString& marketNo) {
    return MarketTradeDay().IsMarketTradeDay(date, GetMarketTradeDayType(marketNo), false);
}

int IncDate(int date, int days) {
    return DateIntAddDays(date, days);
}

int GetTradeDate(int date, int n, const QString& marketNo, int mode, int fundId) {
    // A shift of zero returns the date untouched before the mode is looked at, even when the date
    // is no trading day.
    if (n == 0) {
        return date;
    }
    const Calendars calendars = calendarsOf(marketNo, fundId);
    switch (mode) {
    case 0:
        return IncDate(date, n);
    case 1:
    case 4: {
        const int shifted = IncDate(date, n);
        // With a Monday-to-Friday calendar, Friday 20240105 and n = 1 reach Saturday 20240106;
        // mode 1 then gives 20240105 and mode 4 gives 20240108.
        return orElse(nearestTradeDate(calendars, shifted, n, mode == 1 ? -1 : 1), shifted);
    }
    case 2:
        // Modes 2 and 5 differ in the direction handed to the calendar, -1 here and 1 there.
        return orElse(shiftTradeDays(calendars, date, n, -1), date);
    case 3: {
        const int shifted = orElse(shiftTradeDays(calendars, date, n, -1), date);
        // If this second lookup has no answer, the result is the original date, not the shifted
        // one.
        return orElse(nearestTradeDate(calendars, shifted, n, 1), date);
    }
    case 5:
        return orElse(shiftTradeDays(calendars, date, n, 1), date);
    default:
        return 0;
    }
}

int GetTradeDayCount(int dateA, int dateB, QString& msg, int flags) {
    // Sorting the dates first makes the result independent of the order in which the caller passes
    // them.
    const int lo = std::min(dateA, dateB);
    const int hi = std::max(dateA, dateB);
    msg.clear();
    // The count would be short if the calendar ended before the later date, so this is tested
    // before counting.
    if (MarketTradeDay().GetLastTradeDay(kDefaultTradeDayType) < hi) {
        msg = QStringLiteral("目前维护的交易日已经不够用，请先维护交易日再回来操作!");
        return -1;
    }
    // Bits above the lowest two are masked out, so the option stays between 4 and 7; flags = 3
    // gives 7.
    return MarketTradeDay().GetTradeDayCount(lo, hi, kDefaultTradeDayType, 4 + (flags & 1) + (flags & 2));
}

// "123" gives 0, "A12345" gives 1 and "AB12" gives 2. A result of 1 therefore means that the first
// character is the sole letter, which the market "6" layouts rely on.
int GetCodeCharKind(const QString& text) {
    int lastLetter = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The limit of 128 keeps out digits of other scripts, which isDigit also accepts.
        if (c.isDigit() && c.unicode() < 128) {
            continue;
        }
        if (!(c.unicode() < 128 && c.isLetter())) {
            return -1;
        }
        lastLetter = static_cast<int>(i) + 1;
    }
    return lastLetter;
}

QString NumberToBase(const QString& text, int base, int minLength, bool keepSign) {
    if (base < 2 || base > 36) {
        throw MavuError(QStringLiteral("NumberToBase: base %1 out of range").arg(base));
    }
    static const QString digits = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    bool ok = false;
    // Truncating before the sign is taken means "-0.5" counts as zero and gets no minus sign.
    double value = std::trunc(text.trimmed().toDouble(&ok));
    if (!ok || !std::isfinite(value)) {
        value = 0;
    }
    const bool negative = value < 0;
    value = std::fabs(value);
    QString result;
    // The body runs at least once, so zero yields "0" instead of an empty text. For 567 in base 35
    // it prepends "7", then "G".
    do {
        result.prepend(digits.at(static_cast<int>(std::fmod(value, base))));
        value = std::floor(value / base);
    } while (value >= 1);
    result = result.rightJustified(minLength, u'0');
    // The sign comes after the padding and adds to the minimum length: "-5" in base 2 with length
    // 4 gives "-0101".
    return keepSign && negative ? QLatin1Char('-') + result : result;
}

QString LongReportCodeToInterCode6(const QString& code) {
    return longReportCode(code, QStringLiteral("6"));
}

QString LongReportCodeToInterCode5(const QString& code) {
    return longReportCode(code, QStringLiteral("5"));
}

QString BondReportCodeToInterCode5(const QString& code) {
    // The two lists are matched by index, so an entry added to one needs its partner at the same
    // place in the other.
    static const QStringList pairs = {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"),
                                      QStringLiteral("03")};
    static const QStringList prefixes = {QStringLiteral("GZ"), QStringLiteral("PJ"), QStringLiteral("GK"),
                                         QStringLiteral("JC")};
    const qsizetype kind = code.size() == 6 ? pairs.indexOf(chars(code, 3, 2)) : -1;
    if (kind < 0) {
        return QString();
    }
    // "120345" has "03" in characters 3-4 and becomes "JC1245" plus the suffix.
    return prefixes.at(kind) + chars(code, 1, 2) + chars(code, 5, 2) + marketSuffix(QStringLiteral("5"));
}

QString ReportCodeToInterCode6(const QString& reportCode) {
    const QString market = QStringLiteral("6");
    const qsizetype length = reportCode.size();
    // Six characters pass through before the character check, so they are not validated here.
    if (length == 6) {
        return reportCode + marketSuffix(market);
    }
    if (length < 7 || length > 9) {
        return QString();
    }
    const int kind = GetCodeCharKind(reportCode);
    if (kind == -1) {
        throw MavuError(kIllegalChars);
    }
    if (length == 7) {
        if (kind == 1) {
            // "A123456" becomes "0a3ID1" plus the suffix: 123 packs to "3I" and 456 to "D1".
            return QLatin1Char('0') + chars(reportCode, 1, 1).toLower() + base35(chars(reportCode, 2, 3)) +
                   base35(chars(reportCode, 5, 3)) + marketSuffix(market);
        }
        return sevenCharCode(reportCode, market);
    }
    if (length == 8 && kind == 1) {
        return chars(reportCode, 1, 2).toLower() + base35(chars(reportCode, 3, 3)) + base35(chars(reportCode, 6, 3)) +
               marketSuffix(market);
    }
    return LongReportCodeToInterCode6(reportCode);
}

QString ReportCodeToInterCode5(const QString& reportCode, const QString& stockType) {
    const QString market = QStringLiteral("5");
    if (StockTypeA(market, stockType).c_asset_class == QLatin1String("3") && GetSysParameter(40505, 1) == 3 &&
        reportCode.size() == 6) {
        return BondReportCodeToInterCode5(reportCode);
    }
    QString code = reportCode;
    // The prefix is removed before the length tests below, which count the remaining characters.
    if (GetSysParameter(60274, 0) == 1 && code.startsWith(QLatin1Char('B'))) {
        code.remove(0, 1);
    }
    // "R007" of type "8" becomes "HGR007", and "OR007" of type "I" becomes "HGO007"; both then
    // have six characters and need no padding.
    if (code.size() == 4 && code.startsWith(QLatin1Char('R'), Qt::CaseInsensitive) && stockType == QLatin1String("8")) {
        code = QStringLiteral("HG") + code.toUpper();
    } else if (code.size() == 5 && code.startsWith(QLatin1String("OR"), Qt::CaseInsensitive) &&
               stockType == QLatin1String("I")) {
        code = QStringLiteral("HGO") + chars(code, 3, 3).toUpper();
    }
    // Shorter codes are filled with zeros on the left, "700" to "000700", so the default branch
    // below is reached by codes over nine characters.
    code = code.rightJustified(6, u'0');
    switch (code.size()) {
    case 6:
        return code + marketSuffix(market);
    case 7:
        return sevenCharCode(code, market);
    case 8:
    case 9:
        return LongReportCodeToInterCode5(code);
    default:
        return QString();
    }
}
