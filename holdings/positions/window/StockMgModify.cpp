// The review page's "修改": the maker's correction of a pending operation in the dialog that recorded it.
#include <QDialog>

#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/positions/review/StockRowState.h"
#include "holdings/positions/window/StockMg.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// Why the maker may not correct the row, or "" when the dialog may open.
QString modifyRefusal(const TPendingRow& row, const QString& businName) {
    // The tests run from the operation code to the date to the rights, and the first one that
    // fails gives the only message shown.
    const TStockBusiness& b = row.Business;
    const int code = b.BusinOpFlag.toInt();
    if (code == 205 || code == 206 || code == 231 || code == 224)
        return QStringLiteral("不能对操作类型为 ") + businName + QStringLiteral(" 的记录进行修改!");
    const QString fundWord = GetFundCaption();
    // The comparison is strict: a row dated on the fund's business date can still be corrected,
    // one dated before it cannot.
    if (b.Date < FundInfoA(b.FundId).l_business_date)
        return QStringLiteral("不能对发生日期小于该") + fundWord + QStringLiteral("业务日期的记录进行修改!");
    if (!CheckObjectRight(QString::number(b.FundId), 1, QStringLiteral("2")))
        return QStringLiteral("您没有该") + fundWord + QStringLiteral("的操作权限!");
    if (!CheckObjectRight(QString::number(b.CombiId), 3, QStringLiteral("2")))
        return QStringLiteral("您没有该组合的操作权限!");
    // Code 224 also moves holdings to a target combination, but it has already been turned away by
    // the first test, so it needs no place here.
    const bool transfer = code == 207 || code == 208 || code == 210 || code == 251;
    if (transfer && !CheckObjectRight(QString::number(b.TargetCombi), 3, QStringLiteral("2")))
        return QStringLiteral("您没有目标组合的操作权限!");
    return QString();
}

} // namespace

void TfrStockMg::btnModifyClick() {
    if (!qryChk->Active() || qryChk->IsEmpty())
        return;
    const TPendingRow row = CurrentPendingRow();
    const QString refusal = modifyRefusal(row, chkText("vc_busin_name"));
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return;
    }
    if (chkText("l_operator_no") != GetLoginOperNo()) {
        ShowInfoBox(QStringLiteral("您不能修改其他操作员的记录!"));
        return;
    }
    // A 207 row that stands alone in its batch passes; with two or more rows in the batch,
    // correcting one of them is refused.
    if (row.Business.BusinOpFlag == u"207" && row.BatchRows > 1) {
        ShowInfoBox(QStringLiteral("不能对批量划转的记录进行修改!"));
        return;
    }
    // Kind 1 re-reads the stored flags, since the list may be out of date, and shows its own
    // message when it refuses.
    if (!CheckRowState(1))
        return;
    bool modified = false;
    // An operation without a dialog yields an empty maker; nothing opens then and `modified` stays
    // false, so the list isn't reloaded.
    if (const TPendingDialogMaker maker = PendingDialogMaker(PendingDialogOf(row, TPendingMode::Modify)))
        modified = maker(row, TPendingMode::Modify)->ShowModal() == QDialog::Accepted;
    if (modified)
        RefreshChk(false);
    // The cursor returns to the first row after a cancelled dialog too, not only after a reload.
    if (!qryChk->IsEmpty())
        dbehChk->model().setCurrentRow(0);
}
