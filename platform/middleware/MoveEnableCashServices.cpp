/*
 * Serves one service that moves available cash between asset units, or takes it back, as rows of
 * tcashbusiness. serveMoveEnableCash books what has come due, then picks move() or giveBack() by
 * the business code in the packet. Both walk the numbered records, check one and write it before
 * reading the next, so later records are judged against the rows of earlier ones. The rows link
 * the two: move() stores them with c_return_deal_flag '0', and giveBack() accepts a row only in
 * that state. A refusal is a thrown MavuError; neither handler commits or rolls back, so undoing
 * earlier records rests with the owner of the transaction.
 */
#include "platform/middleware/MoveEnableCashServices.h"

#include <QStringList>

#include "platform/base/MavuError.h"
#include "platform/middleware/CashAvailability.h"
#include "platform/middleware/MoveAssetServices.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

constexpr char kService[] = "svc_MvEnCash";
// Both the amount moved and the amount given back are read against this column, though the second
// is stored in en_back_balance.
constexpr AmountColumn kCashColumn = {"tcashbusiness", "en_occur_balance"};

/// The '|'-fields of record `index`, refused when fewer than `count`.
QStringList recordFields(const ServiceContext& context, int index, int count) {
    // Records are numbered from 0: vc_record0, vc_record1 and so on.
    const QString record = RequestText(context, QStringLiteral("vc_record") + QString::number(index));
    // Empty parts are kept, so "1|2||5|7" still gives five fields; a missing value passes the
    // count check and is left to the reading of that field. Extra fields are ignored.
    const QStringList fields = record.split(u'|');
    if (fields.size() < count) {
        throw MavuError(context.service + QStringLiteral("：记录[") + record + QStringLiteral("]有误"));
    }
    return fields;
}

int recordCount(const ServiceContext& context) {
    return RequestInteger(context, QStringLiteral("l_count"), QStringLiteral("记录数"));
}

int move(ServiceContext& context) {
    const int targetFund = RequestInteger(context, QStringLiteral("l_target_fund"), QStringLiteral("划入基金"));
    // Stays 0 until a row is stored, so a call with only zero amounts replies with batch number 0.
    qint64 batchNo = 0;
    for (int i = 0; i < recordCount(context); ++i) {
        const QStringList fields = recordFields(context, i, 5);
        const int asset = RequestWhole(context, fields[0], QStringLiteral("划出资产单元"));
        const int target = RequestWhole(context, fields[1], QStringLiteral("划入资产单元"));
        const Value amount = RequestAmount(context, fields[3], QStringLiteral("划出金额"), kCashColumn,
                                           AmountSign::NotNegative, WhenEmpty::Refused);
        const int fund = RequestWhole(context, fields[4], QStringLiteral("划出基金"));
        // The source fund comes from the packet and later decides the business date, so it must be
        // proved to own the unit first.
        if (UnitFund(context.database, asset) != fund || UnitFund(context.database, target) != targetFund) {
            throw MavuError(QStringLiteral("资产单元[%1]或[%2]与基金不匹配").arg(asset).arg(target));
        }
        if (asset == target) {
            throw MavuError(QStringLiteral("划入资产单元不能和划出资产单元相同[%1]").arg(asset));
        }
        RequireAssetRight(context, asset, '2');
        RequireAssetRight(context, target, '2');
        // Skipped only after the fund and right checks, so a zero amount does not excuse a wrong
        // unit.
        if (AmountSignOf(amount) == 0) {
            continue;
        }
        const QString currency = fields[2].trimmed();
        // Asked afresh for each record because the rows already inserted lower the result: with
        // 100 available, two records of 60 pass and fail, the second meeting only 40. An amount
        // equal to the available cash passes.
        if (CompareAmounts(amount, UnitAvailableCash(context.database, asset, currency).t1) > 0) {
            throw MavuError(QStringLiteral("划转金额大于T+1可用金额!!"));
        }
        const qint64 businNo = context.database.query("select seqbusinno.nextval from dual").integer(0, 0);
        if (batchNo == 0) {
            batchNo = businNo;
        }
        Binds binds;
        binds.set("busin", Value::integer(businNo));
        binds.set("batch", Value::integer(batchNo));
        // Bound once and used twice, as l_date and as l_operate_enable_date.
        binds.set("ldate", Value::integer(FundBusinessDate(context.database, fund)));
        binds.set("fund", Value::integer(fund));
        binds.set("asset", Value::integer(asset));
        binds.set("tfund", Value::integer(targetFund));
        binds.set("tasset", Value::integer(target));
        binds.set("currency", Value::text(currency.toStdString()));
        binds.set("amount", amount);
        binds.set("op", Value::integer(context.operatorNo));
        context.database.execute(
            "insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, "
            "l_asset_id, l_target_fund, l_target_asset, en_occur_balance, vc_currency_no, l_operate_enable_date, "
            "c_enable_point, l_operator_no, vc_memo, c_check_flag, c_deal_flag, c_del_status, l_return_date, "
            "c_return_deal_flag, en_back_balance) values (:busin, :batch, :ldate, sf_get_inttime, '181', :fund, "
            ":asset, :tfund, :tasset, :amount, :currency, :ldate, '0', :op, '资金可用划转', '2', '0', '0', 0, '0', 0)",
            &binds);
    }
    context.reply.Add(QStringLiteral("l_batch_no"), QString::number(batchNo));
    return 0;
}

