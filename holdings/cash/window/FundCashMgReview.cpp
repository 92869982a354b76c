// The review page's pass, refusal, delete and modify, and the operations page's delete.
#include <QDialog>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/qmMsgClient.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "holdings/cash/dialogs/CashChangeDlg.h"
#include "holdings/cash/dialogs/CashChangeModify.h"
#include "holdings/cash/review/CashReviewRules.h"
#include "holdings/cash/window/FundCashMg.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/ReasonDlg.h"
#include "holdings/dialogs/frmRemark.h"
#include "platform/base/MavuError.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr TReasonAsk kPassReason = {u"确定复核通过吗?", u"复核原因:", "AssetChange_Approve", "CheckReason",
                                    "CheckReasonCount"};
constexpr TReasonAsk kRefuseReason = {u"确定复核拒绝吗?", u"拒绝原因:", "AssetCheck_Refuse", "RefuseReason",
                                      "RefuseReasonCount"};

/// The field of the shared result set's current row.
QString sharedText(const char* field) {
    // Trimmed because the flags read here are compared as short codes, and padding would break the
    // match. The result set is shared, so read it before another statement replaces it.
    return SysPublicQuery()->FieldByName(QLatin1String(field))->AsString().trimmed();
}

// Text that is no integer becomes 0, so the SQL built from it gets a plain number: 00123 gives 123
// and an empty text gives 0.
QString numberText(const QString& text) {
    return QString::number(text.toLongLong());
}

} // namespace

// Returns true when the caller should go on with the single current row. Two or more checked rows
// are handled here: after a yes they go to BatchCheck with the mode (3 to pass, 4 to refuse, 5 to
// delete), and the result is false whatever the answer, so the caller stops. With nothing checked,
// the current row stands.
bool TfrFundCashMg::chooseRow(const QString& question, int mode) {
    if (!qryChk->Active() || qryChk->IsEmpty()) {
        return false;
    }
    const int checked = GetCheckedCount();
    if (checked >= 2) {
        if (AskYesNo(1, question)) {
            BatchCheck(mode);
        }
        return false;
    }
    if (checked == 1) {
        const int field = qryChk->FieldByName(QStringLiteral("c_check_box"))->Index();
        for (int recNo = 1; recNo <= qryChk->RecordCount(); ++recNo) {
            if (qryChk->RecordText(recNo, field).trimmed() == u"0") {
                qryChk->setRecNo(recNo);
                break;
            }
        }
    }
    return true;
}

// Tests the fund first and the asset unit second, and shows the text of the first that fails. The
// callers pass right 3 for a review and right 2 for a delete or a change.
bool TfrFundCashMg::rightsAllowed(const QString& right, const QString& fundText, const QString& assetText) {
    if (!CheckObjectRight(chkText("l_fund_id"), 1, right)) {
        ShowInfoBox(fundText);
        return false;
    }
    if (!CheckObjectRight(chkText("l_asset_id"), 2, right)) {
        ShowInfoBox(assetText);
        return false;
    }
    return true;
}

// Compares with the business date of the record's own fund. A record dated on that very day is not
// before it, while an empty date converts to 0 and counts as before any positive date.
bool TfrFundCashMg::beforeBusinessDate() const {
    return chkText("l_date").toInt() < FundInfoA(chkText("l_fund_id").toInt()).l_business_date;
}

// A record made by another operator passes at once and leaves refusal untouched. For the user's
// own record OwnOperationAllowed decides, given the fund, the unit and the amount.
bool TfrFundCashMg::ownOperationAllowed(QString& refusal) {
    return chkText("l_operator_no") != GetLoginOperNo() ||
           OwnOperationAllowed(chkText("l_fund_id").toInt(), chkText("l_asset_id").toInt(), chkText("vc_fund_name"),
                               chkText("en_occur_balance").toDouble(), refusal);
}

// The order matters: chooseRow may move the current row, and the later tests are about the row it
// leaves. State, business date, rights and the rule on own operations can each end the pass before
// PassCashChange sends anything.
void TfrFundCashMg::btn4Click() {
    m_checker->ClearTestedBatches();
    if (!chooseRow(QStringLiteral("您确定要对选择的记录进行复核吗?"), 3) || !CheckRecordState(1)) {
        return;
    }
    const QString fundWord = GetFundCaption();
    if (beforeBusinessDate()) {
        ShowInfoBox(QStringLiteral("不能对发生日期小于该") + fundWord +
                    QStringLiteral("业务日期的记录进行复核通过操作!"));
        return;
    }
    const QString unit = Setting(61055) == u"1" ? QStringLiteral("管理单元") : QStringLiteral("资产单元");
    if (!rightsAllowed(QStringLiteral("3"), QStringLiteral("您没有该") + fundWord + QStringLiteral("的复核权限!"),
                       QStringLiteral("您没有该") + unit + QStringLiteral("的复核权限!"))) {
        return;
    }
    QString refusal;
    if (!ownOperationAllowed(refusal)) {
        ShowInfoBox(refusal);
        return;
    }
    PassCashChange();
}

