/*
 * Takes in currency exchanges of one asset unit's cash, reviews them and books them. ServeExchange
 * routes on c_check_flag: an entry runs through entryOf, store and, when no review is due, apply,
 * while a review reloads the row with pendingRow, writes the new flag and calls apply for a pass.
 * Both paths meet in apply, which works from the Exchange struct alone, so a review books the
 * stored amounts and not those of the reviewer's packet. Refusals are raised as MavuError, some of
 * them after a write, and nothing here commits or rolls back.
 */
#include "platform/middleware/ExchangeServices.h"

#include "platform/base/MavuError.h"
#include "platform/middleware/CashLedger.h"
#include "platform/middleware/MoveAssetServices.h"
#include "platform/middleware/ServiceLog.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"
#include "platform/sql/MissingRow.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

const QString kService = QStringLiteral("svc_mavu_Exchange");

/// The values of one exchange, from an entry's packet or from the stored row.
struct Exchange {
    // Stays 0 for an entry until enter draws the number from seqbusinno.
    qint64 businNo = 0;
    int fund = 0;
    int asset = 0;
    // The operator who entered the exchange; review compares it with the session's operator.
    int maker = 0;
    QString source;
    QString target;
    // The amounts stay database values, and the database does the arithmetic on them, so no binary
    // floating point comes in here.
    Value sourceBalance;
    Value targetBalance;
    Value fee;
};

/// The packet's amount `name`, booked into the column of texchangebusiness of that name: above 0, or 0 or more
/// (an empty text 0) when `mayBeZero`.
Value amountOf(const ServiceContext& context, const char* name, const QString& what, bool mayBeZero) {
    return RequestItemAmount(context, name, what, {"texchangebusiness", name},
                             mayBeZero ? AmountSign::NotNegative : AmountSign::Positive,
                             mayBeZero ? WhenEmpty::Zero : WhenEmpty::Refused);
}

// Reads and checks an entry's packet without writing anything. businNo is left at 0 for the caller
// to fill.
Exchange entryOf(ServiceContext& context) {
    // store writes '501' as a literal, so a packet of another code has to stop here or it would be
    // filed under the wrong one.
    if (RequestText(context, QStringLiteral("vc_busin_opflag")) != u"501") {
        throw MavuError(kService + QStringLiteral("：业务类别[") +
                        RequestText(context, QStringLiteral("vc_busin_opflag")) + QStringLiteral("]不由本服务处理"));
    }
    Exchange ex;
    ex.fund = RequestInteger(context, QStringLiteral("l_fund_id"), QStringLiteral("基金序号"));
    ex.asset = RequestInteger(context, QStringLiteral("l_asset_id"), QStringLiteral("资产单元序号"));
    // The maker comes from the session and not from the packet, because the rules on voiding and
    // on reviewing one's own entry rest on it.
    ex.maker = context.operatorNo;
    ex.source = RequestText(context, QStringLiteral("vc_currency_source"));
    ex.target = RequestText(context, QStringLiteral("vc_currency_target"));
    // With equal currencies both cash moves of apply would hit the same tassetday row.
    if (ex.source.isEmpty() || ex.target.isEmpty() || ex.source == ex.target) {
        throw MavuError(kService + QStringLiteral("：源币种[%1]与目标币种[%2]有误").arg(ex.source, ex.target));
    }
    ex.sourceBalance = amountOf(context, "en_source_balance", QStringLiteral("兑换金额"), false);
    ex.targetBalance = amountOf(context, "en_target_balance", QStringLiteral("目标金额"), false);
    ex.fee = amountOf(context, "en_fee", QStringLiteral("手续费"), true);
    // Fund and unit arrive as separate items, and later statements use the pair, so they must
    // belong together: moveCash dates a new row by the fund but finds it by the unit.
    Binds binds;
    binds.set("asset", Value::integer(ex.asset));
    binds.set("fund", Value::integer(ex.fund));
    if (context.database.query("select count(*) from tasset where l_asset_id = :asset and l_fund_id = :fund", binds)
            .integer(0, 0) == 0) {
        throw MavuError(QStringLiteral("资产单元[%1]不属于基金[%2]").arg(ex.asset).arg(ex.fund));
    }
    return ex;
}

