/*
 * Serves four requests that create, change, empty and merge combis, through SQL built with named
 * binds. A handler reads its items from the request, checks that the rows exist and that the
 * operator holds the right, and refuses by throwing MavuError. Creating and changing share one
 * table of optional columns, so fields the request does not hold stay out of the statement.
 * Merging turns the request's lines into position keys and moves the positions one after another.
 * The handlers keep no state of their own between calls, and one list of names and functions
 * drives both registering and unregistering.
 */
#include "platform/middleware/CombiServices.h"

#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QStringList>

#include "platform/base/MavuError.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/middleware/StockCover.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

// Decides how columnValue turns request text into a bind: Text is bound as it came, while Integer
// and Real both go through ExactAmount, which is given the column name to check against.
enum class Kind { Text, Integer, Real };

/// The combi positions merge into, with its fund and asset unit.
struct RCombiTarget {
    int combi = 0;
    int fund = 0;
    int asset = 0;
};

struct CombiColumn {
    const char* name;
    Kind kind;
};

// Each name serves three times: as the request item, as the tcombi column and as the bind name, so
// the three must be spelled alike. An entry added here takes effect in both addCombi and
// modifyCombiState. Columns those two list themselves, such as vc_combi_no, must stay out, because
// a column named twice makes the statement fail.
constexpr CombiColumn kCommonColumns[] = {
    {"l_param_id", Kind::Integer},       {"c_invest_type", Kind::Text},         {"vc_stocktype_right", Kind::Text},
    {"vc_entrdire_right", Kind::Text},   {"c_combi_class", Kind::Text},         {"en_fund_value_ratio", Kind::Real},
    {"vc_combi_identifier", Kind::Text}, {"vc_permit_market", Kind::Text},      {"vc_permit_busin_class", Kind::Text},
    {"l_exponent_id", Kind::Integer},    {"c_futures_invest_type", Kind::Text}, {"vc_ws_tradelevel", Kind::Text},
    {"vc_wx_tradelevel", Kind::Text},    {"vc_apply_busin_class", Kind::Text},  {"c_fair_trade", Kind::Text},
    {"l_bid_combi_id", Kind::Integer},   {"l_bail_combi_id", Kind::Integer},    {"vc_remark", Kind::Text},
};

QString text(const ServiceContext& context, const char* name) {
    return RequestText(context, QString::fromLatin1(name));
}

// Asks only whether the request holds the item; the value read is dropped. bindCommon relies on
// this to tell a field that was not sent from one to be written.
bool has(const ServiceContext& context, const char* name) {
    QString value;
    return context.request.GetItem(QString::fromLatin1(name), value);
}

Value textValue(const QString& value) {
    return Value::text(value.toStdString());
}

// Text columns are bound unchecked. For the numeric kinds the empty case has to be settled before
// ExactAmount, which is told to refuse empty text; an empty l_bid_combi_id therefore becomes a
// null instead of an error.
Value columnValue(const ServiceContext& context, const CombiColumn& column) {
    const QString value = text(context, column.name);
    if (column.kind == Kind::Text) {
        return textValue(value);
    }
    if (value.isEmpty()) {
        return Value();
    }
    // Plain decimal text within the column's precision and scale (an integer column takes no fraction), exactly.
    const std::optional<Value> number =
        ExactAmount(context.database, value, {"tcombi", column.name}, AmountSign::Any, WhenEmpty::Refused);
    if (!number) {
        throw MavuError(context.service + QStringLiteral("：") + QString::fromLatin1(column.name) +
                        QStringLiteral("[") + value + QStringLiteral("]有误"));
    }
    return *number;
}

/// Binds the common fields the request holds and lists their columns.
QStringList bindCommon(const ServiceContext& context, Binds& binds) {
    QStringList columns;
    for (const CombiColumn& column : kCommonColumns) {
        // A field the request lacks gets neither a column nor a bind. An update then leaves its
        // stored value alone, and an insert leaves it to the column's default.
        if (has(context, column.name)) {
            columns.append(QString::fromLatin1(column.name));
            binds.set(column.name, columnValue(context, column));
        }
    }
    return columns;
}

