// The list frame's add, modify, copy and review: the edit dialog called in its mode on the row.
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/BaseMgntTemplateFrame.h"
#include "framework/templates/core/CheckStatements.h"
#include "framework/templates/core/ListStatements.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

namespace {

int countOf(const QString& sql) {
    return ExecuteSQL(sql).toInt();
}

QString fieldText(TQmDataSet* dataSet, const char* field) {
    return dataSet->FieldByName(QString::fromLatin1(field))->AsString();
}

} // namespace

TFieldValues TfmBaseMgntTemplateFrame::RowValues(TQmDataSet* dataSet) {
    TFieldValues values;
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        values.set(dataSet->Fields(i)->FieldName(), dataSet->Fields(i)->AsString());
    }
    return values;
}

TFieldValues TfmBaseMgntTemplateFrame::RowLabels(TQmDataSet* dataSet) {
    TFieldValues labels;
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        labels.set(dataSet->Fields(i)->FieldName(), dataSet->Fields(i)->DisplayLabel());
    }
    return labels;
}

void TfmBaseMgntTemplateFrame::GetLogoutSQL(TQmDataSet*, QString& sql) {
    sql.clear();
}

void TfmBaseMgntTemplateFrame::GetDeleteSQL(TQmDataSet*, QString& sql) {
    sql.clear();
}

bool TfmBaseMgntTemplateFrame::hasCurrentRow(TQmDataSet* dataSet) const {
    return dataSet->Active() && !dataSet->IsEmpty() && dataSet->RecNo() > 0;
}

bool TfmBaseMgntTemplateFrame::isCancelledRow() const {
    const TSQLParam& main = SQLParams.first();
    return !main.StatusField.trimmed().isEmpty() &&
           queryInfo->FieldByName(main.StatusField.trimmed())->AsString() == main.CancelValue;
}

int TfmBaseMgntTemplateFrame::pendingCount(const QString& flagCondition) const {
    return countOf(BuildPendingCountSQL(SQLParams, RowValues(queryInfo)) + flagCondition);
}

bool TfmBaseMgntTemplateFrame::IsCheckDone() const {
    return countOf(CheckDoneSQL(fieldText(queryChkInfo, "l_input_no"))) > 0;
}

bool TfmBaseMgntTemplateFrame::IsPendingChangeRow() const {
    // The entry's input flag is kept in tcheck: a pending delete or cancel may not be modified.
    return countOf(QStringLiteral(" select count(1) from tcheck   where l_input_no=") +
                   ColumnLiteral(false, fieldText(queryChkInfo, "l_input_no")) +
                   QStringLiteral("     and c_input_flag in('2','4') ")) > 0;
}

QString TfmBaseMgntTemplateFrame::GetInputOperator() const {
    return fieldText(modeDataSet(), "l_input_operator");
}

TEditDlgParams TfmBaseMgntTemplateFrame::editParams(TEditMode mode, TQmDataSet* dataSet) const {
    TEditDlgParams params;
    params.Mode = mode;
    params.EntityCaption = EntityCaption;
    params.DataSet = dataSet;
    if (mode == TEditMode::Modify) {
        params.VoidPendingSQL = BuildVoidPendingSQL(SQLParams, RowValues(queryInfo), GetInitDateStr(),
                                                    GetServerTimeStr(), GetLoginOperNo());
    }
    params.ContinueAdd = (mode == TEditMode::Add || mode == TEditMode::Copy) && ContinueAdd;
    params.DialogText = DialogText;
    params.KeysEditable = KeysEditable;
    params.ExtraFieldValues = mode == TEditMode::ModifyPending ? QString() : ExtraFieldValues;
    params.FrameParams = FrameParams;
    params.MaxCount = MaxCount;
    params.MaxCountMessage = MaxCountMessage;
    params.CopyText = mode == TEditMode::Copy ? CopyText : QString();
    params.ReviewRight = ReviewRight;
    return params;
}

int TfmBaseMgntTemplateFrame::callEditDialog(QString& key, const TEditDlgParams& params) {
    const TEditDialogFunc& dialog =
        params.Mode == TEditMode::Check && ReviewDialogFunc ? ReviewDialogFunc : EditDialogFunc;
    return dialog(key, params, SQLParams, TEditDlgFlags{ReviewOn, SelfCheckAllowed, Param30101}, Logs);
}

void TfmBaseMgntTemplateFrame::afterEdit(TEditMode mode, const QString& key, bool fromEnd) {
    if (!ReviewOn) {
        if (mode == TEditMode::Modify) {
            DoAfterModify(key);
        } else {
            DoAfterAdd(key);
        }
    }
    RefreshQuery();
    LocateFromEnd = fromEnd;
    LocateKey(key);
    resetMarks();
}

void TfmBaseMgntTemplateFrame::addFrom(TEditMode mode) {
    TQMQuery* source = modeDataSet();
    QString key;
    const int result = callEditDialog(key, editParams(mode, source));
    // A reopened list is a new result, where no bookmark of the old one holds: the former row is
    // found again by its key.
    const QString former = GetRowKeyText(source);
    if (result == 1 || ContinueAdd) {
        afterEdit(mode, key, mode == TEditMode::Add);
        if (key.isEmpty()) {
            LocateFromEnd = false;
            LocateKey(former);
        }
    }
    LocateFromEnd = false;
}

