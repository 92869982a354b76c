// The share-capital import's run: its connection and options, and the run from staging to the history refresh.
#include "basedata/securities/imports/GBxxRun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include "basedata/securities/imports/qmInDbf_bdo.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "import/ImportRunLog.h"
#include "import/ImportSource.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostInterface.h"

namespace {

const QString kTaskName = QStringLiteral("股本信息导入");
const QString kTitle = QStringLiteral("证券分析数据导入");

/// The staged columns the database-table source delivers, in the order of the insert.
const QString kSourceColumns = QStringLiteral(
    "zqdm,zgb,ltgb,syl,jysc, kdgb,ckjg,rq,zxfl,fxr, gyj,gyj2,ysqy,fxrq,ssrq, ltrq,zgxe,zdxe,pbdm,wxss, "
    "ltdm,gjdm,mgdm,ygdm,zqbz, zcgj,fxgj,mrdw,mcdw,zqlb, zclb,zqjc,zqqc,fkdm,fksc, gzdm,gzsc,cxjg,wtdm,gldm, "
    "pdm1,pdm2,jydm,zdyfl,jyhy, jydywfl,cqtpbz,wsygzql,cbxjygzql, ljxjygzql,hzjybz,zqfezl,ckgz");

QString ms(const QElapsedTimer& timer) {
    return QString::number(timer.elapsed()) + QStringLiteral("毫秒");
}

// The check procedure receives its switches as the texts "1" and "0".
QString flag(bool ticked) {
    return ticked ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// ---- Checking thread ------------------------------------------------------------------------------

void TMonitor::run() {
    // An exception must not leave a thread's run(), so its text is handed over in the shared
    // record, where runCheck() finds it.
    try {
        CheckData2(m_shared);
    } catch (const std::exception& error) {
        m_shared.Error = errorMessage(error);
    }
    // Has to come last and on both paths: runCheck() loops until it is set, and Error must be
    // complete by then.
    m_shared.Done = true;
}

void TMonitor::CheckData2(const TGBxxShared& shared) {
    QmImportPublic::ExecuteSQL(QStringLiteral("select * from tstockinfo_import t "), 20);
    const int rows = QmImportPublic::SharedQuery().RecordCount();
    WriteHostLog(1, QStringLiteral("tstockinfo_import RecordCount:") + QString::number(rows));
    // With nothing staged the procedure is not called.
    if (rows > 0) {
        // The checking thread builds its own query on the connection name and does not use the
        // queries of the run.
        TQMQuery query;
        query.setDatabaseName(shared.ConnectionName);
        query.SQL().Add(QStringLiteral(" begin "));
        query.SQL().Add(
            QStringLiteral(" sp_stock_checkdata(:bImportSJSPrice,:bImportYSQY,:bUnBankImportByCode,:l_error_code); "));
        query.SQL().Add(QStringLiteral(" end; "));
        query.ParamByName(QStringLiteral("bImportSJSPrice"))->setValue(shared.ImportSJSPrice);
        query.ParamByName(QStringLiteral("bImportYSQY"))->setValue(shared.ImportYSQY);
        query.ParamByName(QStringLiteral("bUnBankImportByCode"))->setValue(shared.UnBankImportByCode);
        // The code is not read back here. Findings of the check reach the run as rows of
        // timporterrorlog, exceptions through the shared record.
        query.ParamByName(QStringLiteral("l_error_code"))->setValue(0);
        query.ExecSQL();
    }
    WriteHostLog(1, QStringLiteral("TMonitor  End CheckData2"));
}

// ---- Parser ---------------------------------------------------------------------------------------

TGBxxRun::TGBxxRun(QObject* owner, std::unique_ptr<TParserViews> views)
    : TParserBase(owner, 3, views ? std::move(views) : std::make_unique<TPlainParserViews>(QStringLiteral("3"))) {
    ReadSyncFlag();
}

TGBxxRun::~TGBxxRun() = default;

// A source whose setting cannot be read counts as not synchronous, which makes AddNewStocks()
// refuse new securities instead of ending the import.
void TGBxxRun::ReadSyncFlag() {
    try {
        m_syncUpdate = Source().IsSyncUpdate();
    } catch (const MavuError& error) {
        WriteHostLog(0, error.message());
        m_syncUpdate = false;
    }
}

bool TGBxxRun::InitConnection(const QString& connectionText) {
    if (!TParserBase::InitConnection(connectionText)) {
        return false;
    }
    // The name is kept as text because the checking thread, the file loader and the history
    // refresh each open the database by it.
    m_shared.ConnectionName = UseADO ? GetMainDatabaseName() : connectionText;
    // A new connection starts with the three options off; SetOptions() has to come after it to
    // have an effect.
    SetOptions(false, false, false);
    try {
        m_assignCodes = GetSysParameter(60113, true);
    } catch (const MavuError&) {
        // If parameter 60113 cannot be read, the capital of assigned securities is updated.
        m_assignCodes = true;
    }
    return true;
}

void TGBxxRun::SetOptions(bool sjsBondPrice, bool ysqyAsCode, bool unBankByCode) {
    m_shared.ImportSJSPrice = flag(sjsBondPrice);
    m_shared.ImportYSQY = flag(ysqyAsCode);
    m_shared.UnBankImportByCode = flag(unBankByCode);
}

// Resets the state of the previous run, works inside one try block, and ends in finishRun()
// whether the run succeeded, failed or threw.
bool TGBxxRun::Execute() {
    // The leading 0 keeps the SQL list built from this text from being empty. It matches no row,
    // as rownum starts at 1.
    m_rejected = QStringLiteral("0");
    LastError.clear();
    Stopped = false;
    m_zeroCapital = false;
    m_rowsRead = 0;
    m_rejectedCount = 0;
    m_done.clear();
    m_businessDate = QmImportPublic::GetInitDateStr();
    RunLog().StartRun();
    if (!RunLog().Running()) {
        RunLog().ToggleStopButton();
    }
    bool result = false;
    try {
        // Raises "数据导入初始化失败" before InitConnection.
        query1();
        QString path;
        GetFilePath(path);
        m_databaseSource = Source().IsDatabaseSource;
        ReadOptions();
        WriteHostLog(1, kTitle + QStringLiteral("【读取数据预处理开始】"));
        result = run(path);
    } catch (const std::exception& error) {
        LastError = errorMessage(error);
        RunLog().AddInfo(LastError);
        RunLog().MarkLastLineRed();
    }
    // Stands outside the try block because the form, the file and the queries must be released
    // after an error too.
    finishRun();
    return result;
}

bool TGBxxRun::run(const QString& path) {
    if (m_databaseSource) {
        OpenTable(&query1(), Source().TableName);
    } else {
        RunLog().AddInfo(QStringLiteral("要导入的数据文件为:") + path);
        // The file is opened before the staging tables are emptied, so an unreadable file ends the
        // run with the earlier staged data still in place.
        try {
            m_file = std::make_unique<TDataFileParser>(path, Source().SheetName);
        } catch (const MavuError& error) {
            LastError = error.message() + QStringLiteral("导入被终止！");
            RunLog().AddInfo(LastError);
            RunLog().MarkLastLineRed();
            return false;
        }
    }
    loadIssuers();
    QElapsedTimer timer;
    timer.start();
    if (m_databaseSource) {
        OracleModeImport();
    } else {
        StartTranData2(path);
    }
    WriteHostLog(0, QStringLiteral("从EXCEL导入到数据库中耗时：") + ms(timer));
    // The progress is an estimate, not a measurement: 0 to 19 here plus 0 to 59 after the check
    // gives at most 78, so the bar cannot reach 100 early.
    RunLog().SetProgress(QRandomGenerator::global()->bounded(20));
    // Taken before and after the check. A higher number afterwards, say 4 instead of 3, means that
    // the check has written error lines for this run.
    const int beginCount = loadCount();
    WriteHostLog(1, QStringLiteral("iBeginCount:") + QString::number(beginCount));
    timer.restart();
    if (!runCheck()) {
        return false;
    }
    RunLog().SetProgress(RunLog().Position() + QRandomGenerator::global()->bounded(60));
    const int endCount = loadCount();
    WriteHostLog(1, QStringLiteral("iEndCount:") + QString::number(endCount));
    WriteHostLog(1, QStringLiteral("执行数据校验及更新字段过程：") + ms(timer));
    // New securities are committed before the error list is read, so they remain even if
    // listCheckErrors() then ends the run.
    const TNewStockCounts added = AddNewStocks();
    timer.restart();
    int logged = 0;
    // Without a new load number the list would show the lines of an earlier load.
    if (endCount > beginCount && !listCheckErrors(logged)) {
        return false;
    }
    WriteHostLog(1, QStringLiteral("读取错误日志耗时：") + ms(timer));
    const int valid = FetchSQL(query2(), QStringLiteral("select count(*) from tstockinfo_import")).toInt() +
                      FetchSQL(query2(), QStringLiteral("select count(*) from thisstockinfo_import")).toInt();
    // Example: 100 rows read, 98 valid, 3 rejected, 2 failures, 1 exception and 2 logged lines
    // give 98 - 3 - 2 - 1 = 92 successes, 3 + 2 + 2 = 7 failures and 1 exception; finishRun() is
    // left with 0 not imported.
    RunLog().AddCount(TImportRunLog::ckTotal, m_rowsRead);
    RunLog().AddCount(TImportRunLog::ckValid, valid);
    // Rows the cell check refused stay staged (marked '0') but count as failures alone, never as successes too.
    RunLog().AddCount(TImportRunLog::ckSuccess, valid - m_rejectedCount - added.failures - added.exceptions);
    RunLog().AddCount(TImportRunLog::ckFailure, m_rejectedCount + added.failures + logged);
    RunLog().AddCount(TImportRunLog::ckException, added.exceptions);
    RunLog().SetProgress(100);
    m_historyDates.clear();
    // The dates are collected first and the query closed, so the refresh does not work on an open
    // result.
    query2().OpenSQL(QStringLiteral("select distinct(rq) from thisstockinfo_import "));
    for (query2().First(); !query2().GetEof(); query2().Next()) {
        m_historyDates << query2().GetFields().first()->AsString();
    }
    query2().Close();
    WriteHostLog(1, kTitle + QStringLiteral("【开始刷新历史资产】"));
    timer.restart();
    RefreshHisAsset();
    WriteHostLog(1, kTitle + QStringLiteral("【刷新历史资产完成，耗时：") + ms(timer) + QStringLiteral("】"));
    zeroCapitalCheck();
    return true;
}

// Highest load number of the current day over all tasks, not just this import.
int TGBxxRun::loadCount() {
    return FetchSQL(query2(),
                    QStringLiteral("select max(l_load_count) from timporterrorlog a where a.l_date = sf_init_date"))
        .toInt();
}

void TGBxxRun::loadIssuers() {
    m_issuerByCode.clear();
    m_issuerByName.clear();
    query2().OpenSQL(QStringLiteral("select a.l_issuer_id,a.vc_issuer_name,a.vc_issuer_code from tissuer a "));
    for (query2().First(); !query2().GetEof(); query2().Next()) {
        const QString id = query2().FieldByName(QStringLiteral("l_issuer_id"))->AsString();
        // emplace() keeps the first entry, so with two issuers of the same name or code the one
        // read first supplies the id.
        m_issuerByName.emplace(query2().FieldByName(QStringLiteral("vc_issuer_name"))->AsString(), id);
        m_issuerByCode.emplace(query2().FieldByName(QStringLiteral("vc_issuer_code"))->AsString(), id);
    }
    query2().Close();
}

// In Oracle a truncate commits at once and cannot be rolled back, so the previous staging is gone
// from here on. run() reads its first load number after this, when the old error lines of the task
// are already deleted.
void TGBxxRun::truncateStaging() {
    ExecuteADOSQL(query1(), QStringLiteral("truncate table tstockinfo_import"));
    ExecuteADOSQL(query1(), QStringLiteral("truncate table thisstockinfo_import"));
    ExecuteADOSQL(query1(), QStringLiteral("delete from timporterrorlog where vc_task_name = '股本信息导入'"));
}

void TGBxxRun::StartTranData2(const QString& path) {
    WriteHostLog(0, QStringLiteral("开始执行StartTranData2"));
    truncateStaging();
    // Matches no row and serves as the start to which further conditions are joined with "or".
    m_condition = QStringLiteral("row_num in ('0')");
    QString msg;
    // Stays -1 if the loader throws, so the exception text gets the same red line as a negative
    // result.
    int result = -1;
    try {
        TQMInSertDbf1 loader;
        loader.ShowProcessBar = false;
        loader.DbfName = path;
        loader.DataTableName = QStringLiteral("tstockinfo_import");
        loader.ImpFileMode = TImpFileMode::ifmXls;
        loader.DataBaseName = m_shared.ConnectionName;
        loader.LoadDbfFields();
        loader.OnXlsDataCheck = [this](TQMInSertDbf1* sender, const QString& field, QString& value, int row, int col,
                                       bool& right) { CellCheck(sender, field, value, row, col, right); };
        result = loader.ExecuteInsert(msg);
    } catch (const MavuError& error) {
        msg = error.message();
    }
    WriteHostLog(0, QStringLiteral("开始执行StartTranData2-----------s:") + msg);
    if (result < 0 && !msg.isEmpty()) {
        RunLog().AddInfo(msg);
        RunLog().MarkLastLineRed();
    }
    // Numbers the rows from 1. This must come before the next update, which selects by row_num;
    // AddNewStocks() also uses the number to pick the last row of a code.
    ExecuteADOSQL(query1(), QStringLiteral("update tstockinfo_import a set a.row_num = rownum"));
    // With m_rejected at "0,4,9" the condition reads "row_num in ('0') or row_num in(0,4,9)" and
    // marks rows 4 and 9 with '0'.
    m_condition += QStringLiteral(" or row_num in(") + m_rejected + u')';
    ExecuteADOSQL(query1(), QStringLiteral("update tstockinfo_import a set a.c_check = '0' where ") + m_condition);
    WriteHostLog(1, QStringLiteral("and 条件：") + m_condition);
    // Counted in the table rather than from the text, so a row listed twice counts once.
    m_rejectedCount =
        FetchSQL(query1(), QStringLiteral("select count(*) from tstockinfo_import a where a.c_check = '0'")).toInt();
    query1().Close();
    WriteHostLog(1, QStringLiteral("前台检查错误号：") + m_rejected);
    WriteHostLog(0, QStringLiteral("结束执行StartTranData2"));
}

void TGBxxRun::OracleModeImport() {
    WriteHostLog(0, QStringLiteral("开始执行OracleModeImport"));
    const QString table = Source().TableName;
    // The configured table is the one loaded; its name goes into the statements only as a table of the database.
    if (!IsTableName(query1(), table)) {
        throw MavuError(QStringLiteral("数据库表[") + table + QStringLiteral("]不存在!"));
    }
    truncateStaging();
    // One list serves both sides of the statement, so columns are matched by name and the source
    // table must have all of them.
    ExecuteADOSQL(query1(), QStringLiteral("insert into tstockinfo_import  (") + kSourceColumns +
                                QStringLiteral(")  select ") + kSourceColumns + QStringLiteral(" from ") + table);
    m_rowsRead = FetchSQL(query1(), QStringLiteral("select count(*) from ") + table).toInt();
    query1().Close();
    ExecuteADOSQL(query1(), QStringLiteral("update tstockinfo_import a set a.row_num = rownum"));
    // The cell check belongs to the file loader and does not run on this path, so no rows are
    // rejected.
    m_rejectedCount = 0;
    WriteHostLog(0, QStringLiteral("结束执行OracleModeImport"));
}

bool TGBxxRun::runCheck() {
    // Both fields are cleared before the thread starts; a Done left over from the last run would
    // end the loop at once.
    m_shared.Done = false;
    m_shared.Error.clear();
    TMonitor monitor(m_shared);
    monitor.start();
    while (!m_shared.Done) {
        QCoreApplication::processEvents();
        // Waits up to 5 milliseconds per turn, which keeps the form responsive without using a
        // full processor core.
        monitor.wait(QDeadlineTimer(5));
    }
    // Done is set while run() is still returning. The thread must have ended before its object is
    // destroyed at the end of this method, and before Error is read.
    monitor.wait();
    if (m_shared.Error.isEmpty()) {
        return true;
    }
    LastError = m_shared.Error;
    RunLog().AddInfo(LastError);
    RunLog().MarkLastLineRed();
    return false;
}

// False ends the run, either because the procedure itself failed or because the user stopped the
// listing. logged receives the number of lines shown, which run() adds to the failures.
bool TGBxxRun::listCheckErrors(int& logged) {
    const QString failed =
        FetchSQL(query2(), QStringLiteral("select * from timporterrorlog a where a.vc_error_reason like "
                                          "'%执行存储过程失败%' and a.vc_task_name = '股本信息导入'"))
            .toString();
    // FetchSQL leaves query2 on its result, so the reason can be read from there before the query
    // is closed.
    if (!query2().IsEmpty()) {
        const QString reason = query2().FieldByName(QStringLiteral("vc_error_reason"))->AsString();
        query2().Close();
        LastError = reason;
        RunLog().AddInfo(reason);
        RunLog().MarkLastLineRed();
        return false;
    }
    query2().OpenSQL(QStringLiteral("select * from timporterrorlog a where a.l_date = sf_init_date and l_load_count = "
                                    "(select max(l_load_count) from timporterrorlog a where a.l_date = "
                                    "sf_init_date)"));
    for (query2().First(); !query2().GetEof(); query2().Next()) {
        RunLog().AddInfo(query2().FieldByName(QStringLiteral("vc_error_reason"))->AsString());
        ++logged;
        // Lets a click on the stop button arrive, which the next test then acts on.
        QCoreApplication::processEvents();
        if (Stopped) {
            query2().Close();
            return false;
        }
    }
    query2().Close();
    return true;
}

void TGBxxRun::RefreshHisAsset() {
    if (m_historyDates.isEmpty()) {
        return;
    }
    RunLog().AddInfo(QStringLiteral("当前导入有历史数据,调用存储过程:sp_refresh_hisasset,刷新历史资产,开始..."));
    RunLog().SetRange(std::max(1, int(m_historyDates.size())), 0);
    RunLog().SetProgress(0);
    int done = 0;
    for (const QString& date : m_historyDates) {
        // A skipped day does not move the bar: with 3 dates, one of them not a trading day, it
        // ends at 2 of 3.
        if (!IsMarketTradeDay(date.toInt(), QString())) {
            RunLog().AddInfo(QStringLiteral("历史日期:") + date + QStringLiteral("不是系统交易日，不刷新历史资产:"));
            continue;
        }
        TQMQuery query;
        query.setDatabaseName(m_shared.ConnectionName);
        query.SQL().Add(QStringLiteral(" begin "));
        query.SQL().Add(QStringLiteral(" sp_refresh_hisasset(:l_date_p,:success,:l_error_code); "));
        query.SQL().Add(QStringLiteral(" end; "));
        query.ParamByName(QStringLiteral("l_date_p"))->setValue(date.toInt());
        query.ParamByName(QStringLiteral("success"))->setValue(0);
        query.ParamByName(QStringLiteral("l_error_code"))->setValue(0);
        query.ExecSQL();
        RunLog().SetProgress(++done);
        // Despite its name, the parameter reports success as 0. Another value ends the loop, and
        // the remaining dates are not refreshed.
        if (query.ParamByName(QStringLiteral("success"))->Value().toInt() != 0) {
            RunLog().AddInfo(QStringLiteral("调用存储过程：sp_refresh_hisasset,刷新历史资产失败,历史日期:") + date +
                             QStringLiteral(";出错代码:") +
                             query.ParamByName(QStringLiteral("l_error_code"))->Value().toString());
            break;
        }
    }
    m_historyDates.clear();
    RunLog().AddInfo(QStringLiteral("调用存储过程:sp_refresh_hisasset,刷新历史资产,结束..."));
}

void TGBxxRun::zeroCapitalCheck() {
    // Covers the whole security table for type '1', not just the imported rows, so older records
    // with zero capital are reported as well.
    query2().OpenSQL(QStringLiteral("select t.c_market_no, t.vc_report_code from tstockinfo t where "
                                    "(t.L_TOTAL_AMOUNT=0 or t.l_turnover_amount=0 ) and t.c_stock_type='1' order by "
                                    "t.c_market_no, t.vc_report_code"));
    QString line = QStringLiteral("以下证券的总股本或者流通股本为0,请检查数据是否正确！格式[市场,代码]:");
    for (query2().First(); !query2().GetEof(); query2().Next()) {
        m_zeroCapital = true;
        line += QStringLiteral(",[") + query2().FieldByName(QStringLiteral("c_market_no"))->AsString() + u',' +
                query2().FieldByName(QStringLiteral("vc_report_code"))->AsString() + u']';
    }
    query2().Close();
    if (m_zeroCapital) {
        RunLog().AddInfo(line);
    }
}

// Closes the log and writes the operation record. It must not depend on the run having got far,
// since Execute() calls it after errors too.
void TGBxxRun::finishRun() {
    m_shared.Done = false;
    using Kind = TImportRunLog::TCountKind;
    TImportRunLog& form = RunLog();
    // The remainder of the rows read. It needs the other three counts, so it is set after them and
    // before EndRunLog() receives the form.
    form.AddCount(Kind::ckNotImported, m_rowsRead - form.Count(Kind::ckSuccess) - form.Count(Kind::ckFailure) -
                                           form.Count(Kind::ckException));
    const QString statistics = EndRunLog(form, kTitle, Stopped);
    if (m_zeroCapital) {
        form.AddInfo(QStringLiteral(" 股票中存在股本为0的证券，具体请看导入的详细日志!"));
        form.MarkLastLineRed();
    }
    const QString oper = QmImportPublic::GetLoginOperNo();
    // An error here is shown in the log and not passed on, so that the button is still reset and
    // the queries are still closed.
    try {
        QmImportPublic::WriteOperateLog(5, kTitle, RunEndRemarks(kTitle, oper, statistics), query1());
    } catch (const MavuError& error) {
        form.AddInfo(error.message());
    }
    form.ShowExportButton(true);
    // Counterpart to the toggle in Execute(); the test keeps a form that is no longer running from
    // being switched back on.
    if (form.Running()) {
        form.ToggleStopButton();
    }
    m_file.reset();
    CloseQueries();
}
