/*
 * Builds one SQL statement that sets each fund's own net value beside the one from its valuation
 * table and returns the difference. GetDiffNetValueSQL reads four system parameters and joins the
 * fund list with three subqueries: valuationNetValue over the rows of classSums, ownNetValue over
 * the asset view, and fundsWithValuation. Nothing is executed here apart from reading the
 * parameters. The branches under classSums are combined with union all, which matches columns by
 * position, so a change to the columns of one branch must be made in all of them.
 */
#include "holdings/cash/review/ChoseDifferFund.h"

#include <QDate>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace {

/// The signed sum over the valuation rows of one asset class of the amount column `amount`.
QString classSum(const QString& assetClass, const QString& amount, const QString& name) {
    // Rows of other classes add 0, a missing amount counts as 0, and direction '2' turns the sign:
    // 100 in such a row adds -100.
    return QStringLiteral("sum(decode(fd.c_asset_class,'") + assetClass +
           QStringLiteral("',decode(fd.c_direction,'2',-1,1)*nvl(") + amount + QStringLiteral(",0),0)) ") + name;
}

/// One branch of the class sums over the layer-'1' rows that `condition` keeps.
QString classBranch(const QString& amount, const QString& condition) {
    QStringList sums;
    // The characters fix both the names and the order of the columns V1 to V5, V7, V8, VA and VB,
    // which netSubjectBranch repeats by hand.
    for (const QChar assetClass : QStringLiteral("1234578AB")) {
        sums.append(classSum(assetClass, amount, QStringLiteral("V") + assetClass));
    }
    // VU is the class '1' sum again, with the frozen rows counted as 0.
    sums.append(QStringLiteral("sum(decode(fd.c_asset_class,'1',decode(fd.c_frozen_flag,'1',0,"
                               "decode(fd.c_direction,'2',-1,1)*nvl(") +
                amount + QStringLiteral(",0)),0)) VU"));
    // FIN_JZKM is 0 here and filled by the net-subject branch, so adding up the union counts
    // neither kind of value twice. Grouping by class leaves several rows per fund, which
    // valuationNetValue sums up.
    return QStringLiteral("select fd.l_date, fd.l_layer_id l_fund_id, fd.c_asset_class, ") + sums.join(u',') +
           QStringLiteral(", 0 FIN_JZKM from tfadata fd, tfundinfo f where fd.l_layer_id = f.l_fund_id and "
                          "fd.c_layer = '1' and ") +
           condition + QStringLiteral(" group by fd.l_date, fd.l_layer_id, fd.c_asset_class");
}

/// The branch of the net-value subject of each fund.
QString netSubjectBranch() {
    // The class columns are zeros, so these rows contribute to FIN_JZKM alone. The subject is
    // found by the name stored with each fund in vc_fa_net_name.
    return QStringLiteral("select fd.l_date, fd.l_layer_id l_fund_id, fd.c_asset_class, 0 V1,0 V2,0 V3,0 V4,0 V5,"
                          "0 V7,0 V8,0 VA,0 VB,0 VU, sum(fd.en_fa_value) FIN_JZKM from tfadata fd, tfundinfo f "
                          "where fd.l_layer_id = f.l_fund_id and fd.c_layer = '1' and "
                          "fd.vc_finance_subject = f.vc_fa_net_name group by fd.l_date, fd.l_layer_id, "
                          "fd.c_asset_class");
}

QString classSums(bool faValue) {
    if (!faValue) {
        // The amount column depends on the fund: total investment where c_invest_direction is '1',
        // the stock asset value otherwise.
        return classBranch(QStringLiteral("decode(f.c_invest_direction,'1',fd.en_total_invest,fd.en_stock_asset)"),
                           QStringLiteral("fd.c_asset_class in ('1','2','3','4','5','7','8','A','B') and "
                                          "fd.c_valid_flag = '1'")) +
               QStringLiteral(" union all ") + netSubjectBranch();
    }
    const QString amount = QStringLiteral("fd.en_fa_value");
    // The classes are divided between the two branches so that no row is summed twice. Classes 2,
    // 3, 4 and 7 need a non-zero quantity and a subject code longer than 10 characters, so a row
    // with a code of exactly 10 is left out. Classes 5 and 8 go by the valid flag instead, as do
    // 1, A and B in the second branch.
    return classBranch(amount, QStringLiteral("fd.c_asset_class in ('2','3','4','5','7','8') and "
                                              "((fd.l_stock_amount <> 0 and length(fd.vc_finance_subject) > 10 and "
                                              "fd.c_asset_class not in ('5','8')) or (fd.c_asset_class in ('5','8') "
                                              "and fd.c_valid_flag = '1'))")) +
           QStringLiteral(" union all ") +
           classBranch(amount, QStringLiteral("fd.c_asset_class in ('1','A','B') and fd.c_valid_flag = '1'")) +
           QStringLiteral(" union all ") + netSubjectBranch();
}

