/*
 * Builds one statement text for two listings, the review queue and the operations query, which
 * share columns, joins and code filter and differ in state filter, extra columns and order. The
 * conditions are worked out once, from the finder or from defaults, and put into two selects of
 * the same shape, one over the current table and one over the history, joined by a union. A
 * separate function reduces the finder's date bounds to one begin and end date.
 */
#include "holdings/cash/lists/CashCheckSQL.h"

#include <initializer_list>

#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "platform/memtable/RightLimits.h"

namespace {

// The placeholder is the alias of the target unit's name, which differs between the two listings.
// The memo gets the freeze's remarks in brackets: memo "abc" with remarks "x" reads "abc[x]", and
// without remarks it stays "abc".
constexpr const char16_t* kCommonColumns =
    u"a.l_busin_no, a.l_batch_no, a.l_date, a.l_time, a.vc_busin_opflag, a.l_fund_id, a.l_asset_id, "
    u"a.l_target_fund, a.l_target_asset, a.en_occur_balance, a.l_operate_enable_date, a.c_enable_point, "
    u"a.l_operate_disable_date, a.l_operator_no, a.l_check_date, a.l_check_time, a.l_check_operator, "
    u"a.c_check_flag, a.vc_check_memo, a.c_deal_flag, a.l_frozen_no, a.c_del_status, a.l_del_date, a.l_del_time, "
    u"a.c_enable_flag, a.vc_currency_no, a.en_occur_share, a.l_return_date, a.c_return_point, "
    u"a.c_return_deal_flag, a.c_print_payment_paper, a.l_paper_no, nvl(a.c_influence_t0,'1') c_influence_t0, "
    u"decode(fd.vc_remarks, null, a.vc_memo, nvl(a.vc_memo,'') || '[' || fd.vc_remarks || ']') vc_memo, "
    u"fd.l_date l_old_frozen_date, fd.l_cash_expire_date, b.vc_busin_name, c.vc_fund_code, c.vc_fund_name, "
    u"d.vc_asset_name, g.vc_asset_name %1, h.vc_currency_name, e.vc_operator_name, "
    u"f.vc_operator_name vc_check_op_name, i.vc_operator_name vc_del_operator, bk.vc_bank_name vc_custodian_name, "
    u"decode(a.c_check_flag,'1','未复核','2','无需复核','3','复核通过','4','复核拒绝','5','无效') vc_check_flag";

// Operators, target unit and freeze are outer-joined, so an operation without a reviewer, target
// or freeze is still listed. The distinct in fd keeps identical freeze rows from repeating an
// operation. bk has no join condition here; selectOf must add one, or each operation would be
// paired with every bank.
constexpr const char16_t* kTables =
    u" from %1 a, tbusinopflag b, tfundinfo c, tasset d, toperator e, toperator f, tasset g, tcurrencyinfo h, "
    u"toperator i, (select distinct l_serial_no, l_date, l_cash_expire_date, vc_remarks from tcashfrozendetail) fd, "
    u"tbankinfo bk where a.vc_busin_opflag = b.vc_busin_opflag and a.l_fund_id = c.l_fund_id and "
    u"a.l_asset_id = d.l_asset_id and a.l_operator_no = e.l_operator_no(+) and "
    u"a.l_check_operator = f.l_operator_no(+) and a.l_target_asset = g.l_asset_id(+) and "
    u"a.vc_currency_no = h.vc_currency_no and a.l_del_operator = i.l_operator_no(+) and "
    u"a.l_frozen_no = fd.l_serial_no(+)";

// Added to both listings whether or not there is a finder, so the finder's own codes can only
// narrow this set: choosing 108 and 601 lists 108 alone.
constexpr const char16_t* kFuturesCodes =
    u" and c.c_market_type <> '1' and b.vc_busin_opflag in('108','109','110','111','151','152','171','172')";

/// The finder's conditions; the group sub-queries are run once and their conditions reused for both tables.
QString finderConditions(const TCashCheckFinder& finder, TCashCheckList list) {
    QString sql;
    sql += finpubfunc::GroupConditions(finder.groupAssetSubquery, finder.groupFundSubquery);
    const QString code = QStringLiteral("代码");
    // One list at a time, so that the first list that is refused is the one named.
    sql += finpubfunc::IdsCondition(QStringLiteral(" and a.l_fund_id in("), finder.fundIds);
    sql += finpubfunc::IdsCondition(QStringLiteral(" and a.l_asset_id in("), finder.assetIds);
    sql += finpubfunc::CodesCondition(QStringLiteral(" and a.vc_currency_no in ("), finder.currencies, code);
    sql += finpubfunc::CodesCondition(QStringLiteral(" and a.vc_busin_opflag in ("), finder.opFlags, code);
    sql += finpubfunc::CodesCondition(QStringLiteral(" and a.c_check_flag in ("), finder.checkFlags, code);
    sql += finpubfunc::IdsCondition(QStringLiteral(" and a.l_operator_no in ("), finder.operators);
    sql += finpubfunc::IdsCondition(QStringLiteral(" and a.l_check_operator in ("), finder.checkOperators);
    sql += finpubfunc::DateBounds(QStringLiteral("a.l_date"), finder.entryFrom, finder.entryTo);
    sql += finpubfunc::DateBounds(QStringLiteral("a.l_check_date"), finder.checkFrom, finder.checkTo);
    sql += finpubfunc::DateBounds(QStringLiteral("a.l_operate_enable_date"), finder.enableFrom, finder.enableTo);
    // The review panel has no disable-date bounds, so values left in those fields are ignored for
    // that listing.
    if (list == TCashCheckList::Operations) {
        sql += finpubfunc::DateBounds(QStringLiteral("a.l_operate_disable_date"), finder.disableFrom, finder.disableTo);
    }
    // An operation whose delete status is null counts as '0', the same reading the default
    // conditions use.
    sql += finpubfunc::CodesCondition(QStringLiteral(" and nvl(a.c_del_status,'0') in ("), finder.delStatus, code);
    // bk is outer-joined, so its number is null for an operation without a matching bank; choosing
    // custodians therefore drops those operations, although they are listed otherwise.
    if (!finder.custodianIds.isEmpty()) {
        sql += QStringLiteral(" and bk.l_bank_no in (") + finpubfunc::CheckedIdItems(finder.custodianIds) +
               QStringLiteral(") ");
    }
    return sql;
}

// Called once per table with the same request, which keeps the two halves of the union equal in
// number and order of columns. Any column that depends on the listing must depend on `review`
// alone, not on the table.
QString selectOf(const QString& table, const TCashCheckRequest& request, const QString& conditions) {
    const bool review = request.list == TCashCheckList::Review;
    QString sql = QStringLiteral("select ") + (review ? QStringLiteral("1 c_check_box, ") : QString()) +
                  QString::fromUtf16(kCommonColumns)
                      .arg(review ? QStringLiteral("vc_target_asset_name") : QStringLiteral("vc_tar_asset_name"));
    if (!review) {
        sql += QStringLiteral(", decode(a.c_deal_flag,'0','未处理','1','已处理') vc_deal_flag, "
                              "nvl(a.c_gx_cash_linked_status,'0') c_gx_cash_linked_status");
    }
    // The table name is filled in before the conditions are appended, so a percent sign in finder
    // text cannot be taken for a placeholder.
    sql += QString::fromUtf16(kTables).arg(table);
    // These states hold beside the finder's check flags, so the result is the overlap of both:
    // flag '1' chosen in the operations query finds nothing.
    sql += review ? QStringLiteral(" and a.vc_busin_opflag <> '601' and a.c_check_flag in('1','3','4','5')")
                  : QStringLiteral(" and a.c_check_flag IN ('2', '3')");
    sql += QString::fromUtf16(kFuturesCodes);
    sql += QStringLiteral(" and ") + qmAssetRightLimitSQL(QStringLiteral("a.l_asset_id"), QStringLiteral("1"));
    sql += request.custodianSetting == u"1" ? QStringLiteral(" and c.l_local_custodian = bk.l_bank_no(+)")
                                            : QStringLiteral(" and d.l_local_custodian = bk.l_bank_no(+)");
    return sql + conditions;
}

} // namespace

