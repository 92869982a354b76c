/*
 * Holds the database side of the foreign futures and option contracts: market dates, history
 * backfill, kind currencies, contract dates and the valuation push. BuildHistoryBackfill only
 * returns statements, which its caller has to run. The push takes two steps:
 * BuildContractValuationRow prepares a row, and PushSavedContractRow or PushDeletedContractRow
 * later writes and sends it. An empty Block in that row means there is nothing to push.
 */
#include "basedata/derivatives/contracts/ForeignContracts.h"

#include <QDate>

#include "basedata/derivatives/DerivativeLists.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/reference/ContractDates.h"
#include "common/reference/Z9PublicTradeDays.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/valuation/ValuationPush.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmControl.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// A yyyymmdd text as a date; invalid for anything else.
QDate dateOf(const QString& text) {
    // Trimmed first; the result doubles as a validity test, since "20240230" gives an invalid
    // date.
    return QDate::fromString(text.trimmed(), QStringLiteral("yyyyMMdd"));
}

// A market counts as foreign only if it has a row whose country is filled and not CN; a null
// country fails the `<>` test.
bool isForeignMarket(const QString& market) {
    return ExecuteSQL(QStringLiteral("select count(1) from tmarketinfo a where a.vc_country_no <> 'CN' and "
                                     "a.c_market_no =") +
                      QuotedStr(market))
               .toString() != u"0";
}

} // namespace

QString MarketRecordDate(const QString& market) {
    return ExecuteSQL(QStringLiteral("select max(l_date) from Tstockinfo t where t.c_market_no=") + QuotedStr(market))
        .toString();
}

// Shifts the database clock by the difference between the market's time zone and the system's, in
// hours, hence the division by 24. With zones -5 and 8, 10:00 on 2 May becomes 21:00 on 1 May, so
// the result is the earlier date.
QString MarketLocalDate(const QString& market) {
    return ExecuteSQL(QStringLiteral("select to_char((sysdate + (en_time_zone - (select en_time_zone From "
                                     "tsysteminfo)) / 24), 'yyyymmdd') MarketTime  from tmarketinfo where "
                                     "c_market_no =") +
                      QuotedStr(market))
        .toString();
}

// Builds an insert and an update for each missing trading day, from the day sf_get_tradedate gives
// up to, but not including, `upperDate`. Nothing is executed here. The result is empty for a
// domestic market, for unusable dates or when no day is missing. An exception is shown and logged
// rather than passed on, and the text built so far is returned.
QString BuildHistoryBackfill(const THistoryBackfill& tables, const QString& code, const QString& market,
                             const QString& upperDate) {
    QString sql;
    try {
        // Cached market data settles the domestic case without a query; otherwise the table has to
        // confirm that the market is foreign.
        if (MarketInfoA(market).vc_country_no == u"CN" || !isForeignMarket(market)) {
            return sql;
        }
        const QString first = ExecuteSQL(QStringLiteral(" select  sf_get_tradedate(sf_init_date,-1,2,") +
                                         QuotedStr(market) + QStringLiteral(") from dual"))
                                  .toString();
        const QDate from = dateOf(first);
        const QDate to = dateOf(upperDate);
        // A calendar without that day answers with the business date itself: there is no day to start from.
        if (!from.isValid() || !to.isValid() || DateToDateInt(from) >= GetInitDate()) {
            return sql;
        }
        // The same column list serves the insert and the select, so the current table must have
        // every column of the history table. The name is put in upper case because Oracle's
        // dictionary stores unquoted names that way.
        const QString columns =
            QryFieldToString(QStringLiteral("select column_name from user_tab_columns  where table_name = '") +
                                 tables.HisTable.toUpper() + QStringLiteral("' order by column_name"),
                             0, QStringLiteral(","));
        const QString upper = QString::number(DateToDateInt(to));
        // One step per calendar day between the two dates, so the walk ends whatever the calendar holds.
        for (qint64 step = 0, days = from.daysTo(to); step < days; ++step) {
            const int day = DateToDateInt(from.addDays(step));
            const QString dayText = QString::number(day);
            // Days on which the market is closed are passed over, and so are days that already
            // have a history row for this contract, which avoids duplicates.
            if (!IsMarketTradeDay(day, market) ||
                ExecuteSQL(QStringLiteral("select count(1) from ") + tables.HisTable +
                           QStringLiteral(" a where a.vc_inter_code = ") + QuotedStr(code) +
                           QStringLiteral("and  a.l_date = ") + dayText)
                        .toString() != u"0") {
                continue;
            }
            WriteHostLog(0, tables.LogLine);
            // Copies the contract's current row into the history with its own l_date. The update
            // that follows finds the copy by the upper date and gives it the missing day, so the
            // current row must carry that date. The order matters: each copy has to be re-dated
            // before the next day's copy is inserted, or one update would hit both.
            sql += QStringLiteral("insert into ") + tables.HisTable + QStringLiteral("(") + columns +
                   QStringLiteral(") select ") + columns + QStringLiteral(" from ") + tables.Table +
                   QStringLiteral(" where vc_inter_code = ") + QuotedStr(code) + QStringLiteral(";");
            sql += QStringLiteral("update ") + tables.HisTable + QStringLiteral(" set l_date = ") + dayText +
                   QStringLiteral(" where l_date = ") + upper + QStringLiteral(" and vc_inter_code = ") +
                   QuotedStr(code) + QStringLiteral(";");
        }
    } catch (const std::exception& error) {
        ShowInfoBox(tables.ErrorText + errorMessage(error));
        WriteLogLine(tables.ErrorText + errorMessage(error) + QStringLiteral("sql is ") + sql);
    }
    return sql;
}

