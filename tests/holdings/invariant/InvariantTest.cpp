// Seeded runs of random cash, security and instance operations, each sent to its service through the bus: after
// every step the figures the services keep must hold together.
#include <cstdint>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/holdings/invariant/InvariantRun.h"

namespace {

/// The operations of the runs, drawn at random.
class RandomOperations : public InvariantRun, public testing::WithParamInterface<unsigned> {
protected:
    // Both ends are included, so a list index is drawn up to size - 1. `from` must not exceed
    // `to`, so a new caller has to keep its upper bound at 1 or more, as the existing ones do with
    // std::max or with queries that return only positive quantities.
    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    /// An amount of cents up to `max` (and at least 0.01), as text.
    QString money(double max) {
        // The limit is cut to whole cents and lifted to at least 1, so a tiny limit still gives a
        // valid range: money(5) draws 1 to 500 cents, and a limit of 0.001 always gives 0.01.
        const qint64 cents = std::uniform_int_distribution<qint64>(1, std::max<qint64>(1, qint64(max * 100)))(m_random);
        // Fixed figures count ten-thousandths, so cents are scaled by 100: 12,345 cents become
        // 1,234,500, which stands for 123.45.
        return FixedText(cents * 100);
    }

    // kUnits and kUnitFunds are read with the same index, so their entries must stay in step:
    // index 2 is unit 21 in fund 2. Index 0, unit 11, is also the one from which USD is drawn.
    static const int kUnits[3];
    static const int kUnitFunds[3];
    // The order matters to the callers: indexes 0 to 2 are combis of fund 1 and the last is the
    // one stockMove sends to fund 2. Draws of pick(0, 2) rely on this to stay inside fund 1.
    static const int kCombis[4];

public:
    // The operations, each one step (or two, where a second one must change nothing).
    void cashAdjust() {
        const int u = pick(0, 2);
        const bool add = pick(0, 1) == 0;
        // The second draw is made only for unit 11, so the other units always use CNY.
        const QString currency = kUnits[u] == 11 && pick(0, 1) == 0 ? QStringLiteral("USD") : QStringLiteral("CNY");
        const QString amount = money(add ? 5000 : 40000);
        // The same pair labels the step and finds the tassetday row whose change is checked.
        const QStringList key = {QString::number(kUnits[u]), currency};
        step(QStringLiteral("cash adjust %1 %2").arg(key.join(u'/'), amount), "svc_change_ast",
             cashEntry(add ? "101" : "102", kUnitFunds[u], kUnits[u], currency, amount), false,
             [&](const TableRows& before, const TableRows& after) {
                 // The amount is sent unsigned and the operation code gives the direction, so the
                 // sign is put back here: a decrease (102) of 250.00 must move column 2 by
                 // -250.00.
                 changedBy(before, after, "tassetday", key, 2, add ? Fixed(amount) : -Fixed(amount), "CashEffect");
             });
    }

    void cashFreeze() {
        const QString amount = money(3000);
        step(QStringLiteral("cash freeze %1").arg(amount), "svc_fro_asset",
             cashEntry("103", 1, 11, QStringLiteral("CNY"), amount), false,
             [&](const TableRows& before, const TableRows& after) {
                 // A freeze is expected in column 3, while cashAdjust checks column 2. cashCancel
                 // later expects the same column to fall again.
                 changedBy(before, after, "tassetday", {"11", "CNY"}, 3, Fixed(amount), "CashEffect");
             });
    }

