/*
 * Checks dates and prices, reads the system parameters that steer futures business and investment
 * types, and builds SQL conditions from lists. CheckFundDate and CheckPriceTick log an exception
 * and answer false, whereas the condition builders raise on a malformed list. List text reaches
 * SQL through CheckedIdItems or CheckedCodeItems, which test it before InItems formats it;
 * IdsCondition and CodesCondition add the prefix and the closing bracket. The conditions come back
 * as fragments for a caller to append to its own statement.
 */
#include <memory>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/PriceInterval.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The text of the always-present index-futures item; no parameter number can equal it.
const QString kIndexFutures = QStringLiteral("IF");

/// The derivative businesses' switches, in the order of the list.
constexpr int kDerivativeParameters[] = {60543, 60560, 60589, 60942, 60915};

/// The third key of the price-interval table: the Hong Kong connect markets have their own, every other market
/// the security's currency.
QString priceCurrencyKey(const RStockInfo& stock) {
    if (stock.c_market_no == u"n") {
        return QStringLiteral("HK1");
    }
    if (stock.c_market_no == u"o") {
        return QStringLiteral("HK2");
    }
    return stock.vc_currency_no;
}

} // namespace

// With business date 20 and settlement date 19, the dates 19 and 20 pass in either mode, 25 passes
// only with allowLater, and 18 is refused in both.
bool CheckFundDate(int fundId, int date, bool showMessage, QString& msg, bool allowLater, const QString& caption) {
    try {
        const RFundInfo fund = FundInfoA(fundId);
        const int business = fund.l_business_date;
        const int settlement = fund.l_liquidate_date;
        if (date == business || date == settlement || (allowLater && date > business)) {
            return true;
        }
        const QString b = QString::number(business);
        const QString s = QString::number(settlement);
        const QString message = allowLater ? caption + QStringLiteral("只能大于等于业务日期[") + b +
                                                 QStringLiteral("]或等于清算日期[") + s + QStringLiteral("]!")
                                           : caption + QStringLiteral("不能为业务日期[") + b +
                                                 QStringLiteral("]和清算日期[") + s + QStringLiteral("]之外的日期!");
        // The text goes to one place only: when the box is shown, `msg` keeps its old content.
        if (showMessage) {
            ShowInfoBox(message);
        } else {
            msg = message;
        }
    } catch (const std::exception& error) {
        // The result is then false with neither a box nor a new `msg`, so a caller that prints
        // `msg` must allow for an unchanged text.
        finpubfunc::LogQuietly(0, QStringLiteral("检查操作日期失败!(FinPubFunc/CheckFundDate)") + errorMessage(error));
    }
    return false;
}

bool CheckPriceTick(const QString& interCode, double price) {
    try {
        const RStockInfo stock = StockInfoA(interCode);
        QString message;
        // The verdict is the message: CheckPriceInterval receives `message` to fill, and a text
        // left empty means that the price fits.
        PriceInterval().CheckPriceInterval(stock.c_market_no, stock.c_stock_type, priceCurrencyKey(stock), price,
                                           message, 0, QString(), QStringLiteral("1"));
        return message.isEmpty();
    } catch (const std::exception& error) {
        // A failed lookup answers false just like a price off its tick; only the log tells them
        // apart.
        finpubfunc::LogQuietly(0, QStringLiteral("检查价格变动单位失败!(FinPubFunc/CheckPriceTick)") +
                                      errorMessage(error));
        return false;
    }
}

QString GetFuturesBusinessParams() {
    // The result starts with "IF" even when every switch is off. With 60543 and 60942 on it is
    // "IF,60543,60942"; a parameter that is not set falls back to "0" and stays out.
    QStringList items{kIndexFutures};
    for (const int number : kDerivativeParameters) {
        if (GetSysParameter(number, QStringLiteral("0")) == u"1") {
            items.append(QString::number(number));
        }
    }
    return items.join(u',');
}

