// Seeded runs of random cash, security and instance operations, each sent to its service through the bus: after
// every step the figures the services keep must hold together.
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "tests/holdings/invariant/InvariantFixture.h"

namespace {

/// Two doubles of derived figures (holding cost, realised profit) that agree up to the roundings of the booked
/// columns.
bool near(double a, double b, double tolerance) {
    return std::fabs(a - b) <= tolerance;
}

class InvariantRun : public InvariantFixture {
protected:
    void violated(const std::string& invariant, const QString& what) {
        ADD_FAILURE() << invariant << " after step " << m_step << " (" << m_label.toStdString()
                      << "): " << what.toStdString();
    }
    void check(bool holds, const std::string& invariant, const QString& what) {
        if (!holds) {
            violated(invariant, what);
        }
    }

    /// Runs the call and checks what every step must keep; `accepted` then checks the step's own effect.
    Reply step(const QString& label, const char* service, const Fields& fields, bool internal,
               const std::function<void(const TableRows& before, const TableRows& after)>& accepted = {}) {
        ++m_step;
        m_label = label;
        const TableRows before = tables();
        const QStringList totalsBefore = internal ? totals() : QStringList();
        const QStringList securityBefore = internal ? securityTotals() : QStringList();
        const std::map<QString, InstanceFigures> instancesBefore =
            internal ? instances() : std::map<QString, InstanceFigures>();
        const Reply reply = call(service, fields);
        const TableRows after = tables();
        ++(reply.refused() ? m_calls[service].second : m_calls[service].first);
        if (reply.refused()) {
            check(after == before, "RefusalChangesNothing", reply.text);
            return reply;
        }
        if (internal) {
            check(totals() == totalsBefore, "InternalMoveConserves", totals().join(u';'));
            if (service != std::string("svc_move_codes")) {
                check(securityTotals() == securityBefore, "InternalMoveConservesPerSecurity",
                      securityTotals().join(u';'));
            }
            checkAverageCosts(before.at("tunitstock"), after.at("tunitstock"));
            checkInstanceMove(instancesBefore, instances());
        }
        checkLimits(before, after);
        if (accepted) {
            accepted(before, after);
        }
        return reply;
    }

    /// A combi holding that gives up units keeps its cost per unit (up to a cent of the rest).
    void checkAverageCosts(const QStringList& before, const QStringList& after) {
        for (const QString& line : after) {
            const QStringList now = line.split(u'|');
            for (const QString& old : before) {
                const QStringList was = old.split(u'|');
                if (was.mid(0, 3) != now.mid(0, 3) || now[3].toDouble() <= 0 ||
                    now[3].toDouble() >= was[3].toDouble()) {
                    continue;
                }
                const double unitBefore = was[6].toDouble() / was[3].toDouble();
                check(near(now[6].toDouble(), unitBefore * now[3].toDouble(), 0.0101), "MovedCostIsProportional",
                      old + QStringLiteral(" -> ") + line);
            }
        }
    }

    /// An instance move keeps every holding's realised profit and the sum of holding costs; a holding of shares
    /// that left its combi keeps today's buys.
    void checkInstanceMove(const std::map<QString, InstanceFigures>& before,
                           const std::map<QString, InstanceFigures>& after) {
        double costBefore = 0;
        double costAfter = 0;
        for (const auto& [key, figures] : before) {
            costBefore += figures.cost;
        }
        for (const auto& [key, figures] : after) {
            costAfter += figures.cost;
            const auto old = before.find(key);
            const double profitBefore = old == before.end() ? 0 : old->second.profit;
            check(near(figures.profit, profitBefore, 0.0002), "InstanceMoveKeepsProfit",
                  key + QStringLiteral(": %1 -> %2").arg(profitBefore, 0, 'f', 6).arg(figures.profit, 0, 'f', 6));
            if (old != before.end() && figures.current < old->second.current && key.contains(QStringLiteral("/S1/"))) {
                check(figures.current - figures.frozen >= figures.bought || !m_crossCombi, "TodaysBuysStay", key);
            }
        }
        check(near(costAfter, costBefore, 0.0005), "InstanceMoveConservesCost",
              QStringLiteral("%1 -> %2").arg(costBefore, 0, 'f', 6).arg(costAfter, 0, 'f', 6));
    }

    /// The rows of the table the step changed or added.
    static QStringList changedRows(const TableRows& before, const TableRows& after, const char* table) {
        QStringList changed;
        for (const QString& line : after.at(QString::fromLatin1(table))) {
            if (!before.at(QString::fromLatin1(table)).contains(line)) {
                changed.append(line);
            }
        }
        return changed;
    }

