// The member list's review: the ticks of the review rows, the single review of the row under the cursor and the
// batch review of the ticked rows.
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "counterparties/groups/TradeRivalDetailCheckEdit.h"
#include "counterparties/groups/TradeRivalDetailEdit.h"
#include "counterparties/groups/TradeRivalDetailQuery.h"
#include "counterparties/groups/TradeRivalDetailSQL.h"
#include "counterparties/groups/TradeRivalDetailSetFrame.h"
#include "framework/form/CheckConfirm.h"
#include "framework/templates/ReviewTicks.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"

namespace {

// Field names come in as plain Latin-1 literals, and the value is read from the row the dataset
// cursor stands on, so callers position it first.
QString text(TQmDataSet* row, const char* field) {
    return row->FieldByName(QString::fromLatin1(field))->AsString();
}

} // namespace

// ChangeReviewTicks hands back the difference in ticked rows, not a total, which lets
// FCheckedCount stay current without a recount: with three rows ticked, TickNone has to bring -3.
// A closed or empty list has nothing to change and is left before the call.
void TTradeRivalDetailSet::changeTicks(int (*change)(int tick)) {
    if (!queryChkInfo->Active() || queryChkInfo->IsEmpty()) {
        return;
    }
    FCheckedCount += ChangeReviewTicks(*queryChkInfo, change);
}

void TTradeRivalDetailSet::dbgridEhChkInfoCellClick(int column) {
    FCheckedCount += ClickReviewTick(*dbgridEhChkInfo, *queryChkInfo, column);
}

// A double click means this one row, whatever is ticked. It clears the ticks and calls the base
// class directly, passing over the batch branch of btnCheckClick. Since it does not go through the
// button, it checks for itself that btnCheck is enabled.
void TTradeRivalDetailSet::dbgridEhChkInfoDblClick() {
    if (!queryChkInfo->Active() || queryChkInfo->IsEmpty() || !btnCheck->isEnabled()) {
        return;
    }
    changeTicks(TickNone);
    TfmBaseMgntTemplateFrame::btnCheckClick();
}

// Looks for a ticked row whose L_INPUT_OPERATOR is the login operator. The scan moves the cursor
// of the list the user is looking at, so the record number is kept beforehand and put back
// afterwards, unless it was not positive.
bool TTradeRivalDetailSet::ticksOwnEntry() const {
    const QString login = GetLoginOperNo();
    bool own = false;
    const int current = queryChkInfo->RecNo();
    for (queryChkInfo->First(); !queryChkInfo->Eof(); queryChkInfo->Next()) {
        own = own || (queryChkInfo->FieldByName(kReviewTick)->AsInteger() == 1 &&
                      text(queryChkInfo, "L_INPUT_OPERATOR") == login);
    }
    if (current > 0) {
        queryChkInfo->setRecNo(current);
    }
    return own;
}

void TTradeRivalDetailSet::btnCheckClick() {
    // Two ticks are the smallest batch. With a count of 0 or 1 the ticks are cleared and the base
    // class runs the single review; with 2 the code goes on to the batch confirmation.
    if (FCheckedCount <= 1) {
        changeTicks(TickNone);
        TfmBaseMgntTemplateFrame::btnCheckClick();
        return;
    }
    // Parameter 30301 on lets operators review their own entries. It is tested first, so the list
    // is scanned only when it is off, and one own entry among the ticked rows then stops the whole
    // batch before any confirmation.
    if (!GetSysParameter(30301, false) && ticksOwnEntry()) {
        ShowErrorBox(QStringLiteral("不能复核自己录入的记录"));
        return;
    }
    TfrmCheckConfirm confirm(this);
    confirm.setWindowTitle(QStringLiteral("交易对手分类明细批量复核"));
    confirm.lblDescrible->setText(QStringLiteral("当前正在进行交易对手分类明细批量复核操作"));
    confirm.resize(confirm.width() + 20, confirm.height());
    const int answer = confirm.ShowModal();
    // Yes approves with flag "2" and No refuses with flag "3". Any other answer, such as a
    // cancelled dialog, changes nothing and keeps the ticks.
    if (answer == mavu::host::MbResult::Yes) {
        BatchCheck(QStringLiteral("2"));
    } else if (answer == mavu::host::MbResult::No) {
        BatchCheck(QStringLiteral("3"));
    }
}

