#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"
#include "framework/templates/BaseMgntTemplateFrame.h"

class QFormLayout;
class TfmListFrame;
class TQmEdit;

/// The rival group dialog: owner, generated id, code, name and remark, in one column. A group never changes owner.
class TEditTraderivalGroup : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TEditTraderivalGroup(QWidget* owner = nullptr);

    TfmListFrame* fmOrg;
    TfmListFrame* fmDept;
    TQmEdit* edtGroupId;
    TQmEdit* edtGroupNo;
    TQmEdit* edtGroupName;
    TQmEdit* edtRemark;

    void btnOkClick(QObject* sender) override;
    void fmOrgChange();

protected:
    void DoFormInit() override;
    void DoModifyInit() override;
    int DoCheckInput() override;

private:
    QFormLayout* m_form;
};

int ShowRivalGroupEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                          const TEditDlgFlags& flags, TMgntLogs& logs);
