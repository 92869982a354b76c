#include "common/reference/ContractDates.h"

#include <QDate>

#include "common/comm/qmComm.h"
#include "common/reference/Z9PublicTradeDays.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr int kMonday = 1;
constexpr int kWednesday = 3;
constexpr int kThursday = 4;
constexpr int kFriday = 5;

/// Trading-day arithmetic on one market's calendar; 0 stands for "no date" and stays 0.
class MarketDays {
public:
    explicit MarketDays(const QString& marketNo) : m_market(marketNo), m_type(GetMarketTradeDayType(marketNo)) {}

    /// The n-th trading day from the date; 0 when the calendar has no answer.
    int td(int date, int n) const {
        if (date == 0 || n == 0) {
            return date;
        }
        int count = -1;
        return noDate(MarketTradeDay().GetTraDay(date, m_type, n, count, -1));
    }
    int cd(int date, int n) const { return date == 0 ? 0 : IncDate(date, n); }
    /// The trading day on or before date + n calendar days.
    int onOrBefore(int date, int n) const {
        return date == 0 ? 0 : noDate(MarketTradeDay().GetTradeDateByType(IncDate(date, n), m_type, n, -1));
    }
    bool isTradeDay(int date) const { return date != 0 && IsMarketTradeDay(date, m_market); }

private:
    static int noDate(int date) { return date == -1 ? 0 : date; }

    QString m_market;
    QString m_type;
};

/// A day of the contract month, or of a month before or after it.
int dayOf(int year, int month, int monthOffset, int day) {
    const QDate first = QDate(year, month, 1).addMonths(monthOffset);
    return DateToDateInt(first.addDays(day - 1));
}

int lastThursday(int year, int month) {
    const QDate next = QDate(year, month, 1).addMonths(1);
    return DateToDateInt(next.addDays(-((next.dayOfWeek() - kThursday + 6) % 7 + 1)));
}

/// The Friday moved back to a trading day of calendar "00", the Friday itself when there is none.
int fridayOnCalendar00(int friday) {
    const int date = MarketTradeDay().GetTradeDateByType(friday, QStringLiteral("00"), 1, -1);
    return date == -1 ? friday : date;
}

int lastTradeDateByRule(QChar rule, int year, int month, const MarketDays& days) {
    const int first = dayOf(year, month, 0, 1);
    const int nextFirst = dayOf(year, month, 1, 1);
    const int previousFirst = dayOf(year, month, -1, 1);
    const int previous25 = dayOf(year, month, -1, 25);
    const auto nth = [year, month](int weekday, int n) { return GetNthWeekdayOfMonth(year, month, weekday, n); };
    switch (rule.unicode()) {
    case '1':
        return days.td(first, -1);
    case '2':
        return fridayOnCalendar00(nth(kFriday, 2));
    case '3':
        return fridayOnCalendar00(nth(kFriday, 3));
    case '4':
        return days.td(nextFirst, -2);
    case '5':
        return days.td(nextFirst, -7);
    case '6':
        return days.td(dayOf(year, month, 0, 14), 1);
    case '7':
        return days.td(days.td(first, -1), 10);
    case '8':
        return days.td(days.td(first, -1), 5);
    case '9':
        return days.td(previousFirst, -1);
    case 'a':
        return DateToDateInt(DateIntToDate(GetInitDate()).addMonths(3));
    case 'b':
        return days.td(dayOf(year, month, 0, 15), -1);
    case 'c':
        return days.td(previous25, -3);
    case 'd':
        return days.td(nextFirst, -3);
    case 'e':
        return days.td(nth(kWednesday, 3), -2);
    case 'f':
        return days.td(nextFirst, -1);
    case 'g':
        return days.td(nextFirst, -8);
    case 'h':
        return days.td(first, days.isTradeDay(first) ? -4 : -5);
    case 'i':
        return days.td(nth(kFriday, 2), -1);
    case 'j':
        return days.td(nth(kWednesday, 3), -1);
    case 'k':
        return days.td(nth(kFriday, 3), -9);
    case 'l':
        return nth(kWednesday, 3);
    case 'm':
        return days.td(dayOf(year, month, 0, 10), -2);
    case 'n':
        return lastThursday(year, month);
    case 'o':
        return days.td(previous25, -4);
    case 'p':
        return days.td(previous25, -6);
    case 'q':
        return days.td(first, days.isTradeDay(first) ? -3 : -4);
    case 'r':
        return days.td(previousFirst, -4);
    case 's':
        return days.td(nextFirst, -5);
    case 't':
        return days.cd(days.td(dayOf(year, month, 2, 1), -2), -30);
    case 'u':
        return days.td(nextFirst, -1);
    case 'v':
        return days.td(days.td(first, -1), 3);
    case 'w':
        return days.td(nextFirst, -17);
    case 'x':
        return days.td(nextFirst, -9);
    case 'y':
        return days.td(nextFirst, -11);
    case 'z':
        return days.cd(first, -16);
    case 'A': {
        const int date = days.cd(first, 22);
        return days.isTradeDay(date) ? date : days.td(date, -1);
    }
    case 'B': {
        const QDate next = QDate(year, month, 1).addMonths(1);
        const int date = days.cd(GetNthWeekdayOfMonth(next.year(), next.month(), kFriday, 3), -30);
        return days.isTradeDay(date) ? date : days.td(date, -1);
    }
    case 'C':
        return days.td(days.onOrBefore(first, 19), -5);
    case 'D':
        return nth(kMonday, 3);
    default:
        return 0;
    }
}

