/*
 * Finds interest periods of one bond that overlap and builds the SQL that stores the accepted ones
 * in tbondinterestday. Overlap is tested twice with the same inclusive bounds:
 * TInterestPeriodIndex compares a row with those read before it, and CheckInterestDay counts
 * stored periods in append mode. CheckInterestDay also fills the inter code that InterestDaySQL
 * needs, so it has to run before the statements are built.
 */
#include "basedata/bonds/InterestDayRows.h"

#include "basedata/bonds/BondSchedules.h"
#include "import/QmImportPublic.h"

namespace {

// The separator keeps the two parts apart: market 1 with code 23 and market 12 with code 3 would
// otherwise share a key. The inter code is not used, as it stays empty until CheckInterestDay.
QString bondKey(const TInterestDay& row) {
    return row.Market + u'\x1f' + row.Code;
}

/// The four dates as integers; false when one is missing or no integer.
bool periodBounds(const TInterestDay& a, const TInterestDay& b, qint64 (&bounds)[4]) {
    // This order fixes the meaning of the bounds that crosses reads: 0 and 1 are the first period,
    // 2 and 3 the second. After a false return the array may be only partly filled.
    const QString* texts[] = {&a.StartDate, &a.EndDate, &b.StartDate, &b.EndDate};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        bounds[i] = texts[i]->trimmed().toLongLong(&ok);
        if (!ok) {
            return false;
        }
    }
    return true;
}

/// The row crosses the earlier one: it starts or ends within the earlier period, or lies around it. Rows whose
/// dates are not integers are left to their date checks.
bool crosses(const TInterestDay& row, const TInterestDay& earlier) {
    qint64 d[4];
    if (!periodBounds(row, earlier, d)) {
        return false;
    }
    // Both ends count as inside, so after 20240101 to 20240630 the next period may start on
    // 20240701, but not on 20240630. The last test below catches a row that encloses the earlier
    // period and has neither end in it.
    const auto within = [&](qint64 day) { return d[2] <= day && day <= d[3]; };
    return within(d[0]) || within(d[1]) || (d[0] <= d[2] && d[3] <= d[1]);
}

bool samePeriod(const TInterestDay& a, const TInterestDay& b) {
    return a.StartDate == b.StartDate && a.EndDate == b.EndDate;
}

} // namespace

int TInterestPeriodIndex::Add(const TInterestDay& row) {
    std::vector<TInterestDay>& bond = m_byBond[bondKey(row)];
    for (auto earlier = bond.begin(); earlier != bond.end(); ++earlier) {
        // Equality is tested first because an identical period would also count as crossing. The
        // loop must stop after the erase, which invalidates the iterator.
        if (samePeriod(row, *earlier)) {
            bond.erase(earlier);
            break;
        }
        if (crosses(row, *earlier)) {
            return earlier->Row;
        }
    }
    // The row is kept with its own number, which a later crossing will report. Since 0 means no
    // crossing, row numbers must not be 0.
    bond.push_back(row);
    return 0;
}

QString PeriodCrossingText(int row, int earlierRow) {
    return QStringLiteral("第") + QString::number(row) + QStringLiteral("行数据有误与第") +
           QString::number(earlierRow) + QStringLiteral("付息周期存在交叉");
}

// The two dates are spliced in as they are, so callers must pass integer literals, as
// CheckInterestDay does with SqlInteger. The third condition finds a stored period such as
// 20240301 to 20240601 inside 20240101 to 20241231, which holds neither bound.
QString PeriodCrossingCountSQL(const QString& interCode, const QString& start, const QString& end) {
    return QStringLiteral("select count(*) from tbondinterestday where vc_inter_code = ") + QuotedStr(interCode) +
           QStringLiteral(" and ((l_value_date <= ") + start + QStringLiteral(" and l_interest_date >= ") + start +
           QStringLiteral(") or (l_value_date <= ") + end + QStringLiteral(" and l_interest_date >= ") + end +
           QStringLiteral(") or (l_value_date >= ") + start + QStringLiteral(" and l_interest_date <= ") + end +
           QStringLiteral("))");
}

TRowRefusal CheckInterestDay(TInterestDay& row, const QSet<QString>& bondCodes, bool append, TQMADOQuery& query) {
    if (row.Market.isEmpty() || row.Code.isEmpty() || row.StartDate.isEmpty() || row.EndDate.isEmpty()) {
        return PlainFault(QStringLiteral("数据有误:第") + QString::number(row.Row) +
                          QStringLiteral("行:数据不完整,必须至少包含[交易市场、债券代码、起息日期、结束日期]字段"));
    }
    const QString bond = row.Market + u',' + row.Code;
    row.InterCode = StockInfoB(row.Code, row.Market).vc_inter_code;
    if (row.InterCode.isEmpty()) {
        return FieldFault(QStringLiteral("交易市场、证券代码"), bond, QStringLiteral("证券代码不存在"));
    }
    if (!bondCodes.contains(row.InterCode)) {
        return FieldFault(QStringLiteral("交易市场、证券代码"), bond, QStringLiteral("债券信息表中无此债券"));
    }
    if (!IsValidDateInt(row.StartDate)) {
        return FieldFault(QStringLiteral("起息日期"), row.StartDate, QStringLiteral("不是有效的日期(YYYYMMDD)"));
    }
    if (!IsValidDateInt(row.EndDate)) {
        return FieldFault(QStringLiteral("结束日期"), row.EndDate, QStringLiteral("不是有效的日期(YYYYMMDD)"));
    }
    const QString start = SqlInteger(row.StartDate);
    const QString end = SqlInteger(row.EndDate);
    const QString period = row.StartDate + u',' + row.EndDate;
    if (end.toInt() < start.toInt()) {
        return FieldFault(QStringLiteral("起息日期, 结束日期"), period, QStringLiteral("结束日期不能小于起息日期"));
    }
    // Only append mode asks the database, since overwrite mode deletes the bond's stored periods.
    // A stored period with the same dates counts as crossing here and is refused, unlike in
    // TInterestPeriodIndex, where it replaces the earlier row.
    if (append && FetchSQL(query, PeriodCrossingCountSQL(row.InterCode, start, end)).toInt() > 0) {
        return FieldFault(QStringLiteral("起息日期、结束日期"), period, QStringLiteral("付息周期不能交叉"));
    }
    return std::nullopt;
}

QString InterestDaySQL(const TInterestDay& row, bool overwrite, TClearedCodes& cleared) {
    const QString code = QuotedStr(row.InterCode);
    QString sql;
    // Clear is asked only in overwrite mode, and the delete precedes the insert in the same text,
    // so the bond's later rows add to the first one and do not wipe it.
    if (overwrite && cleared.Clear(row.InterCode)) {
        sql = QStringLiteral("delete from tbondinterestday where vc_inter_code = ") + code + u';';
    }
    return sql +
           QStringLiteral("insert into tbondinterestday (vc_inter_code, l_value_date, l_interest_date) values (") +
           code + u',' + SqlInteger(row.StartDate) + u',' + SqlInteger(row.EndDate) + QStringLiteral(");");
}
