#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TQmComboBox;
class TfmListFrame;

/// The branch query: the branches of the broker the window selected (and branch 0), order directions, the
/// trade-query mode and the distribution flag.
class TSecuritiesBranchQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TSecuritiesBranchQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmSecuritiesBranch;
    TfmListFrame* fmEntrustDirection;
    TQmComboBox* cboRealDealType;
    TQmComboBox* cbbIDdistribution;

protected:
    void DoFormInit() override;
};
