#pragma once

#include <QHash>
#include <QStringList>

#include "import/BlockImportFrame.h"

/// One row of "StockRivalTraders_YYYYMMDD.XLS": the rival code and the trader.
struct TStockRivalTraders : TImportRecord {
    QString RivalCode;
    QString TraderId;
    QString TraderName;
    QString Phone;
    QString Fax;
    QString Email;
    QString Msn;
    QString Address;
    QString Postcode;
    /// Filled by the checks: the rival of the code, and whether the trader is stored for it.
    QString RivalId;
    bool Stored = false;
};

/// The exchange-side trader import (interface type "9", subtype "@"): each row adds or updates the trader of
/// the rival whose code it gives; a trader id stays with one rival.
class TStockRivalTradersImport : public TBlockImportFrame {
public:
    explicit TStockRivalTradersImport(QObject* owner);

    /// The checks of a row in their order; a refusal is logged and counted. A passed row gets its rival and
    /// whether its trader is stored for it.
    bool CheckRow(TStockRivalTraders& row);
    /// The insert or update of a row that passed the checks.
    QString BuildRowSQL(const TStockRivalTraders& row);

protected:
    void PrepareRun() override;
    std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser& file, int row) override;
    /// A table source reads no rows.
    std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery& table, int row) override;
    QString RecordKey(const TImportRecord& record) const override;
    QString ReadEndText() const override;
    void AfterReading() override;
    TRowCheck CheckRecord(TImportRecord& record) override;
    QString RecordSQL(TImportRecord& record) override;
    void ReleaseRun() override;

private:
    void readStoredRivals();

    qint64 m_started = 0;
    /// The ids of the rivals of each code, read once a run: the import writes no rival.
    QHash<QString, QStringList> m_rivalsByCode;
    /// The rival of the first stored trader of each trader id of the file, read once a run.
    QHash<QString, QString> m_storedRivals;
};
