#pragma once

#include "counterparties/traders/RivalTraderLists.h"
#include "framework/templates/EditDlgParams.h"

/// The exchange-side trader dialog: a trader id is given to one trader only.
class TfrmStockRivalTradersEdt : public TRivalTraderEditBase {
    Q_OBJECT
public:
    explicit TfrmStockRivalTradersEdt(QWidget* owner = nullptr);

protected:
    bool CheckBeforeSave() override;
};

int ShowStockRivalTraderEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                                const TEditDlgFlags& flags, TMgntLogs& logs);
