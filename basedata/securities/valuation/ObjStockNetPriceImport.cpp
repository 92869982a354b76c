/*
 * Imports net values of open-end funds from a table, an Excel file or a DBF file into the security
 * master, the market table and the security history. ReadRows collects the rows in m_rows, one for
 * each match code, market and date, and CheckRow validates a row and normalises its net value in
 * place. BuildRowSQL relies on that normalised text and returns SQL for the current tables, the
 * history or both, depending on how the row's date relates to BusinessDate. The reading, the
 * lookups and the class checks share one Query() object, so a result must be used up before the
 * next statement runs. AfterRows then triggers the follow-up refreshes.
 */
#include "basedata/securities/valuation/ObjStockNetPriceImport.h"

#include <QCheckBox>
#include <QCoreApplication>

#include "basedata/securities/valuation/StockNetPriceConfig.h"
#include "basedata/securities/valuation/StockNetPriceProgress.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "import/QmImportPublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/Field.h"
#include "platform/memtable/Tabmem.h"

namespace {

using K = TQmImportDataProgressFrm;

// Six integer digits and eight decimals, the same eight that formatNetValue keeps. 1000000 is the
// first whole number refused.
constexpr double kNetValueMax = 999999.99999999;
// The one market code that CheckRow lets pass, and the default for file rows that give no market.
const QString kOtc = QStringLiteral("6");

/// The source's columns, in the order of the Excel columns.
const char* const kColumns[] = {"JJJC", "JJDM", "SCJZ", "JYSC", "JYRQ", "SBDM", "ZQLB"};

/// The net value in the form "###0.########".
QString formatNetValue(double value) {
    // With eight decimals there is always a decimal point, so stripping zeros stops there and
    // cannot eat integer digits: 100 becomes "100.00000000", then "100.", then "100"; 1.2300
    // becomes "1.23".
    QString text = QString::number(value, 'f', 8);
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    // A tiny negative such as -0.000000001 rounds to "-0.00000000" and is stripped to "-0".
    // Returning "0" keeps the sign out of the SQL text.
    return text == u"-0" ? QStringLiteral("0") : text;
}

// Maps a column index, 0 to 6 in the order of kColumns, to the member that stores it. The pointer
// refers into `price` and lives no longer than it; the index is not checked. Reordering kColumns
// means reordering this array too.
QString* fieldOf(TStockNetPrice& price, int column) {
    QString* const fields[] = {&price.Name, &price.Code,         &price.NetValue,  &price.Market,
                               &price.Date, &price.InternalCode, &price.StockClass};
    return fields[column];
}

/// A column of the table's current row; only the class column (ZQLB) may be missing.
QString tableValue(TQMADOQuery& table, int column) {
    const QString name = QString::fromLatin1(kColumns[column]);
    if (column < 6) {
        return table.FieldByName(name)->AsString().trimmed();
    }
    // Walks the fields instead of calling FieldByName, so that a source table without ZQLB yields
    // an empty class, which later means "keep the stored class" or "F" for a new fund.
    for (TField* field : table.GetFields()) {
        if (field->FieldName().compare(name, Qt::CaseInsensitive) == 0) {
            return field->AsString().trimmed();
        }
    }
    return QString();
}

// Selects by the match code, not by the internal security code. The date goes in unquoted, so it
// must already be a plain number, as BusinessDate or a date accepted by CheckRow is.
QString valuationDateCondition(const TStockNetPrice& price, const QString& date) {
    return QStringLiteral(" where vc_report_code = ") + QuotedStr(price.MatchCode) +
           QStringLiteral(" and c_market_no = ") + QuotedStr(price.Market) + QStringLiteral(" and l_date = ") + date;
}

/// ",vc_stock_name = '…'" and ",c_stock_type = '…'" for the values given.
QString nameAndClass(const TStockNetPrice& price, const QString& nameSet) {
    // The caller passes the name assignment with its leading comma, because the result is appended
    // to a SET list that already has entries. An empty name or class adds nothing, so the stored
    // value survives an import that lacks it.
    QString sets;
    if (!price.Name.isEmpty()) {
        sets += nameSet + QuotedStr(price.Name);
    }
    if (!price.StockClass.isEmpty()) {
        sets += QStringLiteral(",c_stock_type = ") + QuotedStr(price.StockClass);
    }
    return sets;
}

} // namespace

