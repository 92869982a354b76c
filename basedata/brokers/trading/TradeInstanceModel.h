#pragma once

#include <QString>

// The trade-instance model every list of the trading accounts reads: the derived figures of an instance holding
// (a tinstancestock row) and of a combi holding (a tunitstock row) as SQL expressions over the row's alias, and the
// selects of the three instance pick lists (key l_instance_id, then the entry's text).
//
// Write I = en_begin_invest + en_buy_balance + en_buy_fee, C = l_current_amount, S = l_sale_amount.

/// Movable quantity: C - frozen - (for security types '1' and 'F') today's buys. `stockType` is the expression of
/// the security's c_stock_type.
QString MoveEnableAmountSql(const QString& alias, const QString& stockType);
/// Cost of the sold part: 0 when C + S = 0, else S * I / (C + S) rounded to 3 decimals.
QString SoldCostSql(const QString& alias);
/// Holding cost TotalCB: I less the cost of the sold part.
QString TotalCostSql(const QString& alias);
/// The contract multiplier of a security: the futures multiple times the option multiplier unit, each 1 when its
/// row (outer-joined under the aliases) is missing.
QString MultiplierSql(const QString& futuresAlias, const QString& optionAlias);
/// Unit cost CB: 0 when C = 0, else TotalCB / (C * multiplier) rounded to 3 decimals.
QString UnitCostSql(const QString& alias, const QString& multiplier);
/// Realised profit YSXSY: en_begin_total_profit + (en_sale_balance - en_sale_fee - U) rounded to 2 decimals, U the
/// unrounded cost of the sold part.
QString RealisedProfitSql(const QString& alias);

/// Quantity of a combi holding held by instances: the unfrozen quantity of the tinstancestock rows of the same
/// stockholder, seat, combi, position flag and security; 0 without any.
QString InstanceOccupiedSql(const QString& alias);
/// Available today: l_current_amount + unfrozen - frozen.
QString T0AvailableSql(const QString& alias);
/// Movable quantity of a combi holding: available today less the ETF redemptions (type '1') or subscriptions (type
/// 'F') and less the instances' part; inside one combi today's buys of types '1' and 'F' count too. Null counts 0.
QString CombiEnableAmountSql(const QString& alias, const QString& stockType, bool sameCombi);
/// Free quantity of a combi: l_current_amount less the instances' current quantities.
QString CombiFreeAmountSql(const QString& alias);

/// The instances of a group created by an operator passing `operatorFilter` (a condition on a.l_add_operator):
/// "id no type-name".
QString TransferInstancesSQL(int groupId, const QString& operatorFilter);
/// The instances of a group in status '0': the same text followed by two blanks.
QString AdjustInstancesSQL(int groupId);
/// The instances of every group holding an account in status '0' mapped to the fund on which the login operator
/// holds that account's right: vc_instance_no, once per such account.
QString CostInstancesSQL(int fundId, int operatorNo);
