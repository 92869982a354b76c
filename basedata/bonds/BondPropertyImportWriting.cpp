// The statements of a checked bond-information row: its security found, updated or added, then its bond
// property updated or inserted.
#include <QDate>

#include "basedata/bonds/ObjBondPropertyImport.h"
#include "common/reference/Z9PublicStockRecord.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/QmImportPublic.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The default of dates that are not given.
const QString kNoDate = QStringLiteral("99990101");

// Only a complete whole number counts: "", "12.5" and a value beyond the range of int all give the
// fallback.
int intOr(const QString& text, int otherwise) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : otherwise;
}

// Splits yyyymmdd by division: 20240315 gives 2024, then 202403 % 100 = 3, then 15. Digits that
// form no real date give an invalid QDate.
QDate dateOf(int date) {
    return QDate(date / 10000, date / 100 % 100, date % 100);
}

/// Whole days from the business date to a yyyymmdd date.
int daysFrom(const QString& businessDate, int date) {
    // daysTo returns 0 when either date is invalid and a negative number when the date lies before
    // the business date; insertSQL cuts negative terms to 0.
    return int(dateOf(businessDate.toInt()).daysTo(dateOf(date)));
}

QString threeDaysBefore(const QString& date) {
    return QString::number(QmImportPublic::DateIntAddDays(date.toInt(), -3));
}

/// ", name = value" for each given value.
class TAssignments {
public:
    // The head brings its own leading comma, so the result only fits behind a first assignment. An
    // empty value adds nothing, which lets an update leave the stored column as it is.
    void Text(const char* head, const QString& value) {
        if (!value.isEmpty()) {
            m_sql += QString::fromUtf8(head) + QuotedStr(value);
        }
    }
    // Tests for empty before converting, since NumberLiteral would turn an empty text into zero
    // and overwrite the stored figure.
    void Number(const char* head, const QString& value) {
        if (!value.isEmpty()) {
            m_sql += QString::fromUtf8(head) + NumberLiteral(value);
        }
    }
    QString sql() const { return m_sql; }

private:
    QString m_sql;
};

/// The column list and the values of an insert.
class TInsertColumns {
public:
    // Takes the value as finished SQL text and adds no quotes. Both lists grow together here,
    // which keeps every column beside its own value.
    void Add(const char* column, const QString& literal) {
        m_columns.append(QString::fromUtf8(column));
        m_values.append(literal);
    }
    void Number(const char* column, const QString& value) { Add(column, NumberLiteral(value)); }
    /// null when the value is not given.
    void NumberOrNull(const char* column, const QString& value) {
        // The word null is accepted as a value because applyInsertDefaults stores it in ZGKS and
        // ZGJS; NumberLiteral would make a zero of it.
        Add(column, value.isEmpty() || value == u"null" ? QStringLiteral("null") : NumberLiteral(value));
    }
    // Unlike TAssignments::Text, this writes the column even when the value is empty.
    void Text(const char* column, const QString& value) { Add(column, QuotedStr(value)); }
    QString sql(const QString& table) const {
        return QStringLiteral("insert into ") + table + QStringLiteral(" (") + m_columns.join(u',') +
               QStringLiteral(") values (") + m_values.join(u',') + QStringLiteral(");");
    }

private:
    QStringList m_columns;
    QStringList m_values;
};

} // namespace