MAVU_REGISTER_IMPORT(TStockNetPriceImport)

TStockNetPriceImport::TStockNetPriceImport(QObject* owner)
    : TValuationImport(owner, QStringLiteral("a"),
                       {QStringLiteral("投资基金净值信息导入"), QStringLiteral("投资基金净值信息导入"),
                        QStringLiteral("出错SQL:")}) {
    // A virtual call inside a constructor binds to this class's own NewConfigForm; an override in
    // a derived class would not be used here.
    SetForms(NewConfigForm(0), std::make_unique<TStockNetPriceProgressForm>());
}

std::unique_ptr<TQmImportDataConfigform> TStockNetPriceImport::NewConfigForm(int mode) const {
    return std::make_unique<TStockNetPriceConfigForm>(nullptr, std::uint8_t(mode));
}

TStockNetPriceConfigForm& TStockNetPriceImport::config() const {
    // The unchecked cast holds only as long as NewConfigForm creates a TStockNetPriceConfigForm.
    return static_cast<TStockNetPriceConfigForm&>(ConfigForm());
}

void TStockNetPriceImport::ConfigShown() {
    m_addMissing = config().IsSyncUpdate();
    config().ShowAddStockMode(m_addMissing);
}

void TStockNetPriceImport::BeforeRun() {
    config().ReadHistoryOption();
    // Taken again at the start, so the choice valid now counts and not the one seen in
    // ConfigShown. It decides whether unknown funds are created or reported as errors.
    m_addMissing = config().IsSyncUpdate();
    // When set, a row's internal code, if it has one, replaces the fund code as match code. It
    // must be known before ReadRows, which computes MatchCode.
    m_internalCodes = QmImportPublic::GetSysParameter(50908, false, &Query()).toBool();
}

void TStockNetPriceImport::RunStarted() {
    // Invalidated at both ends of the run, so that the run does not start on market data held from
    // before and leaves none of its own behind.
    MarketInfo().invalidate();
}

void TStockNetPriceImport::RunEnded() {
    MarketInfo().invalidate();
}

void TStockNetPriceImport::SourceOpened() {
    ProgressForm().AddInfo(QStringLiteral("正在处理导入数据..."));
}

QString TStockNetPriceImport::CountsLine() const {
    return QStringLiteral("导入数据信息预处理结束，开始导入...");
}

void TStockNetPriceImport::RowsCounted() {
    // With no row or a single one, the bar gets its range and end position here.
    if (m_rows.size() <= 1) {
        ProgressForm().SetRange(1, 0);
        ProgressForm().SetProgress(1);
    }
}

bool TStockNetPriceImport::ReadRows() {
    return IsTableSource() ? readTableRows() : readFileRows();
}

bool TStockNetPriceImport::readTableRows() {
    // The source table is walked in the shared Query() itself. A FetchSQL on Query() inside this
    // loop would replace the result set being read.
    TQMADOQuery& table = Query();
    int number = 0;
    for (table.First(); !table.GetEof(); table.Next()) {
        QCoreApplication::processEvents();
        TStockNetPrice price;
        for (int column = 0; column < 7; ++column) {
            *fieldOf(price, column) = tableValue(table, column);
        }
        price.Row = ++number;
        // Table rows do not pass through completeRow, so the match code is set here and the market
        // stays as read; an empty market is refused later by CheckRow instead of defaulting to
        // "6".
        price.MatchCode = m_internalCodes && !price.InternalCode.isEmpty() ? price.InternalCode : price.Code;
        // The later row wins: if rows 1 and 3 share match code, market and date, row 1 is dropped
        // and row 3 is appended at the end. Since this runs before each append, at most one
        // earlier match can exist and the loop may stop at the first.
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            const TStockNetPrice& kept = m_rows[i];
            if (kept.MatchCode == price.MatchCode && kept.Market == price.Market && kept.Date == price.Date) {
                ProgressForm().AddInfo(u'第' + QString::number(kept.Row) + QStringLiteral("行数据与第") +
                                       QString::number(price.Row) + QStringLiteral(" 行数据相同。"));
                // `kept` refers to the element removed here, so the message has to be built first.
                m_rows.removeAt(i);
                break;
            }
        }
        m_rows.append(price);
    }
    return true;
}

