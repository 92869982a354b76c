#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "admin/operators/dialog/RightsSavePipeline.h"

// The statements of the operator dialog's fund, asset-unit and combi right tab. Operator, fund, asset-unit, combi
// and organisation ids are numbers and enter the texts as numbers.

/// A row of the working set `cdsFundRights`: one per loaded fund, asset-unit or combi node, -1 where the layer
/// has none; the digits as loaded and as now shown.
struct TFundRightRow {
    int Fund = -1;
    int Asset = -1;
    int Combi = -1;
    QString Rights;
    QString NewRights;
    QString Layer;
};

/// What the save of the fund tab depends on beside the working set.
struct TFundRightSave {
    int Code = 0;
    QString Org;    ///< the dialog's organisation
    QString OldOrg; ///< the operator's organisation when the dialog loaded
    QString FundSource;
    int Depth = 3; ///< 1 funds, 2 with asset units, 3 with combis
    bool Isolation = false;
    bool AllCompanyRights = false;
    bool NoCompanyRights = false;
};

/// The statements and the keys of rights removed and added by the company commands.
struct TFundRightStatements {
    QString Statements;
    QStringList RemovedRightKeys;
    QStringList AddedRightKeys;
};

/// True when both digit texts have the same length and every digit of `Old` occurs in `New`, one occurrence used
/// up per digit; two empty texts are the same.
bool SameRights(const QString& Old, const QString& New);

/// The statements that bring the operator's own `topfundright` rows in line with `rows`; an organisation change
/// under isolation first adds every stored row of the operator to `rows`, to be removed unless granted again.
TFundRightStatements GetFundRightSQL(const TFundRightSave& save, std::vector<TFundRightRow>& rows);

/// The whole save step of the fund tab: the statements, the table-refresh notices of the company commands and of
/// every changed row, and the "topfundright" batches (removed and added keys of the company commands, then the
/// added, modified and removed keys of the rows).
TRightsStep FundRightStep(const TFundRightSave& save, std::vector<TFundRightRow>& rows);

// The layers of the fund right tree, each with the columns parent key, key, caption, right digits, status.

/// The active organisations with the number of their live funds in `fundSource`: organisation 0 alone without
/// isolation, the dialog's organisation alone when it is not "0".
QString OrgLayerSelect(const QString& org, const QString& fundSource, bool isolation);
/// The live funds of an organisation with the operator's own fund rights; with asset units shown, their count.
QString FundLayerSelect(int code, int org, const QString& fundSource, int depth);
/// The asset units of a fund with the operator's own rights; with combis shown, their count.
QString AssetLayerSelect(int code, int fund, int depth);
/// The combis of an asset unit with the operator's own rights.
QString CombiLayerSelect(int code, int asset);
