/*
 * Gives the shared batch import its share adjustment rows, keeping the fund table that loadLookups
 * fills and importRow passes to the record check.
 */
#pragma once

#include <QHash>
#include <QString>

#include "holdings/cash/batch/ObjCashBatchOpImport.h"

/// The parser of SHARE_ files ("9", "Z").
class TshareBatchOpImport : public TBatchOpImportBase {
public:
    explicit TshareBatchOpImport(QObject* owner = nullptr);
    static void ResetRecord(TShareImport& record) { record = TShareImport(); }

protected:
    void loadLookups() override { m_funds = LoadShareImportFunds(); }
    int importRow(TDataFileParser& file, TQMQuery& grid, QString& msg) override;

private:
    QHash<QString, int> m_funds;
};