    /// No figure the step changed is below zero, and no frozen quantity beyond its holding.
    void checkLimits(const TableRows& before, const TableRows& after) {
        for (const QString& line : changedRows(before, after, "tassetday")) {
            const QStringList f = line.split(u'|');
            check(Fixed(f[2]) - Fixed(f[3]) + Fixed(f[4]) >= 0, "NoOverdraw", line);
        }
        for (const QString& line : changedRows(before, after, "tunitstock")) {
            const QStringList f = line.split(u'|');
            check(f[3].toLongLong() - f[4].toLongLong() + f[5].toLongLong() >= 0, "NoOverdraw", line);
            check(f[4].toLongLong() >= 0 && f[4].toLongLong() <= f[3].toLongLong(), "FrozenWithinHeld", line);
            check(f[5].toLongLong() >= 0, "UnfrozenNotNegative", line);
        }
        for (const QString& line : changedRows(before, after, "tinstancestock")) {
            check(line.split(u'|')[4].toLongLong() >= 0, "NoOverdraw", line);
        }
    }

    /// The figure of the row of `table` whose first `keyFields` fields are `key`, as 1/10000.
    static qint64 cell(const TableRows& state, const char* table, const QStringList& key, int column) {
        for (const QString& line : state.at(QString::fromLatin1(table))) {
            const QStringList f = line.split(u'|');
            if (f.mid(0, key.size()) == key) {
                return Fixed(f.value(column));
            }
        }
        return 0;
    }
    /// Checks that the column of the row moved by exactly `change`.
    void changedBy(const TableRows& before, const TableRows& after, const char* table, const QStringList& key,
                   int column, qint64 change, const std::string& invariant) {
        const qint64 was = cell(before, table, key, column);
        const qint64 now = cell(after, table, key, column);
        check(now - was == change, invariant,
              key.join(u'/') + QStringLiteral(" column %1: %2 -> %3, expected change %4")
                                   .arg(column)
                                   .arg(FixedText(was), FixedText(now), FixedText(change)));
    }

public:
    /// A cost adjustment (209) of the long holding on the bases of the text, with its new-basis change.
    void adjustCost(int combi, const QString& code, const QString& bases, const QString& cost, const QString& costNew) {
        const QStringList key = {QString::number(combi), code, "1"};
        step(QStringLiteral("cost adjust %1 bases %2 %3/%4").arg(key.join(u'/'), bases, cost, costNew),
             "svc_mavu_changestock",
             stockEntry("209", 1, combi, code,
                        {{"en_occur_cost", cost}, {"c_adjust_invest", bases}, {"en_occur_cost_new", costNew}}),
             false, [&](const TableRows& before, const TableRows& after) {
                 // Columns 6, 9 and 10 are the cost of bases 1, 2 and 3; 11 and 12 the new-basis cost of 1 and 2.
                 changedBy(before, after, "tunitstock", key, 6, bases.contains(u'1') ? Fixed(cost) : 0, "BasisEffect");
                 changedBy(before, after, "tunitstock", key, 9, bases.contains(u'2') ? Fixed(cost) : 0, "BasisEffect");
                 changedBy(before, after, "tunitstock", key, 10, bases.contains(u'3') ? Fixed(cost) : 0, "BasisEffect");
                 changedBy(before, after, "tunitstock", key, 11, bases.contains(u'1') ? Fixed(costNew) : 0,
                           "BasisEffect");
                 changedBy(before, after, "tunitstock", key, 12, bases.contains(u'2') ? Fixed(costNew) : 0,
                           "BasisEffect");
             });
    }

    /// Moves `amount` of the instance holding of S1 with the flag into the other instance and `targetCombi`.
    Reply moveInstance(int instance, int combi, const QString& flag, int targetCombi, qint64 amount) {
        const int target = instance == 1 ? 2 : 1;
        m_crossCombi = targetCombi != combi;
        const Reply reply = step(QStringLiteral("instance move %1/%2/%3 -> %4/%5 %6")
                                     .arg(instance)
                                     .arg(combi)
                                     .arg(flag)
                                     .arg(target)
                                     .arg(targetCombi)
                                     .arg(amount),
                                 "svc_mavu_insmove",
                                 {{"l_fund_id", "1"},
                                  {"l_move_count", "1"},
                                  {"l_operator_no", "1001"},
                                  {"vc_busin_opflag", "207"},
                                  {"vc_record_0", QStringLiteral("%1|%2|H1|T1|S1|%3|2-最新价|5|1|%4|%5|%6")
                                                      .arg(instance)
                                                      .arg(combi)
                                                      .arg(flag)
                                                      .arg(target)
                                                      .arg(targetCombi)
                                                      .arg(amount)}},
                                 true, [&](const TableRows& before, const TableRows& after) {
                                     // The combi holdings of the other position flag stay as they were.
                                     const auto otherFlag = [&flag](const QStringList& lines) {
                                         QStringList other;
                                         for (const QString& line : lines) {
                                             if (line.split(u'|')[2] != flag) {
                                                 other.append(line);
                                             }
                                         }
                                         return other;
                                     };
                                     check(otherFlag(after.at("tunitstock")) == otherFlag(before.at("tunitstock")),
                                           "PositionFlagIsKey", m_label);
                                 });
        m_crossCombi = false;
        return reply;
    }

