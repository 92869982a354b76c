/*
 * Builds the SQL for the holding, transfer and account lists, and holds the small rules for
 * prices, rounding and contract multipliers that go with them. The statements are assembled from
 * fragments that rely on fixed table aliases, so an alias changed in one fragment must change in
 * the others. Fragments that narrow a query begin with " and" and follow an open where clause.
 * SelectEntries turns a statement into '|'-joined rows, whose readers pick cells by position, so
 * the order of selected columns matters as much as their names.
 */
#include "basedata/brokers/instances/HoldingsSQL.h"

#include <cmath>

#include <QLocale>

#include "basedata/brokers/trading/TradeInstanceModel.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/core/ConditionText.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// The columns both transfer lists show, over the holding `a`, the security `s`, the market `m` and the account `c`.
const char* const kListColumns =
    "a.vc_inter_code, s.vc_report_code, s.vc_stock_name, m.vc_market_name, c.vc_account_code, c.vc_account_name, "
    "a.l_basecombi_id, a.vc_stockholder_id, a.vc_bind_seat, a.c_position_flag, ";

/// The source list's editing columns after the movable quantity.
const char* const kMoveColumns = " l_enable_amount, 0 l_calc_amount, 0 l_move_amount, '2-最新价' vc_move_type, 0 "
                                 "en_move_price, a.c_invest_type, a.l_fund_id, s.en_last_price";

/// The holding `a` with its security, market, fund, combi and an account `c` of `groupId` mapped to them.
QString mappedTables(const QString& table, int groupId) {
    // Ends inside the where clause, so callers can append further conditions. An account belongs
    // to a holding when its origin account is the fund code and its origin subaccount is the combi
    // number; holdings without such an account in the group drop out, as do those with no current
    // quantity.
    return QStringLiteral(" from %1 a, tstockinfo s, tmarketinfo m, tfundinfo f, tcombi b, mavuaccount c where "
                          "s.vc_inter_code = a.vc_inter_code and m.c_market_no = s.c_market_no and f.l_fund_id = "
                          "a.l_fund_id and b.l_combi_id = a.l_basecombi_id and b.l_fund_id = a.l_fund_id and "
                          "c.l_account_group_id = %2 and c.vc_origin_account = f.vc_fund_code and "
                          "c.vc_origin_subaccount = b.vc_combi_no and a.l_current_amount > 0")
        .arg(table)
        .arg(groupId);
}

// Needs the aliases a and c of mappedTables. The combi and the account code are both required to
// match, which ties the rows to one account of the side.
QString chosenAccount(const TTransferSide& side) {
    return QStringLiteral(" and a.l_basecombi_id = %1 and c.vc_account_code = %2")
        .arg(side.CombiId)
        .arg(QuotedStr(side.AccountCode));
}

// The extra class goes into the list as raw SQL and must bring its own comma and quotes: ", 'a'"
// turns the list into ('3', '9', 'a'). The stock type and the asset class are alternatives, so one
// match is enough.
QString combiTypes(const char* extraClass) {
    return QStringLiteral(" and (s.c_stock_type in ('1', 'F', 'W', 'R', '17', 'v', '21') or s.c_asset_class in ('3', "
                          "'9'%1))")
        .arg(QLatin1String(extraClass));
}

// Wraps the query because the column can be a computed alias, which a where clause on the same
// level cannot refer to. The inner query must therefore select both this alias and vc_inter_code,
// and must not need an ordering of its own.
QString positiveOnly(const QString& select, const char* column) {
    return QStringLiteral("select * from (%1) where %2 > 0 order by vc_inter_code").arg(select, QLatin1String(column));
}

// The item is a column expression such as a.c_invest_type, not a value, so it is inserted without
// quotes. The result is a bracketed subquery usable as a single column.
QString dictionaryName(int dictionary, const char* item) {
    return QStringLiteral("(select d.vc_item_name from tdictionary d where d.l_dictionary_no = %1 and d.c_lemma_item "
                          "= %2)")
        .arg(dictionary)
        .arg(QLatin1String(item));
}

