#pragma once

#include <functional>

#include <QDialog>
#include <QString>

#include "framework/form/QMForm.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/EditDlgParams.h"
#include "framework/templates/TemplateLayout.h"
#include "framework/templates/core/FieldValues.h"
#include "framework/templates/core/SQLParams.h"
#include "framework/templates/core/TemplateRecords.h"

class QFrame;
class QPlainTextEdit;
class QScrollArea;
class QPushButton;
class QToolButton;
class TQmBitBtn;

/// The edit dialog every add/modify dialog of the base-data windows derives from. Its controls in
/// pnlCtl name the table field they show in their binding keyword (FIELD|KEYFLAG|COLUMN); from
/// these bindings and the frame's table description the dialog loads a row, checks duplicates,
/// builds and runs the insert, update or review-queue statements, writes the operation log and
/// hands the saved record's key back. With the double-entry review on, changes wait in the review
/// tables until a second operator approves them (TEditMode::Check).
class TfrmBaseMgntOptTemplate : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmBaseMgntOptTemplate(QWidget* owner = nullptr);

    // Inputs, set by the edit-dialog function before the dialog is shown.
    TEditDlgParams Params;
    /// In: the frame's key text by mode; out: the saved record's key.
    QString Key;
    TSQLParams SQLParams;
    TMgntLogs Logs;
    bool ReviewOn = false;
    bool SelfCheckAllowed = false;
    bool Param30101 = false;

    // State of one showing.
    /// None (0) until the dialog is shown.
    TEditMode Mode{};
    QString EntityCaption;
    TQmDataSet* DataSet = nullptr;
    QString VoidPendingSQL;
    QString DialogText;
    QString ExtraFieldValues;
    QString CopyText;
    QString MenuCode;
    QString CheckTableName;
    QString NewInputNo;
    TKeywords KeyValues;
    QString LogValuesAtShow;
    QString LogValuesAtSave;
    TMgntOptSqls OptSqls;
    /// Set in DoFormInit to have the maximum count applied.
    bool CountLimited = false;
    bool OtherDayEntry = false;
    QString CheckKeys;

    QFrame* pnlBase;
    TTemplateTitle Title;
    QFrame* pnlClient;
    QFrame* pnlCtl;
    /// Holds pnlCtl; its controls scroll when they do not fit the dialog.
    QScrollArea* sbxCtl;
    QFrame* bvlSplitterBar;
    QFrame* pnlBottom;
    QToolButton* btnCheckInfo;
    TQmBitBtn* btnOk;
    TQmBitBtn* btnCheck;
    QPushButton* btnCancel;

    /// The client size the dialog opens at; without one it opens at the size its controls ask for.
    void SetClientSize(const QSize& size) { m_clientSize = size; }
    /// Takes the inputs of the edit-dialog function.
    void SetInputs(const QString& key, const TEditDlgParams& params, const TSQLParams& tables, bool reviewOn,
                   bool selfCheckAllowed, bool param30101, const TMgntLogs& logs);
    /// Loads, compares, locks or clears the bound controls under `container` (see ControlBinding).
    int ProcessCtrlValues(TQmDataSet* dataSet, QWidget* container, TCtrlAction action);
    QString GetKeyTextFromControls(QWidget* container);
    /// KEYFLAG "0" true, "1" false, else whether FIELD is a key field of a table.
    bool IsKeyField(const QString& keyword) const;
    QString BuildKeyCondition(int tableIndex, bool fromControls) const;
    /// Fills OptSqls, NewInputNo and Logs.Detail for the save in hand.
    void BuildSaveSQL();
    QString GetSavedKeyValue(const QString& table, const QString& field) const;
    QString GetControlValueOf(const QString& field) const;
    bool KeyChanged() const;
    QString GetLogFieldValues() const;
    /// c_input_flag of the dataset's current row (the review list's row).
    QString GetInputFlag() const;
    /// "label:current->queued" for the fields whose current record, found by the condition, differs
    /// from the queued row.
    QString BuildChangeText(int tableIndex, const QString& condition) const;
    bool IsCheckDone() const;
    bool HasPendingCheck(const QString& inputFlag) const;
    QString BuildRefuseSQL() const;
    QString BuildCheckUpdateSQL(bool approve) const;
    /// Loads the current approved record of the entry's key from the list select held in Key.
    void LoadOriginalRecord();
    /// Runs `work` (a derived dialog's own statements on the entry under review, ahead of the
    /// decision) in one transaction with the check that the logged-in operator may still decide the
    /// entry; false, with nothing written, after telling him why not.
    bool ExecForDecidableEntry(const std::function<void()>& work);

    /// The handler of btnOk and btnCheck; a derived dialog with checks of its own overrides it and
    /// calls it after them.
    virtual void btnOkClick(QObject* sender);
    void btnCheckInfoClick();

