#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"
#include "framework/templates/BaseMgntTemplateFrame.h"

class TfmListFrame;
class TQmEdit;

/// The department dialog: organisation, number (from SEQDEPTID on add), names, unique code, two contacts, remarks
/// and status, in two columns by tag. A department is cancelled only when no normal sub-department, fund or operator
/// belongs to it.
class TDeptInfoEditFrm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TDeptInfoEditFrm(QWidget* owner = nullptr);

    TfmListFrame* fmDicOrg;
    TQmEdit* edtDeptId;
    TQmEdit* edtShortName;
    TQmEdit* edtDeptName;
    TQmEdit* edtDeptCode;
    TfmListFrame* fmDicStatus;
    TQmEdit* edtDeptParent;
    TQmEdit* edtLayer;
    QString FLoginOrg;
    QString FOrigDeptCode;

    void fmDicStatusChange();

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    void DoModifyInit() override;
    int DoCheckInput() override;
};

/// Why department `dept` may not be cancelled; empty when it may. The fund word names the funds.
QString DeptCancelRefusal(const QString& dept, const QString& fundWord);

int ShowDeptEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables, const TEditDlgFlags& flags,
                    TMgntLogs& logs);
