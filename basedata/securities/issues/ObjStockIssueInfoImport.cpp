#include "basedata/securities/issues/ObjStockIssueInfoImport.h"

#include <QCoreApplication>
#include <QDialog>

#include "basedata/securities/issues/StockIssueInfoImpConfigFrm.h"
#include "basedata/securities/issues/StockIssueInfoImpProgressfrm.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/BlockImportParser.h"
#include "import/DataFileParse.h"
#include "import/ImportRunLog.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/Field.h"
#include "platform/host/UiDriver.h"

namespace {

constexpr int kBlockLength = 5000;
/// Excel sheets and DBF files must hold the first 24 columns (DBF all of them but BHXX and BHSX).
constexpr int kRequiredColumns = 24;

std::unique_ptr<TQMADOQuery> newQuery(bool ado, const QString& connectionText) {
    auto query = std::make_unique<TQMADOQuery>(nullptr, ado ? QStringLiteral("TADOQuery") : QStringLiteral("TQMQuery"));
    if (ado) {
        query->SetConnectionString(connectionText);
    } else {
        query->SetDatabaseName(connectionText);
    }
    return query;
}

bool requiredByName(int index) {
    const QString name = QString::fromLatin1(StockIssueInfoColumns()[size_t(index)].Name);
    return index < kRequiredColumns && name != u"BHXX" && name != u"BHSX";
}

QString block(const QString& statements) {
    return QStringLiteral(" begin ") + statements +
           QStringLiteral(" commit; exception when others then rollback; raise; end;");
}

} // namespace

MAVU_REGISTER_IMPORT(TStockIssueInfoImport)

TStockIssueInfoImport::TStockIssueInfoImport(QObject* owner)
    : TClsBase(owner), m_config(std::make_unique<TStockIssueInfoImpConfigForm>(nullptr, 0)),
      m_progress(std::make_unique<TStockIssueInfoImpProgressForm>()) {
    m_progress->OnStop = [this] { StopImport(); };
    m_config->HideBackup();
}

TStockIssueInfoImport::~TStockIssueInfoImport() = default;

bool TStockIssueInfoImport::InitConnection(const QString& connectionText) {
    m_query = newQuery(UseADO, connectionText);
    m_issuers = newQuery(UseADO, connectionText);
    m_issues = newQuery(UseADO, connectionText);
    return true;
}

bool TStockIssueInfoImport::ShowConfig(int mode) {
    if (mode != 1) {
        return false;
    }
    m_config = std::make_unique<TStockIssueInfoImpConfigForm>(nullptr, 1);
    m_config->HideBackup();
    return mavu::host::UiDriver::instance().execDialog(*m_config) == QDialog::Accepted;
}

void TStockIssueInfoImport::GetFilePath(QString& path) {
    if (!m_config) {
        path.clear();
        return;
    }
    m_config->RefreshFilePath(GetLastInitDate(*m_query), QmImportPublic::GetInitDateStr(), path);
}

QWidget* TStockIssueInfoImport::GetConfigForm() {
    return m_config.get();
}

QWidget* TStockIssueInfoImport::GetProgressForm() {
    return m_progress.get();
}

bool TStockIssueInfoImport::refuse(const StockIssueInfo& row, const QString& caption, const QString& value,
                                   const QString& message) {
    m_progress->AddRowError(row.Row, caption, value, message);
    m_progress->AddCount(TQmImportDataProgressFrm::ckFailure, 1);
    return false;
}

bool TStockIssueInfoImport::refuseRow(const StockIssueInfo& row, const QString& message) {
    m_progress->AddInfo(QStringLiteral("数据错误:第") + QString::number(row.Row) + QStringLiteral("行:") + message);
    m_progress->MarkLastLineRed();
    return false;
}

void TStockIssueInfoImport::keepRow(StockIssueInfo row) {
    TStockIssueInfoImpProgressForm& progress = *m_progress;
    if (!ProcessAll && IsValidDateInt(row.value("JKJZ")) && row.value("JKJZ") < m_businessDate) {
        progress.AddRowError(row.Row, QStringLiteral("证券代码,交易市场"), row.value("ZQDM") + u',' + row.value("SCDM"),
                             QStringLiteral("缴款截止日期小于系统当前日期,不做处理!"));
        return;
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].value("ZQDM") == row.value("ZQDM") && m_rows[i].value("SCDM") == row.value("SCDM")) {
            progress.AddInfo(QStringLiteral("第") + QString::number(m_rows[i].Row) + QStringLiteral("行数据与第") +
                             QString::number(row.Row) + QStringLiteral(" 行数据相同。"));
            m_rows.removeAt(i);
            break;
        }
    }
    m_rows.append(std::move(row));
}