protected:
    void FormShow() override;
    /// Fits the dialog's size once its show handlers have run.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    virtual void DoAfterLoadRecord() {}
    virtual void DoBeforeSave() {}
    virtual void DoFormInit() {}
    virtual QString GetAddExtraSQL() { return QString(); }
    virtual QString GetModifyExtraSQL() { return QString(); }
    /// Statements queued with an add or modify entry under review (NewInputNo is the entry's number).
    virtual QString GetCheckExtraSQL() { return QString(); }
    virtual QString GetKeyText();
    virtual int DoCheckInput() { return 1; }
    virtual void DoAddInit() {}
    virtual void DoModifyInit() {}
    virtual void DoCheckInit() {}
    virtual void DoCopyInit() {}
    virtual void DoNextAddInit() {}
    virtual int GetCurrentCount() { return 0; }
    virtual bool IsDateField(const QString& keyword);
    virtual bool IsSaveField(const QString& fieldName, QString& value);
    /// The value every statement of a save writes for a bound field whose control shows `shown` (a ratio entered
    /// in percent saved as a fraction, say); the control keeps what the operator entered.
    virtual QString SaveFieldValue(const QString& field, const QString& shown) const;
    virtual bool IsLoadField(const QString& keyword);
    /// Work of a derived dialog that belongs to a review decision and must not happen for an entry
    /// that cannot be decided (a service call, say): runs once the decision has claimed the entry,
    /// inside its transaction, before the template's statements. False gives the decision up:
    /// nothing is written, and `failure`, when set, is shown to the operator.
    virtual bool DoDecisionWork(bool approve, QString& failure);
    /// Shows the error that stopped a save (an error box); a dialog whose save carries statements of its own may
    /// say what failed with it.
    virtual void ShowSaveError(const QString& error);

    /// Closes the dialog with this result once the click in hand ends (None keeps it open).
    void SetModalResult(int result) { m_modalResult = result; }
    /// True once the click in hand saved and closes the dialog with OK.
    bool SaveSucceeded() const { return m_modalResult == QDialog::Accepted; }

private:
    static constexpr int kNone = -1;
    /// How an OK click ended: saved, failed (the entered values come back), or stopped by the
    /// operator or an unknown mode.
    enum class TSaveOutcome { Saved, Failed, Stopped };

    void buildLayout();
    void click(QObject* sender);
    /// The caption `action`, the title `action` + entity, the detail `detailVerb` + entity + "的详细信息".
    void setCaptions(const QString& action, const QString& detailVerb);
    /// False when the row to modify is gone.
    bool showModify();
    void showReview();
    /// Loads the row afresh by its saved key; false when it is gone.
    bool loadRow();
    void SaveKeyValues();
    TSaveOutcome trySave(QObject* sender);
    bool SaveAdd();
    bool SaveModify();
    bool SaveCheck(QObject* sender);
    bool queueModification();
    bool modifyPendingEntry();
    bool approveOrRefuse(bool approve);
    /// The other-day question of a review; false when the operator said No.
    bool confirmOtherDay(QObject* sender);
    bool countAllows(QObject* sender);
    /// Why the logged-in operator may not decide the entry under review now; empty when he may.
    QString reviewRefusal() const;
    /// The operator who entered the entry under review.
    QString enteredBy() const;
    QString inputNo() const;
    TFieldValues controlValues() const;
    /// The controls' values as the save writes them (SaveFieldValue).
    TFieldValues saveValues() const;
    TFieldValues rowValues(TQmDataSet* dataSet, const TSQLParam& table) const;
    TBindingRules bindingRules() const;

    int m_modalResult = kNone;
    int m_okModalResult = kNone;
    QSize m_clientSize;
    bool m_entryQueued = false;
    QFrame* m_checkInfoPanel = nullptr;
    QPlainTextEdit* m_checkInfoMemo = nullptr;
    bool m_checkInfoFilled = false;
};

/// The edit-dialog function of an entity: shows its dialog `Form` modally with the frame's
/// inputs; on OK `key` becomes the saved record's key and the result is 1, else 0.
template <class Form>
int ShowEditDialog(QString& key, const TEditDlgParams& params, const TSQLParams& tables, bool reviewOn,
                   bool selfCheckAllowed, bool param30101, const TMgntLogs& logs) {
    Form form;
    form.SetInputs(key, params, tables, reviewOn, selfCheckAllowed, param30101, logs);
    if (form.ShowModal() != QDialog::Accepted) {
        return 0;
    }
    key = form.Key;
    return 1;
}
