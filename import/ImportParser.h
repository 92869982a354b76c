#pragma once

#include <memory>

#include <QString>

#include "import/ImportRun.h"
#include "import/ParserBase.h"

class TDataFileParser;
class TImportRunLog;
class TQMADOQuery;

/// True, having logged the row's error with `row`, when the file's current row holds bytes of a text file that
/// are neither UTF-8 nor GBK: such a row is refused rather than imported garbled.
bool RefuseUndecodableRow(const TDataFileParser& file, TImportRunLog& log, int row);

/// The import parsers that write each row as they read it, in one transaction of the run, on their one query. A
/// parser derives from it, registers its class by name and says what one row of a file (ImportRow) or of a
/// database table (ImportTableRow) does and which table it changed (RefreshText). The database the query runs
/// on (Database()) holds the run's transaction, and its TImportStatement rows are prepared on it. The run
/// reads its source and reports to its run log, shown in windows when the views are dialogs.
class TImportParser : public TParserBase {
public:
    /// Without `views`, the source of interface type "9" and `subtype` and the run log have no windows.
    TImportParser(QObject* owner, const QString& subtype, const QString& title,
                  std::unique_ptr<TParserViews> views = {});
    ~TImportParser() override;

    /// Runs the import over the configured file; true when rows were imported.
    bool Execute() override;

protected:
    /// Checks and writes the current row of the file (row counts from 1). A row that cannot be imported is
    /// reported with RunLog().AddRowError and gives false.
    virtual bool ImportRow(TDataFileParser& file, int row) = 0;
    /// The same for the current row of the configured database table, open on `table`.
    virtual bool ImportTableRow(TQMADOQuery& table, int row) = 0;
    /// The table-refresh text of what a run changed ("table|keys"); "" for none.
    virtual QString RefreshText() const = 0;
    /// The backup folder beside the host.
    virtual QString BackupFolder() const { return QStringLiteral("backup"); }

private:
    void runSource(const QString& path);

    TEventPump m_pump;
};