// A missing row and a null value both count as off. After trimming, "1" and "true" in any letter
// case count as on, and any other text, such as "yes", is off.
bool systemParameterOn(ServiceContext& context, int number) {
    Binds binds;
    binds.set("no", Value::integer(number));
    const mavu::sql::ResultSet found =
        context.database.query("select vc_value from tsysparameter where l_serial_no = :no", binds);
    if (found.rowCount() == 0 || found.isNull(0, 0)) {
        return false;
    }
    const QString value = QString::fromUtf8(found.text(0, 0)).trimmed();
    return value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0;
}

/// Layer-3 rights on the new combi copied from the own asset-unit rows of the operators that take them, and of
/// the caller.
void grantCombiRights(ServiceContext& context, int asset, int combi) {
    Binds binds;
    binds.set("asset", Value::integer(asset));
    binds.set("combi", Value::integer(combi));
    binds.set("op", Value::integer(context.operatorNo));
    // With the parameter on, each operator owning a layer-2 row for the asset unit gets a layer-3
    // row. With it off, suppose operators 5, 7 and 9 own such rows, only 7 has
    // c_combi_asset_rights '1' and 5 is the caller: 5 and 7 get rows, 9 does not. The rights text
    // is copied unchanged, and rows held by a role are left out by l_role_id = -1.
    const std::string taking = systemParameterOn(context, 61054)
                                   ? std::string("(1 = 1)")
                                   : std::string("(b.c_combi_asset_rights = '1' or b.l_operator_no = :op)");
    context.database.execute("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, "
                             "l_basecombi_id, vc_rights) select -1, b.l_operator_no, '3', a.l_fund_id, "
                             "a.l_asset_id, :combi, a.vc_rights from topfundright a, toperator b where "
                             "a.l_asset_id = :asset and a.c_layer = '2' and a.l_operator_no = b.l_operator_no and "
                             "a.l_role_id = -1 and " +
                                 taking,
                             &binds);
}

int addCombi(ServiceContext& context) {
    const int fund = RequestInteger(context, QStringLiteral("l_fund_id"), QStringLiteral("产品序号"));
    const int asset = RequestInteger(context, QStringLiteral("l_asset_id"), QStringLiteral("资产单元序号"));
    Binds binds;
    binds.set("l_fund_id", Value::integer(fund));
    binds.set("l_asset_id", Value::integer(asset));
    // Matches unit and fund together, so an existing unit under another fund is refused as well.
    // The two binds are named after their columns because the insert further down uses the same
    // Binds object.
    if (context.database
            .query("select count(*) from tasset where l_asset_id = :l_asset_id and l_fund_id = :l_fund_id", binds)
            .integer(0, 0) == 0) {
        throw MavuError(QStringLiteral("资产单元[%1]不存在").arg(asset));
    }
    // The right is asked for at layer 2, the asset unit, since the combi does not exist yet. The
    // handlers for existing combis ask at layer 3.
    if (!OperatorOperates(context, "2", asset)) {
        throw MavuError(QStringLiteral("操作员[%1]没有资产单元[%2]的操作权限").arg(context.operatorNo).arg(asset));
    }
    if (text(context, "vc_combi_no").isEmpty()) {
        throw MavuError(context.service + QStringLiteral("：组合编号不能为空"));
    }
    // Drawn after the checks above, so those refusals use up no number. bindCommon can still
    // refuse a value afterwards; the sequence does not take a number back, so that leaves a gap
    // but never a duplicate.
    const int combi = static_cast<int>(context.database.query("select seqcombiid.nextval from dual").integer(0, 0));
    QStringList columns = bindCommon(context, binds);
    // c_combi_type stands in for the class only when c_combi_class was not sent. Without the test
    // the column could appear twice in the insert, once from bindCommon and once from here.
    if (!has(context, "c_combi_class")) {
        columns.append(QStringLiteral("c_combi_class"));
        binds.set("c_combi_class", textValue(text(context, "c_combi_type")));
    }
    binds.set("l_combi_id", Value::integer(combi));
    binds.set("vc_combi_no", textValue(text(context, "vc_combi_no")));
    binds.set("vc_combi_name", textValue(text(context, "vc_combi_name")));
    // Column list and value list are joined from the same names, so they cannot drift apart:
    // l_combi_id and l_fund_id give "(l_combi_id, l_fund_id, ...) values (:l_combi_id, :l_fund_id,
    // ...)". A column added to this list needs a bind of the same name. The names are fixed in the
    // code; request text enters through binds only.
    columns << QStringLiteral("l_combi_id") << QStringLiteral("l_fund_id") << QStringLiteral("l_asset_id")
            << QStringLiteral("vc_combi_no") << QStringLiteral("vc_combi_name");
    context.database.execute((QStringLiteral("insert into tcombi (") + columns.join(QStringLiteral(", ")) +
                              QStringLiteral(", c_combi_status, l_setup_date) values (:") +
                              columns.join(QStringLiteral(", :")) + QStringLiteral(", '1', sf_init_date)"))
                                 .toStdString(),
                             &binds);
    grantCombiRights(context, asset, combi);
    context.reply.Add(QStringLiteral("l_combi_id"), combi);
    return 0;
}

