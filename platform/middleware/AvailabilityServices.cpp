/*
 * Services that report balances, usable locks and cash differences, and one that books a manual
 * adjustment into a fund's assets. Each handler parses its request, runs its SQL with the
 * request's texts as binds, and writes amounts into the reply as text with two decimals. The two
 * futures balance services share one SQL expression for the available amount, so their figures
 * agree for the same unit and currency. The adjustment is the only one that writes, and it is
 * registered differently for that reason.
 */
#include "platform/middleware/AvailabilityServices.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <QDate>
#include <QStringList>

#include "platform/base/MavuError.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"
#include "platform/sql/MissingRow.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

/// One figure of the unit's day row in the currency; 0 without the row.
double assetDayFigure(ServiceContext& context, const char* figure, int asset, const QString& currency) {
    // The figure is an SQL expression spliced into the statement, because a bind can carry a value
    // but not an expression. It must therefore be one of the constants below and not request text.
    // The sum without a group by returns one row even when no day row matches.
    Binds binds;
    binds.set("asset", Value::integer(asset));
    binds.set("currency", Value::text(currency.toStdString()));
    const mavu::sql::ResultSet found =
        context.database.query(std::string("select nvl(sum(") + figure +
                                   "), 0) from tassetday where l_asset_id = :asset and vc_currency_no = :currency",
                               binds);
    return found.real(0, 0);
}

// Balance less the frozen part: 1000 with 300 frozen leaves 700.
constexpr const char* kFuturesAvailable = "en_futures_balance - en_future_frozen_balance";
// Cash less the frozen part plus what was released again: 1000 - 200 + 50 gives 850.
constexpr const char* kUsableCash = "en_current_cash - en_frozen_balance + en_unfrozen_balance";

// Fixed notation without an exponent, so 1234.5 becomes "1234.50". autoCheck also compares amounts
// in this form, so a change in the decimals changes its tolerance.
QString amountText(double value) {
    return QString::number(value, 'f', 2);
}

// Class "r" gets the usable cash and any other class, an empty one included, the available futures
// money. Only the CNY row is looked at.
int ifBalance(ServiceContext& context) {
    const int asset = RequestInteger(context, QStringLiteral("l_asset_id"), QStringLiteral("资产单元"));
    const bool options = RequestText(context, QStringLiteral("c_busin_class")) == QLatin1String("r");
    const double balance =
        assetDayFigure(context, options ? kUsableCash : kFuturesAvailable, asset, QStringLiteral("CNY"));
    context.reply.Add(QStringLiteral("en_balance"), amountText(balance));
    return 0;
}

/// The futures figures of one unit in one currency: available, balance and in use.
using FuturesFigures = std::array<double, 3>;

/// The futures figures of the units' day rows by unit and currency, in one statement.
std::map<std::pair<int, QString>, FuturesFigures> futuresFigures(ServiceContext& context, const std::set<int>& units) {
    // The ids are printed from integers, so joining them into the in list puts only numbers into
    // the SQL. The set has already removed repeated units.
    QStringList ids;
    for (const int unit : units) {
        ids.append(QString::number(unit));
    }
    const mavu::sql::ResultSet rows = context.database.query(
        std::string("select l_asset_id, vc_currency_no, nvl(sum(") + kFuturesAvailable +
        "), 0), nvl(sum(en_futures_balance), 0), nvl(sum(en_future_frozen_balance), 0) from tassetday where "
        "l_asset_id in (" +
        ids.join(u',').toStdString() + ") group by l_asset_id, vc_currency_no");
    std::map<std::pair<int, QString>, FuturesFigures> figures;
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        // The order available, balance, in use follows the select list and is also the order in
        // which futureBalance prints them. A unit and currency without day rows gets no entry.
        figures[{int(rows.integer(r, 0)), QString::fromStdString(std::string(rows.text(r, 1)))}] = {
            rows.real(r, 2), rows.real(r, 3), rows.real(r, 4)};
    }
    return figures;
}