// "12" passes; "1.5", "12a" and an empty text do not, nor does a number beyond the 64-bit range.
bool isWholeNumber(const QString& text) {
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

} // namespace

// Runs the statement and joins the cells of each row with '|', so code A1, name Main and id 8 give
// "A1|Main|8". No rows give an empty list. The query object lives in the loop header and is
// released when the loop ends.
QStringList SelectEntries(const QString& sql) {
    QStringList entries;
    for (std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(sql); !rows->Eof(); rows->Next()) {
        QStringList cells;
        for (int i = 0; i < rows->FieldCount(); ++i) {
            cells.append(rows->Fields(i)->AsString());
        }
        entries.append(cells.join(QLatin1Char('|')));
    }
    return entries;
}

// Lists groups with status '0' for which the operator has a rights row with account id 0, that is,
// a row for the group and not for a single account. The id comes third, where LoadTradingGroups
// looks for it.
QString TradingGroupsSQL(int operatorNo) {
    return QStringLiteral("select g.vc_account_group_code, g.vc_account_group_name, g.l_account_group_id from "
                          "mavuaccountgroup g where g.c_account_group_status = '0' and exists (select 1 from "
                          "mavuaccountrights r where r.l_account_group_id = g.l_account_group_id and r.l_account_id = "
                          "0 and r.l_operator_no = %1) order by g.l_account_group_id")
        .arg(operatorNo);
}

// The first five columns are what the account combo keeps, read there by index: id 2, fund 3,
// combi 4. The joins are inner ones, so an account without a matching fund, combi or template is
// not listed.
QString TradingAccountsSQL(int groupId, int operatorNo) {
    return QStringLiteral("select c.vc_account_code, c.vc_account_name, c.l_account_id, f.l_fund_id, b.l_combi_id, "
                          "t.c_account_type, c.c_default_flag from mavuaccount c, mavuaccountrights r, tfundinfo f, "
                          "tcombi b, mavuaccounttemplate t where c.l_account_group_id = %1 and c.c_account_status = "
                          "'0' and r.l_account_group_id = c.l_account_group_id and r.l_account_id = c.l_account_id "
                          "and r.l_operator_no = %2 and f.vc_fund_code = c.vc_origin_account and b.l_fund_id = "
                          "f.l_fund_id and b.vc_combi_no = c.vc_origin_subaccount and t.l_account_template_id = "
                          "c.l_account_template_id")
        .arg(groupId)
        .arg(operatorNo);
}

// Within the same combi the movable quantity is the current one less the frozen one, with null
// counted as 0: 1000 held and 200 frozen leave 800. Otherwise MoveEnableAmountSql supplies the
// expression.
QString InstanceHoldingSQL(int instanceId, const TTransferSide& side, bool sameCombi) {
    const QString enable = sameCombi ? QStringLiteral("nvl(a.l_current_amount, 0) - nvl(a.l_freezed_amount, 0)")
                                     : MoveEnableAmountSql(QStringLiteral("a"), QStringLiteral("s.c_stock_type"));
    // The quantity expression must stand directly before kMoveColumns, which begins with its alias
    // l_enable_amount. Those columns contain Chinese text and are therefore read as UTF-8, unlike
    // kListColumns.
    QString select = QStringLiteral("select ") + QLatin1String(kListColumns) + QStringLiteral("a.l_current_amount, ") +
                     enable + QString::fromUtf8(kMoveColumns) +
                     mappedTables(QStringLiteral("tinstancestock"), side.GroupId) +
                     QStringLiteral(" and a.l_batch_serial_no = %1").arg(instanceId);
    // Without an account code the list covers every account of the group that maps to the
    // instance's holdings.
    if (!side.AccountCode.isEmpty()) {
        select += chosenAccount(side);
    }
    return positiveOnly(select, "l_enable_amount");
}

