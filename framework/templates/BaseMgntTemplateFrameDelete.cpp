// The list frame's delete and cancel: directly while the review is off, through the review queue
// while it is on.
#include <QSet>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/BaseMgntTemplateFrame.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/CheckStatements.h"
#include "framework/templates/core/ListStatements.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

namespace {

// Reads the current row, so the cursor must be placed first. A select without the VC_CHECK_FLAG
// column gives false, and the row is then treated as an ordinary record.
bool isPendingEntry(TQmDataSet* dataSet) {
    const TField* flag = dataSet->FindField(QStringLiteral("VC_CHECK_FLAG"));
    return flag && flag->AsString().trimmed() == u"未复核";
}

/// A block of statements without an operation-log row.
void runBlock(const QString& statements) {
    ExecSQLWithLog(QStringLiteral(" begin ") + statements + kBlockEnd, QString(), QString(), QString(), 0, -1);
}

} // namespace

// Picks one of four paths. The review page is served first because it works on queryChkInfo and
// needs neither the marks nor the ReviewOn test below.
void TfmBaseMgntTemplateFrame::btnDeleteClick(bool cancel) {
    const QString op = cancel ? CancelWord : QStringLiteral("删除");
    if (!mainMode()) {
        deleteOnReviewPage(op);
        return;
    }
    // A multi-select grid needs at least one mark, since a current row alone is not a choice
    // there. Without multi-select the current row is the target.
    if (!hasCurrentRow(queryInfo) || (dbgridEhInfo->MultiSelect() && dbgridEhInfo->SelectedRows().isEmpty())) {
        ShowInfoBox(QStringLiteral("请先选择要") + op + QStringLiteral("的") + EntityCaption + QStringLiteral("记录"));
        return;
    }
    // The tests below and queueDelete read the current row of queryInfo, which need not be a
    // marked one until the cursor is moved here.
    if (dbgridEhInfo->MultiSelect()) {
        GotoLastMarked();
    }
    if (cancel && isCancelledRow()) {
        ShowInfoBox(QStringLiteral("选择的") + EntityCaption + QStringLiteral("记录已经") + CancelWord +
                    QStringLiteral(",不能再") + CancelWord);
        return;
    }
    if (!ReviewOn) {
        deleteDirectly(cancel, op);
    } else if (dbgridEhInfo->SelectedRows().size() <= 1) {
        // No marks (a grid without multi-select) or one mark means a single row, so conflicts with
        // pending entries can be put to the operator. Two or more marks go to queueMarked, where
        // conflicting rows are skipped instead.
        queueDelete(cancel, op);
    } else {
        queueMarked(cancel, op);
    }
    // Marks are row numbers, so after a reopened list they could point at other records. This is
    // also reached when a helper returned early, for instance on a "no".
    resetMarks();
}

void TfmBaseMgntTemplateFrame::deleteOnReviewPage(const QString& op) {
    if (!hasCurrentRow(queryChkInfo)) {
        ShowInfoBox(QStringLiteral("请先选择要") + op + QStringLiteral("的") + EntityCaption + QStringLiteral("记录"));
        return;
    }
    // Taken before the entry is voided, because the reopened list may no longer hold it.
    // GotoCheckRow steps one back: voiding row 5 leaves the cursor on row 4.
    const int row = queryChkInfo->RecNo();
    const QString done = QStringLiteral("该") + EntityCaption + QStringLiteral("记录已确认,不能") + op;
    if (IsCheckDone()) {
        ShowErrorBox(done);
        return;
    }
    if (!AskYesNo(1, QStringLiteral("确实要") + op + QStringLiteral("选中的") + EntityCaption +
                         QStringLiteral("记录吗?"))) {
        return;
    }
    // Another operator may have decided the entry while the question was open.
    if (IsCheckDone()) {
        ShowErrorBox(done);
        return;
    }
    ExecSQLWithLog(BuildVoidCheckSQL(SQLParams, queryChkInfo->FieldByName(QStringLiteral("l_input_no"))->AsString()),
                   QString(), QString(), QString(), 0, -1);
    RefreshQuery();
    GotoCheckRow(row);
}

