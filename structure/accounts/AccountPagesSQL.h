#pragma once

#include <optional>

#include <QString>

// The statements of the fund structure window's account pages and of its node deletion. Ids enter as numbers,
// codes an operator picked as quoted literals.

/// The fund's accounts with the name of their branch, by account id.
QString FundAccountsSQL(const QString& fundId);
/// The positions above 0 of the account's combis with their security, value, cost and market, by combi.
QString AccountHoldingsSQL(const QString& accountId);
/// The account's stockholders with their market and stockholder names, by market.
QString AccountHoldersSQL(const QString& accountId);
/// The combis of the account's asset units: l_fund_id, l_combi_id.
QString AccountCombisSQL(const QString& accountId);
/// The count of the account's rows of taccountholderinfo with that market and stockholder.
QString AccountHolderCountSQL(const QString& accountId, const QString& marketNo, const QString& stockholderId);
QString InsertAccountHolderSQL(const QString& accountId, const QString& marketNo, const QString& stockholderId);
QString DeleteAccountHolderSQL(const QString& accountId, const QString& marketNo, const QString& stockholderId);
/// The stockholders the picker offers for the fund in the market: those whose fund list is empty or names the
/// fund; list kind 2 (margin accounts) only the credit stockholders (c_stockholder_type '2').
QString StockholderPickerSQL(const QString& fundId, const QString& marketNo, int listKind);
/// The markets an account of the distribution kind trades ('1' "1,2,j", '2' "7,9,3,4", '3' "1,2"); nothing for any
/// other kind.
std::optional<QString> DistributionMarkets(const QString& distribution);
/// The stockholder picker's list kind of the distribution: 0 for '1' and '2', 2 for '3'; nothing otherwise.
std::optional<int> DistributionHolderListKind(const QString& distribution);

/// The rights rows given to operators themselves (l_role_id -1) on the asset unit, or with a combi id on the combi:
/// l_operator_no, l_fund_id, l_asset_id, l_basecombi_id.
QString OwnRightRowsSQL(const QString& fundId, const QString& assetId, const QString& combiId = QString());
/// The block deleting a fund account and unlinking its asset units.
QString DeleteAccountBlock(const QString& accountId);
/// The block deleting the margin rows (tkrelasset, tkrelcreditasset) of an asset unit.
QString DeleteMarginRowsBlock(const QString& assetId);
