#pragma once

#include "counterparties/rivals/TradeRivalImportRows.h"
#include "import/BlockImportFrame.h"

/// The trade rival import (interface type "9", subtype "f"): rows of "JYDSXX_YYYYMMDD" (.xls, .xlsx by position,
/// .dbf by field name) or of the table tIFcounterpartyinfo update the rival of their code, else of their name,
/// or are added as new rivals when system parameter 60340 allows.
class TTradeRivalImport : public TBlockImportFrame {
public:
    explicit TTradeRivalImport(QObject* owner);

    bool InitConnection(const QString& connectionText) override;

protected:
    void PrepareConfig(TQmImportDataConfigform& config) override;
    void PrepareRun() override;
    std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser& file, int row) override;
    std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery& table, int row) override;
    QString RecordKey(const TImportRecord& record) const override;
    /// Code, name and full name: a row repeating an earlier row's code, name or full name replaces it.
    QStringList RecordKeys(const TImportRecord& record) const override;
    QString ReadEndText() const override;
    /// The snapshots of banks, rivals and dictionaries, before the first write.
    void AfterReading() override;
    TRowCheck CheckRecord(TImportRecord& record) override;
    QString RecordSQL(TImportRecord& record) override;

private:
    QString issuerOf(const QString& value);

    bool m_addAllowed = true;
    TRivalSnapshot m_snapshot;
};
