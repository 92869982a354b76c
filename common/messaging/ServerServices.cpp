// The server side of the notification and availability services, on the installation's one database.
#include "common/messaging/ServerServices.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <QStringList>

#include "common/messaging/ServicePackets.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/CashAvailability.h"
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

/// Answers each request row "record<i>" (an asset unit, or every unit of the fund when it names none: 0 or -1;
/// one currency, or every currency the unit or fund holds for "N/A") with reply rows built from the request and
/// its usable cash per currency, numbered on in the reply; a currency without cash answers 0.
template <typename Out> int answerCash(ServiceContext& context, void (*fill)(Out&, const AvailableCash& cash)) {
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
    const std::map<int, std::vector<AvailableCash>> byUnit = AvailableCashOf(context.database, true, units);
    const std::map<int, std::vector<AvailableCash>> byFund = AvailableCashOf(context.database, false, funds);
    int returned = 0;
    const auto answer = [&](const QIN_BALANCE_NEW& request, const AvailableCash& cash) {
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
        for (const AvailableCash& cash : found == held.end() ? std::vector<AvailableCash>{} : found->second) {
            if (allCurrencies || cash.currency == request.vc_currency_no) {
                answer(request, cash);
                answered = true;
            }
        }
        if (!answered && !allCurrencies) {
            answer(request, {request.vc_currency_no, Value::integer(0), Value::integer(0)});
        }
    }
    context.reply.Add(QStringLiteral("ErrCode"), 0);
    context.reply.Add(QStringLiteral("ErrMsg"), QString());
    context.reply.Add(QStringLiteral("l_return_count"), returned);
    return 0;
}

void fillBalance(QOUT_BALANCE_NEW& row, const AvailableCash& cash) {
    const double t0 = cash.t0.toReal();
    const double t1 = cash.t1.toReal();
    row.en_t0_balance = t0;
    row.en_tn_balance = t1;
    row.en_currency_t0_balance = t0;
    row.en_currency_tn_balance = t1;
    row.en_only_t0_balance = t0;
    row.en_only_currency_t0_balance = t0;
    row.en_t0_no_rz = t0;
    row.en_tn_no_rz = t1;
    row.en_Cash_Balance = t0;
}

void fillT2Balance(QOUT_BALANCET2_NEW& row, const AvailableCash& cash) {
    row.en_t2_balance_js = cash.t1.toReal();
    row.en_t2_balance_jy = cash.t1.toReal();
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
