#pragma once

#include "basedata/bonds/BondImportForms.h"
#include "basedata/bonds/BondImportSources.h"
#include "basedata/bonds/BondInterestRateRows.h"

/// The floating-rate import's configuration: interface "9", subtype "7".
class TBondInterestRateInfoImpConfigForm : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TBondInterestRateInfoImpConfigForm(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                                       const QString& interfaceType);
};

/// Its progress form: "债券利率信息导入".
using TBondInterestRateInfoImpProgressForm = TBondImportProgressForm;

/// The floating-rate import: the dated rates of a file or table inserted into or updated in tbondrate, with the
/// bonds' rate kind, spread and, for a rate from the interest start date on, the current rate.
class TBondInterestRateInfoImport : public TBondRowsImport<TBondInterestRateInfo> {
public:
    explicit TBondInterestRateInfoImport(QObject* owner = nullptr);

protected:
    void PrepareRun() override;
    std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser& file, int row) override;
    std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery& table, int row) override;
    void AfterReading() override;
    QString RowKey(const TBondInterestRateInfo& row) const override;
    TRowRefusal CheckRow(TBondInterestRateInfo& row) override;
    QString RowSQL(TBondInterestRateInfo& row) override;
    void ReleaseRun() override;

private:
    QString m_businessDate;
    TBondPropertyRows m_bonds;
};
