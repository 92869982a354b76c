// The import parsers' shared frame: configuration, progress and the import run.
#include "import/ImportParser.h"

#include <functional>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QLabel>

#include "common/QMADOQuery.h"
#include "import/DataFileParse.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/host/HostEvents.h"
#include "platform/host/UiDriver.h"
#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"

namespace {

/// The command of the host message (1231) that asks the host to show a parser's configuration.
constexpr int kConfigCommand = 1001;
/// Milliseconds between two turns of the event loop during a run.
constexpr qint64 kEventInterval = 20;
/// The clock is read every this many rows.
constexpr int kClockRows = 16;

/// The rows of a run in one transaction of the parser's database, so that a row costs no commit of its own;
/// each row's statement still fails alone. The rows written are kept however the run ends: Commit raises a
/// failed commit, and a run that raised commits on the way out.
class RunTransaction {
public:
    explicit RunTransaction(mavu::sql::Database& database) : m_database(&database) { m_database->begin(); }
    ~RunTransaction() {
        try {
            Commit();
        } catch (const std::exception&) {
            // The run's own error is on its way to the operator.
        }
    }
    void Commit() {
        if (m_database) {
            std::exchange(m_database, nullptr)->commit();
        }
    }
    RunTransaction(const RunTransaction&) = delete;
    RunTransaction& operator=(const RunTransaction&) = delete;

private:
    mavu::sql::Database* m_database;
};

/// Keeps a host window disabled, and a dialog over it, for a scope.
class HostWindowLock {
public:
    HostWindowLock(QWidget* host, QDialog& dialog) : m_host(host), m_dialog(dialog), m_flags(dialog.windowFlags()) {
        m_dialog.setParent(host, m_flags);
        m_host->setEnabled(false);
        // A window stays usable over a disabled parent once enabled itself.
        m_dialog.setEnabled(true);
    }
    ~HostWindowLock() {
        m_host->setEnabled(true);
        m_dialog.setParent(nullptr, m_flags);
    }
    HostWindowLock(const HostWindowLock&) = delete;
    HostWindowLock& operator=(const HostWindowLock&) = delete;

private:
    QWidget* m_host;
    QDialog& m_dialog;
    Qt::WindowFlags m_flags;
};

} // namespace

TImportParser::TImportParser(QObject* owner, const QString& subtype, const QString& title)
    : TClsBase(owner), m_subtype(subtype), m_config(newConfig(0)),
      m_progress(std::make_unique<TQmImportDataProgressFrm>()) {
    m_progress->lblTitle->setText(title);
    m_progress->OnStop = [this] { Stopped = true; };
}

TImportParser::~TImportParser() = default;

std::unique_ptr<TQmImportDataConfigform> TImportParser::newConfig(std::uint8_t mode) const {
    return std::make_unique<TQmImportDataConfigform>(nullptr, mode, m_subtype, QStringLiteral("9"));
}

bool TImportParser::InitConnection(const QString& connectionText) {
    try {
        m_query =
            std::make_unique<TQMADOQuery>(nullptr, UseADO ? QStringLiteral("TADOQuery") : QStringLiteral("TQMQuery"));
        if (UseADO) {
            m_connection = std::make_unique<TADOConnection>();
            m_connection->SetConnectionString(connectionText);
            m_query->SetConnection(m_connection.get());
        } else {
            m_query->SetDatabaseName(connectionText);
        }
        return true;
    } catch (const std::exception&) {
        m_query.reset();
        return false;
    }
}

TQMADOQuery& TImportParser::Query() const {
    if (!m_query) {
        throw MavuError(QStringLiteral("数据导入初始化失败"));
    }
    return *m_query;
}

mavu::sql::Database& TImportParser::Database() const {
    const TQMADOQuery& query = Query();
    if (m_connection) {
        return m_connection->database();
    }
    TQMDataBase* component = TQMDataBase::find(query.GetDatabaseName());
    if (!component) {
        throw mavu::sql::SqlError(QStringLiteral("Database '%1' not found").arg(query.GetDatabaseName()));
    }
    return component->database();
}

bool TImportParser::ShowConfig(int mode) {
    if (mode == 1) {
        m_config = newConfig(1);
        return mavu::host::UiDriver::instance().execDialog(*m_config) == QDialog::Accepted;
    }
    if (HostCommand == kConfigCommand) {
        showConfigOverHost();
    } else if (QWidget* host = ::GetHostMainWindow()) {
        QCoreApplication::postEvent(host, new mavu::host::ImportConfigEvent(this, kConfigCommand));
    }
    return false;
}

