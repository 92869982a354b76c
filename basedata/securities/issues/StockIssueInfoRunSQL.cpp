// The statements of an imported new issue: the issue, its security and related securities, its inquiry
// settings and its bond properties.
#include <tuple>

#include "basedata/securities/issues/IssueStockBondSQL.h"
#include "basedata/securities/issues/StockIssueInfoRun.h"
#include "common/syspublic/QMADOQuery.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/ImportRunLog.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The false flag asks for the unquoted form; text columns go through QuotedStr instead.
QString number(const QString& value) {
    return ColumnLiteral(false, value);
}

/// The cell, or `otherwise` when it is empty.
QString cellOr(const StockIssueInfo& row, const char* column, const QString& otherwise) {
    return row.given(column) ? row.value(column) : otherwise;
}

/// ", column=" + the literal of each non-empty cell, in the order given.
QString setClauses(const StockIssueInfo& row, std::initializer_list<std::tuple<const char*, const char*, bool>> sets) {
    // An empty cell adds no clause, so an update leaves that column as stored. The prefix enters
    // the SQL exactly as the caller wrote it, leading comma included, so the statement must
    // already hold one assignment before these clauses.
    QString sql;
    for (const auto& [prefix, column, quoted] : sets) {
        if (row.given(column)) {
            sql += QString::fromLatin1(prefix) + (quoted ? QuotedStr(row.value(column)) : number(row.value(column)));
        }
    }
    return sql;
}

// Types whose issue gets apply type 1 in issueInsertSQL when the SGLB cell is empty.
bool subscriptionType(const QString& type) {
    return type == u"a" || type == u"d" || type == u"k";
}

/// 1 ÷ the interval with at most two decimals ("#0.##"); "0" for an interval 0 or one that is no number.
QString paymentsPerYear(const QString& interval) {
    // For example 0.5 gives "2.00" and then "2", 0.4 gives "2.50" and then "2.5", and 3 gives
    // "0.33". A long interval such as 300 rounds to "0.00" and ends as "0".
    bool ok = false;
    const double value = interval.toDouble(&ok);
    if (!ok || value == 0) {
        return QStringLiteral("0");
    }
    QString payments = QString::number(1 / value, 'f', 2);
    // The two decimals put a point before the trailing zeros, so the loop stops there and keeps
    // the zeros of the whole part: "10.00" becomes "10." here and "10" below.
    while (payments.endsWith(u'0')) {
        payments.chop(1);
    }
    if (payments.endsWith(u'.')) {
        payments.chop(1);
    }
    return payments;
}

} // namespace

// Finds the inter code of a security by report code and market, or returns an empty string when
// there is none. Securities whose insert this run has already built are answered from m_newCodes
// before the table is asked, because the query may not see them yet and a later row would then
// build the same insert again.
QString TStockIssueInfoRun::stockOf(const QString& code, const QString& market) {
    // The same key format is built in relatedCode and must stay identical there. The separator
    // keeps market and code apart, so 1 with 23 differs from 12 with 3.
    const QString key = market + u'|' + code;
    if (m_createdRelated.contains(key) || m_blockRelated.contains(key)) {
        return m_newCodes.value(key);
    }
    return FetchSQL(Query(), QStringLiteral("select vc_inter_code from tstockinfo where c_market_no = ") +
                                 QuotedStr(market) + QStringLiteral(" and vc_report_code = ") + QuotedStr(code))
        .toString();
}