bool TStockNetPriceImport::readFileRows() {
    TDataFileParser& file = File();
    file.First();
    for (int record = 1; !file.Eof(); ++record, file.Next()) {
        QCoreApplication::processEvents();
        TStockNetPrice price;
        if (file.FileType() == TDataFileParser::ftExcel) {
            try {
                // Name, code and net value are mandatory in Excel; failing to read one aborts the
                // whole import, not just this row.
                for (int column = 0; column < 3; ++column) {
                    *fieldOf(price, column) = file.GetField(column).GetValue();
                }
            } catch (const std::exception&) {
                Abort(QStringLiteral("接口文件格式不正确，请检查！"));
                return false;
            }
            // Columns 4 to 7 may be missing.
            for (int column = 3; column < 7; ++column) {
                // Each optional column has its own try, so one missing column does not stop the
                // next from being read. A missing market becomes "6", the others become empty.
                try {
                    *fieldOf(price, column) = file.GetField(column).GetValue();
                } catch (const std::exception&) {
                    *fieldOf(price, column) = column == 3 ? kOtc : QString();
                }
            }
            // Excel records are reported one higher than they are counted: the first record is row
            // 2 in messages. DBF records keep their own number.
            price.Row = record + 1;
        } else {
            if (file.FileType() == TDataFileParser::ftDbf) {
                for (int column = 0; column < 7; ++column) {
                    const QString name = QString::fromLatin1(kColumns[column]);
                    // JJJC, JJDM and SCJZ must exist; a missing one ends the run.
                    *fieldOf(price, column) = column < 3
                                                  ? file.FieldByName(name).GetValue()
                                                  : file.FindField(name, column == 3 ? kOtc : QString())->GetValue();
                }
            }
            price.Row = record;
        }
        // Must come before the duplicate search, which compares the match code and the translated
        // market set by this call. A row refused here is skipped and never reaches CheckRow.
        if (!completeRow(price)) {
            continue;
        }
        // Same rule as for table rows, the last one wins, but the replacement is not reported.
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            const TStockNetPrice& kept = m_rows[i];
            if (kept.MatchCode == price.MatchCode && kept.Market == price.Market && kept.Date == price.Date) {
                m_rows.removeAt(i);
                break;
            }
        }
        m_rows.append(price);
    }
    return true;
}

// Sets the match code and brings the market to the internal market number. Returns false, after a
// message, when the market cannot be resolved.
bool TStockNetPriceImport::completeRow(TStockNetPrice& price) {
    price.MatchCode = m_internalCodes && !price.InternalCode.isEmpty() ? price.InternalCode : price.Code;
    if (price.Market.isEmpty()) {
        price.Market = kOtc;
    }
    // "6" is already the internal number and needs no lookup; any other text goes through
    // FindMarketNo. A market that resolves to something other than "6" is kept here and refused in
    // CheckRow, where it counts as a failure.
    if (price.Market == kOtc) {
        return true;
    }
    QString error;
    const QString market = QmImportPublic::FindMarketNo(price.Market, QString(), error);
    if (!error.isEmpty() || market.isEmpty()) {
        ProgressForm().AddInfo(u'第' + QString::number(price.Row) + QStringLiteral("行为无效数据：") + error);
        return false;
    }
    price.Market = market;
    return true;
}

void TStockNetPriceImport::DecideDates() {
    // Trade date for an offset of -2 from BusinessDate in market "6". If none is found, falling
    // back to BusinessDate makes the test against m_secondDate in BuildRowSQL match nothing new.
    const int second = QmImportPublic::GetTradeDate(BusinessDate.toInt(), -2, kOtc, 2);
    m_secondDate = second > 0 ? QString::number(second) : BusinessDate;
}

// Reports the row and counts one failure. It returns false so that a check can report and leave in
// one statement.
bool TStockNetPriceImport::refuse(const TStockNetPrice& price, const QString& caption, const QString& value,
                                  const QString& message) {
    ProgressForm().AddRowError(price.Row, caption, value, message);
    ProgressForm().AddCount(K::ckFailure, 1);
    return false;
}