/// The combi's class and its own (not public) template, 0 when it has none.
std::pair<QString, int> storedClass(ServiceContext& context, int combi) {
    Binds binds;
    binds.set("combi", Value::integer(combi));
    // The outer join keeps a combi that has no template row, whose two template columns then read
    // 0. No row at all therefore means that the combi itself is absent, which is why other
    // handlers call this function just as an existence check.
    const mavu::sql::ResultSet found = context.database.query(
        "select c.c_combi_class, nvl(p.l_param_id, 0), nvl(p.l_fund_id, 0) from tcombi c, tcombibaseparam p "
        "where c.l_combi_id = :combi and p.l_param_id (+) = c.l_param_id",
        binds);
    if (found.rowCount() == 0) {
        throw MavuError(QStringLiteral("组合[%1]不存在").arg(combi));
    }
    const QString combiClass = found.isNull(0, 0) ? QString() : QString::fromUtf8(found.text(0, 0));
    // A template whose fund is -1 is the public kind and is reported as 0. A row of '2', 15, 7
    // returns class "2" with template 15, while '2', 15, -1 returns class "2" with 0.
    return {combiClass, found.integer(0, 2) == -1 ? 0 : static_cast<int>(found.integer(0, 1))};
}

int modifyCombiState(ServiceContext& context) {
    const int combi = RequestInteger(context, QStringLiteral("l_combi_id"), QStringLiteral("组合序号"));
    // Must be read before the update, which may overwrite both c_combi_class and l_param_id. The
    // test at the end needs the old class and the template the combi had until now.
    const auto [oldClass, ownTemplate] = storedClass(context, combi);
    if (!OperatorOperates(context, "3", combi)) {
        throw MavuError(QStringLiteral("操作员[%1]没有组合[%2]的操作权限").arg(context.operatorNo).arg(combi));
    }
    if (text(context, "vc_combi_no").isEmpty()) {
        throw MavuError(context.service + QStringLiteral("：组合编号不能为空"));
    }
    Binds binds;
    QStringList assignments;
    // bindCommon fills the binds while it supplies the names, so each "column = :column" has its
    // value by the time the statement runs.
    for (const QString& column : bindCommon(context, binds)) {
        assignments.append(column + QStringLiteral(" = :") + column);
    }
    binds.set("l_combi_id", Value::integer(combi));
    binds.set("c_status", textValue(text(context, "c_status")));
    binds.set("vc_combi_no", textValue(text(context, "vc_combi_no")));
    binds.set("vc_combi_name", textValue(text(context, "vc_combi_name")));
    // Oracle treats empty text as null, so an empty c_status falls through nvl and keeps the
    // stored status. Number and name have no such fallback and are overwritten with what was sent.
    assignments << QStringLiteral("c_combi_status = nvl(:c_status, c_combi_status)")
                << QStringLiteral("vc_combi_no = :vc_combi_no") << QStringLiteral("vc_combi_name = :vc_combi_name");
    context.database.execute((QStringLiteral("update tcombi set ") + assignments.join(QStringLiteral(", ")) +
                              QStringLiteral(" where l_combi_id = :l_combi_id"))
                                 .toStdString(),
                             &binds);
    // All three conditions must hold: the stored class was '2', the request itself sends '1', and
    // the template is the combi's own. A public template arrives here as 0 and keeps its detail
    // rows. Only the details go; the tcombibaseparam row stays.
    if (oldClass == u"2" && text(context, "c_combi_class") == u"1" && ownTemplate != 0) {
        Binds param;
        param.set("param", Value::integer(ownTemplate));
        context.database.execute("delete from tcombidetailparam where l_param_id = :param", &param);
    }
    context.reply.Add(QStringLiteral("l_combi_id"), combi);
    return 0;
}