// Writes the new row with the given check flag. The main figures come from `ex`, the remaining
// ones straight from the packet, so this works for an entry only. The three l_check columns start
// at 0 until a review fills them.
void store(ServiceContext& context, const Exchange& ex, const char* checkFlag) {
    Binds binds;
    binds.set("busin", Value::integer(ex.businNo));
    binds.set("batch", Value::integer(RequestText(context, QStringLiteral("l_batch_no")).toLongLong()));
    binds.set("ldate", Value::integer(RequestInteger(context, QStringLiteral("l_date"), QStringLiteral("发生日期"))));
    binds.set("fund", Value::integer(ex.fund));
    binds.set("asset", Value::integer(ex.asset));
    binds.set("source", Value::text(ex.source.toStdString()));
    binds.set("target", Value::text(ex.target.toStdString()));
    // The rate is only recorded, and must be above 0; the cash moves use the two balances.
    binds.set("price", amountOf(context, "en_exchange_price", QStringLiteral("兑换汇率"), false));
    binds.set("unit", Value::integer(RequestText(context, QStringLiteral("l_unit_amount")).toLongLong()));
    binds.set("sbal", ex.sourceBalance);
    binds.set("tbal", ex.targetBalance);
    binds.set("fee", ex.fee);
    binds.set("op", Value::integer(ex.maker));
    binds.set("memo", Value::text(RequestText(context, QStringLiteral("vc_memo")).toStdString()));
    binds.set("flag", Value::text(checkFlag));
    context.database.execute(
        "insert into texchangebusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, "
        "l_asset_id, vc_currency_source, vc_currency_target, en_exchange_price, l_unit_amount, en_source_balance, "
        "en_target_balance, en_fee, l_operator_no, vc_memo, l_check_date, l_check_time, l_check_operator, "
        "c_check_flag, vc_check_memo, c_deal_flag, d_datetime) values (:busin, :batch, :ldate, sf_get_inttime, "
        "'501', :fund, :asset, :source, :target, :price, :unit, :sbal, :tbal, :fee, :op, :memo, 0, 0, 0, :flag, '', "
        "'0', sysdate)",
        &binds);
}

/// Adds `amount` to the unit's cash in the currency, creating its row on the fund's business date when missing.
void moveCash(mavu::sql::Database& db, const Exchange& ex, const QString& currency, const Value& amount) {
    Binds binds;
    binds.set("asset", Value::integer(ex.asset));
    binds.set("fund", Value::integer(ex.fund));
    binds.set("currency", Value::text(currency.toStdString()));
    binds.set("amount", amount);
    // The row is inserted without a cash figure. The select yields no row when the unit already
    // has one in this currency, so an existing row is kept.
    mavu::sql::InsertMissingRow(db,
                                "insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date) select :asset, "
                                ":currency, :fund, l_business_date from tfundinfo where l_fund_id = :fund and not "
                                "exists (select 1 from tassetday where l_asset_id = :asset and vc_currency_no = "
                                ":currency)",
                                binds);
    // nvl is needed because null plus an amount is null in SQL: a row without a figure that
    // receives 500 must end at 500.
    db.execute("update tassetday set en_current_cash = nvl(en_current_cash, 0) + :amount where l_asset_id = :asset "
               "and vc_currency_no = :currency",
               &binds);
}

/// Refuses an exchange whose source cash cannot give the amount and fee, unless the unit may overdraw.
void apply(mavu::sql::Database& db, const Exchange& ex) {
    Binds binds;
    binds.set("amount", ex.sourceBalance);
    binds.set("fee", ex.fee);
    // The fee is charged in the source currency on top of the amount: 1000 with a fee of 5 takes
    // 1005 from the source row, while the target row gains targetBalance in full.
    const Value taken = db.query("select :amount + :fee from dual", binds).value(0, 0);
    CheckUsableCash(db, ex.asset, ex.source, taken,
                    QStringLiteral("该资产单元的可用金额已小于零,不允许继续进行外币兑换操作!"),
                    QStringLiteral("该资产单元的可用金额不足,不允许继续进行外币兑换操作!"));
    // moveCash only adds, so the outflow is passed with its sign turned: 1005 becomes -1005.
    moveCash(db, ex, ex.source, NegatedAmount(taken));
    moveCash(db, ex, ex.target, ex.targetBalance);
}

// Handles an entry: checks the packet and the operate right, stores the row and, unless a review
// is due, moves the cash at once.
int enter(ServiceContext& context) {
    Exchange ex = entryOf(context);
    RequireAssetRight(context, ex.asset, '2');
    ex.businNo = context.database.query("select seqbusinno.nextval from dual").integer(0, 0);
    const QString review = ServiceParameter(context.database, 30220);
    // An empty parameter counts like "0": the entry is applied without review.
    const bool waits = !review.isEmpty() && review != u"0";
    // pendingRow finds rows with '1' only, so an entry stored as '2' cannot be reviewed later and
    // applied a second time.
    store(context, ex, waits ? "1" : "2");
    // A waiting entry moves no cash and has no cash check yet; both happen when it is passed.
    if (!waits) {
        apply(context.database, ex);
    }
    // This answers whether the entry waits, not the stored flag: a row stored as '2' is answered
    // with "0".
    context.reply.Add(QStringLiteral("c_check"), waits ? QStringLiteral("1") : QStringLiteral("0"));
    context.reply.Add(QStringLiteral("l_busin_no"), QString::number(ex.businNo));
    return 0;
}

