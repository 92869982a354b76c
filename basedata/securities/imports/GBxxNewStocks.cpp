// The share-capital import's new securities: one per code and market the check marked '2', with the linked
// securities its codes name, its custom classes and the capital of the security it is assigned to.
#include <array>
#include <map>
#include <vector>

#include <QCoreApplication>

#include "basedata/securities/imports/GBxxRun.h"
#include "common/comm/qmCommLog.h"
#include "common/reference/InterCode.h"
#include "common/reference/Z9PublicStockRecord.h"
#include "common/syspublic/QMADOQuery.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/ImportRunLog.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/memtable/Tabmem.h"

/// One staged row with its icount: its columns by lower-case name.
struct TGBxxRun::TStageRow {
    std::map<QString, QString> values;
    int rowNum = 0;
    int icount = 0;

    // A column that is not in the row reads as an empty string, so a misspelt name raises no error
    // and looks like a blank cell.
    QString raw(const char* name) const {
        const auto found = values.find(QString::fromLatin1(name));
        return found == values.end() ? QString() : found->second;
    }
    // Trimmed reading for values that are compared, parsed or used as keys; raw() keeps
    // surrounding blanks for texts stored as delivered.
    QString operator[](const char* name) const { return raw(name).trimmed(); }
    // A cell holding nothing but blanks counts as not given.
    bool given(const char* name) const { return !(*this)[name].isEmpty(); }
};

namespace {

// Copies the assign code of the market 'n' record to the market 'o' record with the same report
// code. The exists clause leaves 'o' records without an 'n' counterpart alone, since the subselect
// would otherwise set their assign code to null. It relies on at most one 'n' record per report
// code: Oracle raises an error when a scalar subselect returns two rows.
const QString kSouthbound = QStringLiteral(
    "update tstockinfo t set t.vc_assign_code = (select s.vc_assign_code from tstockinfo s where s.c_market_no = 'n'  "
    "and s.vc_report_code = t.vc_report_code) where t.c_market_no = 'o' and exists (select a.vc_inter_code from "
    "tstockinfo a where a.c_market_no = 'n' and a.vc_report_code = t.vc_report_code);");

// Picks, per code and market, the row with the highest row_num among those marked '2'. icount, in
// contrast, counts the staged rows of that pair whatever their mark. With rows 3, 5 and 9 for one
// pair, 3 and 5 marked '2' and 9 marked '1', the result is row 5 with icount 3.
const QString kNewRows = QStringLiteral(
    "select t.*, s.icount from (select distinct * from tstockinfo_import a where (a.zqdm, a.jysc, a.row_num) in  "
    "(select b.zqdm, b.jysc, max(b.row_num) from tstockinfo_import b where b.c_check = '2' group by b.zqdm, "
    "b.jysc)) t, (select * from (select a.zqdm, a.jysc, count(1) icount from tstockinfo_import a where (a.zqdm, "
    "a.jysc) in (select b.zqdm, b.jysc from tstockinfo_import b where b.c_check = '2' group by b.zqdm, b.jysc) "
    "group by a.zqdm, a.jysc order by a.zqdm, a.jysc) where icount >= 1) s where t.zqdm = s.zqdm and t.jysc = "
    "s.jysc");

// Key of m_done. The separator keeps code "12" with market "3" apart from code "1" with market
// "23".
QString key(const QString& code, const QString& market) {
    return code + u'|' + market;
}

// Walks the whole cached security list and returns the first match, or an empty string, which
// linkCode() reads as "not there yet".
QString cachedInterCode(const QString& code, const QString& market) {
    for (const RStockInfo& stock : StockInfo().GetList()) {
        if (stock.vc_report_code == code && stock.c_market_no == market) {
            return stock.vc_inter_code;
        }
    }
    return QString();
}

// A conversion that throws is turned into an empty inter code, so callers have one failure to test
// for. The type may be empty, as linkedStockSQL() passes it.
QString interCodeOf(const QString& code, const QString& market, const QString& type) {
    QString interCode;
    try {
        ReportCodeToInterCode(code, market, type, interCode);
    } catch (const MavuError&) {
        interCode.clear();
    }
    return interCode;
}

double numberOr(const QString& text, double otherwise) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && IsSqlNumber(text) ? value : otherwise;
}

