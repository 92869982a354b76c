#pragma once

#include <QHash>
#include <QPair>
#include <QString>

// The rows of the batch cash (ASSET_) and share (SHARE_) import files and their checks, with the lookups an import
// loads once.

/// One read row of an ASSET_ file, its thirteen texts in column order.
struct TAssetImportXls {
    QString FundName;
    QString AssetName;
    QString TargetAssetName;
    QString BusinType;
    QString Amount;
    QString EnableDate;
    QString DisableDate;
    QString Remark;
    QString Currency = QStringLiteral("CNY");
    QString TargetFundName;
    QString FundCode;
    QString AdjustType = QStringLiteral("0");
    QString EnablePoint = QStringLiteral("-1");
};

/// One checked row.
struct TAssetImport {
    QString BusinOpFlag = QStringLiteral("0");
    QString FundId = QStringLiteral("0");
    QString AssetId = QStringLiteral("0");
    QString TargetFund = QStringLiteral("0");
    QString TargetAsset = QStringLiteral("0");
    double OccurBalance = 0;
    int EnableDate = 0;
    int DisableDate = 0;
    QString CurrencyNo;
    QString Memo;
    QString EnablePoint;
};

/// What one import looks up: the funds of status '2' or '6' by name (case-insensitive) and their names by code,
/// the asset units of status '1' or '3' by fund and name, and per import the batch right per fund and the
/// current cash per unit and currency.
struct TCashImportLookups {
    QHash<QString, int> funds;
    QHash<QString, QString> fundNames; ///< by fund code
    QHash<QPair<int, QString>, int> assets;
    QHash<int, bool> batchRights;
    QHash<QPair<int, QString>, double> currentCash;
    /// Loads the three sets (the per-import caches start empty).
    void Load();
};

/// The code of a business type name of column 4; "" for a name not in the table.
QString BatchBusinOpFlag(const QString& name);
/// The fund name a row takes from its fund code (column 11), "" for a code of no fund.
QString FundNameOfCode(const TCashImportLookups& lookups, const QString& code);
/// The checks of one row in their order: 0 accepted, -1 refused with `msg`.
int CheckCashImportRecord(TAssetImport& record, const TAssetImportXls& row, QString& msg, const QString& today,
                          TCashImportLookups& lookups);

/// The file name rule: the upper-cased bare name split at '_' has `prefix` as field 0 and `today` as field 1.
/// Returns 0 accepted, 1 another prefix, 2 another date; `upperName` gets the upper-cased bare name.
int BatchFileNameRule(const QString& path, const QString& prefix, const QString& today, QString& upperName);
/// The operation log holds a row of `content` for the upper-cased file name (bound).
bool BatchFileImported(const QString& content, const QString& upperName);

/// One read row of a SHARE_ file.
struct TShareImportXls {
    QString FundName;
    QString ChangeType;
    QString Share;
    QString Remark;
};
struct TShareImport {
    QString FundId = QStringLiteral("0");
    QString ChangeType = QStringLiteral("1");
    double Share = 0;
    QString Remark;
};
/// The funds of status '2' by name (case-insensitive).
QHash<QString, int> LoadShareImportFunds();
/// The checks of one row in their order: 0 accepted, -1 refused with `msg`.
int CheckShareImportRecord(TShareImport& record, const TShareImportXls& row, QString& msg,
                           const QHash<QString, int>& funds);
