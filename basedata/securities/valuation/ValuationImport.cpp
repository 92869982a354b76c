// The run shared by the valuation imports.
#include "basedata/securities/valuation/ValuationImport.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include "common/comm/qmCommLog.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/DataFileParse.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostEvents.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"

namespace {

using K = TQmImportDataProgressFrm;

/// The host command under which the host has ShowConfig(0) show the dialog.
constexpr int kConfigCommand = 1001;
/// A block is sent once its text passes this length.
constexpr int kBatchLength = 5000;

// The market is part of the key because the same report code can occur in more than one market.
QString codeKey(const QString& marketNo, const QString& reportCode) {
    return marketNo + u'|' + reportCode;
}

} // namespace

// Fifteen significant digits hide binary rounding, so 0.1 + 0.2 gives "0.3". Where that form would
// use an exponent, the number is written out instead: 0.00001 gives "1e-05" first and "0.00001" in
// the end.
QString NumberLiteral(double value) {
    const QString general = QString::number(value, 'g', 15);
    return general.contains(u'e') ? QString::number(value, 'f', QLocale::FloatingPointShortest) : general;
}

TValuationImport::TValuationImport(QObject* owner, const QString& subtype, TValuationTexts texts)
    : TClsBase(owner), m_subtype(subtype), m_texts(std::move(texts)) {}

TValuationImport::~TValuationImport() = default;

// Takes ownership of both forms and links the window's stop action to this import. Execute writes
// to the progress window from its first steps, so it must be set before a run.
void TValuationImport::SetForms(std::unique_ptr<TQmImportDataConfigform> config,
                                std::unique_ptr<TQmImportDataProgressFrm> progress) {
    m_config = std::move(config);
    m_config->HideBackup();
    m_progress = std::move(progress);
    m_progress->OnStop = [this] { StopImport(); };
}

bool TValuationImport::InitConnection(const QString& connectionText) {
    m_connectionText = connectionText;
    m_query = std::make_unique<TQMADOQuery>(nullptr, UseADO ? QStringLiteral("TADOQuery") : QStringLiteral("TQMQuery"));
    if (UseADO) {
        m_query->SetConnectionString(connectionText);
    } else {
        m_query->SetDatabaseName(connectionText);
    }
    return true;
}

// Throws when InitConnection has not run, so callers need no null test but must be ready for the
// exception.
TQMADOQuery& TValuationImport::Query() const {
    if (!m_query) {
        throw MavuError(QStringLiteral("数据导入初始化失败"));
    }
    return *m_query;
}

// Mode 1 builds a new form and returns whether it was accepted. Mode 0 takes two passes: the first
// posts an event to the host window, and the dialog opens when the call comes again with
// HostCommand at 1001. Mode 0 returns false in every case, so its result says nothing about the
// user's choice.
bool TValuationImport::ShowConfig(int mode) {
    if (mode == 1) {
        m_config = NewConfigForm(1);
        m_config->HideBackup();
        ConfigShown();
        return mavu::host::UiDriver::instance().execDialog(*m_config) == QDialog::Accepted;
    }
    if (mode != 0) {
        return false;
    }
    QWidget* host = ::GetHostMainWindow();
    if (HostCommand != kConfigCommand) {
        if (host) {
            // The event must be on the heap, because Qt's queue takes it over and deletes it.
            QCoreApplication::postEvent(host, new mavu::host::ImportConfigEvent(this, kConfigCommand));
        }
        return false;
    }
    if (!m_config) {
        m_config = NewConfigForm(0);
        m_config->HideBackup();
    }
    ConfigShown();
    const Qt::WindowFlags flags = m_config->windowFlags();
    if (host) {
        // The flags are passed again because setParent without them would turn the dialog into a
        // plain child widget inside the host window.
        m_config->setParent(host, flags);
        host->setEnabled(false);
        // Disabling the host also disables its children, so the dialog has to be enabled again on
        // its own.
        m_config->setEnabled(true);
    }
    mavu::host::UiDriver::instance().execDialog(*m_config);
    if (host) {
        host->setEnabled(true);
        // Takes the form back from the host; as its child it would be deleted together with the
        // host although m_config owns it.
        m_config->setParent(nullptr, flags);
    }
    return false;
}

// Without a form the path is empty. Otherwise the form works it out from the previous and the
// current business date.
void TValuationImport::GetFilePath(QString& path) {
    if (!m_config) {
        path.clear();
        return;
    }
    m_config->RefreshFilePath(GetLastInitDate(Query()), QmImportPublic::GetInitDateStr(&Query()), path);
}

