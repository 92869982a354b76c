#pragma once

#include <QString>

// The statements a fund's save appends to the fund row's insert or update: the fund-asset row, the
// default asset unit with its day row, the default combi, the operators' rights, the processing
// flows and the foreign-exchange quota; and the display units of the ratio columns.

/// The dialog's values that the statements are built from.
struct TFundSaveValues {
    int FundId = 0;
    QString FundCode;
    /// The base currency.
    QString Currency;
    QString FundShare;
    /// The investment area (c_market_type) and the clearing mode (c_liquidate_alone).
    QString MarketType;
    QString LiquidateAlone;
    QString InvestType;
    /// Empty when the futures investment type is hidden or not chosen.
    QString FuturesInvestType;
    QString GroupFa;
    QString OrgId;
    /// The default asset unit and combi drawn for a new fund.
    int AssetId = 0;
    int CombiId = 0;
    /// Whether the quota row is written: the operator's quota rights at entry, a queued quota at
    /// approval.
    bool WriteQuota = false;
    QString QuotaCurrency;
    QString QuotaPurchase;
    QString QuotaRemit;
};

/// The statements of a new fund (its row is inserted before them in the same block).
QString FundAddExtraSQL(const TFundSaveValues& values);
/// The statements of a new account-based fund: besides its fund-asset row, unit, combi, rights and
/// flows, its default main account with the account's group; no quota row.
QString AccountFundAddExtraSQL(const TFundSaveValues& values);
/// The statements of a modified fund, read against its stored row.
QString FundModifyExtraSQL(const TFundSaveValues& values);

/// The quota queued with a fund entry under review, keyed by the entry's number.
QString QueuedQuotaSQL(const QString& inputNo, const TFundSaveValues& values);

/// The first free asset-unit number: the fund code followed by two digits from "00".
QString GetNewAssetNo(const QString& fundCode);
/// The first free combi number: the fund id, "_" and three digits from "000".
QString GetNewCombiNo(int fundId);

/// The ratio columns shown in other units than stored: percent (factor 100) or per mille (1000).
/// Both move the decimal point only, so that a value goes back and forth unchanged.
QString StoredFromShown(const QString& shown, int factor);
QString ShownFromStored(const QString& stored, int factor);
