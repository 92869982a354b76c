// The trade rival list's review page: marking review rows and deciding the marked rows in one batch.
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "counterparties/rivals/TradeRivalMgntFrame.h"
#include "counterparties/rivals/TradeRivalRules.h"
#include "framework/form/CheckConfirm.h"
#include "framework/templates/ReviewTicks.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"

namespace {

QString text(TQmDataSet* row, const QString& field) {
    return row->FieldByName(field)->AsString();
}

} // namespace

// The shared way to change ticks: it acts only on the review page (tab index 1) with its query
// open. From anywhere else it does nothing, and CheckedCount stays as it was.
void TfmTradeRivalMgntFrame::changeMarks(int (*change)(int mark)) {
    if (pgClient->currentIndex() != 1 || !queryChkInfo->Active()) {
        return;
    }
    // ChangeReviewTicks gives the difference in ticked rows, not the total, so it is added.
    // CheckedCount must keep in step with the ticks because btnCheckClick chooses between a single
    // and a batch decision by it.
    CheckedCount += ChangeReviewTicks(*queryChkInfo, change);
}

void TfmTradeRivalMgntFrame::dbgridEhChkInfoCellClick(int column) {
    CheckedCount += ClickReviewTick(*dbgridEhChkInfo, *queryChkInfo, column);
}

// The ticks are cleared first, so a double-click goes to the template's single decision however
// many rows were ticked before.
void TfmTradeRivalMgntFrame::dbgridEhChkInfoDblClick() {
    changeMarks(TickNone);
    TfmBaseMgntTemplateFrame::btnCheckClick();
    reopenLists();
}

// With parameter 30301 off, an operator may not decide records of his own entry, and that test
// comes before either kind of decision. Two or more ticks then lead to the batch; with one tick or
// none the template's own check runs.
void TfmTradeRivalMgntFrame::btnCheckClick() {
    if (!GetSysParameter(30301, false) && queryChkInfo->Active() && !queryChkInfo->IsEmpty()) {
        const QString login = GetLoginOperNo();
        // The current row is tested first; with two or more ticks the ticked rows are tested as
        // well, and one own record among them refuses the whole batch.
        bool own = text(queryChkInfo, QStringLiteral("L_INPUT_OPERATOR")) == login;
        if (CheckedCount > 1) {
            const int current = queryChkInfo->RecNo();
            for (queryChkInfo->First(); !queryChkInfo->Eof(); queryChkInfo->Next()) {
                own = own || (queryChkInfo->FieldByName(kReviewTick)->AsInteger() == 1 &&
                              text(queryChkInfo, QStringLiteral("L_INPUT_OPERATOR")) == login);
            }
            // The scan moved the cursor to the end, so the row the operator stood on is made
            // current again.
            queryChkInfo->setRecNo(current);
        }
        if (own) {
            ShowErrorBox(QStringLiteral("不能复核自己录入的记录"));
            return;
        }
    }
    if (CheckedCount > 1) {
        batchCheck();
        return;
    }
    changeMarks(TickNone);
    TfmBaseMgntTemplateFrame::btnCheckClick();
    // The decision changed the rival list too: both lists are read again, as after a batch.
    reopenLists();
}

// Yes decides all ticked rows as "2" (approved) and No as "3" (refused). Any other answer writes
// nothing and leaves the ticks in place.
void TfmTradeRivalMgntFrame::batchCheck() {
    TfrmCheckConfirm confirm(this);
    confirm.setWindowTitle(QStringLiteral("交易对手批量复核"));
    const int answer = confirm.ShowModal();
    if (answer == mavu::host::MbResult::Yes) {
        applyBatch(QStringLiteral("2"));
    } else if (answer == mavu::host::MbResult::No) {
        applyBatch(QStringLiteral("3"));
    }
}

