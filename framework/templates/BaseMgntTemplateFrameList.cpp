// The list frame's two lists: their SQL, the query dialog and saved conditions, the pending
// entries merged into the main list, and putting the cursor back on a record.
#include <algorithm>
#include <utility>

#include <QApplication>
#include <QTabWidget>
#include <QToolButton>

#include "common/comm/qmComm.h"
#include "common/messaging/qmMsgClient.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/BaseMgntQryTemplate.h"
#include "framework/templates/BaseMgntTemplate.h"
#include "framework/templates/BaseMgntTemplateFrame.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PageGuide.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"

namespace {

/// A plain message box.
void QmShowMessage(const QString& text) {
    mavu::host::UiDriver::instance().messageBox(text, QApplication::applicationName(), 0);
}

/// The key columns of every table, joined by ';' as the dataset routines take them.
QString keyFieldList(const TSQLParams& tables) {
    QStringList fields;
    for (const TSQLParam& table : tables) {
        for (const TSQLField& key : table.KeyFields) {
            fields.append(key.Field);
        }
    }
    return fields.join(QLatin1Char(';'));
}

/// The SQL-wait cursor while a list opens.
struct SqlWaitCursor {
    SqlWaitCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~SqlWaitCursor() { QApplication::restoreOverrideCursor(); }
    SqlWaitCursor(const SqlWaitCursor&) = delete;
    SqlWaitCursor& operator=(const SqlWaitCursor&) = delete;
};

} // namespace

TQMQuery* TfmBaseMgntTemplateFrame::modeDataSet() const {
    return mainMode() ? queryInfo : queryChkInfo;
}

void TfmBaseMgntTemplateFrame::btnQueryClick() {
    if (!QueryDialogFunc) {
        throw MavuError(QStringLiteral("查询窗体调用函数未初始化"));
    }
    TQueryDlgParams params;
    params.Mode = mainMode() ? TQueryMode::MainList : TQueryMode::CheckList;
    params.EntityCaption = EntityCaption;
    params.ConfigKey = ConfigKey;
    params.DialogText = DialogText;
    QString condition = mainMode() ? ListCondition : CheckCondition;
    const int result = QueryDialogFunc(condition, params, SQLParams);
    Queried = false;
    if (result != 1) {
        return;
    }
    const QString where = ConditionToSQL(condition, GetFieldList(modeDataSet(), 0).split(QLatin1Char(',')));
    if (where.trimmed() == u"TooLarge") {
        QmShowMessage(QStringLiteral("查询下拉框的选项超过1000个!请重新选择查询条件"));
        return;
    }
    Queried = true;
    (mainMode() ? ListCondition : CheckCondition) = condition;
    (mainMode() ? ListWhere : CheckWhere) = where;
    RefreshQuery();
    resetMarks();
}

void TfmBaseMgntTemplateFrame::RefreshQuery() {
    TQMQuery* dataSet = modeDataSet();
    TKeyFields position;
    GetKeyFieldValues(dataSet, mainMode() ? keyFieldList(SQLParams) : QStringLiteral("l_input_no"), position);
    DoBeforeQuery();
    int count = 0;
    try {
        const QString text = mainMode() ? ListSelect + ListFilter + ListWhere + ListExtraWhere + ListOrderBy
                                        : CheckSelect + CheckStateFilter + CheckWhere + CheckExtraWhere + CheckOrderBy;
        dataSet->Close();
        if (!QueryParamValue.isEmpty() && !QueryParamName.isEmpty()) {
            dataSet->ParamByName(QueryParamName)->setAsString(QueryParamValue);
        }
        const SqlWaitCursor wait;
        pgPageGuidTemp->RunSQL(dataSet, text);
        count = dataSet->RecordCount();
    } catch (const MavuError& error) {
        QmShowMessage(QStringLiteral("err:") + error.message());
    }
    if (!mainMode()) {
        btnCheck->setEnabled(count > 0 && CanCheck);
    }
    for (QToolButton* edit : {btnModify, btnDelete, btnLogout}) {
        edit->setEnabled(count > 0 && CanEdit);
    }
    syncContainer();
    DoAfterQuery();
    try {
        LocateKeyFields(dataSet, position);
    } catch (const MavuError&) {
    }
    resetMarks();
}

void TfmBaseMgntTemplateFrame::resetMarks() {
    if (!mainMode() || !dbgridEhInfo->MultiSelect()) {
        return;
    }
    dbgridEhInfo->ClearSelection();
    if (queryInfo->Active() && queryInfo->RecNo() > 0) {
        dbgridEhInfo->MarkRow(queryInfo->RecNo());
    }
}