/// The stored row while it waits for review.
Exchange pendingRow(ServiceContext& context, qint64 businNo) {
    Binds binds;
    binds.set("busin", Value::integer(businNo));
    // The condition on c_check_flag also turns away rows that were already passed, refused or
    // voided. nvl on the fee keeps the sum in apply from becoming null.
    const mavu::sql::ResultSet row = context.database.query(
        "select l_fund_id, l_asset_id, l_operator_no, vc_currency_source, vc_currency_target, en_source_balance, "
        "en_target_balance, nvl(en_fee, 0) from texchangebusiness where l_busin_no = :busin and c_check_flag = '1'",
        binds);
    if (row.rowCount() == 0) {
        throw MavuError(QStringLiteral("业务[%1]不是未复核的记录,不能复核").arg(businNo));
    }
    Exchange ex;
    ex.businNo = businNo;
    ex.fund = static_cast<int>(row.integer(0, 0));
    ex.asset = static_cast<int>(row.integer(0, 1));
    ex.maker = static_cast<int>(row.integer(0, 2));
    ex.source = QString::fromStdString(std::string(row.text(0, 3)));
    ex.target = QString::fromStdString(std::string(row.text(0, 4)));
    ex.sourceBalance = row.value(0, 5);
    ex.targetBalance = row.value(0, 6);
    ex.fee = row.value(0, 7);
    return ex;
}

// Handles the flags "3", "4" and "5" on a stored row. pendingRow comes first because the
// permission checks need the row's maker and unit.
int review(ServiceContext& context, const QString& checkFlag) {
    const qint64 businNo = RequestText(context, QStringLiteral("l_busin_no")).toLongLong();
    const Exchange ex = pendingRow(context, businNo);
    // Voiding asks for no review right, only that the operator is the maker. Passing and refusing
    // ask for the right and, for the maker's own entry, for leave to review it.
    if (checkFlag == u"5") {
        if (ex.maker != context.operatorNo) {
            throw MavuError(QStringLiteral("只能删除本人的操作记录!"));
        }
    } else {
        RequireAssetRight(context, ex.asset, '3');
        if (ex.maker == context.operatorNo) {
            RequireOwnReviewAllowed(context.database);
        }
    }
    Binds binds;
    binds.set("busin", Value::integer(businNo));
    binds.set("flag", Value::text(checkFlag.toStdString()));
    binds.set("op", Value::integer(context.operatorNo));
    binds.set("cmemo", Value::text(RequestText(context, QStringLiteral("vc_check_memo")).toStdString()));
    binds.set("fund", Value::integer(ex.fund));
    context.database.execute(
        "update texchangebusiness set c_check_flag = :flag, l_check_date = (select l_business_date from tfundinfo "
        "where l_fund_id = :fund), l_check_time = sf_get_inttime, l_check_operator = :op, vc_check_memo = :cmemo "
        "where l_busin_no = :busin and c_check_flag = '1'",
        &binds);
    // Only a pass moves cash. The usable cash is checked now and not at entry, so an exchange that
    // was covered when entered can still be refused here.
    if (checkFlag == u"3") {
        apply(context.database, ex);
    }
    // Unlike an entry, a review answers with the flag it has just stored.
    context.reply.Add(QStringLiteral("c_check"), checkFlag);
    context.reply.Add(QStringLiteral("l_busin_no"), QString::number(businNo));
    return 0;
}

} // namespace

int ServeExchange(ServiceContext& context) {
    // Runs before the flag is even read, so the cash check in apply sees the balances as this call
    // leaves them.
    BookDueCashMoves(context.database);
    const QString checkFlag = RequestText(context, QStringLiteral("c_check_flag"));
    if (checkFlag == u"2") {
        return enter(context);
    }
    if (checkFlag == u"3" || checkFlag == u"4" || checkFlag == u"5") {
        return review(context, checkFlag);
    }
    throw MavuError(kService + QStringLiteral("：复核标志[") + checkFlag + QStringLiteral("]有误"));
}

void registerExchangeServices() {
    // The registered handler is the one wrapped by LoggedCashService; calling ServeExchange
    // directly goes round that wrapper.
    ServiceRegistry::instance().registerService(kService, LoggedCashService(ServeExchange, "texchangebusiness"));
}

void unregisterExchangeServices() {
    ServiceRegistry::instance().unregisterService(kService);
}
