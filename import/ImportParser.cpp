// The import run of the parsers that write each row as they read it.
#include "import/ImportParser.h"

#include "common/syspublic/QMADOQuery.h"
#include "import/DataFileParse.h"
#include "import/ImportRunLog.h"
#include "import/ImportSource.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"

bool RefuseUndecodableRow(const TDataFileParser& file, TImportRunLog& log, int row) {
    // A column above 0 is the one that could not be decoded; column 3 is reported as "第3列" with
    // its text and error.
    const int column = file.UndecodableColumn();
    if (column > 0) {
        log.AddRowError(row, QStringLiteral("第%1列").arg(column), file.UndecodableText(), file.UndecodableError());
    }
    return column > 0;
}

TImportParser::TImportParser(QObject* owner, const QString& subtype, const QString& title,
                             std::unique_ptr<TParserViews> views)
    : TParserBase(owner, 1, views ? std::move(views) : std::make_unique<TPlainParserViews>(subtype)) {
    RunLog().SetTitle(title);
}

TImportParser::~TImportParser() = default;

// Errors of the source are caught inside, so the statistics, the operation log and the closing
// steps follow a failed run too. Rows imported before the error still count, and the result can
// then be true although LastError is set.
bool TImportParser::Execute() {
    TImportRunLog& progress = RunLog();
    // A parser can run more than once, and a stop left from the previous run would end this one
    // after its first row.
    Stopped = false;
    // This flips the running state, so it needs its counterpart near the end of the method.
    progress.ToggleStopButton();
    progress.StartRun();
    try {
        QString path;
        GetFilePath(path);
        if (Source().IsBackupChecked()) {
            QString backupName;
            QString error;
            // A failed backup is reported in the log but does not hold up the import.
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
    // Read before ShowStatistics, which sets all counters back to zero; read later, every run
    // would seem to have imported nothing.
    const int imported = progress.Count(TImportRunLog::ckSuccess);
    QString statistics;
    progress.ShowStatistics(0, statistics);
    try {
        QmImportPublic::WriteOperateLog(5, progress.Title(), statistics, Query());
    } catch (const MavuError& error) {
        progress.AddInfo(error.message());
    }
    progress.ShowExportButton(true);
    progress.ToggleStopButton();
    Source().ClearOneTimePath();
    if (imported > 0 && !RefreshText().isEmpty()) {
        QmImportPublic::SysSendMsg(RefreshText(), false, 0);
    }
    return imported > 0;
}

void TImportParser::runSource(const QString& path) {
    if (!Source().IsDatabaseSource) {
        TDataFileParser file(path, Source().SheetName);
        // The file and the table share one row loop; the lambdas only tell it how to move and how
        // to import a row. Stopped is passed by reference so that a stop during event processing
        // reaches the loop.
        RunImportRows(
            Database(), RunLog(), m_pump, file.RecordCount(),
            [&file] {
                file.First();
                return !file.Eof();
            },
            [&file] {
                file.Next();
                return !file.Eof();
            },
            // Messages name the file's own row, as the file's own messages do.
            [this, &file](int) {
                const int row = file.RowNo();
                // A refused row never reaches ImportRow; the false result makes the loop count it
                // as a failure and go on.
                return !RefuseUndecodableRow(file, RunLog(), row) && ImportRow(file, row);
            },
            Stopped);
        return;
    }
    // Only a table of the database is opened, its name quoted as an identifier.
    TQMADOQuery& table = Query();
    OpenTable(&table, Source().TableName);
    // The exception ends in Execute, which logs its message in red and still writes the
    // statistics.
    if (!table.GetActive()) {
        throw MavuError(QStringLiteral("取接口信息表的路径信息出错!"));
    }
    RunImportRows(
        Database(), RunLog(), m_pump, table.GetRecordCount(),
        [&table] {
            table.First();
            return !table.GetEof();
        },
        [&table] {
            table.Next();
            return !table.GetEof();
        },
        [this, &table](int row) { return ImportTableRow(table, row); }, Stopped);
    // Execute uses Query() again for the operation log, so the table is closed first.
    table.Close();
}