// Builds the statements of one row, or returns an empty string when the row is refused. A security
// that is already stored gets an update and its issue an update or an insert; an unknown security
// gets a new inter code and both inserts. The row is changed on the way, since cells that do not
// apply to its market are emptied.
QString TStockIssueInfoRun::BuildRowSQL(StockIssueInfo& row) {
    const QString market = row.value("SCDM");
    // Outside markets 1 and 2 the cell is dropped, so the issue update leaves C_APPLY_MUST alone
    // and the insert writes ''.
    if (market != u"1" && market != u"2") {
        row.cell("BXSG").clear();
    }
    // Must happen before the issue statements are built, because they read the cell without
    // looking at the market again.
    if (market != u"5") {
        row.cell("XFRQ").clear();
    }
    QString interCode = stockOf(row.value("ZQDM"), market);
    QString sql;
    if (!interCode.isEmpty()) {
        // m_issueDates is keyed by inter code; a key in it means the issue is already stored,
        // which chooses between updating and inserting it.
        const bool issued = m_issueDates.contains(interCode);
        // An issue stored under a date before the business date is refused unless ProcessAll is
        // set, since the row may belong to a later additional offering and an update would
        // overwrite the first issue. With an equal date the row goes on as an ordinary update.
        if (issued && !ProcessAll && m_issueDates.value(interCode).toInt() < m_businessDate.toInt()) {
            refuseRow(row, text("当前数据可能是增发数据，请确认！如果是增发数据，请手工维护！"));
            return QString();
        }
        // An empty result means that a related security was refused or an exception was logged, so
        // the row ends before any issue statement is built.
        if (BuildSecurityRowSQL(row, interCode, 1).isEmpty()) {
            return QString();
        }
        const QString security = BuildSecurityRowSQL(row, interCode, 1);
        sql = issued ? issueUpdateSQL(row, interCode) + security : security + issueInsertSQL(row, interCode);
    } else {
        try {
            // ReportCodeToInterCode hands its result back through interCode, which is still empty
            // here.
            ReportCodeToInterCode(row.value("ZQDM"), market, row.value("ZQLB"), interCode);
        } catch (const std::exception&) {
            // Clearing drops whatever the failed call may have left, so an exception and an empty
            // result end in the same refusal below.
            interCode.clear();
        }
        if (interCode.isEmpty()) {
            refuseRow(row, text("当前证券发行信息在证券资料表中不存在，试图添加证券信息时，生成证券内码失败！"));
            return QString();
        }
        // The security was not found, yet its generated code already has an issue. The two tables
        // disagree, so the row is refused instead of adding a second issue under that code.
        if (m_issueDates.contains(interCode)) {
            refuseRow(row, text("当前数据在证券信息表中不存在，但在证券发行信息表中存在，请检查数据！"));
            return QString();
        }
        if (BuildSecurityRowSQL(row, interCode, 1).isEmpty()) {
            return QString();
        }
        // Mode 0 builds the insert. The related securities are worked out again here, but they
        // keep the codes from the call above because relatedCode finds them in m_newCodes.
        const QString security = BuildSecurityRowSQL(row, interCode, 0);
        if (security.isEmpty()) {
            return QString();
        }
        sql = issueInsertSQL(row, interCode) + security;
    }
    // Reached once the row has passed its refusals. From now on stockOf reports these related
    // securities as existing, so later rows refer to them without another insert. A refused row
    // returns earlier and leaves its keys out, so a later row can still create the security.
    m_blockRelated += m_pendingRelated;
    return sql + BuildInquirySQL(row, interCode) + BuildBondSQL(row, interCode);
}