// The text must be a whole number in int range: "12" gives 12, while "12.5" and "99999999999" give
// the fallback.
int integerOr(const QString& text, int otherwise) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : otherwise;
}

// Parsed as a 64-bit integer, so amounts beyond the int range survive. A text with a decimal point
// or an exponent does not parse and gives 0.
double int64Or(const QString& text) {
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok ? double(value) : 0;
}

/// A staged number as an SQL number; 0 for one that is not a number.
QString numberLiteral(const QString& text) {
    // The text is joined into the statement without quotes, so one that fails the test must be
    // replaced here.
    return IsSqlNumber(text) ? text : QStringLiteral("0");
}

/// A fresh security record of a code, market, type and inter code.
TStockinfoItem newStock(const QString& market, const QString& code, const QString& type, const QString& interCode) {
    TStockinfoItem item;
    // Market, code and type are in place before InitStockInfoItem runs; the inter code is assigned
    // after it, so the caller's value stands whatever the initialisation sets.
    item.C_MARKET_NO = market;
    item.VC_REPORT_CODE = code;
    item.C_STOCK_TYPE = type;
    InitStockInfoItem(item);
    item.VC_INTER_CODE = interCode;
    return item;
}

/// The values a new security takes from its staged row.
void fillStock(const TGBxxRun::TStageRow& row, const QString& businessDate, TStockinfoItem& item) {
    const int today = businessDate.toInt();
    // A blank cell leaves what InitStockInfoItem put into the field; the direct assignments from
    // raw() further down overwrite it even with an empty text.
    const auto setText = [&](QString& field, const char* name) {
        if (row.given(name)) {
            field = row[name];
        }
    };
    if (row.given("rq")) {
        item.L_DATE = integerOr(row["rq"], today);
    }
    item.VC_STOCK_NAME = row.raw("zqjc");
    item.VC_STOCK_FULLNAME = row["zqqc"];
    item.VC_MIXED_TYPE = row["zxfl"];
    // The loops walk pairs of field pointer and column name. A braced list needs elements of one
    // type, so fields are grouped by their C++ type and, within that, by the fallback for an
    // unreadable number. A new field has to join a group that matches both.
    for (const auto& [field, name] :
         {std::pair{&item.L_TOTAL_AMOUNT, "zgb"}, std::pair{&item.L_TURNOVER_AMOUNT, "ltgb"},
          std::pair{&item.L_NEAR_AMOUNT, "kdgb"}, std::pair{&item.L_UPLIMITED_AMOUNT, "zgxe"}}) {
        if (row.given(name)) {
            *field = int64Or(row[name]);
        }
    }
    for (const auto& [field, name] :
         {std::pair{&item.EN_REPAY_YEAR, "syl"}, std::pair{&item.EN_LAST_PRICE, "gyj"},
          std::pair{&item.EN_FAIR_PRICE2, "gyj2"}, std::pair{&item.EN_REFERENCE_PRICE, "ckjg"},
          std::pair{&item.en_initestimate_prob, "cbxjygzql"}, std::pair{&item.EN_ESTIMATE_PROB, "ljxjygzql"}}) {
        if (row.given(name)) {
            *field = numberOr(row[name], 0);
        }
    }
    // Dates: a text that is given but is not an integer becomes the business date, while a blank
    // one leaves the initialised value.
    for (const auto& [field, name] :
         {std::pair{&item.L_PUBLISH_DATE, "fxrq"}, std::pair{&item.L_LISTING_DATE, "ssrq"},
          std::pair{&item.l_wx_listing_date, "wxss"}, std::pair{&item.L_TURNOVER_DATE, "ltrq"}}) {
        if (row.given(name)) {
            *field = integerOr(row[name], today);
        }
    }
    // Company ids: a text that is not an integer becomes -1 here, not 0 as in the next group.
    for (const auto& [field, name] :
         {std::pair{&item.L_COMPANY_ID, "fxr"}, std::pair{&item.L_MOTHER_COMPANY_ID, "ysqy"}}) {
        if (row.given(name)) {
            *field = integerOr(row[name], -1);
        }
    }
    for (const auto& [field, name] : {std::pair{&item.L_DOWNLIMITED_AMOUNT, "zdxe"},
                                      std::pair{&item.L_BUY_UNIT, "mrdw"}, std::pair{&item.L_SALE_UNIT, "mcdw"}}) {
        if (row.given(name)) {
            *field = integerOr(row[name], 0);
        }
    }
    item.VC_ISSUE_COUNTRY = row.raw("zcgj");
    item.VC_RISK_COUNTRY = row.raw("fxgj");
    item.VC_BLOOMBERG_CODE = row.raw("pbdm");
    item.VC_RIC_CODE = row.raw("ltdm");
    item.VC_SEDOL_CODE = row.raw("ygdm");
    item.VC_CUSIP_CODE = row.raw("mgdm");
    item.VC_INTERNATIONAL_CODE = row.raw("gjdm");
    item.VC_CURRENCY_NO = row.raw("zqbz");
    setText(item.L_UNDERWRITER_ID, "cxjg");
    item.VC_CONTRACTID_ID = row.raw("jydm");
    item.VC_CUSTOM_CLASS = row.raw("zdyfl");
    item.VC_BUSIN_CLASSES = row.raw("jydywfl");
    setText(item.C_LONG_STOP_FLAG, "cqtpbz");
    // A blank cell means '1' here, whatever InitStockInfoItem has set.
    item.C_TRADE_ACTIVE = row.given("jyhy") ? row["jyhy"] : QStringLiteral("1");
    const RStockType type = StockTypeA(item.C_MARKET_NO, item.C_STOCK_TYPE);
    // The price setting of the security type replaces the initialised one if the type defines it.
    if (!type.c_default_price.isEmpty()) {
        item.C_DEFAULT_PRICE = type.c_default_price;
    }
    // A staged rate wins and is taken as it stands. Without one, type 'k' in market 1 or 2 falls
    // back to system parameter 61551, provided it exists (serial number not 0). The parameter is a
    // percentage: a value of 5 is stored as 0.05.
    if (row.given("wsygzql")) {
        item.en_venueestimate_prob = numberOr(row["wsygzql"], 0);
    } else if (item.C_STOCK_TYPE == u"k" && (item.C_MARKET_NO == u"1" || item.C_MARKET_NO == u"2") &&
               SysParameterA(61551).l_serial_no != 0) {
        item.en_venueestimate_prob = numberOr(SysParameterA(61551).vc_value, 0) / 100;
    }
    setText(item.C_HZJY_FLAG, "hzjybz");
    setText(item.VC_REFERENCE_FA_CODE, "ckgz");
    setText(item.c_stock_fee_type, "zqfezl");
}

} // namespace