    void cashCancel() {
        const QStringList records =
            rows(QStringLiteral("select l_serial_no, en_bail_balance from tcashfrozendetail where c_status = '1'"));
        // With nothing to cancel a freeze is sent instead, so the draw still makes a step and
        // leaves a record for a later cancellation.
        if (records.isEmpty()) {
            return cashFreeze();
        }
        const QStringList record = records[pick(0, int(records.size()) - 1)].split(u'|');
        // The amount goes in as 0 because the record's serial number says what to cancel. The
        // check below takes the expected sum from the record as it was read before the call.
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

    /// A transfer between two units, effective today or (one in three) tomorrow.
    void cashMove() {
        const int from = pick(0, 2);
        int to = pick(0, 1);
        // Drawing from two values and stepping over `from` gives two different units without a
        // retry: with `from` at 1, a draw of 0 stays 0 and a draw of 1 becomes 2.
        to = to >= from ? to + 1 : to;
        const bool forward = pick(0, 2) == 0;
        // The limit depends on the source: up to 60,000 out of unit 11 and up to 20,000 out of the
        // others.
        const CashLeg leg = {kUnits[from], kUnits[to], QStringLiteral("CNY"), money(from == 0 ? 60000 : 20000)};
        step(QStringLiteral("cash move %1 -> %2 %3%4")
                 .arg(leg.from)
                 .arg(leg.to)
                 .arg(leg.amount, forward ? QStringLiteral(" tomorrow") : QString()),
             "svc_move_asset",
             {{"l_busin_no", "0"},
              {"l_batch_no", "0"},
              {"l_date", "20261224"},
              {"l_fund_id", QString::number(kUnitFunds[from])},
              {"l_asset_id", QString::number(leg.from)},
              {"l_target_fund", QString::number(kUnitFunds[to])},
              {"l_operate_enable_date", forward ? QStringLiteral("20261225") : QStringLiteral("20261224")},
              {"c_enable_point", "1"},
              {"l_operate_disable_date", "0"},
              {"c_check_flag", "2"},
              {"vc_busin_opflag", "107"},
              {"vc_memo", QStringLiteral("划转")},
              {"vc_currency_no", "CNY"},
              {"c_influence_t0", "2"},
              {"c_print_payment_paper", pick(0, 1) == 0 ? QStringLiteral("1") : QStringLiteral("0")},
              {"l_Count", "1"},
              {"vc_exchange_string", QStringLiteral("0|%1|%2|%3|").arg(leg.from).arg(leg.to).arg(leg.amount)}},
             true, [&](const TableRows& before, const TableRows& after) {
                 // The date sent and the kind checked both follow `forward`, so they must change
                 // together; a transfer dated 20261225 is checked as a Forward leg, not an
                 // Immediate one.
                 checkLegs(before, after, {leg}, forward ? LegKind::Forward : LegKind::Immediate);
             });
    }

    /// A batch of two transfers (112) between units of both funds, in CNY or, from unit 11, in USD: applied at once,
    /// or with the cash window's review on passed by 1002, then passed again.
    void batchCashMove() {
        const bool reviewed = pick(0, 1) == 0;
        const bool forward = pick(0, 2) == 0;
        const LegKind kind = forward ? LegKind::Forward : LegKind::Immediate;
        Fields fields = {{"l_busin_no", "0"},
                         {"l_batch_no", "0"},
                         {"l_date", "20261224"},
                         {"l_operate_enable_date", forward ? QStringLiteral("20261225") : QStringLiteral("20261224")},
                         {"c_enable_point", "1"},
                         {"l_operate_disable_date", "0"},
                         {"c_check_flag", "2"},
                         {"vc_busin_opflag", "112"},
                         {"vc_memo", QStringLiteral("批量划转")},
                         {"c_influence_t0", "2"},
                         {"l_Count", "2"}};
        // The legs are kept beside the fields sent, because the same list is checked either after
        // the entry or, with the review on, only after the pass.
        std::vector<CashLeg> legs;
        QStringList labels;
        for (int i = 0; i < 2; ++i) {
            const int from = pick(0, 2);
            int to = pick(0, 1);
            to = to >= from ? to + 1 : to;
            // Currency is drawn per leg, so one batch can mix a USD leg out of unit 11 with a CNY
            // leg.
            const QString currency = from == 0 && pick(0, 1) == 0 ? QStringLiteral("USD") : QStringLiteral("CNY");
            legs.push_back({kUnits[from], kUnits[to], currency, money(from == 0 ? 8000 : 3000)});
            labels.append(
                QStringLiteral("%1>%2 %3 %4").arg(kUnits[from]).arg(kUnits[to]).arg(currency, legs[i].amount));
            // Each leg travels in its own numbered field, from 0 up, and l_Count above must match
            // their number. A CNY leg of 25.00 from unit 12 to unit 21 reads 1|12|2|21|CNY|25.00|0
            // if the amount is written with two decimals.
            fields.emplace_back(QStringLiteral("vc_move_new_info%1").arg(i), QStringLiteral("%1|%2|%3|%4|%5|%6|0")
                                                                                 .arg(kUnitFunds[from])
                                                                                 .arg(kUnits[from])
                                                                                 .arg(kUnitFunds[to])
                                                                                 .arg(kUnits[to])
                                                                                 .arg(currency, legs[i].amount));
        }
        // The parameter has to be set before the entry, as it decides whether the batch is applied
        // at once or waits for a pass.
        setParameter(30206, reviewed ? QStringLiteral("1") : QStringLiteral("0"));
        const Reply entered =
            step(QStringLiteral("batch cash move %1%2")
                     .arg(labels.join(QStringLiteral(", ")), forward ? QStringLiteral(" tomorrow") : QString()),
                 "svc_move_asset", fields, true, [&](const TableRows& before, const TableRows& after) {
                     if (reviewed) {
                         // An entry that waits for its pass must leave the available figures
                         // exactly as they were; the legs are checked later, when the batch is
                         // passed.
                         check(after.at("available") == before.at("available"), "PendingChangesNothing", m_label);
                     } else {
                         checkLegs(before, after, legs, kind);
                     }
                 });
        // The review is switched off before the early return below. Left on, it would also hold
        // for later transfers from cashMove, which expects its effect straight after the entry.
        setParameter(30206, QStringLiteral("0"));
        if (!reviewed || entered.refused()) {
            return;
        }
        // The pass is made as 1002, while the entry was made under the usual login. Every path
        // from here must reach the login of 1001 at the end, since the later operations depend on
        // it.
        login(1002);
        // The pass names the batch only by the numbers from the entry's reply and repeats no legs,
        // so what it applies has to come from what the entry stored.
        const Fields pass = {{"l_busin_no", entered.item("l_busin_no")},
                             {"l_batch_no", entered.item("l_batch_no")},
                             {"c_check_flag", "3"},
                             {"vc_check_memo", QStringLiteral("同意")}};
        step(QStringLiteral("pass batch %1").arg(entered.item("l_batch_no")), "svc_move_asset", pass, true,
             [&](const TableRows& before, const TableRows& after) { checkLegs(before, after, legs, kind); });
        // The same fields are sent once more. The callback is a violation in itself, so a second
        // pass that is taken fails the run instead of moving the cash twice.
        step(QStringLiteral("pass batch again %1").arg(entered.item("l_batch_no")), "svc_move_asset", pass, true,
             [&](const TableRows&, const TableRows&) { violated("SecondPassChangesNothing", m_label); });
        login(1001);
    }

    /// A move of available cash from one or two units into another unit of one fund, in CNY or, from unit 11, in USD.
    void availableMove() {
        // The target is drawn once, before the legs, because all of them share it. The sources are
        // drawn one by one, so two legs may take from the same unit and currency.
        const int to = pick(0, 2);
        std::vector<CashLeg> legs;
        for (int i = pick(1, 2); i > 0; --i) {
            int from = pick(0, 1);
            // The same step over the excluded index as in cashMove, here keeping the source apart
            // from the fixed target.
            from = from >= to ? from + 1 : from;
            const QString currency = from == 0 && pick(0, 1) == 0 ? QStringLiteral("USD") : QStringLiteral("CNY");
            legs.push_back({kUnits[from], kUnits[to], currency, money(from == 0 ? 60000 : 20000)});
        }
        moveAvailable(legs, kUnitFunds[to]);
    }

    /// Gives back part or all (or, one in five, more) of a random open move of available cash.
    void availableGiveBack() {
        // The two numbers are joined with the separator that also splits the columns, so five
        // selected columns give six parts: 0 and 1 are the business and batch numbers, 2 and 3 the
        // units, 4 the currency and 5 the amount.
        const QStringList moves = rows(QStringLiteral(
            "select l_busin_no || '|' || l_batch_no, l_asset_id, l_target_asset, vc_currency_no, en_occur_balance "
            "from tcashbusiness where vc_busin_opflag = '181' and c_return_deal_flag = '0' order by l_busin_no"));
        if (moves.isEmpty()) {
            return availableMove();
        }
        const QStringList m = moves[pick(0, int(moves.size()) - 1)].split(u'|');
        // Brings the fixed figure back to a plain amount, as money() takes its limit in whole
        // currency units: 1,234,500 becomes 123.45.
        const double occurred = double(Fixed(m[5])) / 10000.0;
        // One time in five the limit is a fifth above the amount moved, so for a move of 100.00 up
        // to 120.00 may be asked back. The leg keeps the direction of the original move: its
        // source first, then its target.
        giveBackAvailable(m[0] + u'|' + m[1],
                          {m[2].toInt(), m[3].toInt(), m[4], money(pick(0, 4) == 0 ? occurred * 1.2 : occurred)});
    }

    // The two amounts and the fee are drawn independently, so they need not agree with the price
    // of 7.1 that is sent along; the checks use only the amounts.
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
                 // The fee comes out of the source currency on top of the amount: 700.00 with a
                 // fee of 3.00 must take 703.00 of CNY, while USD grows by the full target amount.
                 changedBy(before, after, "tassetday", {"11", "CNY"}, 2, -Fixed(source) - Fixed(fee), "CashEffect");
                 changedBy(before, after, "tassetday", {"11", "USD"}, 2, Fixed(target), "CashEffect");
             });
    }

    /// A random combi holding of shares with units, of fund 1 or of any fund: combi, security, quantity, cost, profit
    /// and fund.
    QStringList holding(bool anyFund = false) {
        // Without `anyFund` the list becomes (1, 1), which is fund 1 alone. The fixed order lets
        // the same draw choose the same holding when a seed is run again on the same figures.
        const QStringList held = rows(QStringLiteral("select l_basecombi_id, vc_inter_code, l_current_amount, "
                                                     "en_untransfered_invest, en_accumulate_profit, l_fund_id from "
                                                     "tunitstock where l_fund_id in (1, %1) and l_current_amount > 0 "
                                                     "and c_position_flag = '1' and vc_inter_code like 'S%' order "
                                                     "by 1, 2")
                                          .arg(anyFund ? 2 : 1));
        // An empty list means there is no such holding; callers must test for it before reading a
        // column.
        return held.isEmpty() ? QStringList() : held[pick(0, int(held.size()) - 1)].split(u'|');
    }

    void stockAdjust() {
        const QStringList h = holding();
        // Without a holding this always increases, by default S1 in combi 111. Other security
        // operations fall back to this one when they find nothing to work on, so it must be able
        // to start from nothing.
        const bool add = h.isEmpty() || pick(0, 1) == 0;
        const int combi = h.isEmpty() ? 111 : h[0].toInt();
        const QString code = h.isEmpty() ? QStringLiteral("S1") : h[1];
        // A decrease may ask for a quarter more than is held, so some exceed the holding: for 100
        // units the draw goes up to 125.
        const qint64 amount = pick(1, add ? 300 : int(std::max<qint64>(1, h.value(2).toLongLong() * 5 / 4)));
        // Quantity and cost carry the same sign, so a decrease sends both as negative figures.
        adjustStock(combi, code, add ? amount : -amount, add ? money(3000) : QStringLiteral("-") + money(1000));
    }

    void stockFreeze() {
        const QStringList h = holding();
        if (h.isEmpty()) {
            return stockAdjust();
        }
        // At most half of the holding is frozen at a time; a holding of one unit halves to 0 and
        // is lifted to 1 to keep the range valid.
        freezeStock("203", h[0].toInt(), h[1], pick(1, int(std::max<qint64>(1, h[2].toLongLong() / 2))));
    }

    void stockCancel() {
        // Column 3 of each record is the frozen quantity, which the check below expects to come
        // off the holding.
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
                 // The row is found by combi, security and position flag, and its column 4 must
                 // fall by the whole frozen quantity of the record.
                 changedBy(before, after, "tunitstock", {r[1], r[2], "1"}, 4, -Fixed(r[3]), "StockEffect");
             });
        // Sent again unchanged: if the service took it, the same units would be released twice, so
        // the callback only reports.
        step(QStringLiteral("stock cancel again %1").arg(r[0]), "svc_canclfrostk", fields, false,
             [&](const TableRows&, const TableRows&) { violated("GiveBackOnce", r[0]); });
    }

    /// A transfer of a holding into another combi of its fund or of the other fund.
    void stockMove() {
        const QStringList h = holding(true);
        if (h.isEmpty()) {
            return stockAdjust();
        }
        // All four combis can be drawn, including the one the holding is already in; the last
        // argument of the step tells the two cases apart.
        const int target = kCombis[pick(0, 3)];
        const qint64 quantity = h[2].toLongLong();
        const qint64 amount = pick(1, int(quantity));
        // Cost and profit are worked out from the source's own figures with the quantity moved and
        // the quantity held, so they have to be read before the step, as holding() does.
        step(QStringLiteral("stock move %1/%2 -> %3 %4").arg(h[0], h[1]).arg(target).arg(amount), "svc_move_stock",
             stockEntry("207", h[5].toInt(), h[0].toInt(), h[1],
                        {{"l_target_fund", target == 211 ? QStringLiteral("2") : QStringLiteral("1")},
                         {"l_target_combi", QString::number(target)},
                         {"en_occur_amount", QString::number(amount)},
                         {"en_occur_cost", share(h[3], amount, quantity)},
                         {"en_occur_profit", share(h[4], amount, quantity)}}),
             target != h[0].toInt());
    }

    // Stays below the 50 that the BatchMoveLeavesFrozenUnitsHeld sequence uses for moving the
    // whole.
    void batchMove() { moveBatch(pick(1, 49)); }

    void costAdjust() {
        const QStringList h = holding();
        if (h.isEmpty()) {
            return stockAdjust();
        }
        // The bases go in as a list in text, so a single one and a combined pair such as "2,3" are
        // both tried.
        static const char* const kBases[] = {"1", "2", "3", "1,3", "2,3"};
        adjustCost(h[0].toInt(), h[1], QString::fromLatin1(kBases[pick(0, 4)]), money(500), money(300));
    }

    void usableMove() {
        const QStringList h = holding();
        if (h.isEmpty()) {
            return stockAdjust();
        }
        int target = kCombis[pick(0, 2)];
        // A target equal to the source is swapped for another combi of fund 1: 111 turns into 112,
        // and 112 or 121 into 111.
        target = target == h[0].toInt() ? (target == 111 ? 112 : 111) : target;
        // A third of the holding at most, lifted to 1 for holdings of one or two units.
        moveUsable(h[0].toInt(), h[1], target, pick(1, int(std::max<qint64>(1, h[2].toLongLong() / 3))));
    }

    void giveBack() {
        // Only moves not yet marked as given back are drawn; when there are none, a new move is
        // made for a later call to find.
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
                                                     "l_current_amount > 0 and vc_inter_code like 'S%' order by 1"));
        if (held.isEmpty()) {
            return stockAdjust();
        }
        const QStringList h = held[pick(0, int(held.size()) - 1)].split(u'|');
        // The quantity is stated in one of two ways, and the last argument must match: true for a
        // ratio, false for a number of units.
        if (pick(0, 1) == 0) {
            // The two-digit padding matters: 7 has to become 0.07, as without it the text would
            // read 0.7.
            mergeCombi(h[0], QStringLiteral("0.%1").arg(pick(1, 99), 2, 10, QLatin1Char('0')), true);
        } else {
            mergeCombi(h[0], QString::number(pick(1, int(h[1].toLongLong()))), false);
        }
    }

    /// An opening, or an increase, decrease or transfer of a random holding detail of F1 by up to two lots more than
    /// it may take.
    void futuresOperation() {
        // Parts 2 and 3 are the room for an increase (opened less un-closed lots) and the
        // un-closed lots that a decrease or transfer can take.
        const QStringList details = rows(QStringLiteral("select l_detail_id, l_basecombi_id, l_open_amount - "
                                                        "l_holding_amount, l_holding_amount from tmavuholdingdetail "
                                                        "where vc_inter_code = 'F1' order by 1"));
        const int kind = pick(0, 3);
        if (kind == 0 || details.isEmpty()) {
            // Detail number 0 stands for an opening, which needs no existing detail; it is also
            // the way out when no detail of F1 is left to work on.
            futures("201", 111, 0, pick(1, 10));
            return;
        }
        const QStringList d = details[pick(0, int(details.size()) - 1)].split(u'|');
        const int combi = d[1].toInt();
        if (kind == 1) {
            // The two extra lots reach past the limit on purpose of the draw: a detail with 5 of
            // 10 lots un-closed has room for 5, so 1 to 7 are drawn and 6 and 7 are too many.
            futures("201", combi, d[0].toLongLong(), pick(1, int(d[2].toLongLong()) + 2));
        } else if (kind == 2) {
            futures("202", combi, d[0].toLongLong(), pick(1, int(d[3].toLongLong()) + 2));
        } else {
            const int target = kCombis[pick(0, 2)];
            // A transfer needs another combi, so a target equal to the source is swapped within
            // fund 1, as in usableMove.
            futures("207", combi, d[0].toLongLong(), pick(1, int(d[3].toLongLong()) + 2),
                    target == combi ? (combi == 111 ? 112 : 111) : target);
        }
    }

    void reviewedAdjust() { passTwice(pick(1, 100)); }

    // Picks index 0 or 2, so the codes are merged in combi 111 or 121 only.
    void codeMerge() { mergeCodes(kCombis[pick(0, 1) == 0 ? 0 : 2]); }

    /// A move of a random instance holding into the other instance, in the same combi or the other one.
    void instanceMove() {
        // A missing frozen quantity counts as 0; without nvl the comparison would be null and drop
        // the row. Only holdings with free units come back, and the position flag is read too, so
        // short holdings are moved as well as long ones.
        const QStringList held = rows(QStringLiteral("select l_batch_serial_no, l_basecombi_id, l_current_amount - "
                                                     "nvl(l_freezed_amount, 0), c_position_flag from tinstancestock "
                                                     "where l_current_amount > nvl(l_freezed_amount, 0) order by 1, 2, "
                                                     "4"));
        if (held.isEmpty()) {
            return instanceAdjust();
        }
        const QStringList h = held[pick(0, int(held.size()) - 1)].split(u'|');
        // Half of the moves stay in the same combi and change only the instance; the others cross
        // between 111 and 112.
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
        // 1 is an increase, 2 a decrease and 3 a change of cost and profit. An emptied holding
        // stays in the list but can only be increased, since a decrease would have nothing to draw
        // from.
        const int type = current == 0 ? 1 : pick(1, 3);
        // The quantity is never negative, as the type gives the direction. A decrease takes at
        // most what is held, and type 3 leaves the quantity alone with 0.
        const qint64 amount = type == 3 ? 0 : pick(1, int(type == 2 ? current : 200));
        const double change = Fixed(money(type == 3 ? 800 : 4000)) / 10000.0;
        // A profit change is sent only with type 3; for the other types it is 0.
        adjustInstance(h[0].toInt(), h[1].toInt(), type, amount, change, type == 3 ? Fixed(money(100)) / 10000.0 : 0);
    }

