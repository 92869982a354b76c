/*
 * Moves quantities between instance holdings in tinstancestock, one detail of the request after
 * another. For each detail, move parses the record, builds one set of binds and hands both to
 * bookDetail, which checks rights and quantity, shifts the combi holding in tunitstock if the
 * combis differ, and then changes the two instance rows. The where clauses from holdingKey and
 * unitKey rely on the bind names that detailBinds sets. A Refusal ends only its own detail and is
 * listed in the reply, while the other details are still booked; other exceptions leave move.
 */
#include "platform/middleware/InstanceMoveServices.h"

#include <optional>

#include <QStringList>

#include "platform/middleware/InstanceHolding.h"
#include "platform/middleware/ServiceRegistry.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/middleware/StockCover.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

const QString kMove = QStringLiteral("svc_mavu_insmove");

/// Why one detail is not booked; it goes into the reply next to the detail's index.
struct Refusal {
    QString reason;
};

/// One detail of the request, read from its twelve fields.
struct MoveDetail {
    qint64 instance = 0;
    qint64 combi = 0;
    QString holder;
    QString seat;
    QString code;
    QString flag;
    QString invest;
    qint64 targetInstance = 0;
    qint64 targetCombi = 0;
    Value quantity; ///< exact
};

// Reads an identifier, ignoring blanks around it. Empty, non-numeric and overflowing text is
// refused with `what` naming the field; 0 and negative numbers pass and can only fail later, when
// no row matches.
qint64 wholeNumber(const QString& text, const char* what) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok) {
        throw Refusal{QStringLiteral("%1[%2]有误").arg(QString::fromUtf8(what), text)};
    }
    return value;
}