    /// Adjusts the long instance holding of S1 as the dialogs send it: a quantity adjustment's cost change scaled by
    /// (C + S) / C to the invested amount.
    Reply adjustInstance(int instance, int combi, int type, qint64 amount, double change, double profit) {
        const QString key = QStringLiteral("%1/%2/S1/1").arg(instance).arg(combi);
        const QStringList held = rows(QStringLiteral("select l_current_amount, l_sale_amount from tinstancestock "
                                                     "where l_batch_serial_no = %1 and l_basecombi_id = %2 and "
                                                     "c_position_flag = '1'")
                                          .arg(instance)
                                          .arg(combi))
                                     .value(0)
                                     .split(u'|');
        const qint64 current = held.value(0).toLongLong();
        const qint64 sold = held.value(1).toLongLong();
        const double sent = type != 3 && current > 0
                                ? std::round(change * double(current + sold) / double(current) * 1000) / 1000
                                : change;
        const std::map<QString, InstanceFigures> before = instances();
        const Reply reply =
            step(QStringLiteral("instance adjust %1 type %2 %3 cost %4").arg(key).arg(type).arg(amount).arg(change),
                 "svc_mavu_insAdjust",
                 {{"l_instance_id", QString::number(instance)},
                  {"l_fund_id", "1"},
                  {"l_combi_id", QString::number(combi)},
                  {"vc_inter_code", "S1"},
                  {"c_invest_type", "1"},
                  {"c_position_flag", "1"},
                  {"vc_bind_seat", "T1"},
                  {"vc_stockholder_id", "H1"},
                  {"c_operator_type", QString::number(type)},
                  {"c_combi_changed", "2"},
                  {"en_adjust_amount", QString::number(amount)},
                  {"en_adjuct_invest", QString::number(sent, 'f', 4)},
                  {"en_adjust_profit", QString::number(profit, 'f', 4)},
                  {"l_operator_no", "1001"}},
                 false);
        if (reply.refused() || before.count(key) == 0) {
            return reply;
        }
        const InstanceFigures was = before.at(key);
        const InstanceFigures now = instances().at(key);
        const double sign = type == 2 ? -1 : 1;
        check(now.current == was.current + qint64(sign) * amount, "InstanceAdjustEffect", key);
        // A holding left with sold units only has no holding cost; one without any keeps what the change leaves.
        check(near(now.cost, now.current == 0 && sold > 0 ? 0 : was.cost + sign * change, 0.001),
              "InstanceAdjustMovesCost",
              key + QStringLiteral(": %1 -> %2").arg(was.cost, 0, 'f', 6).arg(now.cost, 0, 'f', 6));
        check(near(now.profit, was.profit + profit, 0.0002), "InstanceAdjustKeepsProfit",
              key + QStringLiteral(": %1 -> %2").arg(was.profit, 0, 'f', 6).arg(now.profit, 0, 'f', 6));
        return reply;
    }

    /// An increase (amount above 0) or decrease of the long holding with its cost change.
    Reply adjustStock(int combi, const QString& code, qint64 amount, const QString& cost) {
        const QStringList key = {QString::number(combi), code, "1"};
        return step(QStringLiteral("stock adjust %1 %2 cost %3").arg(key.join(u'/')).arg(amount).arg(cost),
                    "svc_mavu_changestock",
                    stockEntry(amount > 0 ? "201" : "202", 1, combi, code,
                               {{"en_occur_amount", QString::number(amount > 0 ? amount : -amount)},
                                {"en_occur_cost", cost},
                                {"c_adjust_invest", "1"}}),
                    false, [&](const TableRows& before, const TableRows& after) {
                        changedBy(before, after, "tunitstock", key, 3, amount * 10000, "StockEffect");
                        changedBy(before, after, "tunitstock", key, 6, Fixed(cost), "StockEffect");
                    });
    }

    /// A freeze (203) or unfreeze (204) of the long holding; a negative amount is a forced decrease of the figure.
    Reply freezeStock(const char* opflag, int combi, const QString& code, qint64 amount) {
        const QStringList key = {QString::number(combi), code, "1"};
        const int column = opflag == std::string("203") ? 4 : 5;
        return step(QStringLiteral("stock %1 %2 %3").arg(QString::fromLatin1(opflag), key.join(u'/')).arg(amount),
                    "svc_frozen_stk",
                    stockEntry(opflag, 1, combi, code, {{"en_occur_amount", QString::number(amount)}}), false,
                    [&](const TableRows& before, const TableRows& after) {
                        changedBy(before, after, "tunitstock", key, column, amount * 10000, "StockEffect");
                    });
    }

    /// The part of a figure that goes with `amount` of `quantity` units, to the cent, as the dialogs compute it.
    static QString share(const QString& figure, qint64 amount, qint64 quantity) {
        return FixedText(qint64(std::llround(double(Fixed(figure)) * double(amount) / double(quantity) / 100.0)) * 100);
    }

