/*
 * Declares the role search form, whose inputs are public and whose late set-up is the DoFormInit
 * override.
 */
#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class QFormLayout;
class TQmEdit;
class TfmListFrame;

/// The role query: organisations, id, name (like) and rights states.
class TRoleManageQueryForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TRoleManageQueryForm(QWidget* owner = nullptr);

    TfmListFrame* fmOrg;
    TQmEdit* edtRoleID;
    TQmEdit* edtRoleName;
    TfmListFrame* fmDicRightFlag;

protected:
    void DoFormInit() override;

private:
    // Kept because DoFormInit hides the organisation row and finds its label through the layout.
    QFormLayout* m_form;
};

int ShowRoleQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables);