void TfmBaseMgntTemplateFrame::LoadDefaultConditions() {
    for (const QString& mode : {QStringLiteral("1"), QStringLiteral("2")}) {
        QString saved;
        LoadQueryConfigs(ConfigKey, mode, nullptr, saved);
        if (saved.isEmpty()) {
            continue;
        }
        const QString condition = FavoriteField(saved, QStringLiteral("Value"));
        const QString where =
            ConditionToSQL(condition, GetFieldList(mode == u"1" ? queryInfo : queryChkInfo, 0).split(u','));
        (mode == u"1" ? ListCondition : CheckCondition) = condition;
        (mode == u"1" ? ListWhere : CheckWhere) = where;
        m_defaultCondition[mode == u"1" ? 0 : 1] = true;
    }
}

bool TfmBaseMgntTemplateFrame::ReopensOnShow(bool main) const {
    return main ? RefreshOnShow || queryInfo->Active() || m_defaultCondition[0]
                : CheckRefreshOnShow || queryChkInfo->Active() || m_defaultCondition[1];
}

void TfmBaseMgntTemplateFrame::BuildPresetCondition(const TFieldsValue& presets, QString& condition, QString& where) {
    for (const TFieldValue& preset : presets) {
        condition += preset.FieldName.trimmed() + QLatin1Char('|') + preset.Operator.trimmed() + QLatin1Char('|') +
                     preset.Value + QLatin1Char('^');
        if (preset.Operator.toUpper().contains(QStringLiteral("IN"))) {
            where += QStringLiteral(" and ") + preset.FieldName + QLatin1Char(' ') + preset.Operator +
                     QStringLiteral(" ( ") + preset.Value + QStringLiteral(" ) ");
        } else {
            where += QStringLiteral(" and ") + preset.FieldName + QLatin1Char(' ') + preset.Operator +
                     QLatin1Char(' ') + preset.Value + QLatin1Char(' ');
        }
    }
    if (condition.endsWith(QLatin1Char('^'))) {
        condition.chop(1);
    }
}

void TfmBaseMgntTemplateFrame::SetInputCheckCaption() {
    if (ReviewOn && (CanEdit || CanCheck)) {
        btnMode->setChecked(true);
    } else {
        pnlMode->setVisible(false);
        btnMode->setChecked(false);
        QList<TColumnEh> columns;
        for (const TColumnEh& column : dbgridEhInfo->Columns()) {
            const QString field = column.FieldName.toUpper();
            if (field != u"VC_INPUT_FLAG" && field != u"VC_CHECK_FLAG") {
                columns.append(column);
            }
        }
        dbgridEhInfo->setColumns(columns);
    }
    RebuildSelects(btnMode->isChecked());
    if (!FixedCheckFilter) {
        pnlSearch->setVisible(false);
    }
}

void TfmBaseMgntTemplateFrame::RebuildSelects(bool showPending) {
    syncContainer();
    btnMode->setChecked(showPending);
    if (TfrmBaseMgntTemplate* form = container()) {
        form->btnMode->setChecked(showPending);
    }
    queryInfo->SQL().Clear();
    queryInfo->SQL().Add(showPending ? PendingListSQL : ListSQL);
    ListSelect = wrapSelect(queryInfo, 1, queryInfo->SqlText());
}

void TfmBaseMgntTemplateFrame::btnModeClick() {
    // The key is taken first: a new select closes the list.
    const QString key = GetRowKeyText(queryInfo);
    RebuildSelects(btnMode->isChecked());
    RefreshQuery();
    LocateKey(key);
    resetMarks();
}

void TfmBaseMgntTemplateFrame::TableNoticeArrived(int handle) {
    TqmMsg msg;
    if (GetMessage(msg, handle) != 1 || msg.MsgType != u"301") {
        return;
    }
    const QString table = msg.MsgText.section(u'|', 0, 0);
    const bool listed = std::any_of(SQLParams.cbegin(), SQLParams.cend(), [&table](const TSQLParam& param) {
        return param.TableName.compare(table, Qt::CaseInsensitive) == 0;
    });
    TQMQuery* list = modeDataSet();
    // A dialog open over the list may read its current row: the list stays as it is until the operator queries.
    if (!listed || !list->Active() || QApplication::activeModalWidget()) {
        return;
    }
    const QString key = GetRowKeyText(list);
    RefreshQuery();
    LocateKey(key);
}

