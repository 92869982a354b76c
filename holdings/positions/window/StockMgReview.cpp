// The review page's single pass and refusal: the checks, the per-code pass routes with their reasons or re-entry,
// the dispatch of the verdict and the message to the maker.
#include <QDialog>
#include <QPushButton>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/qmMsgClient.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/ReasonDlg.h"
#include "holdings/positions/review/StockHoldingChecks.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "holdings/positions/review/StockRowState.h"
#include "holdings/positions/window/StockMg.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// How a code's pass asks: its review parameter ("2" re-enters the operation), the section of its saved
/// reasons, and whether the reason path's message names the adjustment in general.
struct TPassRoute {
    int parameter; ///< 0: always the reason dialog
    // Handed to the reason dialog as part of its TReasonAsk, so each route keeps its reasons apart
    // from the others.
    const char* section;
    bool adjustmentTitle = false;
};

// Adjustment, cost and profit share parameter 30208 and so switch to re-entry together, yet each
// has its own section of reasons.
const TPassRoute kChange = {30208, "StockChange_Check", true};
const TPassRoute kFrozen = {30209, "StockFrozen_Check"};
const TPassRoute kCancelFrozen = {0, "CancelStockFrozen_Check"};
// For this route the parameter is only the single-row default: ReviewByCode() chooses again
// between 30213 and 60189.
const TPassRoute kMove = {30213, "StockExchange_Check"};
const TPassRoute kCostModify = {30208, "StockCostModify_Check"};
const TPassRoute kProfitModify = {30208, "StockProfitModify_Check"};
const TPassRoute kUptrade = {30214, "StockUptrade_Check"};
const TPassRoute kCodesMove = {30219, "StockCodesMove_Check"};

// Returns the address of one of the constants above, so callers may compare routes by pointer, as
// ReviewByCode() does with &kMove. The adjustment test comes first and wins over the later ones; a
// code that fits nowhere gives nullptr.
const TPassRoute* passRoute(int code) {
    if (IsStockAdjustmentCode(code))
        return &kChange;
    if (code == 203 || code == 204)
        return &kFrozen;
    if (code == 205 || code == 206)
        return &kCancelFrozen;
    if (code == 207 || code == 208 || code == 210 || code == 224 || code == 251)
        return &kMove;
    if (code == 209)
        return &kCostModify;
    if (code == 252)
        return &kProfitModify;
    if (code >= 221 && code <= 223)
        return &kUptrade;
    return code == 231 ? &kCodesMove : nullptr;
}

// These codes carry a second combination, l_target_combi, for which the reviewer needs the right
// as well.
bool isTargetTransfer(int code) {
    return code == 207 || code == 208 || code == 224 || code == 210 || code == 251;
}

} // namespace

// Builds the operation from the grid's current row, so the cursor must already be on the wanted
// row; chooseReviewRow() sees to that for a single tick.
TPendingRow TfrStockMg::CurrentPendingRow() const {
    const TRowField row = GridRowFields(dbehChk, dbehChk->model().currentRow());
    const TStockOperation stored =
        StockOperationOf([&row](const char* field) { return row(QString::fromLatin1(field)).trimmed(); });
    TPendingRow pending;
    pending.BusinNo = stored.BusinNo;
    pending.BatchNo = stored.BatchNo;
    // The size of the batch isn't taken from the row but counted on each call.
    pending.BatchRows = CountStockBatch(stored.BatchNo);
    pending.Business = stored.Business;
    return pending;
}

// Returns false both when the operation has no dialog and when the dialog is cancelled; `reason`
// is set only on acceptance.
bool TfrStockMg::ReenterOperation(QString& reason) {
    const TPendingRow row = CurrentPendingRow();
    const TPendingDialogMaker maker = PendingDialogMaker(PendingDialogOf(row, TPendingMode::Reentry));
    if (!maker)
        return false;
    const std::unique_ptr<TStockOperationDialog> dialog = maker(row, TPendingMode::Reentry);
    if (dialog->ShowModal() != QDialog::Accepted)
        return false;
    // The remark has to be fetched here, while the dialog still exists: it is destroyed when the
    // function returns.
    reason = dialog->Remark();
    return true;
}

QString TfrStockMg::chkText(const char* field) const {
    return chkField(dbehChk->model().currentRow(), field);
}