void TImportParser::showConfigOverHost() {
    if (!m_config) {
        m_config = newConfig(0);
    }
    std::optional<HostWindowLock> lock;
    if (QWidget* host = ::GetHostMainWindow()) {
        lock.emplace(host, *m_config);
    }
    mavu::host::UiDriver::instance().execDialog(*m_config);
}

void TImportParser::GetFilePath(QString& path) {
    m_config->RefreshFilePath(GetLastInitDate(m_config->Query()), QmImportPublic::GetInitDateStr(), path);
}

QWidget* TImportParser::GetConfigForm() {
    return m_config.get();
}

QWidget* TImportParser::GetProgressForm() {
    return m_progress.get();
}

bool TImportParser::Execute() {
    TQmImportDataProgressFrm& progress = *m_progress;
    Stopped = false;
    progress.ToggleStopButton();
    progress.StartRun();
    try {
        QString path;
        GetFilePath(path);
        if (m_config->IsBackupChecked()) {
            QString backupName;
            QString error;
            if (BackupImportFile(BackupFolder(), path, backupName, error) != 0) {
                progress.AddInfo(error);
            }
        }
        runSource(path);
    } catch (const std::exception& error) {
        LastError = errorMessage(error);
        progress.AddInfo(LastError);
        progress.MarkLastLineRed();
    }
    const int imported = progress.Count(TQmImportDataProgressFrm::ckSuccess);
    QString statistics;
    progress.ShowStatistics(0, statistics);
    try {
        QmImportPublic::WriteOperateLog(5, progress.lblTitle->text(), statistics, Query());
    } catch (const MavuError& error) {
        progress.AddInfo(error.message());
    }
    progress.ShowExportButton(true);
    progress.ToggleStopButton();
    m_config->ClearOneTimePath();
    if (imported > 0 && !RefreshText().isEmpty()) {
        QmImportPublic::SysSendMsg(RefreshText(), false, 0);
    }
    return imported > 0;
}

void TImportParser::runSource(const QString& path) {
    if (!m_config->IsDatabaseSource) {
        TDataFileParser file(path, m_config->SheetName);
        runEachRow(
            file.RecordCount(),
            [&file] {
                file.First();
                return !file.Eof();
            },
            [&file] {
                file.Next();
                return !file.Eof();
            },
            [this, &file](int row) { return ImportRow(file, row); });
        return;
    }
    // Only a table of the database is opened, its name quoted as an identifier.
    TQMADOQuery& table = Query();
    OpenTable(&table, m_config->TableName);
    if (!table.GetActive()) {
        throw MavuError(QStringLiteral("取接口信息表的路径信息出错!"));
    }
    runEachRow(
        table.GetRecordCount(),
        [&table] {
            table.First();
            return !table.GetEof();
        },
        [&table] {
            table.Next();
            return !table.GetEof();
        },
        [this, &table](int row) { return ImportTableRow(table, row); });
    table.Close();
}

void TImportParser::runEachRow(int rowCount, const std::function<bool()>& first, const std::function<bool()>& next,
                               const std::function<bool(int row)>& importRow) {
    RunTransaction transaction(Database());
    m_progress->SetRange(rowCount, 0);
    int row = 0;
    for (bool more = first(); more; more = next()) {
        ++row;
        if (countRow(row, importRow(row))) {
            break;
        }
    }
    m_progress->SetProgress(row);
    transaction.Commit();
}

bool TImportParser::countRow(int row, bool imported) {
    TQmImportDataProgressFrm& progress = *m_progress;
    progress.AddCount(TQmImportDataProgressFrm::ckTotal, 1);
    if (imported) {
        progress.AddCount(TQmImportDataProgressFrm::ckValid, 1);
        progress.AddCount(TQmImportDataProgressFrm::ckSuccess, 1);
    } else {
        progress.AddCount(TQmImportDataProgressFrm::ckFailure, 1);
    }
    // The window is repainted, the gauge moved and the stop button heard between two rows, as often as the eye
    // follows.
    if (row % kClockRows == 1 && (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= kEventInterval)) {
        progress.SetProgress(row);
        QCoreApplication::processEvents();
        m_sinceEvents.start();
    }
    return Stopped;
}