void TfmBaseMgntTemplateFrame::btnAddClick() {
    if (!EditDialogFunc) {
        throw MavuError(QStringLiteral("新增窗体调用函数未初始化"));
    }
    addFrom(TEditMode::Add);
}

void TfmBaseMgntTemplateFrame::btnModifyClick() {
    if (!EditDialogFunc) {
        throw MavuError(QStringLiteral("修改窗体调用函数未初始化"));
    }
    const QString selectFirst = QStringLiteral("请先选择要修改的") + EntityCaption + QStringLiteral("记录");
    QString key;
    TEditMode mode = TEditMode::Modify;
    if (!mainMode()) {
        if (!hasCurrentRow(queryChkInfo)) {
            ShowInfoBox(selectFirst);
            return;
        }
        if (IsCheckDone()) {
            ShowErrorBox(QStringLiteral("该") + EntityCaption + QStringLiteral("记录已确认,不能修改"));
            return;
        }
        if (IsPendingChangeRow()) {
            ShowErrorBox(QStringLiteral("该") + EntityCaption + QStringLiteral("记录是待删除记录,不能修改"));
            return;
        }
        mode = TEditMode::ModifyPending;
    } else {
        const QList<int> marks = dbgridEhInfo->SelectedRows();
        if (!hasCurrentRow(queryInfo) || (dbgridEhInfo->MultiSelect() && marks.isEmpty())) {
            ShowInfoBox(selectFirst);
            return;
        }
        if (marks.size() > 1) {
            ShowInfoBox(QStringLiteral("请选择一条") + EntityCaption + QStringLiteral("记录进行修改"));
            return;
        }
        if (marks.size() == 1) {
            queryInfo->setRecNo(marks.first());
        }
        if (isCancelledRow()) {
            ShowInfoBox(QStringLiteral("选择的") + EntityCaption + QStringLiteral("记录已经") + CancelWord +
                        QStringLiteral(",不能修改"));
            return;
        }
        if (ReviewOn) {
            const QString question = QStringLiteral("\r\n确实要修改选中的") + EntityCaption + QStringLiteral("记录吗?");
            key = QStringLiteral("1");
            if (pendingCount(QStringLiteral(" and c_input_flag = '2' ")) >= 1) {
                if (!AskYesNo(1, QStringLiteral("已存在该删除未复核记录,将被覆盖!") + question)) {
                    return;
                }
            } else if (pendingCount(QStringLiteral(" and c_input_flag = '4' ")) >= 1) {
                if (!AskYesNo(1, QStringLiteral("已存在该") + CancelWord + QStringLiteral("未复核记录,将被覆盖!") +
                                     question)) {
                    return;
                }
            } else {
                key = QStringLiteral("0");
            }
        }
    }
    if (callEditDialog(key, editParams(mode, mode == TEditMode::ModifyPending ? queryChkInfo : queryInfo)) == 1) {
        afterEdit(TEditMode::Modify, key, false);
    }
}

void TfmBaseMgntTemplateFrame::btnBaseCopyClick() {
    if (!EditDialogFunc) {
        throw MavuError(QStringLiteral("新增窗体调用函数未初始化"));
    }
    const QList<int> marks = dbgridEhInfo->SelectedRows();
    if (!hasCurrentRow(queryInfo) || (dbgridEhInfo->MultiSelect() && marks.isEmpty())) {
        ShowInfoBox(QStringLiteral("请先选择要复制的") + EntityCaption + QStringLiteral("记录"));
        return;
    }
    if (marks.size() > 1) {
        ShowInfoBox(QStringLiteral("请选择一条") + EntityCaption + QStringLiteral("记录进行复制"));
        return;
    }
    if (!mainMode() && fieldText(queryChkInfo, "VC_CHECK_FLAG").trimmed() != u"复核拒绝") {
        ShowInfoBox(QStringLiteral("状态不是复核拒绝不能进行复制"));
        return;
    }
    addFrom(TEditMode::Copy);
}

void TfmBaseMgntTemplateFrame::btnCheckClick() {
    if (!EditDialogFunc) {
        throw MavuError(QStringLiteral("复核窗体调用函数未初始化"));
    }
    if (!hasCurrentRow(queryChkInfo)) {
        ShowInfoBox(QStringLiteral("请先选择要复核的") + EntityCaption + QStringLiteral("记录"));
        return;
    }
    if (IsCheckDone()) {
        ShowErrorBox(QStringLiteral("该") + EntityCaption + QStringLiteral("记录已经确认,不能复核"));
        return;
    }
    if (!SelfCheckAllowed && GetLoginOperNo() == GetInputOperator()) {
        ShowErrorBox(QStringLiteral("不能复核自己录入的记录"));
        return;
    }
    const QString inputFlag = fieldText(queryChkInfo, "c_input_flag");
    QString key;
    if (inputFlag == u"4") {
        GetLogoutSQL(queryChkInfo, key);
    } else if (inputFlag == u"2") {
        GetDeleteSQL(queryChkInfo, key);
    } else if (inputFlag == u"3") {
        key = ListSQL;
    }
    if (callEditDialog(key, editParams(TEditMode::Check, queryChkInfo)) != 1) {
        return;
    }
    if (inputFlag == u"4") {
        DoAfterLogout();
    } else if (inputFlag == u"2") {
        DoAfterDelete();
    } else if (inputFlag == u"3") {
        DoAfterModify(QString());
    } else if (inputFlag == u"1") {
        DoAfterAdd(QString());
    }
    RefreshQuery();
    LocateLastCheck();
    resetMarks();
}
