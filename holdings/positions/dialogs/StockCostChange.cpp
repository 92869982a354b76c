/*
 * Turns an entered cost or profit into the amount of change, by assembling an SQL expression and
 * letting the database work it out. The entry functions choose the expression by mode and basis,
 * holdingStatement adds tables, key and binds, and evaluate runs the result and rounds it. The
 * new-basis pair first collects pending figures through readPending and passes them on as further
 * binds. Nothing is kept between calls. Database errors raised while a statement runs come back in
 * TChangeResult, so a caller has to look at Failed before using Value.
 */
#include "holdings/positions/dialogs/StockCostChange.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <QVariant>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

using Binds = std::vector<std::pair<QString, QVariant>>;

/// A statement with the values bound to its names.
struct Statement {
    // Holds names such as :entered, and one name may occur several times in the text.
    QString sql;
    // The names stand here without the colon; rendered adds it when it writes the values in.
    Binds binds;
};

/// The statement with each value written in (texts through the quoting routine), as the log shows it.
QString rendered(const Statement& statement) {
    // Sorts a copy, so the statement passed in keeps its own order.
    Binds binds = statement.binds;
    // A longer name first, so that ":nbt" is not taken for ":n" followed by "bt".
    std::sort(binds.begin(), binds.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    QString text = statement.sql;
    // Every occurrence of a name is replaced, which matters because the decode expressions use
    // :entered in both branches. Only string values get quotes, so the keys must keep their
    // QVariant type.
    for (const auto& [name, value] : binds) {
        text.replace(u':' + name,
                     value.typeId() == QMetaType::QString ? QuotedStr(value.toString()) : value.toString());
    }
    return text;
}

/// The first value of the statement's row, nothing without a row; raises on a database error.
std::optional<double> firstValue(TQMQuery& query, const Statement& statement) {
    // Closing and clearing first lets one query object run several statements in turn, as
    // readPending does; without it the next text would be added to the previous one.
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(statement.sql);
    for (const auto& [name, value] : statement.binds) {
        query.ParamByName(name)->setValue(value);
    }
    query.Open();
    // Keeps "no row" apart from a value of 0: evaluate answers the first with the entered value
    // and the second with 0.
    if (query.IsEmpty()) {
        return std::nullopt;
    }
    return query.Fields(0)->AsFloat();
}

/// 0 below a cent, else rounded to cents.
double cents(double value) {
    // The cut comes before the rounding: 0.006 gives 0, where ordinary rounding to two places
    // would give 0.01. Pending quantities pass through here as well as money.
    return std::fabs(value) < 0.01 ? 0 : RoundByMode(2, 0, value);
}

/// The key of the holding (conditions on row a) or of its pending settlements (row b).
QString keyConditions(QChar row) {
    // Both texts begin with "and", so they can only follow an existing where condition. The row b
    // form has no fund condition and therefore goes with keyBinds called without the fund.
    if (row == u'b') {
        return QStringLiteral(" and b.l_basecombi_id = :combi and b.vc_inter_code = :code and b.vc_stockholder_id = "
                              ":holder and b.vc_bind_seat = :seat and b.c_invest_type = :invest");
    }
    return QStringLiteral(" and a.l_fund_id = :fund and a.l_basecombi_id = :combi and a.vc_stockholder_id = :holder "
                          "and a.vc_bind_seat =:seat and a.vc_inter_code = :code and a.c_invest_type=:invest");
}

Binds keyBinds(const TCostChangeInput& input, bool withFund) {
    Binds binds = {{QStringLiteral("combi"), input.CombiId},
                   {QStringLiteral("holder"), input.StockholderId},
                   {QStringLiteral("seat"), input.Seat},
                   {QStringLiteral("code"), input.InterCode},
                   {QStringLiteral("invest"), input.InvestType}};
    // The effective date and the fund belong to the holding statements only. The pending statement
    // binds its own date under the name bd.
    if (withFund) {
        binds.insert(binds.begin(), {{QStringLiteral("d"), input.Date}, {QStringLiteral("fund"), input.FundId}});
    }
    return binds;
}

/// The holding statement: `expression` as `column` from the holding (outer-joined to the special holding for the
/// cost routines) of the key on the effective date.
Statement holdingStatement(const TCostChangeInput& input, TChangeHolding holding, bool withSpecial,
                           const QString& expression, const char* column, Binds values) {
    // The table name is put together from parts: the current settlement companion is
    // tsettleunitstock, the unit holding in history is thisunitstock. The special table follows
    // the same switch between current and history.
    const bool settle = holding == TChangeHolding::Settle;
    const QString unit =
        QString::fromLatin1(input.Current ? "" : "his") + QString::fromLatin1(settle ? "settleunitstock" : "unitstock");
    QString from = QStringLiteral(" from t") + unit + QStringLiteral(" a");
    QString where;
    // The join also matches on the date, and being an outer join it keeps a holding that has no
    // special row; an inner join would drop it and make evaluate return the entered value.
    if (withSpecial) {
        from += QStringLiteral(", t") + QString::fromLatin1(input.Current ? "" : "his") + QStringLiteral("specstock b");
        where = QStringLiteral(" where a.l_unit_id = b.l_unit_id(+) and a.l_date=b.l_date(+) and a.l_date=:d");
    } else {
        where = QStringLiteral(" where a.l_date=:d");
    }
    Binds binds = keyBinds(input, true);
    binds.insert(binds.end(), values.begin(), values.end());
    return {QStringLiteral("select ") + expression + u' ' + QString::fromLatin1(column) + from + where +
                keyConditions(u'a'),
            binds};
}

/// No row: the entered value; else the database's value in cents. A failure is kept with its statement.
TChangeResult evaluate(const Statement& statement, double entered, const char* branch) {
    // The entered value is put in first and replaced only when a row was read, so it also remains
    // after a failure.
    TChangeResult result;
    result.Value = entered;
    // Both lines are logged before the query runs, so the log holds the statement even when it
    // fails. The branch text serves the log alone.
    WriteHostLog(5, QString::fromLatin1(branch));
    WriteHostLog(5, rendered(statement));
    try {
        TQMQuery query;
        query.setDatabaseName(GetMainDatabaseName());
        if (const std::optional<double> value = firstValue(query, statement)) {
            result.Value = cents(*value);
        }
    } catch (const std::exception& error) {
        result.Failed = true;
        result.Error = errorMessage(error);
        result.Sql = rendered(statement);
    }
    return result;
}

// Column texts pasted into the expressions. Their sum is used without brackets of its own, so each
// place that multiplies or divides it has to write them.
const QString C = QStringLiteral("a.l_current_amount");
const QString S = QStringLiteral("a.l_sale_amount");

/// The cost sum K of a basis; `zeroBranch` the form of the decode's zero branch (basis 4 without nvl).
QString costSum(int basis, bool zeroBranch = false) {
    // The sums carry no brackets either: callers write "-(" before and ")" after, since otherwise
    // only the first term would be subtracted. An unknown basis gives an empty text, which leaves
    // empty brackets in ChangeInvest's statement; the database refuses that and evaluate reports
    // the failure.
    switch (basis) {
    case 1:
        return QStringLiteral("a.en_untransfered_invest + a.en_buy_balance + a.en_buy_fee");
    case 2:
        return QStringLiteral("a.en_turn_invest + a.en_buy_balance + a.en_buy_fee");
    case 3:
        return QStringLiteral("nvl(a.en_real_cost,0) + a.en_buy_balance + a.en_real_buy_fee");
    case 4:
        return zeroBranch ? QStringLiteral("a.en_uncarryover_real_cost + a.en_buy_balance + a.en_real_buy_fee")
                          : QStringLiteral("nvl(a.en_uncarryover_real_cost,0) + a.en_buy_balance + a.en_real_buy_fee");
    default:
        return QString();
    }
}

/// The profit P, sale fee F, cost column K' and buy fee B of a basis.
struct ProfitColumns {
    const char* profit;
    const char* saleFee;
    const char* cost;
    const char* buyFee;
};
// Keeps the four columns of a basis together, so that ChangeProfit cannot combine the profit of
// one basis with the fees of another. Bases 1 and 2 share their fee columns, as do 3 and 4.
std::optional<ProfitColumns> profitColumns(int basis) {
    switch (basis) {
    case 1:
        return ProfitColumns{"a.en_accumulate_profit", "a.en_sale_fee", "a.en_untransfered_invest", "a.en_buy_fee"};
    case 2:
        return ProfitColumns{"a.EN_TURN_PROFIT", "a.en_sale_fee", "a.EN_TURN_INVEST", "a.en_buy_fee"};
    case 3:
        return ProfitColumns{"a.en_net_gain", "a.en_real_sale_fee", "a.en_real_cost", "a.en_real_buy_fee"};
    case 4:
        return ProfitColumns{"a.EN_UNCARRYOVER_NET_GAIN", "a.en_real_sale_fee", "a.EN_UNCARRYOVER_REAL_COST",
                             "a.en_real_buy_fee"};
    default:
        return std::nullopt;
    }
}

/// The figures of today's trades pending settlement that the new-basis expressions subtract.
struct Pending {
    // A figure missing from the caller's read list keeps its 0 and so changes nothing in a sum.
    // ChangeInvestNew, for example, does not read nst and fst.
    double bt = 0;
    double nbt = 0;
    double st = 0;
    double nst = 0;
    double fst = 0;
    double ss = 0;
    double nbs = 0;
};

/// One pending figure: the summed value of the rows of a direction whose trade or settlement date is today.
struct PendingRead {
    // A pointer to the member to fill, which lets one loop serve both read lists.
    double Pending::*figure;
    char direction;
    const char* dateColumn;
    const char* value;
};

const char* const kSettleAmount = "b.l_settle_amount";
// The fee is added for investment types other than '1'. With a net balance of 1000 and fees of 5,
// type '1' counts 1000 and the others 1005; kFee alone gives 0 and 5.
const char* const kNetWithFee = "b.en_net_balance + case when b.c_invest_type <> '1' then b.EN_FEE_TOTAL else 0 end";
const char* const kNet = "b.en_net_balance";
const char* const kFee = "case when b.c_invest_type <> '1' then b.EN_FEE_TOTAL else 0 end";

// The sum is wrapped in nvl, so a holding without pending rows yields 0 instead of null. Value and
// date column are pasted in as text and therefore have to be constants from this code; the key
// values are bound.
Statement pendingStatement(const TCostChangeInput& input, const PendingRead& read) {
    Binds binds = keyBinds(input, false);
    binds.insert(binds.begin(), {QStringLiteral("bd"), input.BusinessDate});
    return {
        QStringLiteral("select nvl(sum(") + QString::fromLatin1(read.value) +
            QStringLiteral("),0) from tpendsettle b where b.c_entrust_direction = '") + QChar(read.direction) +
            QStringLiteral("' and b.") + QString::fromLatin1(read.dateColumn) +
            QStringLiteral(" = :bd and b.c_status = '1' and b.c_asset_settle_flag = '1' and b.c_clear_speed = '1'") +
            keyConditions(u'b'),
        binds};
}

/// Reads the pending figures in order through one query; a failure names the first pending statement.
bool readPending(const TCostChangeInput& input, const std::vector<PendingRead>& reads, Pending& pending,
                 TChangeResult& result) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    try {
        // Stops at the first error. The caller then returns at once with Value still 0, unlike a
        // failure in evaluate, which leaves the entered value.
        for (const PendingRead& read : reads) {
            const Statement statement = pendingStatement(input, read);
            WriteHostLog(5, rendered(statement));
            pending.*read.figure = cents(firstValue(query, statement).value_or(0));
        }
        return true;
    } catch (const std::exception& error) {
        result.Failed = true;
        result.PendingFailed = true;
        result.Error = errorMessage(error);
        result.Sql = rendered(pendingStatement(input, reads.front()));
        return false;
    }
}

