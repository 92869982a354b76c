/*
 * Turns one operation row into SQL changes of the current positions: the business code picks an
 * entry of a table, and that entry's function reads the amounts and keys of the row and writes
 * signed deltas. Position, settlement and special figures go through a StockPositions built for
 * the row, while freeze records and holding details are written by direct SQL on the same
 * database. Transfers and merges build their deltas once and apply them negated to the other side.
 * No commit is issued here, and a MavuError can come after some statements have run, so the caller
 * has to roll back for a refused row to leave no trace.
 */
#include "platform/middleware/StockEffects.h"

#include <array>
#include <vector>

#include "platform/base/MavuError.h"
#include "platform/middleware/ServiceRequest.h"
#include "platform/middleware/StockPositions.h"

namespace {

using mavu::sql::Binds;
using mavu::sql::Value;

using Apply = void (*)(StockPositions& positions, const StockRow& row, const QString& frozenMemo);

Value amountOf(const StockRow& row) {
    return RowAmount(row, "en_occur_amount");
}

/// The row's amount with the sign.
Value signedAmount(int sign, const StockRow& row) {
    // Only the sign of the parameter counts, not its size: an amount of 500 stays 500 for 1 and
    // becomes -500 for -1. A row amount that is itself negative turns positive under -1.
    return sign > 0 ? amountOf(row) : NegatedAmount(amountOf(row));
}

// Works on its own copy of the list, so the caller's deltas keep their signs and both versions can
// be applied one after the other.
std::vector<Delta> negated(std::vector<Delta> deltas) {
    for (Delta& delta : deltas) {
        delta.amount = NegatedAmount(delta.amount);
    }
    return deltas;
}

/// The figures a code merge carries from one security to the other.
constexpr std::array kUnitFigures = {"l_current_amount",
                                     "en_untransfered_invest",
                                     "en_buy_balance",
                                     "en_buy_fee",
                                     "en_sale_balance",
                                     "en_sale_fee",
                                     "en_accumulate_profit",
                                     "en_current_cost",
                                     "l_frozen_amount",
                                     "l_unfrozen_amount",
                                     "l_buy_amount",
                                     "l_sale_amount",
                                     "en_real_buy_fee",
                                     "en_real_sale_fee",
                                     "en_turn_invest",
                                     "en_turn_profit",
                                     "en_real_cost",
                                     "en_net_gain",
                                     "en_uncarryover_real_cost",
                                     "en_uncarryover_net_gain",
                                     "en_current_impawn_amount",
                                     "en_lock_amount",
                                     "en_unlock_amount"};
// These columns belong to tspecstock, so a merge reads them with SpecialFigure and writes them
// with AddSpecial, apart from the list above. A column missing from both lists stays behind on the
// source security when codes are merged.
constexpr std::array kSpecialFigures = {"l_dividend_right_amount", "l_today_shareout",
                                        "l_total_shareout",        "l_uncirculated_amount",
                                        "l_yjuncirculated_amount", "l_distribution_limit_amount",
                                        "en_today_dividend",       "en_total_dividend"};

/// The columns of a cost and profit basis ('1' to '4'); the new-basis columns exist for the first two only.
struct Basis {
    // The character that basesOf looks for in the basis text of a row.
    char code;
    const char* cost;
    const char* profit;
    const char* costNew;
    const char* profitNew;
};

// The order counts: basesOf falls back to the first entry, and it returns its matches in this
// order whatever the order in the text.
constexpr std::array<Basis, 4> kBases = {{
    {'1', "en_untransfered_invest", "en_accumulate_profit", "en_untransfered_invest_new", "en_accumulate_profit_new"},
    {'2', "en_turn_invest", "en_turn_profit", "en_turn_invest_new", "en_turn_profit_new"},
    {'3', "en_real_cost", "en_net_gain", nullptr, nullptr},
    {'4', "en_uncarryover_real_cost", "en_uncarryover_net_gain", nullptr, nullptr},
}};

/// Adds a change of the column to the list; a basis without the column (nullptr) takes none. No two bases share a
/// column, so the UPDATE of the list assigns each column once.
void addChange(std::vector<Delta>& deltas, const char* column, const Value& amount) {
    if (column) {
        deltas.push_back({column, amount});
    }
}

/// The bases a basis text names ("1", "2,3"); "0", "" or no basis code names the first.
std::vector<Basis> basesOf(const QString& text) {
    std::vector<Basis> bases;
    for (const Basis& basis : kBases) {
        // The character may stand anywhere in the text, so "2,3" and "32" both give bases 2 and 3,
        // each once; separators and other characters are ignored.
        if (text.contains(QLatin1Char(basis.code))) {
            bases.push_back(basis);
        }
    }
    // Callers thus get at least one basis, and an adjustment whose text names none still lands in
    // the first pair of columns.
    if (bases.empty()) {
        bases.push_back(kBases[0]);
    }
    return bases;
}

/// A new holding detail id; an opening takes the sequence shared with the dialogs.
qint64 newDetailId(StockPositions& positions) {
    return positions.Database().query("select seqgeneral.nextval from dual", Binds()).value(0, 0).toInt();
}

/// An opening (201 with an open date) adds to the open and un-closed quantities of its holding detail, created
/// under the given id (or a new one) when missing; any other futures quantity change moves the un-closed quantity
/// of an existing holding detail.
void changeHoldingDetail(StockPositions& positions, const StockRow& row, const Value& amount) {
    qint64 detail = RowInteger(row, "l_detail_id");
    // Decreases (202) also come through here, with a negated amount. They never count as an
    // opening, even with an open date, so a decrease cannot create a holding detail.
    const bool opening = RowText(row, "vc_busin_opflag") == u"201" && RowInteger(row, "l_open_date") != 0;
    Binds binds;
    binds.set("amount", amount);
    if (detail > 0) {
        binds.set("detail", Value::integer(detail));
        const char* sql = opening ? "update tmavuholdingdetail set l_open_amount = nvl(l_open_amount, 0) + :amount, "
                                    "l_holding_amount = nvl(l_holding_amount, 0) + :amount where l_detail_id = :detail"
                                  : "update tmavuholdingdetail set l_holding_amount = nvl(l_holding_amount, 0) "
                                    "+ :amount where l_detail_id = :detail";
        // The count of updated rows tells whether the detail exists. With 0 rows, an opening goes
        // on to the insert below under the id it was given, and any other change is refused.
        if (positions.Database().execute(sql, &binds) > 0) {
            return;
        }
        if (!opening) {
            throw MavuError(QStringLiteral("持仓明细[%1]不存在").arg(detail));
        }
    }
    // A change that is no opening gets this far only without a detail id, as one with an id has
    // returned or thrown above. There is no detail to move then, and the position figures alone
    // change.
    if (!opening) {
        return;
    }
    if (detail <= 0) {
        detail = newDetailId(positions);
    }
    binds.set("detail", Value::integer(detail));
    // The row has to carry each of these columns, because the result of find is dereferenced
    // directly. The names double as the bind names in the insert.
    for (const char* column :
         {"l_fund_id", "l_basecombi_id", "vc_stockholder_id", "vc_bind_seat", "c_invest_type", "vc_inter_code",
          "c_position_flag", "l_open_date", "l_open_time", "en_price", "vc_deal_no"}) {
        binds.set(column, *row.find(column));
    }
    // The fund's business date becomes both l_date and l_business_open_date, while l_open_date
    // keeps the date given in the row.
    binds.set("bdate", Value::integer(positions.BusinessDate(RowInteger(row, "l_fund_id"))));
    // The combi supplies l_asset_id and the security supplies c_market_no. The amount is bound
    // once and fills both quantities, so an opening of 10 starts with 10 open and 10 un-closed; a
    // null position flag is stored as '1'.
    positions.Database().execute(
        "insert into tmavuholdingdetail (l_detail_id, l_date, l_fund_id, l_asset_id, l_basecombi_id, "
        "vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, c_market_no, c_position_flag, c_status, "
        "l_open_date, l_open_time, l_business_open_date, en_open_price, l_open_amount, l_holding_amount, vc_deal_no) "
        "select :detail, :bdate, :l_fund_id, c.l_asset_id, :l_basecombi_id, :vc_stockholder_id, "
        ":vc_bind_seat, :c_invest_type, :vc_inter_code, s.c_market_no, nvl(:c_position_flag, '1'), '1', :l_open_date, "
        ":l_open_time, :bdate, :en_price, :amount, :amount, :vc_deal_no from tcombi c, tstockinfo s where "
        "c.l_combi_id = :l_basecombi_id and s.vc_inter_code = :vc_inter_code",
        &binds);
}

/// A transfer of a holding detail: its un-closed quantity falls by the amount, and the open and un-closed quantities
/// of the holding detail of the target combi and invest type with the same opening (contract, account, seat, flag,
/// open date, time, price and deal number) rise by it; that holding detail is created under a new id, with the
/// amount as both, when there is none.
void moveHoldingDetail(StockPositions& positions, const StockRow& row) {
    Binds binds;
    binds.set("detail", Value::integer(RowInteger(row, "l_detail_id")));
    binds.set("amount", amountOf(row));
    // The quantity test sits in the where clause, so test and decrease are one statement: moving
    // 30 out of a detail with 20 un-closed updates no row and is refused. Only the un-closed
    // quantity falls; the open quantity of the source detail stays as it was.
    if (positions.Database().execute("update tmavuholdingdetail set l_holding_amount = l_holding_amount - :amount "
                                     "where l_detail_id = :detail and l_holding_amount >= :amount",
                                     &binds) == 0) {
        throw MavuError(QStringLiteral("持仓明细[%1]不存在或未平仓数量不足").arg(RowInteger(row, "l_detail_id")));
    }
    const PositionKey target = TargetKey(row);
    binds.set("combi", Value::integer(target.combi));
    binds.set("invest", Value::text(target.invest.toStdString()));
    // Joins the table to itself, s being the source detail and k the candidate, so the opening is
    // compared inside SQL. The nvl lets two null deal numbers match. The last condition keeps the
    // source from being found as its own target, which would hand back the amount just taken from
    // it.
    const char* sameOpening =
        " from tmavuholdingdetail s, tmavuholdingdetail k where s.l_detail_id = :detail and k.l_basecombi_id = :combi "
        "and k.c_invest_type = :invest and k.vc_inter_code = s.vc_inter_code and k.vc_stockholder_id = "
        "s.vc_stockholder_id and k.vc_bind_seat = s.vc_bind_seat and k.c_position_flag = s.c_position_flag and "
        "k.l_open_date = s.l_open_date and k.l_open_time = s.l_open_time and k.en_open_price = s.en_open_price and "
        "nvl(k.vc_deal_no, ' ') = nvl(s.vc_deal_no, ' ') and k.l_detail_id <> s.l_detail_id";
    // The order makes the choice repeatable: if details 12 and 15 both match, 12 receives the
    // amount.
    const mavu::sql::ResultSet found = positions.Database().query(
        std::string("select k.l_detail_id") + sameOpening + " order by k.l_detail_id", binds);
    if (found.rowCount() > 0) {
        binds.set("target", found.value(0, 0));
        positions.Database().execute("update tmavuholdingdetail set l_open_amount = nvl(l_open_amount, 0) + :amount, "
                                     "l_holding_amount = nvl(l_holding_amount, 0) + :amount where l_detail_id = "
                                     ":target",
                                     &binds);
        return;
    }
    binds.set("target", Value::integer(newDetailId(positions)));
    // Opening data, date, fund, market and status are copied from the source detail, and the asset
    // comes from the target combi. The quantities are the moved amount, not the source's: moving 4
    // out of 10 creates a detail with 4 open and 4 un-closed, with a closed profit of 0 and no
    // unit id.
    positions.Database().execute(
        "insert into tmavuholdingdetail (l_detail_id, l_date, l_fund_id, l_asset_id, l_basecombi_id, l_unit_id, "
        "vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, c_market_no, c_position_flag, c_status, "
        "l_open_date, l_open_time, l_business_open_date, en_open_price, l_open_amount, l_holding_amount, "
        "en_closed_profit, vc_deal_no) select :target, s.l_date, s.l_fund_id, c.l_asset_id, :combi, null, "
        "s.vc_stockholder_id, s.vc_bind_seat, :invest, s.vc_inter_code, s.c_market_no, s.c_position_flag, s.c_status, "
        "s.l_open_date, s.l_open_time, s.l_business_open_date, s.en_open_price, :amount, :amount, 0, s.vc_deal_no "
        "from tmavuholdingdetail s, tcombi c where s.l_detail_id = :detail and c.l_combi_id = :combi",
        &binds);
}

// The sign is applied to the quantity alone. Profit and cost are added as the row states them, so
// for a decrease the row itself carries their sign: 100 units with a cost of -900 under sign -1
// change the position by -100 and -900.
void adjustQuantity(StockPositions& positions, const StockRow& row, int sign) {
    const Value amount = signedAmount(sign, row);
    std::vector<Delta> deltas = {{"l_current_amount", amount},
                                 {"en_accumulate_profit", RowAmount(row, "en_occur_profit")}};
    // Exactly "0" leaves both cost columns alone, so only quantity and profit change. An empty
    // text is not "0" and does move the cost. This differs from basesOf, where "0" stands for the
    // first basis.
    if (RowText(row, "vc_adjust_invest") != u"0") {
        deltas.push_back({"en_untransfered_invest", RowAmount(row, "en_occur_cost")});
        deltas.push_back({"en_current_cost", RowAmount(row, "en_occur_cost")});
    }
    positions.AddUnit(SourceKey(row), deltas);
    changeHoldingDetail(positions, row, amount);
}

// Stores a freeze record and adds the same amount to the given column, so record and figure move
// together. The flag marks the kind of record, "1" for frozen and "2" for unfrozen, and
// cancelFreeze has to be called with the same pair of flag and column to undo it.
void freeze(StockPositions& positions, const StockRow& row, const QString& memo, const char* backFlag,
            const char* column) {
    Binds binds;
    for (const char* name :
         {"l_date", "l_fund_id", "l_basecombi_id", "vc_stockholder_id", "vc_bind_seat", "c_invest_type",
          "vc_inter_code", "c_position_flag", "l_operate_disable_date", "l_operator_no", "l_busin_no"}) {
        binds.set(name, *row.find(name));
    }
    binds.set("flag", Value::text(backFlag));
    binds.set("amount", amountOf(row));
    binds.set("memo", Value::text(memo.toStdString()));
    // The record starts with c_status '1', in force, which is what cancelFreeze and mergeCodes
    // search for. The row's l_operate_disable_date is stored as the expiry date.
    positions.Database().execute(
        "insert into tstockfrozendetail (l_serial_no, l_date, l_fund_id, l_basecombi_id, vc_stockholder_id, "
        "vc_bind_seat, c_invest_type, vc_inter_code, c_position_flag, c_stock_back_flag, c_status, l_bail_amount, "
        "l_stock_expire_date, l_operator_no, l_busin_no, vc_remarks) values (seqstockfrozendetail.nextval, :l_date, "
        ":l_fund_id, :l_basecombi_id, :vc_stockholder_id, :vc_bind_seat, :c_invest_type, :vc_inter_code, "
        "nvl(:c_position_flag, '1'), :flag, '1', :amount, :l_operate_disable_date, :l_operator_no, :l_busin_no, :memo)",
        &binds);
    positions.AddUnit(SourceKey(row), {{column, amountOf(row)}});
}

/// Cancels the freeze record the row names; the record must be in force and of the code's kind.
void cancelFreeze(StockPositions& positions, const StockRow& row, const char* backFlag, const char* column) {
    Binds binds;
    binds.set("serial", Value::integer(RowInteger(row, "l_frozen_no")));
    binds.set("flag", Value::text(backFlag));
    // The kind is part of the search, so a 205 that names an unfreeze record finds nothing and is
    // refused just like one that names an unknown number.
    const mavu::sql::ResultSet record = positions.Database().query(
        "select l_fund_id, l_basecombi_id, vc_stockholder_id, vc_bind_seat, c_invest_type, vc_inter_code, "
        "c_position_flag, l_bail_amount from tstockfrozendetail where l_serial_no = :serial and c_status = '1' and "
        "c_stock_back_flag = :flag",
        binds);
    if (record.rowCount() == 0) {
        throw MavuError(QStringLiteral("冻结记录[%1]不存在或已取消").arg(RowInteger(row, "l_frozen_no")));
    }
    // The position and the amount come from the stored record, not from the row. If the record
    // holds 300, then 300 is taken back even when the row states another amount or combi. This
    // works because the query selects the very column names that SourceKey reads.
    StockRow key;
    for (size_t c = 0; c < record.columnCount(); ++c) {
        key.set(record.columns()[c].name, record.value(0, c));
    }
    binds.set("cdate", Value::integer(RowInteger(row, "l_date")));
    // Once the status is '2', a second cancellation of the same number no longer finds the record,
    // so its amount cannot be taken off the figure twice.
    positions.Database().execute(
        "update tstockfrozendetail set c_status = '2', l_stock_cancel_date = :cdate where l_serial_no = :serial",
        &binds);
    // SourceKey carries no date, so the figure is corrected on the position row of the fund's
    // current business date, not on that of the day the freeze was recorded.
    positions.AddUnit(SourceKey(key), {{column, NegatedAmount(RowAmount(key, "l_bail_amount"))}});
}

void transfer(StockPositions& positions, const StockRow& row) {
    const PositionKey source = SourceKey(row);
    // Read only for its refusal: UnitFigure throws when the source has no position row. Without
    // it, AddUnit would create the missing row and leave it with a negative quantity.
    positions.UnitFigure(source, "l_current_amount");
    // Written from the target's side: 100 units with a cost of 900 add 100 and 900 to the target
    // and take 100 and 900 from the source.
    const std::vector<Delta> moved = {{"l_current_amount", amountOf(row)},
                                      {"en_untransfered_invest", RowAmount(row, "en_occur_cost")},
                                      {"en_current_cost", RowAmount(row, "en_occur_cost")},
                                      {"en_accumulate_profit", RowAmount(row, "en_occur_profit")}};
    positions.AddUnit(source, negated(moved));
    positions.AddUnit(TargetKey(row), moved);
    // Code 224 shares this function but leaves holding details alone, as does a 207 without a
    // detail id.
    if (RowText(row, "vc_busin_opflag") == u"207" && RowInteger(row, "l_detail_id") > 0) {
        moveHoldingDetail(positions, row);
    }
}

/// The source sells to the target at the row's price.
void internalTrade(StockPositions& positions, const StockRow& row) {
    const PositionKey source = SourceKey(row);
    positions.UnitFigure(source, "l_current_amount");
    const Value amount = amountOf(row);
    // The two sides take different costs, unlike in a transfer: the source gives up the row's cost
    // and the target books amount times price. With 100 units, a cost of 900 and a price of 10,
    // the source loses 900 and the target gains 1000. The profit goes to the source alone.
    const Value cost = NegatedAmount(RowAmount(row, "en_occur_cost"));
    const Value bought = ProductOfAmounts(amount, RowAmount(row, "en_price"));
    positions.AddUnit(source, {{"l_current_amount", NegatedAmount(amount)},
                               {"en_untransfered_invest", cost},
                               {"en_current_cost", cost},
                               {"en_accumulate_profit", RowAmount(row, "en_occur_profit")}});
    positions.AddUnit(TargetKey(row),
                      {{"l_current_amount", amount}, {"en_untransfered_invest", bought}, {"en_current_cost", bought}});
}

// Moves one special figure and leaves the current amounts of both sides unchanged. AddSpecial
// gives the target a position row if it has none; the source must already have one, which the
// UnitFigure call enforces.
void moveSpecial(StockPositions& positions, const StockRow& row, const char* column) {
    positions.UnitFigure(SourceKey(row), "l_current_amount");
    positions.AddSpecial(SourceKey(row), {{column, NegatedAmount(amountOf(row))}});
    positions.AddSpecial(TargetKey(row), {{column, amountOf(row)}});
}

/// Cost (209) and profit (252) adjustments on the bases the row names.
void adjustBasis(StockPositions& positions, const StockRow& row) {
    const PositionKey key = SourceKey(row);
    // Here -1 is a marker, not a detail id: the cost goes to en_current_cost alone and the basis
    // texts are not looked at.
    if (RowText(row, "vc_busin_opflag") == u"209" && RowInteger(row, "l_detail_id") == -1) {
        positions.AddUnit(key, {{"en_current_cost", RowAmount(row, "en_occur_cost")}});
        return;
    }
    std::vector<Delta> unit;
    std::vector<Delta> settle;
    // Cost and profit have their own basis texts and may go to different bases. With "1" for cost
    // and "2,3" for profit, the unit list receives en_untransfered_invest and its new column,
    // en_turn_profit and its new column, and en_net_gain, which has no new column.
    for (const Basis& basis : basesOf(RowText(row, "vc_adjust_invest"))) {
        addChange(unit, basis.cost, RowAmount(row, "en_occur_cost"));
        addChange(unit, basis.costNew, RowAmount(row, "en_occur_cost_new"));
        addChange(settle, basis.cost, RowAmount(row, "en_occur_cost_hk"));
    }
    for (const Basis& basis : basesOf(RowText(row, "vc_adjust_profit"))) {
        addChange(unit, basis.profit, RowAmount(row, "en_occur_profit"));
        addChange(unit, basis.profitNew, RowAmount(row, "en_occur_profit_new"));
        addChange(settle, basis.profit, RowAmount(row, "en_occur_profit_hk"));
    }
    positions.AddUnit(key, unit);
    // AddSettle creates a missing row, so without this test an adjustment with no settlement
    // amounts would leave an empty tsettleunitstock row behind. One amount other than 0 is enough
    // to write the whole list.
    if (AmountSignOf(RowAmount(row, "en_occur_cost_hk")) != 0 ||
        AmountSignOf(RowAmount(row, "en_occur_profit_hk")) != 0) {
        positions.AddSettle(key, settle);
    }
}

/// Listing moves the amount from the first special figure, then the second, into the current amount.
void list(StockPositions& positions, const StockRow& row, const char* first, const char* second) {
    const PositionKey key = SourceKey(row);
    const Value amount = amountOf(row);
    const Value pending = positions.SpecialFigure(key, first);
    // The first figure gives what it can, up to the amount. With 50 to list, 30 in the first
    // figure and 25 in the second, 30 and 20 are taken, which leaves 0 and 5 pending and adds 50
    // to the current amount.
    const Value fromFirst = CompareAmounts(amount, pending) < 0 ? amount : pending;
    const Value fromSecond = SumOfAmounts(amount, NegatedAmount(fromFirst));
    // Runs before any write. Without a second figure (222), whatever the first cannot cover is
    // refused; with one, it has to hold the remainder. If the first figure covers the amount, the
    // second is not even read.
    if (AmountSignOf(fromSecond) > 0 &&
        (!second || CompareAmounts(positions.SpecialFigure(key, second), fromSecond) < 0)) {
        throw MavuError(QStringLiteral("证券[") + key.code + QStringLiteral("]的待上市数量不足"));
    }
    std::vector<Delta> special = {{first, NegatedAmount(fromFirst)}};
    if (second) {
        special.push_back({second, NegatedAmount(fromSecond)});
    }
    positions.AddSpecial(key, special);
    positions.AddUnit(key, {{"l_current_amount", amount}});
}

/// The changes that take the figures of the key's row in `table` away.
std::vector<Delta> takenFigures(StockPositions& positions, const char* table, const PositionKey& key) {
    // FigureOrZero gives 0 for a null column or a missing row, so the list holds an entry for each
    // column. It is ready to apply to the source as it stands, and its negation fits the target.
    std::vector<Delta> taken;
    for (const char* column : kUnitFigures) {
        taken.push_back({column, NegatedAmount(positions.FigureOrZero(table, key, column))});
    }
    return taken;
}

/// Every figure of the source security's position, its settlement-currency figures and its freeze records in force
/// join the target security's and are zeroed on the source.
void mergeCodes(StockPositions& positions, const StockRow& row) {
    const PositionKey source = SourceKey(row);
    const PositionKey target = WithCode(source, RowText(row, "vc_target_stock"));
    positions.UnitFigure(source, "l_current_amount");
    // Both lists are read in full before the first write, since the writes change the same
    // figures. A source with 100 units yields -100: negated, it adds 100 to the target, and
    // applied as it stands, it brings the source to 0.
    const std::vector<Delta> unit = takenFigures(positions, "tunitstock", source);
    std::vector<Delta> special;
    for (const char* column : kSpecialFigures) {
        special.push_back({column, NegatedAmount(positions.SpecialFigure(source, column))});
    }
    positions.AddUnit(target, negated(unit));
    positions.AddSpecial(target, negated(special));
    positions.AddUnit(source, unit);
    positions.AddSpecial(source, special);
    // Without this test AddSettle would create settlement rows of zeros for both codes of a
    // security that has no settlement figures.
    if (positions.HasRow("tsettleunitstock", source)) {
        const std::vector<Delta> settle = takenFigures(positions, "tsettleunitstock", source);
        positions.AddSettle(target, negated(settle));
        positions.AddSettle(source, settle);
    }
    Binds binds;
    for (const char* name : {"l_fund_id", "l_basecombi_id", "vc_stockholder_id", "vc_bind_seat", "c_invest_type",
                             "vc_inter_code", "vc_target_stock"}) {
        binds.set(name, *row.find(name));
    }
    // Bound from the key, with an empty flag as "1", to match the nvl in the where clause.
    binds.set("flag", Value::text(source.flag.isEmpty() ? "1" : source.flag.toStdString()));
    // Records no longer in force keep the old code. Those in force have to follow the frozen
    // figures, because cancelFreeze builds its key from the record: it will now take the amount
    // off the target security, where that figure has gone.
    positions.Database().execute(
        "update tstockfrozendetail set vc_inter_code = :vc_target_stock where c_status = '1' and l_fund_id = "
        ":l_fund_id and l_basecombi_id = :l_basecombi_id and nvl(vc_stockholder_id, ' ') = nvl(:vc_stockholder_id, "
        "' ') and nvl(vc_bind_seat, ' ') = nvl(:vc_bind_seat, ' ') and c_invest_type = :c_invest_type and "
        "vc_inter_code = :vc_inter_code and nvl(c_position_flag, '1') = :flag",
        &binds);
}

// With sign and column as template arguments, each instance has the signature of Apply and can
// stand in the table without a lambda. For example, <-1, kUncirculated> with an amount of 40 takes
// 40 off l_uncirculated_amount.
template <int Sign, const char* Column>
void specialQuantity(StockPositions& positions, const StockRow& row, const QString&) {
    positions.AddSpecial(SourceKey(row), {{Column, signedAmount(Sign, row)}});
}

// The counterpart for figures kept in tunitstock itself. It changes that one column and writes no
// freeze record or holding detail.
template <int Sign, const char* Column>
void unitQuantity(StockPositions& positions, const StockRow& row, const QString&) {
    positions.AddUnit(SourceKey(row), {{Column, signedAmount(Sign, row)}});
}

// Named arrays, because a string literal cannot be a template argument, while the address of an
// array at namespace scope can.
constexpr char kUncirculated[] = "l_uncirculated_amount";
constexpr char kTotalShareout[] = "l_total_shareout";
constexpr char kTodayShareout[] = "l_today_shareout";
constexpr char kDividendRight[] = "l_dividend_right_amount";
constexpr char kYjUncirculated[] = "l_yjuncirculated_amount";
constexpr char kDistribution[] = "l_distribution_limit_amount";
constexpr char kImpawn[] = "en_current_impawn_amount";
constexpr char kLock[] = "en_lock_amount";
constexpr char kUnlock[] = "en_unlock_amount";

struct Effect {
    int code;
    // Receives the freeze memo for each code, though only the entries for 203 and 204 pass it on.
    Apply apply;
};

// Each code stands here once, so the order does not affect the lookup. The size is written out and
// has to grow with the list: too many entries do not compile, and too few would leave an entry
// with code 0 and a null function. Codes 204 and 254 add to the unfrozen and unlocked figures
// instead of lowering the frozen and locked ones, so both running totals are kept.
const std::array<Effect, 33> kEffects = {{
    {201, [](StockPositions& p, const StockRow& r, const QString&) { adjustQuantity(p, r, 1); }},
    {202, [](StockPositions& p, const StockRow& r, const QString&) { adjustQuantity(p, r, -1); }},
    {203, [](StockPositions& p, const StockRow& r, const QString& m) { freeze(p, r, m, "1", "l_frozen_amount"); }},
    {204, [](StockPositions& p, const StockRow& r, const QString& m) { freeze(p, r, m, "2", "l_unfrozen_amount"); }},
    {205, [](StockPositions& p, const StockRow& r, const QString&) { cancelFreeze(p, r, "1", "l_frozen_amount"); }},
    {206, [](StockPositions& p, const StockRow& r, const QString&) { cancelFreeze(p, r, "2", "l_unfrozen_amount"); }},
    {207, [](StockPositions& p, const StockRow& r, const QString&) { transfer(p, r); }},
    {224, [](StockPositions& p, const StockRow& r, const QString&) { transfer(p, r); }},
    {251, [](StockPositions& p, const StockRow& r, const QString&) { internalTrade(p, r); }},
    {208, [](StockPositions& p, const StockRow& r, const QString&) { moveSpecial(p, r, kUncirculated); }},
    {210, [](StockPositions& p, const StockRow& r, const QString&) { moveSpecial(p, r, kYjUncirculated); }},
    {209, [](StockPositions& p, const StockRow& r, const QString&) { adjustBasis(p, r); }},
    {252, [](StockPositions& p, const StockRow& r, const QString&) { adjustBasis(p, r); }},
    {211, specialQuantity<1, kUncirculated>},
    {212, specialQuantity<-1, kUncirculated>},
    {213, specialQuantity<1, kTotalShareout>},
    {214, specialQuantity<-1, kTotalShareout>},
    {215, specialQuantity<1, kTodayShareout>},
    {216, specialQuantity<-1, kTodayShareout>},
    {217, specialQuantity<1, kDividendRight>},
    {218, specialQuantity<-1, kDividendRight>},
    {219, specialQuantity<1, kYjUncirculated>},
    {220, specialQuantity<-1, kYjUncirculated>},
    {225, specialQuantity<1, kDistribution>},
    {226, specialQuantity<-1, kDistribution>},
    {241, unitQuantity<1, kImpawn>},
    {242, unitQuantity<-1, kImpawn>},
    {253, unitQuantity<1, kLock>},
    {254, unitQuantity<1, kUnlock>},
    {221, [](StockPositions& p, const StockRow& r, const QString&) { list(p, r, kUncirculated, kYjUncirculated); }},
    {222, [](StockPositions& p, const StockRow& r, const QString&) { list(p, r, kDividendRight, nullptr); }},
    {223, [](StockPositions& p, const StockRow& r, const QString&) { list(p, r, kTodayShareout, kTotalShareout); }},
    {231, [](StockPositions& p, const StockRow& r, const QString&) { mergeCodes(p, r); }},
}};

} // namespace

void ApplyStockRow(mavu::sql::Database& db, const StockRow& row, const QString& frozenMemo) {
    const QString code = RowText(row, "vc_busin_opflag");
    for (const Effect& effect : kEffects) {
        // Compared as text, so a code with a leading zero or a blank, such as "0201", matches no
        // entry.
        if (code == QString::number(effect.code)) {
            StockPositions positions(db);
            effect.apply(positions, row, frozenMemo);
            return;
        }
    }
    // Reached before any statement has run, so an unknown code changes nothing.
    throw MavuError(QStringLiteral("业务类别[") + code + QStringLiteral("]的证券处理尚未开通"));
}
