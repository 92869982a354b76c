#pragma once

#include "counterparties/traders/RivalTraderLists.h"

/// The exchange-side trader query; the rival comes from the list's own condition.
class TfrmStockRivalTradersQry : public TRivalTraderQueryBase {
    Q_OBJECT
public:
    explicit TfrmStockRivalTradersQry(QWidget* owner = nullptr);
};

int ShowStockRivalTraderQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables);