QString TStockIssueInfoRun::issueUpdateSQL(const StockIssueInfo& row, const QString& interCode) const {
    // Assigning vc_inter_code to itself changes nothing; it gives the set list a first entry, so
    // the optional clauses can start with a comma and the statement stays valid when no cell is
    // filled. The condition names the inter code alone, and l_date is not among the columns set,
    // so a stored issue keeps its date.
    return QStringLiteral(" update tstockissueinfo  set vc_inter_code = vc_inter_code ") +
           setClauses(row, {{",en_earnest_ratio=", "DJBL", false},        {",en_lower_price=", "JGXX", false},
                            {",en_upper_price=", "JGSX", false},          {",vc_issue_term=", "FXQJ", true},
                            {",l_pay_limit_date=", "JKJZ", false},        {",l_lot_date=", "ZQRQ", false},
                            {",vc_lockeddate_content=", "SDXX", true},    {",c_assure_type=", "DBFS", true},
                            {",c_attach_warrant=", "FSQZ", true},         {",en_lower_applyamount=", "SGXX", false},
                            {",en_upper_applyamount=", "SGSX", false},    {",l_unit_amount=", "DWSL", false},
                            {",en_issue_rate=", "FXFL", false},           {",l_repay_day=", "DZTS", false},
                            {",vc_offering_code=", "FXDM", true},         {",l_price_count_lj=", "LJGS", false},
                            {",en_issueamount_multiple=", "FXBS", false}, {",en_price_unit_lj=", "XJZX", false},
                            {",l_warrant_per_hand=", "FZQZ", false},      {",c_bid_type = ", "TBFS", true},
                            {",c_bid_target = ", "TBBD", true},           {",l_end_bid_date = ", "TBJS", false},
                            {",l_issue_amount = ", "FXZL", false},        {",l_end_bid_time = ", "JSSJ", false},
                            {",c_apply_type = ", "SGLB", true},           {",l_begin_bid_date = ", "TBSD", false},
                            {",l_begin_bid_time = ", "XJST", false},      {",en_tbbwc = ", "TBBWC", false},
                            {",l_tbbwljsl = ", "TBBWLJSL", false},        {",en_upper_tbamount= ", "ZGTBL", false},
                            {",en_lower_tbamount= ", "ZDTBL", false},     {",EN_LOWER_DYBWAMOUNT = ", "DYBWZD", false},
                            {",EN_UPPER_DYBWAMOUNT = ", "DYBWZG", false}, {",C_APPLY_MUST = ", "BXSG", false},
                            {",l_secondary_date = ", "XFRQ", false},      {",l_supervention_no = ", "XFQS", false},
                            {",EN_ELIMINATE_PRICE = ", "TCBJ", false}}) +
           QStringLiteral(" where vc_inter_code=") + QuotedStr(interCode) + u';';
}

