/*
 * Builds the SQL for the futures detail list. An inner select joins the details to their names,
 * with a second one for history added by union all when an earlier date is asked for. The outer
 * select then applies the combi rights, the conditions and the fund rights to both parts alike.
 * Because conditions work on the outer alias `a`, they can name only columns that detailSelect
 * returns.
 */
#include "holdings/positions/futures/FutrueDetailSQL.h"

#include <QStringList>

#include "holdings/positions/dialogs/StockListConditions.h"
#include "platform/base/QuotedStr.h"
#include "platform/memtable/RightLimits.h"

namespace {

/// The select over one pair of detail and security tables; the history pair joins the security row of the date.
QString detailSelect(const QString& details, const QString& securities, bool history) {
    // Both uses share this column list, which keeps the two halves of the union all in step. The
    // joins are inner joins, so a detail without a matching fund, security, stockholder, seat,
    // combi or market row is left out. Stockholder and seat are matched by market as well as by
    // code. The history case also ties the security row to the detail's date; without it a detail
    // would join the security rows of other dates too.
    return QStringLiteral(
               "select a.l_date, a.l_detail_id, a.l_unit_id, a.l_fund_id, a.l_basecombi_id, a.l_asset_id, "
               "a.vc_stockholder_id, a.vc_bind_seat, a.c_invest_type, a.l_business_open_date, a.l_open_time, "
               "a.vc_inter_code, a.l_holding_amount, a.en_closed_profit, a.l_open_amount, a.en_open_price, "
               "b.vc_fund_code, a.c_position_flag, b.vc_fund_name, c.vc_stock_name, d.vc_stockholder_name, "
               "e.vc_seat_name, f.vc_combi_name, g.vc_market_name, c.c_market_no, a.vc_Deal_no from ") +
           details + QStringLiteral(" a, tfundinfo b, ") + securities +
           QStringLiteral(" c, tstockholder d, tseat e, tcombi f, tmarketinfo g where a.l_fund_id = b.l_fund_id and "
                          "a.vc_inter_code = c.vc_inter_code and a.l_basecombi_id = f.l_combi_id and c.c_market_no = "
                          "e.c_market_no and c.c_market_no = d.c_market_no and a.vc_stockholder_id = "
                          "d.vc_stockholder_id and c.c_market_no = g.c_market_no and a.vc_bind_seat = e.vc_seat_id") +
           (history ? QStringLiteral(" and c.l_date = a.l_date") : QString());
}

// An empty condition adds nothing, so an unset choice puts no limit on the list. Each line starts
// with " and ", so the text can only follow a condition that is already there.
void addLine(QString& text, const QString& condition) {
    if (!condition.isEmpty())
        text += QStringLiteral(" and ") + condition + QStringLiteral("\r\n");
}

QString conditionText(const TFutrueConditions& c) {
    QString text;
    addLine(text, IdsIn(QStringLiteral("a.l_fund_id in ("), c.FundIds, TBadIds::MatchNothing));
    addLine(text, IdsIn(QStringLiteral("a.l_basecombi_id in ("), c.CombiIds, TBadIds::MatchNothing));
    // The market comes from the security table inside detailSelect, but out here it is a column of
    // the derived table, hence the prefix `a`.
    addLine(text, CodesIn(QStringLiteral("a.c_market_no in ("), c.Markets));
    addLine(text, CodesIn(QStringLiteral("a.vc_stockholder_id in ("), c.Stockholders));
    addLine(text, CodesIn(QStringLiteral("a.vc_bind_seat in ("), c.Seats));
    addLine(text, CodesIn(QStringLiteral("a.c_invest_type in ("), c.InvestTypes));
    if (!c.InterCode.trimmed().isEmpty())
        addLine(text, QStringLiteral("a.vc_inter_code = ") + QuotedStr(c.InterCode.trimmed()));
    addLine(text, CodesIn(QStringLiteral("a.c_position_flag in ("), c.PositionFlags));
    // The two ends are independent: 0 leaves that end open, and both bounds are inclusive.
    if (c.OpenFrom > 0)
        addLine(text, QStringLiteral("a.l_business_open_date >= ") + QString::number(c.OpenFrom));
    if (c.OpenTo > 0)
        addLine(text, QStringLiteral("a.l_business_open_date <= ") + QString::number(c.OpenTo));
    // Added whatever the other values are, so a list with conditions shows the details of exactly
    // one date.
    addLine(text, QStringLiteral("a.l_date = ") + QString::number(c.Date));
    return text;
}

} // namespace

QString FutrueDetailSQL(const std::optional<TFutrueConditions>& conditions, int businessDate) {
    QString inner = detailSelect(QStringLiteral("tmavuholdingdetail"), QStringLiteral("tstockinfo"), false);
    // The history tables are read only for a date before the business date. The current tables
    // stay in the union, and the l_date condition picks the matching rows from both.
    if (conditions && conditions->Date < businessDate)
        inner += QStringLiteral(" union all ") +
                 detailSelect(QStringLiteral("thismavuholdingdetail"), QStringLiteral("thisstockinfo"), true);
    // The combi right limit comes first after the where, which gives the condition lines something
    // to attach to. Both right limits are added with or without conditions.
    return QStringLiteral("select a.* from (") + inner + QStringLiteral(") a where 1=1 and ") +
           qmCombiRightLimitSQL(QStringLiteral("a.l_basecombi_id"), QStringLiteral("1")) +
           (conditions ? conditionText(*conditions) : QStringLiteral(" ")) + QStringLiteral(" and ") +
           qmFundRightLimitSQL(QStringLiteral("a.l_fund_id"), QStringLiteral("1")) +
           QStringLiteral(" order by a.l_detail_id ");
}
