/*
 * Takes in transfers of cash between asset units, reviews them and books them. An entry packet is
 * parsed into legs, each checked and stored as a tcashbusiness row under a common batch number.
 * The cash moves at entry when no review is needed, and otherwise when the review approves the
 * batch; a leg with a later effective date stays stored until its source fund's business date
 * reaches it. All three paths end in applyLeg, which changes the balances and writes the journal.
 * Each request first books the legs that have fallen due, before anything else is read or checked.
 */
#include "platform/middleware/MoveAssetServices.h"

#include <vector>

#include <QStringList>

#include "platform/base/MavuError.h"
#include "platform/middleware/CashAvailability.h"
#include "platform/middleware/CashLedger.h"
#include "platform/middleware/CashServices.h"
#include "platform/middleware/ServiceLog.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

constexpr char kService[] = "svc_move_asset";

/// One transfer leg, as sent or as stored.
struct Leg {
    // Stays 0 while the packet is parsed; enter draws it from the sequence before the leg is
    // stored.
    qint64 businNo = 0;
    int fund = 0;
    int asset = 0;
    int targetFund = 0;
    int targetAsset = 0;
    QString currency;
    Value amount;
    // The day the cash is to move. It is compared with the business date of the source fund to see
    // whether the leg must still wait, and with the entry's date to see whether it was entered as
    // a forward leg.
    int enableDate = 0;
    int date = 0; ///< the entry's date
};

// The balance column that the amounts are booked into, given to RequestAmount for both packet
// forms.
constexpr AmountColumn kCashColumn = {"tassetday", "en_current_cash"};

QString text(const mavu::sql::ResultSet& rows, size_t row, size_t col) {
    return rows.isNull(row, col) ? QString() : QString::fromStdString(std::string(rows.text(row, col)));
}

/// Checks the units of a leg and completes its funds.
void checkLeg(mavu::sql::Database& db, Leg& leg, bool fundsSent) {
    const int fund = UnitFund(db, leg.asset);
    const int targetFund = UnitFund(db, leg.targetAsset);
    // Only the "112" packet carries funds, and they must agree with the units' own. For "107"
    // there is nothing to compare, and the funds are filled in from the units below.
    if (fundsSent && (fund != leg.fund || targetFund != leg.targetFund)) {
        throw MavuError(QStringLiteral("划转记录的基金与资产单元[%1]或[%2]不匹配").arg(leg.asset).arg(leg.targetAsset));
    }
    if (leg.asset == leg.targetAsset) {
        throw MavuError(QStringLiteral("划入资产单元不能和划出资产单元相同[%1]").arg(leg.asset));
    }
    leg.fund = fund;
    leg.targetFund = targetFund;
}

