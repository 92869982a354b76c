// The import parsers' shared frame: configuration, progress and the import run.
#include "import/ImportParser.h"

#include <functional>
#include <utility>

#include <QLabel>

#include "common/QMADOQuery.h"
#include "import/DataFileParse.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/sql/Database.h"

namespace {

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

} // namespace

TImportParser::TImportParser(QObject* owner, const QString& subtype, const QString& title)
    : TParserFrame(owner, subtype, 1, {}, {}) {
    ProgressForm().lblTitle->setText(title);
}

TImportParser::~TImportParser() = default;

bool TImportParser::Execute() {
    TQmImportDataProgressFrm& progress = ProgressForm();
    Stopped = false;
    progress.ToggleStopButton();
    progress.StartRun();
    try {
        QString path;
        GetFilePath(path);
        if (ConfigForm().IsBackupChecked()) {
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
    ConfigForm().ClearOneTimePath();
    if (imported > 0 && !RefreshText().isEmpty()) {
        QmImportPublic::SysSendMsg(RefreshText(), false, 0);
    }
    return imported > 0;
}

void TImportParser::runSource(const QString& path) {
    if (!ConfigForm().IsDatabaseSource) {
        TDataFileParser file(path, ConfigForm().SheetName);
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
    OpenTable(&table, ConfigForm().TableName);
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
    ProgressForm().SetRange(rowCount, 0);
    int row = 0;
    for (bool more = first(); more; more = next()) {
        ++row;
        if (countRow(row, importRow(row))) {
            break;
        }
    }
    ProgressForm().SetProgress(row);
    transaction.Commit();
}

bool TImportParser::countRow(int row, bool imported) {
    TQmImportDataProgressFrm& progress = ProgressForm();
    progress.AddCount(TQmImportDataProgressFrm::ckTotal, 1);
    if (imported) {
        progress.AddCount(TQmImportDataProgressFrm::ckValid, 1);
        progress.AddCount(TQmImportDataProgressFrm::ckSuccess, 1);
    } else {
        progress.AddCount(TQmImportDataProgressFrm::ckFailure, 1);
    }
    m_pump.Pump([&progress, row] { progress.SetProgress(row); });
    return Stopped;
}