// One question covers all marked rows, but each row is executed and logged by itself and gets its
// own DoAfterLogout or DoAfterDelete call.
void TfmBaseMgntTemplateFrame::deleteDirectly(bool cancel, const QString& op) {
    const QList<int> marks = dbgridEhInfo->SelectedRows();
    if (ConfirmDelete && !AskYesNo(1, QStringLiteral("确实要") + op + QStringLiteral("选中的") + EntityCaption +
                                          QStringLiteral("记录吗?"))) {
        return;
    }
    // Works on whatever row queryInfo stands on at the time of the call, so the loop below only
    // has to move the cursor.
    const auto deleteCurrent = [&] {
        QString frameSQL;
        if (cancel) {
            GetLogoutSQL(queryInfo, frameSQL);
        } else {
            GetDeleteSQL(queryInfo, frameSQL);
        }
        const TDeleteStatements statements =
            BuildDeleteSQL(SQLParams, RowValues(queryInfo), RowLabels(queryInfo), cancel, frameSQL);
        ExecSQLWithLog(statements.SQL, EntityCaption, op, statements.Detail, Logs.LogKind, -1);
        if (cancel) {
            DoAfterLogout();
        } else {
            DoAfterDelete();
        }
    };
    if (marks.isEmpty()) {
        deleteCurrent();
    } else {
        queryInfo->DisableControls();
        // Runs from the back: marks 2, 5, 7 are handled as 7, 5, 2. The list is reopened only
        // after the loop, so the row numbers stay valid during it.
        for (auto mark = marks.crbegin(); mark != marks.crend(); ++mark) {
            queryInfo->setRecNo(*mark);
            deleteCurrent();
        }
        queryInfo->EnableControls();
    }
    // After a loop over marks 2, 5, 7 this is 2, the mark handled last.
    const int row = queryInfo->RecNo();
    RefreshQuery();
    GotoListRow(row);
}

void TfmBaseMgntTemplateFrame::queueDelete(bool cancel, const QString& op) {
    const QString question =
        QStringLiteral("确实要") + op + QStringLiteral("选中的") + EntityCaption + QStringLiteral("记录吗?");
    const TFieldValues row = RowValues(queryInfo);
    const QString date = GetInitDateStr();
    const QString time = GetServerTimeStr();
    const QString operatorNo = GetLoginOperNo();
    QString statements;
    // A row that is itself an entry awaiting review has nothing to queue: its entry is only
    // voided, with no notice and no DoAfterDeleteQueued.
    const bool queued = !isPendingEntry(queryInfo);
    if (queued) {
        const QString sameFlag =
            cancel ? QStringLiteral(" and b.c_input_flag = '4' ") : QStringLiteral(" and b.c_input_flag = '2' ");
        // Flag '2' is a pending delete, '4' a pending cancel, '3' a pending modification. The same
        // request twice is refused; a different one may be replaced after a warning, so a delete
        // meeting a '4' names CancelWord in the question.
        if (pendingCount(sameFlag) > 0) {
            ShowErrorBox(QStringLiteral("已存在该未复核记录"));
            return;
        }
        QString ask = question;
        if (pendingCount(QStringLiteral(" and b.c_input_flag='3' ")) > 0) {
            ask = QStringLiteral("已存在该修改未复核记录,将被覆盖!\r\n") + question;
        } else if (pendingCount(cancel ? QStringLiteral(" and b.c_input_flag = '2' ")
                                       : QStringLiteral(" and b.c_input_flag = '4' ")) > 0) {
            ask = QStringLiteral("已存在该") + (cancel ? QStringLiteral("删除") : CancelWord) +
                  QStringLiteral("未复核记录,将被覆盖!\r\n") + question;
        }
        if (!AskYesNo(1, ask)) {
            return;
        }
        // Voiding comes before the insert, so the row's older entries give way first; in reverse
        // order the voiding could catch the new entry too.
        statements =
            FormatSQLStatement(BuildVoidPendingSQL(SQLParams, row, date, time, operatorNo)) +
            FormatSQLStatement(BuildCheckInsertSQL(SQLParams, row, ExtraFieldValues, cancel,
                                                   ExecuteSQL(kNewInputNoSQL).toString(), date, time, operatorNo));
    } else {
        if (!AskYesNo(1, QStringLiteral("确实要删除该 [未复核] 记录吗?"))) {
            return;
        }
        statements = FormatSQLStatement(BuildVoidPendingSQL(SQLParams, row, date, time, operatorNo));
    }
    runBlock(statements);
    // Reviewers hear of the entry only once it is in the queue.
    if (queued) {
        SendCheckNotice(QString(), SplitField(FrameParams, 0, QLatin1Char(';')), 6);
    }
    // The key is read before the reopening, which may change row positions.
    const QString key = GetRowKeyText(queryInfo);
    RefreshQuery();
    LocateKey(key);
    if (queued) {
        DoAfterDeleteQueued();
    }
}

