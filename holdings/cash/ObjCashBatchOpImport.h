#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

#include "holdings/cash/CashBatchImport.h"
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
    /// Reads the records of the open file; false when stopped.
    virtual bool readRows(TDataFileParser& file) = 0;
    virtual int rowCount() const = 0;
    /// Loads what the checks look up.
    virtual void loadLookups() = 0;
    /// Checks row `index` (from 0): 0 with the row appended to the grid, else -1 with `msg`.
    virtual int appendRow(int index, TQMQuery& grid, QString& msg) = 0;
    virtual void freeRows() = 0;
    QString m_today;

private:
    void SetConfigMemo();
    void createConfig(int mode);
    void endRun(bool stopped);

    TBatchImportTexts m_texts;
    std::unique_ptr<TQmImportDataConfigform> m_config;
    std::unique_ptr<TQmImportDataProgressFrm> m_progress;
    std::unique_ptr<TQMADOQuery> m_query;
};

/// The parser of ASSET_ files ("9", "Y1").
class TCashBatchOpImport : public TBatchOpImportBase {
public:
    explicit TCashBatchOpImport(QObject* owner = nullptr);
    static void ResetRecord(TAssetImport& record) { record = TAssetImport(); }
    const QList<TAssetImportXls>& Rows() const { return m_rows; }

protected:
    bool readRows(TDataFileParser& file) override;
    int rowCount() const override { return int(m_rows.size()); }
    void loadLookups() override { m_lookups.Load(); }
    int appendRow(int index, TQMQuery& grid, QString& msg) override;
    void freeRows() override { m_rows.clear(); }

private:
    QList<TAssetImportXls> m_rows;
    TCashImportLookups m_lookups;
};