// Builds all SQL for one row. stockSQL finds or creates the security and fills in interCode,
// stockType and assetClass, which the bond statement then needs. The row yields all its statements
// or none, so a refused bond part also drops the security part. The record must really be a
// TBondProperty, as the cast is unchecked. Derived and default values are written into the row
// along the way.
QString TBondPropertyImport::RecordSQL(TImportRecord& record) {
    auto& row = static_cast<TBondProperty&>(record);
    // A count given in the file wins over the interval. With neither column given, FXCS stays
    // empty here and insertSQL sets it to "0".
    if (!row.Given(FXCS) && row.Given(PXJG)) {
        row[FXCS] = DerivedPayCount(row[PXJG]);
    }
    QString interCode;
    QString stockType;
    QString assetClass;
    bool refused = false;
    const QString stock = stockSQL(row, interCode, stockType, assetClass, refused);
    if (refused) {
        return {};
    }
    // The registration dates count only with TZQL "1". An empty TZQL clears them too, because its
    // default is filled in later. Cleared dates leave the stored ones alone in an update and
    // become null in an insert.
    if (row[TZQL] != u"1") {
        row[HSKSRQ].clear();
        row[HSJSRQ].clear();
    }
    const QString bond =
        m_bondCodes.contains(interCode) ? updateSQL(row, interCode) : insertSQL(row, interCode, stockType, assetClass);
    // updateSQL always returns a statement, so an empty text means that insertSQL refused the row.
    if (bond.isEmpty()) {
        return {};
    }
    // Comes last so that the hint appears only for accepted rows, and so that it sees the LLLX and
    // QXRQ that insertSQL may have filled in.
    noteMissingRate(row);
    return stock + bond;
}

// Returns the updates for a known security, or hands over to newStockSQL when the lookup yields no
// internal code. Only that second branch can set refused, which tells RecordSQL to drop the row.
QString TBondPropertyImport::stockSQL(TBondProperty& row, QString& interCode, QString& stockType, QString& assetClass,
                                      bool& refused) {
    // With YFXDM given, the security is looked up under that code and its report code is then
    // changed to ZQDM. For example, YFXDM "A1" with ZQDM "B2" finds A1 and writes B2 as
    // vc_report_code.
    const RStockInfo stock = cachedStock(row.Given(YFXDM) ? row[YFXDM] : row[ZQDM], row[JYSC]);
    if (stock.vc_inter_code.isEmpty()) {
        const QString sql = newStockSQL(row, interCode, stockType, assetClass);
        refused = sql.isEmpty();
        return sql;
    }
    interCode = stock.vc_inter_code;
    // The caller gets the type and class as looked up, not the ones a given ZQLX writes below.
    stockType = stock.c_stock_type;
    assetClass = stock.c_asset_class;
    TAssignments set;
    set.Text(",vc_stock_fullname = ", row[ZQQC]);
    set.Text(",vc_stock_name = ", row[ZQJC]);
    const QString shared = set.sql();
    TAssignments rest;
    if (row.Given(ZQLX)) {
        rest.Text(",c_stock_type = ", row[ZQLX]);
        // The class is worked out from market and type, so it is written together with the type
        // and stays untouched when ZQLX is empty.
        rest.Text(",c_asset_class = ", StockTypeA(row[JYSC], row[ZQLX]).c_asset_class);
    }
    rest.Text(",vc_mixed_type = ", row[ZXFL]);
    rest.Text(",l_company_id = ", row[FXRH]);
    rest.Text(",vc_assign_code = ", row.AssignCode);
    const QString code = row.Given(YFXDM) ? QStringLiteral(",vc_report_code = ") + QuotedStr(row[ZQDM]) : QString();
    const QString key = QStringLiteral(" where vc_inter_code = ") + QuotedStr(interCode);
    // Assigning vc_inter_code to itself gives each SET list a first item, so the parts with
    // leading commas fit behind it and the statement stays valid when nothing was given. A new
    // report code goes to tstockinfo alone, and tstockmarketinfo is changed only for the business
    // date.
    return QStringLiteral(" update tstockinfo set vc_inter_code = vc_inter_code ") + shared + code + rest.sql() + key +
           u';' + QStringLiteral(" update tstockmarketinfo set vc_inter_code = vc_inter_code ") + shared + rest.sql() +
           key + QStringLiteral(" and l_date = ") + m_businessDate + u';';
}