QString ownNetValue(const QString& day, bool withSecurities) {
    // Expenses are subtracted from the cash and asset columns, over CNY rows of the day. The
    // optional part adds securities receivable and subtracts those payable.
    return QStringLiteral("select l_fund_id, sum(en_current_cash + en_other_profit - en_other_expense + "
                          "en_stock_asset + en_bond_asset + en_fund_asset + en_warrant_asset + en_hg_asset + "
                          "en_other_asset") +
           (withSecurities ? QStringLiteral(" + en_rec_sec_asset - en_pay_sec_asset") : QString()) +
           QStringLiteral(") sys_net_value from (vfundasset) where l_fund_id > 0 and vc_currency_no = 'CNY' and "
                          "l_date = ") +
           day + QStringLiteral(" group by l_fund_id");
}

QString valuationNetValue(const QString& day, bool byNetSubject, bool faValue) {
    // Either the net-value subject is taken as it stands, or the value is built from the classes
    // with VB subtracted: V1 = 100, V2 = 50 and VB = 30 give 120.
    return QStringLiteral("select fa.l_date, fa.l_fund_id, ") +
           (byNetSubject
                ? QStringLiteral("sum(fa.FIN_JZKM)")
                : QStringLiteral("sum(fa.V1 + fa.V2 + fa.V3 + fa.V4 + fa.V5 + fa.V7 + fa.V8 + fa.VA - fa.VB)")) +
           QStringLiteral(" fin_net_value from (") + classSums(faValue) + QStringLiteral(") fa where fa.l_date = ") +
           day + QStringLiteral(" group by fa.l_date, fa.l_fund_id");
}

QString fundsWithValuation(const QString& day, const QString& unitNetSubject) {
    // A fund can have several of these subjects on one day; distinct reduces them to one row, so
    // that the join does not repeat the fund in the result.
    return QStringLiteral("select distinct fd.l_layer_id from tfadata fd where fd.c_layer = '1' and fd.l_date = ") +
           day + QStringLiteral(" and fd.vc_finance_subject in (") + QuotedStr(unitNetSubject) +
           QStringLiteral(",'实收资本','实收基金','实收信托','实收年金','实收资产','今日可用头寸')");
}

} // namespace

QString GetDiffNetValueSQL(const QString& dateText) {
    // The date is joined into the statement as plain text in several places, so anything that is
    // not a valid yyyyMMdd date must stop here with an exception.
    if (!QDate::fromString(dateText, QStringLiteral("yyyyMMdd")).isValid()) {
        throw MavuError(QStringLiteral("日期[%1]无效").arg(dateText));
    }
    const QString day = dateText;
    const QString unitNetSubject = GetSysParameter(20905, "基金单位净值:").trimmed();
    const bool faValue = GetSysParameter(20907, "1") == QLatin1String("2");
    const bool byNetSubject = GetSysParameter(60591, "1") == QLatin1String("2");
    // Securities receivable and payable enter the fund's own value only when the valuation side is
    // read from the net-value subject.
    const bool withSecurities = GetSysParameter(60772, "0") == QLatin1String("1") && byNetSubject;
    // The difference is own value minus valuation: 1000 against 980 gives 20. The outer joins keep
    // a fund that is missing on one side, and nvl counts that side as 0, so a fund without
    // valuation rows shows its whole own value as the difference. The fragment from MarketTypeSql
    // is placed between two "and" without blanks around it, so it has to keep itself apart from
    // both words.
    return QStringLiteral("select ") + day +
           QStringLiteral(" l_date, f.l_fund_id, f.vc_fund_name, nvl(tfin.fin_net_value,0) fin_net_value, "
                          "nvl(tsys.sys_net_value,0) sys_net_value, nvl(tsys.sys_net_value,0) - "
                          "nvl(tfin.fin_net_value,0) diff_net_value from tfundinfo f, (") +
           valuationNetValue(day, byNetSubject, faValue) + QStringLiteral(") tfin, (") +
           ownNetValue(day, withSecurities) + QStringLiteral(") tsys, (") + fundsWithValuation(day, unitNetSubject) +
           QStringLiteral(") tfn where f.c_multi_currency = '0' and f.C_FALOAD_STATE = '1' and (f.c_need_fa = '1' "
                          "or (f.c_need_fa = '2' and f.c_faload_state = '1')) and f.c_fund_status in "
                          "('1','2','3','4','6') and") +
           MarketTypeSql(QStringLiteral("f")) + QStringLiteral("and ") +
           qmFundRightLimitSQL(QStringLiteral("f.l_fund_id"), QStringLiteral("1")) +
           QStringLiteral(" and f.l_fund_id = tfin.l_fund_id (+) and f.l_fund_id = tsys.l_fund_id (+) and "
                          "f.l_fund_id = tfn.l_layer_id (+) order by f.l_fund_id");
}