    /// A batch by ratio: the percentage of every S1 and S2 holding of combi 111 into combi 112 and again into 121, one
    /// row each.
    Reply moveBatch(int ratio) {
        const QStringList held = rows(QStringLiteral("select vc_inter_code, l_current_amount, en_untransfered_invest, "
                                                     "en_accumulate_profit from tunitstock where l_basecombi_id = 111 "
                                                     "and l_current_amount > 1 and c_position_flag = '1' order by 1"));
        Fields fields = stockEntry("207", 0, 0, QString(), {{"c_adjust_invest", "1"}});
        int count = 0;
        for (const QString& line : held) {
            const QStringList h = line.split(u'|');
            for (const char* target : {"112", "121"}) {
                const qint64 amount = std::max<qint64>(1, h[1].toLongLong() * ratio / 100);
                fields.emplace_back(QStringLiteral("vc_record_%1").arg(count++),
                                    QStringList{"1", "111", "1", "T1", "H1", QString::fromLatin1(target), h[0],
                                                QString::number(amount), share(h[2], amount, h[1].toLongLong()),
                                                share(h[3], amount, h[1].toLongLong())}
                                        .join(u'|'));
            }
        }
        fields.emplace_back("vc_batch_count", QString::number(count));
        return step(QStringLiteral("batch move %1 %").arg(ratio), "svc_move_stock", fields, true);
    }

    /// A move of usable quantity (261) of the long holding into the target combi.
    Reply moveUsable(int combi, const QString& code, int target, qint64 amount) {
        return step(QStringLiteral("usable move %1/%2 -> %3 %4").arg(combi).arg(code).arg(target).arg(amount),
                    "svc_move_stock",
                    stockEntry("261", 1, combi, code,
                               {{"l_target_fund", "1"},
                                {"l_target_combi", QString::number(target)},
                                {"en_occur_amount", QString::number(amount)}}),
                    true);
    }

    /// Gives back the usable move, then again, which must give back nothing; the first give-back's amount.
    QString giveBackTwice(const QString& businNo) {
        const Fields fields = {{"l_busin_no", businNo},
                               {"vc_busin_opflag", "262"},
                               {"l_operator_no", "1001"},
                               {"vc_memo", QStringLiteral("回溯")}};
        const Reply first = step(QStringLiteral("give back %1").arg(businNo), "svc_move_stock", fields, true);
        const TableRows before = tables();
        const Reply again = step(QStringLiteral("give back again %1").arg(businNo), "svc_move_stock", fields, true);
        check(again.item("en_move_amount") == u"0" && tables() == before, "GiveBackOnce", again.text);
        return first.item("en_move_amount");
    }

    /// A combi merge of one holding of combi 111 into combi 112, of a quantity or by a ratio.
    Reply mergeCombi(const QString& code, const QString& figure, bool byRatio) {
        return step(QStringLiteral("combi merge 111 -> 112 %1 %2").arg(code, figure), "svc_merge",
                    {{"l_from_id", "111"},
                     {"l_to_id", "112"},
                     {"l_merge_total", byRatio ? QStringLiteral("1") : QStringLiteral("0")},
                     {"en_ratio", byRatio ? figure : QStringLiteral("1")},
                     {"l_stock_count", "1"},
                     {"stock0", QStringLiteral("%1|1|T1|H1|%2|1").arg(code, byRatio ? QStringLiteral("0") : figure)}},
                    true);
    }

    /// A code merge of the combi's S2 into S3.
    Reply mergeCodes(int combi) {
        return step(QStringLiteral("code merge %1 S2 -> S3").arg(combi), "svc_move_codes",
                    stockEntry("231", 1, combi, QStringLiteral("S2"), {{"vc_target_stock", "S3"}}), true);
    }

    /// An increase waiting for review, passed by the other operator, then passed a second time; whether the first
    /// pass was taken.
    bool passTwice(qint64 amount) {
        setParameter(30208, QStringLiteral("1"));
        const Reply entered =
            step(QStringLiteral("pending increase %1").arg(amount), "svc_mavu_changestock",
                 stockEntry("201", 1, 112, QStringLiteral("S1"),
                            {{"en_occur_amount", QString::number(amount)}, {"c_adjust_invest", "0"}}),
                 false, [&](const TableRows& before, const TableRows& after) {
                     check(after.at("tunitstock") == before.at("tunitstock"), "PendingChangesNothing", m_label);
                 });
        setParameter(30208, QStringLiteral("0"));
        if (entered.refused()) {
            return false;
        }
        login(1002);
        const Fields pass = {{"l_busin_no", entered.item("l_busin_no")},
                             {"c_check_flag", "3"},
                             {"l_check_operator", "1002"},
                             {"vc_check_memo", QStringLiteral("同意")}};
        const Reply passed =
            step(QStringLiteral("pass %1").arg(entered.item("l_busin_no")), "svc_mavu_changestock", pass, false,
                 [&](const TableRows& before, const TableRows& after) {
                     changedBy(before, after, "tunitstock", {"112", "S1", "1"}, 3, amount * 10000, "StockEffect");
                 });
        step(QStringLiteral("pass again %1").arg(entered.item("l_busin_no")), "svc_mavu_changestock", pass, false,
             [&](const TableRows&, const TableRows&) { violated("SecondPassChangesNothing", m_label); });
        login(1001);
        return !passed.refused();
    }

protected:
    int m_step = 0;
    QString m_label;
    bool m_crossCombi = false;
    /// Per service, the calls it took and those it refused.
    std::map<std::string, std::pair<int, int>> m_calls;
};

/// The operations of the runs, drawn at random.
class RandomOperations : public InvariantRun, public testing::WithParamInterface<unsigned> {
protected:
    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    /// An amount of cents up to `max` (and at least 0.01), as text.
    QString money(double max) {
        const qint64 cents = std::uniform_int_distribution<qint64>(1, std::max<qint64>(1, qint64(max * 100)))(m_random);
        return FixedText(cents * 100);
    }

