#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmDateTimePicker;
class TQmEdit;
class TfmListFrame;

/// The operator status query: operator, workstation, organisation, MAC address, client type, login date and IP.
class TOperatorStatusQueryFrm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TOperatorStatusQueryFrm(QWidget* owner = nullptr);

    TfmListFrame* fmOperator;
    TfmListFrame* fmStation;
    TfmListFrame* fmOrg;
    TfmListFrame* fmMac;
    TfmListFrame* fmClientType;
    TQmDateTimePicker* dtpLoginDate;
    TQmEdit* edtIpAddress;

protected:
    void DoFormInit() override;
};
