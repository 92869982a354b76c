// The review page's re-reads of a row's state, its deletion and the operation page's deletion.
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/positions/review/StockRowState.h"
#include "holdings/positions/window/StockMg.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The deletion handlers use this to decide on the target combination's right; btnDelClick() takes
// 224 out again.
bool isTargetTransfer(int code) {
    return code == 207 || code == 208 || code == 224 || code == 210 || code == 251;
}

// An empty result means no objection. This covers "1", the state that IsRowUnreviewed() looks for,
// and any value not listed.
QString checkStateRefusal(const QString& check) {
    if (check == u"2")
        return QStringLiteral("该记录已经被操作,不能再次进行操作!");
    if (check == u"3")
        return QStringLiteral("该记录已经被复核,不能再次进行操作!");
    if (check == u"4")
        return QStringLiteral("该记录已经被拒绝,不能再次进行操作!");
    return check == u"5" ? QStringLiteral("该记录已经被删除,不能再次进行操作!") : QString();
}

} // namespace

// A closed query counts as no ticks.
int TfrStockMg::CountTickedRows() {
    if (!qryChk->Active())
        return 0;
    int count = 0;
    for (int row = 0; row < dbehChk->model().rowCount(); ++row)
        count += RowTicked(row) ? 1 : 0;
    return count;
}

// Kind 2 checks the current record of the operation list, every other kind that of the review
// list. Only kind 1 also tests the review state, so a row already refused by a reviewer can still
// pass the check for deletion with 2 or 3. False means that the user has already seen a message.
bool TfrStockMg::CheckRowState(int kind) {
    const bool operations = kind == 2;
    TQMQuery* list = operations ? qryOper : qryChk;
    const TField* field = list->FindField(QStringLiteral("l_busin_no"));
    // If the list lacks the field, the number is 0 and the flags are looked up for that.
    const qint64 businNo = field ? list->RecordText(list->RecNo(), field->Index()).toLongLong() : 0;
    QString refusal;
    try {
        const TStockRowFlags flags = ReadStockRowFlags(businNo);
        const QString word = kind == 1 ? QStringLiteral("操作") : QStringLiteral("修改");
        // Processed goes before deleted: a row with both flags gets the message about processing.
        if (flags.Deal == u"1")
            refusal = operations ? QStringLiteral("该记录已处理,不能进行删除")
                                 : QStringLiteral("该记录已处理,不能再次进行") + word + u'!';
        else if (flags.Deleted == u"1")
            refusal = operations ? QStringLiteral("该记录已经被删除,不能进行删除!")
                                 : QStringLiteral("该记录已经被删除,不能再次进行") + word + u'!';
        else if (kind == 1)
            refusal = checkStateRefusal(flags.Check);
    } catch (const std::exception& error) {
        // A failed read counts as a refusal, so no operation goes ahead on an unknown state. The
        // list isn't reloaded here.
        ShowInfoBox(errorMessage(error));
        return false;
    }
    if (refusal.isEmpty())
        return true;
    ShowInfoBox(refusal);
    // The stored state differs from what the user could act on, so the matching list is reloaded;
    // the current row may be another one afterwards.
    if (operations)
        RefreshOper(false);
    else
        RefreshChk(false);
    return false;
}

// Unlike CheckRowState(), this shows no message and lets an exception from the read pass to the
// caller.
bool TfrStockMg::IsRowUnreviewed() {
    return ReadStockRowFlags(chkText("l_busin_no").toLongLong()).Check == u"1";
}

