/*
 * Builds the seat, stockholder and fund-date lists that callers receive as lines of '|'-separated
 * fields. For seats and stockholders, the caller's filters become ListArgument values, are all
 * checked, and are then pasted into two sub-selects joined by a union; linesOf runs the result.
 * The check has to come first, because the SQL builders insert the text without looking at it
 * again. The fund-date list needs no SQL here and takes its two dates from the fund record.
 */
#include <memory>

#include "common/syspublic/SysPublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

using finpubfunc::InItems;

/// A list the caller gave: ids or codes, checked before any SQL is built from them; empty does not limit.
struct ListArgument {
    QString text;
    // Decides both sides of the handling: which check the text must pass and whether its items are
    // quoted in an IN list.
    bool codes;
    const char* what;

    bool given() const { return !text.isEmpty(); }
    void check() const {
        // An empty text has to be let through explicitly, since both list checks refuse it
        // although it means "no limit" here.
        if (given() && !(codes ? finpubfunc::IsCodeList(text) : finpubfunc::IsIdList(text))) {
            throw MavuError(QStringLiteral("%1[%2]格式不正确!").arg(QString::fromUtf8(what), text));
        }
    }
    /// The items of an IN list.
    QString items() const { return InItems(text, codes); }
    /// "instr(',list,', ',' || column || ',') > 0": the column's value is a whole item of the list.
    QString holds(const QString& column) const {
        // The commas on both sides make the match whole: 2 is not found in ",1,12,", though a bare
        // "2" would be found inside 12. Codes go in as given, ids as InItems writes them without
        // quotes.
        return QStringLiteral("instr(") + QuotedStr(u',' + (codes ? text : InItems(text, false)) + u',') +
               QStringLiteral(", ',' || ") + column + QStringLiteral(" || ',') > 0");
    }
};

/// The stockholder's fund list is empty or holds the fund.
QString fundsHold(const QString& fundIds, const QString& fund) {
    // A null list means that the stockholder serves every fund. The outer brackets are needed
    // because callers join the text with "and", which binds tighter than the "or" inside.
    return QStringLiteral("(") + fundIds + QStringLiteral(" is null or instr(',' || ") + fundIds +
           QStringLiteral(" || ',', ',' || ") + fund + QStringLiteral(" || ',') > 0)");
}

/// Every row of the statement as its columns joined by '|'.
QStringList linesOf(const QString& sql) {
    const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql);
    QStringList lines;
    for (; !query->Eof(); query->Next()) {
        QStringList fields;
        for (int i = 0; i < query->FieldCount(); ++i) {
            // Empty values still add a field, so a column keeps its place in every line; the order
            // of the select list is therefore the line format callers see.
            fields.append(query->Fields(i)->AsString());
        }
        lines.append(fields.join(u'|'));
    }
    return lines;
}

QString boundSeatsSql(const ListArgument& funds, const ListArgument& combis, const ListArgument& holders,
                      const ListArgument& markets) {
    // Covers stockholders whose bind status is not '5'; mainSeatsSql takes those with '5', so
    // between them the two halves handle both cases.
    QString sql = QStringLiteral("select m.vc_seat_id, m.vc_seat_name from tseat m, tstockholder n "
                                 "where n.vc_bind_seat = m.vc_seat_id and m.c_market_no = n.c_market_no "
                                 "and n.c_bind_status <> '5'");
    // A stockholder without a fund list passes as soon as one of the given funds exists in
    // tfundinfo.
    if (funds.given()) {
        sql += QStringLiteral(" and exists (select 1 from tfundinfo f where f.l_fund_id in (") + funds.items() +
               QStringLiteral(") and ") + fundsHold(QStringLiteral("n.vc_fund_ids"), QStringLiteral("f.l_fund_id")) +
               u')';
    }
    // Looks for an entrust row whose fund the stockholder serves and, if the stockholder has a
    // fund list, owns one of the given combis. The row must apply to all combis (-1) or to a given
    // one. The stockholder code itself has to agree only in markets '1' and '2'; in other markets
    // a fitting row is enough.
    if (combis.given()) {
        sql += QStringLiteral(" and exists (select 1 from tentruststockholder c where ") +
               fundsHold(QStringLiteral("n.vc_fund_ids"), QStringLiteral("c.l_fund_id")) +
               QStringLiteral(" and (n.vc_fund_ids is null or c.l_fund_id in (select b.l_fund_id from tcombi b "
                              "where b.l_combi_id in (") +
               combis.items() + QStringLiteral("))) and (c.l_basecombi_id = -1 or c.l_basecombi_id in (") +
               combis.items() +
               QStringLiteral(")) and (c.vc_stockholder_id = n.vc_stockholder_id or n.c_market_no not in "
                              "('1','2')))");
    }
    if (markets.given()) {
        sql += QStringLiteral(" and m.c_market_no in (") + markets.items() + u')';
    }
    if (holders.given()) {
        sql += QStringLiteral(" and n.vc_stockholder_id in (") + holders.items() + u')';
    }
    return sql;
}

