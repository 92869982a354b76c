#pragma once

#include "basedata/bonds/BondImportForms.h"
#include "basedata/bonds/BondImportSources.h"
#include "basedata/bonds/FaceValueRatioRows.h"

/// The repayment-ratio import's configuration: interface "9", subtype "x", with the import mode.
class TFaceValueInfoImpConfigForm : public TImportModeConfigForm {
    Q_OBJECT
public:
    TFaceValueInfoImpConfigForm(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                                const QString& interfaceType);
};

/// Its progress form: "债券兑付信息导入".
using TFaceValueRatioinfoImpProgressForm = TBondImportProgressForm;

/// The repayment-ratio import: the repayments of a file or table inserted or updated day by day (append mode), or
/// replacing each named bond's schedule (overwrite mode: a bond's delete goes into the block of its first row).
class TFaceValueRatioInfoImport : public TBondRowsImport<TFaceValueRatioInfo> {
public:
    explicit TFaceValueRatioInfoImport(QObject* owner = nullptr);

protected:
    void PrepareRun() override;
    std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser& file, int row) override;
    std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery& table, int row) override;
    void AfterReading() override;
    QString RowKey(const TFaceValueRatioInfo& row) const override;
    TRowRefusal CheckRow(TFaceValueRatioInfo& row) override;
    QString RowSQL(TFaceValueRatioInfo& row) override;
    void ReleaseRun() override;

private:
    TClearedCodes m_cleared;
    bool m_overwrite = false;
};