// The names repeat the member names of Pending and must match the placeholders in the new-basis
// expressions.
Binds pendingBinds(const Pending& p, double entered) {
    return {{QStringLiteral("entered"), entered}, {QStringLiteral("bt"), p.bt},   {QStringLiteral("nbt"), p.nbt},
            {QStringLiteral("st"), p.st},         {QStringLiteral("nst"), p.nst}, {QStringLiteral("fst"), p.fst},
            {QStringLiteral("ss"), p.ss},         {QStringLiteral("nbs"), p.nbs}};
}

} // namespace

// All three forms start from C+S. Take C = 800, S = 200 and a cost sum of 10000. If C+S is 0,
// decode takes its first branch and the ratio is not evaluated.
TChangeResult ChangeInvest(const TCostChangeInput& input, TChangeHolding holding) {
    const QString held = C + u'+' + S;
    QString expression;
    const char* branch;
    if (input.ChangeMode) {
        branch = "cboCostChangeType.ItemIndex = 1";
        // Scales the entered change up to the whole quantity: 400 entered becomes 1000*400/800 =
        // 500, of which the 800 still held carry 400.
        expression = QStringLiteral("decode(") + held + QStringLiteral(",0,:entered,(") + held +
                     QStringLiteral(")*:entered/") + C + u')';
    } else if (input.BasisListed) {
        branch = "cboCostChangeType.ItemIndex = 0, cbbTypeOfCost";
        // A target of 8800 for the 800 held means 1000*8800/800 = 11000 for the whole quantity, so
        // the change is 11000-10000 = 1000.
        expression = QStringLiteral("decode(") + held + QStringLiteral(",0,:entered-(") + costSum(input.Basis, true) +
                     QStringLiteral("),(") + held + QStringLiteral(")*:entered/") + C + QStringLiteral("-(") +
                     costSum(input.Basis) + QStringLiteral("))");
    } else {
        branch = "cboCostChangeType.ItemIndex = 0, CboCostType";
        // For the unit holding the ratio cancels out and the target applies to the whole quantity:
        // 8800-10000 = -1200. The settlement companion divides by C and gets 1000, as in the
        // listed case.
        const QString divisor = holding == TChangeHolding::Unit ? u'(' + held + u')' : C;
        // Without a list there are two bases: 1 keeps its own sum, and any other value is taken as
        // 3.
        const QString sum = costSum(input.Basis == 1 ? 1 : 3);
        expression = QStringLiteral("decode(") + held + QStringLiteral(",0,:entered-(") + sum + QStringLiteral("),(") +
                     held + QStringLiteral(")*:entered/") + divisor + QStringLiteral("-(") + sum + QStringLiteral("))");
    }
    return evaluate(holdingStatement(input, holding, true, expression, "Changeinvest",
                                     {{QStringLiteral("entered"), input.Entered}}),
                    input.Entered, branch);
}