// The kind is turned into a number before it enters the statement, so a text that is no number is
// looked up as 0. An empty result has already been reported to the user when it is returned.
QString KindCurrency(const QString& kind) {
    const QString currency =
        ExecuteSQL(QStringLiteral("select a.vc_currency_no  from tmavufuturekind a  where  a.l_kind_no=") +
                   QString::number(kind.toInt()))
            .toString();
    WriteHostLog(5, QStringLiteral("取品种编号为") + kind + QStringLiteral("的交易币种为") + currency);
    if (currency.isEmpty()) {
        ShowInfoBox(QStringLiteral("将品种编号为") + kind + QStringLiteral("的交易币种为空！"));
    }
    return currency;
}

bool FillKindCurrencies(const QString& kind, std::initializer_list<TfmListFrame*> pickers) {
    // The pickers are locked before the lookup, so they stay read-only even if no currency is
    // found; their values are then left as they were.
    for (TfmListFrame* picker : pickers) {
        picker->SetReadOnly(true);
    }
    const QString currency = KindCurrency(kind);
    if (currency.isEmpty()) {
        return false;
    }
    for (TfmListFrame* picker : pickers) {
        picker->SetValue(currency);
    }
    return true;
}

// Results are collected in locals and handed over only on code 0, so a failure leaves the caller's
// month and dates untouched. An exception is treated as -1, which falls to the default message
// about a wrong contract code.
bool TakeContractDates(int kind, const QString& code, QString& month, int& lastTradeDate, int& deliveryDate) {
    QString foundMonth;
    int last = 0;
    int delivery = 0;
    int result = -1;
    try {
        result = BuildFutureContractCodes(kind, code.trimmed(), last, delivery, foundMonth);
    } catch (const std::exception&) {
        result = -1;
    }
    switch (result) {
    case 0:
        month = foundMonth;
        lastTradeDate = last;
        deliveryDate = delivery;
        return true;
    case -4:
        ShowInfoBox(QStringLiteral("交易日维护不够，无法设置正确的最后交易日和交割日，请先维护交易日！"));
        break;
    case -2:
        ShowInfoBox(QStringLiteral("类型代码有误，请检查品种是否正确维护！"));
        break;
    case -3:
        ShowInfoBox(QStringLiteral("代码月份有误，请检查品种是否正确维护！"));
        break;
    default:
        ShowInfoBox(QStringLiteral("合约代码输入有误，请重新输入！"));
    }
    return false;
}

