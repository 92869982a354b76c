#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmListFrame;
class TQmEdit;

/// The organisation query: short name and code (parts of them), types of dictionary 60645 and status (normal
/// preset), captioned with the organisation word.
class TOrganizationInfoQryFrm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TOrganizationInfoQryFrm(QWidget* owner = nullptr);

    TQmEdit* edtShortName;
    TfmListFrame* fmDicOrgType;
    TfmListFrame* fmDicStatus;
    TQmEdit* edtOrgCode;

protected:
    void DoFormInit() override;
};

int ShowOrganizationQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables);