QWidget* TValuationImport::GetConfigForm() {
    return m_config.get();
}

QWidget* TValuationImport::GetProgressForm() {
    return m_progress.get();
}

void TValuationImport::AddRedInfo(const QString& text) {
    // The line count is taken before the text is added, so that a text the log splits into several
    // lines turns red as a whole.
    const int first = int(m_progress->LogLines().size());
    m_progress->AddInfo(text);
    m_progress->MarkLinesRed(first, int(m_progress->LogLines().size()) - 1);
}

// Only reports and records the error; it neither throws nor sets Stopped, so the caller must leave
// the run itself.
void TValuationImport::Abort(const QString& text) {
    AddRedInfo(text);
    LastError = text;
}

void TValuationImport::AddHistoryDate(const QString& date) {
    if (!m_historyDates.contains(date, Qt::CaseInsensitive)) {
        m_historyDates.append(date);
    }
}

// The first call indexes the whole security list, which replaces a search through the list for
// each row. An unknown code gives an empty string. Securities added later stay unknown until the
// index is cleared, by FreeStockInfo or by the next run.
QString TValuationImport::CachedInterCode(const QString& reportCode, const QString& marketNo) {
    if (m_codeIndex.isEmpty()) {
        for (const RStockInfo& stock : StockInfo().GetList()) {
            m_codeIndex.insert(codeKey(stock.c_market_no, stock.vc_report_code), stock.vc_inter_code);
        }
    }
    return m_codeIndex.value(codeKey(marketNo, reportCode));
}

// List and index go together, since an index left behind would keep answering from the old list.
void TValuationImport::FreeStockInfo() {
    StockInfo().invalidate();
    m_codeIndex.clear();
}

// Runs one import: prepare, open the source, read all rows, decide the dates, write, then follow
// up. The result is true once the rows have been gone through and AfterRows has returned; blocks
// the database refused show up in the counts, not in the result. The reset at the top lets the
// same object run again.
bool TValuationImport::Execute() {
    FreeRowList();
    m_batch.clear();
    m_batchCount = 0;
    m_codeIndex.clear();
    Stopped = false;
    LastError.clear();
    SyncPreviousDay = false;
    ValuationDate.clear();
    TQmImportDataProgressFrm& progress = *m_progress;
    progress.StartRun();
    // finish toggles the button back, so the early exits below call it as well.
    progress.ToggleStopButton();
    QString path;
    bool completed = false;
    try {
        BeforeRun();
        GetFilePath(path);
        m_tableSource = m_config->IsDatabaseSource;
        OperatorNo = QmImportPublic::GetLoginOperNo();
        RunStarted();
    } catch (const std::exception& error) {
        Abort(errorMessage(error) + QStringLiteral("导入被终止！"));
        finish();
        return false;
    }
    if (!openSource(path)) {
        finish();
        return false;
    }
    SourceOpened();
    try {
        if (ReadRows()) {
            countRows();
            // Both dates must be known before DecideDates, as DecideSyncPreviousDay compares the
            // valuation date with LastInitDate.
            BusinessDate = QmImportPublic::GetInitDateStr(&Query());
            LastInitDate = GetLastInitDate(Query());
            DecideDates();
            writeRows();
            // A stopped run skips the follow-up work and does not count as completed, even though
            // some blocks may already be committed.
            if (!Stopped) {
                AfterRows();
                completed = true;
            }
        }
    } catch (const std::exception& error) {
        Abort(m_texts.Run + QStringLiteral("异常终止：") + errorMessage(error));
    }
    finish();
    return completed;
}

bool TValuationImport::openSource(const QString& path) {
    if (m_tableSource) {
        try {
            return OpenTableSource();
        } catch (const std::exception& error) {
            Abort(m_texts.Run + QStringLiteral("异常终止：") + errorMessage(error));
            return false;
        }
    }
    try {
        QString sheet;
        m_config->GetSheetName(sheet);
        m_progress->AddInfo(QStringLiteral("要导入的数据文件为:") + path);
        m_file = std::make_unique<TDataFileParser>(path, sheet);
        return true;
    } catch (const std::exception& error) {
        Abort(errorMessage(error) + QStringLiteral("导入被终止！"));
        return false;
    }
}

bool TValuationImport::OpenTableSource() {
    OpenTable(&Query(), m_config->TableName);
    // Tests the state as well, so that a table left closed without an exception also ends the run.
    if (!Query().GetActive()) {
        Abort(m_texts.Run + QStringLiteral("异常终止：数据库表[") + m_config->TableName + QStringLiteral("]无法打开!"));
        return false;
    }
    return true;
}

