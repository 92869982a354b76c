#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"

class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// The account-template dialog: code, name, the common group -1, the account type with its markets and, for futures
/// and options, its kinds. The valid templates of one group and type share no market, future kind or option kind.
class TMAVUAccountTemplateEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TMAVUAccountTemplateEditForm(QWidget* owner = nullptr);

    TQmEdit* QmEdtTEMPLATE_ID;
    TQmEdit* QmEdtTEMPLATE_CODE;
    TQmEdit* QmEdtTEMPLATE_NAME;
    TfmListFrame* fmdctnryGROUP_ID;
    TfmDictionary* fmdctnryACCOUNT_TYPE;
    TfmListFrame* fmrktExch;
    TfmListFrame* fmdctnryFUTURE;
    TfmListFrame* fmdctnryOPTION;
    TfmListFrame* fmdctnrySTATUS;
    TQmEdit* QmEdtDATE;

    void btnOkClick(QObject* sender) override;

    void fmdctnryACCOUNT_TYPEValidate();
    bool fmrktExchValidate();
    bool fmdctnryFUTUREValidate();
    bool fmdctnryOPTIONValidate();
    bool QmEdtTEMPLATE_CODEValidate();
    bool QmEdtTEMPLATE_NAMEValidate();

protected:
    void DoFormInit() override;
    int DoCheckInput() override;
    void DoAddInit() override;
    void DoModifyInit() override;

private:
    /// Id of the template being modified; 0 in add mode.
    int ownId() const;
    /// False, after the warning, when a chosen item of `picker` is used by another valid template of the type.
    bool checkOverlap(TfmListFrame* picker, const char* column, const QString& type, const QString& warning);
    /// False, after the information, when another template has the value in `column`.
    bool checkUnique(TQmEdit* edit, const char* column, const QString& caption);
    void enableKinds(TfmListFrame* picker, bool enabled);
};
