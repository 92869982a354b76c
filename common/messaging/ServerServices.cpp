// The server side of the notification and availability services, on the installation's one database.
#include "common/messaging/ServerServices.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include <QStringList>

#include "common/messaging/ServicePackets.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/PackEx.h"
#include "platform/middleware/ServiceRegistry.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

QString requestText(const ServiceContext& context, const char* name) {
    QString value;
    context.request.GetItem(QString::fromLatin1(name), value);
    return value;
}

QString tableOf(const ServiceContext& context) {
    const QString table = requestText(context, "vc_table_name").trimmed();
    if (table.isEmpty()) {
        throw MavuError(QStringLiteral("服务%1缺少表名vc_table_name").arg(context.service));
    }
    return table;
}

/// The key packet of the request; an empty key word is an empty packet.
TUnPackEx keyPacketOf(const ServiceContext& context) {
    const QString keyWord = requestText(context, "vc_key_word");
    TUnPackEx packet;
    if (!keyWord.isEmpty() && !packet.Open(keyWord)) {
        throw MavuError(QStringLiteral("服务%1的vc_key_word不是键值包").arg(context.service));
    }
    return packet;
}

/// Every host reads the one database, so this host's reload and its version bump reach them all.
int acceptKeyPacket(ServiceContext& context) {
    tableOf(context);
    keyPacketOf(context);
    return 0;
}

/// The rows of a batch notification reach the memory tables of every host one by one.
int refreshBatchRows(ServiceContext& context) {
    const QString table = tableOf(context);
    const TUnPackEx packet = keyPacketOf(context);
    for (int row = 0; row < packet.RowCount(); ++row) {
        QStringList keys;
        for (int field = 0; field < packet.FieldCount(); ++field) {
            keys.append(packet.Value(row, field));
        }
        RefreshTabmem(table + u'|' + keys.join(u'|'));
    }
    return 0;
}

/// A server's memory refresh reloads the whole table, reaching every host through its version.
int refreshServerTable(ServiceContext& context) {
    RefreshTabmem(tableOf(context) + QStringLiteral("|0|"));
    return 0;
}

int acceptTable(ServiceContext& context) {
    tableOf(context);
    return 0;
}

/// The T+0 and T+1 available of one currency.
struct Available {
    QString currency;
    double t0 = 0;
    double t1 = 0;
};

/// What the stored moves still change of the available cash, per currency, for the rows whose `side` column
/// (source or target unit or fund) is one of the ids: forward transfers (107, 112, not yet in effect) in T+1, and
/// in T+0 as their c_influence_t0 says (empty reads as '1'), and the moves of available cash (181) less what was
/// given back in both; by part, id and currency.
constexpr const char* kMoveAdjustments =
    "select 1, a.%1, a.vc_currency_no, sum(case when nvl(a.c_influence_t0, '1') in ('1', %3) then %2 "
    "a.en_occur_balance else 0 end), sum(%2 a.en_occur_balance) from tcashbusiness a, tfundinfo f where "
    "a.l_fund_id = f.l_fund_id and %4 and a.vc_busin_opflag in ('107', '112') and a.c_check_flag in ('2', '3') and "
    "nvl(a.c_del_status, '0') = '0' and a.l_operate_enable_date > f.l_business_date group by a.%1, "
    "a.vc_currency_no union all select 2, a.%1, a.vc_currency_no, sum(%2 (a.en_occur_balance - "
    "nvl(a.en_back_balance, 0))), sum(%2 (a.en_occur_balance - nvl(a.en_back_balance, 0))) from tcashbusiness a "
    "where %4 and a.vc_busin_opflag = '181' and a.c_check_flag = '2' group by a.%1, a.vc_currency_no order by 1, "
    "2, 3";

void addAvailable(std::vector<Available>& cash, const QString& currency, double t0, double t1) {
    for (Available& row : cash) {
        if (row.currency == currency) {
            row.t0 += t0;
            row.t1 += t1;
            return;
        }
    }
    cash.push_back({currency, t0, t1});
}