    static const int kUnits[3];
    static const int kUnitFunds[3];
    static const int kCombis[4];

public:
    // The operations, each one step (or two, where a second one must change nothing).
    void cashAdjust() {
        const int u = pick(0, 2);
        const bool add = pick(0, 1) == 0;
        const QString currency = kUnits[u] == 11 && pick(0, 1) == 0 ? QStringLiteral("USD") : QStringLiteral("CNY");
        const QString amount = money(add ? 5000 : 40000);
        const QStringList key = {QString::number(kUnits[u]), currency};
        step(QStringLiteral("cash adjust %1 %2").arg(key.join(u'/'), amount), "svc_change_ast",
             cashEntry(add ? "101" : "102", kUnitFunds[u], kUnits[u], currency, amount), false,
             [&](const TableRows& before, const TableRows& after) {
                 changedBy(before, after, "tassetday", key, 2, add ? Fixed(amount) : -Fixed(amount), "CashEffect");
             });
    }

    void cashFreeze() {
        const QString amount = money(3000);
        step(QStringLiteral("cash freeze %1").arg(amount), "svc_fro_asset",
             cashEntry("103", 1, 11, QStringLiteral("CNY"), amount), false,
             [&](const TableRows& before, const TableRows& after) {
                 changedBy(before, after, "tassetday", {"11", "CNY"}, 3, Fixed(amount), "CashEffect");
             });
    }

    void cashCancel() {
        const QStringList records =
            rows(QStringLiteral("select l_serial_no, en_bail_balance from tcashfrozendetail where c_status = '1'"));
        if (records.isEmpty()) {
            return cashFreeze();
        }
        const QStringList record = records[pick(0, int(records.size()) - 1)].split(u'|');
        const Fields fields =
            cashEntry("105", 1, 11, QStringLiteral("CNY"), QStringLiteral("0"), record[0].toLongLong());
        step(QStringLiteral("cash cancel %1").arg(record[0]), "svc_cancelfro", fields, false,
             [&](const TableRows& before, const TableRows& after) {
                 changedBy(before, after, "tassetday", {"11", "CNY"}, 3, -Fixed(record[1]), "CashEffect");
             });
        // A second cancellation of the same record gives nothing back again.
        step(QStringLiteral("cash cancel again %1").arg(record[0]), "svc_cancelfro", fields, false,
             [&](const TableRows&, const TableRows&) { violated("GiveBackOnce", record[0]); });
    }

    void cashMove() {
        const int from = pick(0, 2);
        int to = pick(0, 1);
        to = to >= from ? to + 1 : to;
        const QString amount = money(from == 0 ? 60000 : 20000);
        step(QStringLiteral("cash move %1 -> %2 %3").arg(kUnits[from]).arg(kUnits[to]).arg(amount), "svc_move_asset",
             {{"l_busin_no", "0"},
              {"l_batch_no", "0"},
              {"l_date", "20261224"},
              {"l_fund_id", QString::number(kUnitFunds[from])},
              {"l_asset_id", QString::number(kUnits[from])},
              {"l_target_fund", QString::number(kUnitFunds[to])},
              {"l_operate_enable_date", "20261224"},
              {"c_enable_point", "1"},
              {"l_operate_disable_date", "0"},
              {"c_check_flag", "2"},
              {"vc_busin_opflag", "107"},
              {"vc_memo", QStringLiteral("划转")},
              {"vc_currency_no", "CNY"},
              {"c_influence_t0", "2"},
              {"c_print_payment_paper", pick(0, 1) == 0 ? QStringLiteral("1") : QStringLiteral("0")},
              {"l_Count", "1"},
              {"vc_exchange_string", QStringLiteral("0|%1|%2|%3|").arg(kUnits[from]).arg(kUnits[to]).arg(amount)}},
             true);
    }

