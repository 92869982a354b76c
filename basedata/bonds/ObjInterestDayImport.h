#pragma once

#include <QSet>

#include "basedata/bonds/BondImportForms.h"
#include "basedata/bonds/BondImportSources.h"
#include "basedata/bonds/InterestDayRows.h"

/// The interest-period import's configuration: interface "9", subtype "w", with the import mode.
class TInterestDayConfigForm : public TImportModeConfigForm {
    Q_OBJECT
public:
    TInterestDayConfigForm(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                           const QString& interfaceType);
};

/// Its progress form: "债券付息周期导入".
using TInterestDayProgressForm = TBondImportProgressForm;

/// The interest-period import: the periods of a file or table appended to the bonds' periods, or replacing them
/// (overwrite mode: a bond's delete goes into the block of its first row).
class TInterestDayImport : public TBondRowsImport<TInterestDay> {
public:
    explicit TInterestDayImport(QObject* owner = nullptr);

protected:
    void PrepareRun() override;
    std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser& file, int row) override;
    std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery& table, int row) override;
    void AfterReading() override;
    QString RowKey(const TInterestDay& row) const override;
    TRowRefusal CheckRow(TInterestDay& row) override;
    QString RowSQL(TInterestDay& row) override;
    void ReleaseRun() override;

private:
    /// The row read, or nullptr when it crosses an earlier row of its bond (logged).
    std::unique_ptr<TImportRecord> accept(const QStringList& values, int row);

    TInterestPeriodIndex m_periods;
    TClearedCodes m_cleared;
    QSet<QString> m_bondCodes;
    bool m_overwrite = false;
};
