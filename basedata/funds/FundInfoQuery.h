#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmEdit;
class TfmListFrame;

/// The fund query: code, name, type (never "9"), status, company and fund number; under
/// organisation isolation a company operator sees and keeps only his own company.
class TFundInfoQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TFundInfoQueryForm(QWidget* owner = nullptr);

    TQmEdit* edtfundcode;
    TQmEdit* edtfundname;
    TfmListFrame* fmdicfundtype;
    TfmListFrame* fmdicfundstatus;
    TfmListFrame* fmDicOrg;
    TfmListFrame* fmFund;

protected:
    void DoFormInit() override;
};

/// The fund frame's query-dialog function: 1 with the new condition when the dialog closed with OK.
int ShowFundInfoQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables);