// Works in two passes: all records are parsed first, then one query fetches the figures for every
// unit, and the answers are written under the same record numbers. A bad unit number is thrown in
// the first pass, before the query runs.
int futureBalance(ServiceContext& context) {
    const int count =
        RequestCount(context, QStringLiteral("l_query_count"), QStringLiteral("查询个数"), context.request.Count());
    std::vector<std::pair<int, QString>> requests;
    requests.reserve(size_t(std::max(count, 0)));
    std::set<int> units;
    const QString record = QStringLiteral("record");
    for (int i = 0; i < count; ++i) {
        const QString text = RequestText(context, record + QString::number(i));
        // A view into text, which has to outlive the slices taken below; whatever is kept beyond
        // this round is copied with toString.
        const QStringView row(text);
        const qsizetype first = row.indexOf(u'|');
        const QStringView assetText = first < 0 ? row : row.first(first);
        const qsizetype second = first < 0 ? -1 : row.indexOf(u'|', first + 1);
        // For "12|USD|x" the bars are at 2 and 6, so the currency is the 6 - 2 - 1 = 3 characters
        // from position 3. Without a second bar the currency runs to the end of the record.
        const QStringView currency =
            first < 0 ? QStringView() : row.sliced(first + 1, (second < 0 ? row.size() : second) - first - 1);
        bool ok = false;
        const int asset = assetText.toInt(&ok);
        if (!ok) {
            throw MavuError(context.service + QStringLiteral("：资产单元[") + assetText.toString() +
                            QStringLiteral("]有误"));
        }
        // Both "12" and "12|" ask for CNY. Repeated pairs stay in the list, so each record gets
        // its own answer.
        requests.emplace_back(asset, currency.isEmpty() ? QStringLiteral("CNY") : currency.toString());
        units.insert(asset);
    }
    const auto figures = futuresFigures(context, units);
    for (int i = 0; i < count; ++i) {
        const auto& [asset, currency] = requests[size_t(i)];
        const auto found = figures.find(requests[size_t(i)]);
        // A pair without day rows answers with three zeros rather than an error.
        const FuturesFigures unit = found == figures.end() ? FuturesFigures{} : found->second;
        QString answer = QString::number(asset);
        answer.reserve(answer.size() + currency.size() + 64);
        answer += u'|';
        answer += currency;
        for (const double figure : unit) {
            answer += u'|';
            answer += amountText(figure);
        }
        // The answer ends with a bar too, for example "12|USD|700.00|1000.00|300.00|".
        answer += u'|';
        context.reply.Add(record + QString::number(i), answer);
    }
    context.reply.Add(QStringLiteral("l_return_count"), count);
    return 0;
}

/// The option-underlying lock still usable of one position: record0 names it as ")|0|0|combi|code|stockholder|seat|
/// invest type".
int lockAmount(ServiceContext& context) {
    // Splitting at the bars puts the combi at index 3, the code at 4, then stockholder, seat and
    // invest type up to 7. value() gives an empty text past the end, so a record that is too short
    // for a combi is refused below and not read out of range.
    const QStringList fields = RequestText(context, QStringLiteral("record0")).split(u'|');
    bool ok = false;
    const int combi = fields.value(3).toInt(&ok);
    if (!ok) {
        throw MavuError(context.service + QStringLiteral("：组合[") + fields.value(3) + QStringLiteral("]有误"));
    }
    Binds binds;
    binds.set("combi", Value::integer(combi));
    const char* const keys[] = {"code", "holder", "seat", "invest"};
    // Keys 0 to 3 take fields 4 to 7 in the same order, so the two sequences must be changed
    // together.
    for (int i = 0; i < 4; ++i) {
        binds.set(keys[i], Value::text(fields.value(4 + i).toStdString()));
    }
    // 100 locked, 20 unlocked and 10 in use as cover leave 70, summed over all matching rows.
    const mavu::sql::ResultSet found = context.database.query(
        "select nvl(sum(en_lock_amount - en_unlock_amount - en_current_covered_amount), 0) from tunitstock where "
        "l_basecombi_id = :combi and vc_inter_code = :code and vc_stockholder_id = :holder and vc_bind_seat = :seat "
        "and c_invest_type = :invest",
        binds);
    context.reply.Add(QStringLiteral("record0"),
                      QString::number(combi) + u'|' + fields.value(4) + u'|' + amountText(found.real(0, 0)) + u'|');
    return 0;
}

// Per fund with valuation rows of the date: its asset units' cash in its currency and the valuation table's cash
// class.
constexpr const char* kCashComparison =
    "select f.l_fund_id, f.vc_fund_name, (select nvl(sum(a.en_current_cash), 0) from tassetday a "
    "where a.l_fund_id = f.l_fund_id and a.vc_currency_no = f.vc_currency_no), (select nvl(sum(decode(d.c_direction, "
    "'2', -1, 1) * "
    "nvl(d.en_fa_value, 0)), 0) from tfadata d where d.c_layer = '1' and d.l_layer_id = f.l_fund_id and "
    "d.l_date = :day and d.c_asset_class = '1') from tfundinfo f where exists (select 1 from tfadata d "
    "where d.c_layer = '1' and d.l_layer_id = f.l_fund_id and d.l_date = :day) order by f.l_fund_id";