TChangeResult ChangeProfit(const TCostChangeInput& input, TChangeHolding holding) {
    if (input.ChangeMode) {
        TChangeResult result;
        result.Value = input.Entered;
        return result;
    }
    // A basis without columns has no expression; its statement fails as any other would.
    QString expression;
    if (const std::optional<ProfitColumns> columns = profitColumns(input.Basis)) {
        const QString held = C + u'+' + S;
        // Subtracts the profit reached so far from the target. With P = 100, sales of 2500, a sale
        // fee of 5, S = 200, C = 800 and a cost sum of 10000, the sold part cost 200*10 = 2000.
        // The profit is 100+2500-5-2000 = 595, and a target of 1000 gives 405. The case expression
        // avoids dividing by zero and then counts no cost for the sale.
        expression = QStringLiteral(":entered-(") + QString::fromLatin1(columns->profit) +
                     QStringLiteral("+a.en_sale_balance-") + QString::fromLatin1(columns->saleFee) + u'-' + S +
                     QStringLiteral("*(case when ") + held + QStringLiteral("=0 then 0 else (") +
                     QString::fromLatin1(columns->cost) + QStringLiteral("+a.en_buy_balance+") +
                     QString::fromLatin1(columns->buyFee) + QStringLiteral(")/(") + held + QStringLiteral(") end))");
    }
    TChangeResult result = evaluate(holdingStatement(input, holding, false, expression, "ChangeProfit",
                                                     {{QStringLiteral("entered"), input.Entered}}),
                                    input.Entered, "cboCostChangeType.ItemIndex = 0");
    // evaluate leaves the entered target in Value on failure; here it is replaced by 0, as a
    // target is not a change.
    if (result.Failed) {
        result.Value = 0;
    }
    return result;
}

