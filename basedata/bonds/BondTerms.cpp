#include "basedata/bonds/BondTerms.h"

#include <algorithm>

#include <QDate>

namespace {

QDate dateOf(int date) {
    return QDate(date / 10000, date / 100 % 100, date % 100);
}

} // namespace

int RemainingTermDays(int until, int businessDate) {
    const QDate end = dateOf(until);
    const QDate today = dateOf(businessDate);
    if (!end.isValid() || !today.isValid()) {
        return 0;
    }
    return static_cast<int>(std::max<qint64>(0, today.daysTo(end)));
}

QString NextInterestDateSQL(int accrualDate, double payCount) {
    return QStringLiteral("select sf_next_interest_date( ") + QString::number(accrualDate) + u',' +
           QString::number(payCount, 'g', 15) + QStringLiteral(") nextDate from dual");
}

int NextInterestDate(const QVariant& result) {
    bool numeric = false;
    const int date = result.toString().trimmed().toInt(&numeric);
    return numeric ? date : 19000101;
}

double PayCountFromTerm(double termYears, double maximum) {
    if (termYears == 0) {
        return 0;
    }
    return std::min(termYears < 1 ? 1.0 : 1 / termYears, maximum);
}

int TradingDeadline(int endDate, int lastTradeDay, int threeDaysBefore) {
    if (endDate > lastTradeDay) {
        return endDate;
    }
    return threeDaysBefore > 0 ? threeDaysBefore : endDate;
}