// Works in two stages: the ticked rows are first copied into plain values, then the statements for
// all of them are built and run together, so the database work no longer depends on the cursor.
// The inner block ends the wait cursor before the lists are reopened.
void TTradeRivalDetailSet::BatchCheck(const QString& flag) {
    {
        const TWaitCursor wait;
        QList<TMemberReviewRow> rows;
        QString lastOperator;
        // Keeps the grid from following the cursor through every row of the walk.
        queryChkInfo->DisableControls();
        for (queryChkInfo->First(); !queryChkInfo->Eof(); queryChkInfo->Next()) {
            if (queryChkInfo->FieldByName(kReviewTick)->AsInteger() != 1) {
                continue;
            }
            rows.append({text(queryChkInfo, "L_INPUT_NO"), text(queryChkInfo, "C_INPUT_FLAG"),
                         text(queryChkInfo, "L_GROUP_ID"), text(queryChkInfo, "L_RIVAL_ID"),
                         text(queryChkInfo, "L_ADD_OPERATOR_NO"), text(queryChkInfo, "L_ADD_DATE")});
            lastOperator = text(queryChkInfo, "L_INPUT_OPERATOR");
        }
        queryChkInfo->EnableControls();
        const TMemberReview review = MemberReviewSQL(rows, flag, GetInitDateStr(), GetServerTimeStr(), GetLoginOperNo(),
                                                     GetSysParameter(30301, false));
        try {
            // The decisions, their changes and their operation log stand or fall together.
            const int notTaken =
                review.claims.isEmpty() ? -1 : ExecAllClaimed(review.claims, [&review, &flag, &lastOperator] {
                    // The claims can succeed without leaving further changes to make; the log
                    // entry is still written in that case.
                    if (!review.changes.isEmpty()) {
                        ExecuteSQLCmd(MemberReviewBlock(review.changes));
                    }
                    WriteOperateLog(5,
                                    flag == u"2" ? QStringLiteral("交易对手分类明细,[复核通过]")
                                                 : QStringLiteral("交易对手分类明细,[复核拒绝]"),
                                    review.description, QStringLiteral("1"), lastOperator.toInt(),
                                    GetLoginOperNo().toInt(), false);
                });
            // A negative value covers two cases, no claims at all and every claim taken. That is
            // why the other branch looks at the claims again before it sends the message.
            if (notTaken >= 0) {
                // notTaken is a position in the claims but is used on rows, so MemberReviewSQL has
                // to keep its claims in the order of the rows, one for each.
                ShowWarningBox(CheckDecisionRefusal(rows.at(notTaken).inputNo, QStringLiteral("交易对手分类明细")));
            } else if (!review.claims.isEmpty()) {
                SysSendMsg(QStringLiteral("ttraderival"), 0);
            }
        } catch (const MavuError& error) {
            WriteHostLog(0, QStringLiteral("复核出错！") + error.message());
            ShowWarningBox(QStringLiteral("复核出错！") + error.message());
        }
    }
    // Runs after success, refusal and error alike, so the lists show what the database now holds.
    reopenLists();
}

// RefreshQuery works on the list named by ListMode, so the mode is switched to "1" and then "2" to
// reload both, and afterwards set back to the one the user had open.
void TTradeRivalDetailSet::reopenLists() {
    try {
        const QString mode = ListMode;
        for (const QString& list : {QStringLiteral("1"), QStringLiteral("2")}) {
            ListMode = list;
            RefreshQuery();
        }
        ListMode = mode;
    } catch (const MavuError& error) {
        WriteHostLog(0, QStringLiteral("复核重置状态出错！") + error.message());
        ShowWarningBox(QStringLiteral("复核重置状态出错！") + error.message());
    }
    // The count belongs to the ticks of the rows just replaced, so it starts again from zero.
    FCheckedCount = 0;
}
