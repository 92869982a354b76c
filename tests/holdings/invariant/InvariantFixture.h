/*
 * Drives the holdings services through the service bus and turns the balance tables into text rows
 * and sums that can be compared before and after a call. A test builds a field list with cashEntry
 * or stockEntry, sends it with call, and reads the outcome from the Reply. The snapshot methods
 * run their selects afresh on each call and keep nothing, so a caller takes one set before the
 * operation and one after it. Rows are fields joined by '|' and are read back by position, so the
 * column order of a select is a contract with the checks that split them. Money is compared as
 * whole 1/10000 units through Fixed and FixedText, except for the derived instance figures, which
 * are doubles.
 */
#pragma once

#include <map>
#include <utility>
#include <vector>

#include <QFile>
#include <QString>
#include <QStringList>

#include "platform/middleware/CashAvailability.h"
#include "platform/middleware/CashServices.h"
#include "platform/middleware/CombiServices.h"
#include "platform/middleware/ExchangeServices.h"
#include "platform/middleware/InstanceMoveServices.h"
#include "platform/middleware/InstanceServices.h"
#include "platform/middleware/MoveAssetServices.h"
#include "platform/middleware/MoveEnableCashServices.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/ServiceRegistry.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/middleware/StockServices.h"
#include "tests/common/CommonFixture.h"

using Fields = std::vector<std::pair<QString, QString>>;

/// A figure to 4 decimals as a whole number of 1/10000 (every amount column here has at most 4 decimals).
inline qint64 Fixed(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        return 0;
    }
    // The sign is taken from the text and put back at the end, because the whole part alone would
    // lose it: "-0.05" has the whole part 0 and the fraction 0500, and comes out as -500.
    const bool negative = t.startsWith(u'-');
    const QString digits = negative ? t.mid(1) : t;
    const qsizetype point = digits.indexOf(u'.');
    const QString whole = point < 0 ? digits : digits.left(point);
    // Padding on the right gives the fraction its weight: "12.5" becomes 12 and "5000", so 125000.
    // Without it the 5 would count as 5/10000. Text without a point gets "0000".
    const QString fraction = (point < 0 ? QString() : digits.mid(point + 1)).leftJustified(4, u'0');
    // Digits after the fourth are cut, not rounded. An empty whole part, as in ".5", converts to
    // 0, which gives 5000.
    const qint64 value = whole.toLongLong() * 10000 + fraction.left(4).toLongLong();
    return negative ? -value : value;
}

/// The text of a whole number of 1/10000.
inline QString FixedText(qint64 value) {
    // Working on the magnitude keeps the sign of figures between -1 and 0, whose integer quotient
    // is 0: -500 prints as "-0.0500". The remainder is zero-padded to four digits, so that 10500
    // reads "1.0500" and not "1.500", and Fixed reads the text back to the same number.
    const qint64 magnitude = value < 0 ? -value : value;
    return QStringLiteral("%1%2.%3")
        .arg(value < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 10000)
        .arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
}

/// The rows of the balance tables, by table: what a refused operation must leave as it was.
using TableRows = std::map<QString, QStringList>;

/// The figures of one instance holding: quantity, frozen and bought quantity, holding cost and realised profit.
struct InstanceFigures {
    // The quantities are whole numbers, so the checks compare them exactly.
    qint64 current = 0;
    qint64 frozen = 0;
    qint64 bought = 0;
    // Cost and profit are doubles because they contain a division by the units held and sold,
    // which need not end at four decimals. Compare them with a tolerance.
    double cost = 0;
    double profit = 0;
};

