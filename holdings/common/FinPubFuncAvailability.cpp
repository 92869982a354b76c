// The cash available to an asset unit and to a fund: the unit's day row, its derivative margins and the
// availability services of either side.
#include <memory>

#include "common/comm/qmComm.h"
#include "common/messaging/AvailableAmount.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// Which availability service answers T+0 and T+1.
enum class TAvailSide { Entrust, Instruction };

// readAssetDay reads these columns by position, 0 to 7, so a column added or moved here must move
// there too. The sixth is the cash left after freezing: 1000 current, 200 frozen and 50 unfrozen
// give 850. A null overdraft flag reads as '1', the same default that assetCashInfo sets.
const QString kAssetDay =
    QStringLiteral("select b.c_credit_asset, a.en_current_cash, a.en_frozen_balance, a.en_unfrozen_balance, "
                   "a.en_basic_frozen_balance, a.en_current_cash - a.en_frozen_balance + a.en_unfrozen_balance, "
                   "a.en_futures_balance, nvl(b.c_overdraft,'1') from tassetday a, tasset b "
                   "where a.l_asset_id = b.l_asset_id and a.l_fund_id = :l_fund_id and a.l_asset_id = :l_asset_id "
                   "and a.vc_currency_no = :vc_currency_no");

/// The permit-market codes that switch the index-futures margin on.
const QString kIndexFutureMarkets = QStringLiteral("3479k");

// The unit path passes a parsed asset id, the fund-level functions pass -1; the instruction number
// 0 and the market "0" are the same for both.
QIN_BALANCE_NEW balanceRequest(int fundId, int assetId, const QString& currencyNo) {
    QIN_BALANCE_NEW request;
    request.l_fund_id = fundId;
    request.l_asset_id = assetId;
    request.l_daily_instruction_no = 0;
    request.c_market_no = QStringLiteral("0");
    request.vc_currency_no = currencyNo;
    return request;
}

// The request comes by value, so GetFundCashEnable can send one const request to both services and
// neither call can alter what the other gets.
std::unique_ptr<QOUT_BALANCE_NEW> askBalance(TAvailSide side, QIN_BALANCE_NEW request) {
    std::unique_ptr<QOUT_BALANCE_NEW> reply;
    if (side == TAvailSide::Entrust) {
        GetEntrustEnableBalance(request, reply, QStringLiteral("0"), QString(), QStringLiteral("1"),
                                QStringLiteral("0"), QStringLiteral("1"));
    } else {
        GetInstrEnableBalance(request, reply, QStringLiteral("0"), 0, QString(), QStringLiteral("1"),
                              QStringLiteral("1"));
    }
    // Callers dereference the result without a test, so a missing reply has to raise here.
    // assetCashInfo turns that into a log line and false; the fund-level functions let it through
    // to their caller.
    if (!reply) {
        throw MavuError(QStringLiteral("资金可用服务没有返回记录"));
    }
    return reply;
}

// Blanks around the number are dropped, so " 12 " gives 12, while "12a" or an empty text raises
// instead of passing for id 0.
int idOf(const QString& text) {
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    if (!ok) {
        throw MavuError(QStringLiteral("编号[%1]不是整数").arg(text));
    }
    return id;
}

/// Reads the unit's day row into `info`; false when it has none.
bool readAssetDay(TGetAssetInfo& info, int fundId, int assetId, QString& statement) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(kAssetDay);
    // Handed out before Open, so the caller's catch can log the statement when opening fails.
    statement = query.SqlText();
    query.ParamByName(QStringLiteral("l_fund_id"))->setAsInteger(fundId);
    query.ParamByName(QStringLiteral("l_asset_id"))->setAsInteger(assetId);
    query.ParamByName(QStringLiteral("vc_currency_no"))->setAsString(info.CurrencyNo);
    query.Open();
    // Nothing in `info` has been touched yet, so the zeros that assetCashInfo set stay in place.
    if (query.IsEmpty()) {
        return false;
    }
    info.CreditAsset = query.Fields(0)->AsString();
    info.CurrentCash = query.Fields(1)->AsFloat();
    info.Frozen = query.Fields(2)->AsFloat();
    info.Unfrozen = query.Fields(3)->AsFloat();
    info.BasicFrozen = query.Fields(4)->AsFloat();
    // Provisional: the service's reply replaces this figure. It stays in `info` only when a later
    // step raises and the result is false.
    info.T0Enable = query.Fields(5)->AsFloat();
    info.FuturesBalance = query.Fields(6)->AsFloat();
    info.OverDraft = query.Fields(7)->AsString();
    return true;
}