QString mainSeatsSql(const ListArgument& funds, const ListArgument& combis, const ListArgument& holders,
                     const ListArgument& markets) {
    // Goes from the trade seat to its seat in market '2' and returns that seat's main seat, so the
    // rows listed are `d` and not the seats traded on.
    QString sql = QStringLiteral("select d.vc_seat_id, d.vc_seat_name from tseat d, tseat e, ttradeseat f "
                                 "where f.vc_seat_id = e.vc_seat_id and f.c_market_no = e.c_market_no "
                                 "and e.c_market_no = '2' and d.vc_seat_id = e.vc_main_seat");
    if (funds.given()) {
        sql += QStringLiteral(" and f.l_fund_id in (") + funds.items() + u')';
    }
    // A trade seat with combi -1 stands for its whole fund, so it counts when that fund owns a
    // given combi; otherwise the combi must be listed itself. The outer brackets keep the "or"
    // from escaping the other conditions.
    if (combis.given()) {
        sql += QStringLiteral(" and ((f.l_fund_id in (select b.l_fund_id from tcombi b where b.l_combi_id in (") +
               combis.items() + QStringLiteral(")) and f.l_basecombi_id = -1) or f.l_basecombi_id in (") +
               combis.items() + QStringLiteral("))");
    }
    if (markets.given()) {
        sql += QStringLiteral(" and d.c_market_no in (") + markets.items() + u')';
    }
    // Unlike fundsHold, this has no null case: a stockholder without a fund list gives ",,", which
    // holds no fund id. The bracket of this exists stays open so that the holder filter can join
    // it, and the return closes it.
    sql += QStringLiteral(" and exists (select 1 from tstockholder g where instr(',' || g.vc_fund_ids || ',', "
                          "',' || f.l_fund_id || ',') > 0 and g.c_bind_status = '5'");
    if (holders.given()) {
        sql += QStringLiteral(" and g.vc_stockholder_id in (") + holders.items() + u')';
    }
    return sql + u')';
}

QString entrustHoldersSql(const ListArgument& markets, const ListArgument& funds, const ListArgument& combis) {
    // The "1 = 1" lets each optional filter start with " and ", whichever of them are given.
    QString sql = QStringLiteral("select a.vc_stockholder_id, a.c_market_no, a.c_default_status "
                                 "from tentruststockholder a where 1 = 1");
    if (funds.given()) {
        sql += QStringLiteral(" and ") + funds.holds(QStringLiteral("a.l_fund_id"));
    }
    // A row with combi -1 applies to its whole fund, so it counts when any combi of that fund is
    // in the list; other rows must name a listed combi.
    if (combis.given()) {
        sql += QStringLiteral(" and (") + combis.holds(QStringLiteral("a.l_basecombi_id")) +
               QStringLiteral(" or (a.l_basecombi_id = -1 and exists (select 1 from tcombi b where "
                              "b.l_fund_id = a.l_fund_id and ") +
               combis.holds(QStringLiteral("b.l_combi_id")) + QStringLiteral(")))");
    }
    if (markets.given()) {
        sql += QStringLiteral(" and ") + markets.holds(QStringLiteral("a.c_market_no"));
    }
    return sql;
}

QString otherHoldersSql(const ListArgument& markets, const ListArgument& funds, const ListArgument& combis) {
    // The combi and fund tables are joined only when a filter needs them. The join repeats a
    // stockholder for each matching combi, and the union in GetStockHolderList removes the
    // repeats.
    const bool joined = funds.given() || combis.given();
    // The columns must match those of entrustHoldersSql for the union. The fixed '0' is a low
    // status, which the max in the outer select lets a higher one from the entrust side replace.
    QString sql = QStringLiteral("select a.vc_stockholder_id, a.c_market_no, '0' c_default_status from tstockholder a");
    sql += joined ? QStringLiteral(", tcombi b, tfundinfo c where b.l_fund_id = c.l_fund_id and ") +
                        fundsHold(QStringLiteral("a.vc_fund_ids"), QStringLiteral("c.l_fund_id"))
                  : QStringLiteral(" where 1 = 1");
    sql += QStringLiteral(" and a.c_market_no not in ('1','2')");
    if (funds.given()) {
        sql += QStringLiteral(" and ") + funds.holds(QStringLiteral("c.l_fund_id"));
    }
    if (combis.given()) {
        sql += QStringLiteral(" and ") + combis.holds(QStringLiteral("b.l_combi_id"));
    }
    if (markets.given()) {
        sql += QStringLiteral(" and ") + markets.holds(QStringLiteral("a.c_market_no"));
    }
    return sql;
}