// Unlike the update, the insert writes a value for each listed column, so empty cells get
// defaults: mostly 0, the business date for several dates, and "-" for the issue term and the lock
// text.
QString TStockIssueInfoRun::issueInsertSQL(const StockIssueInfo& row, const QString& interCode) const {
    const QString market = row.value("SCDM");
    const QString type = row.value("ZQLB");
    // Supplies the default bidding hours: the morning opening time when XJST is empty and the
    // afternoon closing time when JSSJ is empty.
    const RMarketInfo marketRow = MarketInfoA(market);
    const QString applyType = subscriptionType(type) ? QStringLiteral("1") : QString();
    // Market 1 defaults to 0 and market 2 to 1. Elsewhere there is no default, and as BuildRowSQL
    // has emptied BXSG there, the value stays empty.
    const QString applyMust = market == u"1" ? QStringLiteral("0") : market == u"2" ? QStringLiteral("1") : QString();
    const QString bxsg = cellOr(row, "BXSG", applyMust);
    // Values are matched to the columns below by position alone, so both lists must change
    // together. The order of the limits differs between pairs: ZGTBL, the upper amount, comes
    // before ZDTBL, while DYBWZD, the lower one, comes before DYBWZG.
    const QStringList values = {
        number(m_businessDate),
        QuotedStr(interCode),
        number(cellOr(row, "DJBL", QStringLiteral("0"))),
        number(cellOr(row, "JGXX", QStringLiteral("0"))),
        number(cellOr(row, "JGSX", QStringLiteral("0"))),
        QuotedStr(cellOr(row, "FXQJ", QStringLiteral("-"))),
        number(cellOr(row, "JKJZ", m_businessDate)),
        number(cellOr(row, "ZQRQ", m_businessDate)),
        QuotedStr(cellOr(row, "SDXX", QStringLiteral("-"))),
        QuotedStr(cellOr(row, "DBFS", QStringLiteral("0"))),
        QuotedStr(cellOr(row, "FSQZ", QStringLiteral("0"))),
        QStringLiteral("null"),
        number(cellOr(row, "SGXX", QStringLiteral("0"))),
        number(cellOr(row, "SGSX", QStringLiteral("0"))),
        number(cellOr(row, "DWSL", QStringLiteral("0"))),
        number(cellOr(row, "FXFL", QStringLiteral("0"))),
        number(cellOr(row, "DZTS", QStringLiteral("0"))),
        QuotedStr(row.value("FXDM")),
        number(cellOr(row, "FZQZ", QStringLiteral("0"))),
        QuotedStr(row.value("TBFS")),
        QuotedStr(row.value("TBBD")),
        number(cellOr(row, "TBJS", QStringLiteral("21000101"))),
        number(cellOr(row, "FXZL", QStringLiteral("0"))),
        number(cellOr(row, "LJGS", QStringLiteral("1"))),
        number(cellOr(row, "FXBS", QStringLiteral("0"))),
        number(cellOr(row, "XJZX", QStringLiteral("0"))),
        number(cellOr(row, "JSSJ", QString::number(marketRow.l_afternoon_close_time))),
        QuotedStr(cellOr(row, "SGLB", applyType)),
        number(cellOr(row, "TBSD", m_businessDate)),
        number(cellOr(row, "XJST", QString::number(marketRow.l_morning_open_time))),
        number(cellOr(row, "TBBWC", QStringLiteral("0"))),
        number(cellOr(row, "TBBWLJSL", market == u"5" ? QStringLiteral("100000") : QStringLiteral("0"))),
        number(cellOr(row, "ZGTBL", QStringLiteral("0"))),
        number(cellOr(row, "ZDTBL", QStringLiteral("0"))),
        number(cellOr(row, "DYBWZD", QStringLiteral("0"))),
        number(cellOr(row, "DYBWZG", QStringLiteral("0"))),
        // Unquoted: the value passed the 0/1 check; empty is written as '' (null).
        bxsg.isEmpty() ? QStringLiteral("''") : number(bxsg),
        number(row.value("XFRQ")),
        number(cellOr(row, "XFQS", QStringLiteral("0"))),
        number(cellOr(row, "TCBJ", QStringLiteral("0"))),
    };
    return QStringLiteral(
               " insert into tstockissueinfo (l_date,vc_inter_code,en_earnest_ratio,en_lower_price,en_upper_price,"
               "vc_issue_term,l_pay_limit_date,l_lot_date,vc_lockeddate_content,c_assure_type,c_attach_warrant,"
               "vc_warrant_code,en_lower_applyamount,en_upper_applyamount,l_unit_amount,en_issue_rate,l_repay_day,"
               "vc_offering_code,l_warrant_per_hand,c_bid_type,c_bid_target,l_end_bid_date,l_issue_amount,"
               "l_price_count_lj,en_issueamount_multiple,en_price_unit_lj,l_end_bid_time,c_apply_type,"
               "l_begin_bid_date,l_begin_bid_time,en_tbbwc,l_tbbwljsl,EN_UPPER_TBAMOUNT,EN_LOWER_TBAMOUNT,"
               "EN_LOWER_DYBWAMOUNT,EN_UPPER_DYBWAMOUNT,C_APPLY_MUST,l_secondary_date,l_supervention_no,"
               "EN_ELIMINATE_PRICE) values(") +
           values.join(u',') + QStringLiteral(");");
}

// Resolves a related security to its inter code and, if it has to be created, appends its
// statements to sql. There are three outcomes: nullopt when the row must be refused, with the
// reason already logged; an empty string when no relation is given; otherwise the inter code.
std::optional<QString> TStockIssueInfoRun::relatedCode(const StockIssueInfo& row, const char* codeColumn,
                                                       const char* marketColumn, const QString& ownCode, QString& sql,
                                                       const QString& caption, const QString& marketMessage) {
    const QString code = row.value(codeColumn);
    const QString market = row.value(marketColumn);
    // A pair with one half missing counts as no relation and is not an error.
    if (code.isEmpty() || market.isEmpty()) {
        return QString();
    }
    // Tested before the lookup because the row's own security may not be stored yet; the lookup
    // would miss it and a second insert would be built for it.
    if (code == row.value("ZQDM") && market == row.value("SCDM")) {
        return ownCode;
    }
    // The lookup comes before the market check below, so a related security of another market is
    // accepted as long as it exists. The limit to markets 1 and 2 applies to creating one.
    const QString existing = stockOf(code, market);
    if (!existing.isEmpty()) {
        return existing;
    }
    const QString value = code + u',' + market;
    // The run counts the row's one failure when its statement comes back empty.
    if (market != u"1" && market != u"2") {
        RunLog().AddRowError(row.Row, caption, value, marketMessage);
        return std::nullopt;
    }
    // The row gives no type for the related security, so it is derived from its market and code.
    // Without a type neither the inter code nor the insert can be built.
    const QString type = GetStockTypeByMask(market, code, Query());
    if (type.isEmpty()) {
        RunLog().AddRowError(row.Row, caption, value, text("找不到对应的证券类别"));
        return std::nullopt;
    }
    const QString key = market + u'|' + code;
    // BuildRowSQL runs this more than once for a row, and a refused row may have asked for the
    // same security earlier. Keeping the generated code per key gives them all the same one.
    QString interCode = m_newCodes.value(key);
    if (interCode.isEmpty()) {
        ReportCodeToInterCode(code, market, type, interCode);
        m_newCodes.insert(key, interCode);
    }
    TStockinfoItem item;
    item.C_MARKET_NO = market;
    item.VC_REPORT_CODE = code;
    item.C_STOCK_TYPE = type;
    // The fields assigned after this call cannot be replaced by what it fills in; the date and
    // inter code must therefore stay below it.
    InitStockInfoItem(item);
    item.L_DATE = m_businessDate.toInt();
    item.VC_INTER_CODE = interCode;
    QString statements;
    BuildStockInfoSQL(item, statements);
    sql += statements;
    // The key is just pending here, because the row can still be refused, for example over its
    // second related security.
    m_pendingRelated.append(key);
    return interCode;
}