// Reads tunitstock instead of the instance table, so there is no instance condition. The account
// is always applied, and only the security types and classes of combiTypes are listed.
QString CombiHoldingSQL(const TTransferSide& side, bool sameCombi) {
    const QString enable = CombiEnableAmountSql(QStringLiteral("a"), QStringLiteral("s.c_stock_type"), sameCombi);
    const QString select = QStringLiteral("select ") + QLatin1String(kListColumns) +
                           QStringLiteral("a.l_current_amount, ") + enable + QString::fromUtf8(kMoveColumns) +
                           mappedTables(QStringLiteral("tunitstock"), side.GroupId) + chosenAccount(side) +
                           combiTypes("");
    return positiveOnly(select, "l_enable_amount");
}

// An instance other than 0 lists that instance's holdings; 0 lists what is free in the combi
// itself.
QString TargetHoldingSQL(int instanceId, const TTransferSide& side) {
    if (instanceId != 0) {
        QString select = QStringLiteral("select ") + QLatin1String(kListColumns) +
                         QStringLiteral("a.l_current_amount, a.c_invest_type") +
                         mappedTables(QStringLiteral("tinstancestock"), side.GroupId) +
                         QStringLiteral(" and a.l_batch_serial_no = %1").arg(instanceId);
        // For an instance the combi id decides whether the list is narrowed to one account; 0
        // keeps all accounts of the group.
        if (side.CombiId != 0) {
            select += chosenAccount(side);
        }
        return select + QStringLiteral(" order by a.vc_inter_code");
    }
    // Here l_current_amount is an alias for the free quantity from CombiFreeAmountSql, not the
    // stored column. Readers use the same field name in both cases, and holdings with nothing free
    // are filtered out.
    const QString select =
        QStringLiteral("select ") + QLatin1String(kListColumns) + CombiFreeAmountSql(QStringLiteral("a")) +
        QStringLiteral(" l_current_amount, a.c_invest_type") +
        mappedTables(QStringLiteral("tunitstock"), side.GroupId) + chosenAccount(side) + combiTypes(", 'a'");
    return positiveOnly(select, "l_current_amount");
}

// Returns a count, so the statement yields one row even when nothing matches. A null status or
// phase fails its <> comparison, and such a row is not counted.
QString OpenInstructionsSQL(int instanceId) {
    return QStringLiteral("select count(*) from tinstruction t where t.l_combitemplate_id = %1 and t.c_arbi_type in "
                          "('1', '2', 'A', 'B') and t.c_deal_execute_status <> '3' and t.c_exec_phase <> '1'")
        .arg(instanceId);
}