QString dateField(int date) {
    try {
        return DateIntToDate(date).toString(QStringLiteral("yyyy-MM-dd"));
    } catch (const std::exception&) {
        // A number that DateIntToDate refuses is shown as its digits, so one bad date does not
        // cost the caller the whole list.
        return QString::number(date);
    }
}

} // namespace

bool GetSeatList(QStringList& list, const QString& fundIds, const QString& combiIds, const QString& stockholderIds,
                 const QString& marketNos) {
    const ListArgument funds{fundIds, false, "基金序号"};
    const ListArgument combis{combiIds, false, "组合序号"};
    const ListArgument holders{stockholderIds, true, "股东代码"};
    const ListArgument markets{marketNos, true, "市场编号"};
    QString sql;
    try {
        // All four are checked before any SQL is built, so a malformed list raises while `sql` is
        // still empty and the log shows no statement.
        for (const ListArgument* argument : {&funds, &combis, &holders, &markets}) {
            argument->check();
        }
        sql = QStringLiteral("select distinct s.vc_seat_id, s.vc_seat_name from (") +
              boundSeatsSql(funds, combis, holders, markets) + QStringLiteral(" union ") +
              mainSeatsSql(funds, combis, holders, markets) + QStringLiteral(") s order by s.vc_seat_id");
        // Assigned only once every row has been read, so a failure leaves the caller's list as it
        // was.
        list = linesOf(sql);
        return true;
    } catch (const std::exception& error) {
        finpubfunc::LogQuietly(0, QStringLiteral("取席位列表失败!(FinPubFunc/GetSeatList)") + errorMessage(error) +
                                      QStringLiteral(" The Sql is:") + sql);
        return false;
    }
}

bool GetStockHolderList(QStringList& list, const QString& marketNos, const QString& fundIds, const QString& combiIds) {
    const ListArgument markets{marketNos, true, "市场编号"};
    const ListArgument funds{fundIds, false, "基金序号"};
    const ListArgument combis{combiIds, false, "组合序号"};
    QString sql;
    try {
        for (const ListArgument* argument : {&markets, &funds, &combis}) {
            argument->check();
        }
        // One line for each stockholder and market: with statuses '0' and '1' from the two halves,
        // max keeps '1'. The blank second column is part of the line format, which runs code,
        // blank, status, market.
        sql = QStringLiteral("select h.vc_stockholder_id, ' ' vc_blank, max(h.c_default_status) c_default_status, "
                             "h.c_market_no from (") +
              entrustHoldersSql(markets, funds, combis) + QStringLiteral(" union ") +
              otherHoldersSql(markets, funds, combis) +
              QStringLiteral(") h group by h.vc_stockholder_id, h.c_market_no "
                             "order by h.c_market_no, h.vc_stockholder_id");
        finpubfunc::LogQuietly(5, QStringLiteral("查询的高性能SQL:") + sql);
        list = linesOf(sql);
        return true;
    } catch (const std::exception& error) {
        finpubfunc::LogQuietly(0, errorMessage(error) + QStringLiteral(" The sql is:") + sql);
        return false;
    }
}

bool GetFundDateList(QStringList& list, const QString& fundId, bool& datesDiffer) {
    list.clear();
    RFundInfo fund;
    try {
        // Text that is no number becomes 0 here and is looked up as fund 0.
        fund = FundInfoA(fundId.trimmed().toInt());
    } catch (const std::exception& error) {
        // The failure is only logged. The list still gets its two lines, from the record as it was
        // created above, and the result is true, so callers cannot detect a failed lookup from the
        // return value.
        finpubfunc::LogQuietly(0, QStringLiteral("取基金日期失败!(FinPubFunc/GetFundDateList)") + errorMessage(error));
    }
    // The label comes first, then the readable date, then the plain number, so a caller can show
    // one field and compute with another.
    list.append(QStringLiteral("业务日期|") + dateField(fund.l_business_date) + u'|' +
                QString::number(fund.l_business_date));
    list.append(QStringLiteral("清算日期|") + dateField(fund.l_liquidate_date) + u'|' +
                QString::number(fund.l_liquidate_date));
    datesDiffer = fund.l_business_date != fund.l_liquidate_date;
    return true;
}