// Stops at the first failed check, so a row is counted as a failure once. It also changes the row:
// NetValue is replaced by its normalised form.
bool TStockNetPriceImport::CheckRow(int i) {
    TStockNetPrice& price = m_rows[i];
    if (price.Code.isEmpty() || price.NetValue.isEmpty() || price.Market.isEmpty()) {
        ProgressForm().AddInfo(QStringLiteral("数据有误:第") + QString::number(price.Row) +
                               QStringLiteral("行:数据不完整,必须至少包含基金代码、交易市场和市场价值字段"));
        ProgressForm().AddCount(K::ckFailure, 1);
        return false;
    }
    if (price.InternalCode.size() > 20) {
        return refuse(price, QStringLiteral("用户内部代码"), price.InternalCode,
                      QStringLiteral("用户内部代码不能超过20位"));
    }
    const QString caption = QStringLiteral("市场价值");
    // The length limit applies to the text as read, before normalising, so "1.23000000000000" (16
    // characters) is refused although its value would fit.
    if (price.NetValue.size() > 15 || !QmImportPublic::IsValidFloat(price.NetValue)) {
        return refuse(price, caption, price.NetValue, QStringLiteral("市场价值超出长度范围或不是有效的数字"));
    }
    // Normalised before the range check, so that the number tested is the number written:
    // -0.000000001 turns into "0" and passes, while -0.01 is refused. Later SQL inserts this text
    // without quotes.
    price.NetValue = formatNetValue(price.NetValue.toDouble());
    const double netValue = price.NetValue.toDouble();
    // A unit net value below zero is no price either.
    if (netValue > kNetValueMax || netValue < 0) {
        return refuse(price, caption, price.NetValue, QStringLiteral("市场价值超出数值范围"));
    }
    if (price.Market != kOtc) {
        return refuse(price, QStringLiteral("交易市场"), price.Market, QStringLiteral("交易市场只能是场外(6)"));
    }
    if (price.Name.size() > 100) {
        return refuse(price, QStringLiteral("基金简称"), price.Name, QStringLiteral("基金简称长度超出范围(100)"));
    }
    // An empty date or "0" stands for BusinessDate and is resolved in BuildRowSQL. Any other date
    // must be valid and not later than GetInitDate.
    if (!price.Date.isEmpty() && price.Date != u"0" &&
        (price.Date.size() > 8 || !QmImportPublic::IsValidDateInt(price.Date) ||
         price.Date.toInt() > QmImportPublic::GetInitDate())) {
        return refuse(price, QStringLiteral("交易日期"), price.Date,
                      QStringLiteral("交易日期长度超出范围或不是一个有效日期"));
    }
    if (price.Code.size() > 20) {
        return refuse(price, QStringLiteral("基金代码"), price.Code, QStringLiteral("基金代码长度超出范围(20)"));
    }
    // An empty class is allowed. A given one must belong to asset class "4", the same class that
    // currentSQL and historySQL demand of stored funds and that newFundSQL writes.
    if (!price.StockClass.isEmpty() && StockTypeA(price.Market, price.StockClass).c_asset_class != u"4") {
        return refuse(price, QStringLiteral("证券类别"), price.StockClass, QStringLiteral("证券类别不正确"));
    }
    return true;
}

void TStockNetPriceImport::readClass(const QString& table, const QString& condition, QString& assetClass,
                                     QString& mixedType) {
    // Copies both values out of Query() before another statement can replace them. If no row
    // matches, both are empty, which then fails the callers' test for "4".
    FetchSQL(Query(), QStringLiteral(" select c_asset_class,vc_mixed_type from ") + table + condition);
    const bool found = !Query().GetEof();
    assetClass = found ? Query().FieldByName(QStringLiteral("c_asset_class"))->AsString() : QString();
    mixedType = found ? Query().FieldByName(QStringLiteral("vc_mixed_type"))->AsString() : QString();
}

