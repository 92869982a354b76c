// The edit dialog: its layout, showing by mode and the bindings of its controls.

#include "framework/templates/BaseMgntOptTemplate.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/CheckStatements.h"
#include "framework/templates/core/SaveStatements.h"
#include "platform/base/MavuError.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/QMQuery.h"

// Builds the edit dialog, fills it when it is shown and turns button clicks into a modal result.
// SetInputs has to run before the dialog is shown, because FormShow copies the inputs into the
// state of one showing, saves the key values and then loads the controls by mode. Those saved keys
// and the control values are shared by the helpers that build key conditions, detect a changed key
// and compose the log text. A click runs its handler first, and only afterwards does the stored
// result close the dialog or leave it open.
TfrmBaseMgntOptTemplate::TfrmBaseMgntOptTemplate(QWidget* owner)
    : TQMForm(owner), pnlBase(TemplatePanel(this, "pnlBase")), Title(pnlBase),
      pnlClient(TemplatePanel(pnlBase, "pnlClient")), pnlCtl(TemplatePanel(pnlClient, "pnlCtl")),
      sbxCtl(TemplateScrollBox(pnlClient, pnlCtl)), bvlSplitterBar(TemplatePanel(pnlClient, "bvlSplitterBar")),
      pnlBottom(TemplatePanel(pnlClient, "pnlBottom")),
      btnCheckInfo(TemplateToolButton(pnlBottom, "btnCheckInfo", QStringLiteral("复核信息>>"))),
      btnOk(TemplateBitButton(pnlBottom, "btnOk", QStringLiteral("确定(&O)"))),
      btnCheck(TemplateBitButton(pnlBottom, "btnCheck", QStringLiteral("复核通过(&Y)"))),
      btnCancel(new QPushButton(QStringLiteral("取消(&C)"), pnlBottom)) {
    setObjectName(QStringLiteral("frmBaseMgntOptTemplate"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setWindowTitle(QStringLiteral("操作"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    buildLayout();
    connect(btnOk, &QPushButton::clicked, this, [this] { click(btnOk); });
    connect(btnCheck, &QPushButton::clicked, this, [this] { click(btnCheck); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCheckInfo, &QToolButton::clicked, this, [this] { click(btnCheckInfo); });
}

// Nothing is loaded here. FormShow spreads Params into Mode, DataSet and the other fields, so
// inputs set after the dialog is shown do not reach that showing.
void TfrmBaseMgntOptTemplate::SetInputs(const QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                                        bool reviewOn, bool selfCheckAllowed, bool param30101, const TMgntLogs& logs) {
    Key = key;
    Params = params;
    SQLParams = tables;
    ReviewOn = reviewOn;
    SelfCheckAllowed = selfCheckAllowed;
    Param30101 = param30101;
    Logs = logs;
}

void TfrmBaseMgntOptTemplate::buildLayout() {
    bvlSplitterBar->setFrameShape(QFrame::HLine);
    // Both buttons belong to the review and stay hidden in the other modes; showReview decides
    // whether they appear.
    btnCheckInfo->hide();
    btnCheck->hide();
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->addWidget(btnCheckInfo);
    bottom->addStretch(1);
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCheck);
    bottom->addWidget(btnCancel);
    pnlBottom->setFixedHeight(46);
    // This must stay a QVBoxLayout that contains pnlBottom: btnCheckInfoClick casts the layout to
    // that type and inserts its panel just above pnlBottom.
    auto* client = new QVBoxLayout(pnlClient);
    client->setContentsMargins(0, 0, 0, 0);
    client->addWidget(sbxCtl, 1);
    client->addWidget(bvlSplitterBar);
    client->addWidget(pnlBottom);
    LayOutTemplateForm(this, pnlBase, Title, pnlClient);
    resize(423, 273);
}

void TfrmBaseMgntOptTemplate::showEvent(QShowEvent* event) {
    TQMForm::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Fitting on those would discard a size the operator had chosen.
    if (!event->spontaneous()) {
        FitTemplateDialog(*this, m_clientSize);
    }
}

void TfrmBaseMgntOptTemplate::click(QObject* sender) {
    // The result is only a starting value: the handler may replace it through SetModalResult.
    // kNone is -1 because QDialog::Rejected is 0 and would otherwise be taken for "no result".
    m_modalResult = sender == btnOk ? m_okModalResult : kNone;
    // A failure is shown as any other error of the module; it never leaves the click.
    try {
        if (sender == btnCheckInfo) {
            btnCheckInfoClick();
        } else {
            btnOkClick(sender);
        }
    } catch (const std::exception& error) {
        ShowErrorBox(errorMessage(error));
    }
    // The dialog closes only here, after the handler has returned, so a handler can go on using
    // the controls after it has set the result. With kNone neither branch runs and the dialog
    // stays open.
    if (m_modalResult == QDialog::Accepted) {
        accept();
    } else if (m_modalResult == QDialog::Rejected) {
        reject();
    }
    // Clearing the result keeps SaveSucceeded from reporting an earlier click once this one is
    // over.
    m_modalResult = kNone;
}

void TfrmBaseMgntOptTemplate::keyPressEvent(QKeyEvent* event) {
    // In a review the refusal is the dialog's cancel button.
    if (event->key() == Qt::Key_Escape && Mode == TEditMode::Check) {
        // click() emits the button's own signal, so Escape takes the same path as pressing the
        // refusal button. Returning here keeps the base class from handling the key as well.
        btnOk->click();
        return;
    }
    TQMForm::keyPressEvent(event);
}

// The order matters: state is reset, derived dialogs prepare their controls, keys are saved, the
// mode loads its values, and the log snapshot comes last. An exception is shown in an error box
// and leaves the dialog open with whatever was done up to then.
void TfrmBaseMgntOptTemplate::FormShow() {
    try {
        m_okModalResult = kNone;
        Mode = Params.Mode;
        EntityCaption = Params.EntityCaption;
        DataSet = Params.DataSet;
        VoidPendingSQL = Params.VoidPendingSQL;
        DialogText = Params.DialogText;
        ExtraFieldValues = Params.ExtraFieldValues;
        CopyText = Params.CopyText;
        MenuCode = SplitField(Params.FrameParams, 0, u';');
        LogValuesAtShow.clear();
        LogValuesAtSave.clear();
        CountLimited = false;
        OptSqls = TMgntOptSqls();
        Logs.Detail.clear();
        // Only the first table gives its review table name; HasPendingCheck pairs it with the key
        // condition of table 0.
        if (ReviewOn && !SQLParams.isEmpty()) {
            CheckTableName = CheckTableNameOf(SQLParams[0].TableName);
        }
        // inputNo() reads the current row of DataSet, so this has to follow the assignment of
        // DataSet above.
        if (Mode == TEditMode::Check) {
            OtherDayEntry = ExecuteSQL(EntryDateSQL(inputNo())).toInt() != GetBusinessDate();
        }
        DoFormInit();
        // Runs after DoFormInit so that controls a derived dialog sets up there are limited too.
        for (const TSQLParam& table : SQLParams) {
            LimitTextsToColumns(pnlCtl, table);
        }
        // Has to precede the loading below: loadRow and LoadOriginalRecord find their record by
        // these saved values.
        SaveKeyValues();
        switch (Mode) {
        case TEditMode::Add:
            setCaptions(QStringLiteral("新增"), QStringLiteral("增加"));
            DoAddInit();
            break;
        case TEditMode::Modify:
        case TEditMode::ModifyPending:
            // When the row is gone, neither the load hooks nor the snapshot run, and
            // LogValuesAtShow stays empty.
            if (!showModify()) {
                return;
            }
            break;
        case TEditMode::Check:
            showReview();
            break;
        case TEditMode::Copy:
            setCaptions(QStringLiteral("新增"), QStringLiteral("增加"));
            if (DataSet) {
                ProcessCtrlValues(DataSet, pnlCtl, caLoad);
            }
            DoAfterLoadRecord();
            DoCopyInit();
            break;
        default:
            break;
        }
        // Taken after the init hooks, so values they fill in are part of the starting state and do
        // not count as changes when queueModification compares the two log texts.
        LogValuesAtShow = GetLogFieldValues();
        // The queued call runs when control returns to the event loop, after the current show
        // handling has finished.
        QMetaObject::invokeMethod(this, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    } catch (const std::exception& error) {
        ShowErrorBox(errorMessage(error));
    }
}

void TfrmBaseMgntOptTemplate::setCaptions(const QString& action, const QString& detailVerb) {
    // A dialog that names itself keeps its name; the template's caption, or a mode's, gives way to the mode.
    static const QStringList kTemplateCaptions = {QStringLiteral("操作"), QStringLiteral("新增"),
                                                  QStringLiteral("修改"), QStringLiteral("复核")};
    if (kTemplateCaptions.contains(windowTitle())) {
        setWindowTitle(action);
    }
    // For action "新增", verb "增加" and entity "客户" the title reads "新增客户" and the detail line
    // "增加客户的详细信息".
    Title.SetTexts(action + EntityCaption, detailVerb + EntityCaption + QStringLiteral("的详细信息"));
}

// Without a DataSet nothing is loaded, yet both hooks still run and the result is true.
bool TfrmBaseMgntOptTemplate::showModify() {
    setCaptions(QStringLiteral("修改"), QStringLiteral("修改"));
    if (DataSet && !loadRow()) {
        return false;
    }
    DoAfterLoadRecord();
    DoModifyInit();
    return true;
}

bool TfrmBaseMgntOptTemplate::loadRow() {
    std::unique_ptr<TQMQuery> row;
    // The cast gives null for a null DataSet or another dataset class; row then stays null and the
    // controls are filled from DataSet itself.
    if (const auto* query = qobject_cast<const TQMQuery*>(DataSet)) {
        // A failing read falls back to the list's own row.
        try {
            row = ExecuteSQLQuery(FreshRowSQL(query->SqlText(), SQLParams, KeyValues));
        } catch (const std::exception&) {
            row.reset();
        }
    }
    // A null row means there was no fresh read and leads to the fallback, while an empty one means
    // the record is gone. Disabling btnOk then leaves the operator only the way out.
    if (row && row->IsEmpty()) {
        ShowWarningBox(QStringLiteral("待修改的记录已经不存在！"));
        btnOk->setEnabled(false);
        return false;
    }
    // If filling the controls from the fresh row throws, the load below runs over them again from
    // the list's row.
    try {
        if (row) {
            ProcessCtrlValues(row.get(), pnlCtl, caLoad);
            return true;
        }
    } catch (const std::exception&) {
    }
    ProcessCtrlValues(DataSet, pnlCtl, caLoad);
    return true;
}

TBindingRules TfrmBaseMgntOptTemplate::bindingRules() const {
    // IsLoadField and IsDateField are non-const virtuals, hence the cast. The lambdas hold a
    // pointer to this dialog, so the rules must not outlive it.
    auto* self = const_cast<TfrmBaseMgntOptTemplate*>(this);
    TBindingRules rules;
    rules.IsLoadField = [self](const QString& keyword) { return self->IsLoadField(keyword); };
    rules.IsKeyField = [this](const QString& keyword) { return IsKeyField(keyword); };
    // Keys are editable only when the caller allows it and the review is off; with KeysEditable
    // true and ReviewOn true they are still locked.
    rules.LockKeys = !Params.KeysEditable || ReviewOn;
    if (Mode == TEditMode::Check && GetInputFlag() == u"1" && Param30101) {
        rules.SkipCompare = [self](const QString& keyword) { return self->IsDateField(keyword); };
    }
    if (Mode == TEditMode::Copy) {
        // Empty parts are dropped and case is levelled: "a|b||" gives A and B.
        rules.SkippedFields = CopyText.toUpper().split(QLatin1Char('|'), Qt::SkipEmptyParts);
    }
    return rules;
}

int TfrmBaseMgntOptTemplate::ProcessCtrlValues(TQmDataSet* dataSet, QWidget* container, TCtrlAction action) {
    return ::ProcessCtrlValues(dataSet, container, action, bindingRules());
}

QString TfrmBaseMgntOptTemplate::GetKeyTextFromControls(QWidget* container) {
    return ::GetKeyTextFromControls(container, [this](const QString& keyword) { return IsKeyField(keyword); });
}

bool TfrmBaseMgntOptTemplate::IsKeyField(const QString& keyword) const {
    const QString flag = KeywordField(keyword, 1);
    if (flag == u"0") {
        return true;
    }
    return flag != u"1" && IsKeyFieldName(SQLParams, KeywordField(keyword, 0));
}

// The two sources differ once the operator edits a key: the controls give the key as entered now,
// KeyValues the key as it was at show. tableIndex must be a valid index into SQLParams.
QString TfrmBaseMgntOptTemplate::BuildKeyCondition(int tableIndex, bool fromControls) const {
    const TSQLParam& table = SQLParams[tableIndex];
    return ::BuildKeyCondition(table,
                               fromControls ? controlValues() : TFieldValues::ofKeywords(KeyValues, table.TableName));
}

// Each key field of each table gets an entry, with an empty value when DataSet is null, inactive
// or lacks the field. Clearing first keeps a second showing from appending to the old keys.
void TfrmBaseMgntOptTemplate::SaveKeyValues() {
    KeyValues.clear();
    for (const TSQLParam& table : SQLParams) {
        for (const TSQLField& key : table.KeyFields) {
            const TField* field = DataSet && DataSet->Active() ? DataSet->FindField(key.Field) : nullptr;
            KeyValues.append({table.TableName, key.Field, field ? field->AsString() : QString()});
        }
    }
}

QString TfrmBaseMgntOptTemplate::GetSavedKeyValue(const QString& table, const QString& field) const {
    return TFieldValues::ofKeywords(KeyValues, table).value(field);
}

QString TfrmBaseMgntOptTemplate::GetControlValueOf(const QString& field) const {
    return GetControlValueByKeyword(field, pnlCtl);
}

// Values are compared as text, and one differing key field in one table is enough.
bool TfrmBaseMgntOptTemplate::KeyChanged() const {
    for (const TSQLParam& table : SQLParams) {
        for (const TSQLField& key : table.KeyFields) {
            if (GetControlValueOf(key.Field) != GetSavedKeyValue(table.TableName, key.Field)) {
                return true;
            }
        }
    }
    return false;
}

// Values are stored by field name alone, so a field that occurs in two tables has one shared
// value, taken from the same control.
TFieldValues TfrmBaseMgntOptTemplate::controlValues() const {
    TFieldValues values;
    for (const TSQLParam& table : SQLParams) {
        for (const TSQLField& field : table.AllFields) {
            values.set(field.Field, GetControlValueOf(field.Field));
        }
    }
    return values;
}

// Differs from controlValues in passing each value through SaveFieldValue. Key conditions and log
// texts are built from controlValues and so keep what the operator sees.
TFieldValues TfrmBaseMgntOptTemplate::saveValues() const {
    TFieldValues values;
    for (const TSQLParam& table : SQLParams) {
        for (const TSQLField& field : table.AllFields) {
            values.set(field.Field, SaveFieldValue(field.Field, GetControlValueOf(field.Field)));
        }
    }
    return values;
}

TFieldValues TfrmBaseMgntOptTemplate::rowValues(TQmDataSet* dataSet, const TSQLParam& table) const {
    TFieldValues values;
    for (const TSQLField& field : table.AllFields) {
        const TField* column = dataSet && dataSet->Active() ? dataSet->FindField(field.Field) : nullptr;
        // A result set may carry the field under its column name instead, so that name is tried
        // second; if both are missing the value is empty.
        if (!column && dataSet && dataSet->Active()) {
            column = dataSet->FindField(field.Column);
        }
        values.set(field.Field, column ? column->AsString() : QString());
    }
    return values;
}

QString TfrmBaseMgntOptTemplate::GetLogFieldValues() const {
    return LogFieldValues(SQLParams, controlValues());
}

QString TfrmBaseMgntOptTemplate::GetInputFlag() const {
    const TField* field = DataSet && DataSet->Active() ? DataSet->FindField(QStringLiteral("c_input_flag")) : nullptr;
    return field ? field->AsString() : QString();
}

QString TfrmBaseMgntOptTemplate::inputNo() const {
    const TField* field = DataSet && DataSet->Active() ? DataSet->FindField(QStringLiteral("l_input_no")) : nullptr;
    return field ? field->AsString() : QString();
}

// A review yields no key text.
QString TfrmBaseMgntOptTemplate::GetKeyText() {
    return Mode == TEditMode::Check ? QString() : GetKeyTextFromControls(pnlCtl);
}

bool TfrmBaseMgntOptTemplate::IsDateField(const QString& keyword) {
    // Surrounding blanks and case do not matter: " l_date " matches.
    return keyword.trimmed().toUpper() == u"L_DATE";
}

bool TfrmBaseMgntOptTemplate::IsSaveField(const QString&, QString&) {
    return true;
}

QString TfrmBaseMgntOptTemplate::SaveFieldValue(const QString&, const QString& shown) const {
    return shown;
}

bool TfrmBaseMgntOptTemplate::IsLoadField(const QString&) {
    return true;
}