/// The legs of an entry, in the packet's order.
std::vector<Leg> legsOf(ServiceContext& context, const QString& code) {
    // A missing, unreadable or zero count stops here. enter takes the first leg without checking
    // that there is one, so an empty list must not get through.
    if (RequestText(context, QStringLiteral("l_Count")).toInt() == 0) {
        throw MavuError(QString::fromLatin1(kService) + QStringLiteral("：没有划转记录"));
    }
    // Text that is not a number becomes 0, which is not later than the business date, so such a
    // leg is not held back.
    const int enableDate = RequestText(context, QStringLiteral("l_operate_enable_date")).toInt();
    std::vector<Leg> legs;
    if (code == u"112") {
        // Each leg has an item of its own in this form, so the number of items in the request is
        // passed as the upper limit of the count.
        const int count =
            RequestCount(context, QStringLiteral("l_Count"), QStringLiteral("划转笔数"), context.request.Count());
        for (int i = 0; i < count; ++i) {
            const QString info = RequestText(context, QStringLiteral("vc_move_new_info") + QString::number(i));
            const QStringList fields = info.split(u'|');
            // Six fields are read; any that follow are ignored.
            if (fields.size() < 6) {
                throw MavuError(QString::fromLatin1(kService) + QStringLiteral("：划转记录[") + info +
                                QStringLiteral("]有误"));
            }
            Leg leg;
            leg.fund = RequestWhole(context, fields[0], QStringLiteral("划出基金"));
            leg.asset = RequestWhole(context, fields[1], QStringLiteral("划出资产单元"));
            leg.targetFund = RequestWhole(context, fields[2], QStringLiteral("划入基金"));
            leg.targetAsset = RequestWhole(context, fields[3], QStringLiteral("划入资产单元"));
            leg.currency = fields[4].trimmed();
            leg.amount = RequestAmount(context, fields[5], QStringLiteral("划转金额"), kCashColumn,
                                       AmountSign::NotNegative, WhenEmpty::Refused);
            checkLeg(context.database, leg, true);
            legs.push_back(leg);
        }
    } else {
        // The other form packs all legs into one string, four fields to a leg. The first field of
        // each group is not read. The second leg, with i = 1, takes fields 5, 6 and 7 as source
        // unit, target unit and amount.
        const QString exchange = RequestText(context, QStringLiteral("vc_exchange_string"));
        const QStringList fields = exchange.split(u'|');
        const int count = RequestCount(context, QStringLiteral("l_Count"), QStringLiteral("划转笔数"), fields.size());
        // Two legs need at least 8 fields, so every index in the loop exists. Widening the count
        // before the multiplication keeps a large count from overflowing an int.
        if (fields.size() < qsizetype(count) * 4) {
            throw MavuError(QString::fromLatin1(kService) + QStringLiteral("：划转记录[") + exchange +
                            QStringLiteral("]与笔数不符"));
        }
        for (int i = 0; i < count; ++i) {
            Leg leg;
            leg.asset = RequestWhole(context, fields[i * 4 + 1], QStringLiteral("划出资产单元"));
            leg.targetAsset = RequestWhole(context, fields[i * 4 + 2], QStringLiteral("划入资产单元"));
            leg.amount = RequestAmount(context, fields[i * 4 + 3], QStringLiteral("划转金额"), kCashColumn,
                                       AmountSign::NotNegative, WhenEmpty::Refused);
            // This form has a single currency item, shared by all legs.
            leg.currency = RequestText(context, QStringLiteral("vc_currency_no"));
            checkLeg(context.database, leg, false);
            legs.push_back(leg);
        }
    }
    const int date = RequestText(context, QStringLiteral("l_date")).toInt();
    for (Leg& leg : legs) {
        leg.enableDate = enableDate;
        leg.date = date;
    }
    return legs;
}

// Writes one row per leg. Units, amount, currency and dates come from the leg, while the memo, the
// return details and the other items come from the request and are the same for the whole batch.
// The deal flag and delete status start at '0', the values that the review and the search for due
// legs look for.
void storeLeg(ServiceContext& context, const Leg& leg, const QString& code, qint64 batchNo, const QString& flag) {
    Binds binds;
    binds.set("busin", Value::integer(leg.businNo));
    binds.set("batch", Value::integer(batchNo));
    binds.set("ldate", Value::integer(leg.date));
    binds.set("code", Value::text(code.toStdString()));
    binds.set("fund", Value::integer(leg.fund));
    binds.set("asset", Value::integer(leg.asset));
    binds.set("tfund", Value::integer(leg.targetFund));
    binds.set("tasset", Value::integer(leg.targetAsset));
    binds.set("amount", leg.amount);
    binds.set("currency", Value::text(leg.currency.toStdString()));
    binds.set("enable", Value::integer(leg.enableDate));
    binds.set("point", RequestTextValue(context, "c_enable_point"));
    binds.set("disable", RequestIntegerValue(context, "l_operate_disable_date"));
    binds.set("t0", RequestTextValue(context, "c_influence_t0"));
    binds.set("op", Value::integer(context.operatorNo));
    binds.set("memo", RequestTextValue(context, "vc_memo"));
    binds.set("flag", Value::text(flag.toStdString()));
    binds.set("rdate", RequestIntegerValue(context, "l_return_date"));
    binds.set("rpoint", RequestTextValue(context, "c_return_point"));
    binds.set("paper", RequestTextValue(context, "c_print_payment_paper"));
    binds.set("bmove", RequestTextValue(context, "c_batch_move"));
    context.database.execute(
        "insert into tcashbusiness (l_busin_no, l_batch_no, l_date, l_time, vc_busin_opflag, l_fund_id, l_asset_id, "
        "l_target_fund, l_target_asset, en_occur_balance, en_occur_share, vc_currency_no, l_operate_enable_date, "
        "c_enable_point, l_operate_disable_date, c_influence_t0, l_frozen_no, l_operator_no, vc_memo, c_check_flag, "
        "l_check_date, l_check_time, l_check_operator, vc_check_memo, c_deal_flag, c_del_status, l_return_date, "
        "c_return_point, c_return_deal_flag, c_print_payment_paper, c_gx_cash_linked_status, c_batch_move, "
        "en_back_balance) values (:busin, :batch, :ldate, sf_get_inttime, :code, :fund, :asset, :tfund, :tasset, "
        ":amount, 0, :currency, :enable, :point, :disable, :t0, 0, :op, :memo, :flag, 0, 0, 0, '', '0', '0', :rdate, "
        ":rpoint, '0', :paper, '0', :bmove, 0)",
        &binds);
}

