// The import parsers' shared frame: configuration, progress and the import run.
#include "import/ImportParser.h"

#include <QLabel>

#include "common/QMADOQuery.h"
#include "import/DataFileParse.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"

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
        RunImportRows(
            Database(), ProgressForm(), m_pump, file.RecordCount(),
            [&file] {
                file.First();
                return !file.Eof();
            },
            [&file] {
                file.Next();
                return !file.Eof();
            },
            [this, &file](int row) { return ImportRow(file, row); }, Stopped);
        return;
    }
    // Only a table of the database is opened, its name quoted as an identifier.
    TQMADOQuery& table = Query();
    OpenTable(&table, ConfigForm().TableName);
    if (!table.GetActive()) {
        throw MavuError(QStringLiteral("取接口信息表的路径信息出错!"));
    }
    RunImportRows(
        Database(), ProgressForm(), m_pump, table.GetRecordCount(),
        [&table] {
            table.First();
            return !table.GetEof();
        },
        [&table] {
            table.Next();
            return !table.GetEof();
        },
        [this, &table](int row) { return ImportTableRow(table, row); }, Stopped);
    table.Close();
}
