#pragma once

#include <QHash>

#include "basedata/derivatives/margins/FutureDepositRatioImportRows.h"
#include "import/BlockImportFrame.h"

/// The margin-ratio file import (interface type "9", subtype "Y"): rows of "JWQHBZJ_YYYYMMDD.XLS" (by position)
/// or ".DBF" (by field name) update the stored margins of their contract, broker, code type and asset unit, or
/// are inserted as new settings. Only files are read.
class TFutureDepositRatioImport : public TBlockImportFrame {
public:
    explicit TFutureDepositRatioImport(QObject* owner);

    /// True only when the writing ran to its end without a stop and at least one block was written.
    bool Execute() override;

protected:
    void PrepareConfig(TQmImportDataConfigform& config) override;
    std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser& file, int row) override;
    /// A table source is refused.
    std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery& table, int row) override;
    QString RecordKey(const TImportRecord& record) const override;
    QString DuplicateText(int earlierRow, int laterRow) const override;
    QString ReadEndText() const override;
    /// The look-ups of the run, opened once; a table source ends the run here when it had no rows.
    void AfterReading() override;
    TRowCheck CheckRecord(TImportRecord& record) override;
    QString RecordSQL(TImportRecord& record) override;
    /// The writing ran to its end: whether a block was written.
    void AfterWriting() override;

private:
    TDepositRatioLookups m_lookups;
    QHash<QString, TDepositRatioContract> m_contracts;
    QString m_orgId;
    bool m_written = false;
};