/// The two-digit month of a one-character month code.
QString monthOfCode(QChar c, bool futures) {
    if (futures) {
        static const QString letters = QStringLiteral("FGHJKMNQUVXZ");
        const qsizetype i = letters.indexOf(c);
        return i >= 0 ? QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')) : QLatin1Char('0') + c;
    }
    qsizetype i = QStringLiteral("ABCDEFGHIJKL").indexOf(c);
    if (i < 0) {
        i = QStringLiteral("MNOPQRSTUVWX").indexOf(c);
    }
    return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

QString fullYear(const QString& year) {
    bool numeric = false;
    year.toInt(&numeric);
    if (!year.isEmpty() && !numeric) {
        throw MavuError(QStringLiteral("'%1' is not a valid integer value").arg(year));
    }
    const QString business = QString::number(GetInitDate() / 10000);
    if (year.size() == 1) {
        const int value = (business.left(3) + year).toInt();
        return QString::number(value < business.toInt() ? value + 10 : value);
    }
    return year.size() == 2 ? business.left(2) + year : year;
}

} // namespace

int GetNthWeekdayOfMonth(int year, int month, int isoWeekday, int n) {
    const QDate first(year, month, 1);
    return DateToDateInt(first.addDays((isoWeekday - first.dayOfWeek() + 7) % 7 + 7 * (n - 1)));
}

int GetContractDates(int kindNo, const QString& contractCode, int& lastTradeDate, int& lastSettleDate,
                     QString& yearMonth) {
    const auto kind =
        ExecuteSQLQuery(QStringLiteral("SELECT T.VC_KIND_CODE, T.C_MARKET_NO, T.VC_CONTRACT_RULE, T.VC_DATECALC_TYPE, "
                                       "T.C_STOCK_TYPE, T.C_TYPE FROM TFUTUREKIND T WHERE T.L_KIND_NO = ") +
                        QString::number(kindNo));
    const QString kindCode = kind->FieldByName(QStringLiteral("VC_KIND_CODE"))->AsString();
    const QString market = kind->FieldByName(QStringLiteral("C_MARKET_NO"))->AsString();
    const QString rule = kind->FieldByName(QStringLiteral("VC_CONTRACT_RULE"))->AsString();
    const QString dateCalc = kind->FieldByName(QStringLiteral("VC_DATECALC_TYPE"))->AsString();
    const bool futures = kind->FieldByName(QStringLiteral("C_TYPE"))->AsString() == QLatin1String("1");
    kind->Close();

    if (contractCode.size() != rule.size()) {
        return -1;
    }
    if (!contractCode.startsWith(kindCode)) {
        return -2;
    }
    QString year;
    QString month;
    QString day;
    for (qsizetype i = 0; i < rule.size(); ++i) {
        switch (rule.at(i).unicode()) {
        case 'Y':
            year += contractCode.at(i);
            break;
        case 'M':
            month += contractCode.at(i);
            break;
        case 'D':
            day += contractCode.at(i);
            break;
        default:
            break;
        }
    }
    year = fullYear(year);
    if (month.size() == 1) {
        month = monthOfCode(month.at(0), futures);
    }
    yearMonth = year + month;
    if (!IsValidDateInt(yearMonth + (day.isEmpty() ? QStringLiteral("01") : day))) {
        return -3;
    }

    const MarketDays days(market);
    const QChar dateRule = dateCalc.isEmpty() ? QChar() : dateCalc.at(0);
    lastTradeDate = lastTradeDateByRule(dateRule, year.toInt(), month.toInt(), days);
    const QChar offset = dateCalc.size() > 1 ? dateCalc.at(1) : QChar();
    lastSettleDate = offset >= QLatin1Char('0') && offset <= QLatin1Char('~')
                         ? days.td(lastTradeDate, offset.unicode() - 48)
                         : lastTradeDate;
    return lastTradeDate == 0 || lastSettleDate == 0 ? -4 : 0;
}
