#pragma once

#include "counterparties/traders/RivalTraderLists.h"

/// The interbank trader query ("对手方交易员查询"), which also limits the rival through its hidden rival edit.
class TQueryRivalTradersForm : public TRivalTraderQueryBase {
    Q_OBJECT
public:
    explicit TQueryRivalTradersForm(QWidget* owner = nullptr);

    TQmEdit* QmEdit1;

protected:
    void DoAfterLoadCondition() override;
};

int ShowRivalTraderQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables);
