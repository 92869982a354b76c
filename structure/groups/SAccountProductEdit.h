#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"
#include "framework/templates/BaseMgntTemplateFrame.h"

class QFrame;
class TQmDateTimePicker;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// The account-group dialog: adds, modifies and reviews one group; the product description of special-account
/// products shows only with system parameter 60103. Rates are entered in percent and stored as fractions.
class TfrmSAccountProductEdit : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TfrmSAccountProductEdit(QWidget* owner = nullptr);

    QString LoadedGroupName;
    QString LoadedInvestTypes;

    TQmEdit* edtproductid;
    TQmEdit* edtproductname;
    TfmListFrame* fmdicGroupType;
    TQmEdit* edtoperatorid;
    TQmEdit* edtproductcreate;
    TQmEdit* edtdate;
    TQmEdit* edtcreatedate;
    TQmEdit* edtParentID;
    TfmDictionary* fmdicInvestType;
    TfmListFrame* fmdicOrg;
    TfmListFrame* fmDicCurrencyNo;
    TfmListFrame* DicLiqTemplate;
    QFrame* pnl2;
    QFrame* pnl3;
    TfmListFrame* fmDicProduct;
    TfmListFrame* fmDicRiskLevel;
    TfmListFrame* fmDicCustomerInstruction;
    TQmEdit* edtIntroduction;
    TQmEdit* edtTeamAddress;
    TQmEdit* edtMinInvestBalance;
    TQmEdit* edtMinRetainBalance;
    TQmEdit* edtPerformance;
    TQmEdit* edtReturnRate;
    TQmEdit* edtSAccountNo;
    TQmDateTimePicker* dtpBeginDate;
    TQmDateTimePicker* dtpEndDate;
    TQmEdit* edtInvestRange;
    TQmEdit* edtInvestLimit;
    TQmEdit* edtMgrRate;
    TQmEdit* edtHostRate;
    TQmEdit* edtDividRate;
    TQmEdit* edtDividDate;
    TQmEdit* edtDividCalc;
    TQmEdit* edtOtherFee;
    TQmEdit* edtRemark1;
    TQmEdit* edtRemark2;
    TQmEdit* edtRemark3;

    void btnOkClick(QObject* sender) override;
    void fmdicGroupTypeChange();
    void fmdicGroupTypeValidate();

protected:
    void DoAfterLoadRecord() override;
    QString SaveFieldValue(const QString& field, const QString& shown) const override;
    void DoFormInit() override;
    int DoCheckInput() override;
    void DoAddInit() override;
    void DoModifyInit() override;
    void DoCheckInit() override;

private:
    void buildProductPanels();
    QString groupType() const;
};

/// The edit-dialog function of the account-group window: 1 on OK, with `key` the saved group's key.
int ShowAccountGroupEditDialog(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                               const TEditDlgFlags& flags, TMgntLogs& logs);
