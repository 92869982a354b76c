#pragma once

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
};

/// The exchange-side trader import (interface type "9", subtype "@"): each row adds or updates the trader of
/// the rival whose code it gives; a trader id stays with one rival.
class TStockRivalTradersImport : public TBlockImportFrame {
public:
    explicit TStockRivalTradersImport(QObject* owner);

    /// The checks of a row in their order; a refusal is logged and counted.
    bool CheckRow(const TStockRivalTraders& row);
    /// The insert or update of a checked row.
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

private:
    qint64 count(const QString& sql);
    qint64 m_started = 0;
};
