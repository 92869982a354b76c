/*
 * Builds the SQL that rewrites tfuturedepositratio and runs it as one block. SetDepositratio
 * derives the contract months from the business date and the third-Friday expiry. It then hands
 * them to brokerStatements, which covers the contracts of one broker and stockholder, or reduces
 * them to one matched position for contractStatements. A position index ties the parts together:
 * months[i] is the month, months[i + 5] the year, and ratioPairOf turns i into a row of
 * kRatioColumns. Wrong arguments give -1 and errMsg before any row is written, while a failing
 * block raises.
 */
#include "common/reference/DepositRatio.h"

#include <optional>
#include <utility>

#include <QDate>

#include "common/comm/qmComm.h"
#include "common/reference/ContractDates.h"
#include "common/reference/Z9PublicStockRecord.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Half the length of TContractMonths and also the number of rows in kRatioColumns; the loops index
// both with it, so the three must change together.
constexpr int kPositions = 5;
// Positions count from 0, so 3 is the second quarter month and 4 the third, in TContractMonths as
// well as in kRatioColumns.
constexpr int kSecondQuarter = 3;
constexpr int kThirdQuarter = 4;
constexpr int kFriday = 5;

/// Buy and sell ratio columns of the template for each contract position.
const std::array<std::pair<QString, QString>, kPositions> kRatioColumns = {{
    {QStringLiteral("EN_JY_RATIO"), QStringLiteral("EN_SALE_JY_RATIO")},
    {QStringLiteral("EN_XY_RATIO"), QStringLiteral("EN_SALE_XY_RATIO")},
    {QStringLiteral("EN_JJ_RATIO"), QStringLiteral("EN_SALE_JJ_RATIO")},
    {QStringLiteral("EN_XJ_RATIO"), QStringLiteral("EN_SALE_XJ_RATIO")},
    {QStringLiteral("EN_YJ_RATIO"), QStringLiteral("EN_SALE_YJ_RATIO")},
}};

// A select appended to this must yield contract, broker, buy ratio, sell ratio, stockholder and
// two dates, in that order.
const QString kInsertColumns = QStringLiteral(
    " insert into tfuturedepositratio (vc_inter_code, vc_broker_no, en_ratio, en_sale_ratio, vc_stockholder_id, "
    "l_date, l_last_change_date)");
const QString kCallError = QStringLiteral("调用SetDepositratio出错,");

/// Index futures whose third quarter position takes the second quarter's ratios.
bool takesSecondQuarter(const QString& kindCode) {
    return kindCode == QLatin1String("IF") || kindCode == QLatin1String("IC") || kindCode == QLatin1String("IH");
}

// Gives the row of kRatioColumns for a position: position 4 of kind "IF" gives 3, position 4 of
// kind "T" stays 4, and positions 0 to 3 come back unchanged.
int ratioPairOf(int position, const QString& kindCode) {
    return position == kThirdQuarter && takesSecondQuarter(kindCode) ? kSecondQuarter : position;
}

/// The domestic futures (set F), restricted to the kind when one is given, with `extra` conditions.
QString domesticFutures(const QString& selectList, int kindNo, const QString& extra = QString()) {
    // The text ends inside the where clause, so `extra` has to begin with " and". A kindNo of 0
    // adds no kind condition.
    QString sql = QStringLiteral(" select ") + selectList +
                  QStringLiteral(" from tfuturesinfo f, tstockinfo s where f.vc_inter_code = s.vc_inter_code"
                                 " and s.c_market_no in ('7','3','4','9','k') and f.c_status <> '3'");
    if (kindNo != 0) {
        sql += QStringLiteral(" and f.l_kind_no = ") + QString::number(kindNo);
    }
    return sql + extra;
}