// Checks and completes a row whose security was not found, then returns the SQL that adds it; an
// empty result means refusal. Missing names, FXRH and SSRQ are filled in the row itself, so the
// bond insert that follows works with the same values.
QString TBondPropertyImport::newStockSQL(TBondProperty& row, QString& interCode, QString& stockType,
                                         QString& assetClass) {
    TQmImportDataProgressFrm& progress = ProgressForm();
    if (!AddMissingStocks) {
        refuse(row, QStringLiteral("债券代码,交易市场"), row[ZQDM] + u',' + row[JYSC],
               QStringLiteral("证券代码在证券资料表中不存在"));
        return {};
    }
    const QString rowText = QStringLiteral("数据错误:第%1行:").arg(row.RowNo);
    // A code the import already made for this row is kept; a new one is made only when there is
    // none.
    interCode = row.GenInterCode.isEmpty() ? MadeInterCode(row[ZQDM], row[JYSC], row[ZQLX]) : row.GenInterCode;
    if (interCode.isEmpty()) {
        progress.AddInfo(rowText +
                         QStringLiteral("当前债券信息在证券资料表中不存在，试图添加证券信息时，生成证券内码失败！"));
        return {};
    }
    // A report code that is not blank shows that the internal code already belongs to a security.
    // Going on would give two securities the same key, and later updates by vc_inter_code would
    // hit both.
    const QString holder = StockInfoA(interCode).vc_report_code;
    if (!holder.trimmed().isEmpty()) {
        progress.AddInfo(rowText + QStringLiteral("证券代码[") + row[ZQDM] + QStringLiteral("]生成的证券内码[") +
                         interCode + QStringLiteral("]已经被证券[") + holder +
                         QStringLiteral("]使用，无法导入，请确认数据的正确性。"));
        return {};
    }
    // Must come before GetLinkCodes, which is passed the short name ZQJC.
    for (const TBondColumn name : {ZQQC, ZQJC}) {
        if (!row.Given(name)) {
            row[name] = row[ZQDM];
        }
    }
    // The type decides the asset class and the starting price below, so it is demanded here
    // instead of being given a default.
    if (!row.Given(ZQLX)) {
        progress.AddInfo(rowText + QStringLiteral("证券不存在时债券类型为空，不能新增证券，导入失败。"));
        return {};
    }
    stockType = row[ZQLX];
    assetClass = StockTypeA(row[JYSC], stockType).c_asset_class;
    // The last argument is true until m_linkCodesLoaded is set below, so further new securities
    // pass false while the flag stays set.
    QmImportPublic::RLinkCode links =
        QmImportPublic::GetLinkCodes(row[ZQDM], row[ZQJC], row[JYSC], interCode, !m_linkCodesLoaded);
    m_linkCodesLoaded = true;
    // An assign code carried by the row wins over the one from GetLinkCodes.
    if (!row.AssignCode.isEmpty()) {
        links.AssignCode = row.AssignCode;
    }
    if (!row.Given(FXRH)) {
        row[FXRH] = QStringLiteral("-1");
    }
    // The insert default of XFSSRQ copies SSRQ, so it also ends up as the business date when both
    // are empty.
    if (!row.Given(SSRQ)) {
        row[SSRQ] = m_businessDate;
    }
    TStockinfoItem item;
    QString sql;
    // A standard exception raised while the item is filled or its SQL is built is reported and
    // refuses this row, instead of leaving the method.
    try {
        QmImportPublic::InitStockInfoItem(item);
        item.L_DATE = m_businessDate.toInt();
        item.VC_INTER_CODE = interCode;
        item.C_MARKET_NO = row[JYSC];
        item.VC_REPORT_CODE = row[ZQDM];
        item.VC_STOCK_NAME = row[ZQJC];
        item.VC_STOCK_FULLNAME = row[ZQQC];
        item.C_STOCK_TYPE = stockType;
        item.VC_FROZEN_CODE = links.EntrustFrozenCode;
        item.VC_RELATIVE_FROZEN_CODE = links.EntrustRelaFrozenCode;
        item.VC_ASSIGN_CODE = links.AssignCode;
        item.VC_ASSET_RELATIVE_CODE = links.AssetRelativeCode;
        item.VC_MATCH_RELATIVE1_CODE = links.MatchRelativeCode1;
        item.VC_MATCH_RELATIVE2_CODE = links.MatchRelativeCode2;
        item.L_COMPANY_ID = intOr(row[FXRH], -1);
        item.VC_MIXED_TYPE = row[ZXFL];
        bool ok = false;
        // Last and average price both start from the unit of the security type in this market; a
        // unit text that is no number gives 0.
        const double unit = GetStockTypeUnit(stockType, row[JYSC]).toDouble(&ok);
        item.EN_LAST_PRICE = ok ? unit : 0;
        item.EN_AVG_PRICE = item.EN_LAST_PRICE;
        item.L_PUBLISH_DATE = intOr(row[FXRQ], 0);
        item.L_LISTING_DATE = intOr(row[SSRQ], 0);
        item.EN_FACE_VALUES = intOr(row[ZQME], 0);
        QmImportPublic::BuildStockInfoSQL(item, sql);
    } catch (const std::exception& error) {
        progress.AddInfo(QStringLiteral("创建证券资料结构指针错误:") + errorMessage(error));
        return {};
    }
    return sql;
}

