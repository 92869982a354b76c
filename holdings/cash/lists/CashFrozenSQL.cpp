/*
 * Builds the listing of cash freezes as one select run over the current and the history table and
 * combined into a single sorted result. Both halves carry the same right limit and the same
 * conditions, taken from the finder or, without one, limited to status '1'. The filter on business
 * type is applied outside the union, to both halves together.
 */
#include "holdings/cash/lists/CashFrozenSQL.h"

#include "holdings/common/FinPubFuncChecks.h"
#include "platform/memtable/RightLimits.h"

namespace {

constexpr const char16_t* kColumns =
    u"select a.l_serial_no, a.l_date, a.l_fund_id, c.vc_fund_code, c.vc_fund_name, a.l_asset_id, d.vc_asset_name, "
    u"a.c_cash_back_flag, e.vc_item_name vc_frozen_type, a.en_bail_balance, a.l_cash_expire_date, "
    u"b.vc_operator_name, a.c_status, f.vc_item_name vc_status, a.l_cash_cancel_date, a.vc_remarks, "
    u"decode(g.IncheckFlag, 1, '待复核', '正常') vc_check_flag, a.c_enable_flag, a.vc_currency_no, "
    u"h.vc_currency_name, a.l_operator_no, a.l_busin_flag, k.vc_busin_caption, k.c_busin_type";

// The sub-query g finds pending, undeleted operations of the business date (%2) that refer to a
// freeze; a match marks the freeze as awaiting review in kColumns, no match leaves it normal. Both
// dictionary joins are inner, so a freeze whose kind or status has no dictionary entry is not
// listed. Freezes expiring on 99991231 stay out even when the finder's expiry range includes that
// day.
constexpr const char16_t* kTables =
    u" from %1 a, toperator b, tfundinfo c, tasset d, tdictionary e, tdictionary f, tbusinflag k, "
    u"(select l_frozen_no,1 IncheckFlag from tcashbusiness where c_check_flag='1' and nvl(c_del_status,'0')='0' and "
    u"l_date=%2 and vc_busin_opflag in ('105','106')) g, tcurrencyinfo h where a.l_operator_no = b.l_operator_no(+) "
    u"and a.l_fund_id = c.l_fund_id and a.l_asset_id = d.l_asset_id and e.l_dictionary_no = 40201 and "
    u"e.c_lemma_item = a.c_cash_back_flag and f.l_dictionary_no = 40203 and f.c_lemma_item = a.c_status and "
    u"a.l_busin_flag = k.l_busin_flag(+) and a.l_serial_no = g.l_frozen_no(+) and "
    u"a.vc_currency_no = h.vc_currency_no and a.l_cash_expire_date <> 99991231 and c.c_market_type <> '1'";

QString finderConditions(const TCashFrozenFinder& finder) {
    const QString code = QStringLiteral("代码");
    QString sql = finpubfunc::GroupConditions(finder.groupAssetSubquery, finder.groupFundSubquery);
    sql += finpubfunc::IdsCondition(QStringLiteral(" and a.l_fund_id in ("), finder.fundIds);
    sql += finpubfunc::IdsCondition(QStringLiteral(" and a.l_asset_id in ("), finder.assetIds);
    sql += finpubfunc::CodesCondition(QStringLiteral(" and a.vc_currency_no in ("), finder.currencies, code);
    sql += finpubfunc::CodesCondition(QStringLiteral(" and a.c_cash_back_flag in ("), finder.kinds, code);
    sql += finpubfunc::CodesCondition(QStringLiteral(" and a.c_status in ("), finder.states, code);
    sql += finpubfunc::IdsCondition(QStringLiteral(" and a.l_operator_no in ("), finder.operators);
    sql += finpubfunc::DateBounds(QStringLiteral("a.l_date"), finder.dateFrom, finder.dateTo);
    sql += finpubfunc::DateBounds(QStringLiteral("a.l_cash_expire_date"), finder.expireFrom, finder.expireTo);
    return sql;
}

} // namespace

QString CashFrozenSQL(const TCashFrozenRequest& request) {
    const QString conditions =
        QStringLiteral(" and ") + qmAssetRightLimitSQL(QStringLiteral("a.l_asset_id"), QStringLiteral("1")) +
        (request.finder ? finderConditions(*request.finder) : QStringLiteral(" and a.c_status='1' "));
    const auto select = [&](const char* table) {
        // Both placeholders are filled before the conditions are appended, so finder text is never
        // searched for them.
        return QString::fromUtf16(kColumns) +
               QString::fromUtf16(kTables).arg(QLatin1String(table), QString::number(request.businessDate)) +
               conditions;
    };
    // UNION ALL keeps a freeze twice if both tables hold it. The type filter treats a missing type
    // as '0': a freeze whose l_busin_flag has no match in tbusinflag gets null from the outer join
    // and still counts as manual.
    return QStringLiteral("select * from (") + select("tcashfrozendetail") + QStringLiteral(" union all ") +
           select("thiscashfrozendetail") + QStringLiteral(") x") +
           (request.showNonManual ? QString() : QStringLiteral(" where nvl(x.c_busin_type,'0') in ('0','4')")) +
           QStringLiteral(" order by x.l_date, x.vc_fund_code, x.l_asset_id, x.vc_currency_no, x.c_cash_back_flag");
}
