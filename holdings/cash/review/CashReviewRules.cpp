/*
 * Holds the decisions and the SQL texts for acting on stored cash operations. The state functions
 * turn a row's flags into a refusal text, where an empty string means that the action may go on.
 * OwnOperationAllowed weighs an operator's own entry against a limit and may recompute fund values
 * in the database to do so. The two statement builders only return text for the caller to run, and
 * they repeat the state conditions inside the SQL, because the row can change between the check on
 * the page and the execution.
 */
#include "holdings/cash/review/CashReviewRules.h"

#include <cmath>
#include <memory>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/dataset/QMQuery.h"

namespace {

// One review flag and its message. The flag is compared as Latin-1 and the text is read as UTF-16
// up to its terminator, so entries must be string literals or equally long-lived, terminated
// arrays.
struct TStateText {
    const char* flag;
    const char16_t* text;
};

/// The refusal prefixes of the review flags on the review page.
constexpr TStateText kCheckPrefixes[] = {{"2", u"该记录已经被操作,不能再次进行"},
                                         {"3", u"该记录已经被复核,不能再次进行"},
                                         {"4", u"该记录已经被拒绝,不能再次进行"},
                                         {"5", u"该记录已经被删除,不能再次进行"}};

// Complete sentences, unlike the prefixes above, to which RecordStateRefusal still adds its
// ending.
constexpr TStateText kModifyRefusals[] = {{"2", u"该记录已经被操作,不能进行修改!"},
                                          {"3", u"该记录已经被复核,不能进行修改!"},
                                          {"4", u"该记录已经被拒绝,不能进行修改!"},
                                          {"5", u"该记录已经被删除,不能进行修改 !"}};

// The parameter type fixes the table size at four, so adding a row to a table means changing this
// signature too. A flag that is not listed, such as the pending "1", gives an empty string, which
// the callers take as no refusal.
QString textOf(const TStateText (&table)[4], const QString& flag) {
    for (const TStateText& entry : table) {
        if (flag == QLatin1String(entry.flag)) {
            return QString::fromUtf16(entry.text);
        }
    }
    return {};
}

/// The fund's net value after the day's asset and fund values were recomputed.
double refreshedFundValue(int fundId, int assetId) {
    // Both procedures run in one block, the unit's day values first and the fund's assets second,
    // and the view is read after both. The ids are integers, so they can be joined into the text
    // without quoting.
    TQMQuery block;
    block.setDatabaseName(GetMainDatabaseName());
    block.SQL().Add(QStringLiteral("begin"));
    block.SQL().Add(QStringLiteral("  sp_mavu_refresh_assetday('0','") + QString::number(fundId) +
                    QStringLiteral("','") + QString::number(assetId) + QStringLiteral("');"));
    block.SQL().Add(QStringLiteral("  sp_mavu_refresh_fundasset('") + QString::number(fundId) +
                    QStringLiteral("','0');"));
    block.SQL().Add(QStringLiteral("end;"));
    block.ExecSQL();
    return ExecuteSQL(QStringLiteral("select en_fund_value from vfundasset where l_fund_id=") + QString::number(fundId))
        .toDouble();
}

} // namespace

QString RecordStateRefusal(int kind, const QString& dealFlag, const QString& delStatus, const QString& checkFlag) {
    // Deletion looks at two flags, with processed taking precedence over deleted, and ignores the
    // review flag.
    if (kind != 1) {
        if (dealFlag == u"1") {
            return QStringLiteral("该记录已处理,不能进行删除操作");
        }
        return delStatus == u"1" ? QStringLiteral("该记录已经被删除,不能进行删除操作!") : QString();
    }
    QString prefix;
    // The first matching state names the reason: a row both processed and deleted is reported as
    // processed. The review flag counts last, so flags "0", "0" and "3" give the text for a row
    // already reviewed.
    if (dealFlag == u"1") {
        prefix = QStringLiteral("该记录已处理,不能再次进行");
    } else if (delStatus == u"1") {
        prefix = QStringLiteral("该记录已经被删除,不能再次进行");
    } else {
        prefix = textOf(kCheckPrefixes, checkFlag);
    }
    // The ending is added to a found prefix only; adding it to an empty one would turn permission
    // into a refusal.
    return prefix.isEmpty() ? QString() : prefix + QStringLiteral("操作!");
}

QString ModifyStateRefusal(const QString& checkFlag) {
    return textOf(kModifyRefusals, checkFlag);
}

