#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/middleware/ClsBase.h"

class TBatchOpImportConfigform;
class TDataFileParser;
class TField;
class TMarketTransfer;
class TQMQuery;
class TQmImportDataProgressFrm;

/// The texts by which the batch stock and futures imports differ.
struct TBatchOpImportKind {
    const char* InterfaceSubType; ///< "Y3" stock, "Y2" futures
    const char* FileWord;         ///< the first field of the file name: "STOCK", "FUTURE"
    const char* KindWord;         ///< "证券类", "期货类"
    const char* LogContent;       ///< the operation-log content naming imported files
    const char* RunTitle;         ///< the title of the progress lines: "证券批量操作业务导入" ...
    const char* ProgressCaption;
    const char* ProgressTitle;
    int Columns; ///< the columns a row has
};

/// The keys a row's names and codes resolve to.
struct TBatchOpKeys {
    int Fund = 0;
    QString FundName;
    int Combi = 0;
    QString CombiName;
    QString Market;
    QString InterCode;
    QString Stockholder;
    QString Seat;
};

/// The import parser of the batch stock and futures screens: the import-class protocol, and ImportFile, which
/// checks the file's name (its kind, the business date, not imported before), reads the rows one after the other,
/// checks each and appends the accepted ones to the screen's row set, then writes one operation-log row naming
/// the file.
class TBatchOpImport : public TClsBase {
public:
    TBatchOpImport(QObject* owner, const TBatchOpImportKind& kind);
    ~TBatchOpImport() override;

    bool InitConnection(const QString& connectionText) override;
    /// Mode 1: a new modal dialog, true on OK; mode 0: the dialog (created once) shown modeless, false.
    bool ShowConfig(int mode) override;
    void GetFilePath(QString& path) override;
    /// Does nothing: the screens call ImportFile.
    bool Execute() override { return true; }
    QWidget* GetConfigForm() override;
    QWidget* GetProgressForm() override;

    TQmImportDataProgressFrm& ProgressForm() const { return *m_progress; }
    /// The grid's fields a run's rows are appended to, found at its first row (AppendGridRow).
    std::vector<TField*>& GridFields() { return m_gridFields; }
    void StopImport() { Stopped = true; }

    /// Imports the file the dialog names into `grid`; `suspendLookups` suspends (true) or restores the screen's
    /// lookups and grid controls while rows are appended. An error while rows are handled is raised again.
    void ImportFile(TQMQuery& grid, const std::function<void(bool suspend)>& suspendLookups);

protected:
    virtual std::unique_ptr<TBatchOpImportConfigform> CreateConfig(std::uint8_t mode) = 0;
    /// Checks the read row and keeps the record it gives; the refusal, "" for an accepted row.
    virtual QString CheckRow(const QStringList& row) = 0;
    /// Appends the kept record to the grid (and posts it); a refusal of its own ("" when appended).
    virtual QString AppendRow(TQMQuery& grid) = 0;
    /// Called before the first row is read, with the header's column count.
    virtual void PrepareRows(int headerColumns) { static_cast<void>(headerColumns); }

    // ---- Lookups of a run ------------------------------------------------------------------------------------
    /// The fund of that name (without regard to case) among the funds in use; 0 when none.
    int FindFund(const QString& name) const;
    /// The combi of the fund with that name (without regard to case) among those not closed; 0 when none.
    int FindCombi(int fund, const QString& name) const;
    /// The number of the market written as the dialog's market type says: type "1" by `byNumber` a market number
    /// (futures) or a market name, type "2" the code translated (empty when nothing matches). False with the
    /// refusal "市场" + value + "不存在" for type "1".
    bool FindMarket(const QString& value, bool byNumber, QString& marketNo, QString& refusal) const;
    /// The ids of the order-side stockholders of the fund's combi in the market (field 0 of each item of
    /// GetEntrustStockHolderList), read once a run for each combi and market.
    const QStringList& EntrustStockholders(const QString& market, int fund, int combi);
    /// The ids of the stockholders of the fund in the market (field 0 of each item of GetStockHolderList), read
    /// once a run for each fund and market.
    const QStringList& FundStockholders(const QString& market, int fund);
    // ---- Checks both files share; each gives its refusal, "" when the value passes ---------------------------
    /// The fund (required, by name) and its combi (required, by name).
    QString CheckFundCombi(const QString& fundName, const QString& combiName, TBatchOpKeys& keys) const;
    /// The market (required) and the security's report code in it (required).
    QString CheckSecurity(const QString& market, const QString& code, bool marketByNumber, TBatchOpKeys& keys) const;
    /// The stockholder among the ids: the given one, or the first. `logDefault` writes the host-log line of a
    /// missing default account.
    QString CheckStockholder(const QString& value, const QString& market, const QStringList& ids, TBatchOpKeys& keys,
                             bool logDefault) const;
    /// The stockholder's seat for the combi in the market: the given one, or the first. `logDefault` writes the
    /// host-log line of a missing default seat; `seatPrefix` leads the refusal of an unknown seat.
    QString CheckSeat(const QString& value, const QString& market, TBatchOpKeys& keys, bool logDefault,
                      const QString& seatPrefix);
    /// The target combi of a transfer within the fund; `emptyRefusal` when none is named.
    QString CheckTargetCombi(const QString& name, const QString& emptyRefusal, const TBatchOpKeys& keys,
                             int& targetCombi) const;
    /// A remark of at most 64 GBK bytes.
    static QString CheckRemark(const QString& remark);
    /// A yyyymmdd date that exists; false for any other text.
    static bool ValidDate(const QString& text, int& date);
    /// An investment type: a cached item of dictionary 40351 other than "!".
    static bool ValidInvestType(const QString& type);
    /// The default investment type of a security: "4" for types E, L and X, else `otherwise`.
    static QString DefaultInvestType(const QString& interCode, const QString& otherwise);

    /// The business date of the run, yyyymmdd.
    QString BusinessDate() const { return m_businessDate; }

private:
    /// The file's name refused, or "" when it may be imported.
    QString nameRefusal(const QString& fileName) const;
    void openLookups();
    /// The securities by report code and market, read once a run.
    void openSecurities();
    static QString securityKey(const QString& reportCode, const QString& market);
    void closeLookups();
    /// The columns of the file's current row; those past the header, and every column of a file that is no
    /// workbook, empty.
    QStringList readRow(TDataFileParser& file, int headerColumns) const;
    /// Reads, checks and appends the rows; the number read.
    int importRows(TDataFileParser& file, TQMQuery& grid, const std::function<void(bool)>& suspendLookups,
                   const QString& fileName);

    TBatchOpImportKind m_kind;
    std::unique_ptr<TBatchOpImportConfigform> m_config;
    std::unique_ptr<TQmImportDataProgressFrm> m_progress;
    QString m_databaseName;
    QString m_marketType = QStringLiteral("1");
    std::unique_ptr<TMarketTransfer> m_marketTransfer;
    QHash<QString, int> m_funds;  ///< by the case-folded name, the first fund of each
    QHash<QString, int> m_combis; ///< by the fund and the case-folded name, the first combi of each
    std::unique_ptr<TQMQuery> m_markets;
    QHash<QString, QStringList> m_stockholders;     ///< by market, fund and combi, for one run
    QHash<QString, QStringList> m_fundStockholders; ///< by market and fund, for one run
    QHash<QString, QStringList> m_seats;  ///< the seat ids of qmGetStockHolderSeat by its arguments, for one run
    QHash<QString, QString> m_interCodes; ///< by report code and market, the first security's, for one run
    QString m_businessDate;
    std::vector<TField*> m_gridFields;
};
