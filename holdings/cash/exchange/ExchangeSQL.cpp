/*
 * Assembles the SELECT texts for exchange records and daily cash rows; nothing is executed here.
 * The record lists share one SELECT and one set of optional conditions and differ in the review
 * flags they admit, while the cash listing has a SELECT of its own. Each statement is limited to
 * asset units the operator has rights to, whatever the finder asks for. Small helpers return an
 * empty text for a condition that is not set, so the pieces can be joined without further tests.
 */
#include "holdings/cash/exchange/ExchangeSQL.h"

#include "holdings/common/FinPubFuncChecks.h"
#include "platform/memtable/RightLimits.h"

namespace {

// The text ends in "IN ", so a bracketed flag list must follow directly. tcurrencyinfo is joined
// twice, once for the name of each currency, and as these are inner joins a record whose currency
// or business flag has no entry there drops out of the list.
const QString kRecordSelect = QStringLiteral(
    "SELECT 1 c_check_box, a.l_busin_no, a.l_batch_no, a.l_date, a.l_time, a.vc_busin_opflag, b.vc_busin_name, "
    "a.l_fund_id, '' vc_fund_name, a.l_asset_id, '' vc_asset_name, a.vc_currency_source, c.vc_currency_name "
    "vc_src_cur_name, a.vc_currency_target, d.vc_currency_name vc_des_cur_name, a.l_unit_amount, "
    "a.en_exchange_price, a.en_source_balance, a.en_target_balance, a.en_fee, a.l_operator_no, '' vc_operator_name, "
    "a.vc_memo, a.c_check_flag, decode(a.c_check_flag, '1', '未复核', '2', '无需复核', '3', '复核通过', '4', "
    "'复核拒绝', '5', '无效', '') vc_check_flag, a.l_check_operator, '' vc_check_op_name, a.l_check_date, "
    "a.l_check_time, a.vc_check_memo, a.c_deal_flag FROM texchangebusiness a, tbusinopflag b, tcurrencyinfo c, "
    "tcurrencyinfo d WHERE a.vc_busin_opflag = b.vc_busin_opflag and a.vc_currency_source = c.vc_currency_no and "
    "a.vc_currency_target = d.vc_currency_no and a.c_check_flag IN ");

// The prefix brings the opening bracket and this function the closing one. A blank list has to
// yield no condition at all, since "in ()" is not valid SQL.
QString ids(const QString& prefix, const QString& list) {
    return list.trimmed().isEmpty() ? QString() : prefix + finpubfunc::CheckedIdItems(list) + u')';
}

// Works like ids() but for lists of codes, with the same bracket rule for the prefix.
QString codes(const QString& prefix, const QString& list, const QString& word) {
    return list.trimmed().isEmpty() ? QString() : prefix + finpubfunc::CheckedCodeItems(list, word) + u')';
}

// Zero means no limit, so an open range needs only one of its two bounds.
QString date(const char* condition, int value) {
    return value == 0 ? QString() : QString::fromLatin1(condition) + QString::number(value);
}

// Each piece starts with " and ", so any of them may be missing. They narrow the fixed flag list
// and never widen it: flag 1 asked of ExchangeQuerySQL meets IN ('2', '3') and finds nothing. Both
// date ranges include their end days.
QString recordConditions(const TExchangeConditions& c) {
    return ids(QStringLiteral(" and a.l_fund_id in("), c.funds) +
           ids(QStringLiteral(" and a.l_asset_id in("), c.assets) +
           codes(QStringLiteral(" and a.c_check_flag in ("), c.flags, QStringLiteral("状态")) +
           ids(QStringLiteral(" and a.l_operator_no in ("), c.makers) +
           ids(QStringLiteral(" and a.l_check_operator in ("), c.reviewers) + date(" and a.l_date>=", c.minDate) +
           date(" and a.l_date<=", c.maxDate) + date(" and a.l_check_date>=", c.minCheckDate) +
           date(" and a.l_check_date<=", c.maxCheckDate) +
           codes(QStringLiteral(" and a.vc_currency_source in("), c.sources, QStringLiteral("币种")) +
           codes(QStringLiteral(" and a.vc_currency_target in("), c.targets, QStringLiteral("币种"));
}

// `without` applies only when the pointer is null. A condition set with nothing filled in is not
// the same: the review list then shows all four of its flags, whereas a null pointer leaves just
// '1'.
QString recordSQL(const char* flags, const TExchangeConditions* conditions, const QString& without) {
    return kRecordSelect + QString::fromLatin1(flags) + QStringLiteral(" and ") +
           qmAssetRightLimitSQL(QStringLiteral("a.l_asset_id"), QStringLiteral("1")) +
           (conditions ? recordConditions(*conditions) : without) + QStringLiteral(" ORDER BY a.l_date, a.l_time");
}

} // namespace

