/*
 * Builds the select texts of the freeze, review and operation lists as strings and runs none of
 * them. StockOpListSQL calls listPart once for today's tables and once for the history tables and
 * joins the halves with UNION ALL, so a change to columns, joins or conditions reaches both. The
 * table aliases tie the column, table, join and condition texts together: a is the operation or
 * freeze record, and the security is f in the operation and review lists but e in the freeze list.
 * An alias changed in one text has to change in the others.
 */
#include "holdings/positions/window/StockCheckSQL.h"

#include "holdings/common/FinPubFuncChecks.h"
#include "platform/base/QuotedStr.h"
#include "platform/memtable/RightLimits.h"

namespace {

// Fills %3 of both column texts. It can name f in either half of the union because tstockinfo and
// thisstockinfo take the same alias.
constexpr const char16_t* kCodes =
    u"f.vc_ric_code, f.vc_bloomberg_code, f.vc_cusip_code, f.vc_sedol_code, f.vc_international_code";

/// The review list's columns after the tick (%1 the hint, %2 the custodian bank column).
constexpr const char16_t* kReviewColumns =
    u"select %1 1 c_check_box, a.l_batch_no, a.l_date, a.l_time, f.vc_report_code, b.vc_busin_name, "
    u"c.vc_fund_code, c.vc_fund_name, d.vc_combi_name, a.vc_stockholder_id, a.vc_bind_seat, a.c_invest_type, "
    u"nvl(a.c_position_flag,'1') c_position_flag, %3, f.vc_stock_name, h.vc_combi_name vctargetcombi, "
    u"a.c_target_invest_type, ' ' vc_target_stockcode, ' ' vc_target_stockname, a.l_open_date, a.l_open_time, "
    u"nvl(a.l_trade_date,0) l_trade_date, a.en_occur_amount, a.en_price, a.en_occur_cost, a.en_occur_cost_hk, "
    u"a.en_occur_profit, a.en_occur_profit_hk, a.l_operate_enable_date, a.l_operate_disable_date, "
    u"fd.l_date l_old_frozen_date, fd.l_stock_expire_date, "
    u"nvl(a.c_influence_std_available,'0') c_influence_std_available, a.c_deal_flag, "
    u"decode(fd.vc_remarks, null, a.vc_memo, a.vc_memo || '[' || fd.vc_remarks || ']') vc_memo, %4, "
    u"i.vc_operator_name vccheckopername, a.l_check_date, a.l_check_time, a.vc_check_memo, a.c_del_status, "
    u"j.vc_operator_name vc_del_operator, a.l_del_date, a.l_del_time, a.vc_deal_no, %2, "
    u"nvl(a.vc_adjust_profit,'0') vc_adjust_profit, a.en_occur_profit_new, a.en_occur_cost_new, "
    u"e.vc_operator_name, %5, '%6' isHis";

/// The operation list's columns (%1 hint, %2 custodian bank column, %3 codes, %4 check texts, %5 keys).
constexpr const char16_t* kOperColumns =
    u"select %1 a.l_batch_no, a.l_date, a.l_time, e.vc_operator_name, b.vc_busin_name, c.vc_fund_code, "
    u"c.vc_fund_name, d.vc_combi_name, a.vc_stockholder_id, a.vc_bind_seat, j.vc_item_name vcinvesttype, "
    u"nvl(a.c_position_flag,'1') c_position_flag, f.vc_report_code, %3, f.vc_stock_name, "
    u"h.vc_combi_name vctargetcombi, "
    u"case when nvl(a.l_target_combi,0) <> 0 then k.vc_item_name else ' ' end vctarinvesttype, "
    u"' ' vc_target_stockcode, ' ' vc_target_stockname, a.en_occur_amount, a.vc_adjust_invest vcadjustinvest, "
    u"a.en_price, a.en_occur_cost, a.en_occur_profit, a.l_operate_enable_date, a.l_operate_disable_date, "
    u"fd.l_date l_old_frozen_date, fd.l_stock_expire_date, "
    u"nvl(a.c_influence_std_available,'0') c_influence_std_available, a.c_deal_flag, "
    u"nvl(a.l_trade_date,0) l_trade_date, "
    u"decode(fd.vc_remarks, null, a.vc_memo, a.vc_memo || '[' || fd.vc_remarks || ']') vc_memo, %4, "
    u"a.l_check_date, a.l_check_time, i.vc_operator_name vccheckopername, a.vc_check_memo, a.c_del_status, "
    u"j.vc_operator_name vc_del_operator, a.l_del_date, a.l_del_time, %2, "
    u"nvl(a.vc_adjust_profit,'0') vc_adjust_profit, a.c_invest_type, a.c_target_invest_type, %5, '%6' isHis";

// Fills %4. The texts mean not reviewed, no review needed, passed, refused and void for '1' to
// '5'; another flag gives null, as the decode has no default.
constexpr const char16_t* kCheckText =
    u"decode(a.c_check_flag,'1','未复核','2','无需复核','3','复核通过','4','复核拒绝','5','无效') vc_check_flag";

// Fills %5: the raw numbers and flags behind the displayed names, for code that works on a listed
// row.
constexpr const char16_t* kKeys =
    u"a.l_busin_no, a.vc_busin_opflag, a.l_fund_id, a.l_basecombi_id, a.vc_inter_code, a.l_target_fund, "
    u"a.l_target_combi, a.vc_adjust_invest, a.l_operator_no, a.l_check_operator, a.c_check_flag, a.l_frozen_no, "
    u"a.vc_target_stock, a.l_detail_id, f.c_asset_class, f.c_stock_type, f.c_market_no";

/// The tables of both lists (%1 the operations table, %2 the securities table, %3 the custodian tables).
constexpr const char16_t* kTables =
    u" from %1 a, tbusinopflag b, tfundinfo c, tcombi d, toperator e, %2 f, tfundinfo g, tcombi h, toperator i, "
    u"toperator j, (select distinct l_serial_no, l_date, l_stock_expire_date, vc_remarks from tstockfrozendetail) "
    u"fd%3";

// (+) is Oracle's outer join: an operation without target fund, target combi, reviewer, deleting
// operator or freeze record stays in the list with nulls. The other joins are inner, so an
// operation whose fund, combi, maker or security is not found drops out. A later condition on an
// outer-joined table without (+) would turn that join into an inner one.
constexpr const char16_t* kJoins =
    u" where a.vc_busin_opflag = b.vc_busin_opflag and a.l_fund_id = c.l_fund_id and "
    u"a.l_basecombi_id = d.l_combi_id and a.l_operator_no = e.l_operator_no and a.vc_inter_code = f.vc_inter_code "
    u"and a.l_target_fund = g.l_fund_id(+) and a.l_target_combi = h.l_combi_id(+) and "
    u"a.l_check_operator = i.l_operator_no(+) and a.l_del_operator = j.l_operator_no(+) and "
    u"a.l_frozen_no = fd.l_serial_no(+) and a.vc_busin_opflag not in ('215','216') and f.c_asset_class = '9' and "
    u"f.c_market_no not in ('3','4','7','9','k')";

// custodianTables and custodianJoin test the same two values on their own, so a new source has to
// be added in all three places; otherwise bk is named without being joined, or joined without
// being shown.
bool hasCustodian(const QString& source) {
    return source == u"1" || source == u"2";
}

// Each table listed here needs its condition from custodianJoin; without it every operation would
// be paired with every bank.
QString custodianTables(const QString& source) {
    if (source == u"1")
        return QStringLiteral(", tbankinfo bk");
    return source == u"2" ? QStringLiteral(", tasset ta, tbankinfo bk") : QString();
}

// The bank is outer joined, so a missing custodian does not hide an operation. Source '2' reaches
// the bank through the combi's asset unit, and that step is an inner join.
QString custodianJoin(const QString& source) {
    if (source == u"1")
        return QStringLiteral(" and c.l_local_custodian = bk.l_bank_no(+)");
    return source == u"2"
               ? QStringLiteral(" and d.l_asset_id = ta.l_asset_id and ta.l_local_custodian = bk.l_bank_no(+)")
               : QString();
}

// A picked security wins and the typed text is then ignored. The picked key is compared on
// `alias`, while the typed text is matched on f, which holds the displayed codes.
QString securityCondition(const QString& alias, const QString& interCode, const QString& codeDisplayType,
                          const QString& typed) {
    if (!interCode.isEmpty())
        return QStringLiteral(" and ") + alias + QStringLiteral(".vc_inter_code = ") + QuotedStr(interCode);
    return TypedCodeLike(QStringLiteral("f"), codeDisplayType, typed);
}

// Adds the dialog's conditions to a statement that already has its where clause, all of them
// joined by "and". Number columns (l_) go through IdsIn and character columns (c_, vc_) through
// CodesIn; a new condition has to take the one that fits its column.
QString dialogConditions(const TStockOpListQuery& query, const TStockOpConditions& dialog) {
    QString sql =
        IdsIn(QStringLiteral(" and a.l_fund_id in ("), dialog.FundIds) +
        IdsIn(QStringLiteral(" and a.l_basecombi_id in ("), dialog.CombiIds) +
        CodesIn(QStringLiteral(" and a.vc_stockholder_id in ("), dialog.StockholderIds) +
        CodesIn(QStringLiteral(" and a.vc_bind_seat in ("), dialog.SeatIds) +
        CodesIn(QStringLiteral(" and a.c_invest_type in ("), dialog.InvestTypes) +
        securityCondition(QStringLiteral("a"), dialog.InterCode, query.CodeDisplayType, dialog.TypedCode) +
        CodesIn(QStringLiteral(" and a.vc_busin_opflag in ("), dialog.OpFlags) +
        CodesIn(QStringLiteral(" and a.c_check_flag in ("), dialog.CheckFlags) +
        IdsIn(QStringLiteral(" and a.l_operator_no in ("), dialog.Operators) +
        IdsIn(QStringLiteral(" and a.l_check_operator in ("), dialog.CheckOperators) +
        finpubfunc::DateBounds(QStringLiteral("a.l_date"), dialog.Dates.From, dialog.Dates.To) +
        finpubfunc::DateBounds(QStringLiteral("a.l_operate_enable_date"), dialog.Enable.From, dialog.Enable.To) +
        finpubfunc::DateBounds(QStringLiteral("a.l_check_date"), dialog.Checked.From, dialog.Checked.To);
    // The review list ignores the expiry range even when it is filled in.
    if (query.Operations)
        sql +=
            finpubfunc::DateBounds(QStringLiteral("a.l_operate_disable_date"), dialog.Disable.From, dialog.Disable.To);
    // A null c_del_status counts as '0', so choosing '0' also finds rows on which the flag was
    // never set.
    sql += CodesIn(QStringLiteral(" and f.c_market_no in ("), dialog.MarketNos) +
           CodesIn(QStringLiteral(" and f.c_stock_type in ("), dialog.StockTypes) +
           CodesIn(QStringLiteral(" and nvl(a.c_del_status,'0') in ("), dialog.DelStatus);
    // Without a custodian source no bank table is joined, so its condition cannot apply.
    if (hasCustodian(query.CustodianSource))
        sql += IdsIn(QStringLiteral(" and bk.l_bank_no in ("), dialog.CustodianIds);
    return sql + CodesIn(QStringLiteral(" and a.c_position_flag in ("), dialog.PositionFlags);
}

// Builds one half of the union: columns, tables, joins, then conditions. Both halves start from
// the same column text, so they agree in number and order of columns, as UNION ALL demands; a
// column added for one half alone would break the statement.
QString listPart(const TStockOpListQuery& query, bool history) {
    const QString hint = history ? QStringLiteral("/*+ ALL_ROWS */") : QString();
    // Without a source there is no bk in the from clause; a null under the same name keeps the
    // column in the result.
    const QString bank =
        hasCustodian(query.CustodianSource) ? QStringLiteral("bk.vc_bank_name") : QStringLiteral("null vc_bank_name");
    // One arg call replaces %1 to %6 in a single pass, so a per cent sign inside an inserted text
    // is not taken for a marker. The last value becomes isHis, '1' for today's rows and '2' for
    // history, which is how a row's half is known after the union.
    QString sql = QString::fromUtf16(query.Operations ? kOperColumns : kReviewColumns)
                      .arg(hint, bank, QString::fromUtf16(kCodes), QString::fromUtf16(kCheckText),
                           QString::fromUtf16(kKeys), history ? QStringLiteral("2") : QStringLiteral("1"));
    // Only the table names change with the half; the aliases stay, so the joins and conditions fit
    // both.
    QString tables = QString::fromUtf16(kTables).arg(
        history ? QStringLiteral("thisstockbusiness") : QStringLiteral("tstockbusiness"),
        history ? QStringLiteral("thisstockinfo") : QStringLiteral("tstockinfo"),
        custodianTables(query.CustodianSource));
    if (query.Operations)
        tables += QStringLiteral(", tdictionary j, tdictionary k");
    sql += tables + QString::fromUtf16(kJoins);
    // thisstockinfo is kept by date. Without this line an operation would be paired with its
    // security's row of every stored day and be listed several times.
    if (history)
        sql += QStringLiteral(" and a.l_date = f.l_date");
    // Both conditions on k carry (+), so an operation without a target invest type stays in the
    // list; leaving it off the dictionary number would drop such rows.
    if (query.Operations)
        sql += QStringLiteral(" and j.l_dictionary_no = 40351 and a.c_invest_type = j.c_lemma_item and "
                              "k.l_dictionary_no(+) = 40351 and a.c_target_invest_type = k.c_lemma_item(+)");
    // Passed operations ('3') belong to both lists. The dialog's review flags only narrow this
    // set: choosing '2' in the review list finds nothing.
    sql += query.Operations ? QStringLiteral(" and a.c_check_flag IN ('2', '3')")
                            : QStringLiteral(" and a.c_check_flag IN ('1', '3', '4', '5')");
    sql += custodianJoin(query.CustodianSource);
    if (query.Dialog) {
        sql += dialogConditions(query, *query.Dialog);
        // Keeps a search without any bound on l_date from reading the whole history. One bound,
        // From or To, is enough to lift the limit; a ticked review or effective date is not.
        if (history && query.Dialog->Dates.From == 0 && query.Dialog->Dates.To == 0)
            sql += QStringLiteral(" and a.l_date = ") + QString::number(query.BusinessDate);
    } else if (history) {
        // A condition that is never true keeps the half and its columns in the statement but
        // returns no rows.
        sql += QStringLiteral(" and 1=2 ");
    } else {
        // The list as it opens: no deleted rows, and in the review list only those still waiting
        // ('1'). With a dialog these defaults do not apply, so deleted rows appear too unless
        // DelStatus excludes them.
        sql += query.Operations ? QStringLiteral(" and nvl(a.c_del_status,'0')='0' ")
                                : QStringLiteral(" and a.c_check_flag='1'  and nvl(a.c_del_status,'0')='0' ");
    }
    // Added after all branches and to each half, so the combi right limits the rows whichever way
    // the conditions were built.
    return sql + QStringLiteral(" and ") +
           qmCombiRightLimitSQL(QStringLiteral("a.l_basecombi_id"), QStringLiteral("1"));
}

// Used for both selects of the union and for its group by, so the three lists stay equal. A
// further column that StockFrozenSQL reads from e has to be added here as well.
constexpr const char16_t* kStockColumns =
    u"vc_inter_code, vc_report_code, vc_stock_name, c_market_no, c_stock_type, vc_ric_code, vc_bloomberg_code, "
    u"vc_cusip_code, vc_sedol_code, vc_international_code";

/// tstockinfo, or with a ticked freeze bound its rows and those of thisstockinfo inside the range.
QString frozenSecurities(const std::optional<TStockFrozenConditions>& dialog) {
    // Without a freeze range the current securities are enough; with one, a freeze may concern a
    // security that only the history still holds.
    if (!dialog || (dialog->Frozen.From == 0 && dialog->Frozen.To == 0))
        return QStringLiteral("tstockinfo");
    const QString columns = QString::fromUtf16(kStockColumns);
    // The range limits thisstockinfo alone; the rows of tstockinfo come in whatever the dates.
    // "where 1=1" gives the date bounds a where clause to continue, and the result holds one row
    // per distinct combination of the columns.
    return QStringLiteral("(select /*+ ALL_ROWS */ ") + columns + QStringLiteral(" from (select ") + columns +
           QStringLiteral(" from tstockinfo union select ") + columns +
           QStringLiteral(" from thisstockinfo where 1=1") +
           finpubfunc::DateBounds(QStringLiteral("l_date"), dialog->Frozen.From, dialog->Frozen.To) +
           QStringLiteral(") group by ") + columns + u')';
}

// The counterpart of dialogConditions for the freeze list. The security is e here, so the typed
// code, market and stock type are matched on e.
QString frozenConditions(const TStockFrozenQuery& query, const TStockFrozenConditions& dialog) {
    return IdsIn(QStringLiteral(" and a.l_fund_id in ("), dialog.FundIds) +
           IdsIn(QStringLiteral(" and a.l_basecombi_id in ("), dialog.CombiIds) +
           CodesIn(QStringLiteral(" and a.vc_stockholder_id in ("), dialog.StockholderIds) +
           CodesIn(QStringLiteral(" and a.vc_bind_seat in ("), dialog.SeatIds) +
           CodesIn(QStringLiteral(" and a.c_invest_type in ("), dialog.InvestTypes) +
           (dialog.InterCode.isEmpty() ? TypedCodeLike(QStringLiteral("e"), query.CodeDisplayType, dialog.TypedCode)
                                       : QStringLiteral(" and e.vc_inter_code = ") + QuotedStr(dialog.InterCode)) +
           CodesIn(QStringLiteral(" and a.c_stock_back_flag in ("), dialog.FrozenTypes) +
           CodesIn(QStringLiteral(" and a.c_status in ("), dialog.Statuses) +
           IdsIn(QStringLiteral(" and a.l_operator_no in ("), dialog.Operators) +
           CodesIn(QStringLiteral(" and e.c_market_no in ("), dialog.MarketNos) +
           CodesIn(QStringLiteral(" and e.c_stock_type in ("), dialog.StockTypes) +
           finpubfunc::DateBounds(QStringLiteral("a.l_date"), dialog.Frozen.From, dialog.Frozen.To) +
           finpubfunc::DateBounds(QStringLiteral("a.l_stock_expire_date"), dialog.Expire.From, dialog.Expire.To);
}

} // namespace

