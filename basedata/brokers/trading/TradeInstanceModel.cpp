/*
 * Composes SQL text for instance and combi holdings; nothing here runs a query. Small helpers
 * build the invested sum, the quantity and the sold cost for a row alias, and the public functions
 * nest them into larger expressions. Worked figures used below: begin, buys and fee of 1000, 500
 * and 5 give 1005 invested, with 60 held and 40 sold.
 */
#include "basedata/brokers/trading/TradeInstanceModel.h"

namespace {

QString column(const QString& alias, const char* name) {
    return alias + u'.' + QLatin1String(name);
}

// The brackets are needed: callers multiply this sum and subtract from it, and without them only
// one of its terms would be affected.
QString invested(const QString& alias) {
    return u'(' + column(alias, "en_begin_invest") + u'+' + column(alias, "en_buy_balance") + u'+' +
           column(alias, "en_buy_fee") + u')';
}

QString heldAndSold(const QString& alias) {
    return u'(' + column(alias, "l_current_amount") + u'+' + column(alias, "l_sale_amount") + u')';
}

// Returned without outer brackets, so a caller that subtracts it has to add them, as
// RealisedProfitSql does.
QString unroundedSoldCost(const QString& alias) {
    return QStringLiteral("case when %1 = 0 then 0 else %2 * %3 / %1 end")
        .arg(heldAndSold(alias), column(alias, "l_sale_amount"), invested(alias));
}

/// The tinstancestock rows of the combi holding `alias` names.
QString sameInstanceRows(const QString& alias) {
    // The inner table is called s, so the caller's alias must be a different name; otherwise each
    // column would be compared with itself. Rows with a null in one of the five columns never
    // match.
    return QStringLiteral(" from tinstancestock s where s.vc_stockholder_id = %1 and s.vc_bind_seat = %2 and "
                          "s.l_basecombi_id = %3 and s.c_position_flag = %4 and s.vc_inter_code = %5")
        .arg(column(alias, "vc_stockholder_id"), column(alias, "vc_bind_seat"), column(alias, "l_basecombi_id"),
             column(alias, "c_position_flag"), column(alias, "vc_inter_code"));
}

// Refers to a.c_combi_type, so it fits only a select where the instance table has the alias a.
const char* const kTypeName = "(select d.vc_item_name from tdictionary d where d.l_dictionary_no = 70101 and "
                              "d.c_lemma_item = a.c_combi_type)";

} // namespace

// With 500 held, 100 frozen and 200 bought today, types '1' and 'F' give 200 and every other type
// gives 400.
QString MoveEnableAmountSql(const QString& alias, const QString& stockType) {
    return QStringLiteral("(case when %1 in ('1', 'F') then nvl(%2, 0) - nvl(%3, 0) - nvl(%4, 0) else nvl(%2, 0) - "
                          "nvl(%3, 0) end)")
        .arg(stockType, column(alias, "l_current_amount"), column(alias, "l_freezed_amount"),
             column(alias, "l_buy_amount"));
}

// For the worked figures: 40 * 1005 / 100 = 402. The zero test keeps an empty holding from
// dividing by zero.
QString SoldCostSql(const QString& alias) {
    return QStringLiteral("(case when %1 = 0 then 0 else round(%2 * %3 / %1, 3) end)")
        .arg(heldAndSold(alias), column(alias, "l_sale_amount"), invested(alias));
}

// For the worked figures: 1005 - 402 = 603, using the sold cost already rounded.
QString TotalCostSql(const QString& alias) {
    return u'(' + invested(alias) + u'-' + SoldCostSql(alias) + u')';
}

QString MultiplierSql(const QString& futuresAlias, const QString& optionAlias) {
    // A future with multiple 300 has no option row, so the product is 300 * 1.
    return QStringLiteral("(nvl(%1, 1) * nvl(%2, 1))")
        .arg(column(futuresAlias, "l_multiple"), column(optionAlias, "l_multiplier_unit"));
}

// For the worked figures: 603 / (60 * 1) = 10.05, or 1.005 with a multiplier of 10. Only a zero
// quantity is guarded, so the multiplier passed in must not be zero.
QString UnitCostSql(const QString& alias, const QString& multiplier) {
    return QStringLiteral("(case when %1 = 0 then 0 else round(%2 / (%1 * %3), 3) end)")
        .arg(column(alias, "l_current_amount"), TotalCostSql(alias), multiplier);
}

