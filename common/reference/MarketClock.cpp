/*
 * Answers what time it is at a market and whether it is trading, and derives the limits of history
 * queries from that. GetMarketNow shifts the server clock into the market's time zone, and
 * GetMarketTradeState compares the result with the trade calendar and three daily periods. The
 * history checks ask for the state of one fixed market and pick their day and row limits by it.
 */
#include "common/reference/MarketClock.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "common/comm/qmComm.h"
#include "common/reference/Z9PublicTradeDays.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr int kTrading = 1;
constexpr int kBeforePeriod = 2;
constexpr int kClosed = 3;
constexpr int kUnknown = -1;

/// The history limits follow the trading state of this market.
const QString kLimitMarket = QStringLiteral("1");

int timeInt(const QTime& time) {
    return time.hour() * 10000 + time.minute() * 100 + time.second();
}

bool tradingHours() {
    return GetMarketTradeState(kLimitMarket) == kTrading;
}

QString tradingWords(bool trading) {
    return trading ? QStringLiteral("目前为交易时间，") : QStringLiteral("目前为非交易时间，");
}

int maxRows(bool trading) {
    return trading ? GetSysParameter(60242, 50000) : GetSysParameter(60244, 150000);
}

} // namespace

QDateTime GetMarketNow(const QString& marketNo) {
    const double hours = MarketInfoA(marketNo).en_time_zone - SystemInfo().GetSystemInfo().en_time_zone;
    // Hours may be fractional: zones 5.5 and 8 differ by -2.5 hours, which is -150 minutes.
    const auto minutes = static_cast<qint64>(std::trunc(hours * 60));
    return GetServerSysDate().addSecs(minutes * 60);
}

int GetMarketDate(const QString& marketNo) {
    return DateToDateInt(GetMarketNow(marketNo).date());
}

int GetMarketTime(const QString& marketNo) {
    return timeInt(GetMarketNow(marketNo).time());
}

int GetMarketTradeState(const QString& marketNo) {
    // With the check switched off the answer is "trading" even on a closed day, so the history
    // limits for trading hours apply all the time.
    if (GetSysParameter(40704, QStringLiteral("1")) != QLatin1String("1")) {
        return kTrading;
    }
    // One reading of the clock for both the date and the time, so that they cannot straddle midnight.
    const QDateTime now = GetMarketNow(marketNo);
    if (!IsMarketTradeDay(DateToDateInt(now.date()), marketNo)) {
        return kClosed;
    }
    const int t = timeInt(now.time());
    const RMarketInfo market = MarketInfoA(marketNo);
    const std::array<std::array<int, 2>, 3> periods = {{{market.l_morning_open_time, market.l_morning_close_time},
                                                        {market.l_afternoon_open_time, market.l_afternoon_close_time},
                                                        {market.l_night_open_time, market.l_night_close_time}}};
    bool afterAll = true;
    bool beforeOne = false;
    for (const auto& [begin, end] : periods) {
        // Both ends count as trading. With periods 9:30 to 11:30 and 13:00 to 15:00 and the third
        // left at 0, 12:00 gives 2 and 15:30 gives 3. A period of 0 to 0 matches at midnight alone
        // and otherwise counts as past.
        if (begin <= t && t <= end) {
            return kTrading;
        }
        beforeOne = beforeOne || t < begin;
        afterAll = afterAll && t > end;
    }
    if (beforeOne) {
        return kBeforePeriod;
    }
    return afterAll ? kClosed : kUnknown;
}

bool CheckHisQueryDays(int beginDate, int endDate, QString& msg) {
    const qint64 span = std::llabs(DateIntToDate(beginDate).daysTo(DateIntToDate(endDate)));
    const bool trading = tradingHours();
    const double limit = trading ? GetSysParameter(60241, 30.0) : GetSysParameter(60243, 90.0);
    // A span equal to the limit is still allowed.
    if (span <= limit) {
        return false;
    }
    msg = tradingWords(trading) + QStringLiteral("查询历史数据的时间间隔不允许大于") +
          QString::number(limit, 'f', QLocale::FloatingPointShortest) + QStringLiteral("天");
    return true;
}

int GetHisQueryMaxRows() {
    return maxRows(tradingHours());
}

bool CheckHisQueryRows(int rowCount, QString& msg) {
    // The state is read once so that the limit and the wording of the message agree.
    const bool trading = tradingHours();
    // Reaching the limit exactly already counts as a cut result.
    if (rowCount < maxRows(trading)) {
        return false;
    }
    msg = tradingWords(trading) + QStringLiteral("查询历史数据只返回") + QString::number(rowCount) +
          QStringLiteral("条，其余记录已被过滤");
    return true;
}

int HisConditionDate(const QString& condition, const QString& marker) {
    const int at = condition.indexOf(marker, 0, Qt::CaseInsensitive);
    if (at < 0) {
        return 0;
    }
    bool number = false;
    // Takes the eight characters right behind the first match, so the marker must include the
    // operator and its trailing blank.
    const int date = condition.mid(at + marker.size(), 8).toInt(&number);
    return number ? date : 0;
}