// Works in two passes: the rows are first copied out of the query, then turned into SQL text that
// is executed in batches. A refused row is counted in failures, a row whose batch was rolled back
// in exceptions; run() subtracts both from the successes.
TGBxxRun::TNewStockCounts TGBxxRun::AddNewStocks() {
    TNewStockCounts counts;
    std::vector<TStageRow> rows;
    query2().OpenSQL(kNewRows);
    for (query2().First(); !query2().GetEof(); query2().Next()) {
        TStageRow& row = rows.emplace_back();
        for (TField* field : query2().GetFields()) {
            // Names are lower-cased because Oracle reports unquoted column names in upper case,
            // while the lookups use lower case.
            row.values[field->FieldName().toLower()] = field->AsString();
        }
        row.rowNum = row["row_num"].toInt();
        row.icount = row["icount"].toInt();
    }
    query2().Close();
    if (!rows.empty()) {
        WriteHostLog(1, QStringLiteral("开始执行存在需要新增的券"));
    }
    // These three belong together: the pending SQL text, the number of staged rows it stands for,
    // and the m_done entries that become true only if it commits.
    QString batch;
    int batchRows = 0;
    std::vector<QString> batchKeys;
    // A failed batch is rolled back as a whole, so its staged rows all count as exceptions and its
    // codes leave m_done. Otherwise a later row would link to a security that was never stored.
    // executeBatch() empties the text itself.
    const auto run = [&] {
        if (!executeBatch(batch)) {
            counts.exceptions += batchRows;
            for (const QString& done : batchKeys) {
                m_done.erase(done);
            }
        }
        batchRows = 0;
        batchKeys.clear();
    };
    for (const TStageRow& row : rows) {
        // With synchronous update off no security is created. The first row writes a single log
        // line, the marked rows are counted as failures in one go, and the loop ends: 7 marked
        // rows give one line and 7 failures.
        if (!m_syncUpdate) {
            RunLog().AddRowError(row.rowNum, QStringLiteral("股本信息同步更新参数值"), QStringLiteral("0"),
                                 QStringLiteral("不同步更新"));
            counts.failures +=
                FetchSQL(query3(), QStringLiteral("select count(*) from tstockinfo_import a where a.c_check = '2'"))
                    .toInt();
            query3().Close();
            break;
        }
        QString sql;
        // newStockSQL() may already have entered linked codes when it refuses the row. The copy
        // lets the refusal be undone, and after a success it shows which keys are new and so hang
        // on the current batch.
        const std::map<QString, QString> doneBefore = m_done;
        if (newStockSQL(row, sql, counts.failures)) {
            batch += sql;
            // Counts the staged rows behind the code, not 1, so that the exception total stays in
            // rows of the source.
            batchRows += row.icount;
            for (const auto& [done, interCode] : m_done) {
                if (!doneBefore.count(done)) {
                    batchKeys.push_back(done);
                }
            }
        } else {
            m_done = doneBefore;
        }
        // The size is tested between rows, so the statements of one row, including its linked
        // securities, stay in one transaction. A batch can therefore exceed 5000 characters by the
        // length of its last row.
        if (batch.size() > 5000) {
            run();
        }
        QCoreApplication::processEvents();
    }
    // Goes last so that it also sees the 'n' and 'o' records inserted before it. It runs even when
    // there was no new row; a failure then adds 0 exceptions.
    batch += kSouthbound;
    run();
    return counts;
}