// Needs the file to be open. An empty header and missing columns end the run with different texts;
// in the second case the fields that were found already have their new index.
bool TValuationImport::MapFieldNames(TValuationFields& fields, const QString& missingEnd) {
    QStringList header;
    m_file->GetHeader(&header);
    const QString missing = SetConfigFieldIndex(fields, header);
    if (!header.isEmpty() && missing.isEmpty()) {
        return true;
    }
    Abort((header.isEmpty() ? QStringLiteral("SetConfigFieldIndex：传入参数无效,无法定位当前导入字段的列名下标,")
                            : QStringLiteral("字段配置界面中 列名 [") + missing + missingEnd) +
          QStringLiteral("导入被终止！"));
    return false;
}

// Calls the reader once per record with the row number a user sees in the file. An Excel sheet has
// its headings in row 1, so its first record is row 2, while a DBF record keeps its own number.
// One record that throws ends the reading, and its own message gives way to the general one.
bool TValuationImport::ReadFileRows(const std::function<void(int row)>& read) {
    TDataFileParser& file = *m_file;
    const bool excel = file.FileType() == TDataFileParser::ftExcel;
    for (int record = 1; !file.Eof(); ++record, file.Next()) {
        if (Stopped) {
            return false;
        }
        // Lets a click on the stop button through; the test at the top of the loop sees it on the
        // next record.
        QCoreApplication::processEvents();
        if (!excel && file.FileType() != TDataFileParser::ftDbf) {
            Abort(QStringLiteral("不支持的接口文件类型！"));
            return false;
        }
        try {
            read(excel ? record + 1 : record);
        } catch (const std::exception&) {
            Abort(QStringLiteral("接口文件格式不正确，请检查！"));
            return false;
        }
    }
    return true;
}

void TValuationImport::countRows() {
    TQmImportDataProgressFrm& progress = *m_progress;
    const int rows = RowCount();
    if (rows > 0) {
        // The last row has index rows - 1, which is the upper end. A single row would make the
        // range 0 to 0, so 1 is used, and writeRows reports 1 for it.
        progress.SetRange(rows == 1 ? 1 : rows - 1, 0);
    }
    progress.AddCount(K::ckTotal, m_tableSource ? Query().GetRecordCount() : m_file->RecordCount());
    progress.AddCount(K::ckValid, rows);
    progress.AddInfo(CountsLine());
    RowsCounted();
}

// Collects the statements of accepted rows and sends them in blocks. A row that CheckRow refuses
// is not counted here; unless CheckRow counts it, finish reports it as not imported. Empty
// statements count as a failure.
void TValuationImport::writeRows() {
    TQmImportDataProgressFrm& progress = *m_progress;
    const int rows = RowCount();
    for (int i = 0; i < rows; ++i) {
        if (Stopped) {
            // The open block is dropped; blocks already sent stay committed.
            m_batch.clear();
            m_batchCount = 0;
            return;
        }
        if (CheckRow(i)) {
            const QString statements = BuildRowSQL(i);
            if (statements.isEmpty()) {
                progress.AddCount(K::ckFailure, 1);
            } else {
                m_batch += statements;
                ++m_batchCount;
            }
        }
        progress.SetProgress(rows == 1 ? 1 : i);
        // Sends after the row that passes the limit: with 2000 characters a row, the third brings
        // 6000 and goes out. The last row sends the rest, even when that row itself was refused.
        if ((m_batch.size() > kBatchLength || i == rows - 1) && !m_batch.isEmpty()) {
            sendBatch();
        }
        QCoreApplication::processEvents();
    }
}

// Sends the collected rows as one anonymous block that commits or rolls back as a whole. One bad
// statement therefore makes all rows of the block count as exceptions, while the run goes on with
// the next block. The raise after the rollback is what lets the error reach the catch here.
void TValuationImport::sendBatch() {
    TQmImportDataProgressFrm& progress = *m_progress;
    const QString block = QStringLiteral(" begin ") + m_batch +
                          QStringLiteral(" commit; exception when others then rollback; raise; end;");
    try {
        ExecuteADOSQL(Query(), block, 20);
        progress.AddCount(K::ckSuccess, m_batchCount);
    } catch (const std::exception& error) {
        AddRedInfo(m_texts.Run + QStringLiteral("出错,详细信息请查看操作日志！"));
        // The window shows a short line; the error text and the complete block go to the operation
        // log.
        QmImportPublic::WriteOperateLog(5, m_texts.Run + QStringLiteral("出错"),
                                        QStringLiteral("错误:") + errorMessage(error) + m_texts.SqlSeparator + block,
                                        Query());
        progress.AddCount(K::ckException, m_batchCount);
    }
    m_batch.clear();
    m_batchCount = 0;
}