// True means that the caller should go on with the current row. With two or more ticks the result
// is false even after a "yes", because ReviewTickedRows() has then done the work and the caller
// must not handle a row again.
bool TfrStockMg::chooseReviewRow(const QString& question, int kind) {
    if (!qryChk->Active() || qryChk->IsEmpty())
        return false;
    const int ticked = CountTickedRows();
    if (ticked >= 2) {
        if (AskYesNo(1, question))
            ReviewTickedRows(kind);
        return false;
    }
    // A single tick wins over the cursor: with the cursor on row 0 and the tick on row 4, row 4
    // becomes current. Without any tick the cursor's row is used.
    if (ticked == 1) {
        for (int row = 0; row < dbehChk->model().rowCount(); ++row) {
            if (RowTicked(row)) {
                dbehChk->model().setCurrentRow(row);
                break;
            }
        }
    }
    return true;
}

// Shared by pass and refusal; `dateRefusal` is the end of the date message, the only wording in
// which the two differ. The stored state is tested first, and the first failing test ends the
// check.
bool TfrStockMg::reviewAllowed(const QString& dateRefusal) {
    if (!CheckRowState(1))
        return false;
    const QString fundWord = GetFundCaption();
    if (chkText("l_date").toInt() < FundInfoA(chkText("l_fund_id").toInt()).l_business_date) {
        ShowInfoBox(QStringLiteral("不能对发生日期小于该") + fundWord + dateRefusal);
        return false;
    }
    // Reviewing asks for right "3", whereas modifying and deleting ask for "2", so an operator can
    // hold one without the other.
    if (!CheckObjectRight(chkText("l_fund_id"), 1, QStringLiteral("3"))) {
        ShowInfoBox(QStringLiteral("您没有该") + fundWord + QStringLiteral("的复核权限!"));
        return false;
    }
    if (!CheckObjectRight(chkText("l_basecombi_id"), 3, QStringLiteral("3"))) {
        ShowInfoBox(QStringLiteral("您没有该组合的复核权限!"));
        return false;
    }
    if (isTargetTransfer(chkText("vc_busin_opflag").toInt()) &&
        !CheckObjectRight(chkText("l_target_combi"), 3, QStringLiteral("3"))) {
        ShowInfoBox(QStringLiteral("您没有目标组合的复核权限!"));
        return false;
    }
    if (!SkCheckStockTypeRight(chkText("l_basecombi_id"), chkText("vc_stockholder_id"), GetLoginOperNo(),
                               chkText("vc_inter_code"), 1, true))
        return false;
    // With parameter 30301 missing, the default "0" applies and operators can't review their own
    // records; any other value lifts the ban.
    if (GetSysParameter(30301, "0") == u"0" && chkText("l_operator_no") == GetLoginOperNo()) {
        ShowInfoBox(QStringLiteral("不允许复核自己的操作记录!"));
        return false;
    }
    return true;
}

void TfrStockMg::btnCheckClick() {
    if (!m_checkRight || !chooseReviewRow(QStringLiteral("您确定要对选择的记录进行复核吗?"), 3) ||
        !reviewAllowed(QStringLiteral("业务日期的记录进行复核通过操作!")))
        return;
    const TRowField row = GridRowFields(dbehChk, dbehChk->model().currentRow());
    QString message;
    // Only rows without an open date are tested for enough holdings; empty text counts as 0 too.
    // The test on l_detail_id below is independent of this one, so a row may go through both, one
    // or neither.
    if (chkText("l_open_date").toLongLong() == 0 && !CheckHoldingEnough(row, message, true))
        return;
    if (chkText("l_detail_id").toLongLong() != 0 && !CheckFutureAvailable(row, false, message))
        return;
    // The route is looked up here only to report an unknown code: ReviewByCode() finds it again
    // and would return without a message.
    const TPassRoute* route = passRoute(chkText("vc_busin_opflag").toInt());
    if (!route) {
        ShowInfoBox(QStringLiteral("找不到对应的业务类别!"));
        return;
    }
    ReviewByCode();
}

