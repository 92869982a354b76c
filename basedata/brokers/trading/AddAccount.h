#pragma once

#include "basedata/brokers/trading/BaseAdd.h"
#include "framework/templates/core/TemplateRecords.h"

class TQmComboBox;
class TQmEdit;
class TfmListFrame;

/// The trading-account dialog: add (mode 0) or modify (mode 1) an account of a group, its template, the fund and
/// combi it maps onto, and its default broker and channel.
class TAddAccountForm : public TbaseAddForm {
    Q_OBJECT
public:
    explicit TAddAccountForm(QWidget* owner = nullptr);

    int GroupId = 0;
    int AccountId = 0;
    TEditMode Mode = TEditMode::Add;
    /// The fund and combi the account mapped onto when the dialog opened (modify mode), as ids in text.
    QString LoadedFundId;
    QString LoadedCombiId;

    TQmEdit* edtGrpCode;
    TQmEdit* edtGrpName;
    TQmEdit* edtAccountName;
    TQmEdit* edtAccountCode;
    TQmComboBox* cbbIsAutoAccount;
    TfmListFrame* fmdctnryTEMPLATE;
    TfmListFrame* fmSourceCode;
    TfmListFrame* fmSubResource;
    TfmListFrame* fmdctnryBROKER;
    TfmListFrame* fmdctnryCHANNEL;

    void initGroupInfo();
    void LoadAccount();
    static QString GetFundIdByCode(const QString& code);
    static QString GetCombiIdByNo(const QString& number);
    bool AccountCodeExists(const QString& code) const;
    bool chkHaveAutoAccount() const;
    void ShowModeCaption();

    bool edtAccountCodeValidate();
    bool edtAccountNameValidate();
    bool cbbIsAutoAccountValidate();
    void cbbIsAutoAccountChange();
    void fmSourceCodeChange();
    bool fmSourceCodeValidate();
    void fmSubResourceChange();
    bool fmSubResourceValidate();
    bool fmdctnryTEMPLATEValidate();

    /// The block that saves the account; in add mode AccountId becomes the sequence's next value first.
    QString GetUpdateSQL();
    bool SaveAccount();
    void btnOKClick();

protected:
    void FormShow() override;

private:
    void FormCreate();
    /// False, after the warning, when a required picker is empty.
    bool checkChosen(TfmListFrame* picker);
    /// Refuses the mapped fund or combi when it changed and the account's combi holds instance holdings.
    bool checkMapping(TfmListFrame* picker, const QString& loaded, const QString& message);
};

/// Shows the account dialog in `mode` (0 add, 1 modify the account `accountId`) for the group `groupId`; returns the
/// modal result (1 = OK).
int ShowAccountDialog(TEditMode mode, int groupId, int accountId);
