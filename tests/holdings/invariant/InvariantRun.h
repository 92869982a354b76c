#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/holdings/invariant/InvariantFixture.h"

// The checks every step of an invariant run makes, and the operations with their own checks, as the seeded runs
// and the kept sequences call them.

/// Two doubles of derived figures (holding cost, realised profit) that agree up to the roundings of the booked
/// columns.
inline bool near(double a, double b, double tolerance) {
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

    /// No figure the step changed is below zero, no frozen quantity beyond its holding, no un-closed quantity of a
    /// holding detail beyond its open quantity, and a futures position holds what its holding details hold.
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
        for (const QString& line : changedRows(before, after, "tmavuholdingdetail")) {
            const QStringList f = line.split(u'|');
            check(f[3].toLongLong() >= 0 && f[3].toLongLong() <= f[2].toLongLong(), "HoldingDetailWithinOpen", line);
        }
        for (const QString& line : futuresPositions()) {
            const QStringList f = line.split(u'|');
            check(f[2] == f[3], "DetailsMakeThePosition", line);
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
    /// How a cash leg moves the available cash: an immediate transfer moves cash; a forward one (influencing only the
    /// decreasing side's T+0) and a move of available cash (181) move the available only; a give-back (182) undoes
    /// part of a 181.
    enum class LegKind { Immediate, Forward, Available, GiveBack };
    struct CashLeg {
        int from;
        int to;
        QString currency;
        QString amount;
    };

    /// Each unit's T+0 and T+1 available moved by exactly its legs, and the source of a forward leg or of a 181 keeps
    /// its T+1 at 0 or more (an immediate leg's source keeps its usable cash, which every step checks).
    void checkLegs(const TableRows& before, const TableRows& after, const std::vector<CashLeg>& legs, LegKind kind) {
        std::map<QStringList, std::pair<qint64, qint64>> changes;
        const qint64 sign = kind == LegKind::GiveBack ? -1 : 1;
        for (const CashLeg& leg : legs) {
            const qint64 amount = sign * Fixed(leg.amount);
            auto& from = changes[{QString::number(leg.from), leg.currency}];
            auto& to = changes[{QString::number(leg.to), leg.currency}];
            from.first -= amount;
            from.second -= amount;
            to.first += kind == LegKind::Forward ? 0 : amount;
            to.second += amount;
        }
        for (const auto& [key, change] : changes) {
            changedBy(before, after, "available", key, 2, change.first, "AvailableEffect");
            changedBy(before, after, "available", key, 3, change.second, "AvailableEffect");
        }
        if (kind == LegKind::GiveBack || kind == LegKind::Immediate) {
            return;
        }
        for (const CashLeg& leg : legs) {
            const QStringList source = {QString::number(leg.from), leg.currency};
            check(cell(after, "available", source, 3) >= 0, "SourceKeepsItsTPlusOne", source.join(u'/'));
        }
    }

    /// A move of available cash (181) of the legs into units of `targetFund` (unit n of the fixture is of fund n / 10).
    Reply moveAvailable(const std::vector<CashLeg>& legs, int targetFund) {
        Fields fields = {{"vc_busin_opflag", "181"},
                         {"l_target_fund", QString::number(targetFund)},
                         {"l_count", QString::number(legs.size())}};
        QStringList labels;
        for (size_t i = 0; i < legs.size(); ++i) {
            const CashLeg& leg = legs[i];
            fields.emplace_back(QStringLiteral("vc_record%1").arg(i), QStringLiteral("%1|%2|%3|%4|%5")
                                                                          .arg(leg.from)
                                                                          .arg(leg.to)
                                                                          .arg(leg.currency, leg.amount)
                                                                          .arg(leg.from / 10));
            labels.append(QStringLiteral("%1>%2 %3 %4").arg(leg.from).arg(leg.to).arg(leg.currency, leg.amount));
        }
        return step(QStringLiteral("available move %1").arg(labels.join(QStringLiteral(", "))), "svc_MvEnCash", fields,
                    true, [&](const TableRows& before, const TableRows& after) {
                        check(after.at("tassetday") == before.at("tassetday"), "AvailableMoveMovesNoCash", m_label);
                        checkLegs(before, after, legs, LegKind::Available);
                    });
    }

    /// Gives back `amount` of the open available move `businNo|batchNo`, then the same again, which must be refused.
    Reply giveBackAvailable(const QString& move, const CashLeg& leg) {
        const Fields fields = {{"vc_busin_opflag", "182"}, {"l_count", "1"}, {"vc_record0", move + u'|' + leg.amount}};
        const Reply first = step(QStringLiteral("available give back %1 %2").arg(move, leg.amount), "svc_MvEnCash",
                                 fields, true, [&](const TableRows& before, const TableRows& after) {
                                     checkLegs(before, after, {leg}, LegKind::GiveBack);
                                 });
        if (!first.refused()) {
            step(QStringLiteral("available give back again %1").arg(move), "svc_MvEnCash", fields, true,
                 [&](const TableRows&, const TableRows&) { violated("GiveBackOnce", m_label); });
        }
        return first;
    }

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
                                                     "and l_current_amount > 1 and c_position_flag = '1' and "
                                                     "vc_inter_code like 'S%' order by 1"));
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

    /// A futures operation on the long F1 of the combi: an opening (201 with an open date, `detail` 0), an increase
    /// (201) or decrease (202) of the holding detail, or its transfer (207) into `target` with its share of the cost.
    Reply futures(const char* code, int combi, qint64 detail, qint64 amount, int target = 0) {
        const QStringList held = rows(QStringLiteral("select l_current_amount, en_untransfered_invest from tunitstock "
                                                     "where l_basecombi_id = %1 and vc_inter_code = 'F1'")
                                          .arg(combi))
                                     .value(0)
                                     .split(u'|');
        const qint64 quantity = held.value(0).toLongLong();
        std::vector<std::pair<const char*, QString>> figures = {{"en_occur_amount", QString::number(amount)},
                                                                {"l_detail_id", QString::number(detail)},
                                                                {"en_price", "2650.5"},
                                                                {"c_adjust_invest", "0"}};
        if (detail == 0) {
            figures.insert(figures.end(), {{"l_open_date", "20261224"}, {"l_open_time", QString::number(m_step)}});
        }
        if (target != 0) {
            figures.insert(figures.end(), {{"l_target_fund", "1"},
                                           {"l_target_combi", QString::number(target)},
                                           {"en_occur_cost", quantity > 0 ? share(held.value(1), amount, quantity)
                                                                          : QStringLiteral("0")}});
        }
        return step(QStringLiteral("futures %1 %2/%3 %4 -> %5")
                        .arg(QString::fromLatin1(code))
                        .arg(combi)
                        .arg(detail)
                        .arg(amount)
                        .arg(target),
                    code == std::string("207") ? "svc_move_stock" : "svc_mavu_changestock",
                    stockEntry(code, 1, combi, QStringLiteral("F1"), figures), target != 0);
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
