// The edit dialog's save: statements, duplicate checks, the count limit, adds and modifications.

#include "framework/templates/BaseMgntOptTemplate.h"

#include <QFrame>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/CheckStatements.h"
#include "framework/templates/core/SaveStatements.h"
#include "platform/base/MavuError.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/QmDataSet.h"

namespace {

// Carries one click on the edit dialog's save buttons from validation to executed statements.
// btnOkClick checks the controls, keeps a snapshot, lets DoBeforeSave convert the values and calls
// trySave. That runs the remaining checks, has BuildSaveSQL fill OptSqls and Logs.Detail, and
// hands over to SaveCheck, SaveModify or SaveAdd. The outcome decides whether the dialog closes,
// starts the next record or gets its snapshot back. The caption of btnOk doubles as state: while
// it equals this text, the click is a refusal and the input checks are skipped.
const QString kRefuseCaption = QStringLiteral("复核拒绝(&N)");

bool countAbove(const QString& sql) {
    // A null or non-numeric result converts to 0 and so counts as no match.
    return ExecuteSQL(sql).toInt() > 0;
}

} // namespace

void TfrmBaseMgntOptTemplate::BuildSaveSQL() {
    // Cleared first, so that an exception further down cannot leave the previous attempt's text in
    // the log detail.
    Logs.Detail.clear();
    NewInputNo = ReviewOn ? ExecuteSQL(kNewInputNoSQL).toString() : QStringLiteral("0");
    TSaveInputs in;
    in.Mode = Mode;
    in.ReviewOn = ReviewOn;
    in.NewInputNo = NewInputNo;
    in.InputDate = GetInitDateStr();
    in.InputTime = GetServerTimeStr();
    in.InputOperator = GetLoginOperNo();
    in.ExtraFieldValues = ExtraFieldValues;
    in.Key = Key;
    in.AddExtraSQL = GetAddExtraSQL();
    in.ModifyExtraSQL = GetModifyExtraSQL();
    if (ReviewOn) {
        in.CheckExtraSQL = GetCheckExtraSQL();
    }
    in.Controls = saveValues();
    in.KeyValues = KeyValues;
    // The value is passed by reference, so the hook can replace it as well as leave the column
    // out.
    in.IsSaveField = [this](const QString& column, QString& value) { return IsSaveField(column, value); };
    for (const TSQLParam& table : SQLParams) {
        for (const TSQLField& field : table.AllFields) {
            in.Labels.set(field.Field, GetFieldDisplayLabel(DataSet, field.Field));
        }
    }
    // The emptiness test guards the index 0; only the first table's row is read.
    if (Mode == TEditMode::Modify && !SQLParams.isEmpty()) {
        in.RowValues = rowValues(DataSet, SQLParams[0]);
    }
    if (Mode == TEditMode::Check) {
        in.InputFlag = GetInputFlag();
        CheckKeys = ExecuteSQL(EntryKeysSQL(inputNo())).toString();
        in.CheckKeys = CheckKeys;
        in.ChangeText = [this](int table, const QString& condition) { return BuildChangeText(table, condition); };
    }
    // The leading :: is required, because the member of the same name hides the free function.
    const TSaveStatements statements = ::BuildSaveSQL(SQLParams, in);
    OptSqls = statements.Sqls;
    Logs.Detail = statements.Detail;
}

void TfrmBaseMgntOptTemplate::btnOkClick(QObject* sender) {
    // The controls are checked as the operator sees them, before DoBeforeSave converts their
    // values for saving; a refusal in review checks nothing the reviewer could not change.
    if (btnOk->text() != kRefuseCaption && !ValidateBoundControls(pnlCtl)) {
        return;
    }
    // Taken before DoBeforeSave, otherwise a failed save would put the converted values back
    // instead of the typed ones.
    const QString snapshot = SaveControlValues(pnlCtl, false);
    LogValuesAtSave = GetLogFieldValues();
    DoBeforeSave();
    const TSaveOutcome outcome = trySave(sender);
    if (outcome == TSaveOutcome::Saved) {
        if (Mode == TEditMode::Add && Params.ContinueAdd) {
            ShowInfoBox(QStringLiteral("保存成功"));
            DoNextAddInit();
        } else {
            m_modalResult = QDialog::Accepted;
        }
        // Only an entry that was queued is announced to the reviewers.
        if (ReviewOn && (Mode == TEditMode::Add || Mode == TEditMode::Modify) && m_entryQueued) {
            SendCheckNotice(QString(), MenuCode, static_cast<int>(Mode));
        }
    } else if (outcome == TSaveOutcome::Failed && (Mode != TEditMode::Check || sender == btnCheck)) {
        // The controls show again what the operator had entered.
        RestoreControlValues(pnlCtl, snapshot, false);
    }
}

