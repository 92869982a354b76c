#pragma once

#include "basedata/bonds/BondImportForms.h"
#include "basedata/bonds/BondImportSources.h"
#include "basedata/bonds/BondLevelRows.h"

/// The rating import's configuration: interface "9", subtype "6".
class TBondLevelInfoImpConfigForm : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TBondLevelInfoImpConfigForm(QWidget* owner, std::uint8_t mode, const QString& interfaceSubType,
                                const QString& interfaceType);
};

/// Its progress form: "债券评级信息导入".
using TBondLevelInfoImpProgressForm = TBondImportProgressForm;

/// The rating import: each bond's internal rating and one external rating per agency written into its property row;
/// with system parameter 60764 on, the funds holding a bond whose external rating was lowered are mailed to the
/// addresses of 60770.
class TBondLevelInfoImport : public TBondRowsImport<TBondLevelInfo> {
public:
    explicit TBondLevelInfoImport(QObject* owner = nullptr);

protected:
    void PrepareConfig(TQmImportDataConfigform& config) override;
    void PrepareRun() override;
    std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser& file, int row) override;
    std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery& table, int row) override;
    void AfterReading() override;
    QString RowKey(const TBondLevelInfo& row) const override;
    TRowRefusal CheckRow(TBondLevelInfo& row) override;
    QString RowSQL(TBondLevelInfo& row) override;
    void AfterWriting() override;
    void ReleaseRun() override;
    QString BlockErrorLabel() const override;

private:
    /// Queues the collected notice, one mail row per address and part.
    void sendMail();

    bool m_mailOn = false;
    QString m_addresses;
    QString m_mailText;
    TBondLevelLookups m_lookups;
};