void readDerivativeMargin(TGetAssetInfo& info, int fundId, QString& statement) {
    statement = QStringLiteral("select vc_permit_market from tfundinfo where l_fund_id = ") + QString::number(fundId);
    const QString permitMarkets = ExecuteSQL(statement).toString();
    double value = 0;
    // One shared code is enough, and the break keeps the margin from being asked again for a
    // second one. Permit markets "127" match at '7', after '3' and '4' have failed.
    for (const QChar code : kIndexFutureMarkets) {
        if (permitMarkets.contains(code)) {
            info.DerivativeEnable = GetIndexFutureEnable(info.AssetId, value, true) ? value : 0;
            break;
        }
    }
    // Runs after the index-futures step and replaces its result, even with 0 when
    // GetForeignFutureEnable returns false.
    if (info.CreditAsset == QLatin1String("A")) {
        info.DerivativeEnable = GetForeignFutureEnable(info.CurrencyNo, info.AssetId, value, true) ? value : 0;
    }
}

bool assetCashInfo(TGetAssetInfo& info, TAvailSide side) {
    GetFuturesBusinessParams();
    if (info.CurrencyNo.isEmpty()) {
        info.CurrencyNo = QStringLiteral("CNY");
    }
    // Reset before anything can return, so a record reused for another unit does not keep the
    // earlier unit's figures.
    info.CurrentCash = info.BasicFrozen = info.T0Enable = info.T1Enable = 0;
    info.Frozen = info.Unfrozen = info.FuturesBalance = info.DerivativeEnable = 0;
    info.OverDraft = QStringLiteral("1");
    if (info.FundId.isEmpty() || info.AssetId.isEmpty()) {
        return false;
    }
    QString statement;
    try {
        // Parsed inside the try, so an id that is no integer ends as a log line and false, not as
        // an exception.
        const int fundId = idOf(info.FundId);
        const int assetId = idOf(info.AssetId);
        // A unit without a day row counts as answered: the result is true with zero figures and
        // overdraft "1", and no margin or availability service is asked.
        if (!readAssetDay(info, fundId, assetId, statement)) {
            return true;
        }
        // The index-futures business is always among the switched-on derivative businesses.
        readDerivativeMargin(info, fundId, statement);
        // The SQL steps are over; without this, a failure in the availability service would be
        // logged with the permit-market statement.
        statement.clear();
        const std::unique_ptr<QOUT_BALANCE_NEW> reply =
            askBalance(side, balanceRequest(fundId, assetId, info.CurrencyNo));
        info.T0Enable = reply->en_t0_balance;
        info.T1Enable = reply->en_tn_balance;
        // On the entrust side a credit asset containing '3' takes T+0 from the option availability
        // and has no T+1, whatever the service replied. The instruction side keeps the reply.
        if (side == TAvailSide::Entrust && info.CreditAsset.contains(u'3')) {
            double value = 0;
            info.T0Enable = GetOptionEnable(info.AssetId, value, true) ? value : 0;
            info.T1Enable = 0;
        }
        return true;
    } catch (const std::exception& error) {
        finpubfunc::LogQuietly(0, QStringLiteral("查询基金资产单元信息失败!") + errorMessage(error) +
                                      QStringLiteral(" The Sql is:") + statement);
        return false;
    }
}

} // namespace

bool GetAssetCashInfo(TGetAssetInfo& info) {
    return assetCashInfo(info, TAvailSide::Entrust);
}

bool GetAssetInstrCashInfo(TGetAssetInfo& info) {
    return assetCashInfo(info, TAvailSide::Instruction);
}

// An empty currencyNo is filled with CNY in the caller's own variable. There is no catch here: a
// fund id that is no integer or a missing reply raises.
double GetFundT0Enable(const QString& fundId, QString& currencyNo) {
    if (currencyNo.isEmpty()) {
        currencyNo = QStringLiteral("CNY");
    }
    return askBalance(TAvailSide::Entrust, balanceRequest(idOf(fundId), -1, currencyNo))->en_t0_balance;
}

bool GetFundCashEnable(const TGetAssetInfo& info, QString& currencyNo, double& t0, double& t1, int mode) {
    if (currencyNo.isEmpty()) {
        currencyNo = QStringLiteral("CNY");
    }
    // Zeroed first, because a mode other than 0 or 1 assigns neither figure.
    t0 = 0;
    t1 = 0;
    const QIN_BALANCE_NEW request = balanceRequest(idOf(info.FundId), -1, currencyNo);
    const std::unique_ptr<QOUT_BALANCE_NEW> entrust = askBalance(TAvailSide::Entrust, request);
    if (mode == 0) {
        t0 = entrust->en_t0_balance;
        t1 = entrust->en_tn_balance;
    }
    // Both services are asked in either mode and `mode` only picks whose figures are returned, so
    // an exception from either one reaches the caller.
    const std::unique_ptr<QOUT_BALANCE_NEW> instruction = askBalance(TAvailSide::Instruction, request);
    if (mode == 1) {
        t0 = instruction->en_t0_balance;
        t1 = instruction->en_tn_balance;
    }
    return true;
}
