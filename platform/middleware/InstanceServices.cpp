/*
 * Adjusts one tinstancestock row at the request of a client, and for quantity changes the combi's
 * tunitstock row as well when asked. The request is first read into a single Binds set, which then
 * passes through the checks and every statement; later steps add the business date and the sign to
 * it, so their order matters. The operation type chooses between a change of quantity and a change
 * of cost and profit. Whatever is not acceptable is thrown as a Refusal before the first write and
 * ends as ErrCode 1 in the reply, while other exceptions leave the handler.
 */
#include "platform/middleware/InstanceServices.h"

#include <optional>

#include "platform/base/MavuError.h"
#include "platform/middleware/InstanceHolding.h"
#include "platform/middleware/ServiceRegistry.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

const QString kAdjust = QStringLiteral("svc_mavu_insAdjust");

/// A refusal of the request, told to the caller in the reply's ErrMsg.
struct Refusal {
    QString message;
};

QString item(const ServiceContext& context, const char* name) {
    QString value;
    context.request.GetItem(QString::fromLatin1(name), value);
    return value;
}

int integerItem(const ServiceContext& context, const char* name) {
    int value = 0;
    if (!context.request.GetItem(QString::fromLatin1(name), value)) {
        // The raw text is read again for the message, so the caller sees what was sent and not a
        // converted number.
        throw Refusal{QStringLiteral("参数%1[%2]有误").arg(QString::fromLatin1(name), item(context, name))};
    }
    return value;
}

/// A decimal item as its exact number, booked into the instance holding's `column`; an absent item is 0.
Value numberItem(const ServiceContext& context, const char* name, const char* column) {
    const QString text = item(context, name);
    // The sign is left open here because a cost or profit adjustment may be negative. Only the
    // quantity is held to 0 or more, later in adjustQuantity.
    const std::optional<Value> number =
        ExactAmount(context.database, text, {"tinstancestock", column}, AmountSign::Any, WhenEmpty::Zero);
    if (!number) {
        throw Refusal{QStringLiteral("参数%1[%2]有误").arg(QString::fromLatin1(name), text)};
    }
    return *number;
}

Value textValue(const QString& text) {
    return Value::text(text.toStdString());
}

/// The binds naming the holding of the request.
Binds holdingBinds(const ServiceContext& context) {
    // The names set here are the ones kHoldingKey, kUnitKey and the inserts refer to, so a renamed
    // bind must be changed in all of them. The date and sign binds are still missing at this
    // point.
    Binds binds;
    binds.set("inst", Value::integer(integerItem(context, "l_instance_id")));
    binds.set("fund", Value::integer(integerItem(context, "l_fund_id")));
    binds.set("combi", Value::integer(integerItem(context, "l_combi_id")));
    binds.set("code", textValue(item(context, "vc_inter_code")));
    binds.set("invest", textValue(item(context, "c_invest_type")));
    binds.set("flag", textValue(item(context, "c_position_flag")));
    // The key columns default to a blank where the holding has no stockholder or seat.
    const QString holder = item(context, "vc_stockholder_id");
    const QString seat = item(context, "vc_bind_seat");
    // Oracle treats an empty string as null, and a comparison with null matches no row. Without
    // the blank, a holding that has no stockholder or seat would never be found.
    binds.set("holder", textValue(holder.isEmpty() ? QStringLiteral(" ") : holder));
    binds.set("seat", textValue(seat.isEmpty() ? QStringLiteral(" ") : seat));
    binds.set("amount", numberItem(context, "en_adjust_amount", "l_current_amount"));
    binds.set("cost", numberItem(context, "en_adjuct_invest", "en_begin_invest"));
    binds.set("profit", numberItem(context, "en_adjust_profit", "en_begin_total_profit"));
    // checkInstance matches this number against the rights table, so the right tested is that of
    // the session's operator and not of a number in the request.
    binds.set("op", Value::integer(context.operatorNo));
    return binds;
}

// Has no date, so an instance has one row per key whatever the day. The row's l_date is written on
// insert but plays no part in finding it.
const char* const kHoldingKey = " where l_batch_serial_no = :inst and l_fund_id = :fund and l_basecombi_id = :combi "
                                "and vc_inter_code = :code and c_invest_type = :invest and c_position_flag = :flag "
                                "and vc_stockholder_id = :holder and vc_bind_seat = :seat";