/// Adds the amount to the unit's cash in the currency; false when the unit has no row of it.
bool addCash(mavu::sql::Database& db, int asset, const QString& currency, const Value& amount) {
    // The number of updated rows tells whether the unit has a row of the currency. The two calls
    // in applyLeg treat false differently: a missing source row is an error, a missing target row
    // is created.
    Binds binds;
    binds.set("amount", amount);
    binds.set("asset", Value::integer(asset));
    binds.set("currency", Value::text(currency.toStdString()));
    return db.execute("update tassetday set en_current_cash = nvl(en_current_cash, 0) + :amount where l_asset_id = "
                      ":asset and vc_currency_no = :currency",
                      &binds) > 0;
}

/// The name of an asset unit in the refusals.
QString unitName(mavu::sql::Database& db, int asset) {
    Binds binds;
    binds.set("asset", Value::integer(asset));
    const mavu::sql::ResultSet row = db.query("select vc_asset_name from tasset where l_asset_id = :asset", binds);
    // Falls back to the number when the unit has no tasset row, so a refusal can still say which
    // unit it means.
    return row.rowCount() > 0 ? mavu::sql::cellString(row, 0, 0) : QString::number(asset);
}

MavuError noCashRow(const Leg& leg) {
    return MavuError(QStringLiteral("资产单元[%1]没有币种[%2]的资金记录").arg(leg.asset).arg(leg.currency));
}

/// Refuses a leg whose source cannot give the amount: a forward leg beyond the source unit's T+1 available (the legs
/// stored before it counted), as the transfer dialogs check it, any other beyond its usable cash. A source without a
/// row of the currency is refused.
void checkSourceCovers(mavu::sql::Database& db, const Leg& leg) {
    Binds binds;
    binds.set("asset", Value::integer(leg.asset));
    binds.set("currency", Value::text(leg.currency.toStdString()));
    // Tested first so that a unit without the currency is told exactly that, and not that its cash
    // is insufficient.
    if (db.query("select count(*) from tassetday where l_asset_id = :asset and vc_currency_no = :currency", binds)
            .integer(0, 0) == 0) {
        throw noCashRow(leg);
    }
    const QString name = unitName(db, leg.asset);
    // With the source fund at business day 10, a leg effective on day 12 is measured against the
    // T+1 figure, and one effective on day 10 or earlier against the usable cash.
    if (leg.enableDate > FundBusinessDate(db, leg.fund)) {
        const QString text = name + QStringLiteral("的T+1日可用金额不足,不允许操作");
        CheckAvailableCovers(db, leg.asset, UnitAvailableCash(db, leg.asset, leg.currency).t1, leg.amount, text + u'!',
                             text);
        return;
    }
    const QString text = name + QStringLiteral("的可用金额不足,不允许操作");
    CheckUsableCash(db, leg.asset, leg.currency, leg.amount, text + u'!', text);
}