QString RealisedProfitSql(const QString& alias) {
    // Rounds once, over the whole sum. With an earlier profit of 10, sales of 450 and a fee of 2:
    // 10 + (450 - 2 - 402) = 56.
    return QStringLiteral("round(%1 + (%2 - %3 - (%4)), 2)")
        .arg(column(alias, "en_begin_total_profit"), column(alias, "en_sale_balance"), column(alias, "en_sale_fee"),
             unroundedSoldCost(alias));
}

QString InstanceOccupiedSql(const QString& alias) {
    // The inner nvl keeps a row with a null frozen amount in the sum; the outer one turns the null
    // of a sum over no rows into 0.
    return QStringLiteral("(select nvl(sum(s.l_current_amount - nvl(s.l_freezed_amount, 0)), 0)") +
           sameInstanceRows(alias) + u')';
}

QString T0AvailableSql(const QString& alias) {
    return QStringLiteral("(%1 + nvl(%2, 0) - nvl(%3, 0))")
        .arg(column(alias, "l_current_amount"), column(alias, "l_unfrozen_amount"), column(alias, "l_frozen_amount"));
}

// With 1000 available, 100 redeemed, 300 held by instances and 50 bought today, type '1' gives
// 600, or 650 inside one combi. A type other than '1' and 'F' gives 700 either way.
QString CombiEnableAmountSql(const QString& alias, const QString& stockType, bool sameCombi) {
    const QString available = T0AvailableSql(alias);
    const QString occupied = InstanceOccupiedSql(alias);
    const QString buys = sameCombi ? QStringLiteral(" + nvl(%1, 0)").arg(column(alias, "l_buy_amount")) : QString();
    return QStringLiteral("nvl(case when %1 = '1' then %2 - nvl(%3, 0) - %4%6 when %1 = 'F' then %2 - nvl(%5, 0) - "
                          "%4%6 else %2 - %4 end, 0)")
        .arg(stockType, available, column(alias, "l_etf_redeem_amount"), occupied, column(alias, "l_etf_apply_amount"),
             buys);
}

// Takes off the instances' full quantities, frozen part included, unlike InstanceOccupiedSql.
QString CombiFreeAmountSql(const QString& alias) {
    return QStringLiteral("(%1 - (select nvl(sum(s.l_current_amount), 0)").arg(column(alias, "l_current_amount")) +
           sameInstanceRows(alias) + QStringLiteral("))");
}

// The filter is pasted in as SQL after "and", so it must be a complete condition and not empty. It
// is filled in last, so a percent marker inside it is not replaced by another argument.
QString TransferInstancesSQL(int groupId, const QString& operatorFilter) {
    return QStringLiteral("select a.l_instance_id, a.l_instance_id || ' ' || a.vc_instance_no || ' ' || %1 from "
                          "mavutradeinstance a where a.l_account_group_id = %2 and %3 order by a.l_instance_id")
        .arg(QLatin1String(kTypeName))
        .arg(groupId)
        .arg(operatorFilter);
}

QString AdjustInstancesSQL(int groupId) {
    return QStringLiteral("select a.l_instance_id, a.l_instance_id || ' ' || a.vc_instance_no || ' ' || %1 || '  ' "
                          "from mavutradeinstance a, mavuaccountgroup g where a.l_account_group_id = %2 and "
                          "g.l_account_group_id = a.l_account_group_id and g.c_account_group_status = '0' "
                          "order by a.l_instance_id")
        .arg(QLatin1String(kTypeName))
        .arg(groupId);
}

// The path runs from the fund's code to the accounts mapped to it, then to the instances of their
// groups. Rights are joined on group and account together, so a right on another account of the
// same group does not count.
QString CostInstancesSQL(int fundId, int operatorNo) {
    return QStringLiteral("select a.l_instance_id, a.vc_instance_no from mavutradeinstance a, mavuaccount c, "
                          "mavuaccountrights r, tfundinfo f where f.l_fund_id = %1 and c.vc_origin_account = "
                          "f.vc_fund_code and c.c_account_status = '0' and a.l_account_group_id = "
                          "c.l_account_group_id and r.l_account_group_id = c.l_account_group_id and r.l_account_id = "
                          "c.l_account_id and r.l_operator_no = %2 order by a.l_instance_id")
        .arg(fundId)
        .arg(operatorNo);
}