    void exchange() {
        const QString source = money(8000);
        const QString target = money(1200);
        const QString fee = money(5);
        step(QStringLiteral("exchange %1 -> %2 fee %3").arg(source, target, fee), "svc_mavu_Exchange",
             {{"l_busin_no", "0"},
              {"l_batch_no", "0"},
              {"l_date", "20261224"},
              {"l_fund_id", "1"},
              {"l_asset_id", "11"},
              {"vc_busin_opflag", "501"},
              {"vc_currency_source", "CNY"},
              {"vc_currency_target", "USD"},
              {"en_exchange_price", "7.1"},
              {"l_unit_amount", "1"},
              {"en_source_balance", source},
              {"en_target_balance", target},
              {"en_fee", fee},
              {"c_check_flag", "2"},
              {"vc_memo", QStringLiteral("兑换")}},
             false, [&](const TableRows& before, const TableRows& after) {
                 changedBy(before, after, "tassetday", {"11", "CNY"}, 2, -Fixed(source) - Fixed(fee), "CashEffect");
                 changedBy(before, after, "tassetday", {"11", "USD"}, 2, Fixed(target), "CashEffect");
             });
    }

    /// A random combi holding of fund 1 with units: combi, security, quantity, cost and profit.
    QStringList holding() {
        const QStringList held = rows(QStringLiteral(
            "select l_basecombi_id, vc_inter_code, l_current_amount, en_untransfered_invest, en_accumulate_profit from "
            "tunitstock where l_fund_id = 1 and l_current_amount > 0 and c_position_flag = '1' order by 1, 2"));
        return held.isEmpty() ? QStringList() : held[pick(0, int(held.size()) - 1)].split(u'|');
    }

    void stockAdjust() {
        const QStringList h = holding();
        const bool add = h.isEmpty() || pick(0, 1) == 0;
        const int combi = h.isEmpty() ? 111 : h[0].toInt();
        const QString code = h.isEmpty() ? QStringLiteral("S1") : h[1];
        const qint64 amount = pick(1, add ? 300 : int(std::max<qint64>(1, h.value(2).toLongLong() * 5 / 4)));
        adjustStock(combi, code, add ? amount : -amount, add ? money(3000) : QStringLiteral("-") + money(1000));
    }

    void stockFreeze() {
        const QStringList h = holding();
        if (h.isEmpty()) {
            return stockAdjust();
        }
        freezeStock("203", h[0].toInt(), h[1], pick(1, int(std::max<qint64>(1, h[2].toLongLong() / 2))));
    }

    void stockCancel() {
        const QStringList records = rows(QStringLiteral(
            "select l_serial_no, l_basecombi_id, vc_inter_code, l_bail_amount from tstockfrozendetail where c_status = "
            "'1' and c_stock_back_flag = '1'"));
        if (records.isEmpty()) {
            return stockFreeze();
        }
        const QStringList r = records[pick(0, int(records.size()) - 1)].split(u'|');
        const Fields fields = stockEntry("205", 1, r[1].toInt(), r[2], {{"l_frozen_no", r[0]}});
        step(QStringLiteral("stock cancel %1").arg(r[0]), "svc_canclfrostk", fields, false,
             [&](const TableRows& before, const TableRows& after) {
                 changedBy(before, after, "tunitstock", {r[1], r[2], "1"}, 4, -Fixed(r[3]), "StockEffect");
             });
        step(QStringLiteral("stock cancel again %1").arg(r[0]), "svc_canclfrostk", fields, false,
             [&](const TableRows&, const TableRows&) { violated("GiveBackOnce", r[0]); });
    }

    void stockMove() {
        const QStringList h = holding();
        if (h.isEmpty()) {
            return stockAdjust();
        }
        const int target = kCombis[pick(0, 2)];
        const qint64 quantity = h[2].toLongLong();
        const qint64 amount = pick(1, int(quantity));
        step(QStringLiteral("stock move %1/%2 -> %3 %4").arg(h[0], h[1]).arg(target).arg(amount), "svc_move_stock",
             stockEntry("207", 1, h[0].toInt(), h[1],
                        {{"l_target_fund", "1"},
                         {"l_target_combi", QString::number(target)},
                         {"en_occur_amount", QString::number(amount)},
                         {"en_occur_cost", share(h[3], amount, quantity)},
                         {"en_occur_profit", share(h[4], amount, quantity)}}),
             target != h[0].toInt());
    }

    void batchMove() { moveBatch(pick(1, 49)); }

    void costAdjust() {
        const QStringList h = holding();
        if (h.isEmpty()) {
            return stockAdjust();
        }
        static const char* const kBases[] = {"1", "2", "3", "1,3", "2,3"};
        adjustCost(h[0].toInt(), h[1], QString::fromLatin1(kBases[pick(0, 4)]), money(500), money(300));
    }

    void usableMove() {
        const QStringList h = holding();
        if (h.isEmpty()) {
            return stockAdjust();
        }
        int target = kCombis[pick(0, 2)];
        target = target == h[0].toInt() ? (target == 111 ? 112 : 111) : target;
        moveUsable(h[0].toInt(), h[1], target, pick(1, int(std::max<qint64>(1, h[2].toLongLong() / 3))));
    }

