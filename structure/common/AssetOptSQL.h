#pragma once

#include <QString>
#include <QStringList>

// The SQL texts and the log text of the asset unit dialog, without widgets.

/// The branches the exchange (broker type "1") or derivative ("2") picker lists for the fund: branch 0 always,
/// foreign brokers' branches only when signed for the fund or for all funds; limited to the login organisation
/// unless it is "0".
QString AssetBranchListSQL(const QString& fundId, const QString& brokerType, const QString& loginOrgId);
/// The counter capital accounts (type '2') of a branch, limited to the organisation unless it is "0"; `column`
/// names the selected column.
QString CounterAccountListSQL(const QString& branch, const QString& orgId, const QString& column);
/// The custodian banks a fund of that market type may choose ("2" foreign, "3" all, else domestic).
QString CustodianListSQL(const QString& marketType);
/// The fund's own local and foreign custodians.
QString FundCustodianListSQL(const QString& fundId);
/// The unit's row for the dialog: tasset with the fund's collect-currency amounts and the currency of its
/// derivative counter account (as counter_currency_no); the derivative branch, 0 for none, as branch_qh.
QString AssetRowSQL(const QString& assetId);
/// The unit as stored, for the log's before part.
QString AssetLogRowSQL(const QString& assetId);

/// The switches that decide which tags of the main page are hidden.
struct TAssetPageSwitches {
    bool addMode = false;
    bool noValuationSet = false;  ///< the fund's c_groupFA is not "1"
    bool cashPool = false;        ///< 60404 or 61521
    bool overdraft = false;       ///< 61010
    bool investOverdraft = false; ///< 61011 not empty
    bool custodianMode = true;    ///< 40711 = 1
    bool foreignFund = false;
    bool branchOrgan = false;  ///< 60386
    bool liquidation = false;  ///< 60432
    bool noFastTrading = true; ///< 60962 is "2"
    bool entryModes = false;   ///< a menu '55' or 60238
};

/// The hidden tags as a ','-list in ascending order.
QString AssetPageHiddenTags(const TAssetPageSwitches& switches);

/// One part of the operation log's text. `values` holds the 43 item values in item order (items 13 and 16 are
/// fixed texts and their values unused); items 5, 28 and 30 are given as their codes.
enum class TAssetLogPart { Add, Before, After };
QString AssetLogPart(TAssetLogPart part, const QStringList& values, const QString& fundWord);

/// The values of a tfundasset copy for its columns' data types (a ','-list): 0 for NUMBER, '' for DATE and
/// VARCHAR2, NULL for any other type.
QString FundAssetDefaultValues(const QString& dataTypes);

/// A number's general text: at most 15 significant digits, no trailing zeros.
QString GeneralFloatText(double value);
