// The freeze list's "取消冻结解冻": the refusals, the confirmation, one svc_cancelfro call per row with its
// review message or counter linkage, and the result.
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "holdings/cash/dialogs/CashFrozenList.h"
#include "holdings/cash/operation/CashCounterLink.h"
#include "holdings/cash/operation/CashOperation.h"
#include "holdings/cash/operation/CashShareRules.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/CancelFrozen.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Rows with this business flag are exempt from the rule that only manual business may be
// cancelled.
constexpr int kManualAlways = 72595;

} // namespace

// Looks for a 105 or 106 on the fund's current business date that still waits for review and
// points at this row by its serial number. The nvl lets records without a deletion status count as
// not deleted. Both values pass through a number, so an empty field becomes 0 and the statement
// stays valid. Since a failed test gives true, rowRefusal then refuses the row.
bool TfrmCashFrozenList::cancellationPending(int recNo) const {
    try {
        return ExecuteSQL(QStringLiteral("select count(*) from tcashbusiness where c_check_flag='1' and "
                                         "nvl(c_del_status,'0')='0' and vc_busin_opflag in ('105','106') and l_date=") +
                          QString::number(FundInfoA(text(recNo, "l_fund_id").toInt()).l_business_date) +
                          QStringLiteral(" and l_frozen_no=") +
                          QString::number(text(recNo, "l_serial_no").toLongLong()))
                   .toInt() > 0;
    } catch (const std::exception&) {
        return true; // a failed test counts as pending
    }
}

// With `digitsOnly` just the comparison of the operator's rights with the business flag runs,
// which needs only loaded data. The batch uses this as a first filter, and cancelRow then applies
// the full set. The first rule that fails supplies the text.
QString TfrmCashFrozenList::rowRefusal(int recNo, bool digitsOnly) const {
    const bool cancelUnfreeze = m_extraRights.contains(u'b');
    const bool cancelFreeze = m_extraRights.contains(u'8');
    const int flag = text(recNo, "l_busin_flag").toInt();
    if (!digitsOnly) {
        const QString kind = text(recNo, "c_busin_type");
        const QString fundWord = GetFundCaption();
        if (text(recNo, "c_status") == u"2") {
            return QStringLiteral("该记录已经被取消");
        }
        // An empty type passes as manual, as does "4".
        if (!kind.isEmpty() && kind != u"4" && flag != kManualAlways) {
            return QStringLiteral("非手工类业务不允许做取消操作");
        }
        if (!CheckObjectRight(text(recNo, "l_fund_id"), 1, QStringLiteral("2"))) {
            return QStringLiteral("您没有该") + fundWord + QStringLiteral("的操作权限");
        }
        if (!CheckObjectRight(text(recNo, "l_asset_id"), 2, QStringLiteral("2"))) {
            return QStringLiteral("您没有该") +
                   (GetSysParameter(61055, "0") == u"1" ? QStringLiteral("管理单元") : QStringLiteral("资产单元")) +
                   QStringLiteral("的操作权限");
        }
        if (GetSysParameter(20903, false) && text(recNo, "l_operator_no") != GetLoginOperNo()) {
            return QStringLiteral("不允许对其他操作员的记录进行取消操作");
        }
    }
    // These two rules concern operators holding just one of the rights. With only '8' the flag
    // must be 60101, with only 'b' it must be 60103, so a kManualAlways row needs both rights. An
    // operator with neither would pass here, which is why btnCancelFrozenClick turns such a user
    // away first.
    if (cancelFreeze && !cancelUnfreeze && flag != 60101) {
        return QStringLiteral("你没有取消资金解冻的权限");
    }
    if (cancelUnfreeze && !cancelFreeze && flag != 60103) {
        return QStringLiteral("您没有取消资金冻结的权限");
    }
    // Comes last because it queries the database, which is pointless for a row already refused.
    if (!digitsOnly && cancellationPending(recNo)) {
        return QStringLiteral("该记录已经在复核队列中");
    }
    return QString();
}

