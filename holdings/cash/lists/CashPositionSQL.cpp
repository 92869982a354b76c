/*
 * Assembles one Oracle statement as text and runs nothing on the main path except what the
 * condition helpers do themselves. CashPositionSQL checks the table name, fills the bank
 * expression into the column list, and then appends joins, the right limit, the finder's
 * conditions and the ordering. Each appended condition brings its own leading "and", so it depends
 * on the where clause having been opened before it. The finished select is wrapped in an outer one
 * that computes a last column from the inner aliases.
 */
#include "holdings/cash/lists/CashPositionSQL.h"

#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/RightLimits.h"

namespace {

// The columns of the list; the bank expression takes the place of %1.
constexpr const char16_t* kColumns =
    u"select distinct a.l_date, a.l_fund_id, b.vc_fund_code, b.vc_fund_name, a.l_asset_id, c.vc_asset_name, "
    u"a.vc_currency_no, a.en_begin_cash, a.en_basic_frozen_balance, a.en_current_cash, "
    u"decode(a.l_date, b.l_business_date, a.en_current_cash + a.en_unfrozen_balance - a.en_frozen_balance, 0) "
    u"en_usable_cash, 0 en_banktradet0, 0 en_banktradet1, 0 en_t1_cash, 0 en_t0ins_cash, 0 en_t1ins_cash, "
    u"0 en_new_t0_enable, a.en_frozen_balance, a.en_unfrozen_balance, a.en_buy_balance, a.en_sale_balance, "
    u"'正常' vc_check_flag, nvl(a.en_begin_future_rights,0) en_begin_future_rights, a.en_futures_balance, "
    u"0 en_futures_enable, nvl(a.en_payin_total,0) en_payin_total, nvl(a.en_payout_total,0) en_payout_total, "
    u"nvl(a.en_payin_balance,0) en_payin_balance, nvl(a.en_payout_balance,0) en_payout_balance, "
    u"nvl(a.en_begin_t0_enable,0) en_begin_t0_enable, nvl(a.en_begin_t1_enable,0) en_begin_t1_enable, "
    u"0 en_cash_enable_hk, 0 en_ins_cash_hk, 0 en_cash_enable_hk2, 0 en_ins_cash_hk2, a.en_secacc_bonus, "
    u"%1 bankAsset, %1-a.en_futures_balance en_bankfuture, a.en_futures_balance en_occupyfuture, "
    u"nvl(a.en_preipo_deposit,0) en_preipo_deposit, bk.vc_bank_name vc_custodian_name, c.vc_remarks, "
    u"c.c_credit_asset, b.c_fund_status, d.vc_currency_name";

// Expects the table name in lower case. The result replaces both %1 marks of kColumns, once alone
// and once followed by "-a.en_futures_balance", so it must stay correct when something is
// subtracted behind it. It may use alias a.
QString bankExpression(const QString& table) {
    return table == u"tassetday"
               ? QStringLiteral("a.en_current_cash-sf_account_deposit(a.l_fund_id,a.l_asset_id,2,a.l_date,"
                                "a.vc_currency_no)")
               : QStringLiteral("nvl(a.en_deposit_balance,0)");
}

QString finderConditions(const TCashPositionFinder& finder, bool showCancelFund) {
    QString sql;
    sql += finpubfunc::GroupConditions(finder.groupAssetSubquery, finder.groupFundSubquery);
    // Chosen funds take precedence over the status filter: a chosen fund of status '4' is listed.
    // With no fund chosen, a true `showCancelFund` leaves statuses '4' and '5' out.
    if (!finder.fundIds.isEmpty()) {
        sql += QStringLiteral(" and a.l_fund_id in (") + finpubfunc::CheckedIdItems(finder.fundIds) + u')';
    } else if (showCancelFund) {
        sql += QStringLiteral(" and b.c_fund_status not in ('4','5') ");
    }
    sql += finpubfunc::IdsCondition(QStringLiteral(" and a.l_asset_id in ("), finder.assetIds);
    sql += finpubfunc::CodesCondition(QStringLiteral(" and a.vc_currency_no in ("), finder.currencies,
                                      QStringLiteral("币种"));
    // The bank is outer-joined, but this condition carries no (+), so choosing custodians also
    // drops positions that have no bank row.
    if (!finder.custodianIds.isEmpty()) {
        sql += QStringLiteral(" and bk.l_bank_no in (") + finpubfunc::CheckedIdItems(finder.custodianIds) +
               QStringLiteral(") ");
    }
    return sql;
}

} // namespace

QString CashPositionSQL(const TCashPositionRequest& request) {
    const QString table = request.table.toLower();
    // The name is spliced into the statement, so just these two are accepted. Case does not
    // matter, since the check uses the lowered text.
    if (table != u"tassetday" && table != u"thisassetday") {
        throw MavuError(QStringLiteral("资金表[") + request.table + QStringLiteral("]有误"));
    }
    QString sql = QString::fromUtf16(kColumns).arg(bankExpression(table)) + QStringLiteral(" from ") + table +
                  QStringLiteral(" a, tfundinfo b, tasset c, tcurrencyinfo d, tbankinfo bk where a.l_fund_id = "
                                 "b.l_fund_id and a.l_asset_id = c.l_asset_id and d.vc_currency_no = "
                                 "a.vc_currency_no and b.c_market_type <> '1' and c.c_credit_asset = 'A'");
    // The (+) keeps positions whose custodian has no row in tbankinfo; their bank name is then
    // null.
    sql += request.custodianSetting == u"1" ? QStringLiteral(" and b.l_local_custodian = bk.l_bank_no(+)")
                                            : QStringLiteral(" and c.l_local_custodian = bk.l_bank_no(+)");
    sql += QStringLiteral(" and ") + qmAssetRightLimitSQL(QStringLiteral("a.l_asset_id"), QStringLiteral("1"));
    if (request.finder) {
        // Both bounds are inclusive and are added even when 0, unlike the empty lists: an end date
        // left at 0 gives "a.l_date<=0". The finder must therefore set both.
        sql += QStringLiteral(" and a.l_date>=") + QString::number(request.finder->startDate) +
               QStringLiteral(" and a.l_date<=") + QString::number(request.finder->endDate);
        sql += finderConditions(*request.finder, request.showCancelFund);
    } else if (request.showCancelFund) {
        sql += QStringLiteral(" and b.c_fund_status not in ('4','5') ");
    }
    // With "select distinct" Oracle accepts only selected columns in the ordering, so a new sort
    // column must also be in kColumns.
    sql += QStringLiteral(" order by a.l_date, b.vc_fund_code, a.l_asset_id, a.vc_currency_no");
    // The outer select is needed because an alias cannot be used in the select list that defines
    // it. A bankAsset of 1000 with 200 basic frozen gives 800.
    return QStringLiteral("select x.*,x.bankAsset-x.en_basic_frozen_balance en_yebzj_balance from (") + sql +
           QStringLiteral(") x");
}
