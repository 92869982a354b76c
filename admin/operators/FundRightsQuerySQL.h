#pragma once

#include <QString>
#include <QStringList>

// The selects of the operate-fund rights window's query tab. Chosen operators, funds, asset units and combis are
// checked numbers, chosen statuses single letters or digits; they enter the texts only through these routines.

/// The numbers of a ','-list, each checked; raises MavuError naming `what` for an item that is none. Blank items
/// are dropped.
QStringList CheckedNumbers(const QString& list, const QString& what);
/// The status codes of a ','-list, each one letter or digit; raises MavuError for any other item.
QStringList CheckedCodes(const QString& list, const QString& what);
/// `column` + " in (" + the codes, each quoted, + ")"; empty for no code.
QString StatusCondition(const QString& column, const QStringList& codes);
/// " instr(" + the items between commas, quoted, + ",','||" + expression + "||',')>0 ".
QString InstrListTest(const QStringList& items, const QString& expression);

/// What the query tab's selects depend on: the window's state and the pickers' choices.
struct TFundRightsFilter {
    QString FundSource = QStringLiteral("tfundinfo");
    QString OperOrgFilter; ///< " and l_org_id = n " or " and a.l_org_id = n ", or empty
    QString OrgCond;       ///< "l_org_id = n " or empty
    QStringList Operators;
    QStringList OperStatuses;
    QStringList Funds;
    QStringList Assets;
    QStringList Combis;
    QString FundStatusCond; ///< "C_FUND_STATUS in ('1')" and the like, empty for none
    QString AssetStatusCond;
    QString CombiStatusCond;
    int Level = 1; ///< 1 funds, 2 with asset units, 3 with combis
};

/// The organisation condition on an alias: " and " + alias + "." + FOrgCond, empty without one.
QString OrgCondOn(const TFundRightsFilter& filter, const QString& alias);

/// The asset-unit (with `assets`) and combi (with `combis`) status conditions on the funds or asset units of
/// `column` (an alias and a column name: "a.l_fund_id").
QString StatusNarrowing(const TFundRightsFilter& filter, const QString& column, bool assets, bool combis);

/// The narrowest choice as a condition on `alias`: the chosen combis in `combiColumn` (none when it is empty),
/// else the chosen asset units (with `assets`), else the chosen funds; empty without a choice.
QString ChosenUnits(const TFundRightsFilter& filter, const QString& alias, const QString& combiColumn,
                    bool assets = true);

// By operator: the operators, then per layer the rows of all of them (operator number in the named column).

/// Columns l_operator_no, vc_operator_name.
QString OperatorNodesSelect(const TFundRightsFilter& filter);
/// Columns l_operator_no, l_fund_id, vc_fund_name, vc_rights.
QString OperatorFundRowsSelect(const TFundRightsFilter& filter);
/// Columns l_asset_id, vc_asset_name, vc_rights, l_fund_id, l_operator_no.
QString OperatorAssetRowsSelect(const TFundRightsFilter& filter);
/// Columns l_combi_id, vc_combi_name (with the status suffix), vc_rights, l_asset_id, l_fund_id, l_operator_no.
QString OperatorCombiRowsSelect(const TFundRightsFilter& filter);

// By fund: the funds, asset units and combis, then the operators' rows of the deepest layer.

/// Columns l_fund_id, vc_fund_name, c_fund_status; funds of status '1', '2', '3', '5' and '6' only.
QString FundNodesSelect(const TFundRightsFilter& filter);
/// Columns l_fund_id, l_asset_id, vc_asset_name.
QString AssetNodesSelect(const TFundRightsFilter& filter);
/// Columns l_asset_id, l_combi_id, vc_combi_name (with the status suffix).
QString CombiNodesSelect(const TFundRightsFilter& filter);
/// Columns key (fund, asset unit or combi by level), l_operator_no, vc_operator_name, vc_rights.
QString FundOperatorRowsSelect(const TFundRightsFilter& filter);

/// The combi name of alias `alias` with "(已经过期)" for status '2' and "(已经冻结)" for '3'.
QString CombiNameWithStatus(const QString& alias);