// Returns the statements for one row, or an empty string when there is nothing to write or the row
// was refused with a message. It expects a row that has passed CheckRow.
QString TStockNetPriceImport::BuildRowSQL(int i) {
    TStockNetPrice& price = m_rows[i];
    // An empty result means the master does not know the fund; this selects between updating it
    // and creating it.
    const QString interCode =
        FetchSQL(Query(), QStringLiteral("select vc_inter_code from tstockinfo where vc_report_code = ") +
                              QuotedStr(price.MatchCode) + QStringLiteral(" and c_market_no = ") +
                              QuotedStr(price.Market))
            .toString();
    const QString date = price.Date.isEmpty() || price.Date == u"0" ? BusinessDate : price.Date;
    QString value = price.NetValue;
    // On the ex-date of a valid '438' action the current price is the net value less the dividend:
    // 1.25 with a dividend of 0.05 gives 1.2. The ex-date is compared with BusinessDate, not with
    // the row's date. Only currentSQL receives this value; history and new funds use the net value
    // as imported.
    if (!interCode.isEmpty()) {
        const QString dividend = QStringLiteral(" from tcorpactioninfo a where a.vc_business_type = '438' and "
                                                "a.c_valid_flag = '1' and a.vc_inter_code =") +
                                 QuotedStr(interCode) + QStringLiteral(" and a.l_ex_date =") + BusinessDate;
        if (FetchSQL(Query(), QStringLiteral("select count(*)") + dividend).toInt() > 0) {
            value =
                NumberLiteral(price.NetValue.toDouble() -
                              FetchSQL(Query(), QStringLiteral("select a.EN_DIVIDEND_PRICE") + dividend).toDouble());
        }
    }
    QString sql;
    // Current tables and history are decided separately. A row of BusinessDate writes only the
    // current tables, an earlier date equal to LastInitDate or m_secondDate can write both, and an
    // older one only the history.
    if (date == BusinessDate || date == LastInitDate || date == m_secondDate) {
        if (!interCode.isEmpty()) {
            sql += currentSQL(price, interCode, date, value);
        } else {
            // The class must be filled before the "M" test and before the security code is
            // generated, as both depend on it.
            if (price.StockClass.isEmpty()) {
                price.StockClass = QStringLiteral("F");
            }
            if (!m_addMissing) {
                ProgressForm().AddRowError(price.Row, QStringLiteral("证券代码,交易市场"),
                                           price.MatchCode + u',' + price.Market,
                                           QStringLiteral("该市场的证券代码在证券资料表中不存在"));
                return QString();
            }
            // A fund code "M…" of an open-end fund stands for the actual code without its "M".
            const bool shortened =
                m_internalCodes && price.Code.startsWith(u'M') && price.Market == kOtc && price.StockClass == u"F";
            // With internal codes on, "M123456" of class "F" gives the actual code "123456". The
            // security code is generated from the shortened form, while the report code stored by
            // newFundSQL remains the match code, so the next import finds the fund again.
            const QString actual = shortened ? price.Code.mid(1) : price.Code;
            const QString code = newInterCode(price, actual, false);
            if (code.isEmpty()) {
                return QString();
            }
            sql += newFundSQL(price, code, actual, BusinessDate.toInt());
        }
    }
    // historySQL appends to `sql`. When it refuses the row, the statements already built for the
    // current tables are dropped as well, so a refused row is not half written.
    if (date.toInt() < BusinessDate.toInt() && !historySQL(price, interCode, date, sql)) {
        return QString();
    }
    return sql;
}

