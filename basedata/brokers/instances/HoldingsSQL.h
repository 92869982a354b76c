#pragma once

#include <QString>
#include <QStringList>

// The selects of the instance holdings' windows and the small rules of their grids, without widgets. Ids and numbers
// are written as numbers; texts only as quoted literals.

/// The rows of a select as entries of '|'-joined columns.
QStringList SelectEntries(const QString& sql);

/// The trading-account groups in status '0' on which `operatorNo` holds a group right, by id: code, name, id.
QString TradingGroupsSQL(int operatorNo);
/// The accounts of group `groupId` in status '0' on which `operatorNo` holds an account right and that are mapped to
/// a fund and a combi of that fund: code, name, id, fund, combi, the template's account type, default flag.
QString TradingAccountsSQL(int groupId, int operatorNo);

/// What a side of the transfer has chosen: the group, the account's code (empty for none) and combi (0 for none).
struct TTransferSide {
    int GroupId = 0;
    QString AccountCode;
    int CombiId = 0;
};

/// The source list of an instance: its holdings above 0 belonging to an account of the side's group (only the side's
/// combi and account when one is chosen), with the movable quantity (inside one combi without today's buys' rule),
/// ordered by security; only rows whose movable quantity is above 0.
QString InstanceHoldingSQL(int instanceId, const TTransferSide& side, bool sameCombi);
/// The source list of a combi without an instance: its tunitstock rows of the listed security types and asset
/// classes with the combi movable quantity above 0.
QString CombiHoldingSQL(const TTransferSide& side, bool sameCombi);
/// The target list: the instance's holdings above 0 (the side's combi and account only when a combi is known), or
/// without an instance the free quantity of the side's combi.
QString TargetHoldingSQL(int instanceId, const TTransferSide& side);
/// The unfinished arbitrage instructions of an instance.
QString OpenInstructionsSQL(int instanceId);

/// The holding list of the login operator `operatorNo`, ending in its where clause so that conditions follow.
QString HoldingListSQL(int operatorNo);
/// The condition text of the eight-field condition string of the query dialog; each part only for a non-empty field.
/// Fields 0 and 1 must be whole numbers (else they give no rows), texts go in as literals.
QString HoldingConditionText(const QString& conditions);

/// Whether the source grid edits a column on a ticked row: the quantity and the price type always, the price only
/// with a price type "0-…".
bool TransferColumnEditable(const QString& fieldName, const QString& priceType);
/// The refusal of a typed transfer price, empty when it is taken.
QString TransferPriceRefusal(const QString& text);
/// The price kind of a price type text: the part before '-'.
QString PriceKind(const QString& priceType);

/// Futures types: the multiplier comes from tfuturesinfo.
bool IsFuturesType(const QString& stockType);
/// Option-like types, whose short positions carry a negative cost.
bool IsOptionLikeType(const QString& stockType);
/// The contract multiplier of a security: l_multiple of tfuturesinfo for futures types, l_multiplier_unit of
/// tmavuoptionproperty for type '21' (0 when the row or value is missing), 1 for every other type. The lookup goes to
/// the host log at level 5 behind `logTag`.
int ContractMultiplier(const QString& interCode, const QString& stockType, const QString& logTag);
/// The warning for a multiplier of 0 of the type, empty for a type without a multiplier table.
QString MissingMultiplierWarning(const QString& stockType);

/// The invested-amount change that moves the holding cost by `costChange`: costChange * (current + sold) / current to
/// 3 decimals (half to even) while current > 0, else costChange.
double ScaleInvestAdjustment(double current, double sold, double costChange);
/// `value` with thousands separators and `decimals` decimals, as "#,##0.00" shows it.
QString FormatAmount(double value, int decimals);
/// The name of a position flag: '1' "多头", '2' "空头", 'b' "备兑空头", anything else blank.
QString PositionFlagName(const QString& flag);
/// `value` rounded to `digits` decimals, a half going to the even neighbour.
double RoundHalfEven(double value, int digits);