QString HoldingListSQL(int operatorNo) {
    const QString a = QStringLiteral("a");
    // The futures and option tables are outer-joined with (+), so a security with no row there
    // still appears. The subquery k carries the operator's rights, and its joins leave out
    // holdings whose account the operator has no rights row for. The text ends in the where clause
    // for the caller's conditions, which use the aliases a, f and k.
    return QStringLiteral(
               "select a.l_batch_serial_no l_instance_id, a.l_date, a.l_fund_id, a.l_basecombi_id, "
               "k.l_account_group_id, k.vc_account_group_code, k.vc_account_group_name, k.l_account_id, "
               "k.vc_account_code, k.vc_account_name, a.c_market_no, m.vc_market_name, a.c_invest_type, %1 "
               "vc_invest_name, a.vc_stockholder_id, a.vc_bind_seat, a.vc_inter_code, s.vc_report_code, "
               "s.vc_stock_name, a.l_begin_amount, a.l_current_amount, a.l_sale_amount, f.c_combi_type, "
               "f.vc_instance_no, %2 combi_type, a.c_position_flag, a.c_position_flag position_flag, %3 "
               "moveEnableAmount, %4 CB, %5 TotalCB, %6 YSXSY from tinstancestock a, tstockinfo s, tfundinfo u, "
               "tcombi b, tmarketinfo m, mavutradeinstance f, tfuturesinfo fu, tmavuoptionproperty op, (select "
               "g.l_account_group_id, g.vc_account_group_code, g.vc_account_group_name, c.l_account_id, "
               "c.vc_account_code, c.vc_account_name, c.vc_origin_account, c.vc_origin_subaccount from "
               "mavuaccountgroup g, mavuaccount c, mavuaccountrights r where g.c_account_group_status = '0' and "
               "c.l_account_group_id = g.l_account_group_id and c.c_account_status = '0' and r.l_account_group_id = "
               "c.l_account_group_id and r.l_account_id = c.l_account_id and r.l_operator_no = %7) k where "
               "s.vc_inter_code = a.vc_inter_code and u.l_fund_id = a.l_fund_id and b.l_combi_id = a.l_basecombi_id "
               "and m.c_market_no = s.c_market_no and f.l_instance_id = a.l_batch_serial_no and fu.vc_inter_code (+) "
               "= a.vc_inter_code and op.vc_inter_code (+) = a.vc_inter_code and k.l_account_group_id = "
               "f.l_account_group_id and k.vc_origin_account = u.vc_fund_code and k.vc_origin_subaccount = "
               "b.vc_combi_no")
        .arg(dictionaryName(40351, "a.c_invest_type"), dictionaryName(70101, "f.c_combi_type"),
             MoveEnableAmountSql(a, QStringLiteral("s.c_stock_type")),
             UnitCostSql(a, MultiplierSql(QStringLiteral("fu"), QStringLiteral("op"))), TotalCostSql(a),
             RealisedProfitSql(a))
        .arg(operatorNo);
}

// Turns the condition string into SQL, skipping empty positions. "3|8|||600000" restricts the
// group to 3, the account to 8 and the security to 600000; an empty string gives no text and so no
// filter.
QString HoldingConditionText(const QString& conditions) {
    const QStringList fields = conditions.split(QLatin1Char('|'));
    // Positions past the end count as empty, so shorter strings are accepted.
    const auto field = [&fields](int index) { return index < fields.size() ? fields[index] : QString(); };
    QString text;
    // The ids are checked rather than quoted, so that the condition keeps its shape; one that is not a whole number
    // matches nothing.
    const auto idPart = [&](int index, const char* column) {
        if (!field(index).isEmpty()) {
            text += QLatin1String(column) + (isWholeNumber(field(index)) ? field(index) : QStringLiteral("null"));
        }
    };
    const auto textPart = [&](int index, const char* column) {
        if (!field(index).isEmpty()) {
            text += QLatin1String(column) + QuotedStr(field(index));
        }
    };
    idPart(0, " and k.l_account_group_id = ");
    idPart(1, " and  k.l_account_id = ");
    textPart(2, " and f.c_combi_type = ");
    textPart(4, " and a.vc_inter_code = ");
    textPart(5, " and a.vc_stockholder_id =");
    textPart(6, " and a.vc_bind_seat =");
    // The instance number is matched as a part of the stored one, while the other positions must
    // match exactly.
    if (!field(7).isEmpty()) {
        text += QStringLiteral(" and ") + LikeContains(QStringLiteral("f.vc_instance_no"), field(7));
    }
    return text;
}

// Cuts the code off a price type: "2-最新价" gives "2". A text without a dash is returned whole.
QString PriceKind(const QString& priceType) {
    return priceType.section(QLatin1Char('-'), 0, 0);
}

// Quantity and price type can be edited at any time, the price only while the price type starts
// with '0'. The list's initial type "2-最新价" therefore keeps the price locked until another type is
// chosen. Field names are compared without regard to case.
bool TransferColumnEditable(const QString& fieldName, const QString& priceType) {
    const QString name = fieldName.toUpper();
    if (name == u"L_MOVE_AMOUNT" || name == u"VC_MOVE_TYPE") {
        return true;
    }
    return name == u"EN_MOVE_PRICE" && priceType.startsWith(u'0');
}