void TfrStockMg::ReviewByCode() {
    const int code = chkText("vc_busin_opflag").toInt();
    const TPassRoute* route = passRoute(code);
    if (!route)
        return;
    int parameter = route->parameter;
    // A transfer may stand for its whole batch. Three 207 rows in a batch ask for confirmation and
    // use 60189; a single 207 row asks nothing and uses 30213; code 224 uses 60189 even when
    // alone.
    if (route == &kMove) {
        const qint64 rows = CountStockBatch(chkText("l_batch_no").toLongLong());
        if (rows >= 2 && !AskYesNo(1, QStringLiteral("该记录为批量划转操作中的其中一条划转,\r\n"
                                                     "您确定要对同一批号的划转操作进行复核吗?")))
            return;
        parameter = rows >= 2 || code == 224 ? 60189 : 30213;
    }
    // Operator and titles are read before the dispatch, because DispatchReview() reloads the list
    // and the current row may then be another one.
    const QString maker = chkText("l_operator_no");
    const QString fundName = chkText("vc_fund_name");
    const QString passed = fundName + u' ' + chkText("vc_busin_name") + QStringLiteral("复核通过!");
    QString reason;
    // Only the value "2" leads to re-entry. Parameter 0 skips the lookup, and an unset parameter
    // counts as "0", so both end in the reason dialog below.
    if (parameter != 0 && GetSysParameter(parameter, "0") == u"2") {
        // The order matters: a cancelled re-entry stops the expression before anything is sent.
        if (!ReenterOperation(reason) || !DispatchReview(reason, QStringLiteral("3")))
            return;
        // Code 224 always gets 60189 above, so a re-entered 224 sends no message, while a
        // re-entered batch of 207 does.
        if (code != 224 || parameter != 60189)
            SendVerdictMessage(maker, passed);
        return;
    }
    const TReasonAsk ask = {u"确定复核通过吗?", u"通过原因:", route->section, "CheckReason", "CheckReasonCount"};
    if (!AskReviewReason(ask, reason) || !DispatchReview(reason, QStringLiteral("3")))
        return;
    SendVerdictMessage(maker, route->adjustmentTitle ? fundName + QStringLiteral(" 证券调整复核通过!") : passed);
}

// A refusal runs the same permission checks as a pass, but no holding or availability test and no
// route lookup: an operation can be refused even if the holdings no longer cover it.
void TfrStockMg::btnRefuseClick() {
    if (!m_checkRight || !chooseReviewRow(QStringLiteral("您确定要拒绝选择的记录吗?"), 4) ||
        !reviewAllowed(QStringLiteral("业务日期的记录进行复核拒绝操作!")))
        return;
    // Read before the dispatch for the same reason as in ReviewByCode(): the reload may change the
    // current row.
    const QString maker = chkText("l_operator_no");
    const QString title = chkText("vc_fund_name") + u' ' + chkText("vc_busin_name") + QStringLiteral("复核不通过!");
    // All operation codes share this one section of refusal reasons, unlike the pass, where the
    // section depends on the route.
    constexpr TReasonAsk ask = {u"确定复核拒绝吗?", u"拒绝原因:", "AssetCheck_Refuse", "RefuseReason",
                                "RefuseReasonCount"};
    QString reason;
    if (AskReviewReason(ask, reason) && DispatchReview(reason, QStringLiteral("4")))
        SendVerdictMessage(maker, title);
}

// Sends verdict "3" for a pass or "4" for a refusal, the same values that checkStateRefusal()
// reads back as reviewed and refused. The result tells the caller whether the maker may be
// notified.
bool TfrStockMg::DispatchReview(const QString& reason, const QString& verdict) {
    const TRowField row = GridRowFields(dbehChk, dbehChk->model().currentRow());
    const TStockOperation stored =
        StockOperationOf([&row](const char* field) { return row(QString::fromLatin1(field)).trimmed(); });
    const int code = stored.Business.BusinOpFlag.toInt();
    // A code without a service is stopped before a packet is built; the list isn't reloaded in
    // this case.
    if (GetStockOpService(code).isEmpty()) {
        ShowInfoBox(QStringLiteral("找不到该业务类别对应的服务!"));
        return false;
    }
    // Transfers travel with all the rows of their batch; for other codes the packet gets an empty
    // list.
    const bool batchListed = code == 207 || code == 208 || code == 210 || code == 251 || code == 224;
    const std::vector<TStockOperation> batch =
        batchListed ? ReadStockBatch(stored.BatchNo) : std::vector<TStockOperation>();
    QString reply;
    // A negative result means failure, with `reply` holding the text for the message and the log;
    // zero and above count as success.
    const bool sent =
        SendStockOperation(code, StockReviewPacket(stored, verdict, reason, batch, CurrentStockWorkstation()), reply) >=
        0;
    if (!sent) {
        ShowInfoBox(QStringLiteral("复核失败!\r\n") + reply);
        WriteHostLog(0, reply);
    }
    // The list is reloaded after a failure as well, so it shows the row's stored state again.
    RefreshChk(false);
    return sent;
}

void TfrStockMg::SendVerdictMessage(const QString& maker, const QString& title) {
    // The maker learns the verdict from the list as well; an undelivered message changes nothing.
    SendBusinessMsg(QStringLiteral("433"), maker, title, QString());
}