// Works on the quantities and costs with the pending trades taken out. All figures are read first,
// and a failed read ends the computation before the holding is touched.
TChangeResult ChangeInvestNew(const TCostChangeInput& input) {
    TChangeResult result;
    Pending pending;
    if (!readPending(input,
                     {{&Pending::bt, '3', "L_TRADE_DATE", kSettleAmount},
                      {&Pending::nbt, '3', "L_TRADE_DATE", kNetWithFee},
                      {&Pending::st, '4', "L_TRADE_DATE", kSettleAmount},
                      {&Pending::ss, '4', "L_SETTLE_DATE", kSettleAmount},
                      {&Pending::nbs, '3', "L_SETTLE_DATE", kNetWithFee}},
                     pending, result)) {
        return result;
    }
    const QString held = C + u'+' + S;
    const QString heldToday = held + QStringLiteral("-:bt");
    const QString newCost = [&input] {
        const char* column = input.Basis == 2 ? "a.en_turn_invest_new" : "a.en_untransfered_invest_new";
        return QString::fromLatin1(column) + QStringLiteral("+a.en_buy_balance+a.en_buy_fee");
    }();
    QString expression;
    if (input.BasisListed) {
        const QString soldSettled = heldToday + QStringLiteral("+:ss");
        // Spreads the entered value as ChangeInvest does, with pending quantities applied to both
        // sides. With C = 800, S = 200, :bt = 100, :ss = 50 and :st = 0, an entry of 300 becomes
        // 950*300/750 = 380. If :st equals S, both sides are equal and the entry comes back
        // unchanged.
        const QString ratio = u'(' + soldSettled + QStringLiteral(")*:entered/(") + C + QStringLiteral("+:st-:bt+:ss)");
        if (input.ChangeMode) {
            expression = QStringLiteral("decode(") + soldSettled + QStringLiteral(",0,:entered,") + ratio + u')';
        } else if (input.Basis == 1 || input.Basis == 2) {
            expression = QStringLiteral("decode(") + heldToday + QStringLiteral(",0,:entered-(") + newCost +
                         QStringLiteral(")+:nbt+:nbs,") + ratio + QStringLiteral("-(") + newCost +
                         QStringLiteral("-:nbt+:nbs))");
        }
    } else {
        const QString ratio = u'(' + heldToday + QStringLiteral(")*:entered/(") + C + QStringLiteral("+:st-:bt)");
        if (input.ChangeMode) {
            expression = QStringLiteral("decode(") + heldToday + QStringLiteral(",0,:entered,") + ratio + u')';
        } else if (input.Basis == 1) {
            expression = QStringLiteral("decode(") + heldToday + QStringLiteral(",0,:entered-(") + newCost +
                         QStringLiteral(")+:nbt,(") + heldToday + QStringLiteral("+:ss)*:entered/(") + C +
                         QStringLiteral("+:st-:bt)-(") + newCost + QStringLiteral("-:nbt))");
        } else {
            const QString realCost = QStringLiteral("nvl(a.en_real_cost,0)+a.en_buy_balance+a.en_real_buy_fee");
            expression = QStringLiteral("decode(") + heldToday +
                         QStringLiteral(",0,:entered-(nvl(a.en_real_cost,0)+a.en_real_buy_fee+a.en_buy_balance),") +
                         ratio + QStringLiteral("-(") + realCost + QStringLiteral("-:nbt))");
        }
    }
    // Reached for a target on a listed basis other than 1 or 2. The result is 0 without Failed
    // being set, and no holding statement is run.
    if (expression.isEmpty()) {
        return result;
    }
    return evaluate(holdingStatement(input, TChangeHolding::Unit, true, expression, "Changeinvest",
                                     pendingBinds(pending, input.Entered)),
                    input.Entered, input.ChangeMode ? "cboCostChangeType.ItemIndex = 1" : "cbbTypeOfCost");
}