bool OwnOperationAllowed(int fundId, int assetId, const QString& fundName, double amount, QString& refusal) {
    // Parameter 30301 at 0 forbids reviewing one's own entries altogether, so neither the limit
    // nor the fund value is looked at.
    if (GetSysParameter(30301, 0) == 0) {
        refusal = QStringLiteral("不允许复核自己的操作记录!");
        return false;
    }
    const bool percentage = GetSysParameter(60138, 0) == 1;
    // The absolute value makes a decrease count as much as an increase of the same size.
    double measure = std::fabs(amount);
    if (percentage) {
        // Only the percentage mode triggers the recomputation, so this check writes to the
        // database in that mode.
        const double value = refreshedFundValue(fundId, assetId);
        // An amount of 50000 in a fund worth 1000000 measures 5, meaning 5 percent. A fund value
        // of 0 gives the measure 0 instead of a division by zero.
        measure = FloatEqual(value, 0) ? 0 : measure / value * 100;
    }
    // The same parameter is a percentage or a sum in yuan, depending on 60138. A measure equal to
    // the limit is still allowed.
    const double limit = GetSysParameter(30221, 0.0);
    if (!FloatGreater(measure, limit)) {
        return true;
    }
    refusal = percentage ? QStringLiteral("大于") + fundName + QStringLiteral("的") + GetFundCaption() +
                               QStringLiteral("净值") + QString::number(limit) +
                               QStringLiteral("%的资金调整类复核操作需要其他操作员进行复核!")
                         : QStringLiteral("大于") + QString::number(limit) +
                               QStringLiteral("元的资金调整类复核操作需要其他操作员进行复核!");
    return false;
}

QString CashDeleteSQL(const QString& operatorNo, const QString& businessDate, const QString& serverTime,
                      qint64 businNo) {
    // The texts pass through toLongLong, so nothing but digits and a sign reaches the statement.
    // The closing conditions make the update match no row once the operation has been deleted or
    // processed, so the number of affected rows tells whether the deletion took place.
    return QStringLiteral(" update tcashbusiness set c_del_status = '1', \r\n l_del_operator = ") +
           QString::number(operatorNo.toLongLong()) + QStringLiteral(", ") + QStringLiteral("\r\n") +
           QStringLiteral(" l_del_date = ") + QString::number(businessDate.toLongLong()) + QStringLiteral(", ") +
           QStringLiteral("\r\n") + QStringLiteral(" l_del_time = ") + QString::number(serverTime.toLongLong()) +
           QStringLiteral("\r\n") + QStringLiteral(" where l_busin_no = ") + QString::number(businNo) +
           QStringLiteral("\r\n") + QStringLiteral(" and c_del_status = '0' and c_deal_flag = '0' ");
}

QString CashModifyBlock(qint64 oldBusinNo, double amount, int serverTime, const QString& operatorNo,
                        const QString& businessDate, const QString& serverTimeText) {
    // The update repeats the conditions of the insert's select. The two must stay the same, or a
    // row could be copied without being marked deleted, or the reverse.
    const QString pending = QStringLiteral(" and c_check_flag = '1' and nvl(c_del_status,'0') = '0' and "
                                           "nvl(c_deal_flag,'0') = '0'");
    const QString old = QString::number(oldBusinNo);
    // The copy has to come first, since its select needs the old row still undeleted. Within one
    // row nextval and currval give the same number, so a new row 9001 also gets batch 9001. The
    // select list must follow the order of the column list, with the literal 0 standing at
    // en_occur_share. The amount is written with two decimals, as 12345678.00, because the default
    // format would shorten it to 1.23457e+07. The block commits by itself, which also ends any
    // transaction open in the session; on an error it rolls back and raises again for the caller.
    return QStringLiteral("begin ") +
           QStringLiteral("INSERT INTO tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, "
                          "l_fund_id, l_asset_id, l_target_fund, l_target_asset, en_occur_balance, "
                          "l_operate_enable_date, c_enable_point, l_operate_disable_date, l_operator_no, vc_memo, "
                          "l_check_date, l_check_time, l_check_operator, c_check_flag, vc_check_memo, c_deal_flag, "
                          "l_frozen_no, c_enable_flag, vc_currency_no, en_occur_share, l_return_date, "
                          "c_return_point, c_return_deal_flag, c_print_payment_paper) "
                          "select seqbusinno.nextval, seqbusinno.currval, a.l_date, ") +
           QString::number(serverTime) +
           QStringLiteral(", a.vc_busin_opflag, a.l_fund_id, a.l_asset_id, a.l_target_fund, a.l_target_asset, ") +
           QString::number(amount, 'f', 2) +
           QStringLiteral(", a.l_operate_enable_date, a.c_enable_point, a.l_operate_disable_date, a.l_operator_no, "
                          "a.vc_memo, a.l_check_date, a.l_check_time, a.l_check_operator, a.c_check_flag, "
                          "a.vc_check_memo, a.c_deal_flag, a.l_frozen_no, a.c_enable_flag, a.vc_currency_no, 0, "
                          "a.l_return_date, a.c_return_point, a.c_return_deal_flag, a.c_print_payment_paper "
                          "from tcashbusiness a where a.l_busin_no=") +
           old +
           QStringLiteral(" and a.c_check_flag = '1' and nvl(a.c_del_status,'0') = '0' and "
                          "nvl(a.c_deal_flag,'0') = '0'; ") +
           QStringLiteral("update tcashbusiness set c_del_status = '1', l_del_operator = ") +
           QString::number(operatorNo.toLongLong()) + QStringLiteral(", l_del_date = ") +
           QString::number(businessDate.toLongLong()) + QStringLiteral(", l_del_time = ") +
           QString::number(serverTimeText.toLongLong()) + QStringLiteral(" where l_busin_no =") + old + pending +
           QStringLiteral("; commit; exception when others then rollback; raise; end;");
}