// Builds the statements for the row's security, preceded by inserts for related securities that do
// not exist yet. Mode 0 inserts the security and any other mode updates it. An empty result means
// failure, and the reason is already in the run log.
QString TStockIssueInfoRun::BuildSecurityRowSQL(StockIssueInfo& row, const QString& interCode, int mode) {
    // Keys from an earlier call or a refused row must not reach m_blockRelated with this row's
    // keys.
    m_pendingRelated.clear();
    QString sql;
    try {
        // The FKDM and FKSC pair is resolved first, because the second relation may reuse its
        // result.
        const std::optional<QString> assign =
            relatedCode(row, "FKDM", "FKSC", interCode, sql, text("风控关联代码，风控关联市场"),
                        text("市场不是1或2，不新增风控代码"));
        if (!assign) {
            return QString();
        }
        std::optional<QString> relative;
        if (row.given("GZDM") && row.given("GZSC") && row.value("GZDM") == row.value("ZQDM")) {
            // The row's own inter code is used directly, without a lookup that would fail for a
            // security not inserted yet.
            relative = interCode;
        } else if (row.given("GZDM") && row.value("GZDM") == row.value("FKDM") &&
                   row.value("GZSC") == row.value("FKSC")) {
            // When both pairs name the same security the first result is reused. A second
            // relatedCode call would not find it, since stockOf does not look at m_pendingRelated,
            // and its insert would appear twice in sql.
            relative = assign;
        } else {
            relative = relatedCode(row, "GZDM", "GZSC", interCode, sql, text("估值关联代码，估值关联市场"),
                                   text("市场代码不是1或2，不新增估值代码"));
        }
        if (!relative) {
            return QString();
        }
        // Inserts of related securities come first, so they precede the statement that refers to
        // their codes.
        return sql + (mode == 0 ? securityInsertSQL(row, interCode, *assign, *relative)
                                : securityUpdateSQL(row, interCode, *assign, *relative));
    } catch (const std::exception& error) {
        // An exception ends this row instead of the import: it is logged, and the empty string
        // makes BuildRowSQL stop.
        RunLog().AddInfo(text("创建证券资料结构指针错误:") + errorMessage(error));
        RunLog().MarkLastLineRed();
        return QString();
    }
}