// Changes only the columns the row gives, plus the few values worked out first. The insert
// defaults are not applied, as they would overwrite stored data with placeholders.
QString TBondPropertyImport::updateSQL(TBondProperty& row, const QString& interCode) {
    // Without a value of its own the current face price follows ZQME; when both are empty, neither
    // column is set.
    if (!row.Given(DQME)) {
        row[DQME] = row[ZQME];
    }
    // With TZQL "0" a zero replaces the date, whether it came from the file or is stored. An empty
    // HSRQ would keep the stored date instead. The same holds for SHRQ below.
    if (row[TZQL] == u"0") {
        row[HSRQ] = QStringLiteral("0");
    }
    if (row[FXQL] == u"0" || row[FXQL] == u"2") {
        row[SHRQ] = QStringLiteral("0");
    }
    // A given deadline wins. Without one, a given JSRQ yields the date three days earlier. With
    // both empty, the empty JYJZ is passed on and the stored deadline stays.
    const QString deadline = row.Given(JYJZ) || !row.Given(JSRQ) ? row[JYJZ] : threeDaysBefore(row[JSRQ]);
    TAssignments set;
    set.Number(", l_publish_date=", row[FXRQ]);
    set.Number(", l_end_date=", row[JSRQ]);
    set.Number(", l_begincal_date=", row[QXRQ]);
    set.Number(", l_market_date=", row[SSRQ]);
    set.Number(", en_exist_limite=", row[ZQQX]);
    set.Number(", en_publish_price=", row[FXJG]);
    set.Number(", en_face_price=", row[ZQME]);
    set.Number(",en_curr_face_price=", row[DQME]);
    set.Number(", en_year_rate=", row[ZNLL]);
    set.Number(", l_rate_days=", row[JXTS]);
    set.Number(", en_pay_inteval=", row[FXCS]);
    set.Text(", c_pay_interest_type=", row[FXLX]);
    set.Text(", c_interest_type=", row[LLLX]);
    set.Text(",c_investor_operation_type = ", row[TZQL]);
    set.Text(",c_publisher_operation_type = ", row[FXQL]);
    set.Number(",l_investor_operation_date = ", row[HSRQ]);
    set.Number(",l_publisher_operation_date = ", row[SHRQ]);
    set.Number(",l_change_begin_date = ", row[ZGKS]);
    set.Number(",l_change_end_date = ", row[ZGJS]);
    set.Number(",en_change_price = ", row[ZGJG]);
    set.Number(",en_basic_rate = ", row[JZLC]);
    set.Number(",en_least_rate = ", row[BDLL]);
    set.Number(",en_investor_operation_price = ", row[HSJG]);
    set.Number(",en_publisher_operation_price = ", row[SHJG]);
    set.Number(",c_trustee = ", row[TGJG]);
    set.Text(",l_guarantor_id = ", row[ZQDB]);
    set.Text(",c_basic_rate_type = ", row[JBLL]);
    set.Text(",c_net_price = ", row[SFJJ]);
    set.Number(",l_trade_deadline = ", deadline);
    set.Number(",EN_FAIR_YIELD_RATIO = ", row[GYSY]);
    set.Number(",en_bp_ceiling = ", row[BPSX]);
    set.Number(",en_bp_floor = ", row[BPXX]);
    set.Number(",l_startcal_date = ", row[OQXR]);
    set.Number(",c_yield_ratio_type=", row[SYLX]);
    set.Text(",c_interest_type_ex=", row[KZLX]);
    set.Text(",c_pay_capital_type=", row[CHLX]);
    set.Text(",L_ZQHS_BEGINDATE =", row[HSKSRQ]);
    set.Text(",L_ZQHS_ENDDATE =", row[HSJSRQ]);
    if (row[JYSC] == u"5") {
        set.Text(",L_SUPERVENTION_MARKET_DATE=", row[XFSSRQ]);
    }
    // Judged by the LLLX in the row, so a row that leaves it empty does not touch this column.
    if (row[LLLX] == u"2") {
        set.Number(",L_NEXT_RATECHANGE_DATE = ", row[XYFXTZR]);
    }
    return QStringLiteral("Update TbondProperty set vc_inter_code=vc_inter_code") + set.sql() +
           QStringLiteral(" where vc_inter_code = ") + QuotedStr(interCode) + u';';
}

