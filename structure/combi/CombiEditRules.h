#pragma once

#include <QList>
#include <QPair>
#include <QString>

/// What decides which tags the combi dialog's main panel hides.
struct TCombiLayoutParams {
    bool AddMode = false;
    /// System parameter 40301: the investment type shows only at '1'.
    QString InvestTypeShown;
    /// System parameter 20209 is empty: no fair-trade control.
    bool FairTradeOff = false;
    /// System parameter 60890: option-underlying combis.
    bool OptionCombis = false;
    /// System parameter 60959: securities-refinancing collateral combis.
    bool CollateralCombis = false;
    /// System parameter 60765 is on and a risk-control group type 'e' exists.
    bool RiskGroups = false;
};

/// The ','-list of the tags the combi dialog hides.
QString CombiHiddenTags(const TCombiLayoutParams& params);

/// The combi templates' select: `perFund` (system parameter 60632) limits them to those open to the fund,
/// `withGroups` adds the templates of the account groups that hold the combi's asset unit.
QString CombiTemplateListSQL(bool perFund, bool withGroups, const QString& fundId, const QString& combiId);

/// The risk-control groups of type 'e' whose type the operator may maintain; with a combi id only the groups
/// that hold the combi.
QString CombiRiskGroupSQL(const QString& operatorNo, const QString& combiId = QString());

/// The business classes an asset unit's attribute allows ('1' "x", '2' "u", '3' "r,q"); empty for any other.
QString AttributeBusinessClasses(const QString& attribute);

/// A market string of one code per character as a list with a ',' after each code.
QString MarketCodeList(const QString& markets);

/// The operation log's labelled values, each written as label + value + ",".
using TCombiLogFields = QList<QPair<QString, QString>>;

/// The log text of a combi as the dialog sends it: the caption word's "序号：" fund, "资产单元：" asset unit,
/// "组合序号：" combi (only when `combiId` is not null), the fields, and the template tail ("公共模板：" + name
/// + ".", "空" when none).
QString CombiLogText(const QString& caption, const QString& fundId, const QString& assetId, const QString& combiId,
                     const TCombiLogFields& fields, const QString& templateName);

/// The reuse list of an asset unit: its normal combis whose positions add up to 0 (or that hold none), limited
/// by `rightFilter` (a condition on a.l_combi_id).
QString MultiPlexListSQL(const QString& assetId, const QString& rightFilter);
