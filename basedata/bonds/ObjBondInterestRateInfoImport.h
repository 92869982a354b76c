#pragma once

#include "basedata/bonds/BondImportForms.h"
#include "basedata/bonds/BondImportRows.h"
#include "import/BlockImportParser.h"

/// The floating-rate import's configuration: interface "9", subtype "7".
class TBondInterestRateInfoImpConfigForm : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TBondInterestRateInfoImpConfigForm(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                                       const QString& interfaceType);
};

class TBondInterestRateInfoImpProgressForm : public TQmImportDataProgressFrm {
    Q_OBJECT
public:
    explicit TBondInterestRateInfoImpProgressForm(QWidget* owner = nullptr);
};

/// The floating-rate import: the dated rates of a file or table inserted into or updated in tbondrate, with the
/// bonds' rate kind, spread and, for a rate from the interest start date on, the current rate.
class TBondInterestRateInfoImport : public TBlockImportParser {
public:
    explicit TBondInterestRateInfoImport(QObject* owner = nullptr);

protected:
    void PrepareRun() override;
    std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser& file, int row) override;
    std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery& table, int row) override;
    QString RecordKey(const TImportRecord& record) const override;
    QString ReadEndText() const override;
    void AfterReading() override;
    TRowCheck CheckRecord(TImportRecord& record) override;
    QString RecordSQL(TImportRecord& record) override;
    void ReleaseRun() override;

private:
    QString m_businessDate;
    TBondPropertyRows m_bonds;
};