/// A market-'7' inter code: kind code ("T" written "0T"), year, month, "ZJ".
QString financialFutureCode(const QString& kindCode, int year, int month) {
    // "T", 25 and 3 give "0T2503ZJ"; "IF", 25 and 12 give "IF2512ZJ". The zero padding matters
    // because the result is compared for equality with vc_inter_code.
    const QString kind = kindCode.size() == 1 ? QLatin1Char('0') + kindCode : kindCode;
    return kind + QStringLiteral("%1%2ZJ").arg(year, 2, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

// Text that is no integer raises, and so does the empty piece of a code that is too short. "03"
// gives 3, which compares equal to the plain numbers in TContractMonths.
int twoDigits(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) {
        throw MavuError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
    return value;
}

/// Statements for cType "1": the broker's and stockholder's rows of set F, from the template of the kind.
QString brokerStatements(const QString& broker, const QString& holder, int kindNo, const QString& defaultRatio,
                         const TContractMonths& months) {
    // The prefix lets the same two conditions serve the target table unqualified and the template
    // table under its alias t.
    const auto keys = [&](const QString& prefix) {
        return QLatin1Char(' ') + prefix + QStringLiteral("vc_broker_no = ") + QuotedStr(broker) +
               QStringLiteral(" and ") + prefix + QStringLiteral("vc_stockholder_id = ") + QuotedStr(holder);
    };
    const QString contracts = domesticFutures(QStringLiteral("f.vc_inter_code"), kindNo);
    // The delete clears the old rows of these contracts so that the insert can write them anew at
    // the default ratio. The later updates change rows but add none, so they depend on this
    // insert.
    QString sql = QStringLiteral(" delete from tfuturedepositratio where") + keys(QString()) +
                  QStringLiteral(" and vc_inter_code in (") + contracts + QStringLiteral(");");
    sql += kInsertColumns +
           domesticFutures(QStringLiteral("f.vc_inter_code, ") + QuotedStr(broker) + QStringLiteral(", ") +
                               defaultRatio + QStringLiteral(", ") + defaultRatio + QStringLiteral(", ") +
                               QuotedStr(holder) + QStringLiteral(", sf_init_date, sf_init_date"),
                           kindNo) +
           QStringLiteral(";");
    // Without a kind there is no template to pick, so the default ratios stand.
    if (kindNo == 0) {
        return sql;
    }
    // The first template row of the kind; a missing row or ratio keeps the default ratio.
    const auto ratio = [&](const QString& column) {
        // The sub-select sits inside nvl, so a missing row and a null column both fall back to the
        // default. rownum = 1 keeps it to one row, which Oracle demands of a sub-select used as a
        // value.
        return QStringLiteral("nvl((select t.") + column + QStringLiteral(" from tfutureratiotemplet t where") +
               keys(QStringLiteral("t.")) + QStringLiteral(" and t.l_kind_no = ") + QString::number(kindNo) +
               QStringLiteral(" and rownum = 1), ") + defaultRatio + QStringLiteral(")");
    };
    const auto update = [&](int pair, const QString& condition) {
        return QStringLiteral(" update tfuturedepositratio set en_ratio = ") + ratio(kRatioColumns[pair].first) +
               QStringLiteral(", en_sale_ratio = ") + ratio(kRatioColumns[pair].second) + QStringLiteral(" where") +
               keys(QString()) + QStringLiteral(" and vc_inter_code in (") +
               domesticFutures(QStringLiteral("f.vc_inter_code"), kindNo, condition) + QStringLiteral(");");
    };
    // Contracts outside market '7' take the first ratio pair whatever their month.
    sql += update(0, QStringLiteral(" and s.c_market_no <> '7'"));
    const QString kindCode = FutureKindA(kindNo).vc_kind_code;
    // One update per position, found by the exact code. Market '7' contracts whose month is none
    // of the five keep the default ratio from the insert.
    for (int position = 0; position < kPositions; ++position) {
        const QString code = financialFutureCode(kindCode, months[position + kPositions], months[position]);
        sql += update(ratioPairOf(position, kindCode),
                      QStringLiteral(" and s.c_market_no = '7' and f.vc_inter_code = ") + QuotedStr(code));
    }
    return sql;
}

/// Statements for cType "2": the contract's rows for every template row of its kind, with the ratios of
/// `pair` (a missing ratio, or no pair, gives the default ratio).
QString contractStatements(const QString& contract, const std::optional<int>& pair, const QString& defaultRatio) {
    // Shared by the delete and the insert so that both work from the same template rows. The kind
    // is looked up from the contract itself.
    const QString templates = QStringLiteral(" from tfutureratiotemplet t where t.l_kind_no = (select f.l_kind_no "
                                             "from tfuturesinfo f where f.vc_inter_code = ") +
                              QuotedStr(contract) + QStringLiteral(")");
    const auto ratio = [&](const QString& column) {
        return QStringLiteral("nvl(t.") + column + QStringLiteral(", ") + defaultRatio + QStringLiteral(")");
    };
    // With no pair the default goes in as a plain literal, and the template rows serve just to
    // list the brokers and stockholders.
    const QString buy = pair ? ratio(kRatioColumns[*pair].first) : defaultRatio;
    const QString sale = pair ? ratio(kRatioColumns[*pair].second) : defaultRatio;
    return QStringLiteral(" delete from tfuturedepositratio where vc_inter_code = ") + QuotedStr(contract) +
           QStringLiteral(" and vc_stockholder_id in (select t.vc_stockholder_id") + templates + QStringLiteral(");") +
           kInsertColumns + QStringLiteral(" select ") + QuotedStr(contract) + QStringLiteral(", t.vc_broker_no, ") +
           buy + QStringLiteral(", ") + sale + QStringLiteral(", t.vc_stockholder_id, sf_init_date, sf_init_date") +
           templates + QStringLiteral(";");
}

} // namespace

int GetContractExpiryByRule(int rule) {
    if (rule != 1) {
        return 0;
    }
    const QDate business = DateIntToDate(GetInitDate());
    // For a business date in March 2025 this is 20250321, the third Friday of that month.
    const int friday = GetNthWeekdayOfMonth(business.year(), business.month(), kFriday, 3);
    return MarketTradeDay().GetTradeDateByType(friday, QStringLiteral("00"), 1, -1);
}

void GetContractMonths(int expiryDate, TContractMonths& months) {
    const int business = GetInitDate();
    int m = business / 100 % 100;
    int y = business / 10000 % 100;
    // The comparison is strict, so on the expiry day itself the contract still counts as current.
    // With business date 20251222 and expiry 20251219, month 12 becomes 13 and wraps to 1, and the
    // year goes from 25 to 26.
    if (expiryDate < business) {
        if (++m > 12) {
            m = 1;
            y = (y + 1) % 100;
        }
    }
    const auto wrap = [](int month) { return month % 12 == 0 ? 12 : month % 12; };
    // f is how far m lies past the latest February, May, August or November, so m - f + 4 is the
    // first quarter month after the next month. For m = 3, f is 1 and the quarters are 6, 9 and
    // 12. For m = 2, f is 0 and they are the same, since March is already the next month.
    const int f = (m + 1) % 3;
    const int next = (y + 1) % 100;
    // A year moves on exactly when its month has run past 12. For m = 11 and y = 25 the months are
    // 11, 12, 3, 6, 9 and the years 25, 25, 26, 26, 26.
    months = {m, wrap(m + 1),       wrap(m - f + 4),   wrap(m - f + 7),  wrap(m - f + 10),
              y, m > 11 ? next : y, m > 10 ? next : y, m > 7 ? next : y, m > 4 ? next : y};
    for (int i = 0; i < kPositions; ++i) {
        WriteHostLog(10, QStringLiteral("%1-%2").arg(months[i + kPositions]).arg(months[i]));
    }
}

int SetDepositratio(QString& errMsg, const QString& cType, const QString& sBrockno, const QString& sFuturecode,
                    const QString& sStockholder, const QString& sCountry, int kindNo, const QString& sMarketNo) {
    const int expiry = GetContractExpiryByRule(1);
    // The parameter is a percentage: 15 becomes 0.15. It is turned into text here because it
    // enters the SQL as a literal.
    const QString defaultRatio = SQLFloatLiteral(GetSysParameter(60213, 0.0) / 100);
    TContractMonths months{};
    GetContractMonths(expiry, months);

    QString sql;
    if (cType == QLatin1String("1")) {
        if (sBrockno.isEmpty()) {
            errMsg = kCallError + QStringLiteral("传入参数sBrockno不能为空!");
            return -1;
        }
        // Another country is no error: the call reports success and leaves the rows as they are.
        if (sCountry != QLatin1String("CN")) {
            return 0;
        }
        sql = brokerStatements(sBrockno, sStockholder, kindNo, defaultRatio, months);
    } else if (cType == QLatin1String("2")) {
        if (sFuturecode.isEmpty()) {
            errMsg = kCallError + QStringLiteral("传入参数sFuturecode不能为空!");
            return -1;
        }
        const QString market = sMarketNo.isEmpty() ? StockInfoA(sFuturecode).c_market_no : sMarketNo;
        std::optional<int> pair;
        if (market == QLatin1String("7")) {
            // "IF2503ZJ" gives 25 and 3. A piece that is no number raises outside the try below,
            // so that message carries no "[SetDepositratio]" prefix.
            const int year = twoDigits(sFuturecode.mid(2, 2));
            const int month = twoDigits(sFuturecode.mid(4, 2));
            for (int position = 0; position < kPositions && !pair; ++position) {
                if (months[position + kPositions] == year && months[position] == month) {
                    // kindNo serves here to spot the kinds that share ratios, while the template
                    // rows follow the contract's own kind, so it must be the kind of sFuturecode.
                    // If no position matches, `pair` stays empty and the default ratio is written.
                    pair = ratioPairOf(position, FutureKindA(kindNo).vc_kind_code);
                }
            }
        } else if (market == QLatin1String("3") || market == QLatin1String("4") || market == QLatin1String("9") ||
                   market == QLatin1String("k")) {
            pair = 0;
        } else {
            errMsg = kCallError + QStringLiteral("传入参数sMarketNo[") + sMarketNo +
                     QStringLiteral("]无效或者要设置市场[") + market + QStringLiteral("]不支持!");
            return -1;
        }
        sql = contractStatements(sFuturecode, pair, defaultRatio);
    } else {
        errMsg = kCallError + QStringLiteral("传入参数cType[") + cType + QStringLiteral("]无效!");
        return -1;
    }
    try {
        ExecuteSQLCmd(WrapSQLBlock(sql), 20);
    } catch (const MavuError& error) {
        throw MavuError(QStringLiteral("[SetDepositratio]出错!") + error.message());
    }
    return 0;
}

int SetBrokerDepositratio(QString& errMsg, const QString& cType, const QString& sBrockno, const QString& sFuturecode,
                          const QString& sStockholder, const QString& sCountry, int kindNo) {
    // The empty market makes cType "2" take the market from the contract's stock record.
    return SetDepositratio(errMsg, cType, sBrockno, sFuturecode, sStockholder, sCountry, kindNo, QString());
}