QString ExchangeReviewSQL(const TExchangeConditions* conditions) {
    return recordSQL("('1', '3', '4', '5')", conditions, QStringLiteral(" and a.c_check_flag='1' "));
}

// No extra condition is passed for the case without a finder, so both flags are then listed in
// full.
QString ExchangeQuerySQL(const TExchangeConditions* conditions) {
    return recordSQL("('2', '3')", conditions, QString());
}

QString ExchangeAssetDaySQL(const QString& table, bool multiCurrency, const TExchangeConditions* conditions) {
    // Usable cash is worked out only for rows on the fund's business date: current 1000, unfrozen
    // 50 and frozen 200 give 850, and rows of other days show 0. The table name is compared in
    // lower case, and a name other than thisassetday selects tassetday, so the argument itself
    // never enters the statement.
    QString sql =
        QStringLiteral("SELECT DISTINCT a.l_date, a.l_fund_id, b.vc_fund_name, b.c_fund_status, a.l_asset_id, "
                       "c.vc_asset_name, a.vc_currency_no, d.vc_currency_name, d.c_exchange_free, d.c_use_flag, "
                       "a.en_begin_cash, decode(a.l_date, b.l_business_date, (a.en_current_cash + "
                       "a.en_unfrozen_balance - a.en_frozen_balance), 0) en_usable_cash, a.en_current_cash, "
                       "a.en_basic_frozen_balance, a.en_frozen_balance, a.en_unfrozen_balance, 0 en_t1_cash, "
                       "(a.en_frozen_balance - a.en_unfrozen_balance) en_diff_frozen, a.en_buy_balance, "
                       "a.en_sale_balance, a.en_futures_balance, nvl(a.en_payin_balance, 0) en_payin_balance, "
                       "nvl(a.en_payout_balance, 0) en_payout_balance, nvl(a.en_payin_total, 0) en_payin_total, "
                       "nvl(a.en_payout_total, 0) en_payout_total, '正常' vc_check_flag FROM ") +
        (table == u"thisassetday" ? QStringLiteral("thisassetday") : QStringLiteral("tassetday")) +
        QStringLiteral(" a, tfundinfo b, tasset c, tcurrencyinfo d WHERE a.l_fund_id = b.l_fund_id and "
                       "a.l_asset_id = c.l_asset_id and a.vc_currency_no = d.vc_currency_no");
    // The restriction concerns the fund's setting, not the row's currency, so rows in all
    // currencies of such a fund remain.
    if (multiCurrency) {
        sql += QStringLiteral(" and b.c_multi_currency='1' ");
    }
    sql += QStringLiteral(" and ") + qmAssetRightLimitSQL(QStringLiteral("a.l_asset_id"), QStringLiteral("1"));
    if (conditions) {
        // Of the finder's lists only these three apply to cash rows; `sources` is matched against
        // the row's single currency, and flags, makers, reviewers and targets are ignored.
        sql += ids(QStringLiteral(" and a.l_fund_id in ("), conditions->funds) +
               ids(QStringLiteral(" and a.l_asset_id in ("), conditions->assets) +
               codes(QStringLiteral(" and a.vc_currency_no in("), conditions->sources, QStringLiteral("币种"));
    }
    if (conditions || table != u"tassetday") {
        sql += date(" and a.l_date>=", conditions ? conditions->minDate : 0) +
               date(" and a.l_date<=", conditions ? conditions->maxDate : 0);
    }
    return sql + QStringLiteral(" ORDER BY a.l_date, a.l_fund_id, a.l_asset_id, a.vc_currency_no");
}