/// The schema, the base seed and data/invariant.sql, with every holdings service on the bus; operator 1001 logged in,
/// 1002 reviews.
class InvariantFixture : public CommonFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, since the script below runs on the database it provides.
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_INVARIANT_DATA_DIR "/invariant.sql"));
        // A failed assertion returns from SetUp at once, so the script does not run, no service is
        // registered here, and the test body is skipped.
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
        registerCashServices();
        registerMoveAssetServices();
        registerMoveEnableCashServices();
        registerExchangeServices();
        registerStockServices();
        registerInstanceMoveServices();
        registerInstanceServices();
        registerCombiServices();
    }
    void TearDown() override {
        // The reverse of the registration order in SetUp, with the base fixture torn down last. A
        // service group added there needs its counterpart at the mirrored place here.
        unregisterCombiServices();
        unregisterInstanceServices();
        unregisterInstanceMoveServices();
        unregisterStockServices();
        unregisterExchangeServices();
        unregisterMoveEnableCashServices();
        unregisterMoveAssetServices();
        unregisterCashServices();
        CommonFixture::TearDown();
    }

    /// A call's result and reply.
    struct Reply {
        // Starts negative, so a Reply that no call has filled counts as refused.
        int result = -1;
        QString text;
        // Filled from the text only when the result is 0 or more. After a negative result it stays
        // default-constructed, and the text is the place to look for the reason.
        TqmPackage packet;
        /// The service refused: a negative result, an error code or a failed detail.
        bool refused() const {
            if (result < 0) {
                return true;
            }
            // A result of 0 or more is not yet acceptance: a reply with result 0 and ErrCount 1 is
            // still a refusal. Each count is looked at only after its own lookup succeeded, so one
            // variable can serve both.
            int count = 0;
            return (packet.GetItem(QStringLiteral("ErrCode"), count) && count != 0) ||
                   (packet.GetItem(QStringLiteral("ErrCount"), count) && count != 0);
        }
        QString item(const char* name) const {
            QString value;
            // The success of the lookup is not passed on, so a caller can't tell a missing item
            // from an empty one here.
            packet.GetItem(QString::fromLatin1(name), value);
            return value;
        }
    };

    static Reply call(const char* service, const Fields& fields) {
        TqmPackage request;
        // Fields are added in list order, and a name listed twice is added twice.
        for (const auto& [name, value] : fields) {
            request.Add(name, value);
        }
        Reply reply;
        reply.result =
            ServiceRegistry::instance().call(QString(), QString::fromLatin1(service), request.GetText(), reply.text);
        if (reply.result >= 0) {
            reply.packet = TqmPackage(reply.text);
        }
        return reply;
    }

    /// A cash operation of svc_change_ast, svc_fro_asset or svc_cancelfro on the unit's currency.
    static Fields cashEntry(const char* code, int fund, int asset, const QString& currency, const QString& amount,
                            qint64 frozenNo = 0) {
        // The amount travels as the caller's text, so no conversion can alter its decimals. The
        // dates are fixed, which keeps a run independent of the day it is made on.
        return {{"l_busin_no", "0"},
                {"l_batch_no", "0"},
                {"l_date", "20261224"},
                {"l_fund_id", QString::number(fund)},
                {"l_asset_id", QString::number(asset)},
                {"l_target_fund", "0"},
                {"l_target_asset", "0"},
                {"l_operate_enable_date", "20261224"},
                {"l_operate_disable_date", "20261231"},
                {"l_operator_no", "1001"},
                {"l_check_operator", "0"},
                {"l_frozen_no", QString::number(frozenNo)},
                {"en_occur_balance", amount},
                {"c_check_flag", "2"},
                {"vc_busin_opflag", QString::fromLatin1(code)},
                {"vc_memo", QStringLiteral("随机")},
                {"vc_currency_no", currency},
                {"c_enable_point", "0"}};
    }

    /// A security operation of its code's service on H1/T1 with invest type 1.
    static Fields stockEntry(const char* code, int fund, int combi, const QString& security,
                             const std::vector<std::pair<const char*, QString>>& figures) {
        Fields fields = {{"l_busin_no", "0"},
                         {"l_batch_no", "0"},
                         {"l_date", "20261224"},
                         {"l_fund_id", QString::number(fund)},
                         {"l_basecombi_id", QString::number(combi)},
                         {"l_operate_enable_date", "20261224"},
                         {"l_operate_disable_date", "0"},
                         {"l_operator_no", "1001"},
                         {"l_check_operator", "0"},
                         {"c_invest_type", "1"},
                         {"c_target_invest_type", "1"},
                         {"c_check_flag", "2"},
                         {"c_deal_flag", "0"},
                         {"vc_stockholder_id", "H1"},
                         {"vc_bind_seat", "T1"},
                         {"vc_busin_opflag", QString::fromLatin1(code)},
                         {"vc_inter_code", security},
                         {"vc_memo", QStringLiteral("随机")},
                         {"c_position_flag", "1"},
                         {"vc_computer_name", "WS"},
                         {"vc_mac", "M"},
                         {"vc_volserial_no", "V"}};
        // The caller's figures are appended and do not replace the entries above, so pass only
        // names that are not listed there yet.
        for (const auto& [name, value] : figures) {
            fields.emplace_back(QString::fromLatin1(name), value);
        }
        return fields;
    }

    /// The T+0 and T+1 available of every unit in each currency it holds or moves, "unit|currency|T+0|T+1".
    QStringList available() {
        QStringList lines;
        for (const auto& [unit, cash] : AvailableCashOf(database(), true, {11, 12, 21})) {
            for (const AvailableCash& currency : cash) {
                // The checks of cash legs read T+0 as field 2 and T+1 as field 3, counted from 0,
                // and find a row by its first two fields.
                lines.append(QStringLiteral("%1|%2|%3|%4")
                                 .arg(unit)
                                 .arg(currency.currency, AmountText(currency.t0), AmountText(currency.t1)));
            }
        }
        // Sorting makes two snapshots comparable as lists, whatever order the units and currencies
        // were delivered in.
        lines.sort();
        return lines;
    }

    /// The balance tables, the available cash and the number of operation rows.
    TableRows tables() {
        // Rows are compared as whole lists, so each multi-row select needs its order by. Checks
        // address columns by index: in tunitstock, 3 to 5 are the current, frozen and unfrozen
        // quantities and 6 is the first cost. A new column therefore belongs at the end of its
        // select. The operations entry holds counts only: it shows a row that a refused call left
        // behind, but not a change inside an existing one.
        return {
            {"available", available()},
            {"tassetday", rows(QStringLiteral("select l_asset_id, vc_currency_no, en_current_cash, "
                                              "en_frozen_balance, en_unfrozen_balance from tassetday order by 1, "
                                              "2"))},
            {"tcashfrozendetail",
             rows(QStringLiteral("select l_serial_no, en_bail_balance, c_status from tcashfrozendetail order by 1"))},
            {"tunitstock", rows(QStringLiteral("select l_basecombi_id, vc_inter_code, c_position_flag, "
                                               "l_current_amount, l_frozen_amount, l_unfrozen_amount, "
                                               "en_untransfered_invest, en_current_cost, en_accumulate_profit, "
                                               "en_turn_invest, en_real_cost, en_untransfered_invest_new, "
                                               "en_turn_invest_new from tunitstock order by 1, 2, 3"))},
            {"tstockfrozendetail", rows(QStringLiteral("select l_serial_no, l_bail_amount, c_status from "
                                                       "tstockfrozendetail order by 1"))},
            {"tinstancestock", rows(QStringLiteral("select l_batch_serial_no, l_basecombi_id, vc_inter_code, "
                                                   "c_position_flag, l_current_amount, en_begin_invest, "
                                                   "en_begin_total_profit from tinstancestock order by 1, 2, 3, "
                                                   "4"))},
            {"tmavuholdingdetail", rows(QStringLiteral("select l_detail_id, l_basecombi_id, l_open_amount, "
                                                       "l_holding_amount from tmavuholdingdetail order by 1"))},
            {"operations", rows(QStringLiteral("select (select count(*) from tcashbusiness), (select count(*) "
                                               "from tstockbusiness), (select count(*) from tcurrents) from "
                                               "dual"))}};
    }

    /// Sums of the figures an internal move keeps: cash and T+1 available per currency, combi holdings per security and
    /// flag.
    QStringList totals() {
        // Only T+1 is summed. A forward transfer lowers the T+0 of its source without raising that
        // of its target, so a T+0 sum would not be kept.
        std::map<QString, qint64> tPlusOne;
        for (const QString& line : available()) {
            const QStringList f = line.split(u'|');
            // Summing whole 1/10000 units avoids rounding drift: 100.00 and 50.50 add up as
            // 1000000 + 505000 and print as "150.5000". The map also puts the currencies in a
            // fixed order.
            tPlusOne[f[1]] += Fixed(f[3]);
        }
        QStringList sums;
        for (const auto& [currency, sum] : tPlusOne) {
            sums.append(currency + QStringLiteral(" T+1 ") + FixedText(sum));
        }
        // The nvl calls make a missing frozen or unfrozen figure count as 0, where a null would
        // drop the row from the usable sum. The holdings select groups by position flag alone,
        // with a missing flag taken as '1', so units that pass from one code to another leave its
        // sums equal.
        return sums +
               rows(QStringLiteral("select vc_currency_no, sum(en_current_cash), sum(nvl(en_current_cash, 0) - "
                                   "nvl(en_frozen_balance, 0) + nvl(en_unfrozen_balance, 0)) from tassetday group by "
                                   "vc_currency_no order by 1")) +
               rows(QStringLiteral("select nvl(c_position_flag, '1'), sum(l_current_amount), sum(nvl(l_current_amount, "
                                   "0) - nvl(l_frozen_amount, 0) + nvl(l_unfrozen_amount, 0)), "
                                   "sum(en_untransfered_invest), sum(en_current_cost), sum(en_accumulate_profit) from "
                                   "tunitstock group by nvl(c_position_flag, '1') order by 1"));
    }
    /// The same sums per security, which every move but a code merge keeps too.
    QStringList securityTotals() {
        // Moving 300 units of S1 from combi 111 to 112 leaves the S1 row as it was, while a merge
        // of S2 into S3 shifts units between two rows. That is why the step check skips this
        // comparison for svc_move_codes.
        return rows(QStringLiteral("select vc_inter_code, nvl(c_position_flag, '1'), sum(l_current_amount), "
                                   "sum(en_untransfered_invest), sum(en_current_cost), sum(en_accumulate_profit) from "
                                   "tunitstock group by vc_inter_code, nvl(c_position_flag, '1') order by 1, 2"));
    }

    /// Per futures position: combi, flag, its quantity and the un-closed quantity of its holding details.
    QStringList futuresPositions() {
        // The inner nvl turns "no details" into 0, so a closed position compares as 0 with 0. The
        // two quantities are the third and fourth fields and are compared as text.
        return rows(QStringLiteral(
            "select u.l_basecombi_id, nvl(u.c_position_flag, '1'), u.l_current_amount, (select "
            "nvl(sum(d.l_holding_amount), 0) from tmavuholdingdetail d where d.l_basecombi_id = u.l_basecombi_id and "
            "d.vc_inter_code = u.vc_inter_code and d.c_position_flag = nvl(u.c_position_flag, '1')) from tunitstock u, "
            "tstockinfo s where s.vc_inter_code = u.vc_inter_code and s.c_stock_type = 'R' order by 1, 2"));
    }

    /// Every instance holding's figures by the formulas of the holding lists, by key.
    std::map<QString, InstanceFigures> instances() {
        // With c units held, s sold and i invested, the sold units take s * i / (c + s) of the
        // cost. For c = 60, s = 40, i = 1000, sale balance 500, sale fee 5 and no opening profit,
        // that is 400, which leaves a cost of 600 and a profit of 500 - 5 - 400 = 95. The decode
        // covers c + s = 0, where nothing is taken off and the cost stays i. With only sold units
        // left, the cost is 0.
        const QStringList lines = rows(QStringLiteral(
            "select l_batch_serial_no || '/' || l_basecombi_id || '/' || vc_inter_code || '/' || c_position_flag, c, "
            "f, b, i - decode(c + s, 0, 0, s * i / (c + s)), p + sb - sf - decode(c + s, 0, 0, s * i / (c + s)) from "
            "(select l_batch_serial_no, l_basecombi_id, vc_inter_code, c_position_flag, nvl(l_current_amount, 0) c, "
            "nvl(l_freezed_amount, 0) f, nvl(l_buy_amount, 0) b, nvl(l_sale_amount, 0) s, nvl(en_begin_invest, 0) + "
            "nvl(en_buy_balance, 0) + nvl(en_buy_fee, 0) i, nvl(en_begin_total_profit, 0) p, nvl(en_sale_balance, 0) "
            "sb, nvl(en_sale_fee, 0) sf from tinstancestock)"));
        std::map<QString, InstanceFigures> figures;
        for (const QString& line : lines) {
            const QStringList f = line.split(u'|');
            // The values follow the member order of InstanceFigures, so the select and the struct
            // must change together. The key uses '/', as in "1/111/S1/1", because '|' already
            // separates the fields.
            figures[f[0]] = {f[1].toLongLong(), f[2].toLongLong(), f[3].toLongLong(), f[4].toDouble(), f[5].toDouble()};
        }
        return figures;
    }

    /// One figure of a select as text ("" when there is no row).
    QString figure(const QString& sql) { return rows(sql).value(0); }
};