// Closes a run after success, failure and stop alike, so it must cope with a source that was not
// opened. The counts are settled first, then logged, and the rows are released after that.
void TValuationImport::finish() {
    TQmImportDataProgressFrm& progress = *m_progress;
    if (!KeepsHistoryDates()) {
        // Imports that keep the dates need them after the run for RefreshHistoryAssets, which
        // clears the list itself.
        m_historyDates.clear();
    }
    // Whatever no other count covers: of 10 rows with 6 successes, 1 failure and 2 exceptions, 1
    // was not imported. RowCount must be read before FreeRowList empties the list.
    progress.AddCount(K::ckNotImported, RowCount() - progress.Count(K::ckSuccess) - progress.Count(K::ckFailure) -
                                            progress.Count(K::ckException));
    if (Stopped) {
        AddRedInfo(m_texts.Run + QStringLiteral("被用户中止！"));
    }
    progress.AddInfo(m_texts.Run + QStringLiteral("结束！"));
    QString statistics;
    progress.ShowStatistics(Stopped ? 1 : 0, statistics);
    const QString text =
        statistics.isEmpty()
            ? m_texts.Detail + QStringLiteral(",导入用户:") + OperatorNo + QStringLiteral(";导入0条信息.")
            : m_texts.Detail + QStringLiteral("详细信息为:导入用户:") + OperatorNo + u';' + statistics;
    try {
        QmImportPublic::WriteOperateLog(5, m_texts.Run, text, Query());
    } catch (const std::exception& error) {
        // A log that cannot be written must not keep the file and the query from being closed
        // below.
        progress.AddInfo(errorMessage(error));
    }
    progress.ShowExportButton(true);
    progress.ToggleStopButton();
    if (m_file) {
        m_file->Close();
        m_file.reset();
    }
    if (m_query && m_query->GetActive()) {
        m_query->Close();
    }
    FreeRowList();
    // Comes last, so an override finds the source closed and the rows gone.
    RunEnded();
}

void TValuationImport::DecideSyncPreviousDay() {
    if (ValuationDate.isEmpty()) {
        AddRedInfo(
            QStringLiteral("导入文件中估值日期为空，无法同步更新前一日证劵资料价格和公允收益率，不影响其他正常的导入"));
        return;
    }
    // Brings a dashed date into the eight-digit form of LastInitDate: yyyy-3-5 becomes yyyy0305. A
    // text that is no date stays as it is and fails the next test.
    if (ValuationDate.contains(u'-')) {
        const QDate date = QDate::fromString(ValuationDate, QStringLiteral("yyyy-M-d"));
        if (date.isValid()) {
            ValuationDate = date.toString(QStringLiteral("yyyyMMdd"));
        }
    }
    if (QmImportPublic::IsValidDateInt(ValuationDate) && ValuationDate == LastInitDate) {
        SyncPreviousDay = true;
        AddRedInfo(QStringLiteral("提示:估值日期[") + ValuationDate +
                   QStringLiteral("]是上一交易日，将同步更新前一日证劵资料价格和公允收益率."));
    } else {
        AddRedInfo(QStringLiteral("提示:估值日期[") + ValuationDate +
                   QStringLiteral("]不是上一交易日，不同步更新前一日证劵资料价格和公允收益率."));
    }
}

// Refreshes each collected trading day and stops at the first failure. The list is cleared either
// way, so the remaining dates are not tried again by a second call. False means a failure or that
// there was nothing to refresh.
bool TValuationImport::RefreshHistoryAssets() {
    if (m_historyDates.isEmpty()) {
        return false;
    }
    TQmImportDataProgressFrm& progress = *m_progress;
    progress.AddInfo(QStringLiteral("当前导入有历史数据,调用存储过程:sp_refresh_hisasset,刷新历史资产,开始..."));
    progress.SetProgress(0);
    progress.SetRange(int(m_historyDates.size()), 0);
    const QStringList dates = m_historyDates;
    bool allDone = true;
    int done = 0;
    for (const QString& date : dates) {
        if (!QmImportPublic::IsMarketTradeDay(date.toInt(), QString())) {
            progress.AddInfo(QStringLiteral("历史日期:") + date + QStringLiteral("不是系统交易日，不刷新历史资产:"));
            // A day without trading does not spoil the result, but the progress does not advance
            // for it either.
            continue;
        }
        if (!refreshHistoryDate(date)) {
            allDone = false;
            break;
        }
        progress.SetProgress(++done);
    }
    m_historyDates.clear();
    progress.AddInfo(QStringLiteral("调用存储过程:sp_refresh_hisasset,刷新历史资产,结束..."));
    return allDone;
}