bool IsMonthText(const QString& month) {
    // Adding the first day makes the month a full date to test: "202406" becomes "20240601" and
    // passes, "202413" becomes "20241301" and fails.
    return dateOf(month.trimmed() + QStringLiteral("01")).isValid();
}

// Calls the stored procedure through an anonymous block, with the code as a bound parameter. A
// database error is not caught here and reaches the caller.
void RefreshContractStockInfo(const QString& code) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(QStringLiteral(" begin "));
    query.SQL().Add(QStringLiteral("   sp_mavu_update_stockinfo (:vc_inter_code_cur ); "));
    query.SQL().Add(QStringLiteral(" end;"));
    query.ParamByName(QStringLiteral("vc_inter_code_cur"))->setAsString(code);
    query.ExecSQL();
}

bool ContractValuationOn() {
    return GetSysParameter(60208, false);
}

// The security type is read from the cached stock data, so for a deletion this has to run while
// the contract can still be found. The list frame passes "3" as the flag when deleting.
TContractValuationRow BuildContractValuationRow(const QString& code, const QString& operateFlag) {
    TContractValuationRow row;
    BuildValuationStockChange(code, QStringLiteral("1"), StockInfoA(code).c_stock_type, QString(), operateFlag,
                              row.Serial, row.Block);
    return row;
}

namespace {

/// Writes the row with its operation-log row and pushes it; false with the push's text in `msg` when refused.
bool writeAndPush(const TContractValuationRow& row, QString& msg) {
    // The row has to be written before the push, which picks it out of TIFStock by its serial
    // number.
    ExecSQLWithLog(row.Block, QStringLiteral("估值证券接口"), QStringLiteral("新增"), QString(), 9, 0);
    return PushValuationData(1, QStringLiteral("TIFStock"), QStringLiteral("l_serial_no =") + row.Serial, msg);
}

} // namespace

// Any text left in `msg` is shown, even if the push itself reported success. After an exception
// the failure notice is added to whatever the push had already written there. Nothing is thrown
// on, so the contract's own save is not disturbed.
void PushSavedContractRow(const TContractValuationRow& row) {
    if (row.Block.isEmpty()) {
        return;
    }
    QString msg;
    try {
        writeAndPush(row, msg);
    } catch (const std::exception& error) {
        WriteLogLine(errorMessage(error));
        msg += QStringLiteral("\r估值证券接口新增资料失败");
    }
    if (!msg.isEmpty()) {
        ShowInfoBox(msg);
    }
}

void PushDeletedContractRow(const TContractValuationRow& row) {
    if (row.Block.isEmpty()) {
        return;
    }
    try {
        QString msg;
        // Unlike after a save, the message is shown only if the push is refused.
        if (!writeAndPush(row, msg)) {
            ShowInfoBox(msg);
        }
    } catch (const std::exception& error) {
        WriteLogLine(errorMessage(error));
        ShowInfoBox(QStringLiteral("估值证券接口新增失败!"));
    }
}

// One test per class, joined with "or": classes 1 and 2 give the markets whose list contains
// either. At least one class is needed, since these tests alone make up the where clause. The nvl
// gives instr a text to search when a market has no classes.
QList<QPair<QString, QString>> BusinessClassMarketPairs(const QString& classes) {
    QStringList tests;
    for (const QString& businessClass : splitCodes(classes)) {
        tests.append(QStringLiteral("instr(nvl(vc_busin_classes, ' '), ") + QuotedStr(businessClass) +
                     QStringLiteral(") > 0"));
    }
    return SelectPairs(QStringLiteral("select c_market_no, vc_market_name from tmarketinfo where ") +
                       tests.join(QStringLiteral(" or ")) + QStringLiteral(" order by c_market_no"));
}

// An empty market list is replaced by `fallback`, so the kinds are always limited to some market
// list.
QList<QPair<QString, QString>> ContractKindPairs(const QString& type, const QString& markets, const QString& fallback) {
    return SelectPairs(QStringLiteral("select l_kind_no,vc_kind_name from tfuturekind where c_type=") +
                       QuotedStr(type) + QStringLiteral(" and ") +
                       MarketListCondition(markets.isEmpty() ? fallback : markets) +
                       QStringLiteral(" order by l_kind_no"));
}