// Returns an empty string when the current tables are to be left alone; the caller still goes on
// to the history part.
QString TStockNetPriceImport::currentSQL(TStockNetPrice& price, const QString& interCode, const QString& date,
                                         const QString& value) {
    QString assetClass;
    QString mixedType;
    readClass(QStringLiteral("tstockinfo"), QStringLiteral(" where vc_inter_code = ") + QuotedStr(interCode),
              assetClass, mixedType);
    const QString row = QStringLiteral("第:") + QString::number(price.Row) + QStringLiteral("行:") + interCode;
    if (assetClass != u"4") {
        ProgressForm().AddInfo(row + QStringLiteral("不是开放式基金,不做导入处理,导入当前表失败."));
        return QString();
    }
    // A row of BusinessDate is always written. One of LastInitDate is written unless the mixed
    // type contains '2', and one of m_secondDate only if it contains 'z'. So type "2" on
    // LastInitDate is skipped with a message, and type "z" on m_secondDate is written.
    const bool written = date == BusinessDate || (date == LastInitDate && !mixedType.contains(u'2')) ||
                         (date == m_secondDate && mixedType.contains(u'z'));
    if (!written) {
        // Falling outside the 'z' case on m_secondDate is normal for other funds and is passed
        // over silently.
        if (date != m_secondDate) {
            ProgressForm().AddInfo(row + QStringLiteral("为货币基金,不做导入处理,导入当前表失败."));
        }
        return QString();
    }
    // The order matters: the master is updated first, then the market row of BusinessDate is
    // deleted, and the statement from GetTableMarketInfoSQL, which is based on tstockinfo, comes
    // last. Ahead of the update it would work on the old price; ahead of the delete its result
    // would be removed.
    return QStringLiteral(" update tstockInfo set en_last_price =") + value + QStringLiteral(", en_avg_price = ") +
           value + nameAndClass(price, QStringLiteral(",vc_stock_name = ")) + QStringLiteral(" where c_market_no = ") +
           QuotedStr(price.Market) + QStringLiteral(" and vc_inter_code = ") + QuotedStr(interCode) +
           QStringLiteral("; ") + QStringLiteral(" delete from tstockmarketinfo ") +
           QStringLiteral(" where vc_inter_code = ") + QuotedStr(interCode) + QStringLiteral(" and l_date = ") +
           BusinessDate + u';' +
           QmImportPublic::GetTableMarketInfoSQL(interCode, QStringLiteral("tstockinfo"), QStringLiteral("1=1"));
}

// Appends the history statements to `sql`. False refuses the whole row; true with `sql` unchanged
// only skips the history and keeps the current part.
bool TStockNetPriceImport::historySQL(TStockNetPrice& price, const QString& interCode, const QString& date,
                                      QString& sql) {
    // Registered before any check, so the date is noted even if the row is refused or skipped
    // below.
    AddHistoryDate(date);
    const QString condition = valuationDateCondition(price, date);
    const int rows = FetchSQL(Query(), QStringLiteral(" select count(*) from thisstockinfo") + condition).toInt();
    QString assetClass;
    QString mixedType;
    readClass(QStringLiteral("thisstockinfo"), condition, assetClass, mixedType);
    if (rows < 1) {
        if (!m_addMissing) {
            ProgressForm().AddRowError(price.Row, QStringLiteral("证券代码,交易市场,日期"),
                                       price.MatchCode + u',' + price.Market + u',' + date,
                                       QStringLiteral("该市场的证券代码在证券历史资料表中不存在"));
            return false;
        }
        if (price.StockClass.isEmpty()) {
            price.StockClass = QStringLiteral("F");
        }
        // The master may already hold this fund while only the history of this date is missing, so
        // newInterCode is told to accept an existing code. The collision test is made here against
        // the history of that date instead.
        const QString code = newInterCode(price, price.Code, true);
        if (code.isEmpty() ||
            FetchSQL(Query(), QStringLiteral(" select count(*) from thisstockinfo where vc_inter_code = ") +
                                  QuotedStr(code) + QStringLiteral(" and l_date = ") + date)
                    .toInt() > 0) {
            if (!code.isEmpty()) {
                ProgressForm().AddInfo(QStringLiteral("数据错误:第") + QString::number(price.Row) +
                                       QStringLiteral("行:") + price.Name + u'(' + price.Code +
                                       QStringLiteral(")生成的证券内码(") + code + QStringLiteral(")已经存在!"));
            }
            return false;
        }
        sql += newFundSQL(price, code, price.Code, date.toInt());
        return true;
    }
    const QString row = QStringLiteral("第:") + QString::number(price.Row) + QStringLiteral("行:");
    if (assetClass != u"4") {
        ProgressForm().AddInfo(row + interCode + QStringLiteral("不是开放式基金,不做导入处理,导入历史表失败."));
        return true;
    }
    // A mixed type with '2' is left out of the history altogether, unlike in currentSQL, where
    // such a fund is still updated for BusinessDate.
    if (mixedType.contains(u'2')) {
        ProgressForm().AddInfo(row + interCode + QStringLiteral("为货币基金,不做导入处理,导入历史表失败."));
        return true;
    }
    // One SET and WHERE text serves both tables, so the history and the market table receive the
    // same price for the same match code, market and date.
    const QString sets =
        QStringLiteral(" set en_last_price = ") + price.NetValue + QStringLiteral(", en_avg_price = ") +
        price.NetValue + nameAndClass(price, QStringLiteral(" ,vc_stock_name = ")) +
        QStringLiteral(" where c_market_no = ") + QuotedStr(price.Market) + QStringLiteral(" and vc_report_code = ") +
        QuotedStr(price.MatchCode) + QStringLiteral(" and l_date = ") + date + QStringLiteral("; ");
    sql += QStringLiteral(" update thisstockInfo") + sets + QStringLiteral(" update tstockmarketinfo") + sets;
    return true;
}