// The date restricts the valuation rows and the choice of funds; the units' cash is summed over
// tassetday without a date. A fund with no valuation row on that day is not compared.
int autoCheck(ServiceContext& context) {
    const QString day = RequestText(context, QStringLiteral("l_date"));
    // Refuses impossible dates such as 20240230 as well as other formats, so the toInt below works
    // on eight digits.
    if (!QDate::fromString(day, QStringLiteral("yyyyMMdd")).isValid()) {
        throw MavuError(context.service + QStringLiteral("：核对日期[") + day + QStringLiteral("]有误"));
    }
    Binds binds;
    binds.set("day", Value::integer(day.toInt()));
    const mavu::sql::ResultSet rows = context.database.query(kCashComparison, binds);
    QStringList differing;
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        const double own = rows.real(r, 2);
        const double valuation = rows.real(r, 3);
        // Comparing the rounded texts ignores differences that vanish at two decimals: 100.001 and
        // 100.004 count as equal.
        if (amountText(own) != amountText(valuation)) {
            // The last three texts go into one arg call, which replaces them in a single pass; in
            // chained calls a fund name containing "%3" would be taken for a placeholder. An entry
            // reads like 5(name):100.00/90.00, own cash first.
            differing.append(
                QStringLiteral("%1(%2):%3/%4")
                    .arg(rows.integer(r, 0))
                    .arg(rows.isNull(r, 1) ? QString() : QString::fromStdString(std::string(rows.text(r, 1))),
                         amountText(own), amountText(valuation)));
        }
    }
    context.reply.Add(QStringLiteral("vc_check_result"),
                      differing.isEmpty() ? QStringLiteral("资金与估值表一致")
                                          : QStringLiteral("资金与估值表不一致:") + differing.join(u';'));
    return 0;
}

int adjustSubject(ServiceContext& context) {
    const int fund = RequestInteger(context, QStringLiteral("l_fund_id"), QStringLiteral("基金"));
    if (!OperatorOperates(context, "1", fund)) {
        throw MavuError(context.service + QStringLiteral("：操作员没有基金[%1]的操作权限").arg(fund));
    }
    const QString code = RequestText(context, QStringLiteral("vc_busin_opflag"));
    if (code != QLatin1String("301") && code != QLatin1String("302")) {
        throw MavuError(context.service + QStringLiteral("：业务类型[") + code + QStringLiteral("]有误"));
    }
    // The column is one of two literals, which allows it to be spliced into the update. It is
    // chosen before the amount is read because the amount is checked against that column.
    const char* column = code == QLatin1String("301") ? "en_other_profit" : "en_other_expense";
    // The amount must be positive, as the direction comes from the code alone.
    const Value amount = RequestItemAmount(context, "en_occur_balance", QStringLiteral("发生金额"),
                                           {"tfundasset", column}, AmountSign::Positive, WhenEmpty::Refused);
    const QString currency = RequestText(context, QStringLiteral("vc_currency_no"));
    Binds binds;
    binds.set("fund", Value::integer(fund));
    binds.set("currency", Value::text((currency.isEmpty() ? QStringLiteral("CNY") : currency).toStdString()));
    binds.set("day", Value::integer(RequestInteger(context, QStringLiteral("l_date"), QStringLiteral("日期"))));
    binds.set("amount", amount);
    // Makes sure the update below has a row to hit; without one it would change nothing and the
    // amount would be lost. The date is used only for a row created here, since an existing one is
    // found by fund and currency.
    mavu::sql::InsertMissingRow(context.database,
                                "insert into tfundasset (l_date, l_fund_id, vc_currency_no) select :day, :fund, "
                                ":currency from dual where not exists (select 1 from tfundasset where "
                                "l_fund_id = :fund and vc_currency_no = :currency)",
                                binds);
    // Code 301 raises the profit and the fund value, 302 raises the expense and lowers the value:
    // 50 booked as 302 on a value of 1000 leaves 950.
    context.database.execute(std::string("update tfundasset set ") + column + " = nvl(" + column +
                                 ", 0) + :amount, en_fund_value = nvl(en_fund_value, 0) " +
                                 (code == QLatin1String("301") ? "+" : "-") +
                                 " :amount where l_fund_id = :fund and vc_currency_no = :currency",
                             &binds);
    return 0;
}

// Registering and unregistering both read this list, so a service added here is covered by both.
std::vector<std::pair<QString, ServiceRegistry::Handler>> availabilityServices() {
    return {
        {QStringLiteral("svc_if_balance"), ifBalance},     {QStringLiteral("svc_mavu_futurebalce"), futureBalance},
        {QStringLiteral("svc_qry_amount"), lockAmount},    {QStringLiteral("svc_AutoCheck"), autoCheck},
        {QStringLiteral("svc_adjust_sub"), adjustSubject},
    };
}

} // namespace

void registerAvailabilityServices() {
    // Every service here but the subject adjustment only reads.
    ServiceRegistry& registry = ServiceRegistry::instance();
    for (auto& [name, handler] : availabilityServices()) {
        // A further service that writes has to be added to this test, or it would be registered as
        // a query.
        name == u"svc_adjust_sub" ? registry.registerService(name, std::move(handler))
                                  : registry.registerQuery(name, std::move(handler));
    }
}

void unregisterAvailabilityServices() {
    for (const auto& service : availabilityServices())
        ServiceRegistry::instance().unregisterService(service.first);
}