QString TStockIssueInfoRun::securityUpdateSQL(const StockIssueInfo& row, const QString& interCode,
                                              const QString& assignCode, const QString& relativeCode) const {
    // The list starts with a bare value, not a column name: it completes "set l_company_id = " in
    // both statements below. The clauses added after it bring their own commas.
    QString sets = number(row.value("ZQFX"));
    sets += setClauses(row, {{",vc_stock_name = ", "ZQJC", true}, {",c_stock_type = ", "ZQLB", true}});
    // The asset class follows from the type, so it is rewritten together with it and stays as
    // stored when the row gives no type.
    if (row.given("ZQLB")) {
        sets += QStringLiteral(",c_asset_class = ") +
                QuotedStr(StockTypeA(row.value("SCDM"), row.value("ZQLB")).c_asset_class);
    }
    sets += setClauses(row, {{",en_face_values = ", "ZQMZ", false},
                             {",vc_stock_fullname = ", "ZQQC", true},
                             {",l_total_amount = ", "ZQGB", false},
                             {",l_turnover_amount = ", "LTGB", false},
                             {",en_repay_year = ", "FXPE", false},
                             {",l_publish_date = ", "FXRQ", false},
                             {",l_listing_date = ", "SSRQ", false},
                             {",L_WX_LISTING_DATE = ", "WXSS", false}});
    // An empty code means the row names no relation, so the stored one is kept; the same holds for
    // the relative code below.
    if (!assignCode.isEmpty()) {
        sets += QStringLiteral(",vc_assign_code = ") + QuotedStr(assignCode);
    }
    if (!relativeCode.isEmpty()) {
        sets += QStringLiteral(",vc_asset_relative_code = ") + QuotedStr(relativeCode);
    }
    const QString where = QStringLiteral(" where vc_inter_code = ") + QuotedStr(interCode);
    // Both tables receive the same set list, so a column added to it must exist in both. In
    // tstockmarketinfo the update is limited to the row of the business date, which leaves other
    // days unchanged.
    return QStringLiteral(" update tstockinfo set l_company_id = ") + sets + where + u';' +
           QStringLiteral(" update tstockmarketinfo set l_company_id = ") + sets + where +
           QStringLiteral(" and l_date = ") + number(m_businessDate) + u';';
}

// Fills a new security item from the row and lets BuildStockInfoSQL turn it into statements. Empty
// cells fall back to the report code for names, the business date for dates and 0 for amounts.
QString TStockIssueInfoRun::securityInsertSQL(const StockIssueInfo& row, const QString& interCode,
                                              const QString& assignCode, const QString& relativeCode) {
    const QString market = row.value("SCDM");
    const QString type = row.value("ZQLB");
    const RStockType stockType = StockTypeA(market, type);
    TStockinfoItem item;
    item.C_MARKET_NO = market;
    item.VC_REPORT_CODE = row.value("ZQDM");
    item.C_STOCK_TYPE = type;
    // Runs before the remaining assignments, so that the row's values win over what it fills in.
    InitStockInfoItem(item);
    const int date = m_businessDate.toInt();
    item.L_DATE = date;
    item.VC_INTER_CODE = interCode;
    item.VC_STOCK_NAME = cellOr(row, "ZQJC", item.VC_REPORT_CODE);
    item.VC_STOCK_FULLNAME = cellOr(row, "ZQQC", item.VC_REPORT_CODE);
    item.C_ASSET_CLASS = stockType.c_asset_class;
    item.VC_ASSIGN_CODE = assignCode;
    item.VC_ASSET_RELATIVE_CODE = relativeCode;
    item.L_TOTAL_AMOUNT = row.value("ZQGB").toDouble();
    item.L_TURNOVER_AMOUNT = row.value("LTGB").toDouble();
    item.EN_REPAY_YEAR = row.value("FXPE").toDouble();
    // Bonds start with a price of 100 and other securities with 0, in all six price fields, as the
    // row is not asked for a price.
    const double price = isBondRow(row) ? 100.0 : 0.0;
    for (double* field : {&item.EN_YESTERDAY_CLOSE_PRICE, &item.EN_OPEN_PRICE, &item.EN_LAST_PRICE, &item.EN_AVG_PRICE,
                          &item.EN_MAX_PRICE, &item.EN_MIN_PRICE}) {
        *field = price;
    }
    bool isId = false;
    const qint64 issuer = row.value("ZQFX").toLongLong(&isId);
    // An issuer cell that is empty or not a whole number is stored as -1.
    item.L_COMPANY_ID = isId ? double(issuer) : -1;
    // Without a face value in the row, the one defined for the market and type is used.
    item.EN_FACE_VALUES = row.given("ZQMZ") ? row.value("ZQMZ").toDouble() : stockType.en_face_values;
    item.L_PUBLISH_DATE = cellOr(row, "FXRQ", m_businessDate).toInt();
    item.L_LISTING_DATE = cellOr(row, "SSRQ", m_businessDate).toInt();
    item.l_wx_listing_date = cellOr(row, "WXSS", m_businessDate).toInt();
    QString sql;
    BuildStockInfoSQL(item, sql);
    return sql;
}