// Order matters: required fields, inter code, linked securities, then the security itself. On
// false the reason is already logged and counted, but sql and m_done may hold parts of the refused
// row, which the caller must drop.
bool TGBxxRun::newStockSQL(const TStageRow& row, QString& sql, int& failures) {
    const QString market = row["jysc"];
    const QString code = row["zqdm"];
    const QString type = row["zqlb"];
    // Faults of the security itself cost all staged rows of its code and market (icount); a fault
    // in a linked code is counted as 1.
    const auto refuse = [&](const QString& caption, const QString& value, const QString& message, int count) {
        RunLog().AddRowError(row.rowNum, caption, value, message);
        failures += count;
        return false;
    };
    // A refused linked code has written its own line.
    const auto refuseLinked = [&] {
        failures += 1;
        return false;
    };
    if (type.isEmpty()) {
        return refuse(QStringLiteral("证券类别"), row.raw("zqlb"), QStringLiteral("新增证券时,证券类别不能为空"),
                      row.icount);
    }
    if (row["zclb"].isEmpty()) {
        return refuse(QStringLiteral("资产类别"), row.raw("zclb"), QStringLiteral("新增证券时,资产类别不能为空"),
                      row.icount);
    }
    const QString interCode = interCodeOf(code, market, type);
    // An inter code longer than 8 characters is refused just like a missing one.
    if (interCode.isEmpty() || interCode.size() > 8) {
        return refuse(QStringLiteral("内码生成失败"), interCode,
                      QStringLiteral("新增证券时,生成内码失败，请检查证券代码、交易市场、证券类别"), row.icount);
    }
    QString riskLink;
    QString valuationLink;
    const QString fkdm = row["fkdm"];
    const QString fksc = row["fksc"];
    const QString gzdm = row["gzdm"];
    const QString gzsc = row["gzsc"];
    const QString nothing;
    // Code and market together name a security that may be created on the spot. A code alone is
    // taken as an international code and must already exist in a foreign market. A market alone is
    // ignored.
    if (!fkdm.isEmpty() && !fksc.isEmpty()) {
        // The empty refusal text switches off linkCode()'s market test, so a risk link may be
        // created in markets other than 1 and 2.
        if (!linkCode(row, interCode, fkdm, fksc, QStringLiteral("风控关联代码，风控关联市场"), nothing, riskLink,
                      sql)) {
            return refuseLinked();
        }
    } else if (!fkdm.isEmpty()) {
        riskLink = foreignCode(fkdm);
        if (riskLink.isEmpty()) {
            return refuse(QStringLiteral("风控关联代码"), fkdm, QStringLiteral("找不到对应的国际代码（境外市场）"), 1);
        }
    }
    if (!gzdm.isEmpty() && !gzsc.isEmpty()) {
        // The same pair as the risk link takes over its inter code without another lookup.
        if (gzdm == fkdm && gzsc == fksc && !(gzdm == code && gzsc == market)) {
            valuationLink = riskLink;
        } else if (!linkCode(row, interCode, gzdm, gzsc, QStringLiteral("估值关联代码，估值关联市场"),
                             QStringLiteral("市场代码不是1或2，不新增估值代码"), valuationLink, sql)) {
            return refuseLinked();
        }
    } else if (!gzdm.isEmpty()) {
        valuationLink = foreignCode(gzdm);
        if (valuationLink.isEmpty()) {
            return refuse(QStringLiteral("估值关联代码"), gzdm, QStringLiteral("找不到对应的国际代码（境外市场）"), 1);
        }
    }
    struct Linked {
        const char* column;
        const char* caption;
        const char* refusal;
        QString link;
    };
    // These codes have no market column and are looked up in the row's own market. The order of
    // the entries is fixed by the index pairs used further down to fill the record.
    std::array<Linked, 4> linked{{{"wtdm", "委托冻结代码，市场", "市场代码不是1或2，不新增冻结代码", {}},
                                  {"gldm", "关联冻结代码，市场", "市场代码不是1或2，不新增冻结关联代码", {}},
                                  {"pdm1", "配对代码1，市场", "市场代码不是1或2，不新增配对关联代码1", {}},
                                  {"pdm2", "配对代码2，市场", "市场代码不是1或2，不新增配对关联代码2", {}}}};
    for (Linked& link : linked) {
        if (row.given(link.column) &&
            !linkCode(row, interCode, row[link.column], market, QString::fromUtf8(link.caption),
                      QString::fromUtf8(link.refusal), link.link, sql)) {
            return refuseLinked();
        }
    }
    TStockinfoItem item = newStock(market, code, type, interCode);
    item.C_ASSET_CLASS = row["zclb"];
    fillStock(row, m_businessDate, item);
    // Both links are written even when empty, unlike the four below, where an empty link keeps the
    // initialised value.
    item.VC_ASSIGN_CODE = riskLink;
    item.VC_ASSET_RELATIVE_CODE = valuationLink;
    for (const auto& [field, index] :
         {std::pair{&item.VC_FROZEN_CODE, 0}, std::pair{&item.VC_RELATIVE_FROZEN_CODE, 1},
          std::pair{&item.VC_MATCH_RELATIVE1_CODE, 2}, std::pair{&item.VC_MATCH_RELATIVE2_CODE, 3}}) {
        if (!linked[std::size_t(index)].link.isEmpty()) {
            *field = linked[std::size_t(index)].link;
        }
    }
    QString insert;
    BuildStockInfoSQL(item, insert);
    // The insert follows those of the linked securities already in sql, so the codes it refers to
    // are stored first.
    sql += insert;
    const QString quoted = QuotedStr(interCode);
    const QString customClass = QuotedStr(row.raw("zdyfl"));
    // Looks at the database while the SQL is still being built: a custom class left over for this
    // inter code under organisation 0 is updated rather than inserted a second time.
    const bool classed = FetchSQL(query3(), QStringLiteral("SELECT count(*) FROM TCUSTOMCLASS  WHERE  L_ORG_ID=") +
                                                QStringLiteral("0") + QStringLiteral(" AND VC_INTER_CODE= ") + quoted)
                             .toInt() > 0;
    query3().Close();
    sql += classed ? QStringLiteral(" update tcustomclass a set VC_CUSTOM_CLASS = ") + customClass +
                         QStringLiteral("  where a.vc_inter_code =") + quoted + QStringLiteral(" and l_org_id =") +
                         QStringLiteral("0") + u';'
                   : QStringLiteral(" insert into tcustomclass (VC_INTER_CODE,L_ORG_ID,VC_CUSTOM_CLASS ) values (") +
                         quoted + u',' + QStringLiteral("0") + u',' + customClass + QStringLiteral("); ");
    // Carries the capital over to the security the new one is assigned to, if parameter 60113 asks
    // for it (see InitConnection()).
    if (m_assignCodes) {
        // Setting the column to itself changes nothing, but lets each optional column start with a
        // comma. With zgb 1000, ltgb 800 and the rest blank, the text goes on with
        // ",l_total_amount = 1000,l_turnover_amount = 800".
        QString update = QStringLiteral(" update TSTOCKINFO set vc_inter_code = vc_inter_code ");
        for (const auto& [column, name] :
             {std::pair{",l_total_amount = ", "zgb"}, std::pair{",l_turnover_amount = ", "ltgb"},
              std::pair{",en_repay_year = ", "syl"}, std::pair{",l_near_amount = ", "kdgb"},
              std::pair{",en_reference_price = ", "ckjg"}}) {
            if (row.given(name)) {
                update += QString::fromLatin1(column) + numberLiteral(row[name]);
            }
        }
        // The subselect reads the record inserted just before in the same block. If the security
        // is assigned to itself or to none, it yields null and no row is updated.
        sql += update + QStringLiteral(" where vc_inter_code = (select vc_assign_code ") +
               QStringLiteral(" from tstockinfo where vc_inter_code <> vc_assign_code") +
               QStringLiteral(" and vc_inter_code = ") + quoted + QStringLiteral(");");
    }
    // Entered last, once the statements are complete, so that later rows can link to this code
    // before its batch has run.
    m_done[key(code, market)] = interCode;
    return true;
}

