/*
 * Decides whether a pending cash or margin operation is covered by what its asset unit has
 * available, and sends the notice about negative cash. CheckCashAvailable skips what needs no
 * test, loads the unit's and the fund's figures, picks today's or the next day's value and passes
 * them to checkByCode, which selects the figure for the operation code. The comparison itself is
 * in CheckOneAvailable, where the overdraft flag and the kind of review decide between passing,
 * asking and refusing. The list of tested batches is the state carried from row to row within a
 * pass.
 */
#include "holdings/cash/review/CashAvailableCheck.h"

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/qmMsgClient.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/base/MavuError.h"

namespace {

// Used for code 172, which has no overdraft exception: the operator is told, not asked.
const QString kFrozenMarginRefusal = QStringLiteral("该资产单元的期货保证金冻结金额将小于0，不允许进行操作!");

/// Shows the refusal of an interactive review, or leaves it in `msg`.
bool refuse(const QString& text, QString& msg, bool interactive) {
    // The result is false on both paths, so callers can return this call directly as their own
    // refusal.
    if (interactive) {
        ShowInfoBox(text);
    } else {
        msg = text;
    }
    return false;
}

/// The frozen futures margin of the unit's day row in the currency.
double frozenMargin(const TCashReviewRow& row) {
    bool ok = false;
    // The id goes into the statement as a converted number, never as the row's text. The exception
    // for a bad id ends in the handler of CheckCashAvailable and becomes a refusal there.
    const int asset = row.AssetId.toInt(&ok);
    if (!ok) {
        throw MavuError(QStringLiteral("资产单元编号[%1]无效").arg(row.AssetId));
    }
    return ExecuteSQL(QStringLiteral("select a.en_future_frozen_balance from tassetday a where a.l_asset_id = ") +
                      QString::number(asset) + QStringLiteral(" and a.vc_currency_no = ") + QuotedStr(row.CurrencyNo))
        .toDouble();
}

} // namespace

bool CheckOneAvailable(const QString& overDraft, bool interactive, QString& msg, const QString& operation,
                       const QString& availName, double amount, double available) {
    QString text;
    // Tested before the amount, because a negative balance is a shortfall whatever the amount is:
    // -10 available would otherwise cover an amount of -20.
    if (FloatLess(available, 0)) {
        text = QStringLiteral("该资产单元的") + availName + QStringLiteral("已小于零,");
    } else if (FloatLess(available, amount)) {
        text = QStringLiteral("该资产单元的") + availName + QStringLiteral("不足,");
    } else {
        return true;
    }
    const bool mayOverdraw = overDraft == QLatin1String("1");
    // With 50 available and an amount of 80, a batch review passes on flag "1" and leaves `msg`
    // untouched; on another flag it returns false with the text in `msg`.
    if (!interactive) {
        if (mayOverdraw) {
            return true;
        }
        msg = text + QStringLiteral("不允许继续进行") + operation + QStringLiteral("操作!");
        return false;
    }
    if (!mayOverdraw) {
        ShowInfoBox(text + QStringLiteral("不允许进行") + operation + QStringLiteral("操作!"));
        return false;
    }
    // The answer to the question is the result, so an overdraft in an interactive review needs the
    // operator's consent each time.
    return AskYesNo(1, text + QStringLiteral("您需要继续进行") + operation + QStringLiteral("操作吗?"));
}