// Failed makes btnOkClick restore the controls, Stopped does not.
TfrmBaseMgntOptTemplate::TSaveOutcome TfrmBaseMgntOptTemplate::trySave(QObject* sender) {
    if (btnOk->text() != kRefuseCaption && DoCheckInput() != 1) {
        return TSaveOutcome::Failed;
    }
    if (Mode == TEditMode::Check && !confirmOtherDay(sender)) {
        return TSaveOutcome::Stopped;
    }
    if (!countAllows(sender)) {
        ShowInfoBox(Params.MaxCountMessage);
        return TSaveOutcome::Failed;
    }
    // Must stay ahead of the dispatch below, whose last branch sends every mode it does not name
    // to SaveAdd.
    if (!IsEditMode(Mode)) {
        ShowErrorBox(QStringLiteral("非 [新增] [修改] [复核] 操作"));
        return TSaveOutcome::Stopped;
    }
    // Reset for each attempt: with ContinueAdd the same dialog saves repeatedly, and a leftover
    // true would announce an entry that was not queued.
    m_entryQueued = false;
    bool saved = false;
    try {
        BuildSaveSQL();
        saved = Mode == TEditMode::Check                                        ? SaveCheck(sender)
                : Mode == TEditMode::Modify || Mode == TEditMode::ModifyPending ? SaveModify()
                                                                                : SaveAdd();
    } catch (const std::exception& error) {
        ShowSaveError(errorMessage(error));
    }
    return saved ? TSaveOutcome::Saved : TSaveOutcome::Failed;
}

void TfrmBaseMgntOptTemplate::ShowSaveError(const QString& error) {
    ShowErrorBox(error);
}

bool TfrmBaseMgntOptTemplate::confirmOtherDay(QObject* sender) {
    if (!OtherDayEntry) {
        return true;
    }
    const QString action = sender == btnCheck ? QStringLiteral("复核通过") : QStringLiteral("拒绝通过");
    if (AskYesNo(1, QStringLiteral("复核数据不是当日产生的!\r\n确定要") + action + QStringLiteral("选中的") +
                        EntityCaption + QStringLiteral("记录吗?"))) {
        return true;
    }
    if (sender == btnOk) {
        m_modalResult = kNone;
    }
    return false;
}

bool TfrmBaseMgntOptTemplate::countAllows(QObject* sender) {
    // The limit keeps new records out; a modification or a refusal adds none.
    const bool adds = Mode == TEditMode::Add || Mode == TEditMode::Copy ||
                      (Mode == TEditMode::Check && sender == btnCheck && GetInputFlag() == u"1");
    // The tests run from left to right, so the count is fetched only when it matters. A negative
    // MaxCount means no limit; with MaxCount 10, a ninth existing record still lets one in and a
    // tenth refuses.
    return !CountLimited || !adds || Params.MaxCount < 0 || GetCurrentCount() < Params.MaxCount;
}

bool TfrmBaseMgntOptTemplate::SaveAdd() {
    if (countAbove(OptSqls.DupCountSQL)) {
        ShowErrorBox(QStringLiteral("已存在该记录"));
        return false;
    }
    if (ReviewOn) {
        if (countAbove(OptSqls.PendingDupCountSQL)) {
            ShowErrorBox(QStringLiteral("已存在该未复核记录"));
            return false;
        }
        ExecSQLWithLog(OptSqls.CheckAddSQL, QString(), QString(), QString(), 0, 0);
        m_entryQueued = true;
    } else {
        ExecSQLWithLog(OptSqls.AddSQL, EntityCaption, QStringLiteral("增加"), Logs.Detail, Logs.LogKind, 0);
    }
    // Read again only after the statement has run, so a refused or failed add keeps the old Key.
    Key = GetKeyText();
    return true;
}

bool TfrmBaseMgntOptTemplate::SaveModify() {
    // The count is made only for a changed key, since an unchanged one would find the very record
    // being modified.
    if (KeyChanged() && countAbove(OptSqls.DupCountSQL)) {
        ShowErrorBox(QStringLiteral("已存在该记录"));
        return false;
    }
    // Tested before ReviewOn, so that changing a pending entry does not queue a second one.
    if (Mode == TEditMode::ModifyPending) {
        return modifyPendingEntry();
    }
    if (ReviewOn) {
        return queueModification();
    }
    // The detail must equal this text exactly to be logged with kind 0; the statement itself is
    // executed either way.
    const std::uint8_t kind = Logs.Detail == u"数据没有发生变化" ? 0 : Logs.LogKind;
    ExecSQLWithLog(OptSqls.ModifySQL, EntityCaption, QStringLiteral("修改"), Logs.Detail, kind, 0);
    Key = GetKeyText();
    return true;
}
