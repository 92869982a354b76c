#pragma once

#include <functional>
#include <memory>

#include <QHash>
#include <QString>
#include <QStringList>

#include "basedata/securities/valuation/ValuationFields.h"
#include "platform/middleware/ClsBase.h"

class TDataFileParser;
class TQMADOQuery;
class TQmImportDataConfigform;
class TQmImportDataProgressFrm;

/// The texts a valuation import writes with its name: "<Run>出错", "<Run>异常终止：", "<Run>结束！" and the
/// operation-log title <Run>; the operation-log text starts "<Detail>详细信息为:导入用户:".
struct TValuationTexts {
    QString Run;
    QString Detail;
    QString SqlSeparator; ///< between the error and the failed block in the operation log
};

/// The run shared by the valuation imports: the parser slots, the phases of a run (start, source, file,
/// read, counts, dates, rows in blocks, history assets, end) and the history-asset refresh. An import says
/// how its rows are read, checked and written.
class TValuationImport : public TClsBase {
public:
    TValuationImport(QObject* owner, const QString& subtype, TValuationTexts texts);
    ~TValuationImport() override;

    bool InitConnection(const QString& connectionText) override;
    bool ShowConfig(int mode) override;
    void GetFilePath(QString& path) override;
    /// The run; true when the write phase completed.
    bool Execute() override;
    QWidget* GetConfigForm() override;
    QWidget* GetProgressForm() override;
    void StopImport() { Stopped = true; }

    TQmImportDataProgressFrm& ProgressForm() const { return *m_progress; }
    TQmImportDataConfigform& ConfigForm() const { return *m_config; }
    /// Dates whose history rows the runs changed, not yet refreshed.
    const QStringList& HistoryDates() const { return m_historyDates; }

protected:
    /// The import's own dialogs, made by the derived constructor.
    void SetForms(std::unique_ptr<TQmImportDataConfigform> config, std::unique_ptr<TQmImportDataProgressFrm> progress);
    /// A new configuration dialog: mode 1 modal, 0 host-driven.
    virtual std::unique_ptr<TQmImportDataConfigform> NewConfigForm(int mode) const = 0;
    /// After the dialog of ShowConfig is made or found.
    virtual void ConfigShown() {}

    /// Before the run's start (settings of an interface task, flags of the dialog).
    virtual void BeforeRun() {}
    /// After the run's operator is known: caches the import needs.
    virtual void RunStarted() {}
    /// A database-table source opened on Query(); false ends the run.
    virtual bool OpenTableSource();
    /// The lines written once the source is open.
    virtual void SourceOpened() {}
    /// The read phase over File() or the open table; false ends the run (nothing written).
    virtual bool ReadRows() = 0;
    virtual int RowCount() const = 0;
    virtual QString CountsLine() const = 0;
    /// After the counts of the read phase.
    virtual void RowsCounted() {}
    /// The date decisions once the business and last initialisation dates are read.
    virtual void DecideDates() {}
    /// Checks the row of index i; a refused row is reported and counted here.
    virtual bool CheckRow(int i) = 0;
    /// The statements of the row of index i, each ending ";"; empty when the row yields none.
    virtual QString BuildRowSQL(int i) = 0;
    /// The phase after the rows.
    virtual void AfterRows() { RefreshHistoryAssets(); }
    /// Whether the history dates outlive the run.
    virtual bool KeepsHistoryDates() const { return false; }
    /// The end of the run, after the query is closed.
    virtual void RunEnded() {}
    virtual void FreeRowList() = 0;

    /// sp_refresh_hisasset for every collected date that is a system trading day; stops at the first
    /// reported failure. The dates are cleared; true when all were done.
    bool RefreshHistoryAssets();
    /// The valuation-date decision on the previous-day correction: the date normalised to yyyymmdd and the
    /// sync flag set when it is the last initialisation date.
    void DecideSyncPreviousDay();

    /// Maps the selected entries' names onto the file's header; false, with the run ended, when a name is
    /// missing (the missing names between "字段配置界面中 列名 [" and `missingEnd`).
    bool MapFieldNames(TValuationFields& fields, const QString& missingEnd);
    /// Walks the rows of an Excel or DBF file from the first; `read` takes the row number (the sheet row of an
    /// Excel row, the record number of a DBF one). False, with the run ended, when the stop flag is set at the
    /// top of a row, for another file type, or when `read` fails.
    bool ReadFileRows(const std::function<void(int row)>& read);
    /// A line in red.
    void AddRedInfo(const QString& text);
    /// Ends the run with the text in red as its error.
    void Abort(const QString& text);
    void AddHistoryDate(const QString& date);
    /// The inter code of the cached security of that report code and market; empty when there is none.
    QString CachedInterCode(const QString& reportCode, const QString& marketNo);
    /// Drops the cached security table and the lookup over it.
    void FreeStockInfo();

    TQMADOQuery& Query() const;
    TDataFileParser& File() const { return *m_file; }
    bool IsTableSource() const { return m_tableSource; }
    QString ConnectionText() const { return m_connectionText; }

    QString BusinessDate;
    QString LastInitDate;
    QString ValuationDate;
    bool SyncPreviousDay = false;
    QString OperatorNo;

private:
    bool openSource(const QString& path);
    void countRows();
    void writeRows();
    void sendBatch();
    void finish();
    /// Runs the refresh of one date; false (with the failure line) when the procedure reports one.
    bool refreshHistoryDate(const QString& date);

    QString m_subtype;
    TValuationTexts m_texts;
    QString m_connectionText;
    std::unique_ptr<TQmImportDataConfigform> m_config;
    std::unique_ptr<TQmImportDataProgressFrm> m_progress;
    std::unique_ptr<TQMADOQuery> m_query;
    std::unique_ptr<TDataFileParser> m_file;
    QStringList m_historyDates;
    QHash<QString, QString> m_codeIndex; ///< "market|report code" to inter code
    QString m_batch;
    int m_batchCount = 0;
    bool m_tableSource = false;
};

/// A number checked and written for a statement: its shortest decimal text (never the file's text).
QString NumberLiteral(double value);

/// The price statements of a bond valuation on tstockinfo and the business date's tstockmarketinfo row:
/// `column` for every market, the previous close outside markets 1 and 2, the last price and fair price 2
/// for market 5 unless `onlyYesPrice`. `price` and `interCode` are literals.
QString BondPriceSQL(const QString& column, const QString& marketNo, const QString& price, const QString& interCode,
                     const QString& businessDate, bool onlyYesPrice);
/// The previous-day correction of an interbank bond: last price, `column` and fair price 2 of its
/// thisstockinfo row and tstockmarketinfo row of the valuation date.
QString BondHistoryPriceSQL(const QString& column, const QString& price, const QString& interCode,
                            const QString& valuationDate);