namespace {

/// The insert's defaults, in their order; dependent defaults read the ones set before them.
void applyInsertDefaults(TBondProperty& row, const QString& businessDate, int rateDays) {
    const auto orDefault = [&row](TBondColumn column, const QString& value) {
        if (!row.Given(column)) {
            row[column] = value;
        }
    };
    orDefault(FXRQ, kNoDate);
    // Must run before JSRQ gets its own default; otherwise the deadline would be counted back from
    // 99990101 instead of being set to it.
    orDefault(JYJZ, row.Given(JSRQ) ? threeDaysBefore(row[JSRQ]) : kNoDate);
    orDefault(JSRQ, kNoDate);
    orDefault(QXRQ, businessDate);
    orDefault(SSRQ, businessDate);
    // Copies SSRQ, so it has to follow the default of that column.
    orDefault(XFSSRQ, row[SSRQ]);
    for (const auto& [column, value] : std::initializer_list<std::pair<TBondColumn, const char*>>{
             {ZQQX, "0"}, {FXJG, "100"}, {ZQME, "100"}, {ZNLL, "0"}}) {
        orDefault(column, QString::fromUtf8(value));
    }
    orDefault(JXTS, QString::number(rateDays));
    for (const auto& [column, value] :
         std::initializer_list<std::pair<TBondColumn, const char*>>{{PXJG, "0"}, {FXLX, "2"}, {LLLX, "1"}}) {
        orDefault(column, QString::fromUtf8(value));
    }
    orDefault(ZQQC, row[ZQDM]);
    orDefault(ZQJC, row[ZQDM]);
    // ZGKS and ZGJS take the word null, which NumberOrNull later writes as an SQL null. HSJG,
    // SHJG, BPSX and BPXX have no default at all and reach null there by being empty.
    for (const auto& [column, value] : std::initializer_list<std::pair<TBondColumn, const char*>>{{ZQLX, "3"},
                                                                                                  {TZQL, "0"},
                                                                                                  {FXQL, "0"},
                                                                                                  {HSRQ, "0"},
                                                                                                  {ZGKS, "null"},
                                                                                                  {ZGJS, "null"},
                                                                                                  {ZGJG, "0"},
                                                                                                  {SHRQ, "0"},
                                                                                                  {JZLC, "0"},
                                                                                                  {BDLL, "0"},
                                                                                                  {SFJJ, "1"},
                                                                                                  {GYSY, "0"},
                                                                                                  {KZLX, "1"},
                                                                                                  {CHLX, "1"}}) {
        orDefault(column, QString::fromUtf8(value));
    }
}

} // namespace