/// `column` in one of the ids, as lists of at most 1000 joined by "or".
QString idsCondition(const QString& column, const std::set<int>& ids) {
    QStringList chunks;
    QStringList chunk;
    for (const int id : ids) {
        chunk.append(QString::number(id));
        if (chunk.size() == 1000) {
            chunks.append(column + QStringLiteral(" in (") + chunk.join(u',') + u')');
            chunk.clear();
        }
    }
    if (!chunk.isEmpty()) {
        chunks.append(column + QStringLiteral(" in (") + chunk.join(u',') + u')');
    }
    return u'(' + chunks.join(QStringLiteral(" or ")) + u')';
}

/// The usable cash (current less frozen plus unfrozen) of each asset unit, or each fund's over all its units,
/// one row per currency it holds, with the stored moves' changes in T+0 and T+1 (a currency that only the moves
/// name comes after the held ones). One statement per table for every id at once.
std::map<int, std::vector<Available>> availableCash(ServiceContext& context, bool byUnit, const std::set<int>& ids) {
    std::map<int, std::vector<Available>> cash;
    if (ids.empty()) {
        return cash;
    }
    const QString column = byUnit ? QStringLiteral("l_asset_id") : QStringLiteral("l_fund_id");
    const mavu::sql::ResultSet rows = context.database.query(
        (QStringLiteral("select ") + column +
         QStringLiteral(", vc_currency_no, nvl(sum(en_current_cash - en_frozen_balance + en_unfrozen_balance), 0) "
                        "from tassetday where ") +
         idsCondition(column, ids) + QStringLiteral(" group by ") + column +
         QStringLiteral(", vc_currency_no order by 1, 2"))
            .toStdString());
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        const double available = rows.real(r, 2);
        cash[int(rows.integer(r, 0))].push_back(
            {QString::fromStdString(std::string(rows.text(r, 1))), available, available});
    }
    for (const auto& [side, sign, direction] : {std::tuple{byUnit ? "l_asset_id" : "l_fund_id", "-", "'2'"},
                                                std::tuple{byUnit ? "l_target_asset" : "l_target_fund", "", "'3'"}}) {
        const QString adjustments =
            QString::fromLatin1(kMoveAdjustments)
                .arg(QString::fromLatin1(side), QString::fromLatin1(sign), QString::fromLatin1(direction),
                     idsCondition(QStringLiteral("a.") + QString::fromLatin1(side), ids));
        const mavu::sql::ResultSet moves = context.database.query(adjustments.toStdString());
        for (size_t r = 0; r < moves.rowCount(); ++r) {
            addAvailable(cash[int(moves.integer(r, 1))], QString::fromStdString(std::string(moves.text(r, 2))),
                         moves.real(r, 3), moves.real(r, 4));
        }
    }
    return cash;
}

/// Answers each request row "record<i>" (an asset unit, or every unit of the fund when it names none: 0 or -1;
/// one currency, or every currency the unit or fund holds for "N/A") with reply rows built from the request and
/// its usable cash per currency, numbered on in the reply; a currency without cash answers 0.
template <typename Out> int answerCash(ServiceContext& context, void (*fill)(Out&, const Available& cash)) {
    int count = 0;
    context.request.GetItem(QStringLiteral("l_query_count"), count);
    std::vector<QIN_BALANCE_NEW> requests(size_t(std::max(count, 0)));
    std::set<int> units;
    std::set<int> funds;
    for (int i = 0; i < count; ++i) {
        QString rowText;
        context.request.GetItem(QStringLiteral("record") + QString::number(i), rowText);
        QIN_BALANCE_NEW& request = requests[size_t(i)];
        DelimitedToObject(rowText, &request, u'|');
        request.l_asset_id > 0 ? units.insert(request.l_asset_id) : funds.insert(request.l_fund_id);
    }
    const std::map<int, std::vector<Available>> byUnit = availableCash(context, true, units);
    const std::map<int, std::vector<Available>> byFund = availableCash(context, false, funds);
    int returned = 0;
    const std::vector<Available> none;
    const auto answer = [&](const QIN_BALANCE_NEW& request, const Available& cash) {
        Out row;
        row.l_fund_id = request.l_fund_id;
        row.l_asset_id = request.l_asset_id;
        row.vc_currency_no = cash.currency;
        fill(row, cash);
        QString text;
        ObjectToDelimited(&row, u'|', text);
        context.reply.Add(QStringLiteral("record") + QString::number(returned++), text);
    };
    for (const QIN_BALANCE_NEW& request : requests) {
        const auto& held = request.l_asset_id > 0 ? byUnit : byFund;
        const auto found = held.find(request.l_asset_id > 0 ? request.l_asset_id : request.l_fund_id);
        const bool allCurrencies = request.vc_currency_no == QLatin1String("N/A");
        bool answered = false;
        for (const Available& cash : found == held.end() ? none : found->second) {
            if (allCurrencies || cash.currency == request.vc_currency_no) {
                answer(request, cash);
                answered = true;
            }
        }
        if (!answered && !allCurrencies) {
            answer(request, {request.vc_currency_no, 0.0, 0.0});
        }
    }
    context.reply.Add(QStringLiteral("ErrCode"), 0);
    context.reply.Add(QStringLiteral("ErrMsg"), QString());
    context.reply.Add(QStringLiteral("l_return_count"), returned);
    return 0;
}