// Updates the inquiry settings when the security already has a row in tstockinquiry and inserts
// them otherwise. An update changes the filled cells alone, while an insert needs defaults for the
// rest.
QString TStockIssueInfoRun::BuildInquirySQL(const StockIssueInfo& row, const QString& interCode) {
    const QString quotedCode = QuotedStr(interCode);
    if (!FetchSQL(Query(),
                  QStringLiteral("select vc_inter_code from tstockinquiry where vc_inter_code = ") + quotedCode)
             .toString()
             .isEmpty()) {
        // Setting the code to its own value opens the set list, as in the issue update, so the
        // statement is valid even with no cell filled.
        return QStringLiteral("update tstockinquiry set VC_INTER_CODE= ") + quotedCode +
               setClauses(row, {{",L_PRICE_COUNT_CB = ", "JWGS", true},
                                {",L_SINGLE_LOWESTAMOUNT_CB = ", "ZDSG", true},
                                {", L_AMOUNT_UNIT_CB = ", "XJSL", true},
                                {",EN_PRICE_UNIT_CB = ", "XJLJ", true},
                                {",EN_PRICE_DEVIATION = ", "ZDPL", true},
                                {",L_CASH_UNFROZEN_DATE = ", "WXJD", true},
                                {",EN_SINGLE_LOWESTPRICE_CB = ", "ZDJG", true},
                                {",EN_SINGLE_HIGHESTPRICE_CB = ", "ZGJG", true},
                                {",L_SINGLE_HIGHESTAMOUNT_CB = ", "ZGSG", true}}) +
               QStringLiteral(" where VC_INTER_CODE = ") + quotedCode + u';';
    }
    // The type matters for one default: an empty JWGS becomes 3 for types a and d and 0 for
    // others. Type k is not included here, although it counts as a subscription type for the
    // issue.
    const QString type = row.value("ZQLB");
    const QString zero = QStringLiteral("0");
    // The order must match the column list below. The values are quoted even for numeric columns,
    // as they are in the update.
    const QStringList values = {
        quotedCode,
        QuotedStr(cellOr(row, "JWGS", type == u"a" || type == u"d" ? QStringLiteral("3") : zero)),
        QuotedStr(cellOr(row, "ZDSG", zero)),
        QuotedStr(cellOr(row, "XJSL", zero)),
        QuotedStr(cellOr(row, "XJLJ", zero)),
        QuotedStr(cellOr(row, "ZDPL", zero)),
        QuotedStr(cellOr(row, "WXJD", m_businessDate)),
        QuotedStr(cellOr(row, "ZDJG", zero)),
        QuotedStr(cellOr(row, "ZGJG", zero)),
        QuotedStr(cellOr(row, "ZGSG", zero)),
    };
    return QStringLiteral("insert into tstockinquiry (VC_INTER_CODE,L_PRICE_COUNT_CB,L_SINGLE_LOWESTAMOUNT_CB,"
                          "L_AMOUNT_UNIT_CB,EN_PRICE_UNIT_CB,EN_PRICE_DEVIATION,L_CASH_UNFROZEN_DATE,"
                          "EN_SINGLE_LOWESTPRICE_CB,EN_SINGLE_HIGHESTPRICE_CB,L_SINGLE_HIGHESTAMOUNT_CB)  values ( ") +
           values.join(u',') + QStringLiteral(");");
}