// Looks for the linked security in four steps: the row itself, the codes created in this run, the
// cached list, and last a new record appended to sql. True means link is filled; false means the
// reason has been logged, though not counted.
bool TGBxxRun::linkCode(const TStageRow& row, const QString& interCode, const QString& code, const QString& market,
                        const QString& caption, const QString& marketRefusal, QString& link, QString& sql) {
    // A code that refers to its own row needs no lookup, and must not be created as a second
    // record.
    if (code == row["zqdm"] && market == row["jysc"]) {
        link = interCode;
        return true;
    }
    // A linked code created earlier in the run gets the inter code it was given then.
    const auto done = m_done.find(key(code, market));
    link = done != m_done.end() ? done->second : cachedInterCode(code, market);
    if (!link.isEmpty()) {
        return true;
    }
    const QString value = code + u',' + market;
    // The market restriction applies to creating a linked security, not to finding one: an
    // existing code in market "n" has already been returned above.
    if (!marketRefusal.isEmpty() && market != u"1" && market != u"2") {
        RunLog().AddRowError(row.rowNum, caption, value, marketRefusal);
        return false;
    }
    // The staged row gives no type for a linked code, so it is derived from market and code;
    // without a type the record cannot be built.
    const QString type = GetStockTypeByMask(market, code, query3());
    query3().Close();
    if (type.isEmpty()) {
        RunLog().AddRowError(row.rowNum, caption, value, QStringLiteral("找不到对应的证券类别"));
        return false;
    }
    // link doubles as the success flag: on failure the call leaves it empty and returns no SQL, so
    // sql stays unchanged.
    sql += linkedStockSQL(row, code, market, type, link);
    if (link.isEmpty()) {
        RunLog().AddRowError(row.rowNum, caption, value,
                             QStringLiteral("新增证券时,生成内码失败，请检查证券代码、交易市场、证券类别"));
        return false;
    }
    // Keeps a second link to the same code, in this row or a later one, from inserting the record
    // again.
    m_done[key(code, market)] = link;
    return true;
}

