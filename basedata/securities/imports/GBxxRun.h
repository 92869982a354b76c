#pragma once

#include <atomic>
#include <map>
#include <memory>

#include <QString>
#include <QStringList>
#include <QThread>

#include "import/ParserBase.h"

class TDataFileParser;
class TQMADOQuery;
class TQMInSertDbf1;

/// What the share-capital import shares with its checking thread: the connection name, the run's three
/// options ("1" ticked, "0" not) and the done flag, with the error the thread ended on.
struct TGBxxShared {
    QString ConnectionName;
    QString ImportSJSPrice = QStringLiteral("0");
    QString ImportYSQY = QStringLiteral("0");
    QString UnBankImportByCode = QStringLiteral("0");
    std::atomic<bool> Done{false};
    QString Error; ///< read only after the thread has finished
};

/// The checking thread: runs CheckData2 and sets the done flag whatever happens, keeping the error.
class TMonitor : public QThread {
public:
    explicit TMonitor(TGBxxShared& shared) : m_shared(shared) {}

    /// Counts the staged rows and, when there are any, runs sp_stock_checkdata on a query of its own.
    static void CheckData2(const TGBxxShared& shared);

protected:
    void run() override;

private:
    TGBxxShared& m_shared;
};

/// The run of the share-capital import "证券分析数据导入" without windows: a workbook (or DBF, or the configured
/// database table) read from its source (interface type "9", subtype "3") is staged in tstockinfo_import, checked
/// and applied by sp_stock_checkdata on a worker thread, the securities it does not know are added, and the
/// historical dates delivered have their assets refreshed. TGBxxImport shows it in its dialogs.
class TGBxxRun : public TParserBase {
public:
    /// Without `views`, the source and the run log have no windows.
    explicit TGBxxRun(QObject* owner = nullptr, std::unique_ptr<TParserViews> views = {});
    ~TGBxxRun() override;

    /// The query facades, the checking thread's connection, the options unticked and the code-assignment
    /// parameter.
    bool InitConnection(const QString& connectionText) override;
    bool Execute() override;

    /// The run's three options: the Shanghai bond fair prices, the original-rights holder field as issuer code,
    /// the underwriters by issuer code.
    void SetOptions(bool sjsBondPrice, bool ysqyAsCode, bool unBankByCode);
    /// The cell check of the bulk loader (OnXlsDataCheck): a bad cell is reported, emptied and its row noted.
    void CellCheck(TQMInSertDbf1* sender, const QString& fieldName, QString& value, int row, int col, bool& right);

    struct TStageRow;

protected:
    /// Reads the run's options where they are set before each run; by default they stay as they are.
    virtual void ReadOptions() {}
    /// Reads whether the source's interface updates the securities in step (sets what adding securities does).
    void ReadSyncFlag();
    bool SyncUpdate() const { return m_syncUpdate; }

private:
    TQMADOQuery& query1() const { return Query(0); }
    TQMADOQuery& query2() const { return Query(1); }
    TQMADOQuery& query3() const { return Query(2); }
    /// What adding the new securities counted: refused staged rows, and staged rows behind failed batches.
    struct TNewStockCounts {
        int failures = 0;
        int exceptions = 0;
    };

    /// Steps 2 to 12 of a run; false when it ended early.
    bool run(const QString& path);
    void StartTranData2(const QString& path);
    void OracleModeImport();
    void truncateStaging();
    void RefreshHisAsset();
    void zeroCapitalCheck();
    void finishRun();
    int loadCount();
    /// Runs the checking thread and waits for it, processing events; false (error shown) when it raised.
    bool runCheck();
    /// Lists the error log of the check, counting its rows into `logged`; false when the procedure failed or the
    /// run was stopped.
    bool listCheckErrors(int& logged);
    /// A refused cell: the progress line, the row noted and the cell emptied.
    void rejectCell(int row, const QString& caption, const QString& value, const QString& message, QString& cell);
    void loadIssuers();

    // New securities (GBxxNewStocks.cpp).
    /// Creates the securities the check marked '2'.
    TNewStockCounts AddNewStocks();
    /// The statements of one staged row; false (refusal reported, `failures` grown) when the row adds none.
    bool newStockSQL(const TStageRow& row, QString& sql, int& failures);
    bool linkCode(const TStageRow& row, const QString& interCode, const QString& code, const QString& market,
                  const QString& caption, const QString& marketRefusal, QString& link, QString& sql);
    QString linkedStockSQL(const TStageRow& row, const QString& code, const QString& market, const QString& stockType,
                           QString& interCode);
    QString foreignCode(const QString& internationalCode);
    /// Runs a batch; false (reported) when it failed.
    bool executeBatch(QString& batch);

    std::unique_ptr<TDataFileParser> m_file;
    TGBxxShared m_shared;
    bool m_databaseSource = false;
    bool m_syncUpdate = false;
    bool m_assignCodes = true;
    bool m_zeroCapital = false;
    QString m_businessDate;
    QString m_rejected;
    QString m_condition;
    int m_rowsRead = 0;
    int m_rejectedCount = 0;
    QStringList m_historyDates;
    std::map<QString, QString> m_issuerByCode;
    std::map<QString, QString> m_issuerByName;
    /// "code|market" of each security created in the run, with its inter code.
    std::map<QString, QString> m_done;
};