void TfmBaseMgntTemplateFrame::queueMarked(bool cancel, const QString& op) {
    // Saved first because BuildBatchCheckSQL moves the cursor through the marks.
    const int row = queryInfo->RecNo();
    dbgridEhInfo->setUpdatesEnabled(false);
    const QString statements = BuildBatchCheckSQL(cancel);
    // The whole batch is one block with one log call, so the hooks below run once per batch, not
    // once per row as in deleteDirectly.
    ExecSQLWithLog(QStringLiteral(" begin ") + statements + kBlockEnd, EntityCaption, op, QString(), Logs.LogKind, -1);
    if (cancel) {
        DoAfterLogout();
    } else {
        DoAfterDelete();
    }
    DoAfterDeleteQueued();
    dbgridEhInfo->ClearSelection();
    RefreshQuery();
    GotoListRow(row);
    dbgridEhInfo->setUpdatesEnabled(true);
}

QString TfmBaseMgntTemplateFrame::BuildBatchCheckSQL(bool cancel) {
    QStringList pendingRows;
    // Loaded once for the batch as key texts followed by '^' and the flag. With key A01, an entry
    // "A01^3" makes the loop skip that row.
    FillStringsFromSQL(PendingKeysSQL(SQLParams), pendingRows, u'^', 0);
    const QSet<QString> pending(pendingRows.cbegin(), pendingRows.cend());
    const QString date = GetInitDateStr();
    const QString time = GetServerTimeStr();
    const QString operatorNo = GetLoginOperNo();
    const QList<int> marks = dbgridEhInfo->SelectedRows();
    QString statements;
    queryInfo->DisableControls();
    for (auto mark = marks.crbegin(); mark != marks.crend(); ++mark) {
        queryInfo->setRecNo(*mark);
        const TFieldValues row = RowValues(queryInfo);
        const QString voidPending = FormatSQLStatement(BuildVoidPendingSQL(SQLParams, row, date, time, operatorNo));
        // Tested before the key lookup, which might otherwise find this entry's own key and skip
        // the row.
        if (isPendingEntry(queryInfo)) {
            statements += voidPending + QLatin1Char('\n');
            continue;
        }
        // A key with any pending delete, cancel or modify entry is left as it is.
        const QString key = RowKeyValues(SQLParams.first(), row) + QLatin1Char('^');
        if (pending.contains(key + u'2') || pending.contains(key + u'3') || pending.contains(key + u'4')) {
            continue;
        }
        // A new input number is fetched for each queued row while the text is built, so the
        // entries of one batch do not share a number.
        statements +=
            voidPending +
            FormatSQLStatement(BuildCheckInsertSQL(SQLParams, row, ExtraFieldValues, cancel,
                                                   ExecuteSQL(kNewInputNoSQL).toString(), date, time, operatorNo)) +
            QLatin1Char('\n');
    }
    queryInfo->EnableControls();
    return statements;
}

void TfmBaseMgntTemplateFrame::GotoLastMarked() {
    const QList<int> marks = dbgridEhInfo->SelectedRows();
    // Without marks the cursor stays where it is.
    if (!marks.isEmpty()) {
        queryInfo->setRecNo(marks.last());
    }
}
