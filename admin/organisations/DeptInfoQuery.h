/*
 * Declares the dialog that collects department search criteria, and the function that shows it and
 * hands the resulting condition back through its reference parameter.
 */
#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class QFormLayout;
class TfmListFrame;
class TQmEdit;

/// The department query: organisation, number, short name, code and status.
class TDeptInfoQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    // Creates the five controls below, so the pointers are set once construction ends.
    explicit TDeptInfoQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmDicOrg;
    TQmEdit* edtDeptId;
    TQmEdit* edtShortName;
    TQmEdit* edtDeptCode;
    TfmListFrame* fmDicStatus;

protected:
    void DoFormInit() override;
};

int ShowDeptQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables);