QString CashCheckSQL(const TCashCheckRequest& request) {
    const bool review = request.list == TCashCheckList::Review;
    QString conditions;
    // A finder replaces the default conditions altogether. Deleted or already reviewed rows can
    // then appear in the queue, and the operations query is no longer tied to the business date
    // unless the finder limits them.
    if (request.finder) {
        conditions = finderConditions(*request.finder, request.list);
    } else if (review) {
        conditions = QStringLiteral(" and a.c_check_flag='1'  and nvl(a.c_del_status,'0')='0' ");
    } else {
        conditions =
            QStringLiteral(" and nvl(a.c_del_status,'0')='0' and a.l_date=") + QString::number(request.businessDate);
    }
    // A plain UNION also removes duplicates, so an operation present in both tables with equal
    // values in every selected column is listed once.
    const QString text = selectOf(QStringLiteral("tcashbusiness"), request, conditions) + QStringLiteral(" UNION ") +
                         selectOf(QStringLiteral("thiscashbusiness"), request, conditions);
    // The sort runs over the outer select, whose alias is again `a`; it can use only names the
    // inner column list gives out.
    return QStringLiteral("select * from (") + text + QStringLiteral(") a") +
           (review ? QStringLiteral(" order by a.l_batch_no desc,a.l_date,a.l_time ")
                   : QStringLiteral(" order by a.l_batch_no desc,a.l_date,a.vc_busin_opflag,a.l_fund_id,a.l_asset_id"));
}

std::pair<int, int> CashCheckDates(const TCashCheckFinder& finder, TCashCheckList list) {
    using Pair = std::pair<int, int>;
    // The order is a priority, the last pair being the strongest. In the review list, check dates
    // 20240102 to 20240131 with only an entry end of 20240115 ticked give 20240102 to 20240115:
    // the enable pair of zeros changes nothing, and the entry pair replaces the end alone.
    const std::initializer_list<Pair> review = {
        {finder.checkFrom, finder.checkTo}, {finder.enableFrom, finder.enableTo}, {finder.entryFrom, finder.entryTo}};
    const std::initializer_list<Pair> operations = {{finder.enableFrom, finder.enableTo},
                                                    {finder.disableFrom, finder.disableTo},
                                                    {finder.checkFrom, finder.checkTo},
                                                    {finder.entryFrom, finder.entryTo}};
    Pair dates{0, 0};
    for (const Pair& bounds : list == TCashCheckList::Review ? review : operations) {
        // Begin and end are overridden separately, so the result may combine bounds of two
        // different pairs, and nothing here puts them in order.
        if (bounds.first > 0) {
            dates.first = bounds.first;
        }
        if (bounds.second > 0) {
            dates.second = bounds.second;
        }
    }
    return dates;
}
