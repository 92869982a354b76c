#pragma once

#include <QString>

// The select of the security holdings window's position list, without widgets. Every value of the query dialog
// enters it as a literal of the one quoting routine or as a checked integer; the combi right limit comes from the
// memory tables.

/// What the position list is built from: the window's settings and, when the window has a query dialog, its
/// mode-1 conditions. The lists are comma-separated; an empty one does not limit.
struct TStockListQuery {
    /// A date before the business date (yyyymmdd) makes the list read today's and the history rows of it; 0
    /// reads today's tables.
    int HistoryDate = 0;
    /// System parameter 40711: '1' the fund's custodian bank, '2' the asset unit's, anything else none.
    QString CustodianSource;
    bool ShowZeroAmount = true;
    bool ShowCancelFund = true;
    bool HasDialog = false;
    QString FundIds;
    QString CombiIds;
    QString StockholderIds;
    QString SeatIds;
    QString InvestTypes;
    QString MarketNos;
    QString StockTypes;
    QString CustodianIds;
    QString InterCode; ///< the security picked in the dialog
    QString TypedCode; ///< the text typed when no security was picked
    /// The operator's code display type ("0" report code … "5" ISIN): the column a typed text is matched in.
    QString CodeDisplayType;
};

/// The position list's select for the conditions, limited to the combis of the login operator's right "1".
QString StockListSQL(const TStockListQuery& query);
