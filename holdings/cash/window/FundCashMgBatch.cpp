// The review page's action on several ticked rows: pass, refuse or delete each, with a list of the rows that
// failed and why.
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "holdings/cash/review/CashReviewRules.h"
#include "holdings/cash/window/FundCashMg.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

// A mode that is neither of these two is treated as a refusal throughout the batch.
constexpr int kDelete = 5;
constexpr int kPass = 3;

// Reads the result of the latest ExecuteSQL from a shared query, so the fields must be fetched
// before another statement runs.
QString sharedText(const char* field) {
    return SysPublicQuery()->FieldByName(QLatin1String(field))->AsString().trimmed();
}

} // namespace

// Works on the current review row, so the caller must have moved there. An empty answer lets the
// row through, unless skip is set, which passes it over without a message. The texts end in ")"
// because BatchCheck opens the bracket in front of them.
QString TfrFundCashMg::batchRowRefusal(int mode, QStringList& handled, bool& skip) {
    const QString fundWord = GetFundCaption();
    const bool own = chkText("l_operator_no") == GetLoginOperNo();
    if (mode != kDelete && beforeBusinessDate()) {
        return QStringLiteral("不能对发生日期小于该") + fundWord + QStringLiteral("业务日期的记录进行操作)");
    }
    if (mode != kDelete && own && GetSysParameter(30301, 0) == 0) {
        return QStringLiteral("不允许复核自己的操作记录)");
    }
    const QString businNo = QString::number(chkText("l_busin_no").toLongLong());
    // The flags are read from the table again, because the row may have been processed or deleted
    // since the queue was loaded. The number conversion above turns a text that is no number into
    // 0, so the statement always gets digits.
    ExecuteSQL(QStringLiteral("select c_deal_flag,c_del_status from tcashbusiness where l_busin_no=") + businNo);
    if (sharedText("c_deal_flag") == u"1") {
        return QStringLiteral("该记录已处理,不能进行操作)");
    }
    if (sharedText("c_del_status") == u"1") {
        return QStringLiteral("该记录已删除,不能进行操作)");
    }
    if (mode != kDelete) {
        const bool pending = IsCheckFlagPending();
        // A second ticked row with the same business number is dropped silently. Tested as
        // pending, it could be reported as already operated on merely because this batch had just
        // handled it.
        if (handled.contains(businNo)) {
            skip = true;
            return {};
        }
        if (!pending) {
            return QStringLiteral("此记录已经被操作)");
        }
        // Noted before the right and cash checks, so an operation refused by them is reported once
        // and not again for its further rows.
        handled.append(businNo);
    }
    // Deleting needs right '2', passing and refusing need '3', on both the fund and the asset
    // unit.
    const QString right = mode == kDelete ? QStringLiteral("2") : QStringLiteral("3");
    const QString word = mode == kDelete ? QStringLiteral("操作") : QStringLiteral("复核");
    if (!CheckObjectRight(chkText("l_fund_id"), 1, right)) {
        return QStringLiteral("您没有该") + fundWord + QStringLiteral("的") + word + QStringLiteral("权限)");
    }
    if (!CheckObjectRight(chkText("l_asset_id"), 2, right)) {
        return QStringLiteral("您没有该资产单元的") + word + QStringLiteral("权限)");
    }
    QString msg;
    // Only a pass is checked for available cash; refusing or deleting goes through without it.
    if (mode == kPass && !m_checker->CheckCashAvailable(ReviewRow(), msg, false)) {
        return msg + u')';
    }
    if (mode == kDelete && !own) {
        return QStringLiteral("不允许删除其他操作员的记录)");
    }
    QString refusal;
    if (mode != kDelete && !ownOperationAllowed(refusal)) {
        return refusal + u')';
    }
    return {};
}

// Failures are appended to result rather than shown, so one dialog can list them all after the
// batch.
void TfrFundCashMg::batchSend(int mode, QString& result) {
    const TCashOperation stored = StoredCashOperation([this](const char* field) { return chkText(field); });
    const QString fundName = chkText("vc_fund_name");
    const QString businName = chkText("vc_busin_name");
    const QString service = GetCashOpService(stored.BusinOpFlag);
    if (service.isEmpty()) {
        result += u'\n' + fundName + businName + QStringLiteral(" 找不到该业务类别对应的服务!");
        return;
    }
    const QString checkFlag = mode == kPass ? QStringLiteral("3") : QStringLiteral("4");
    QString reply;
    // On a negative answer the service's reply goes into the list and the maker gets no message.
    if (SendOperation(service, CashReviewPacket(stored, checkFlag, QString(), true), reply) < 0) {
        result += u'\n' + fundName + u' ' + businName + QStringLiteral("复核失败(") + u'\n' + reply + u')';
        return;
    }
    if (mode != kPass) {
        sendReviewMessage(stored.OperatorNo, fundName + QStringLiteral(" 资金调整复核不通过!"));
        return;
    }
    // The T+0 figure is read for each passed row, but the notice goes out only for code 108: a 107
    // row with a negative figure sends none.
    const TCashReviewRow row = ReviewRow();
    const bool negative = fundT0Negative(row);
    sendReviewMessage(stored.OperatorNo, fundName + QStringLiteral(" 资金调整批量复核通过!"));
    if (row.Code == 108 && negative) {
        SendNegativeCashNotice(row, QStringLiteral("期货保证金增加操作"));
    }
}

// Record numbers must stay valid during the loop, so the queue is reloaded only after it.
void TfrFundCashMg::BatchCheck(int mode) {
    QString result;
    QStringList handled;
    const int ticks = qryChk->FieldByName(QStringLiteral("c_check_box"))->Index();
    qryChk->DisableControls();
    for (int recNo = 1; recNo <= qryChk->RecordCount(); ++recNo) {
        // In the tick column "0" means ticked; any other value leaves the row out.
        if (qryChk->RecordText(recNo, ticks).trimmed() != u"0") {
            continue;
        }
        // The checks, the packet and the messages all read the current row, so the move must come
        // before them.
        qryChk->setRecNo(recNo);
        try {
            bool skip = false;
            const QString refusal = batchRowRefusal(mode, handled, skip);
            if (skip) {
                continue;
            }
            if (!refusal.isEmpty()) {
                result += u'\n' + chkText("vc_fund_name") + u' ' + chkText("vc_busin_name") +
                          QStringLiteral("操作失败(") + u'\n' + refusal;
            } else if (mode == kDelete) {
                ExecuteSQLCmd(CashDeleteSQL(GetLoginOperNo(), GetInitDateStr(), GetServerTimeStr(),
                                            chkText("l_busin_no").toLongLong()),
                              20);
            } else {
                batchSend(mode, result);
            }
        } catch (const std::exception& error) {
            // Caught per row, so one failing operation does not keep the later ones from running
            // and EnableControls is still reached.
            result += u'\n' + chkText("vc_fund_name") + u' ' + chkText("vc_busin_name") + QStringLiteral("操作失败(") +
                      u'\n' + errorMessage(error) + u')';
        }
    }
    qryChk->EnableControls();
    if (!result.isEmpty()) {
        ShowSQL(QStringLiteral("部分记录操作失败:") + result, QStringLiteral("操作结果"));
    }
    RefreshCheckData(false);
}