int clearCombiPositions(ServiceContext& context) {
    const int combi = RequestInteger(context, QStringLiteral("l_basecombi_id"), QStringLiteral("组合序号"));
    // Called for its exception on an unknown combi; the result is not needed.
    storedClass(context, combi);
    if (!OperatorOperates(context, "3", combi)) {
        throw MavuError(QStringLiteral("操作员[%1]没有组合[%2]的操作权限").arg(context.operatorNo).arg(combi));
    }
    Binds binds;
    binds.set("combi", Value::integer(combi));
    // Amounts are summed per inter code, not over the whole combi. Rows of 100 and -100 under one
    // code cancel out and pass, but 100 under one code and -100 under another are refused, because
    // each group is non-zero. A code whose amounts are all null also passes, since a null sum is
    // not counted as different from 0.
    if (context.database
            .query("select count(*) from (select vc_inter_code from tunitstock where l_basecombi_id = :combi "
                   "group by vc_inter_code having sum(l_current_amount) <> 0)",
                   binds)
            .integer(0, 0) > 0) {
        throw MavuError(QStringLiteral("组合[%1]尚有持仓，不能复用").arg(combi));
    }
    context.database.execute("delete from tunitstock where l_basecombi_id = :combi", &binds);
    context.reply.Add(QStringLiteral("l_combi_id"), combi);
    return 0;
}

/// The columns of a position that move with its quantity, in proportion.
constexpr const char* kMovedBalances[] = {"en_untransfered_invest", "en_buy_balance", "en_buy_fee",
                                          "en_sale_balance",        "en_sale_fee",    "en_accumulate_profit",
                                          "en_current_cost"};

/// One position line of a merge request: "inter code|invest type|seat|stockholder|quantity|position flag".
struct MergeLine {
    QString interCode;
    QString investType;
    QString seat;
    QString stockholder;
    Value quantity;
    QString positionFlag;
};

// Indexes start at 0, so the first line is item "stock0". Splitting keeps empty fields:
// "A1|1|||500|1" yields six fields with seat and stockholder empty, which positionKey deals with.
// The quantity has to be valid in a ratio merge too, although mergePosition then does not use it.
MergeLine mergeLine(const ServiceContext& context, int index) {
    const QString name = QStringLiteral("stock%1").arg(index);
    const QStringList fields = RequestText(context, name).split(u'|');
    if (fields.size() < 6 || fields[0].isEmpty()) {
        throw MavuError(context.service + QStringLiteral("：") + name + QStringLiteral("有误"));
    }
    const Value quantity = RequestAmount(context, fields[4], name, {"tunitstock", "l_current_amount"},
                                         AmountSign::NotNegative, WhenEmpty::Refused);
    return {fields[0], fields[1], fields[2], fields[3], quantity, fields[5]};
}

// Builds the binds that kPositionKey names, so the two must change together. Oracle takes empty
// text as null and "= null" matches no row, so an empty seat or stockholder is replaced by one
// space. Rows inserted by mergePosition carry the same space and are found again by this key.
Binds positionKey(const MergeLine& line, int combi) {
    Binds binds;
    binds.set("combi", Value::integer(combi));
    binds.set("code", textValue(line.interCode));
    binds.set("invest", textValue(line.investType));
    binds.set("seat", textValue(line.seat.isEmpty() ? QStringLiteral(" ") : line.seat));
    binds.set("holder", textValue(line.stockholder.isEmpty() ? QStringLiteral(" ") : line.stockholder));
    binds.set("flag", textValue(line.positionFlag));
    return binds;
}

// Begins with a space so that it can follow a table name directly. A null flag equals '1' on
// either side. The date is not part of the key, so several days' rows can match until the caller
// adds l_date.
constexpr const char* kPositionKey = " where l_basecombi_id = :combi and vc_inter_code = :code and c_invest_type = "
                                     ":invest and vc_bind_seat = :seat and vc_stockholder_id = :holder and "
                                     "nvl(c_position_flag, '1') = nvl(:flag, '1')";