QString TStockIssueInfoRun::BuildBondSQL(const StockIssueInfo& row, const QString& interCode) {
    // The empty string is not a failure here; BuildRowSQL appends it and the row simply has no
    // bond statement.
    if (!isBondRow(row)) {
        return QString();
    }
    // FXCS, the number of payments, wins when it is filled. Otherwise it is derived from the
    // interval in FXJG, so 0.5 gives 2 payments. With both empty, payments is empty: the insert
    // then writes 0 and the update leaves the column as stored.
    const QString payments =
        !row.given("FXCS") && row.given("FXJG") ? paymentsPerYear(row.value("FXJG")) : row.value("FXCS");
    // ND and QS are used just for type 3 on market 6; for other bonds the insert gets empty
    // strings and the update omits both columns.
    const bool otcDebt = row.value("SCDM") == u"6" && row.value("ZQLB") == u"3";
    const QString quotedCode = QuotedStr(interCode);
    if (FetchSQL(Query(), QStringLiteral("select vc_inter_code from tbondproperty where vc_inter_code = ") + quotedCode)
            .toString()
            .isEmpty()) {
        TIssueBondValues values;
        values.InterCode = interCode;
        values.Market = row.value("SCDM");
        // From here on empty cells get the insert's defaults. The update further down uses none of
        // them, so an import with gaps does not reset stored bond data.
        values.BeginCalDate = cellOr(row, "QXRQ", m_businessDate);
        values.StartCalDate = cellOr(row, "OQXR", m_businessDate);
        values.ExistLimit = cellOr(row, "QX", QStringLiteral("0"));
        values.YearRate = cellOr(row, "ZQLL", QStringLiteral("0"));
        values.PayInterval = payments.isEmpty() ? QStringLiteral("0") : payments;
        values.InvestorType = cellOr(row, "TZQL", QStringLiteral("0"));
        // The operation date is derived from the option cell itself, as the row has no column of
        // its own for it here; an empty cell is passed on as it is.
        values.InvestorDate = OptionDate(row.value("TZQL"));
        values.PublisherType = cellOr(row, "FXQL", QStringLiteral("0"));
        values.PublisherDate = OptionDate(row.value("FXQL"));
        values.InterestType = cellOr(row, "LLLX", QStringLiteral("1"));
        values.PayInterestType = cellOr(row, "FXLX", QStringLiteral("2"));
        // The change dates have no default and may be passed on empty.
        values.ChangeBeginDate = row.value("ZGKS");
        values.ChangeEndDate = row.value("ZGJS");
        values.Year = otcDebt ? row.value("ND") : QString();
        values.Times = otcDebt ? row.value("QS") : QString();
        values.SuperventionDate = true;
        return BondPropertyInsertSQL(values, m_businessDate);
    }
    QString sql = QStringLiteral(" update tbondproperty set vc_inter_code = ") + quotedCode +
                  setClauses(row, {{" ,c_pay_interest_type = ", "FXLX", true},
                                   {" ,c_interest_type = ", "LLLX", true},
                                   {" ,en_year_rate = ", "ZQLL", false}});
    // The payments may be computed and not read from a cell, so they cannot go through setClauses.
    // That is why the set list is built in parts.
    if (!payments.isEmpty()) {
        sql += QStringLiteral(" ,en_pay_inteval = ") + number(payments);
    }
    sql += setClauses(row, {{" ,en_exist_limite = ", "QX", false},
                            {" ,l_begincal_date = ", "QXRQ", false},
                            {" ,l_startcal_date = ", "OQXR", false},
                            {" ,l_change_begin_date = ", "ZGKS", false},
                            {" ,l_change_end_date = ", "ZGJS", false},
                            {" ,c_investor_operation_type = ", "TZQL", true}});
    // An option type of 0 also resets its operation date to 0. With another type, or an empty
    // cell, the stored date stays. The publisher's option below works the same way.
    if (row.value("TZQL") == u"0") {
        sql += QStringLiteral(" ,l_investor_operation_date = 0");
    }
    sql += setClauses(row, {{" ,c_publisher_operation_type = ", "FXQL", true}});
    if (row.value("FXQL") == u"0") {
        sql += QStringLiteral(" ,l_publisher_operation_date = 0");
    }
    if (otcDebt) {
        sql += setClauses(row, {{" ,l_year = ", "ND", false}, {" , l_times = ", "QS", false}});
    }
    return sql + QStringLiteral(" where vc_inter_code = ") + quotedCode + u';';
}