// Returns the message to show, or an empty text when the price is accepted. The blank check comes
// first, because a blank text would also fail the conversion and get the wrong message. Zero is
// accepted; 1e15 itself is refused.
QString TransferPriceRefusal(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return QStringLiteral("划转价格为空，请重新输入!");
    }
    bool ok = false;
    const double price = text.trimmed().toDouble(&ok);
    if (!ok) {
        return QStringLiteral("划转价格不合法，请重新输入!");
    }
    if (price >= 1e15) {
        return QStringLiteral("输入的划转价格过大，请重新输入!");
    }
    if (price < 0) {
        return QStringLiteral("划转价格为负，请重新输入!");
    }
    return {};
}

double RoundHalfEven(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    // nearbyint follows the current rounding mode, by default to nearest with ties to the even
    // digit. For 0.0625 and 3 digits, 62.5 becomes 62 and the result 0.062; rounding half up would
    // give 0.063.
    return std::nearbyint(value * scale) / scale;
}

// Scales a cost change from the quantity still held to the quantity held plus sold, rounded to 3
// decimals. With 800 held, 200 sold and a change of 80 the result is 80 * 1000 / 800 = 100. When
// nothing is held the change is returned unscaled and unrounded, which also avoids dividing by
// zero.
double ScaleInvestAdjustment(double current, double sold, double costChange) {
    if (current + sold > 0 && current > 0) {
        return RoundHalfEven(costChange * (current + sold) / current, 3);
    }
    return costChange;
}

QString FormatAmount(double value, int decimals) {
    // The fixed English locale keeps the separators the same on every machine: 1234567.5 with 2
    // decimals gives "1,234,567.50".
    return QLocale(QLocale::English).toString(value, 'f', decimals);
}

// Unknown flags give an empty text, so the grid cell stays blank.
QString PositionFlagName(const QString& flag) {
    if (flag == u"1") {
        return QStringLiteral("多头");
    }
    if (flag == u"2") {
        return QStringLiteral("空头");
    }
    return flag == u"b" ? QStringLiteral("备兑空头") : QString();
}

bool IsFuturesType(const QString& stockType) {
    return stockType == u"R" || stockType == u"W" || stockType == u"v" || stockType == u"17";
}

// Broader than the option branch of ContractMultiplier: of these types only "21" has its
// multiplier looked up there, the other two get 1.
bool IsOptionLikeType(const QString& stockType) {
    return stockType == u"(" || stockType == u")" || stockType == u"21";
}

// The stock type decides which property table holds the multiplier. Types outside both branches
// return 1 without a query, so multiplying by the result leaves their amounts unchanged.
int ContractMultiplier(const QString& interCode, const QString& stockType, const QString& logTag) {
    QString sql;
    if (IsFuturesType(stockType)) {
        sql = QStringLiteral("select c.l_multiple from tfuturesinfo c where c.vc_inter_code=") + QuotedStr(interCode);
    } else if (stockType == u"21") {
        sql = QStringLiteral("select c.l_multiplier_unit from tmavuoptionproperty c where c.vc_inter_code=") +
              QuotedStr(interCode);
    } else {
        return 1;
    }
    WriteHostLog(5, logTag + sql);
    // A result that cannot be read as a number becomes 0, which callers can tell apart from the 1
    // above.
    return ExecuteSQL(sql).toInt();
}

// Uses the same split of types as ContractMultiplier, so each type that is looked up there has a
// message here. The empty text for other types means there is nothing to warn about.
QString MissingMultiplierWarning(const QString& stockType) {
    if (IsFuturesType(stockType)) {
        return QStringLiteral("期货属性尚未维护合约乘数！请先维护合约乘数！");
    }
    return stockType == u"21" ? QStringLiteral("期权属性尚未维护合约乘数！请先维护合约乘数！") : QString();
}