bool TStockIssueInfoImport::readFile(TDataFileParser& file) {
    const auto& columns = StockIssueInfoColumns();
    const bool excel = file.FileType() == TDataFileParser::ftExcel;
    QStringList header;
    file.GetHeader(&header);
    if (excel && header.size() < kRequiredColumns) {
        throw MavuError(QStringLiteral("接口文件格式不正确，请检查！"));
    }
    if (!excel) {
        for (int i = 0; i < kRequiredColumns; ++i) {
            if (requiredByName(i)) {
                file.FieldByName(QString::fromLatin1(columns[size_t(i)].Name));
            }
        }
    }
    int row = excel ? 1 : 0;
    for (file.First(); !file.Eof(); file.Next()) {
        ++row;
        ++m_sourceRows;
        StockIssueInfo info;
        info.Row = row;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (!columns[i].Read) {
                continue;
            }
            const QString name = QString::fromLatin1(columns[i].Name);
            if (excel) {
                info.Cells[name] = int(i) < header.size() ? file.GetField(int(i)).GetValue().trimmed() : QString();
            } else {
                info.Cells[name] = file.FindField(name, QString())->GetValue().trimmed();
            }
        }
        keepRow(std::move(info));
        QCoreApplication::processEvents();
    }
    return true;
}

bool TStockIssueInfoImport::readTable() {
    OpenTable(m_query.get(), m_config->TableName);
    if (!m_query->GetActive()) {
        throw MavuError(QStringLiteral("读取表") + m_config->TableName + QStringLiteral("失败"));
    }
    QHash<QString, TField*> fields;
    for (TField* field : m_query->GetFields()) {
        fields.insert(field->FieldName().toUpper(), field);
    }
    const auto& columns = StockIssueInfoColumns();
    for (int i = 0; i < kRequiredColumns; ++i) {
        if (requiredByName(i) && !fields.contains(QString::fromLatin1(columns[size_t(i)].Name))) {
            throw MavuError(QStringLiteral("找不到字段") + QString::fromLatin1(columns[size_t(i)].Name));
        }
    }
    int row = 0;
    for (m_query->First(); !m_query->GetEof(); m_query->Next()) {
        ++m_sourceRows;
        StockIssueInfo info;
        info.Row = ++row;
        for (const TStockIssueInfoColumn& column : columns) {
            const QString name = QString::fromLatin1(column.Name);
            if (column.Read) {
                TField* field = fields.value(name);
                info.Cells[name] = field ? field->AsString().trimmed() : QString();
            }
        }
        keepRow(std::move(info));
        QCoreApplication::processEvents();
    }
    return true;
}

bool TStockIssueInfoImport::readSource() {
    TStockIssueInfoImpProgressForm& progress = *m_progress;
    if (m_config->IsDatabaseSource) {
        progress.AddInfo(QStringLiteral("正在处理导入数据..."));
        return readTable();
    }
    progress.AddInfo(QStringLiteral("要导入的数据文件为:") + m_path);
    std::unique_ptr<TDataFileParser> file;
    try {
        file = std::make_unique<TDataFileParser>(m_path, m_config->SheetName);
    } catch (const std::exception& error) {
        LastError = errorMessage(error) + QStringLiteral("导入被终止！");
        progress.AddInfo(LastError);
        progress.MarkLastLineRed();
        return false;
    }
    progress.AddInfo(QStringLiteral("正在处理导入数据..."));
    try {
        return readFile(*file);
    } catch (const MavuError& error) {
        if (error.message() != u"接口文件格式不正确，请检查！") {
            throw;
        }
        LastError = error.message();
        progress.AddInfo(LastError);
        progress.MarkLastLineRed();
        return false;
    }
}

void TStockIssueInfoImport::LoadLookups() {
    m_businessDate = QmImportPublic::GetInitDateStr();
    m_issuerIds.clear();
    FetchSQL(*m_issuers, QStringLiteral("select l_issuer_id,vc_issuer_code from TISSUER "));
    for (m_issuers->First(); !m_issuers->GetEof(); m_issuers->Next()) {
        m_issuerIds.insert(m_issuers->GetFields()[1]->AsString(), m_issuers->GetFields()[0]->AsString());
    }
    m_codeLengths.clear();
    FetchSQL(*m_issues, QStringLiteral("select c_market_no,l_length_min,l_length_max from tmarketinfo"));
    for (m_issues->First(); !m_issues->GetEof(); m_issues->Next()) {
        const QList<TField*> fields = m_issues->GetFields();
        m_codeLengths.insert(fields[0]->AsString(), {fields[1]->AsString().toInt(), fields[2]->AsString().toInt()});
    }
    m_issueDates.clear();
    FetchSQL(*m_issues, QStringLiteral("select VC_INTER_CODE,L_PAY_LIMIT_DATE from tstockissueinfo "));
    for (m_issues->First(); !m_issues->GetEof(); m_issues->Next()) {
        m_issueDates.insert(m_issues->GetFields()[0]->AsString(), m_issues->GetFields()[1]->AsString());
    }
}

