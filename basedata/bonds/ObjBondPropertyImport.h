#pragma once

#include <QHash>
#include <QSet>

#include "basedata/bonds/BondPropertyImportRecord.h"
#include "import/BlockImportFrame.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportDataProgressFrm.h"
#include "platform/memtable/Rows.h"

/// The configuration of the bond-information import (interface "9", subtype "5"): a ZQXX file in Excel or DBF,
/// or the interface table tIFbondinfo; its memo describes the layout.
class TBondPropertyConfigForm : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TBondPropertyConfigForm(QWidget* owner, std::uint8_t mode);
};

class TBondPropertyProgressForm : public TQmImportDataProgressFrm {
    Q_OBJECT
public:
    explicit TBondPropertyProgressForm(QWidget* owner = nullptr);
};

/// Loads bond master data from a vendor's ZQXX file or the interface table into the bond properties and the
/// securities; with the interface's sync flag on it adds the securities it does not find.
class TBondPropertyImport : public TBlockImportFrame {
public:
    explicit TBondPropertyImport(QObject* owner);

    /// The interface row's sync flag: securities that are not found are added.
    bool AddMissingStocks = false;
    int DefaultRateDays = 365;

protected:
    void PrepareRun() override;
    std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser& file, int row) override;
    std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery& table, int row) override;
    QString RecordKey(const TImportRecord& record) const override;
    QString ReadEndText() const override;
    void AfterReading() override;
    TRowCheck CheckRecord(TImportRecord& record) override;
    QString RecordSQL(TImportRecord& record) override;
    void AfterWriting() override;
    void ReleaseRun() override;
    void PrepareConfig(TQmImportDataConfigform& config) override;

private:
    /// The cached security of a code in a market; the empty row when there is none.
    RStockInfo cachedStock(const QString& code, const QString& market) const;
    /// Checks 1 to 35, then 36 to 47 (issuers, dates against dates, payments); true when one refused the row.
    bool checkColumns(TBondProperty& row);
    bool checkCrossColumns(TBondProperty& row);
    /// Checks 48 and 49, then 50 to 56.
    TRowCheck checkRelatedCode(TBondProperty& row);
    TRowCheck checkAdjustments(TBondProperty& row);
    /// The issuer id of a code (or, with `byName`, of a name too); "" when none.
    QString issuerId(const QString& text, bool byName) const;
    bool refuse(const TBondProperty& row, const QString& caption, const QString& value, const QString& message);
    /// 5.115: the security statements of a row, "" after a refusal; `interCode` and the type and class found.
    QString stockSQL(TBondProperty& row, QString& interCode, QString& stockType, QString& assetClass, bool& refused);
    QString newStockSQL(TBondProperty& row, QString& interCode, QString& stockType, QString& assetClass);
    QString updateSQL(TBondProperty& row, const QString& interCode);
    QString insertSQL(TBondProperty& row, const QString& interCode, const QString& stockType,
                      const QString& assetClass);
    void noteMissingRate(const TBondProperty& row);

    QString m_businessDate;
    QHash<std::pair<QString, QString>, RStockInfo> m_stocks;
    /// The internal codes that have a bond property, as the run found them.
    QSet<QString> m_bondCodes;
    bool m_linkCodesLoaded = false;
};