bool TValuationImport::refreshHistoryDate(const QString& date) {
    // The procedure runs on a query of its own on the parser's database.
    TQMQuery query;
    query.setDatabaseName(Query().GetDatabaseName().isEmpty() ? QmImportPublic::GetMainDatabaseName()
                                                              : Query().GetDatabaseName());
    query.SQL().Add(QStringLiteral(" begin "));
    query.SQL().Add(QStringLiteral(" sp_refresh_hisasset(:l_date_p,:success,:l_error_code); "));
    query.SQL().Add(QStringLiteral(" end; "));
    query.ParamByName(QStringLiteral("l_date_p"))->setAsInteger(date.toInt());
    query.ParamByName(QStringLiteral("success"))->setAsInteger(0);
    query.ParamByName(QStringLiteral("l_error_code"))->setAsInteger(0);
    query.ExecSQL();
    // The procedure reports success as 0, so any other number is a failure and l_error_code holds
    // its reason.
    if (query.ParamByName(QStringLiteral("success"))->AsString().toInt() == 0) {
        return true;
    }
    m_progress->AddInfo(QStringLiteral("调用存储过程：sp_refresh_hisasset,刷新历史资产失败,历史日期:") + date +
                        QStringLiteral(";出错代码:") + query.ParamByName(QStringLiteral("l_error_code"))->AsString());
    return false;
}

// Builds up to two updates for each of two tables. Markets 1 and 2 set just the given column;
// others also set yesterday's close. Market 5 gets a second update for the last and fair price
// unless onlyYesPrice is set, so it yields four statements, or two with the flag. Price, code and
// date go into the text unchanged and must arrive as finished SQL literals.
QString BondPriceSQL(const QString& column, const QString& marketNo, const QString& price, const QString& interCode,
                     const QString& businessDate, bool onlyYesPrice) {
    const bool exchange = marketNo == u"1" || marketNo == u"2";
    const QString sets[] = {exchange ? QStringLiteral(" set ") + column + QStringLiteral(" = ") + price
                                     : QStringLiteral(" set EN_YESTERDAY_CLOSE_PRICE = ") + price +
                                           QStringLiteral(" , ") + column + QStringLiteral(" = ") + price,
                            marketNo == u"5" && !onlyYesPrice ? QStringLiteral(" set EN_LAST_PRICE = ") + price +
                                                                    QStringLiteral(" ,en_fair_price2 = ") + price
                                                              : QString()};
    QString sql;
    for (const QString& table : {QStringLiteral("tstockinfo"), QStringLiteral("tstockmarketinfo")}) {
        // tstockinfo is updated by inter code alone, while tstockmarketinfo is limited to the row
        // of the business date.
        const QString date = table == u"tstockinfo" ? QString() : QStringLiteral(" and l_date = ") + businessDate;
        for (const QString& set : sets) {
            if (!set.isEmpty()) {
                sql += QStringLiteral(" update ") + table + set + QStringLiteral(" where vc_inter_code = ") +
                       interCode + date + u';';
            }
        }
    }
    return sql;
}

// Writes one price into three columns of both history tables for a single date. Unlike
// BondPriceSQL it makes no difference between markets and leaves yesterday's close alone.
QString BondHistoryPriceSQL(const QString& column, const QString& price, const QString& interCode,
                            const QString& valuationDate) {
    const QString where =
        QStringLiteral(" where vc_inter_code = ") + interCode + QStringLiteral(" and l_date = ") + valuationDate + u';';
    return QStringLiteral(" update thisstockinfo set EN_LAST_PRICE = ") + price + QStringLiteral(" , ") + column +
           QStringLiteral(" = ") + price + QStringLiteral(" ,en_fair_price2 = ") + price + where +
           QStringLiteral(" update tstockmarketinfo set EN_LAST_PRICE = ") + price + QStringLiteral(" ,") + column +
           QStringLiteral(" = ") + price + QStringLiteral(" ,en_fair_price2 = ") + price + where;
}
