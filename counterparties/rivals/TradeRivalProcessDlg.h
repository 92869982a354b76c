#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmComboBox;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;
class Tqmcheckcombo;

/// The trade rival dialog: adds, modifies and reviews one rival, refusing duplicate names, full names, codes,
/// interbank IDs and custody accounts (pending changes count as taken while review is on) and keeping the
/// master/slave organisation fields consistent before the template writes the row.
class TfrmTradeRivalProcessDlg : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TfrmTradeRivalProcessDlg(QWidget* owner = nullptr);

    TQmEdit* edtID;
    TQmEdit* edtCode;
    TQmEdit* edtName;
    TQmEdit* edtFullName;
    Tqmcheckcombo* qmchkMarketTypes;
    TfmDictionary* fmType;
    TfmDictionary* fmOutsideAppraise;
    TfmDictionary* fmInsideAppraise;
    TfmDictionary* fmAppraise;
    TfmListFrame* fmdicbankhead;
    TQmEdit* edtTradeBankID;
    TQmEdit* edtPartyCode;
    TQmComboBox* cbbTradeClass;
    TQmEdit* edtcapital;
    TQmEdit* edttotalasset;
    TQmEdit* edtnetasset;
    TQmEdit* edtAddress;
    TQmEdit* edtLinkman;
    TQmEdit* edtPhone;
    TQmEdit* edtFax;
    TQmEdit* edtBankAccount;
    TQmEdit* edtBankName;
    TQmEdit* edtSHClearAcount;
    TQmEdit* edtShclearingName;
    TQmComboBox* cbxCBisDVP;
    TQmComboBox* cbxcbxSCisDVP;
    TfmListFrame* fmDicIssuer;
    TQmEdit* edtRemark;
    TQmEdit* edtFixedId;
    TfmListFrame* fmDicOrgMasterOrSlave;
    TQmEdit* edtMasterorgId;
    TQmEdit* edtUpperBankId;
    TQmEdit* edtUpperBankName;
    TQmEdit* edtStatus;

    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    void DoModifyInit() override;
    void DoCheckInit() override;
    void DoNextAddInit() override;
    int DoCheckInput() override;

private:
    void buildControls();
    void fmTypeChange();
    void fmDicOrgMasterOrSlaveChange();
    bool edtnetassetValidate();
    /// The custody-account field's check; `caption` names the depository in the refusal.
    bool accountsValidate(TQmEdit* edit, const QString& caption);
    /// The rows of T (the rivals, with review on also the pending changes) where `condition` holds, the
    /// rival itself left out unless adding.
    qint64 countTaken(const QString& condition, bool quotedNumber = false) const;
    /// The master/slave steps of OK; false when a refusal was shown.
    bool prepareMaster();
    bool checkSlave();
    bool checkDuplicates();
    /// Empties the master number, the upper interbank ID and the upper name, saving them as null.
    void clearUpperFields();
    QString rivalNumber() const;
};