void fillBalance(QOUT_BALANCE_NEW& row, const Available& cash) {
    row.en_t0_balance = cash.t0;
    row.en_tn_balance = cash.t1;
    row.en_currency_t0_balance = cash.t0;
    row.en_currency_tn_balance = cash.t1;
    row.en_only_t0_balance = cash.t0;
    row.en_only_currency_t0_balance = cash.t0;
    row.en_t0_no_rz = cash.t0;
    row.en_tn_no_rz = cash.t1;
    row.en_Cash_Balance = cash.t0;
}

void fillT2Balance(QOUT_BALANCET2_NEW& row, const Available& cash) {
    row.en_t2_balance_js = cash.t1;
    row.en_t2_balance_jy = cash.t1;
}

/// One number of a select (0 for none).
double figure(ServiceContext& context, const char* sql, const Binds& binds) {
    const mavu::sql::ResultSet rows = context.database.query(sql, binds);
    return rows.rowCount() > 0 ? rows.real(0, 0) : 0.0;
}

/// The foreign futures quantities of the asset unit in the contract: the open quantities of its holding details
/// by long and short, and the contracts its usable cash in the contract's currency buys or sells at the previous
/// settlement price.
int answerFutureAmount(ServiceContext& context) {
    QString rowText;
    context.request.GetItem(QStringLiteral("record0"), rowText);
    Q_IN_HK_INSAMOUNT request;
    DelimitedToObject(rowText, &request, u'|');
    Binds binds;
    binds.set("asset", Value::integer(request.l_asset_id));
    binds.set("inter", Value::text(request.vc_inter_code.toStdString()));
    binds.set("currency", Value::text(request.vc_currency_no.toStdString()));
    Q_OUT_HK_INSAMOUNT row;
    row.l_asset_id = request.l_asset_id;
    row.vc_inter_code = request.vc_inter_code;
    for (const auto& [flag, amount] :
         {std::pair{"1", &row.l_long_current_amount}, {"2", &row.l_short_current_amount}}) {
        Binds side = binds;
        side.set("flag", Value::text(flag));
        *amount = figure(context,
                         "select nvl(sum(l_holding_amount), 0) from tmavuholdingdetail where l_asset_id = :asset and "
                         "vc_inter_code = :inter and nvl(c_position_flag, '1') = :flag",
                         side);
    }
    const double cash = figure(context,
                               "select nvl(sum(en_current_cash - en_frozen_balance + en_unfrozen_balance), 0) from "
                               "tassetday where l_asset_id = :asset and vc_currency_no = :currency",
                               binds);
    const double perContract = figure(context,
                                      "select nvl(en_pre_price, 0) * nvl(l_multiple, 0) from tfuturesinfo where "
                                      "vc_inter_code = :inter order by l_date desc",
                                      binds);
    const double contracts = perContract > 0 ? std::trunc(cash / perContract) : 0.0;
    row.l_avl_buy_amount = contracts;
    row.l_avl_sale_amount = contracts;
    QString text;
    ObjectToDelimited(&row, u'|', text);
    context.reply.Add(QStringLiteral("record0"), text);
    context.reply.Add(QStringLiteral("ErrCode"), 0);
    context.reply.Add(QStringLiteral("ErrMsg"), QString());
    context.reply.Add(QStringLiteral("l_return_count"), 1);
    return 0;
}