// Unlike the instance key this one includes the date, so it can be used only after adjust has set
// that bind. It does not include the fund, though insertCombiHolding stores it.
const char* const kUnitKey = " where l_basecombi_id = :combi and vc_inter_code = :code and c_invest_type = :invest "
                             "and c_position_flag = :flag and vc_stockholder_id = :holder and vc_bind_seat = :seat "
                             "and l_date = :date";

// Asks in two steps so that an unknown instance and a missing right get different messages. Since
// count(*) returns one row even when nothing matches, the cell can be read without a row check.
void checkInstance(ServiceContext& context, const Binds& binds) {
    const mavu::sql::ResultSet found =
        context.database.query("select count(*) from mavutradeinstance i where i.l_instance_id = :inst", binds);
    if (found.integer(0, 0) == 0) {
        throw Refusal{QStringLiteral("交易实例[%1]不存在").arg(item(context, "l_instance_id"))};
    }
    const mavu::sql::ResultSet right = context.database.query(
        "select count(*) from mavutradeinstance i, mavuaccountrights r where i.l_instance_id = :inst "
        "and r.l_account_group_id = i.l_account_group_id and r.l_operator_no = :op",
        binds);
    if (right.integer(0, 0) == 0) {
        throw Refusal{QStringLiteral("操作员[%1]没有该交易实例所属账户组的权限").arg(context.operatorNo)};
    }
}

/// The holding's current and sold quantity, exact; none when the row is absent.
std::optional<std::pair<Value, Value>> holding(ServiceContext& context, const Binds& binds) {
    const mavu::sql::ResultSet row = context.database.query(
        std::string("select nvl(l_current_amount, 0), nvl(l_sale_amount, 0) from tinstancestock") + kHoldingKey, binds);
    if (row.rowCount() == 0) {
        return std::nullopt;
    }
    return std::pair{row.value(0, 0), row.value(0, 1)};
}

/// The combi's current quantity, exact; none when the row is absent.
std::optional<Value> combiQuantity(ServiceContext& context, const Binds& binds) {
    const mavu::sql::ResultSet row =
        context.database.query(std::string("select nvl(l_current_amount, 0) from tunitstock") + kUnitKey, binds);
    return row.rowCount() == 0 ? std::nullopt : std::optional<Value>(row.value(0, 0));
}

// Writes only the key columns, the date and the market. The quantity and amounts are left to the
// column defaults, which is why the reads treat null as 0. The max() reduces several tstockinfo
// rows of one code to a single market and gives null when there is none, so the row is still
// inserted.
void insertHolding(ServiceContext& context, Binds& binds) {
    context.database.execute(
        "insert into tinstancestock (l_batch_serial_no, l_date, l_fund_id, l_basecombi_id, c_market_no, "
        "vc_inter_code, c_invest_type, c_position_flag, vc_stockholder_id, vc_bind_seat) select :inst, :date, :fund, "
        ":combi, (select max(c_market_no) from tstockinfo where vc_inter_code = :code), :code, :invest, :flag, "
        ":holder, :seat from dual",
        &binds);
}

void insertCombiHolding(ServiceContext& context, Binds& binds) {
    context.database.execute("insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, "
                             "c_invest_type, vc_stockholder_id, vc_bind_seat, c_position_flag) values (:date, :fund, "
                             ":combi, :code, :invest, :holder, :seat, :flag)",
                             &binds);
}

/// The signed quantity and the change of holding cost a request of operation "1" or "2" states: its invested-amount
/// change is the cost change scaled by (C + S) / C of the holding before the change, and a decrease takes it off.
std::pair<Value, Value> statedChange(ServiceContext& context, Binds& binds, bool increase) {
    // The sign stays in the shared set after this call, and the tunitstock update at the end of
    // adjustQuantity uses it.
    binds.set("sign", Value::integer(increase ? 1 : -1));
    // Needs an existing row, so a new holding is inserted first. With C = 600, S = 400 and a cost
    // item of 100 on an increase, it gives 100 * 600 / 1000 = 60, and scaling 60 by 1000 / 600
    // gives back 100. When C is 0 the decode takes the item as it stands, which also avoids
    // dividing by zero on a fresh row. On a decrease both results change sign.
    const mavu::sql::ResultSet change = context.database.query(
        std::string("select :sign * :amount, round(:sign * decode(nvl(l_current_amount, 0), 0, :cost, :cost * "
                    "l_current_amount / (l_current_amount + nvl(l_sale_amount, 0))), 4) from tinstancestock") +
            kHoldingKey,
        binds);
    return {change.value(0, 0), change.value(0, 1)};
}