QString TGBxxRun::linkedStockSQL(const TStageRow& row, const QString& code, const QString& market,
                                 const QString& stockType, QString& interCode) {
    // The inter code is requested without a type; stockType goes into the record alone.
    interCode = interCodeOf(code, market, QString());
    if (interCode.isEmpty()) {
        return QString();
    }
    TStockinfoItem item = newStock(market, code, stockType, interCode);
    // Besides its keys, a linked security takes just the date and jydm from the row; the rest
    // comes from InitStockInfoItem.
    if (row.given("rq")) {
        item.L_DATE = integerOr(row["rq"], m_businessDate.toInt());
    }
    item.VC_CONTRACTID_ID = row.raw("jydm");
    QString sql;
    BuildStockInfoSQL(item, sql);
    return sql;
}

// Searches the database in markets whose country is not CN. A security still waiting in the
// current batch is not found, as its insert has not been executed.
QString TGBxxRun::foreignCode(const QString& internationalCode) {
    const QString interCode =
        FetchSQL(query3(), QStringLiteral("select vc_inter_code from tstockinfo where c_market_no in (select "
                                          "c_market_no from tmarketinfo where vc_country_no <> 'CN')  and "
                                          "vc_international_code = ") +
                               QuotedStr(internationalCode))
            .toString();
    query3().Close();
    return interCode;
}

bool TGBxxRun::executeBatch(QString& batch) {
    // The batch becomes one PL/SQL block: it commits as a whole, or rolls back and raises again so
    // that the error reaches this method. Each statement added to the batch must therefore end
    // with a semicolon.
    const QString block =
        QStringLiteral(" begin ") + batch + QStringLiteral(" commit; exception when others then rollback; raise; end;");
    // Emptied before execution, so a failing batch is not sent again with the next one; the log
    // entry below uses block.
    batch.clear();
    try {
        ExecuteADOSQL(query3(), block, 20);
        return true;
    } catch (const MavuError& error) {
        RunLog().AddInfo(QStringLiteral("证券分析数据导入出错,详细信息请查看操作日志！"));
        RunLog().MarkLastLineRed();
        // A failure to write the operation log is noted in the host log and goes no further; the
        // caller still gets false and counts the batch.
        try {
            QmImportPublic::WriteOperateLog(
                5, QStringLiteral("证券分析数据导入出错"),
                QStringLiteral("错误:") + error.message() + QStringLiteral(",出错SQL:") + block, query1());
        } catch (const MavuError& logError) {
            WriteHostLog(0, logError.message());
        }
        return false;
    }
}
