#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class QFormLayout;
class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;
class TfmListFrame;
class TfmWzStockCode;

/// The broker select of the margin-ratio dialogs: brokers of type "2" outside "CN" that serve every fund or
/// one of the funds on which operator `operatorNo` holds rights.
QString DepositRatioBrokerSQL(const QString& operatorNo);
/// The all-units item of the margin-ratio asset pickers by system parameter 61022.
QPair<QString, QString> DepositRatioAllAssetsItem();
/// Whether future kind `kind` is of type `type` ("1" futures, "2" options).
bool IsFutureKindType(const QString& kind, const char* type);

/// One current margin setting (tmavufuturedepositratio), or with the batch flag one setting for every
/// contract of a kind at once. The history dialog shares its controls and reactions with a date picker in
/// place of the date edit.
class TFutureDepositRatioEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TFutureDepositRatioEditForm(QWidget* owner = nullptr);

    /// 0 one setting through the template's save, 1 batch add by kind; fixed before the dialog is shown.
    int BatchFlag = 0;

    TfmListFrame* fmDicOrgId;
    TfmListFrame* fmdicMember;
    TfmListFrame* fmDicFundID;
    TfmListFrame* fmAsset1;
    TfmListFrame* fmrkt1;
    TfmListFrame* fmdctnryDicKindNo;
    TfmWzStockCode* fmintercode;
    TQmEdit* QmedtInter;
    TfmListFrame* fmdctnry1;
    TQmComboBox* QmcmbPostion;
    TQmEdit* edtBasicMargin;
    TQmEdit* edtMaintainMargin;
    TQmEdit* edtLastChangeData;
    /// The date of the current dialog; nullptr in the history dialog.
    TQmEdit* QmedtDate = nullptr;
    /// The date of the history dialog; nullptr in the current dialog.
    TQmDateTimePicker* QmDateTimePicker1 = nullptr;
    TQmEdit* edtCurrency;

    // Reactions to the operator's changes.
    void fmrkt1Change();
    void fmdctnryDicKindNoChange();
    void edtBasicMarginChange();
    void fmDicOrgIdChange();
    void fmdicMemberChange();
    void fmDicFundIDChange();
    /// The check of a typed contract code; false refuses it.
    bool fmintercodeValidate();

    /// Batch mode: the contract picker and the inner-code edit are hidden.
    void ShowBatchLayout();
    void btnOkClick(QObject* sender) override;

protected:
    /// With `datePicker` the date is a date control (the history dialog), else a text edit.
    TFutureDepositRatioEditForm(QWidget* owner, bool datePicker);

    void DoFormInit() override;
    void DoAfterLoadRecord() override;
    void DoBeforeSave() override;
    void DoModifyInit() override;

    /// OK's steps 1 to 3 (contract "-1", first position, broker required); false when no broker is chosen.
    bool PrepareSave();

private:
    void batchSave();
    /// The all-units item first in the asset picker, by system parameter 61022.
    void putAllAssetsFirst(bool always);
    QString fundListSQL() const;
    void refuseContract(const QString& message);

    QFormLayout* m_layout;
    /// The funds the asset picker is limited to (a ','-list; all when empty).
    QString m_assetFunds;
};