/// Operations "1" and "2": the quantity and the holding cost, and the combi's row when asked.
void adjustQuantity(ServiceContext& context, Binds& binds, bool increase, bool combiToo) {
    // holdingBinds has read the item exactly (absent: 0).
    const Value amount = *binds.find("amount");
    if (AmountSignOf(amount) < 0) {
        throw Refusal{QStringLiteral("调整数量不能小于0")};
    }
    const std::optional<std::pair<Value, Value>> current = holding(context, binds);
    // An absent row counts as too little for a decrease, so the insert further down is reached
    // only by an increase. Taking 500 from a holding of 500 passes and leaves 0; taking 501 is
    // refused.
    if (!increase && (!current || CompareAmounts(current->first, amount) < 0)) {
        throw Refusal{QStringLiteral("调整数量大于实例持仓的当前数量")};
    }
    // The combi's row is read and tested before the instance row is touched. Moved below the
    // writes, a refusal over the combi would come after the instance had already changed.
    const std::optional<Value> combi = combiToo ? combiQuantity(context, binds) : std::nullopt;
    if (combiToo && !increase && (!combi || CompareAmounts(*combi, amount) < 0)) {
        throw Refusal{QStringLiteral("调整数量大于组合持仓的当前数量")};
    }
    if (!current) {
        insertHolding(context, binds);
    }
    const auto [units, cost] = statedChange(context, binds, increase);
    // The profit item goes along with operations "1" and "2" too, not only with "3".
    ChangeInstanceHolding(context.database, kHoldingKey, binds, units, cost, *binds.find("profit"));
    if (!combiToo) {
        return;
    }
    // Only an increase gets here without a row, since a decrease was refused above.
    if (!combi) {
        insertCombiHolding(context, binds);
    }
    context.database.execute(
        std::string("update tunitstock set l_current_amount = nvl(l_current_amount, 0) + :sign * :amount") + kUnitKey,
        &binds);
}

/// Operation "3": the holding cost and the realised profit.
void adjustCostAndProfit(ServiceContext& context, Binds& binds) {
    const std::optional<std::pair<Value, Value>> current = holding(context, binds);
    if (!current) {
        throw Refusal{QStringLiteral("实例持仓不存在,不能调整成本或收益")};
    }
    const auto& [quantity, sold] = *current;
    // With nothing held but something sold, the scaling by (C + S) / C would divide by zero. A
    // cost item of 0 still passes, so the profit of a sold-out holding can be adjusted. A row with
    // neither held nor sold quantity passes as well.
    if (AmountSignOf(quantity) == 0 && AmountSignOf(sold) != 0 && AmountSignOf(*binds.find("cost")) != 0) {
        throw Refusal{QStringLiteral("实例持仓的当前数量为0,不能调整成本")};
    }
    // The quantity change is 0 and the cost item is handed over unscaled, because here it already
    // states the change of holding cost. Operations "1" and "2" have to convert it through
    // statedChange first.
    ChangeInstanceHolding(context.database, kHoldingKey, binds, Value::integer(0), *binds.find("cost"),
                          *binds.find("profit"));
}

int adjust(ServiceContext& context) {
    try {
        Binds binds = holdingBinds(context);
        checkInstance(context, binds);
        // Set before the dispatch because the tunitstock key and both inserts need it.
        binds.set("date", Value::integer(context.database.query("select l_init_date from tsysteminfo").integer(0, 0)));
        const QString type = item(context, "c_operator_type").trimmed();
        if (type == u"1" || type == u"2") {
            // Anything other than "1" in c_combi_changed, an empty item included, leaves the
            // combi's row alone.
            adjustQuantity(context, binds, type == u"1", item(context, "c_combi_changed").trimmed() == u"1");
        } else if (type == u"3") {
            adjustCostAndProfit(context, binds);
        } else {
            throw Refusal{QStringLiteral("操作类型[%1]有误").arg(type)};
        }
    } catch (const Refusal& refusal) {
        context.reply.Add(QStringLiteral("ErrCode"), 1);
        context.reply.Add(QStringLiteral("ErrMsg"), refusal.message);
        // A refusal also returns 0; the caller tells it from success by ErrCode alone.
        return 0;
    }
    context.reply.Add(QStringLiteral("ErrCode"), 0);
    return 0;
}

} // namespace

void registerInstanceServices() {
    ServiceRegistry::instance().registerService(kAdjust, adjust);
}

void unregisterInstanceServices() {
    ServiceRegistry::instance().unregisterService(kAdjust);
}
