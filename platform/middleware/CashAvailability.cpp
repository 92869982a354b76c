/*
 * Builds the cash an asset unit or fund can still use, as a T+0 and a T+1 figure per currency. One
 * query reads the usable cash as the starting point of both figures, then the same statement over
 * the stored moves runs twice, once for the side that gives and once for the side that receives.
 * Its rows are folded into the map by id and currency. The single-unit lookup goes through the
 * same path, so both give the same figures.
 */
#include "platform/middleware/CashAvailability.h"

#include <tuple>

#include <QStringList>

#include "platform/middleware/ServiceRequest.h"

namespace {

using mavu::sql::Value;

/// What the stored moves still change of the available cash, per currency, for the rows whose `side` column
/// (source or target unit or fund) is one of the ids: forward transfers in T+1, and in T+0 as their c_influence_t0
/// says, and the moves of available cash less what was given back in both; by part, id and currency.
constexpr const char* kMoveAdjustments =
    "select 1, a.%1, a.vc_currency_no, sum(case when nvl(a.c_influence_t0, '1') in ('1', %3) then %2 "
    "a.en_occur_balance else 0 end), sum(%2 a.en_occur_balance) from tcashbusiness a, tfundinfo f where "
    "a.l_fund_id = f.l_fund_id and %4 and a.vc_busin_opflag in ('107', '112') and a.c_check_flag in ('2', '3') and "
    "nvl(a.c_del_status, '0') = '0' and a.l_operate_enable_date > f.l_business_date group by a.%1, "
    "a.vc_currency_no union all select 2, a.%1, a.vc_currency_no, sum(%2 (a.en_occur_balance - "
    "nvl(a.en_back_balance, 0))), sum(%2 (a.en_occur_balance - nvl(a.en_back_balance, 0))) from tcashbusiness a "
    "where %4 and a.vc_busin_opflag = '181' and a.c_check_flag = '2' group by a.%1, a.vc_currency_no order by 1, "
    "2, 3";

// Keeps one entry per currency: an amount for a known currency is added in place, a new currency
// starts from 0 and goes to the end.
void addAvailable(std::vector<AvailableCash>& cash, const QString& currency, const Value& t0, const Value& t1) {
    for (AvailableCash& row : cash) {
        if (row.currency == currency) {
            row.t0 = SumOfAmounts(row.t0, t0);
            row.t1 = SumOfAmounts(row.t1, t1);
            return;
        }
    }
    cash.push_back({currency, SumOfAmounts(Value::integer(0), t0), SumOfAmounts(Value::integer(0), t1)});
}

/// `column` in one of the ids, as lists of at most 1000 joined by "or".
QString idsCondition(const QString& column, const std::set<int>& ids) {
    // Oracle refuses an "in" list of more than 1000 entries, so 2500 ids become lists of 1000,
    // 1000 and 500. The outer brackets keep the "or" from escaping the conditions joined to it by
    // "and".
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

QString textOf(const mavu::sql::ResultSet& rows, size_t row, size_t col) {
    return QString::fromStdString(std::string(rows.text(row, col)));
}

} // namespace

std::map<int, std::vector<AvailableCash>> AvailableCashOf(mavu::sql::Database& db, bool byUnit,
                                                          const std::set<int>& ids) {
    std::map<int, std::vector<AvailableCash>> cash;
    // Without ids the condition would be an empty pair of brackets, which is no valid SQL.
    if (ids.empty()) {
        return cash;
    }
    const QString column = byUnit ? QStringLiteral("l_asset_id") : QStringLiteral("l_fund_id");
    const mavu::sql::ResultSet rows = db.query(
        (QStringLiteral("select ") + column +
         QStringLiteral(", vc_currency_no, nvl(sum(en_current_cash - en_frozen_balance + en_unfrozen_balance), 0) "
                        "from tassetday where ") +
         idsCondition(column, ids) + QStringLiteral(" group by ") + column +
         QStringLiteral(", vc_currency_no order by 1, 2"))
            .toStdString());
    for (size_t r = 0; r < rows.rowCount(); ++r) {
        // T+0 and T+1 start equal; only the moves below make them differ.
        const Value available = rows.value(r, 2);
        cash[int(rows.integer(r, 0))].push_back({textOf(rows, r, 1), available, available});
    }
    // The source side subtracts and follows c_influence_t0 '1' or '2', the target side adds and
    // follows '1' or '3'. With 1000 held on each side and a forward transfer of 200 marked '3',
    // the source shows 1000 and 800, the target 1200 and 1200.
    for (const auto& [side, sign, direction] : {std::tuple{byUnit ? "l_asset_id" : "l_fund_id", "-", "'2'"},
                                                std::tuple{byUnit ? "l_target_asset" : "l_target_fund", "", "'3'"}}) {
        const QString adjustments =
            QString::fromLatin1(kMoveAdjustments)
                .arg(QString::fromLatin1(side), QString::fromLatin1(sign), QString::fromLatin1(direction),
                     idsCondition(QStringLiteral("a.") + QString::fromLatin1(side), ids));
        const mavu::sql::ResultSet moves = db.query(adjustments.toStdString());
        for (size_t r = 0; r < moves.rowCount(); ++r) {
            addAvailable(cash[int(moves.integer(r, 1))], textOf(moves, r, 2), moves.value(r, 3), moves.value(r, 4));
        }
    }
    return cash;
}

AvailableCash UnitAvailableCash(mavu::sql::Database& db, int asset, const QString& currency) {
    const std::map<int, std::vector<AvailableCash>> units = AvailableCashOf(db, true, {asset});
    const auto found = units.find(asset);
    // The conditional yields a copy of the list, which lives until the loop ends.
    for (const AvailableCash& cash : found == units.end() ? std::vector<AvailableCash>() : found->second) {
        if (cash.currency == currency) {
            return cash;
        }
    }
    return {currency, Value::integer(0), Value::integer(0)};
}
