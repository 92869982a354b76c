// The share-capital import: its forms and connection, and the run from staging to the history refresh.
#include "basedata/securities/imports/ObjGBxxImport.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>

#include "basedata/securities/imports/GBxxConfigfrm.h"
#include "basedata/securities/imports/GBxxImpProgressFrm.h"
#include "basedata/securities/imports/qmInDbf_bdo.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "import/ImportRunLog.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostEvents.h"
#include "platform/host/HostInterface.h"
#include "platform/host/UiDriver.h"

namespace {

const QString kTaskName = QStringLiteral("股本信息导入");
const QString kTitle = QStringLiteral("证券分析数据导入");
const QString kStopCaption = QStringLiteral("中止(&I)");
/// The command of the host message (1231) that asks the host to show a parser's configuration.
constexpr int kConfigCommand = 1001;

/// The staged columns the database-table source delivers, in the order of the insert.
const QString kSourceColumns = QStringLiteral(
    "zqdm,zgb,ltgb,syl,jysc, kdgb,ckjg,rq,zxfl,fxr, gyj,gyj2,ysqy,fxrq,ssrq, ltrq,zgxe,zdxe,pbdm,wxss, "
    "ltdm,gjdm,mgdm,ygdm,zqbz, zcgj,fxgj,mrdw,mcdw,zqlb, zclb,zqjc,zqqc,fkdm,fksc, gzdm,gzsc,cxjg,wtdm,gldm, "
    "pdm1,pdm2,jydm,zdyfl,jyhy, jydywfl,cqtpbz,wsygzql,cbxjygzql, ljxjygzql,hzjybz,zqfezl,ckgz");

QString ms(const QElapsedTimer& timer) {
    return QString::number(timer.elapsed()) + QStringLiteral("毫秒");
}

QString flag(bool ticked) {
    return ticked ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

MAVU_REGISTER_IMPORT(TGBxxImport)

// ---- Checking thread ------------------------------------------------------------------------------

void TMonitor::run() {
    try {
        CheckData2(m_shared);
    } catch (const std::exception& error) {
        m_shared.Error = errorMessage(error);
    }
    m_shared.Done = true;
}

void TMonitor::CheckData2(const TGBxxShared& shared) {
    QmImportPublic::ExecuteSQL(QStringLiteral("select * from tstockinfo_import t "), 20);
    const int rows = QmImportPublic::SharedQuery().RecordCount();
    WriteHostLog(1, QStringLiteral("tstockinfo_import RecordCount:") + QString::number(rows));
    if (rows > 0) {
        TQMQuery query;
        query.setDatabaseName(shared.ConnectionName);
        query.SQL().Add(QStringLiteral(" begin "));
        query.SQL().Add(
            QStringLiteral(" sp_stock_checkdata(:bImportSJSPrice,:bImportYSQY,:bUnBankImportByCode,:l_error_code); "));
        query.SQL().Add(QStringLiteral(" end; "));
        query.ParamByName(QStringLiteral("bImportSJSPrice"))->setValue(shared.ImportSJSPrice);
        query.ParamByName(QStringLiteral("bImportYSQY"))->setValue(shared.ImportYSQY);
        query.ParamByName(QStringLiteral("bUnBankImportByCode"))->setValue(shared.UnBankImportByCode);
        query.ParamByName(QStringLiteral("l_error_code"))->setValue(0);
        query.ExecSQL();
    }
    WriteHostLog(1, QStringLiteral("TMonitor  End CheckData2"));
}

// ---- Parser ---------------------------------------------------------------------------------------

TGBxxImport::TGBxxImport(QObject* owner)
    : TClsBase(owner), m_config(std::make_unique<TGBxxConfigform>(nullptr, 0)),
      m_progress(std::make_unique<TGBxxImpProgressForm>()) {
    m_progress->OnStop = [this] { Stopped = true; };
    readSyncFlag();
}

TGBxxImport::~TGBxxImport() = default;

void TGBxxImport::readSyncFlag() {
    try {
        m_syncUpdate = m_config->IsSyncUpdate();
    } catch (const MavuError& error) {
        WriteHostLog(0, error.message());
        m_syncUpdate = false;
    }
}

bool TGBxxImport::InitConnection(const QString& connectionText) {
    const QString kind = UseADO ? QStringLiteral("TADOQuery") : QStringLiteral("TQMQuery");
    if (UseADO) {
        m_connection = std::make_unique<TADOConnection>();
        m_connection->SetConnectionString(connectionText);
    }
    for (std::unique_ptr<TQMADOQuery>* query : {&m_query1, &m_query2, &m_query3}) {
        *query = std::make_unique<TQMADOQuery>(nullptr, kind);
        if (UseADO) {
            (*query)->SetConnection(m_connection.get());
        } else {
            (*query)->SetDatabaseName(connectionText);
        }
    }
    m_shared.ConnectionName = UseADO ? GetMainDatabaseName() : connectionText;
    m_shared.ImportSJSPrice = m_shared.ImportYSQY = m_shared.UnBankImportByCode = flag(false);
    try {
        m_assignCodes = GetSysParameter(60113, true);
    } catch (const MavuError&) {
        m_assignCodes = true;
    }
    return true;
}

bool TGBxxImport::ShowConfig(int mode) {
    if (mode == 1) {
        m_config = std::make_unique<TGBxxConfigform>(nullptr, 1);
        readSyncFlag();
        m_config->ShowAddStockMode(m_syncUpdate);
        return mavu::host::UiDriver::instance().execDialog(*m_config) == QDialog::Accepted;
    }
    if (HostCommand == kConfigCommand) {
        mavu::host::UiDriver::instance().execDialog(*m_config);
    } else if (QWidget* host = ::GetHostMainWindow()) {
        QCoreApplication::postEvent(host, new mavu::host::ImportConfigEvent(this, kConfigCommand));
    }
    return false;
}

void TGBxxImport::GetFilePath(QString& path) {
    path.clear();
    if (m_config) {
        m_config->RefreshFilePath(QString(), QmImportPublic::GetInitDateStr(), path);
    }
}

QWidget* TGBxxImport::GetConfigForm() {
    return m_config.get();
}

QWidget* TGBxxImport::GetProgressForm() {
    return m_progress.get();
}

bool TGBxxImport::Execute() {
    m_rejected = QStringLiteral("0");
    LastError.clear();
    Stopped = false;
    m_zeroCapital = false;
    m_rowsRead = 0;
    m_rejectedCount = 0;
    m_done.clear();
    m_businessDate = QmImportPublic::GetInitDateStr();
    m_progress->StartRun();
    if (m_progress->btnStop->text() != kStopCaption) {
        m_progress->ToggleStopButton();
    }
    bool result = false;
    try {
        if (!m_query1) {
            throw MavuError(QStringLiteral("数据导入初始化失败"));
        }
        QString path;
        GetFilePath(path);
        m_databaseSource = m_config->IsDatabaseSource;
        m_shared.ImportSJSPrice = flag(m_config->ckImportSJSBondPrice->isChecked());
        m_shared.ImportYSQY = flag(m_config->ckImportYSQYasCode->isChecked());
        m_shared.UnBankImportByCode = flag(m_config->chUnBankImportByCode->isChecked());
        WriteHostLog(1, kTitle + QStringLiteral("【读取数据预处理开始】"));
        result = run(path);
    } catch (const std::exception& error) {
        LastError = errorMessage(error);
        m_progress->AddInfo(LastError);
        m_progress->MarkLastLineRed();
    }
    finishRun();
    return result;
}

bool TGBxxImport::run(const QString& path) {
    if (m_databaseSource) {
        OpenTable(m_query1.get(), m_config->TableName);
    } else {
        m_progress->AddInfo(QStringLiteral("要导入的数据文件为:") + path);
        try {
            m_file = std::make_unique<TDataFileParser>(path, m_config->SheetName);
        } catch (const MavuError& error) {
            LastError = error.message() + QStringLiteral("导入被终止！");
            m_progress->AddInfo(LastError);
            m_progress->MarkLastLineRed();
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
    m_progress->SetProgress(QRandomGenerator::global()->bounded(20));
    const int beginCount = loadCount();
    WriteHostLog(1, QStringLiteral("iBeginCount:") + QString::number(beginCount));
    timer.restart();
    if (!runCheck()) {
        return false;
    }
    m_progress->SetProgress(m_progress->Position() + QRandomGenerator::global()->bounded(60));
    const int endCount = loadCount();
    WriteHostLog(1, QStringLiteral("iEndCount:") + QString::number(endCount));
    WriteHostLog(1, QStringLiteral("执行数据校验及更新字段过程：") + ms(timer));
    const TNewStockCounts added = AddNewStocks();
    timer.restart();
    int logged = 0;
    if (endCount > beginCount && !listCheckErrors(logged)) {
        return false;
    }
    WriteHostLog(1, QStringLiteral("读取错误日志耗时：") + ms(timer));
    const int valid = FetchSQL(*m_query2, QStringLiteral("select count(*) from tstockinfo_import")).toInt() +
                      FetchSQL(*m_query2, QStringLiteral("select count(*) from thisstockinfo_import")).toInt();
    m_progress->AddCount(TQmImportDataProgressFrm::ckTotal, m_rowsRead);
    m_progress->AddCount(TQmImportDataProgressFrm::ckValid, valid);
    // Rows the cell check refused stay staged (marked '0') but count as failures alone, never as successes too.
    m_progress->AddCount(TQmImportDataProgressFrm::ckSuccess,
                         valid - m_rejectedCount - added.failures - added.exceptions);
    m_progress->AddCount(TQmImportDataProgressFrm::ckFailure, m_rejectedCount + added.failures + logged);
    m_progress->AddCount(TQmImportDataProgressFrm::ckException, added.exceptions);
    m_progress->SetProgress(100);
    m_historyDates.clear();
    m_query2->OpenSQL(QStringLiteral("select distinct(rq) from thisstockinfo_import "));
    for (m_query2->First(); !m_query2->GetEof(); m_query2->Next()) {
        m_historyDates << m_query2->GetFields().first()->AsString();
    }
    m_query2->Close();
    WriteHostLog(1, kTitle + QStringLiteral("【开始刷新历史资产】"));
    timer.restart();
    RefreshHisAsset();
    WriteHostLog(1, kTitle + QStringLiteral("【刷新历史资产完成，耗时：") + ms(timer) + QStringLiteral("】"));
    zeroCapitalCheck();
    return true;
}

int TGBxxImport::loadCount() {
    return FetchSQL(*m_query2,
                    QStringLiteral("select max(l_load_count) from timporterrorlog a where a.l_date = sf_init_date"))
        .toInt();
}

void TGBxxImport::loadIssuers() {
    m_issuerByCode.clear();
    m_issuerByName.clear();
    m_query2->OpenSQL(QStringLiteral("select a.l_issuer_id,a.vc_issuer_name,a.vc_issuer_code from tissuer a "));
    for (m_query2->First(); !m_query2->GetEof(); m_query2->Next()) {
        const QString id = m_query2->FieldByName(QStringLiteral("l_issuer_id"))->AsString();
        m_issuerByName.emplace(m_query2->FieldByName(QStringLiteral("vc_issuer_name"))->AsString(), id);
        m_issuerByCode.emplace(m_query2->FieldByName(QStringLiteral("vc_issuer_code"))->AsString(), id);
    }
    m_query2->Close();
}

void TGBxxImport::truncateStaging() {
    ExecuteADOSQL(*m_query1, QStringLiteral("truncate table tstockinfo_import"));
    ExecuteADOSQL(*m_query1, QStringLiteral("truncate table thisstockinfo_import"));
    ExecuteADOSQL(*m_query1, QStringLiteral("delete from timporterrorlog where vc_task_name = '股本信息导入'"));
}

void TGBxxImport::StartTranData2(const QString& path) {
    WriteHostLog(0, QStringLiteral("开始执行StartTranData2"));
    truncateStaging();
    m_condition = QStringLiteral("row_num in ('0')");
    QString msg;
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
        m_progress->AddInfo(msg);
        m_progress->MarkLastLineRed();
    }
    ExecuteADOSQL(*m_query1, QStringLiteral("update tstockinfo_import a set a.row_num = rownum"));
    m_condition += QStringLiteral(" or row_num in(") + m_rejected + u')';
    ExecuteADOSQL(*m_query1, QStringLiteral("update tstockinfo_import a set a.c_check = '0' where ") + m_condition);
    WriteHostLog(1, QStringLiteral("and 条件：") + m_condition);
    m_rejectedCount =
        FetchSQL(*m_query1, QStringLiteral("select count(*) from tstockinfo_import a where a.c_check = '0'")).toInt();
    m_query1->Close();
    WriteHostLog(1, QStringLiteral("前台检查错误号：") + m_rejected);
    WriteHostLog(0, QStringLiteral("结束执行StartTranData2"));
}

void TGBxxImport::OracleModeImport() {
    WriteHostLog(0, QStringLiteral("开始执行OracleModeImport"));
    const QString table = m_config->TableName;
    // The configured table is the one loaded; its name goes into the statements only as a table of the database.
    if (!IsTableName(*m_query1, table)) {
        throw MavuError(QStringLiteral("数据库表[") + table + QStringLiteral("]不存在!"));
    }
    truncateStaging();
    ExecuteADOSQL(*m_query1, QStringLiteral("insert into tstockinfo_import  (") + kSourceColumns +
                                 QStringLiteral(")  select ") + kSourceColumns + QStringLiteral(" from ") + table);
    m_rowsRead = FetchSQL(*m_query1, QStringLiteral("select count(*) from ") + table).toInt();
    m_query1->Close();
    ExecuteADOSQL(*m_query1, QStringLiteral("update tstockinfo_import a set a.row_num = rownum"));
    m_rejectedCount = 0;
    WriteHostLog(0, QStringLiteral("结束执行OracleModeImport"));
}

bool TGBxxImport::runCheck() {
    m_shared.Done = false;
    m_shared.Error.clear();
    TMonitor monitor(m_shared);
    monitor.start();
    while (!m_shared.Done) {
        QCoreApplication::processEvents();
        monitor.wait(QDeadlineTimer(5));
    }
    monitor.wait();
    if (m_shared.Error.isEmpty()) {
        return true;
    }
    LastError = m_shared.Error;
    m_progress->AddInfo(LastError);
    m_progress->MarkLastLineRed();
    return false;
}

bool TGBxxImport::listCheckErrors(int& logged) {
    const QString failed =
        FetchSQL(*m_query2, QStringLiteral("select * from timporterrorlog a where a.vc_error_reason like "
                                           "'%执行存储过程失败%' and a.vc_task_name = '股本信息导入'"))
            .toString();
    if (!m_query2->IsEmpty()) {
        const QString reason = m_query2->FieldByName(QStringLiteral("vc_error_reason"))->AsString();
        m_query2->Close();
        LastError = reason;
        m_progress->AddInfo(reason);
        m_progress->MarkLastLineRed();
        return false;
    }
    m_query2->OpenSQL(QStringLiteral("select * from timporterrorlog a where a.l_date = sf_init_date and l_load_count = "
                                     "(select max(l_load_count) from timporterrorlog a where a.l_date = "
                                     "sf_init_date)"));
    for (m_query2->First(); !m_query2->GetEof(); m_query2->Next()) {
        m_progress->AddInfo(m_query2->FieldByName(QStringLiteral("vc_error_reason"))->AsString());
        ++logged;
        QCoreApplication::processEvents();
        if (Stopped) {
            m_query2->Close();
            return false;
        }
    }
    m_query2->Close();
    return true;
}

void TGBxxImport::RefreshHisAsset() {
    if (m_historyDates.isEmpty()) {
        return;
    }
    m_progress->AddInfo(QStringLiteral("当前导入有历史数据,调用存储过程:sp_refresh_hisasset,刷新历史资产,开始..."));
    m_progress->SetRange(std::max(1, int(m_historyDates.size())), 0);
    m_progress->SetProgress(0);
    int done = 0;
    for (const QString& date : m_historyDates) {
        if (!IsMarketTradeDay(date.toInt(), QString())) {
            m_progress->AddInfo(QStringLiteral("历史日期:") + date + QStringLiteral("不是系统交易日，不刷新历史资产:"));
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
        m_progress->SetProgress(++done);
        if (query.ParamByName(QStringLiteral("success"))->Value().toInt() != 0) {
            m_progress->AddInfo(QStringLiteral("调用存储过程：sp_refresh_hisasset,刷新历史资产失败,历史日期:") + date +
                                QStringLiteral(";出错代码:") +
                                query.ParamByName(QStringLiteral("l_error_code"))->Value().toString());
            break;
        }
    }
    m_historyDates.clear();
    m_progress->AddInfo(QStringLiteral("调用存储过程:sp_refresh_hisasset,刷新历史资产,结束..."));
}

void TGBxxImport::zeroCapitalCheck() {
    m_query2->OpenSQL(QStringLiteral("select t.c_market_no, t.vc_report_code from tstockinfo t where "
                                     "(t.L_TOTAL_AMOUNT=0 or t.l_turnover_amount=0 ) and t.c_stock_type='1' order by "
                                     "t.c_market_no, t.vc_report_code"));
    QString line = QStringLiteral("以下证券的总股本或者流通股本为0,请检查数据是否正确！格式[市场,代码]:");
    for (m_query2->First(); !m_query2->GetEof(); m_query2->Next()) {
        m_zeroCapital = true;
        line += QStringLiteral(",[") + m_query2->FieldByName(QStringLiteral("c_market_no"))->AsString() + u',' +
                m_query2->FieldByName(QStringLiteral("vc_report_code"))->AsString() + u']';
    }
    m_query2->Close();
    if (m_zeroCapital) {
        m_progress->AddInfo(line);
    }
}

void TGBxxImport::finishRun() {
    m_shared.Done = false;
    using Kind = TQmImportDataProgressFrm::TCountKind;
    TGBxxImpProgressForm& form = *m_progress;
    form.AddCount(Kind::ckNotImported, m_rowsRead - form.Count(Kind::ckSuccess) - form.Count(Kind::ckFailure) -
                                           form.Count(Kind::ckException));
    const QString statistics = EndRunLog(form, kTitle, Stopped);
    if (m_zeroCapital) {
        form.AddInfo(QStringLiteral(" 股票中存在股本为0的证券，具体请看导入的详细日志!"));
        form.MarkLastLineRed();
    }
    const QString oper = QmImportPublic::GetLoginOperNo();
    try {
        if (m_query1) {
            QmImportPublic::WriteOperateLog(5, kTitle, RunEndRemarks(kTitle, oper, statistics), *m_query1);
        }
    } catch (const MavuError& error) {
        form.AddInfo(error.message());
    }
    form.ShowExportButton(true);
    if (form.btnStop->text() == kStopCaption) {
        form.ToggleStopButton();
    }
    m_file.reset();
    for (TQMADOQuery* query : {m_query1.get(), m_query2.get(), m_query3.get()}) {
        if (query) {
            query->Close();
        }
    }
}