void TfrStockMg::btnDeleteClick() {
    if (!m_deleteModifyRight || !chooseReviewRow(QStringLiteral("您确定要对选择的记录进行删除吗?"), 5))
        return;
    const int code = chkText("vc_busin_opflag").toInt();
    // The conditions stop at the first failure, so the user sees one message at most; the target's
    // right is tested only for transfers.
    if (!deleteRightsAllowed(chkText("l_fund_id"), chkText("l_basecombi_id")) || historyRowRefused(chkText("isHis")) ||
        (isTargetTransfer(code) && !targetDeleteRightAllowed(chkText("l_target_combi"))))
        return;
    if (chkText("l_operator_no") != GetLoginOperNo()) {
        ShowInfoBox(QStringLiteral("您不能删除其他操作员的记录!"));
        return;
    }
    if (!CheckRowState(3))
        return;
    const qint64 batchNo = chkText("l_batch_no").toLongLong();
    bool wholeBatch = false;
    // Only 207 and 224 are deleted as a batch. A 208, 210 or 251 row goes alone, even if others
    // share its batch number.
    if ((code == 207 || code == 224) && CountStockBatch(batchNo) > 1) {
        if (!AskYesNo(1, QStringLiteral("该记录为批量划转操作中的其中一条划转,\r\n"
                                        "您确定要对同一批号的划转操作进行删除吗?")))
            return;
        wholeBatch = true;
    } else if (!AskYesNo(1, QStringLiteral("您确定要删除该记录吗?"))) {
        return;
    }
    // The flag tells how the number is read, so the two must change together: batch number with
    // true, operation number with false.
    MarkStockOperationsDeleted(wholeBatch ? batchNo : chkText("l_busin_no").toLongLong(), wholeBatch);
    RefreshChk(false);
}

// The fund is checked as object type 1 and the combination as type 3, both for right "2"; the fund
// comes first and decides the message.
bool TfrStockMg::deleteRightsAllowed(const QString& fund, const QString& combi) {
    if (!CheckObjectRight(fund, 1, QStringLiteral("2"))) {
        ShowInfoBox(QStringLiteral("您没有该") + GetFundCaption() + QStringLiteral("的操作权限!"));
        return false;
    }
    if (!CheckObjectRight(combi, 3, QStringLiteral("2"))) {
        ShowInfoBox(QStringLiteral("您没有该组合的操作权限!"));
        return false;
    }
    return true;
}

bool TfrStockMg::targetDeleteRightAllowed(const QString& targetCombi) {
    if (CheckObjectRight(targetCombi, 3, QStringLiteral("2")))
        return true;
    ShowInfoBox(QStringLiteral("您没有目标组合的操作权限!"));
    return false;
}

// True means refused, the opposite sense of the two functions above, which is why callers use it
// without a negation.
bool TfrStockMg::historyRowRefused(const QString& isHis) {
    if (isHis != u"2")
        return false;
    ShowInfoBox(QStringLiteral("您不能删除历史记录！"));
    return true;
}

void TfrStockMg::btnDelClick() {
    if (!m_adjustRight || !qryOper->Active() || qryOper->IsEmpty())
        return;
    // Reads from the query's current record, the same one that CheckRowState(2) looks at, not from
    // the grid as chkText() does.
    const auto oper = [this](const char* name) {
        const TField* field = qryOper->FieldByName(QLatin1String(name));
        return qryOper->RecordText(qryOper->RecNo(), field->Index()).trimmed();
    };
    const int code = oper("vc_busin_opflag").toInt();
    // For 224 the target combination's right isn't required here, while btnDeleteClick() does ask
    // for it.
    if (historyRowRefused(oper("isHis")) || !deleteRightsAllowed(oper("l_fund_id"), oper("l_basecombi_id")) ||
        (isTargetTransfer(code) && code != 224 && !targetDeleteRightAllowed(oper("l_target_combi"))))
        return;
    // The button follows the maker, but the row is tested again here.
    if (oper("l_operator_no") != GetLoginOperNo()) {
        ShowInfoBox(QStringLiteral("您不能删除其他操作员的记录!"));
        return;
    }
    // The state is tested before the question, so nobody is asked to confirm a deletion that would
    // be turned down.
    if (!CheckRowState(2) || !AskYesNo(1, QStringLiteral("您确定要删除该记录吗?")))
        return;
    // From this page one row is deleted at a time, even if it belongs to a batch.
    MarkStockOperationsDeleted(oper("l_busin_no").toLongLong(), false);
    RefreshOper(false);
}
