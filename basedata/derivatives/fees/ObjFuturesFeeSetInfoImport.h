#pragma once

#include <QSet>

#include "basedata/derivatives/fees/FuturesFeeInfoImportRows.h"
#include "import/BlockImportFrame.h"

/// The fee import (interface type "9", subtype "z"): rows of "FeeInfo_YYYYMMDD.XLS" (by position) or of an
/// interface table (by column name) update, delete or insert back-office fee settings matched by 14 values.
class TFuturesFeeInfoImport : public TBlockImportFrame {
public:
    explicit TFuturesFeeInfoImport(QObject* owner);

protected:
    void PrepareConfig(TQmImportDataConfigform& config) override;
    void PrepareRun() override;
    std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser& file, int row) override;
    std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery& table, int row) override;
    QString RecordKey(const TImportRecord& record) const override;
    QString DuplicateText(int earlierRow, int laterRow) const override;
    QString ReadEndText() const override;
    /// The look-ups and the stored settings' match values, read once.
    void AfterReading() override;
    TRowCheck CheckRecord(TImportRecord& record) override;
    QString RecordSQL(TImportRecord& record) override;

private:
    QString m_businessDate;
    TFeeLookups m_lookups;
    QSet<QString> m_stored;
};