void TStockIssueInfoImport::runBlock(QString& statements, int& rows) {
    try {
        ExecuteADOSQL(*m_query, block(statements), 20);
        for (const QString& key : m_blockRelated) {
            m_createdRelated.insert(key, true);
        }
        m_progress->AddCount(TQmImportDataProgressFrm::ckSuccess, rows);
    } catch (const std::exception& error) {
        m_progress->AddInfo(QStringLiteral("证券发行信息导入出错,详细信息请查看操作日志！"));
        m_progress->MarkLastLineRed();
        QmImportPublic::WriteOperateLog(
            5, QStringLiteral("证券发行信息导入出错"),
            QStringLiteral("错误:") + errorMessage(error) + QStringLiteral(",出错SQL:") + statements, *m_query);
        m_progress->AddCount(TQmImportDataProgressFrm::ckException, rows);
    }
    // A failed block wrote none of its related securities: a later row creates them again.
    m_blockRelated.clear();
    statements.clear();
    rows = 0;
}

bool TStockIssueInfoImport::Execute() {
    Stopped = false;
    LastError.clear();
    m_rows.clear();
    m_newCodes.clear();
    m_createdRelated.clear();
    m_blockRelated.clear();
    m_sourceRows = 0;
    TStockIssueInfoImpProgressForm& progress = *m_progress;
    progress.StartRun();
    GetFilePath(m_path);
    progress.ToggleStopButton();
    m_businessDate = QmImportPublic::GetInitDateStr();
    ProcessAll = m_config->ProcessAll();
    m_operator = QmImportPublic::GetLoginOperNo();
    bool completed = false;
    try {
        if (!readSource()) {
            finish(false);
            return false;
        }
        progress.SetRange(m_rows.size() < 2 ? 1 : int(m_rows.size()) - 1, 0);
        progress.AddCount(TQmImportDataProgressFrm::ckValid, int(m_rows.size()));
        progress.AddCount(TQmImportDataProgressFrm::ckTotal, m_sourceRows);
        progress.AddInfo(QStringLiteral("导入数据信息预处理结束，开始导入..."));
        LoadLookups();
        QString statements;
        int blockRows = 0;
        for (int i = 0; i < m_rows.size(); ++i) {
            if (Stopped) {
                finish(true);
                return false;
            }
            StockIssueInfo& row = m_rows[i];
            if (CheckRow(row)) {
                const QString sql = BuildRowSQL(row);
                if (sql.isEmpty()) {
                    progress.AddCount(TQmImportDataProgressFrm::ckFailure, 1);
                } else {
                    statements += sql;
                    ++blockRows;
                }
            }
            progress.SetProgress(m_rows.size() < 2 ? 1 : i);
            if (statements.size() > kBlockLength || (i == m_rows.size() - 1 && !statements.isEmpty())) {
                runBlock(statements, blockRows);
            }
            QCoreApplication::processEvents();
        }
        completed = true;
    } catch (const std::exception& error) {
        LastError = QStringLiteral("证券发行信息导入异常终止：") + errorMessage(error);
        const int first = int(progress.LogLines().size());
        progress.AddInfo(LastError);
        progress.MarkLinesRed(first, int(progress.LogLines().size()) - 1);
    }
    finish(false);
    return completed;
}

void TStockIssueInfoImport::finish(bool stopped) {
    TStockIssueInfoImpProgressForm& progress = *m_progress;
    using K = TQmImportDataProgressFrm;
    progress.AddCount(K::ckNotImported, progress.Count(K::ckValid) - progress.Count(K::ckSuccess) -
                                            progress.Count(K::ckFailure) - progress.Count(K::ckException));
    const QString title = QStringLiteral("证券发行信息导入");
    const QString statistics = EndRunLog(progress, title, stopped);
    try {
        QmImportPublic::WriteOperateLog(5, title, RunEndRemarks(title, m_operator, statistics), *m_query);
    } catch (const MavuError& error) {
        progress.AddInfo(error.message());
    }
    progress.ShowExportButton(true);
    progress.ToggleStopButton();
    for (TQMADOQuery* query : {m_query.get(), m_issuers.get(), m_issues.get()}) {
        query->Close();
    }
    m_rows.clear();
}