// Builds the insert for a security that has no bond property yet. Defaults come first, then the
// checks, then the remaining term, because the later steps read the filled-in values. An empty
// result refuses the row.
QString TBondPropertyImport::insertSQL(TBondProperty& row, const QString& interCode, const QString& stockType,
                                       const QString& assetClass) {
    TQmImportDataProgressFrm& progress = ProgressForm();
    applyInsertDefaults(row, m_businessDate, DefaultRateDays);
    if (!row.Given(OQXR)) {
        row[OQXR] = m_businessDate;
        progress.AddInfo(QStringLiteral("提示:第%1行数据，原始起息日为空会导致利息计算不正确，默认给系统初始化日期！")
                             .arg(row.RowNo));
    }
    if (!row.Given(FXCS)) {
        row[FXCS] = QStringLiteral("0");
    }
    // ZQME has its default by now, so DQME becomes 100 when neither was given.
    if (!row.Given(DQME)) {
        row[DQME] = row[ZQME];
    }
    const double payments = row[FXCS].toDouble();
    // Applies to FXLX "2", which is also the default. Counts of 0 and 24 pass, while an interval
    // of "0.02" gives a count of 50 and is refused.
    if (row[FXLX] == u"2" && (payments > 24 || payments < 0)) {
        progress.AddInfo(QStringLiteral("数据异常出错信息:") + row[ZQDM] + QStringLiteral("(年付息次数:") + row[FXCS] +
                         QStringLiteral("年付息次数不在合理数值范围[0,24]"));
        return {};
    }
    // Asset class "3" or stock type "k" is enough to pass; only a security with neither is
    // refused.
    if (assetClass != u"3" && stockType != u"k") {
        progress.AddInfo(QStringLiteral("数据异常出错信息:") + row[ZQDM] + QStringLiteral("(市场:") + row[JYSC] +
                         QStringLiteral("):不是债券资产, 不能导入！"));
        return {};
    }
    int leftTerm = 0;
    // The term runs to JSRQ unless LLLX is "2" and there are payments, in which case it runs to
    // the next interest date. Business date 20240301 and JSRQ 20240331 give 30 days. Testing
    // payments also keeps a count of zero away from the database function.
    if (row[LLLX] != u"2" || payments == 0) {
        leftTerm = daysFrom(m_businessDate, row[JSRQ].toInt());
    } else {
        const QString next =
            FetchSQL(Query(), QStringLiteral(" select sf_next_interest_date( ") + NumberLiteral(row[QXRQ]) + u',' +
                                  NumberLiteral(row[FXCS]) + QStringLiteral(") nextDate from dual "))
                .toString();
        if (next != u"0") {
            // An answer of "0" leaves the term at 0. Text that is no valid date is replaced by
            // 19000101, whose negative distance becomes 0 through qMax below.
            leftTerm = daysFrom(m_businessDate, QmImportPublic::IsValidDateInt(next) ? next.toInt() : 19000101);
        }
    }
    if (row[TZQL] == u"0") {
        row[HSRQ] = QStringLiteral("0");
    }
    if (row[FXQL] == u"0" || row[FXQL] == u"2") {
        row[SHRQ] = QStringLiteral("0");
    }
    TInsertColumns insert;
    insert.Number("l_date", m_businessDate);
    insert.Text("vc_inter_code", interCode);
    insert.Number("l_publish_date", row[FXRQ]);
    insert.Number("l_end_date", row[JSRQ]);
    insert.Number("l_begincal_date", row[QXRQ]);
    insert.Number("l_market_date", row[SSRQ]);
    insert.Number("en_exist_limite", row[ZQQX]);
    insert.Number("en_publish_price", row[FXJG]);
    insert.Number("en_face_price", row[ZQME]);
    insert.Number("en_year_rate", row[ZNLL]);
    insert.Number("l_rate_days", row[JXTS]);
    insert.Number("en_pay_inteval", row[FXCS]);
    insert.Text("c_market_no", row[JYSC]);
    for (const char* column : {"en_bond_interest", "en_real_interest", "en_next_bond_interest"}) {
        insert.Add(column, QStringLiteral("0"));
    }
    // Add writes the text as it stands, so the SQL quotes are part of the literal.
    insert.Add("c_subject_type", QStringLiteral("'1'"));
    insert.Number("l_modify_date", m_businessDate);
    insert.Add("l_next_modify_date", QStringLiteral("99991231"));
    insert.Add("c_inside_appraise", QStringLiteral("null"));
    insert.Add("c_outer_appraise", QStringLiteral("null"));
    insert.Number("en_basic_rate", row[JZLC]);
    insert.Text("c_basic_rate_type", row[JBLL]);
    insert.Number("en_least_rate", row[BDLL]);
    insert.Text("c_investor_operation_type", row[TZQL]);
    insert.Number("l_investor_operation_date", row[HSRQ]);
    insert.Text("c_publisher_operation_type", row[FXQL]);
    insert.Number("l_publisher_operation_date", row[SHRQ]);
    // Without TGJG the column gets an empty text, since NumberLiteral would write a zero.
    insert.Add("c_trustee", row.Given(TGJG) ? NumberLiteral(row[TGJG]) : QStringLiteral("''"));
    insert.Add("vc_appraise_organ", QStringLiteral("''"));
    insert.Text("c_interest_type", row[LLLX]);
    insert.Text("c_pay_interest_type", row[FXLX]);
    insert.Add("l_left_term", QString::number(qMax(0, leftTerm)));
    insert.Add("en_maturity", QStringLiteral("0"));
    insert.Add("en_maturity_adjust", QStringLiteral("0"));
    insert.Number("en_change_price", row[ZGJG]);
    insert.Text("c_net_price", row[SFJJ]);
    insert.NumberOrNull("l_change_begin_date", row[ZGKS]);
    insert.NumberOrNull("l_change_end_date", row[ZGJS]);
    insert.NumberOrNull("en_investor_operation_price", row[HSJG]);
    insert.NumberOrNull("en_publisher_operation_price", row[SHJG]);
    insert.Text("l_guarantor_id", row[ZQDB]);
    insert.Number("l_trade_deadline", row[JYJZ]);
    insert.Number("EN_FAIR_YIELD_RATIO", row[GYSY]);
    insert.NumberOrNull("en_bp_ceiling", row[BPSX]);
    insert.NumberOrNull("en_bp_floor", row[BPXX]);
    insert.Number("l_startcal_date", row[OQXR]);
    // SYLX has no default, so the column is left out when it is empty and the table decides its
    // value.
    if (row.Given(SYLX)) {
        insert.Number("c_yield_ratio_type", row[SYLX]);
    }
    if (row.Given(KZLX)) {
        insert.Text("c_interest_type_ex", row[KZLX]);
    }
    if (row.Given(CHLX)) {
        insert.Text("c_pay_capital_type", row[CHLX]);
    }
    insert.Number("en_curr_face_price", row[DQME]);
    insert.NumberOrNull("L_ZQHS_BEGINDATE", row[HSKSRQ]);
    insert.NumberOrNull("L_ZQHS_ENDDATE", row[HSJSRQ]);
    if (row[JYSC] == u"5") {
        insert.Text("L_SUPERVENTION_MARKET_DATE", row[XFSSRQ]);
    }
    if (row[LLLX] == u"2") {
        // The update skips an empty date here, whereas the new record gets an explicit 0.
        insert.Number("L_NEXT_RATECHANGE_DATE", row.Given(XYFXTZR) ? row[XYFXTZR] : QStringLiteral("0"));
    }
    return insert.sql(QStringLiteral("tbondproperty"));
}

// Looks for a tbondrate entry that begins on QXRQ and adds a hint when there is none. This is
// advice only: the SQL of the row is already built and stays as it is.
void TBondPropertyImport::noteMissingRate(const TBondProperty& row) {
    if (row[LLLX] != u"2") {
        return;
    }
    const QString count = FetchSQL(Query(), QStringLiteral("select count(*) from tbondrate where vc_inter_code=") +
                                                QuotedStr(cachedStock(row[ZQDM], row[JYSC]).vc_inter_code) +
                                                QStringLiteral(" and l_rate_begin_date =") + QuotedStr(row[QXRQ]))
                              .toString();
    if (count == u"0") {
        ProgressForm().AddInfo(QStringLiteral("提示:第%1行数据，证券代码,最近起息日期:[").arg(row.RowNo) + row[ZQDM] +
                               u',' + row[QXRQ] + QStringLiteral("]利率尚未设置(提示,不影响操作)"));
    }
}
