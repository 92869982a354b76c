#pragma once

#include <optional>

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include "import/BlockImportFrame.h"

/// One row of an organisation file: its 16 cells (column 1, the parent code, unused).
struct TOrganization : TImportRecord {
    QStringList Cells;
    /// The cell of file column `column` (1 to 16), trimmed.
    QString cell(int column) const { return Cells.value(column - 1).trimmed(); }
};

/// The organisation import (interface type "9", empty subtype): rows of "ORGINFO#YYYYMMDD.xls" (.xls or .xlsx, by
/// position) update the organisation of their code or add one, with its connection template, its default
/// department (no department page, site types other than '7' and '9') or its administrator department, operator
/// and menus (site types '7' and '9').
class TOrganizationImport : public TBlockImportFrame {
public:
    explicit TOrganizationImport(QObject* owner);

    /// True when the row may be written, having logged why not.
    bool CheckRow(const TOrganization& row);
    /// The statements of a checked row at position `position` (from 1) of the kept rows; "" when it yields none.
    QString BuildRowSQL(const TOrganization& row, int position);

protected:
    void PrepareRun() override;
    std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser& file, int row) override;
    std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery& table, int row) override;
    QString RecordKey(const TImportRecord& record) const override;
    QString ReadStartText() const override;
    QString ReadEndText() const override;
    TRowCheck CheckRecord(TImportRecord& record) override;
    QString RecordSQL(TImportRecord& record) override;
    /// With the administrator's password bound and the batch's timings in the host log.
    void RunBlock(const QString& block) override;
    void ReleaseRun() override;
    void PrepareConfig(TQmImportDataConfigform& config) override;

private:
    QString adminSQL(const QString& org, const TOrganization& row, bool existing);

    QString FWord;
    QString FSite;
    int m_position = 0;
    std::optional<qint64> m_maxOrgId; ///< the greatest organisation number when the run wrote its first new one
    int m_firstRow = 0;
    int m_lastRow = 0;
    QElapsedTimer m_batchTimer;
};
