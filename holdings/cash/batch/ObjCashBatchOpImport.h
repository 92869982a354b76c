#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

#include "holdings/cash/batch/CashBatchImport.h"
#include "platform/middleware/ClsBase.h"

class TDataFileParser;
class TQMADOQuery;
class TQMQuery;
class TQmImportDataConfigform;
class TQmImportDataProgressFrm;

/// What an import of the batch operation screens says and writes.
struct TBatchImportTexts {
    QString subtype;     ///< interface subtype of type "9"
    QString prefix;      ///< field 0 of the file name
    QString wrongPrefix; ///< refusal of another prefix
    QString wrongDate;   ///< refusal of another date
    QString logContent;  ///< the operation log's content, also the test whether a file was imported
    QString runName;     ///< "...批量业务导入" of the progress texts
    QString progressCaption;
    QString progressTitle;
    QString configCaption;
    QString configTitle;
    QStringList memo;
};

// What the batch parsers share besides their base: the description's head and tail for an interface named
// `name` of files `file`_YYYYMMDD_XX, a cell of the open file (`missing` when the row lacks the column), and a
// pass of the event loop between rows.
namespace batchimport {
QStringList MemoHead(const QString& name, const QString& file);
QStringList MemoTail(const QString& file);
QString Cell(TDataFileParser& file, int column, const QString& missing);
void PumpEvents();
} // namespace batchimport

/// The run both batch imports share: the file name rule, the test whether the file was imported, the reading and
/// checking of every row into the grid, the operation log row and the progress texts; the rows are the derived
/// parser's.
class TBatchOpImportBase : public TClsBase {
public:
    TBatchOpImportBase(QObject* owner, TBatchImportTexts texts);
    ~TBatchOpImportBase() override;

    bool InitConnection(const QString& connectionText) override;
    bool ShowConfig(int mode) override;
    void GetFilePath(QString& path) override;
    bool Execute() override { return false; }
    QWidget* GetConfigForm() override;
    QWidget* GetProgressForm() override;
    TQmImportDataProgressFrm& Progress() const { return *m_progress; }

    /// Runs one import into the grid's dataset.
    void ImportFile(TQMQuery& grid);
    void StopImport() { Stopped = true; }

protected:
    /// Loads what the checks look up.
    virtual void loadLookups() = 0;
    /// Reads the file's current record and checks it: 0 with the row appended to the grid, else -1 with `msg`.
    virtual int importRow(TDataFileParser& file, TQMQuery& grid, QString& msg) = 0;
    QString m_today;

private:
    void SetConfigMemo();
    void createConfig(int mode);
    void endRun(bool stopped);
    /// Checks and appends each record of the open file as it is read; false when stopped.
    bool importRows(TDataFileParser& file, TQMQuery& grid);

    TBatchImportTexts m_texts;
    std::unique_ptr<TQmImportDataConfigform> m_config;
    std::unique_ptr<TQmImportDataProgressFrm> m_progress;
    std::unique_ptr<TQMADOQuery> m_query;
    int m_rowCount = 0; ///< the records of the file of the run
};

/// The parser of ASSET_ files ("9", "Y1").
class TCashBatchOpImport : public TBatchOpImportBase {
public:
    explicit TCashBatchOpImport(QObject* owner = nullptr);
    static void ResetRecord(TAssetImport& record) { record = TAssetImport(); }

protected:
    void loadLookups() override { m_lookups.Load(); }
    int importRow(TDataFileParser& file, TQMQuery& grid, QString& msg) override;

private:
    /// The file's current record with the defaults of its empty columns.
    TAssetImportXls readRow(TDataFileParser& file) const;

    TCashImportLookups m_lookups;
};