/// Moves the leg's cash unless it takes effect later or is zero; a forward leg is marked booked.
void applyLeg(mavu::sql::Database& db, const Leg& leg, const QString& code) {
    // A leg that is not yet due returns before anything is written, so its row stays as stored and
    // BookDueCashMoves finds it again later.
    if (AmountSignOf(leg.amount) == 0 || leg.enableDate > FundBusinessDate(db, leg.fund)) {
        return;
    }
    // A leg entered on day 10 for day 12 arrives here on day 12 or after. Only a leg whose
    // effective date lies after its entry date can match the query in BookDueCashMoves, so only
    // such a leg needs the mark; one entered for the same day never matches.
    if (leg.enableDate > leg.date) {
        MarkCashBooked(db, leg.businNo);
    }
    // The source is debited first, and a missing row there throws before the target is credited.
    if (!addCash(db, leg.asset, leg.currency, NegatedAmount(leg.amount))) {
        throw noCashRow(leg);
    }
    if (!addCash(db, leg.targetAsset, leg.currency, leg.amount)) {
        // A target without a row of this currency gets one with the amount as its opening balance,
        // dated with the business date of its fund.
        Binds binds;
        binds.set("asset", Value::integer(leg.targetAsset));
        binds.set("currency", Value::text(leg.currency.toStdString()));
        binds.set("fund", Value::integer(leg.targetFund));
        binds.set("amount", leg.amount);
        db.execute("insert into tassetday (l_asset_id, vc_currency_no, l_fund_id, l_date, en_current_cash) select "
                   ":asset, :currency, :fund, l_business_date, :amount from tfundinfo where l_fund_id = :fund",
                   &binds);
    }
    // Two journal entries share the leg's business number: a transfer of 100 gives -100 for the
    // source unit and 100 for the target.
    BookCashJournal(db, {leg.businNo, leg.date, code, leg.fund, leg.asset, leg.currency, NegatedAmount(leg.amount)});
    BookCashJournal(db, {leg.businNo, leg.date, code, leg.targetFund, leg.targetAsset, leg.currency, leg.amount});
}

/// The leg of a stored row: l_busin_no, vc_busin_opflag, l_fund_id, l_asset_id, l_target_fund, l_target_asset,
/// vc_currency_no, en_occur_balance, l_operate_enable_date, l_date (then l_operator_no).
Leg storedLeg(const mavu::sql::ResultSet& rows, size_t r) {
    // Reads by position, so the indexes must follow the column order of kLegColumns. Columns 1 and
    // 10, the code and the operator, are not part of a leg and are read by the callers.
    Leg leg;
    leg.businNo = rows.integer(r, 0);
    leg.fund = static_cast<int>(rows.integer(r, 2));
    leg.asset = static_cast<int>(rows.integer(r, 3));
    leg.targetFund = static_cast<int>(rows.integer(r, 4));
    leg.targetAsset = static_cast<int>(rows.integer(r, 5));
    leg.currency = text(rows, r, 6);
    leg.amount = rows.value(r, 7);
    leg.enableDate = static_cast<int>(rows.integer(r, 8));
    leg.date = static_cast<int>(rows.integer(r, 9));
    return leg;
}

// Ends in a space because the callers append their where clause directly, one of them after the
// table alias a. A new column belongs at the end, or the positions used in storedLeg and review
// shift.
constexpr const char* kLegColumns = "select l_busin_no, vc_busin_opflag, l_fund_id, l_asset_id, l_target_fund, "
                                    "l_target_asset, vc_currency_no, en_occur_balance, l_operate_enable_date, l_date, "
                                    "l_operator_no from tcashbusiness ";

