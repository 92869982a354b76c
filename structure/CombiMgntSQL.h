#pragma once

#include <QList>
#include <QPair>
#include <QString>

/// The group id of the tree's last group, "无", which holds the funds of no group.
constexpr int kNoGroupId = -1000;

// The statements of the fund structure window and its dialogs, built from the window's settings and the login
// operator's right conditions. Texts an operator typed enter only as quoted literals.

/// The status list of the tree's and the combi list's asset units or combis: '1', '2' unless expired ones are
/// hidden, '3' unless frozen ones are, as "'1','2','3'".
QString StatusList(bool hideExpired, bool hideFrozen);

/// The account groups of a group type, by name: l_group_id, vc_group_name; only the login operator's own groups
/// when `ownOnly` (the type's c_self_creatuse).
QString GroupTreeSQL(const QString& groupType, bool ownOnly);
/// The (l_group_id, l_fund_id) pairs of the type's groups, by fund.
QString GroupMemberSQL(const QString& groupType, bool ownOnly);
/// Every fund account: l_fund_id, l_account_id, vc_account_name, c_account_status, by fund and account.
QString AccountTreeSQL();
/// The asset units the operator may query with a status of the list; with an account level only those with an
/// account, by account, else by fund.
QString AssetTreeSQL(bool accountLevel, const QString& statuses);
/// The combis the operator may query with a status of the list, with their fund, asset unit and account, by fund,
/// asset unit and combi.
QString CombiTreeSQL(const QString& statuses);
/// The group page of a group: its funds on which the login operator holds the query right; for the group "无"
/// (-1000) the funds of `noneFunds` (ids each followed by ',').
QString GroupPageSQL(int groupId, const QString& groupType, bool ownOnly, const QString& noneFunds);
/// The combi list below a fund, account or asset unit ("-1": no condition on that key), with the asset unit,
/// fund, weight template and its constituent count.
QString CombiListSQL(const QString& fundId, const QString& accountId, const QString& assetId, const QString& statuses);

/// What the constituent page's statement is built from.
struct TCombiStocksQuery {
    /// The combi's class: '1' an individual-stock combi, any other a basic combi.
    QString CombiClass;
    int CombiId = 0;
    int FundId = 0;
    QString FundCurrency;
    /// The template whose weights are shown: the combi template's public template when it has one, else its own;
    /// 0 for none.
    int TemplateId = 0;
    /// The template is the combi's own, so its target quantities can be computed.
    bool OwnTemplate = false;
    /// T, the combi's market value in the fund's currency; I, its value with the open instructions; N, the fund's
    /// net asset value.
    double MarketValue = 0;
    double InstructionValue = 0;
    double NetAsset = 0;
    /// The weight type of the picker; '7' weighs the instruction-inclusive values against N.
    QString WeightType;
    /// "显示零持仓": also the rows without a holding.
    bool ShowZeroHoldings = false;
};

/// The asset classes whose holdings a combi's weights count.
constexpr const char* kCombiAssetClasses = "'2','3','4','7','9','a'";

/// T: the market value of the combi's holdings of the counted asset classes in the fund's currency.
QString CombiMarketValueSQL(int combiId, const QString& fundCurrency);
/// I: the value of the combi's holdings and open instruction quantities in the fund's currency; a basic combi's
/// holdings of the counted asset classes only.
QString CombiInstructionValueSQL(int combiId, int fundId, const QString& fundCurrency, bool basic);
/// The constituent page's rows: one per security (and position flag) with the combi's target and actual weights,
/// holdings, values and costs.
QString CombiStocksSQL(const TCombiStocksQuery& query);

/// The condition naming the marked rows' inter codes (row numbers from 1) in two IN lists of quoted codes, those of
/// the first 991 rows and those after them, so that neither list passes Oracle's 1000 items; empty without codes.
QString MarkedCodesCondition(const QList<QPair<int, QString>>& markedRows);

/// The locate dialog's search: the combis with their fund, account and asset unit that the operator may query,
/// whose fund, asset-unit and combi names contain the trimmed texts (an empty text matches every name); only
/// combis of status '1' when `filter` is "1"; only asset units with an account when `accountLevel`.
QString LocateCombiSQL(const QString& filter, bool accountLevel, const QString& fundName, const QString& assetName,
                       const QString& combiName);