    void giveBack() {
        const QStringList moves = rows(QStringLiteral(
            "select l_busin_no from tstockbusiness where vc_busin_opflag = '261' and c_return_deal_flag = '0'"));
        if (moves.isEmpty()) {
            return usableMove();
        }
        giveBackTwice(moves[pick(0, int(moves.size()) - 1)]);
    }

    void combiMerge() {
        const QStringList held = rows(QStringLiteral("select vc_inter_code, l_current_amount from tunitstock where "
                                                     "l_basecombi_id = 111 and c_position_flag = '1' and "
                                                     "l_current_amount > 0 order by 1"));
        if (held.isEmpty()) {
            return stockAdjust();
        }
        const QStringList h = held[pick(0, int(held.size()) - 1)].split(u'|');
        if (pick(0, 1) == 0) {
            mergeCombi(h[0], QStringLiteral("0.%1").arg(pick(1, 99), 2, 10, QLatin1Char('0')), true);
        } else {
            mergeCombi(h[0], QString::number(pick(1, int(h[1].toLongLong()))), false);
        }
    }

    void reviewedAdjust() { passTwice(pick(1, 100)); }

    void codeMerge() { mergeCodes(kCombis[pick(0, 1) == 0 ? 0 : 2]); }

    /// A move of a random instance holding into the other instance, in the same combi or the other one.
    void instanceMove() {
        const QStringList held = rows(QStringLiteral("select l_batch_serial_no, l_basecombi_id, l_current_amount - "
                                                     "nvl(l_freezed_amount, 0), c_position_flag from tinstancestock "
                                                     "where l_current_amount > nvl(l_freezed_amount, 0) order by 1, 2, "
                                                     "4"));
        if (held.isEmpty()) {
            return instanceAdjust();
        }
        const QStringList h = held[pick(0, int(held.size()) - 1)].split(u'|');
        const int combi = pick(0, 1) == 0 ? h[1].toInt() : (h[1] == u"111" ? 112 : 111);
        moveInstance(h[0].toInt(), h[1].toInt(), h[3], combi, pick(1, int(h[2].toLongLong())));
    }

