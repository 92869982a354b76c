/*
 * Supplies the SHARE_ specific steps of the shared batch import, whose base class drives the run
 * and calls back here to load funds, read rows and check them.
 */
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "holdings/cash/ObjCashBatchOpImport.h"

/// The parser of SHARE_ files ("9", "Z").
class TshareBatchOpImport : public TBatchOpImportBase {
public:
    explicit TshareBatchOpImport(QObject* owner = nullptr);
    static void ResetRecord(TShareImport& record) { record = TShareImport(); }

protected:
    bool readRows(TDataFileParser& file) override;
    int rowCount() const override { return int(m_rows.size()); }
    // Replaces the whole map, so no fund of an earlier load stays.
    void loadLookups() override { m_funds = LoadShareImportFunds(); }
    int appendRow(int index, TQMQuery& grid, QString& msg) override;
    void freeRows() override { m_rows.clear(); }

private:
    QList<TShareImportXls> m_rows;
    QHash<QString, int> m_funds;
};