int giveBack(ServiceContext& context) {
    for (int i = 0; i < recordCount(context); ++i) {
        const QStringList fields = recordFields(context, i, 3);
        Binds binds;
        binds.set("busin", Value::integer(RequestWhole(context, fields[0], QStringLiteral("业务序号"))));
        binds.set("batch", Value::integer(RequestWhole(context, fields[1], QStringLiteral("批号"))));
        const Value back = RequestAmount(context, fields[2], QStringLiteral("归还金额"), kCashColumn,
                                         AmountSign::NotNegative, WhenEmpty::Refused);
        // The flag condition also stops a row from being returned twice within one call, since the
        // first record's update has already set it to '1'.
        const mavu::sql::ResultSet row = context.database.query(
            "select l_fund_id, l_asset_id, en_occur_balance from tcashbusiness where l_busin_no = :busin and "
            "l_batch_no = :batch and vc_busin_opflag = '181' and c_return_deal_flag = '0'",
            binds);
        if (row.rowCount() == 0) {
            throw MavuError(QStringLiteral("划转记录[%1]不存在或已返还").arg(fields[0]));
        }
        RequireAssetRight(context, static_cast<int>(row.integer(0, 1)), '2');
        binds.set("back", back);
        // The database compares the stored amount itself; a null amount counts as 0, so only a
        // zero return passes it. Returning the full amount is allowed.
        if (context.database
                .query("select case when :back > nvl(en_occur_balance, 0) then 1 else 0 end from "
                       "tcashbusiness where l_busin_no = :busin and l_batch_no = :batch",
                       binds)
                .integer(0, 0) == 1) {
            throw MavuError(QStringLiteral("归还金额[%1]大于划转金额").arg(fields[2]));
        }
        // Must come before the update, which would close the move with nothing returned.
        if (AmountSignOf(back) == 0) {
            continue;
        }
        binds.set("rdate", Value::integer(FundBusinessDate(context.database, static_cast<int>(row.integer(0, 0)))));
        // One return closes the move whatever its size: after 60 of 100 is given back, a second
        // record for the other 40 finds no open row.
        context.database.execute("update tcashbusiness set en_back_balance = :back, c_return_deal_flag = '1', "
                                 "l_return_date = :rdate where l_busin_no = :busin and l_batch_no = :batch",
                                 &binds);
    }
    return 0;
}

int serveMoveEnableCash(ServiceContext& context) {
    // Runs before the code is examined, so the availability move() reads already reflects the
    // entries that have come due.
    BookDueCashMoves(context.database);
    const QString code = RequestText(context, QStringLiteral("vc_busin_opflag"));
    if (code == u"181") {
        return move(context);
    }
    if (code == u"182") {
        return giveBack(context);
    }
    throw MavuError(context.service + QStringLiteral("：业务类别[") + code + QStringLiteral("]不由本服务处理"));
}

} // namespace

void registerMoveEnableCashServices() {
    ServiceRegistry::instance().registerService(QString::fromLatin1(kService), serveMoveEnableCash);
}

void unregisterMoveEnableCashServices() {
    ServiceRegistry::instance().unregisterService(QString::fromLatin1(kService));
}