void TfrFundCashMg::PassCashChange() {
    QString msg;
    if (!m_checker->CheckCashAvailable(ReviewRow(), msg, true)) {
        return;
    }
    QString reason;
    // With parameter 30206 at 2, a change dialog opened for the record's l_busin_no takes the
    // place of the reason dialog, and its summary text becomes the reason. Cancelling either
    // dialog ends the pass with nothing sent.
    if (GetSysParameter(30206, "0") == u"2") {
        TfrCashChangeDlg reentry(nullptr, chkText("l_busin_no").toInt(), QString(), QString(), QString());
        if (reentry.ShowModal() != QDialog::Accepted) {
            return;
        }
        reason = reentry.frmSummary->edtSummary->text();
    } else if (!AskReviewReason(kPassReason, reason)) {
        return;
    }
    // Both texts are read before the send, because SendCheckPackage reloads the review data and
    // the current row may then be another record.
    const QString maker = chkText("l_operator_no");
    const QString title = chkText("vc_fund_name") + QStringLiteral(" 资金调整复核通过!");
    if (SendCheckPackage(reason, QStringLiteral("3"))) {
        sendReviewMessage(maker, title);
    }
}

// The callers pass flag 3 for a pass and 4 for a refusal. Without a service for the record's
// operation flag nothing is sent. After a send the page is reloaded on failure as well as on
// success, and the callers notify the maker just when the result is true.
bool TfrFundCashMg::SendCheckPackage(const QString& reason, const QString& checkFlag) {
    const TCashOperation stored = StoredCashOperation([this](const char* field) { return chkText(field); });
    const QString service = GetCashOpService(stored.BusinOpFlag);
    if (service.isEmpty()) {
        ShowInfoBox(QStringLiteral("找不到该业务类别对应的服务!"));
        return false;
    }
    const TCashReviewRow row = ReviewRow();
    QString reply;
    const bool sent = SendOperation(service, CashReviewPacket(stored, checkFlag, reason, false), reply) >= 0;
    if (!sent) {
        ShowInfoBox(QStringLiteral("复核失败!\r\n") + reply);
        WriteNonEmptyLog(reply);
    } else if (checkFlag == u"3" && fundT0Negative(row) && row.Code == 108) {
        SendNegativeCashNotice(row, QStringLiteral("期货保证金增加操作"));
    }
    RefreshCheckData(false);
    return sent;
}

bool TfrFundCashMg::fundT0Negative(const TCashReviewRow& row) {
    // The operation is applied whatever this read answers: its failure only costs the notice.
    try {
        // A separate variable, so the call cannot alter the currency held in row. Cash of exactly
        // 0 does not count as negative.
        QString currency = row.CurrencyNo;
        return GetFundT0Enable(row.FundId, currency) < 0;
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("复核后取") + GetFundCaption() +
                            QStringLiteral("T+0可用失败,未判断可用是否为负:") + errorMessage(error));
        return false;
    }
}

// Runs after the service has accepted the review, so an error let out of here would look like a
// failed review.
void TfrFundCashMg::sendReviewMessage(const QString& maker, const QString& title) {
    try {
        TqmMsg msg;
        msg.MsgType = QStringLiteral("203");
        msg.MsgSubType = QStringLiteral("1");
        msg.Receivers = maker;
        msg.MsgTitle = title;
        SendMsg(msg);
    } catch (...) {
        // A message that cannot be delivered is ignored.
    }
}

// Makes the same kinds of tests as btn4Click but sends flag 4, and skips the cash check, which
// belongs to PassCashChange.
void TfrFundCashMg::btn5Click() {
    if (!chooseRow(QStringLiteral("您确定要拒绝选择的记录吗?"), 4) || !CheckRecordState(1)) {
        return;
    }
    const QString fundWord = GetFundCaption();
    if (beforeBusinessDate()) {
        ShowInfoBox(QStringLiteral("不能对发生日期小于该") + fundWord +
                    QStringLiteral("业务日期的记录进行复核拒绝操作!"));
        return;
    }
    if (!rightsAllowed(QStringLiteral("3"), QStringLiteral("您没有该") + fundWord + QStringLiteral("的复核权限!"),
                       QStringLiteral("您没有该资产单元的复核权限!"))) {
        return;
    }
    QString refusal;
    if (!ownOperationAllowed(refusal)) {
        ShowInfoBox(refusal);
        return;
    }
    QString reason;
    if (!AskReviewReason(kRefuseReason, reason)) {
        return;
    }
    const QString maker = chkText("l_operator_no");
    const QString title = chkText("vc_fund_name") + QStringLiteral(" 资金调整复核不通过!");
    if (SendCheckPackage(reason, QStringLiteral("4"))) {
        sendReviewMessage(maker, title);
    }
}