// Collects the ticked rows, stops if one is already decided, plans the statements, then claims and
// writes them in one go. The early returns leave the lists unread; once the writing has been
// tried, both are read again whatever came of it.
void TfmTradeRivalMgntFrame::applyBatch(const QString& flag) {
    const TWaitCursor wait;
    QList<TBatchEntry> entries;
    queryChkInfo->DisableControls();
    for (queryChkInfo->First(); !queryChkInfo->Eof(); queryChkInfo->Next()) {
        // Only 1 is a tick: checkSelect delivers 0 for a pending row and 2 for a decided one.
        if (queryChkInfo->FieldByName(kReviewTick)->AsInteger() != 1) {
            continue;
        }
        TBatchEntry entry{text(queryChkInfo, QStringLiteral("L_INPUT_NO")),
                          text(queryChkInfo, QStringLiteral("C_INPUT_FLAG")),
                          text(queryChkInfo, QStringLiteral("L_RIVAL_ID")),
                          {}};
        for (const QString& column : TradeRivalColumns()) {
            entry.Values.append({column, text(queryChkInfo, column)});
        }
        entries.append(entry);
    }
    queryChkInfo->EnableControls();
    for (const TBatchEntry& entry : entries) {
        // This look ahead names an already decided rival before anything is planned. It does not
        // replace the claim below, as another operator can decide the same entry between the two.
        if (ExecuteSQL(QStringLiteral("select count(1) from tcheck where l_input_no=") +
                       ColumnLiteral(false, entry.InputNo) + QStringLiteral(" and c_check_flag in('2','3','4')"))
                .toLongLong() > 0) {
            ShowInfoBox(QStringLiteral("交易对手[") + entry.Number + QStringLiteral("]") +
                        QStringLiteral("已经确认！"));
            return;
        }
    }
    const TBatchPlan plan = PlanBatchCheck(entries, flag, QString::number(GetBusinessDate()), GetServerTimeStr(),
                                           GetLoginOperNo(), GetSysParameter(30301, false));
    for (const QString& warning : plan.Warnings) {
        WriteHostLog(0, warning);
        ShowWarningBox(warning);
    }
    if (!plan.Error.isEmpty()) {
        ShowWarningBox(plan.Error);
        return;
    }
    try {
        // The decisions, their changes and their operation log stand or fall together.
        const int notTaken = plan.Claims.isEmpty() ? -1 : ExecAllClaimed(plan.Claims, [&plan, &flag] {
            // PL/SQL accepts no block without a statement, so empty changes are skipped, while the
            // operation log is still written.
            if (!plan.Changes.isEmpty()) {
                ExecuteSQLCmd(QStringLiteral(" begin ") + plan.Changes +
                              QStringLiteral(" exception when others then rollback; raise; commit; end;"));
            }
            WriteOperateLog(
                5, flag == u"2" ? QStringLiteral("交易对手,[复核通过]") : QStringLiteral("交易对手,[复核拒绝]"),
                plan.LogText);
        });
        // The result is used as an index into the entries, so plan.Claims must keep their order: 2
        // means that the third ticked rival was not taken.
        if (notTaken >= 0) {
            const TBatchEntry& entry = entries.at(notTaken);
            ShowInfoBox(ClaimRefusal(entry.InputNo,
                                     QStringLiteral("交易对手[") + entry.Number + QStringLiteral("]已经确认！")));
        } else if (!plan.Claims.isEmpty()) {
            // Notices go out only after the claims came back complete, so a refused or failed
            // batch announces nothing.
            for (const auto& [notice, type] : plan.Notices) {
                SysSendMsg(notice, type);
            }
        }
    } catch (const MavuError& error) {
        WriteHostLog(0, QStringLiteral("复核出错！") + error.message());
        ShowInfoBox(QStringLiteral("复核出错！") + error.message());
    }
    reopenLists();
}

// RefreshQuery works on the list named by ListMode, so the mode is set to "1" (rivals) and "2"
// (review) in turn and then put back to what it was.
void TfmTradeRivalMgntFrame::reopenLists() {
    try {
        const QString mode = ListMode;
        for (const QString& list : {QStringLiteral("1"), QStringLiteral("2")}) {
            ListMode = list;
            RefreshQuery();
        }
        ListMode = mode;
    } catch (const MavuError& error) {
        WriteHostLog(0, QStringLiteral("复核重置状态出错！") + error.message());
        ShowInfoBox(QStringLiteral("复核重置状态出错！") + error.message());
    }
    // Rows read anew carry no tick, so the count starts from zero again.
    CheckedCount = 0;
}