void GetCombiInvestType(const QString& combiId, bool& useInvestType, bool& forceDefault, QString& investType) {
    // All three outputs are set before the first return, so every early exit leaves usable values:
    // no investment type in use, nothing forced, type "1".
    forceDefault = false;
    useInvestType = false;
    investType = QStringLiteral("1");
    if (combiId.trimmed().isEmpty()) {
        return;
    }
    useInvestType = GetSysParameter(40301, false);
    // With the switch off neither the force parameter nor tcombi is read.
    if (!useInvestType) {
        return;
    }
    const QString force = GetSysParameter(40303, QStringLiteral("0"));
    forceDefault = force == u"2" || force == u"3";
    // Built ahead of the check only so that the catch can log it; it must not run before the check
    // below has passed.
    const QString sql = QStringLiteral("select c_invest_type from tcombi where l_combi_id=") + combiId.trimmed();
    try {
        // IsIdList also accepts "1,2", so the comma test is what narrows the text to a single
        // integer.
        if (!finpubfunc::IsIdList(combiId) || combiId.contains(u',')) {
            throw MavuError(QStringLiteral("组合序号[%1]不是整数!").arg(combiId));
        }
        const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql);
        if (!query->Eof()) {
            investType = query->Fields(0)->AsString();
        }
        // A row with an empty type gives "1" and forces the default. No row at all also gives "1",
        // but leaves forceDefault as the parameter set it.
        if (investType.isEmpty()) {
            investType = QStringLiteral("1");
            forceDefault = true;
        }
    } catch (const std::exception& error) {
        // After a failure useInvestType stays true and forceDefault keeps the value taken from the
        // parameter.
        ShowInfoBox(QStringLiteral("失败!") + errorMessage(error));
        finpubfunc::LogQuietly(0, QStringLiteral("失败!(FinPubFunc/不可用)") + errorMessage(error) +
                                      QStringLiteral(" The Sql is:") + sql);
    }
}

QString GetStockTypeInvestTypes(const QString& marketNo, const QString& stockType) {
    try {
        return SplitChars(StockTypeA(marketNo, stockType).vc_invest_types, QStringLiteral(","));
    } catch (const std::exception&) {
        // Nothing is logged here, so the caller sees a failed lookup as an empty list.
        return QString();
    }
}

QString finpubfunc::CheckedIdItems(const QString& ids) {
    // An empty list raises too, because IsIdList refuses it; callers for whom empty means "no
    // limit" go through IdsCondition.
    if (!IsIdList(ids)) {
        throw MavuError(QStringLiteral("序号列表[") + ids + QStringLiteral("]有误"));
    }
    return InItems(ids, false);
}

QString finpubfunc::CheckedCodeItems(const QString& codes, const QString& word) {
    if (!IsCodeList(codes)) {
        throw MavuError(word + QStringLiteral("列表[") + codes + QStringLiteral("]有误"));
    }
    return InItems(codes, true);
}

// The prefix has to bring the opening bracket: " and a.l_fund_id in (" with "1,2" gives " and
// a.l_fund_id in (1,2)".
QString finpubfunc::IdsCondition(const QString& prefix, const QString& ids) {
    return ids.isEmpty() ? QString() : prefix + CheckedIdItems(ids) + u')';
}

QString finpubfunc::CodesCondition(const QString& prefix, const QString& codes, const QString& word) {
    return codes.isEmpty() ? QString() : prefix + CheckedCodeItems(codes, word) + u')';
}

QString finpubfunc::DateBounds(const QString& column, int from, int to) {
    // Each bound opens with " and ", so the statement needs a condition before it. From 0 to 5 on
    // l_date gives " and l_date<=5"; two unset bounds give an empty text.
    QString sql;
    if (from > 0) {
        sql += QStringLiteral(" and ") + column + QStringLiteral(">=") + QString::number(from);
    }
    if (to > 0) {
        sql += QStringLiteral(" and ") + column + QStringLiteral("<=") + QString::number(to);
    }
    return sql;
}

QString finpubfunc::GroupConditions(const QString& assetSubquery, const QString& fundSubquery) {
    // Runs the sub-query just to look at its first value; -1 there means that the group does not
    // limit. A sub-query that counts is then embedded as text, so the database evaluates it again
    // inside the finder's statement.
    const auto narrows = [](const QString& subquery) {
        return !subquery.isEmpty() && ExecuteSQL(subquery).toString().trimmed() != u"-1";
    };
    QString sql;
    if (narrows(assetSubquery)) {
        sql += QStringLiteral(" and a.l_asset_id in (") + assetSubquery + u')';
    }
    if (narrows(fundSubquery)) {
        sql += QStringLiteral(" and a.l_fund_id in (") + fundSubquery + u')';
    }
    return sql;
}