void TfrFundCashMg::btn3Click() {
    if (!chooseRow(QStringLiteral("您确定要删除选择的记录吗?"), 5)) {
        return;
    }
    const QString fundWord = GetFundCaption();
    if (!rightsAllowed(QStringLiteral("2"), QStringLiteral("您没有该") + fundWord + QStringLiteral("的操作权限!"),
                       QStringLiteral("您没有该资产单元的操作权限!"))) {
        return;
    }
    if (chkText("l_operator_no") != GetLoginOperNo()) {
        ShowInfoBox(QStringLiteral("您不能删除其他操作员的记录!"));
        return;
    }
    // The stored state is tested before the question, so the user is not asked to confirm a delete
    // that would be refused.
    if (!CheckRecordState(3) || !AskYesNo(1, QStringLiteral("您确定要删除该记录吗?"))) {
        return;
    }
    ExecuteSQLCmd(
        CashDeleteSQL(GetLoginOperNo(), GetInitDateStr(), GetServerTimeStr(), chkText("l_busin_no").toLongLong()), 20);
    RefreshCheckData(false);
}

// Works like btn3Click for a single row, but reads it through shText, tests the state with kind 2
// and reloads the operations page.
void TfrFundCashMg::btnDelClick() {
    if (!qrySh->Active() || qrySh->IsEmpty()) {
        return;
    }
    const QString fundWord = GetFundCaption();
    if (!CheckObjectRight(shText("l_fund_id"), 1, QStringLiteral("2"))) {
        ShowInfoBox(QStringLiteral("您没有该") + fundWord + QStringLiteral("的操作权限!"));
        return;
    }
    if (!CheckObjectRight(shText("l_asset_id"), 2, QStringLiteral("2"))) {
        ShowInfoBox(QStringLiteral("您没有该资产单元的操作权限!"));
        return;
    }
    // The button's state is no proof of the maker: the row is tested again here.
    if (shText("l_operator_no") != GetLoginOperNo()) {
        ShowInfoBox(QStringLiteral("您不能删除其他操作员的记录!"));
        return;
    }
    if (!CheckRecordState(2) || !AskYesNo(1, QStringLiteral("您确定要删除该记录吗?"))) {
        return;
    }
    ExecuteSQLCmd(
        CashDeleteSQL(GetLoginOperNo(), GetInitDateStr(), GetServerTimeStr(), shText("l_busin_no").toLongLong()), 20);
    RefresOperSearch(false);
}

void TfrFundCashMg::btnModifyClick() {
    if (!qryChk->Active() || qryChk->IsEmpty()) {
        return;
    }
    const QString fundWord = GetFundCaption();
    if (beforeBusinessDate()) {
        ShowInfoBox(QStringLiteral("不能对发生日期小于该") + fundWord + QStringLiteral("业务日期的记录进行修改操作!"));
        return;
    }
    if (!rightsAllowed(QStringLiteral("2"), QStringLiteral("您没有该") + fundWord + QStringLiteral("的操作权限!"),
                       QStringLiteral("您没有该资产单元的操作权限!"))) {
        return;
    }
    if (chkText("l_operator_no") != GetLoginOperNo()) {
        ShowInfoBox(QStringLiteral("您不能修改其他操作员的记录!"));
        return;
    }
    if (!CheckRecordState(1)) {
        return;
    }
    int result = QDialog::Rejected;
    {
        // The dialog is given qryChk, so the block ends the dialog's life before RefreshCheckData
        // reloads that query.
        TfrCashChangeModify modify(nullptr, chkText("vc_busin_opflag").toInt(), qryChk);
        result = modify.ShowModal();
    }
    if (result == QDialog::Accepted) {
        RefreshCheckData(false);
        if (!qryChk->IsEmpty()) {
            qryChk->First();
        }
    }
}

// Reads the record's flags from the table again, since they may have changed after the page was
// loaded. Kind 1 serves pass, refusal and change and also needs the check flag; kind 2 is the
// delete on the operations page and kind 3 the one on the review page. A refusal is shown and the
// page reloaded, as its row may be out of date. A failed read is shown too and gives false, so the
// callers stop.
bool TfrFundCashMg::CheckRecordState(int kind) {
    const QString businNo = numberText(kind == 2 ? shText("l_busin_no") : chkText("l_busin_no"));
    try {
        const QString columns = kind == 1 ? QStringLiteral("c_deal_flag,c_del_status,c_check_flag")
                                          : QStringLiteral("c_deal_flag,c_del_status");
        ExecuteSQL(QStringLiteral("select ") + columns + QStringLiteral(" from tcashbusiness where l_busin_no=") +
                   businNo);
        const QString refusal = RecordStateRefusal(kind, sharedText("c_deal_flag"), sharedText("c_del_status"),
                                                   kind == 1 ? sharedText("c_check_flag") : QString());
        if (refusal.isEmpty()) {
            return true;
        }
        ShowInfoBox(refusal);
        if (kind == 2) {
            RefresOperSearch(false);
        } else {
            RefreshCheckData(false);
        }
    } catch (const std::exception& error) {
        ShowInfoBox(errorMessage(error));
    }
    return false;
}

// True when the stored check flag is 1. Unlike CheckRecordState it catches nothing, so a failed
// read reaches the caller.
bool TfrFundCashMg::IsCheckFlagPending() {
    return ExecuteSQL(QStringLiteral("select c_check_flag from tcashbusiness where l_busin_no=") +
                      numberText(chkText("l_busin_no")))
               .toString()
               .trimmed() == u"1";
}
