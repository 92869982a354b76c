/*
 * Opens the exchange-side trader query, which uses the shared fields as they are and has no rival
 * field.
 */
#include "counterparties/traders/StockRivalTrdersQuery.h"

#include "framework/templates/ListFrameDescription.h"

TfrmStockRivalTradersQry::TfrmStockRivalTradersQry(QWidget* owner) : TRivalTraderQueryBase(owner) {}

int ShowStockRivalTraderQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables) {
    return ShowQueryDialog<TfrmStockRivalTradersQry>(condition, params, tables);
}