/// Moves one position of the source combi (its newest day's row) into the target combi: the line's quantity of it, or
/// `ratio` of what it may give (kMovableUnits, rounded to whole units) when a ratio is given; the balances follow in
/// proportion to the holding, to the cent. Exact throughout.
void mergePosition(ServiceContext& context, const MergeLine& line, int from, const RCombiTarget& target,
                   const std::optional<Value>& ratio) {
    Binds binds = positionKey(line, from);
    // The query below names :ratio in both modes, so it needs a value even for a quantity move;
    // the column computed from it is then not read.
    binds.set("ratio", ratio.value_or(Value::integer(0)));
    const mavu::sql::ResultSet source = context.database.query(
        std::string("select l_date, c_market_no, nvl(l_current_amount, 0), ") + kMovableUnits + ", round((" +
            kMovableUnits + ") * :ratio) from tunitstock" + kPositionKey + " order by l_date desc",
        binds);
    if (source.rowCount() == 0) {
        throw MavuError(QStringLiteral("源组合中没有证券[%1]的持仓").arg(line.interCode));
    }
    // With 1000 held and 600 movable, a ratio of 0.5 moves 300. A line quantity of 1200 fails the
    // first check, against the holding; 700 passes that one and fails the second, against the
    // movable units.
    const Value moved = ratio ? source.value(0, 4) : line.quantity;
    if (AmountSignOf(moved) < 0 || CompareAmounts(moved, source.value(0, 2)) > 0) {
        throw MavuError(QStringLiteral("证券[%1]的持仓数量不足").arg(line.interCode));
    }
    if (CompareAmounts(moved, source.value(0, 3)) > 0) {
        throw MavuError(StockMoveShortText());
    }
    // Pins the later statements to the row just read, and gives the target row the same day.
    binds.set("date", Value::integer(source.integer(0, 0)));
    binds.set("market", source.isNull(0, 1) ? Value() : textValue(QString::fromUtf8(source.text(0, 1))));
    binds.set("moved", moved);
    // An empty holding gives its balances by the ratio (all of them for a quantity).
    binds.set("empty_share", ratio.value_or(Value::integer(1)));
    // Holding 1000 and moving 300, a balance of 12345.67 gives up 3703.70. The case keeps a zero
    // holding from dividing by zero. There a quantity can only be 0, and the share of 1 hands over
    // the balances in full.
    std::string parts;
    for (const char* balance : kMovedBalances) {
        parts += std::string(parts.empty() ? "" : ", ") + "round(case when nvl(l_current_amount, 0) = 0 then nvl(" +
                 balance + ", 0) * :empty_share else nvl(" + balance + ", 0) * :moved / l_current_amount end, 2)";
    }
    const QString dated = QString::fromLatin1(kPositionKey) + QStringLiteral(" and l_date = :date");
    // The shares are read once, before either update, because the first update changes the
    // l_current_amount they are divided by. Source and target then use the same rounded figures,
    // so what one loses the other gains and no cent appears or vanishes.
    const mavu::sql::ResultSet shares =
        context.database.query("select " + parts + " from tunitstock" + dated.toStdString(), binds);
    QStringList taken{QStringLiteral("l_current_amount = nvl(l_current_amount, 0) - :moved")};
    QStringList given{QStringLiteral("l_current_amount = nvl(l_current_amount, 0) + :moved")};
    // Ties array position, result column and bind name together: index 1 gives "en_buy_balance =
    // nvl(en_buy_balance, 0) - :part1" for the source and the same with plus for the target.
    for (size_t i = 0; i < std::size(kMovedBalances); ++i) {
        const QString column = QString::fromLatin1(kMovedBalances[i]);
        const std::string part = "part" + std::to_string(i);
        binds.set(part, shares.value(0, i));
        taken.append(column + QStringLiteral(" = nvl(%1, 0) - :%2").arg(column, QString::fromStdString(part)));
        given.append(column + QStringLiteral(" = nvl(%1, 0) + :%2").arg(column, QString::fromStdString(part)));
    }
    context.database.execute(
        (QStringLiteral("update tunitstock set ") + taken.join(QStringLiteral(", ")) + dated).toStdString(), &binds);
    // Switches the shared key from source to target, so it has to come after the source update;
    // any earlier and the amounts would be taken from the target's row.
    binds.set("combi", Value::integer(target.combi));
    binds.set("fund", Value::integer(target.fund));
    binds.set("asset", Value::integer(target.asset));
    // A missing target row is first inserted with its key but without amounts. The update below
    // then adds to it through nvl as it does to an existing row, so one statement covers both
    // cases.
    if (context.database.query("select count(*) from tunitstock" + dated.toStdString(), binds).integer(0, 0) == 0) {
        context.database.execute("insert into tunitstock (l_date, l_fund_id, l_basecombi_id, l_asset_id, "
                                 "vc_inter_code, c_market_no, c_invest_type, vc_bind_seat, vc_stockholder_id, "
                                 "c_position_flag) values (:date, :fund, :combi, :asset, :code, :market, :invest, "
                                 ":seat, :holder, nvl(:flag, '1'))",
                                 &binds);
    }
    context.database.execute(
        (QStringLiteral("update tunitstock set ") + given.join(QStringLiteral(", ")) + dated).toStdString(), &binds);
}