bool TCashAvailableChecker::CheckCashAvailable(const TCashReviewRow& row, QString& msg, bool interactive) {
    // Code 110 returns before its batch is recorded, so it does not use up the test of another row
    // in the same batch.
    if (row.Code == 110) {
        return true;
    }
    if (m_testedBatches.contains(row.BatchNo)) {
        return true;
    }
    // Recorded before the outcome is known, so further rows of the batch return true at once and
    // the operator is not asked twice. ClearTestedBatches has to be called before a new pass.
    m_testedBatches.append(row.BatchNo);
    try {
        TGetAssetInfo info;
        info.FundId = row.FundId;
        info.AssetId = row.AssetId;
        info.CurrencyNo = row.CurrencyNo;
        QString currency = row.CurrencyNo;
        double fundT0 = 0;
        double fundT1 = 0;
        GetFundCashEnable(info, currency, fundT0, fundT1, 0);
        // The switch affects 109 alone; 171 shares the comparison of 109 in checkByCode but always
        // reads the cash side.
        const bool instruction = row.Code == 109 && m_switches.contains(u'2');
        if (!(instruction ? GetAssetInstrCashInfo(info) : GetAssetCashInfo(info))) {
            ShowInfoBox(QStringLiteral("取资产单元资金信息失败!"));
            return false;
        }
        // An operation that takes effect after the fund's business date is measured against the
        // T+1 figures: enable date 20240108 on business date 20240105 uses T1Enable and fundT1.
        const bool nextDay = row.OperateEnableDate > GetFundBusinessDate(row.FundId.toInt());
        const double assetAvail = nextDay ? info.T1Enable : info.T0Enable;
        const double fundAvail = nextDay ? fundT1 : fundT0;
        WriteHostLog(5, QStringLiteral("资金管理复核判断T+%1可用：资产单元层可用=").arg(nextDay ? 1 : 0) +
                            QString::number(assetAvail) + QStringLiteral(",基金层可用=") + QString::number(fundAvail));
        if (!checkByCode(row, info.OverDraft, assetAvail, info.DerivativeEnable, info.FuturesBalance, msg,
                         interactive)) {
            return false;
        }
        // A second, fund-wide test for margin increases. If the unit has 500 and the fund 80, an
        // amount of 100 passes the unit's test and still leads to this question; a batch review
        // does not make this test.
        if (row.Code == 108 && interactive && FloatLess(fundAvail, row.Amount)) {
            return AskYesNo(1,
                            QStringLiteral("该") + GetFundCaption() + QStringLiteral("的可用金额不足,您需要继续吗?"));
        }
        return true;
    } catch (const std::exception& error) {
        return refuse(errorMessage(error), msg, interactive);
    }
}

bool TCashAvailableChecker::checkByCode(const TCashReviewRow& row, const QString& overDraft, double assetAvail,
                                        double derivative, double futuresBalance, QString& msg,
                                        bool interactive) const {
    // Each code is compared with its own figure: cash for 108, derivative margin for 109 and 171,
    // futures balance for 111. Codes not listed need no cover and pass.
    switch (row.Code) {
    case 108:
        return CheckOneAvailable(overDraft, interactive, msg, QStringLiteral("期货保证金增加"),
                                 QStringLiteral("可用金额"), row.Amount, assetAvail);
    case 109:
    case 171:
        return CheckOneAvailable(overDraft, interactive, msg, QStringLiteral("期货保证金减少"),
                                 QStringLiteral("可用期货保证金"), row.Amount, derivative);
    case 111:
        return CheckOneAvailable(overDraft, interactive, msg, QStringLiteral("期货保证金调减"),
                                 QStringLiteral("股指期货保证金账户余额"), row.Amount, futuresBalance);
    case 172:
        // Releasing exactly the frozen margin is allowed: 100 frozen covers an amount of 100,
        // while 120 would leave -20 and is refused.
        return !FloatLess(frozenMargin(row), row.Amount) || refuse(kFrozenMarginRefusal, msg, interactive);
    default:
        return true;
    }
}

// Does not test the balance itself, so the caller must have found it negative. Every exception is
// turned into false, so a notice that cannot be sent does not disturb the review that triggered
// it.
bool SendNegativeCashNotice(const TCashReviewRow& row, const QString& operation) {
    try {
        TqmMsg notice;
        notice.MsgType = QStringLiteral("435");
        notice.MsgSubType = QStringLiteral("1");
        notice.Receivers = QStringLiteral("-1");
        notice.MsgText = row.FundId;
        notice.MsgTitle = QStringLiteral("对") + row.FundName + QStringLiteral("的资产单元(") + row.AssetName +
                          QStringLiteral(")进行") + operation + QStringLiteral("后，") + GetFundCaption() +
                          QStringLiteral("层") + row.CurrencyName + QStringLiteral("可用为负 !");
        return SendMsg(notice) > 0;
    } catch (...) {
        return false;
    }
}