QString TfrmCashFrozenList::cancelRow(int recNo, const QString& date, const QString& memo, bool& ok) {
    ok = false;
    // The full check is repeated although the single-row path has already made it: the
    // confirmation dialog was open in between, and a cancellation may have been queued meanwhile.
    const QString refusal = rowRefusal(recNo, false);
    if (!refusal.isEmpty()) {
        return refusal;
    }
    // Dates are compared as numbers. A row of 20240510 can be cancelled on 20240510 or later, but
    // not on 20240509.
    if (date.toInt() < text(recNo, "l_date").toInt()) {
        return QStringLiteral("发生日期不能小于初始冻结/解冻日期");
    }
    const RFundInfo fund = FundInfoA(text(recNo, "l_fund_id").toInt());
    TCancelFrozenEntry entry;
    // Two dates travel in the packet: the fund's business date here and the operator's chosen date
    // in CancelDate.
    entry.Date = QString::number(fund.l_business_date);
    entry.FundId = text(recNo, "l_fund_id");
    entry.AssetId = text(recNo, "l_asset_id");
    entry.CancelDate = date;
    entry.FrozenNo = text(recNo, "l_serial_no");
    entry.Amount = text(recNo, "en_bail_balance");
    // The row's own flag decides the code: "1" is a freeze and gives 105, anything else gives 106.
    entry.Code = text(recNo, "c_cash_back_flag") == u"1" ? QStringLiteral("105") : QStringLiteral("106");
    entry.Memo = memo;
    entry.CurrencyNo = text(recNo, "vc_currency_no");
    QString reply;
    if (SendOperation(QStringLiteral("svc_cancelfro"), CancelFrozenPacket(entry), reply) < 0) {
        return QStringLiteral("操作失败") + QStringLiteral("\r\n") + reply;
    }
    // Set before the review branch, so a queued cancellation is reported as a success as well.
    ok = true;
    const TOperationReply answer = ReadOperationReply(reply);
    // Returning from this branch skips the counter, which must not hear of a cancellation that
    // still awaits review.
    if (answer.Check == u"1") {
        m_reviewQueued = true;
        SendCashMessage(QStringLiteral("434"),
                        fund.vc_fund_name + (entry.Code == u"105" ? QStringLiteral(" 取消资金冻结需要复核!")
                                                                  : QStringLiteral(" 取消资金解冻需要复核!")),
                        entry.Code + u'|' + answer.BusinNo + u'|' + entry.FundId + u'|' + entry.AssetId +
                            QStringLiteral("|1|"));
        return QStringLiteral("该操作需要复核,已成功插入复核队列");
    }
    QString result = QStringLiteral("操作成功");
    // Both the system parameter and the fund's own flag have to be "1". A failed linkage only adds
    // its text to the result; `ok` stays true because the cancellation itself went through.
    if (GetSysParameter(60301, "0") == u"1" && fund.c_gx_cash_linked == u"1") {
        QString msg;
        const bool linked = NotifyCounterCash(entry.Code, entry.AssetId, msg, answer.CurrentNo, entry.CurrencyNo,
                                              text(recNo, "l_date"), QStringLiteral("0"), entry.Amount, answer.BusinNo,
                                              OperatorA(GetLoginOperNo().toInt()).vc_teller_code);
        result += u' ' + CounterLinkText(linked, msg);
    }
    return result;
}

void TfrmCashFrozenList::btnCancelFrozenClick() {
    if (!m_extraRights.contains(u'8') && !m_extraRights.contains(u'b')) {
        ShowInfoBox(QStringLiteral("您没有取消冻结解冻记录的权限"));
        return;
    }
    if (!qryFrozen->Active() || qryFrozen->IsEmpty()) {
        return;
    }
    QList<int> recNos = dbehFrozen->SelectedRows();
    // Fewer than two marked rows means the current row is taken. From two on, the batch path runs.
    if (recNos.size() < 2) {
        recNos = {qryFrozen->RecNo()};
    }
    QString date;
    QString memo;
    if (recNos.size() == 1) {
        const int recNo = recNos.first();
        // Checked before the dialog, so nobody enters a date and memo for a row that can't be
        // cancelled.
        const QString refusal = rowRefusal(recNo, false);
        if (!refusal.isEmpty()) {
            ShowInfoBox(refusal);
            return;
        }
        const bool freeze = text(recNo, "c_cash_back_flag") == u"1";
        // The first argument tells the dialog the case: 1 for a freeze, 2 for an unfreeze and 5
        // for the batch below. `date` and `memo` are its outputs.
        if (!ConfirmCancelFrozen(freeze ? 1 : 2, text(recNo, "l_fund_id").toInt(),
                                 QStringLiteral("确定进行取消") +
                                     (freeze ? QStringLiteral("冻结") : QStringLiteral("解冻")) +
                                     QStringLiteral("操作吗?"),
                                 date, memo)) {
            return;
        }
        bool ok = false;
        ShowInfoBox(cancelRow(recNo, date, memo, ok));
    } else {
        // The batch asks once, with the current row's fund, and the date and memo entered apply to
        // each marked row.
        if (!ConfirmCancelFrozen(5, text(qryFrozen->RecNo(), "l_fund_id").toInt(),
                                 QStringLiteral("确定进行批量取消冻结解冻操作吗?"), date, memo)) {
            return;
        }
        QString lines;
        // A refused or failed row doesn't stop the others; each adds its own line to the result.
        // The list isn't rerun inside the loop, because the numbers in recNos refer to the rows as
        // loaded and could point at other records after a refresh.
        for (const int recNo : recNos) {
            const QString serial = text(recNo, "l_serial_no");
            QString result = rowRefusal(recNo, true);
            bool ok = false;
            if (result.isEmpty()) {
                result = cancelRow(recNo, date, memo, ok);
            }
            lines += QStringLiteral("对序号为") + serial +
                     (ok ? QStringLiteral("的记录取消成功(") : QStringLiteral("的记录取消失败(")) + result +
                     QStringLiteral(");") + QStringLiteral("\r\n");
        }
        ShowSQL(lines, QStringLiteral("处理结果"));
    }
    if (!m_reviewQueued) {
        RefreshFrozen(false);
    }
}