int mergeCombis(ServiceContext& context) {
    const int from = RequestInteger(context, QStringLiteral("l_from_id"), QStringLiteral("源组合序号"));
    const int to = RequestInteger(context, QStringLiteral("l_to_id"), QStringLiteral("目标组合序号"));
    const int whole = RequestInteger(context, QStringLiteral("l_merge_total"), QStringLiteral("合并方式"));
    const int count =
        RequestCount(context, QStringLiteral("l_stock_count"), QStringLiteral("证券个数"), context.request.Count());
    if (from == to) {
        throw MavuError(QStringLiteral("源组合与目标组合相同"));
    }
    // Both combis are checked before the first position moves. The existence check also ensures
    // that the target query further down finds its row.
    for (const int combi : {from, to}) {
        storedClass(context, combi);
        if (!OperatorOperates(context, "3", combi)) {
            throw MavuError(QStringLiteral("操作员[%1]没有组合[%2]的操作权限").arg(context.operatorNo).arg(combi));
        }
    }
    // Left unset unless l_merge_total is 1, and mergePosition takes unset to mean "use the line's
    // quantity". Ratios of 0.25 and 1 are accepted, 0 and 1.5 are refused.
    std::optional<Value> ratio;
    if (whole == 1) {
        const QString ratioText = text(context, "en_ratio");
        ratio = ExactAmount(context.database, ratioText, {nullptr, nullptr}, AmountSign::Positive, WhenEmpty::Refused);
        if (!ratio || CompareAmounts(*ratio, Value::integer(1)) > 0) {
            throw MavuError(context.service + QStringLiteral("：合并比例[") + ratioText + QStringLiteral("]有误"));
        }
    }
    Binds binds;
    binds.set("combi", Value::integer(to));
    const mavu::sql::ResultSet target =
        context.database.query("select l_fund_id, l_asset_id from tcombi where l_combi_id = :combi", binds);
    const RCombiTarget into{to, static_cast<int>(target.integer(0, 0)), static_cast<int>(target.integer(0, 1))};
    // Lines run in request order and each reads the holding afresh, so a second line for the same
    // position sees what the first one left.
    for (int i = 0; i < count; ++i) {
        mergePosition(context, mergeLine(context, i), from, into, ratio);
    }
    context.reply.Add(QStringLiteral("l_combi_id"), to);
    return 0;
}

// The only place where service names and handlers are paired. A new service added here is both
// registered and taken off again.
std::vector<std::pair<QString, ServiceRegistry::Handler>> combiServices() {
    return {{QStringLiteral("svc_combi_add"), addCombi},
            {QStringLiteral("svc_combi_state"), modifyCombiState},
            {QStringLiteral("svc_mul_combi"), clearCombiPositions},
            {QStringLiteral("svc_merge"), mergeCombis}};
}

} // namespace

void registerCombiServices() {
    // The temporary list lives until the loop ends, so moving the handlers out of it is sound.
    for (auto& [name, handler] : combiServices()) {
        ServiceRegistry::instance().registerService(name, std::move(handler));
    }
}

void unregisterCombiServices() {
    for (const auto& service : combiServices()) {
        ServiceRegistry::instance().unregisterService(service.first);
    }
}
