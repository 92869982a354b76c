#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class QFormLayout;
class TfmListFrame;
class TQmEdit;

/// The rival group query: owners (multiple choice), code from its start, name anywhere.
class TQueryTraderivalGroup : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TQueryTraderivalGroup(QWidget* owner = nullptr);

    TfmListFrame* fmOrg;
    TfmListFrame* fmDept;
    TQmEdit* edtGroupNo;
    TQmEdit* edtGroupName;

    void fmOrgChange();

protected:
    void DoFormInit() override;

private:
    QFormLayout* m_form;
};

int ShowRivalGroupQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables);