// legsOf reads every code but "112" in the "107" form, so enter must call this before parsing.
// review applies it to stored rows, since the batch is looked up by number without regard to the
// code.
void checkCode(const QString& code) {
    if (code != u"107" && code != u"112") {
        throw MavuError(QString::fromLatin1(kService) + QStringLiteral("：业务类别[") + code +
                        QStringLiteral("]不由本服务处理"));
    }
}

void answer(ServiceContext& context, const QString& check, qint64 businNo, qint64 batchNo) {
    context.reply.Add(QStringLiteral("c_check"), check);
    context.reply.Add(QStringLiteral("l_busin_no"), QString::number(businNo));
    context.reply.Add(QStringLiteral("l_batch_no"), QString::number(batchNo));
}

int enter(ServiceContext& context) {
    const QString code = RequestText(context, QStringLiteral("vc_busin_opflag"));
    checkCode(code);
    std::vector<Leg> legs = legsOf(context, code);
    // Both loops over the rights finish before the first row is stored, so a missing right on any
    // source or target unit stops the entry with none of its legs written.
    for (Leg& leg : legs) {
        RequireAssetRight(context, leg.asset, '2');
        leg.businNo = context.database.query("select seqbusinno.nextval from dual").integer(0, 0);
    }
    for (const Leg& leg : legs) {
        RequireAssetRight(context, leg.targetAsset, '2');
    }
    // The batch takes the business number of its first leg, so a single transfer has the same
    // value in both.
    const qint64 batchNo = legs.front().businNo;
    const bool waits = CashEntryWaits(context.database, code);
    // Each leg is checked, stored and booked before the next is looked at. In a chain such as A to
    // B and then B to C, the first leg has already credited B when the second is checked. Checking
    // all legs up front would lose this.
    for (const Leg& leg : legs) {
        // An entry that waits for review is stored without a look at the cash; the check is made
        // at approval, against the balances of that time.
        if (!waits) {
            checkSourceCovers(context.database, leg);
        }
        // '1' marks a row as waiting for review. '2' marks one that needs none, and
        // BookDueCashMoves accepts it like a reviewed row.
        storeLeg(context, leg, code, batchNo, waits ? QStringLiteral("1") : QStringLiteral("2"));
        if (!waits) {
            applyLeg(context.database, leg, code);
        }
    }
    answer(context, waits ? QStringLiteral("1") : QStringLiteral("0"), legs.front().businNo, batchNo);
    return 0;
}

/// The batch a review names: l_batch_no, or that of the row l_busin_no.
qint64 reviewedBatch(ServiceContext& context) {
    // An absent or unreadable batch number becomes 0 and leads to the lookup by business number.
    // Naming one leg therefore reviews its whole batch. If that row does not exist either, the
    // result is 0.
    const qint64 batch = RequestText(context, QStringLiteral("l_batch_no")).toLongLong();
    if (batch > 0) {
        return batch;
    }
    Binds binds;
    binds.set("busin", RequestIntegerValue(context, "l_busin_no"));
    const mavu::sql::ResultSet row =
        context.database.query("select l_batch_no from tcashbusiness where l_busin_no = :busin", binds);
    return row.rowCount() > 0 ? row.integer(0, 0) : 0;
}

