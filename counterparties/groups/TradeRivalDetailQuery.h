#pragma once

#include "framework/templates/BaseMgntQryTemplate.h"

class TfmListFrame;

/// The member query: groups and rivals, each a multiple choice; the rivals those of the chosen groups.
class TQueryTradeRivalDetailForm : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TQueryTradeRivalDetailForm(QWidget* owner = nullptr);

    TfmListFrame* fmDicGroupID;
    TfmListFrame* fmDicTradeRival;

    void fmDicGroupIDChange();

protected:
    void DoFormInit() override;
};

int ShowRivalMemberQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables);