QString TStockNetPriceImport::newInterCode(const TStockNetPrice& price, const QString& code, bool exists) {
    QString interCode;
    QmImportPublic::ReportCodeToInterCode(code, price.Market, price.StockClass, interCode);
    const QString row = QStringLiteral("数据错误:第") + QString::number(price.Row) + QStringLiteral("行:") +
                        price.Name + u'(' + price.Code + u')';
    if (interCode.isEmpty()) {
        ProgressForm().AddInfo(row + QStringLiteral("生成证券内码失败!"));
        return QString();
    }
    // An entry with an empty vc_inter_code means the generated code is still free. The test is
    // skipped when the caller accepts an existing security.
    if (!exists && !StockInfoA(interCode).vc_inter_code.isEmpty()) {
        ProgressForm().AddInfo(row + QStringLiteral("生成的证券内码(") + interCode + QStringLiteral(")已经存在!"));
        return QString();
    }
    return interCode;
}

// Builds the insert for a fund of asset class "4". `date` is BusinessDate for the current tables
// and the row's own date for the history. The class must have been defaulted by the caller.
QString TStockNetPriceImport::newFundSQL(const TStockNetPrice& price, const QString& interCode,
                                         const QString& actualCode, int date) {
    TStockinfoItem item;
    QmImportPublic::InitStockInfoItem(item);
    const QmImportPublic::RLinkCode links =
        QmImportPublic::GetLinkCodes(price.Code, price.Name, price.Market, interCode, true);
    // Without a name the fund code serves as both short and full name.
    const QString name = price.Name.isEmpty() ? price.Code : price.Name;
    item.L_DATE = date;
    item.VC_INTER_CODE = interCode;
    item.C_MARKET_NO = price.Market;
    // The match code, not the plain fund code, because the lookups in BuildRowSQL and
    // valuationDateCondition search vc_report_code by it.
    item.VC_REPORT_CODE = price.MatchCode;
    item.VC_STOCK_NAME = name;
    item.VC_STOCK_FULLNAME = name;
    item.C_STOCK_TYPE = price.StockClass;
    item.C_ASSET_CLASS = QStringLiteral("4");
    item.VC_FROZEN_CODE = links.EntrustFrozenCode;
    item.VC_RELATIVE_FROZEN_CODE = links.EntrustRelaFrozenCode;
    item.VC_ASSIGN_CODE = links.AssignCode;
    item.VC_ASSET_RELATIVE_CODE = links.AssetRelativeCode;
    item.VC_MATCH_RELATIVE1_CODE = links.MatchRelativeCode1;
    item.VC_MATCH_RELATIVE2_CODE = links.MatchRelativeCode2;
    item.EN_LAST_PRICE = price.NetValue.toDouble();
    item.EN_AVG_PRICE = item.EN_LAST_PRICE;
    item.VC_ACTUAL_CODE = actualCode;
    QString sql;
    QmImportPublic::BuildStockInfoSQL(item, sql);
    return sql;
}

void TStockNetPriceImport::AfterRows() {
    if (config().chkHisNetPrice->isChecked()) {
        RefreshHistoryAssets();
    }
    // Skipped when no row succeeded, since no price has changed. A negative result is only
    // reported and does not undo the imported rows.
    if (ProgressForm().Count(K::ckSuccess) > 0) {
        QString error;
        if (RefreshInstructionAdjust(error) < 0) {
            ProgressForm().AddInfo(error);
        }
    }
}
