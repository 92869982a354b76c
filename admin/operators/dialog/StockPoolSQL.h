#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "admin/operators/dialog/RightsSavePipeline.h"

// The stock-pool rights of an operator: the tree of the pools of ttradetypes (c_trade_type '5') with one leaf per
// right of dictionary 12009, the ticks of toptradetype and the statements of the save. Operator and organisation
// ids are numbers.

/// Whose tree: the operator being edited and the dialog's organisation. The export's tree leaves out the
/// organisation node, the dimension-layer filter, "[已注销]" and the fund-rights function.
struct TStockPoolQuery {
    int Code = 0;
    int Org = 0;
    QString OrgName;
    bool Isolation = false;
    bool ForExport = false;
};

/// The union of the tree's rows: L_SERIAL_ID, L_PARENT_ID, L_FUND_ID, VC_RIGHT, VC_TRADE_NAME, VC_REMARKS,
/// C_STOCKPOOL_TYPE, L_ROOT_ID, VC_DYNAMIC_SQL, vc_show, VC_PARENT, state_index, old_state.
QString StockPoolTreeSelect(const TStockPoolQuery& query);

/// The stock-pool export's select of one operator: his rights as operator, pool name and right name ("无" for
/// none), under the list's status condition.
QString StockPoolExportSelect(int code, int org, const QString& statusCondition);

/// A row of the tree: a node (root, company, organisation, fund, dimension layer, pool) or a right leaf.
struct TStockPoolRow {
    int Serial = 0;
    int ParentId = 0;
    int Fund = 0;
    QString Right; ///< "ChangeShow" on nodes, the dictionary item on leaves
    QString Name;
    QString Remarks;
    QString DynamicSql;
    QString Show;
    QString Parent;
    int State = -1; ///< -1 no check box, 1 unticked, 2 ticked
    int OldState = -1;

    bool isLeaf() const { return State != -1; }
};

/// Reads the rows of `sql`; raises a failure.
std::vector<TStockPoolRow> ReadStockPoolRows(const QString& sql);
/// Ticks, both as loaded and now, the first leaf of every right the operator's toptradetype rows hold.
void TickStockPoolRights(std::vector<TStockPoolRow>& rows, int code);
/// A click on a leaf's check box: 1 becomes 2 and right "1" also ticks right "2" of the pool; 2 becomes 1 and
/// right "2" also unticks right "1".
void ClickStockPoolLeaf(std::vector<TStockPoolRow>& rows, int index);
/// Whether the row at `index` is `node` or lies below it.
bool StockPoolRowBelow(const std::vector<TStockPoolRow>& rows, int index, int node);

/// The save: the operator's toptradetype rows replaced by one row per pool with ticked leaves (codes in row
/// order), with the change-log texts of the ticks.
TRightsStep GetTradeRightSQL(int code, bool isAdd, const std::vector<TStockPoolRow>& rows, const QString& fundWord);

/// The default stock-pool rights picker (codes joined without separator): right "1" chosen alone after none
/// also takes "2"; right "1" alone after "12" (right "2" taken away) clears it; anything else stays.
QString StockPoolRightsAfterChange(const QString& previous, const QString& chosen);