/// The key columns default to a blank where the holding has no stockholder or seat.
QString keyText(const QString& text) {
    // Oracle treats an empty text as null, and a comparison with null matches no row, so the keys
    // in kRest would otherwise miss such holdings.
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

MoveDetail parseDetail(ServiceContext& context, const QString& record) {
    const QStringList fields = record.split(QLatin1Char('|'));
    // split keeps empty parts, so an empty holder or seat still counts as a field.
    if (fields.size() != 12) {
        throw Refusal{QStringLiteral("划转明细格式有误")};
    }
    MoveDetail detail;
    detail.instance = wholeNumber(fields[0], "源实例");
    detail.combi = wholeNumber(fields[1], "源组合");
    detail.holder = keyText(fields[2]);
    detail.seat = keyText(fields[3]);
    detail.code = fields[4];
    detail.flag = fields[5];
    // Fields 6 and 7 are not read, but they must be present for the count of twelve.
    detail.invest = fields[8];
    detail.targetInstance = wholeNumber(fields[9], "目标实例");
    detail.targetCombi = wholeNumber(fields[10], "目标组合");
    // A whole number of units above 0, within the holding's column.
    const std::optional<Value> quantity = ExactAmount(
        context.database, fields[11], {"tinstancestock", "l_current_amount"}, AmountSign::Positive, WhenEmpty::Refused);
    if (!quantity) {
        throw Refusal{QStringLiteral("划转数量[%1]有误").arg(fields[11])};
    }
    detail.quantity = *quantity;
    // The rest of the key is shared by both sides, so equal instance and combi would mean the same
    // row. A move that changes only one of the two is allowed.
    if (detail.instance == detail.targetInstance && detail.combi == detail.targetCombi) {
        throw Refusal{QStringLiteral("源和目标为同一实例持仓")};
    }
    return detail;
}

// Sets the names used by the statements of one detail. Holder, seat, code, flag and invest type
// exist once because source and target share them; only instance and combi have a second, "t"
// version.
Binds detailBinds(const MoveDetail& detail, int fund, int operatorNo, qint64 date) {
    Binds binds;
    binds.set("fund", Value::integer(fund));
    binds.set("inst", Value::integer(detail.instance));
    binds.set("combi", Value::integer(detail.combi));
    binds.set("tinst", Value::integer(detail.targetInstance));
    binds.set("tcombi", Value::integer(detail.targetCombi));
    binds.set("holder", Value::text(detail.holder.toStdString()));
    binds.set("seat", Value::text(detail.seat.toStdString()));
    binds.set("code", Value::text(detail.code.toStdString()));
    binds.set("flag", Value::text(detail.flag.toStdString()));
    binds.set("invest", Value::text(detail.invest.toStdString()));
    binds.set("qty", detail.quantity);
    binds.set("op", Value::integer(operatorNo));
    binds.set("date", Value::integer(date));
    return binds;
}

// The part of the key common to tinstancestock and tunitstock, and to both sides of a move.
const char* const kRest = " and l_fund_id = :fund and vc_stockholder_id = :holder and vc_bind_seat = :seat and "
                          "vc_inter_code = :code and c_invest_type = :invest and c_position_flag = :flag";

// The arguments are bind names and not values: "inst" with "combi" selects the source row, "tinst"
// with "tcombi" the target row. They become part of the SQL text, so pass constants only.
std::string holdingKey(const char* instance, const char* combi) {
    return std::string(" where l_batch_serial_no = :") + instance + " and l_basecombi_id = :" + combi + kRest;
}

// Unlike holdingKey this includes the date, so :date must be bound and only that day's row of
// tunitstock is touched.
std::string unitKey(const char* combi) {
    return std::string(" where l_date = :date and l_basecombi_id = :") + combi + kRest;
}

// `instance` is a bind name, so the same query serves both sides. The join gives 0 both for an
// unknown instance and for an operator without the account group's right, hence the one text for
// both.
void checkRight(ServiceContext& context, const Binds& binds, const char* instance) {
    const mavu::sql::ResultSet right = context.database.query(
        std::string("select count(*) from mavutradeinstance i, mavuaccountrights r where i.l_instance_id = :") +
            instance + " and r.l_account_group_id = i.l_account_group_id and r.l_operator_no = :op",
        binds);
    if (right.integer(0, 0) == 0) {
        throw Refusal{QStringLiteral("交易实例不存在或操作员没有其账户组的权限")};
    }
}

/// The source holding's unfrozen quantity; a move out of the combi leaves today's buys of shares and ETFs behind.
Value movableQuantity(ServiceContext& context, Binds& binds, bool otherCombi) {
    // With 1000 held, 200 frozen and 300 bought today, a share can give 500 to another combi but
    // 800 within its own. The bind is added to the caller's set and stays there.
    binds.set("other", Value::integer(otherCombi ? 1 : 0));
    const mavu::sql::ResultSet row = context.database.query(
        "select nvl(l_current_amount, 0) - nvl(l_freezed_amount, 0) - case when :other = 1 and (select "
        "max(c_stock_type) from tstockinfo where vc_inter_code = :code) in ('1', 'F') then nvl(l_buy_amount, 0) else "
        "0 end from tinstancestock" +
            holdingKey("inst", "combi"),
        binds);
    // A missing row gets its own reason instead of counting as a quantity of 0.
    if (row.rowCount() == 0) {
        throw Refusal{QStringLiteral("源实例持仓不存在")};
    }
    return row.value(0, 0);
}

/// A figure of the combi holding; empty when it has no row.
std::optional<Value> unitFigure(ServiceContext& context, const Binds& binds, const char* combi, const char* figure) {
    // `figure` is placed in the statement as an SQL expression, so it can be more than a column
    // name; it must be a constant of the code.
    const mavu::sql::ResultSet row =
        context.database.query(std::string("select ") + figure + " from tunitstock" + unitKey(combi), binds);
    return row.rowCount() == 0 ? std::nullopt : std::optional(row.value(0, 0));
}

/// The combi holding's quantity moves with its costs, each in proportion to the quantity; the units leave the source
/// combi's usable quantity, never its frozen units.
void moveCombiHolding(ServiceContext& context, Binds& binds, const Value& quantity) {
    // Both refusals come before the insert below, which is the first write of a detail that
    // changes combi.
    const std::optional<Value> movable = unitFigure(context, binds, "combi", kMovableUnits);
    if (!movable) {
        throw Refusal{QStringLiteral("源组合持仓数量不足")};
    }
    if (CompareAmounts(*movable, quantity) < 0) {
        throw Refusal{StockMoveShortText()};
    }
    // Only the existence of the row matters here. The new row gets its keys and no figures, which
    // is why the updates below wrap each figure in nvl.
    if (!unitFigure(context, binds, "tcombi", "l_current_amount")) {
        context.database.execute("insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, "
                                 "c_invest_type, vc_stockholder_id, vc_bind_seat, c_position_flag) values (:date, "
                                 ":fund, :tcombi, :code, :invest, :holder, :seat, :flag)",
                                 &binds);
    }
    // Read before the updates, because they change the quantity divided by. Moving 1 of 3 units
    // with an invested amount of 100.00 gives 33.33.
    const mavu::sql::ResultSet costs =
        context.database.query("select round(nvl(en_untransfered_invest, 0) * :qty / l_current_amount, 2), "
                               "round(nvl(en_current_cost, 0) * :qty / l_current_amount, 2) from tunitstock" +
                                   unitKey("combi"),
                               binds);
    binds.set("invest_cost", costs.value(0, 0));
    binds.set("current_cost", costs.value(0, 1));
    // The same rounded costs are taken from one side and added to the other, so the total is kept:
    // 100.00 becomes 66.67 and 33.33.
    for (const auto& [combi, sign] : {std::pair{"combi", "-"}, std::pair{"tcombi", "+"}}) {
        context.database.execute(std::string("update tunitstock set l_current_amount = nvl(l_current_amount, 0) ") +
                                     sign + " :qty, en_untransfered_invest = nvl(en_untransfered_invest, 0) " + sign +
                                     " :invest_cost, en_current_cost = nvl(en_current_cost, 0) " + sign +
                                     " :current_cost" + unitKey(combi),
                                 &binds);
    }
}

// Books one detail, or throws a Refusal. The operator needs the right on both instances, not just
// on the source.
void bookDetail(ServiceContext& context, const MoveDetail& detail, Binds& binds) {
    checkRight(context, binds, "inst");
    checkRight(context, binds, "tinst");
    const bool otherCombi = detail.targetCombi != detail.combi;
    if (CompareAmounts(movableQuantity(context, binds, otherCombi), detail.quantity) < 0) {
        throw Refusal{QStringLiteral("可划数量不足")};
    }
    // Every check is made before the first write, so a refused detail leaves nothing behind.
    if (otherCombi) {
        moveCombiHolding(context, binds, detail.quantity);
    }
    const mavu::sql::ResultSet target =
        context.database.query("select count(*) from tinstancestock" + holdingKey("tinst", "tcombi"), binds);
    // The target row is created with its keys and market only; ChangeInstanceHolding then builds
    // its figures up from nothing.
    if (target.integer(0, 0) == 0) {
        context.database.execute(
            "insert into tinstancestock (l_batch_serial_no, l_date, l_fund_id, l_basecombi_id, c_market_no, "
            "vc_inter_code, c_invest_type, c_position_flag, vc_stockholder_id, vc_bind_seat) select :tinst, :date, "
            ":fund, :tcombi, (select max(c_market_no) from tstockinfo where vc_inter_code = :code), :code, :invest, "
            ":flag, :holder, :seat from dual",
            &binds);
    }
    // The moved units take their holding cost with them; the realised profit stays on both sides.
    const std::string source = holdingKey("inst", "combi");
    const Value in = *binds.find("qty");
    const Value out = NegatedAmount(detail.quantity);
    // Both costs are taken before either row changes, since they depend on the source's present
    // figures. With an invested amount of 10000, 800 units held and 200 sold, moving 100 units
    // gives 100 * 10000 / 1000 = 1000, and -1000 for the way out.
    const Value movedIn = InstanceUnitsCost(context.database, source, binds, in);
    const Value movedOut = InstanceUnitsCost(context.database, source, binds, out);
    const Value none = Value::integer(0);
    ChangeInstanceHolding(context.database, source, binds, out, movedOut, none);
    ChangeInstanceHolding(context.database, holdingKey("tinst", "tcombi"), binds, in, movedIn, none);
}

// Answers -1 only when the fund or the count is unusable, and then books nothing. Otherwise it
// answers 0 even if every detail was refused, so a caller has to look at ErrCount.
int move(ServiceContext& context) {
    int fund = 0;
    int count = 0;
    if (!context.request.GetItem(QStringLiteral("l_fund_id"), fund) ||
        !context.request.GetItem(QStringLiteral("l_move_count"), count) || count < 0) {
        context.reply.Add(QStringLiteral("ErrMsg"), QStringLiteral("划转请求的基金或划转个数有误"));
        return -1;
    }
    // Read once, so all details of a request work on the same day's combi holdings.
    const qint64 date = context.database.query("select l_init_date from tsysteminfo").integer(0, 0);
    QStringList failures;
    // The details are booked in order, and a later one sees what earlier ones have moved: units
    // brought in by detail 0 can be passed on by detail 1.
    for (int index = 0; index < count; ++index) {
        QString record;
        try {
            if (!context.request.GetItem(QStringLiteral("vc_record_%1").arg(index), record)) {
                throw Refusal{QStringLiteral("缺少划转明细")};
            }
            const MoveDetail detail = parseDetail(context, record);
            Binds binds = detailBinds(detail, fund, context.operatorNo, date);
            bookDetail(context, detail, binds);
        } catch (const Refusal& refusal) {
            // The reason carries the detail's index in the request, because the reply numbers the
            // failures on their own: if only detail 1 is refused, vc_record_0 of the reply begins
            // with "1|".
            failures.append(QString::number(index) + QLatin1Char('|') + refusal.reason);
        }
    }
    context.reply.Add(QStringLiteral("ErrCount"), int(failures.size()));
    for (int j = 0; j < failures.size(); ++j) {
        context.reply.Add(QStringLiteral("vc_record_%1").arg(j), failures[j]);
    }
    return 0;
}

} // namespace

void registerInstanceMoveServices() {
    ServiceRegistry::instance().registerService(kMove, move);
}

void unregisterInstanceMoveServices() {
    ServiceRegistry::instance().unregisterService(kMove);
}