void TfmBaseMgntTemplateFrame::pgClientChange() {
    ListMode = pgClient->currentIndex() == pgClient->count() - 1 ? QStringLiteral("2") : QStringLiteral("1");
    btnLayout->SetActiveDBGridEh(currentGrid());
    if (!queryInfo->Active()) {
        for (QToolButton* edit : {btnModify, btnDelete, btnCheck, btnLogout, btnBaseCopy}) {
            edit->setEnabled(false);
        }
    }
    if (ReopensOnShow(mainMode())) {
        RefreshQuery();
    }
    if (mainMode() && queryInfo->Active() && !queryInfo->IsEmpty()) {
        resetMarks();
    }
}

void TfmBaseMgntTemplateFrame::tabCheckShow() {
    for (QWidget* hidden : std::initializer_list<QWidget*>{pnlMode, btnAdd, btnModify, btnDelete, btnLogout}) {
        hidden->setVisible(false);
    }
    btnCheck->setVisible(true);
    syncContainer();
}

void TfmBaseMgntTemplateFrame::tabCheckHide() {
    pnlMode->setVisible(ReviewOn && (CanEdit || CanCheck));
    btnAdd->setVisible(true);
    btnModify->setVisible(true);
    btnDelete->setVisible(true);
    btnBaseCopy->setVisible(ShowCopy);
    btnLogout->setVisible(!SQLParams.isEmpty() && !SQLParams.first().StatusField.trimmed().isEmpty());
    btnCheck->setVisible(false);
    hideOmittedButtons();
    syncContainer();
}

QString TfmBaseMgntTemplateFrame::GetRowKeyText(TQmDataSet* dataSet) const {
    QString text;
    if (!dataSet->Active() || dataSet->IsEmpty()) {
        return text;
    }
    for (const TSQLParam& table : SQLParams) {
        for (const TSQLField& key : table.KeyFields) {
            const QString pair = key.Field + QLatin1Char('|') + dataSet->FieldByName(key.Field)->AsString();
            if (!text.split(QLatin1Char('^')).contains(pair)) {
                text += (text.isEmpty() ? QString() : QStringLiteral("^")) + pair;
            }
        }
    }
    return text;
}

void TfmBaseMgntTemplateFrame::LocateKey(const QString& keyText) {
    TQMQuery* dataSet = modeDataSet();
    if (!dataSet->Active()) {
        return;
    }
    const TBookmark bookmark = dataSet->GetBookmark();
    dataSet->DisableControls();
    try {
        // The records are read by number, so the cursor moves once, to the row found.
        QList<std::pair<int, QString>> pairs;
        for (const QString& pair : keyText.split(QLatin1Char('^'), Qt::SkipEmptyParts)) {
            pairs.append({dataSet->FieldByName(pair.section(u'|', 0, 0))->Index(), pair.section(u'|', 1)});
        }
        const auto matches = [&](int recNo) {
            return std::all_of(pairs.begin(), pairs.end(), [&](const std::pair<int, QString>& pair) {
                return dataSet->RecordText(recNo, pair.first) == pair.second;
            });
        };
        const int count = dataSet->RecordCount();
        int found = 0;
        for (int step = 0; step < count && !found; ++step) {
            const int recNo = LocateFromEnd ? count - step : step + 1;
            found = matches(recNo) ? recNo : 0;
        }
        if (found) {
            dataSet->setRecNo(found);
        } else {
            dataSet->First();
        }
    } catch (const MavuError&) {
        if (dataSet->BookmarkValid(bookmark)) {
            dataSet->GotoBookmark(bookmark);
        }
    }
    dataSet->EnableControls();
}

void TfmBaseMgntTemplateFrame::GotoListRow(int row) {
    if (!queryInfo->Active() || queryInfo->RecordCount() < 0) {
        return;
    }
    queryInfo->First();
    queryInfo->setRecNo(qMin(row, queryInfo->RecordCount()));
}

void TfmBaseMgntTemplateFrame::GotoCheckRow(int row) {
    if (!queryChkInfo->Active() || queryChkInfo->RecordCount() < 0) {
        return;
    }
    queryChkInfo->First();
    queryChkInfo->setRecNo(qMin(row - 1, queryChkInfo->RecordCount()));
}

void TfmBaseMgntTemplateFrame::LocateLastCheck() {
    const QString last =
        ExecuteSQL(QStringLiteral(" select max(l_input_no) from tcheck   where c_check_flag='1' ")).toString();
    if (!queryChkInfo->Active()) {
        return;
    }
    const int inputNo = queryChkInfo->FieldByName(QStringLiteral("l_input_no"))->Index();
    for (int row = queryChkInfo->RecordCount(); row >= 1; --row) {
        if (queryChkInfo->RecordText(row, inputNo) == last) {
            queryChkInfo->setRecNo(row);
            return;
        }
    }
    queryChkInfo->First();
}