/// The quantities of the position rows a quantity request names (combi and security; stockholder, seat and invest
/// type where given): held = current, T+0 and T+1 = usable (current less frozen plus unfrozen), summed.
int answerAmount(ServiceContext& context) {
    int count = 0;
    context.request.GetItem(QStringLiteral("l_query_count"), count);
    for (int i = 0; i < count; ++i) {
        QString rowText;
        context.request.GetItem(QStringLiteral("record") + QString::number(i), rowText);
        QIN_AMOUNT_NEW request;
        DelimitedToObject(rowText, &request, u'|');
        Binds binds;
        binds.set("combi", Value::integer(request.l_basecombi_id));
        binds.set("code", Value::text(request.vc_inter_code.toStdString()));
        std::string sql = "select nvl(sum(l_current_amount), 0), nvl(sum(nvl(l_current_amount, 0) - "
                          "nvl(l_frozen_amount, 0) + nvl(l_unfrozen_amount, 0)), 0) from tunitstock where "
                          "l_basecombi_id = :combi and vc_inter_code = :code";
        const std::pair<const char*, QString> optional[] = {{"vc_stockholder_id", request.vc_stockholder_id},
                                                            {"vc_bind_seat", request.vc_seat_no},
                                                            {"c_invest_type", request.c_invest_type}};
        for (const auto& [column, value] : optional) {
            if (!value.trimmed().isEmpty()) {
                sql += std::string(" and ") + column + " = :" + column;
                binds.set(column, Value::text(value.toStdString()));
            }
        }
        const mavu::sql::ResultSet figures = context.database.query(sql, binds);
        QOUT_AMOUNT_NEW row;
        row.l_basecombi_id = request.l_basecombi_id;
        row.vc_inter_code = request.vc_inter_code;
        row.l_hold_amount = figures.real(0, 0);
        row.l_t0_amount = row.l_tn_amount = figures.real(0, 1);
        QString text;
        ObjectToDelimited(&row, u'|', text);
        context.reply.Add(QStringLiteral("record") + QString::number(i), text);
    }
    context.reply.Add(QStringLiteral("ErrCode"), 0);
    context.reply.Add(QStringLiteral("ErrMsg"), QString());
    context.reply.Add(QStringLiteral("l_return_count"), count);
    return 0;
}

} // namespace

namespace {

struct ServerService {
    QString name;
    ServiceRegistry::Handler handler;
    bool query; ///< only reads
};

/// The services of this file with their handlers.
std::vector<ServerService> serverServices() {
    return {
        {QStringLiteral("svc_sendrefmsg"), acceptKeyPacket, false},
        {QStringLiteral("svc_batchmsg"), refreshBatchRows, false},
        {QStringLiteral("svc_ref_tabmem"), refreshServerTable, false},
        {QStringLiteral("svc_ref_memex"), refreshServerTable, false},
        {QStringLiteral("svc_ref_newmem"), acceptTable, false},
        {QStringLiteral("svc_mavu_qrybalce"),
         [](ServiceContext& context) { return answerCash<QOUT_BALANCE_NEW>(context, fillBalance); }, true},
        {QStringLiteral("svc_qry_T2blnc"),
         [](ServiceContext& context) { return answerCash<QOUT_BALANCET2_NEW>(context, fillT2Balance); }, true},
        {QStringLiteral("svc_mavu_qryamt"), answerAmount, true},
        {QStringLiteral("svc_mavu_futureamt"), answerFutureAmount, true},
    };
}

} // namespace

void registerServerServices() {
    for (auto& service : serverServices()) {
        service.query ? ServiceRegistry::instance().registerQuery(service.name, std::move(service.handler))
                      : ServiceRegistry::instance().registerService(service.name, std::move(service.handler));
    }
}

void unregisterServerServices() {
    for (const auto& service : serverServices())
        ServiceRegistry::instance().unregisterService(service.name);
}
