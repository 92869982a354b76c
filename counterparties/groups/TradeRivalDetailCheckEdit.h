#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"
#include "framework/templates/BaseMgntTemplateFrame.h"

class TfmListFrame;
class TQmEdit;

/// The review of one pending member: its group and rival, and, hidden, the operator and date of its entry, which
/// an approved addition keeps.
class TTradeRivalDetailCheckEditForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TTradeRivalDetailCheckEditForm(QWidget* owner = nullptr);

    TfmListFrame* fmDicGroupNo;
    TfmListFrame* fmDicTradeNo;
    TQmEdit* QmEdit1;
    TQmEdit* QmEdit2;

protected:
    void DoFormInit() override;
    void FormShow() override;
};

int ShowRivalMemberCheckDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                            const TEditDlgFlags& flags, TMgntLogs& logs);