int review(ServiceContext& context, const QString& flag) {
    const qint64 batchNo = reviewedBatch(context);
    Binds binds;
    binds.set("batch", Value::integer(batchNo));
    // Picks the legs of the batch that still wait for review and are neither deleted nor booked.
    // The order by business number is the order of entry, so legs that build on each other are
    // approved in that sequence.
    const mavu::sql::ResultSet rows = context.database.query(
        std::string(kLegColumns) + "where l_batch_no = :batch and c_check_flag = '1' and nvl(c_del_status, '0') = "
                                   "'0' and nvl(c_deal_flag, '0') = '0' order by l_busin_no",
        binds);
    if (rows.rowCount() == 0) {
        throw MavuError(QStringLiteral("批号[%1]没有未复核的划转记录,不能复核").arg(batchNo));
    }
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        const QString code = text(rows, r, 1);
        checkCode(code);
        const Leg leg = storedLeg(rows, r);
        RequireAssetRight(context, leg.asset, '3');
        RequireAssetRight(context, leg.targetAsset, '3');
        // Column 10 is the operator who entered the leg. Reviewing one's own entry needs the extra
        // permission check; for anyone else it is not asked.
        if (rows.integer(r, 10) == context.operatorNo) {
            RequireOwnReviewAllowed(context.database);
        }
        // Flag "3" approves: the source must cover the amount now, and the cash moves after the
        // row is updated. Flag "4" skips both steps and records only the decision, the reviewer
        // and the memo.
        if (flag == u"3") {
            checkSourceCovers(context.database, leg);
        }
        Binds update;
        update.set("busin", Value::integer(leg.businNo));
        update.set("flag", Value::text(flag.toStdString()));
        update.set("op", Value::integer(context.operatorNo));
        update.set("cmemo", RequestTextValue(context, "vc_check_memo"));
        // Used to date the review with the business date of the source fund instead of the
        // calendar day.
        update.set("fund", Value::integer(leg.fund));
        context.database.execute(
            "update tcashbusiness set c_check_flag = :flag, l_check_date = (select l_business_date from tfundinfo "
            "where l_fund_id = :fund), l_check_time = sf_get_inttime, l_check_operator = :op, vc_check_memo = :cmemo "
            "where l_busin_no = :busin and c_check_flag = '1'",
            &update);
        if (flag == u"3") {
            applyLeg(context.database, leg, code);
        }
    }
    // Reports the lowest business number of the reviewed legs and returns the request's own flag
    // as the check state.
    answer(context, flag, rows.integer(0, 0), batchNo);
    return 0;
}

int serveMoveAsset(ServiceContext& context) {
    // Runs before the flag is examined, so the cash checks that follow see balances in which due
    // forward legs have already moved. It happens even for a request that is then refused for its
    // flag.
    BookDueCashMoves(context.database);
    const QString flag = RequestText(context, QStringLiteral("c_check_flag"));
    // In the request "2" means a new entry, whether or not it will need review; the flag stored in
    // the row is decided in enter.
    if (flag == u"2") {
        return enter(context);
    }
    if (flag == u"3" || flag == u"4") {
        return review(context, flag);
    }
    throw MavuError(QString::fromLatin1(kService) + QStringLiteral("：复核标志[") + flag + QStringLiteral("]有误"));
}

} // namespace

void BookDueCashMoves(mavu::sql::Database& db) {
    BookDueCashEffects(db);
    // Selects forward legs that are approved ('3') or needed no review ('2') and whose day has
    // come by the source fund's business date, the same date applyLeg compares with. Being later
    // than l_date is what excludes legs that were due on entry and so were booked right away.
    const mavu::sql::ResultSet due = db.query(
        std::string(kLegColumns) + "a where vc_busin_opflag in ('107', '112') and c_check_flag in ('2', '3') and "
                                   "nvl(c_del_status, '0') = '0' and nvl(c_deal_flag, '0') = '0' and "
                                   "l_operate_enable_date > l_date and l_operate_enable_date <= (select "
                                   "l_business_date from tfundinfo f where f.l_fund_id = a.l_fund_id) order by "
                                   "l_busin_no");
    for (size_t r = 0; r < due.rowCount(); ++r) {
        // The source's cover is not checked again here; that was done when the leg was entered or
        // approved.
        applyLeg(db, storedLeg(due, r), text(due, r, 1));
    }
}

void registerMoveAssetServices() {
    // The handler is registered inside the LoggedCashService wrapper, so requests reach
    // serveMoveAsset through it.
    ServiceRegistry::instance().registerService(QString::fromLatin1(kService),
                                                LoggedCashService(serveMoveAsset, "tcashbusiness"));
}

void unregisterMoveAssetServices() {
    ServiceRegistry::instance().unregisterService(QString::fromLatin1(kService));
}