    /// An increase, decrease or cost and profit adjustment of a random instance holding.
    void instanceAdjust() {
        const QStringList held = rows(QStringLiteral(
            "select l_batch_serial_no, l_basecombi_id, l_current_amount from tinstancestock where c_position_flag = "
            "'1' order by 1, 2"));
        const QStringList h = held[pick(0, int(held.size()) - 1)].split(u'|');
        const qint64 current = h[2].toLongLong();
        const int type = current == 0 ? 1 : pick(1, 3);
        const qint64 amount = type == 3 ? 0 : pick(1, int(type == 2 ? current : 200));
        const double change = Fixed(money(type == 3 ? 800 : 4000)) / 10000.0;
        adjustInstance(h[0].toInt(), h[1].toInt(), type, amount, change, type == 3 ? Fixed(money(100)) / 10000.0 : 0);
    }

protected:
    std::mt19937 m_random;
};

const int RandomOperations::kUnits[3] = {11, 12, 21};
const int RandomOperations::kUnitFunds[3] = {1, 1, 2};
const int RandomOperations::kCombis[4] = {111, 112, 121, 211};

TEST_P(RandomOperations, EveryStepKeepsTheFiguresTogether) {
    m_random.seed(GetParam());
    const std::function<void(RandomOperations&)> operations[] = {
        &RandomOperations::cashAdjust,    &RandomOperations::cashFreeze,     &RandomOperations::cashCancel,
        &RandomOperations::cashMove,      &RandomOperations::exchange,       &RandomOperations::stockAdjust,
        &RandomOperations::stockFreeze,   &RandomOperations::stockCancel,    &RandomOperations::stockMove,
        &RandomOperations::batchMove,     &RandomOperations::costAdjust,     &RandomOperations::usableMove,
        &RandomOperations::giveBack,      &RandomOperations::codeMerge,      &RandomOperations::instanceMove,
        &RandomOperations::instanceMove,  &RandomOperations::instanceAdjust, &RandomOperations::combiMerge,
        &RandomOperations::reviewedAdjust};
    const int kinds = int(std::size(operations));
    while (m_step < 1000 && !HasFailure()) {
        operations[pick(0, kinds - 1)](*this);
    }
    for (const auto& [service, calls] : m_calls) {
        std::cout << "[ calls    ] " << service << ": " << calls.first << " taken, " << calls.second << " refused\n";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomOperations, testing::Values(1u, 20261224u, 987654321u));

/// A short sequence that once broke an invariant, kept as it is.
struct SequenceCase {
    const char* name;
    std::function<void(InvariantRun&)> run;
};

class Sequences : public InvariantRun, public testing::WithParamInterface<SequenceCase> {};

TEST_P(Sequences, KeepTheFiguresTogether) {
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sequences,
    testing::Values(
        SequenceCase{"MoveThereAndBack",
                     [](InvariantRun& r) {
                         r.moveInstance(1, 111, QStringLiteral("1"), 111, 100);
                         r.moveInstance(2, 111, QStringLiteral("1"), 111, 100);
                     }},
        SequenceCase{"MoveOutOfTheCombiLeavesTodaysBuys",
                     [](InvariantRun& r) {
                         EXPECT_TRUE(r.moveInstance(1, 111, QStringLiteral("1"), 112, 331).refused());
                         EXPECT_FALSE(r.moveInstance(1, 111, QStringLiteral("1"), 112, 330).refused());
                     }},
        SequenceCase{"MoveOfAShortHoldingLeavesTheLongOne",
                     [](InvariantRun& r) { r.moveInstance(1, 111, QStringLiteral("2"), 112, 4); }},
        SequenceCase{"DecreaseAndIncreaseMoveTheStatedCost",
                     [](InvariantRun& r) {
                         EXPECT_FALSE(r.adjustInstance(1, 111, 2, 65, 412.37, 0).refused());
                         EXPECT_FALSE(r.adjustInstance(2, 111, 1, 100, 2500, 0).refused());
                     }},
        SequenceCase{"DecreaseOfEveryUnitLeavesNoCost",
                     [](InvariantRun& r) { EXPECT_FALSE(r.adjustInstance(1, 112, 2, 200, 1000, 0).refused()); }},
        SequenceCase{"PendingIncreasePassedOnce", [](InvariantRun& r) { EXPECT_TRUE(r.passTwice(40)); }},
        SequenceCase{"CostOnTheNotCarriedAndWithFeeBases",
                     [](InvariantRun& r) {
                         r.adjustCost(111, QStringLiteral("S1"), QStringLiteral("2,3"), QStringLiteral("10.5"),
                                      QStringLiteral("4.25"));
                     }},
        // Combi 111 keeps 110 of S1 with 100 frozen: an instance move out of it takes 10 at most.
        SequenceCase{"InstanceMoveLeavesTheCombisFrozenUnits",
                     [](InvariantRun& r) {
                         EXPECT_FALSE(
                             r.adjustStock(111, QStringLiteral("S1"), -890, QStringLiteral("-4000")).refused());
                         EXPECT_EQ(r.moveInstance(2, 111, QStringLiteral("1"), 112, 11).item("vc_record_0"),
                                   QStringLiteral("0|证券的可用数量不足,不允许划转!"));
                         EXPECT_FALSE(r.moveInstance(2, 111, QStringLiteral("1"), 112, 10).refused());
                     }},
        // With 100 usable units moved in, combi 111 has 1,000 usable S1 but holds only 900 unfrozen.
        SequenceCase{"BatchMoveLeavesFrozenUnitsHeld",
                     [](InvariantRun& r) {
                         EXPECT_FALSE(r.moveUsable(112, QStringLiteral("S1"), 111, 100).refused());
                         const auto whole = r.moveBatch(50);
                         EXPECT_TRUE(whole.refused());
                         EXPECT_EQ(whole.text, QStringLiteral("证券的可用数量不足,不允许划转!"));
                         EXPECT_FALSE(r.moveBatch(45).refused());
                     }},
        // As above for a merge of the holding into combi 112.
        SequenceCase{"CombiMergeLeavesFrozenUnitsHeld",
                     [](InvariantRun& r) {
                         EXPECT_FALSE(r.moveUsable(112, QStringLiteral("S1"), 111, 100).refused());
                         EXPECT_EQ(r.mergeCombi(QStringLiteral("S1"), QStringLiteral("1000"), false).text,
                                   QStringLiteral("证券的可用数量不足,不允许划转!"));
                         EXPECT_FALSE(r.mergeCombi(QStringLiteral("S1"), QStringLiteral("1"), true).refused());
                     }},
        // The code merge takes the frozen units of the usable move to S3: S2 has nothing to give back.
        SequenceCase{"GiveBackAfterACodeMerge",
                     [](InvariantRun& r) {
                         const QString move = r.moveUsable(121, QStringLiteral("S2"), 112, 15).item("l_busin_no");
                         EXPECT_FALSE(r.mergeCodes(121).refused());
                         EXPECT_EQ(r.giveBackTwice(move), QStringLiteral("0"));
                     }},
        // A forced unfreeze decrease takes the target's unfrozen units of the usable move.
        SequenceCase{"GiveBackAfterAnUnfreezeDecrease",
                     [](InvariantRun& r) {
                         const QString move = r.moveUsable(111, QStringLiteral("S1"), 112, 15).item("l_busin_no");
                         EXPECT_FALSE(r.freezeStock("204", 112, QStringLiteral("S1"), -10).refused());
                         EXPECT_EQ(r.giveBackTwice(move), QStringLiteral("0"));
                         EXPECT_FALSE(r.freezeStock("204", 112, QStringLiteral("S1"), 10).refused());
                         EXPECT_EQ(r.giveBackTwice(move), QStringLiteral("15.00"));
                     }}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

} // namespace