TChangeResult ChangeProfitNew(const TCostChangeInput& input) {
    TChangeResult result;
    Pending pending;
    if (!readPending(input,
                     {{&Pending::bt, '3', "L_TRADE_DATE", kSettleAmount},
                      {&Pending::nbt, '3', "L_TRADE_DATE", kNetWithFee},
                      {&Pending::fst, '4', "L_TRADE_DATE", kFee},
                      {&Pending::nst, '4', "L_TRADE_DATE", kNet},
                      {&Pending::st, '4', "L_TRADE_DATE", kSettleAmount},
                      {&Pending::ss, '4', "L_SETTLE_DATE", kSettleAmount},
                      {&Pending::nbs, '3', "L_SETTLE_DATE", kNetWithFee}},
                     pending, result)) {
        return result;
    }
    // The pending figures are read before this test, so a failed read is reported in change mode
    // too, although the value itself does not need them.
    if (input.ChangeMode) {
        result.Value = input.Entered;
        return result;
    }
    if (!input.BasisListed || (input.Basis != 1 && input.Basis != 2)) {
        return result;
    }
    const bool first = input.Basis == 1;
    const QString profit = QString::fromLatin1(first ? "a.en_accumulate_profit_new" : "a.EN_TURN_PROFIT_NEW");
    const QString cost = QString::fromLatin1(first ? "a.en_untransfered_invest_new" : "a.en_turn_invest_new");
    const QString heldSettled = C + u'+' + S + QStringLiteral("-:bt+:ss");
    // ChangeProfit's formula with the pending parts removed. Take C = 800, S = 200, :bt = 100, :ss
    // = 50, so 950 units; a cost of 10000 less :nbt 1000 plus :nbs 500 is 9500, or 10 a unit. With
    // :st = 50 the sold part costs 150*10 = 1500. A profit of 100, sales of 2500 less :nst 600 and
    // a fee of 8 less :fst 2 make 1994, less 1500 is 494. A target of 1000 gives 506.
    const QString expression =
        QStringLiteral(":entered-(") + profit + QStringLiteral("+a.en_sale_balance-:nst-a.en_sale_fee+:fst-(") + S +
        QStringLiteral("-:st)*(case when ") + heldSettled + QStringLiteral("=0 then 0 else (") + cost +
        QStringLiteral("+a.en_buy_balance+a.en_buy_fee-:nbt+:nbs)/(") + heldSettled + QStringLiteral(") end))");
    return evaluate(holdingStatement(input, TChangeHolding::Unit, false, expression, "ChangeProfit",
                                     pendingBinds(pending, input.Entered)),
                    input.Entered, "cbbsyTypedan");
}
