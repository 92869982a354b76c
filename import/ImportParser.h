#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QString>

#include "platform/middleware/ClsBase.h"

class TADOConnection;
class TDataFileParser;
class TQMADOQuery;
class TQmImportDataConfigform;
class TQmImportDataProgressFrm;

namespace mavu::sql {
class Database;
}

/// The import parsers' shared frame: the configuration dialog (interface type "9" and the parser's subtype),
/// the progress form, the parser's query and the import run. A parser derives from it, registers its class
/// by name and says what one row of a file (ImportRow) or of a database table (ImportTableRow) does and which
/// table it changed (RefreshText).
class TImportParser : public TClsBase {
public:
    TImportParser(QObject* owner, const QString& subtype, const QString& title);
    ~TImportParser() override;

    bool InitConnection(const QString& connectionText) override;
    /// Mode 1: a new modal dialog, true on OK. Mode 0 answering the host's command 1001: the dialog shown
    /// modally over the host's main window, which is disabled meanwhile; false. Mode 0 otherwise: asks the
    /// host (message 1231 with 1001) to show it; false.
    bool ShowConfig(int mode) override;
    void GetFilePath(QString& path) override;
    /// Runs the import over the configured file; true when rows were imported.
    bool Execute() override;
    QWidget* GetConfigForm() override;
    QWidget* GetProgressForm() override;

    TQmImportDataConfigform& ConfigForm() const { return *m_config; }
    TQmImportDataProgressFrm& ProgressForm() const { return *m_progress; }
    /// The parser's query; InitConnection creates it.
    TQMADOQuery& Query() const;
    /// The database the parser's query runs on: that of its middleware component, or its ADO connection. A
    /// run holds one transaction of it, and its TImportStatement rows are prepared on it.
    mavu::sql::Database& Database() const;

protected:
    /// Checks and writes the current row of the file (row counts from 1). A row that cannot be imported is
    /// reported with ProgressForm().AddRowError and gives false.
    virtual bool ImportRow(TDataFileParser& file, int row) = 0;
    /// The same for the current row of the configured database table, open on `table`.
    virtual bool ImportTableRow(TQMADOQuery& table, int row) = 0;
    /// The table-refresh text of what a run changed ("table|keys"); "" for none.
    virtual QString RefreshText() const = 0;
    /// The backup folder beside the host.
    virtual QString BackupFolder() const { return QStringLiteral("backup"); }

private:
    void runSource(const QString& path);
    /// The rows of a source in one transaction; `first` and `next` move and tell whether a row is there.
    void runEachRow(int rowCount, const std::function<bool()>& first, const std::function<bool()>& next,
                    const std::function<bool(int row)>& importRow);
    /// Counts one row's outcome, moves the gauge and lets the stop button be pressed; true when stopped.
    bool countRow(int row, bool imported);
    void showConfigOverHost();
    std::unique_ptr<TQmImportDataConfigform> newConfig(std::uint8_t mode) const;

    QElapsedTimer m_sinceEvents;
    QString m_subtype;
    std::unique_ptr<TQmImportDataConfigform> m_config;
    std::unique_ptr<TQmImportDataProgressFrm> m_progress;
    std::unique_ptr<TADOConnection> m_connection; ///< the ADO kind's connection
    std::unique_ptr<TQMADOQuery> m_query;
};
