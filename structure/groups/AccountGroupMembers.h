#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The members of account groups and their double-entry review, without widgets: what applying an add or a delete
// writes, the holdings rule of the annuity and special-account products, the checks of a pending add, and the
// delete and review of selected member rows as statement blocks.

/// The attributes of a group type that the member rules read.
struct TGroupTypeAttrs {
    QString Type;
    QString Name;
    QString Layer;
    QString SingleOwn;
    QString SelfCreatUse;
    QString CombiParam;
    /// vc_fund_types, when the select reads it.
    QString FundTypes;
};

/// A member row: group, fund, asset unit and combi ids (-1 for the whole level below).
struct TMemberKey {
    int Group = 0;
    int Fund = 0;
    int Asset = -1;
    int Combi = -1;
    bool operator==(const TMemberKey&) const = default;
};

/// The group types whose members are the asset units of annuity ("4") and special-account ("5") products.
bool IsProductType(const QString& groupType);
/// The attributes of a type; Type stays empty when there is no such type.
TGroupTypeAttrs ReadGroupType(const QString& groupType);
/// The attributes of the type of a group.
TGroupTypeAttrs ReadGroupTypeOfGroup(int groupId);

/// The statements that apply a member add: the member row and, for a product type, the asset unit's default
/// combi, the combi rights of the operators and the stockholder and seat refresh of the fund.
QString MemberAddSQL(const TGroupTypeAttrs& type, const TMemberKey& member);
/// The set-up that goes with a new member of a product type: the asset unit's default combi, the combi rights of
/// the operators and the stockholder and seat refresh of the fund; empty for other types.
QString MemberSetupSQL(const TGroupTypeAttrs& type, const TMemberKey& member);
/// The stockholder step of an add or delete: the fund's stockholders refreshed (60025), else deleted.
QString EntrustHolderSQL(int fundId);
/// The statements that apply a member delete; for a product type every combi of the asset unit goes with it and the
/// fund's default asset unit and combi are reset by the rows the block leaves.
QString MemberDeleteSQL(const QString& groupType, const TMemberKey& member);

/// The holding total of an asset unit over its unit stocks and their special stocks.
double AssetHoldingTotal(int assetId);
/// An asset unit holds positions when its total is above 10 (small remainders are not counted).
bool AssetHoldsPositions(int assetId);

/// The outcome of a check: refused with the message (which may be empty: refused silently), or allowed.
struct TMemberCheck {
    bool Allowed = true;
    QString Message;
};
/// Whether a pending add may be applied; `ticked` are the other ticked rows of the review list with their types.
struct TTickedMember {
    TMemberKey Key;
    QString GroupType;
};
TMemberCheck CheckMemberAdd(const TGroupTypeAttrs& type, const TMemberKey& member, const QList<TTickedMember>& ticked);
/// The refusal of a member of a type without combi parameters that its group already holds.
TMemberCheck CheckMemberExists(const TGroupTypeAttrs& type, const TMemberKey& member);

/// A row of the member review list.
struct TMemberReviewRow {
    TMemberKey Key;
    QString InputNo;
    QString InputFlag;
    QString InputOperator;
    QString GroupType;
};

/// The decision `state` ('2' pass, '3' refuse) of review entry `inputNo` by `operatorNo` on `date` at `time`: it
/// changes no row unless the entry is pending and, without `selfAllowed`, was entered by another operator.
QString MemberDecisionSQL(const QString& inputNo, const QString& state, const QString& date, const QString& time,
                          const QString& operatorNo, bool selfAllowed);

/// Reviews the rows (state '2' pass, '3' refuse) in one transaction: every row is re-read first, and a decided
/// row, an own entry (unless 30301 allows it) or a refused add stops the whole review with nothing written. The
/// messages, the operation log and the notifications are given here. True when the block ran.
bool ReviewMembers(const QList<TMemberReviewRow>& rows, const QString& state);

/// A marked row of the member list.
struct TMemberListRow {
    TMemberKey Key;
    QString CheckFlagText;
};
/// Deletes the rows of a group of `groupType`, or queues their delete when `reviewed`; pending adds shown in the
/// "显示未复核" mode are voided on the operator's word. True when a block ran.
bool DeleteMembers(const QList<TMemberListRow>& rows, const QString& groupType, bool reviewed);

/// The default asset unit and combi of each fund reset in a block of its own; the names of the funds whose reset
/// failed are returned (the others are reset).
QStringList ResetFundDefaults(const QList<int>& funds);