protected:
    // Every choice of a run is drawn from this one engine, so an extra or missing draw anywhere
    // shifts all the choices after it and a seed no longer replays the same run.
    std::mt19937 m_random;
};

const int RandomOperations::kUnits[3] = {11, 12, 21};
const int RandomOperations::kUnitFunds[3] = {1, 1, 2};
const int RandomOperations::kCombis[4] = {111, 112, 121, 211};

TEST_P(RandomOperations, EveryStepKeepsTheFiguresTogether) {
    // Must come before the first draw, or each seed would run the same sequence from the engine's
    // default state.
    m_random.seed(GetParam());
    // One entry is drawn evenly for each turn, so listing instanceMove twice gives it 2 chances in
    // 23. Adding, removing or reordering entries changes what each seed plays.
    const std::function<void(RandomOperations&)> operations[] = {
        &RandomOperations::cashAdjust,     &RandomOperations::cashFreeze,       &RandomOperations::cashCancel,
        &RandomOperations::cashMove,       &RandomOperations::exchange,         &RandomOperations::stockAdjust,
        &RandomOperations::stockFreeze,    &RandomOperations::stockCancel,      &RandomOperations::stockMove,
        &RandomOperations::batchMove,      &RandomOperations::costAdjust,       &RandomOperations::usableMove,
        &RandomOperations::giveBack,       &RandomOperations::codeMerge,        &RandomOperations::instanceMove,
        &RandomOperations::instanceMove,   &RandomOperations::instanceAdjust,   &RandomOperations::combiMerge,
        &RandomOperations::reviewedAdjust, &RandomOperations::batchCashMove,    &RandomOperations::futuresOperation,
        &RandomOperations::availableMove,  &RandomOperations::availableGiveBack};
    const int kinds = int(std::size(operations));
    // The limit counts steps, not operations, and is tested between operations, so one that takes
    // several steps may run a little past 1000. Stopping at the first failure keeps later steps
    // from reporting figures that were already broken. An operation that made no step would not
    // bring the loop nearer its end, hence the fallbacks.
    while (m_step < 1000 && !HasFailure()) {
        operations[pick(0, kinds - 1)](*this);
    }
    // Shows how many calls each service took and refused, so a run in which a service refused
    // nearly everything, and was therefore hardly checked, can be noticed.
    for (const auto& [service, calls] : m_calls) {
        std::cout << "[ calls    ] " << service << ": " << calls.first << " taken, " << calls.second << " refused\n";
    }
}

// Each seed is a test of its own with a fresh fixture. Without a name generator GoogleTest numbers
// them by position, so a new seed is best added at the end to keep the existing names.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomOperations, testing::Values(1u, 20261224u, 987654321u));

} // namespace