QString StockOpListSQL(const TStockOpListQuery& query) {
    // The union is wrapped in an outer select so that the order covers today's and history rows
    // together: highest batch number first, inside a batch by date and time. The two texts below
    // differ only in letter case and blanks.
    const QString text = listPart(query, false) + QStringLiteral(" UNION ALL ") + listPart(query, true);
    return query.Operations ? QStringLiteral("select * from (") + text +
                                  QStringLiteral(") a ORDER BY a.l_batch_no desc, a.l_date, a.l_time ")
                            : QStringLiteral("SELECT * FROM (") + text +
                                  QStringLiteral(") a  ORDER BY a.l_batch_no desc,a.l_date, a.l_time ");
}

// The order of the ranges matters and differs: the review list ends with the review date, the
// operation list with the expiry date, which it alone filters by. Changing the order can change
// the dates the dataset gets.
TDateRange StockOpListDates(const TStockOpConditions& conditions, bool operations) {
    if (operations)
        return LastTickedDates({conditions.Dates, conditions.Checked, conditions.Enable, conditions.Disable});
    return LastTickedDates({conditions.Dates, conditions.Enable, conditions.Checked});
}

QString StockFrozenSQL(const TStockFrozenQuery& query) {
    // Without a dialog this is an empty range, so the bounds added below can be built the same way
    // in both cases.
    const TDateRange frozen = query.Dialog ? query.Dialog->Frozen : TDateRange();
    QString sql = QStringLiteral(
        "select a.l_batch_no, a.l_serial_no, a.l_date, c.vc_fund_code, c.vc_fund_name, d.vc_combi_name, "
        "a.vc_stockholder_id, a.vc_bind_seat vc_seat_id, h.vc_item_name vcinvesttype, e.vc_report_code, "
        "e.vc_ric_code, e.vc_bloomberg_code, e.vc_cusip_code, e.vc_sedol_code, e.vc_international_code, "
        "e.vc_stock_name, f.vc_item_name vcfrozentype, j.vc_busin_caption, a.l_bail_amount, a.l_stock_expire_date, "
        "b.vc_operator_name, g.vc_item_name vcstatus, decode(i.l_frozen_no, null, '正常', '待复核') vc_check_flag, "
        "a.l_stock_cancel_date, a.vc_remarks, a.l_operator_no, a.l_fund_id, a.l_basecombi_id, a.vc_inter_code, "
        "a.c_stock_back_flag, a.c_status, a.c_invest_type, a.l_busin_no, a.l_busin_flag, a.c_position_flag "
        "from tstockfrozendetail a, toperator b, tfundinfo c, tcombi d, ");
    // i holds the freeze numbers that pending, undeleted operations of codes 205 and 206 refer to.
    // Distinct keeps a freeze with several such operations to one row, and the outer join keeps a
    // freeze with none. So freeze 7 with two pending operations is listed once as 待复核, and freeze
    // 8 without any as 正常. Records expiring on 99991231 stay out, whatever the dialog holds.
    sql +=
        frozenSecurities(query.Dialog) +
        QStringLiteral(" e, tdictionary f, tdictionary g, tdictionary h, (select distinct l_frozen_no from "
                       "tstockbusiness where c_check_flag = '1' and nvl(c_del_status,'0')='0' and "
                       "vc_busin_opflag IN ('205', '206')") +
        finpubfunc::DateBounds(QStringLiteral("l_date"), frozen.From, frozen.To) +
        QStringLiteral(
            ") i, tbusinflag j where a.l_operator_no = b.l_operator_no and a.l_fund_id = c.l_fund_id and "
            "a.l_basecombi_id = d.l_combi_id and a.vc_inter_code = e.vc_inter_code and f.l_dictionary_no = 40202 "
            "and a.c_stock_back_flag = f.c_lemma_item and g.l_dictionary_no = 40203 and a.c_status = g.c_lemma_item "
            "and h.l_dictionary_no = 40351 and a.c_invest_type = h.c_lemma_item and a.l_serial_no = i.l_frozen_no(+) "
            "and a.l_busin_flag = j.l_busin_flag(+) and a.l_stock_expire_date<>99991231");
    // With a dialog the status is free unless Statuses is chosen, so records no longer in force
    // can appear.
    sql += query.Dialog ? frozenConditions(query, *query.Dialog) : QStringLiteral(" and a.c_status='1' ");
    return sql + QStringLiteral(" and ") +
           qmCombiRightLimitSQL(QStringLiteral("a.l_basecombi_id"), QStringLiteral("1")) +
           QStringLiteral(" order by c.vc_fund_code, a.l_basecombi_id, a.vc_stockholder_id, a.vc_bind_seat, "
                          "a.c_invest_type, a.vc_inter_code");
}

TDateRange StockFrozenDates(const TStockFrozenConditions& conditions) {
    return LastTickedDates({conditions.Frozen, conditions.Expire});
}
