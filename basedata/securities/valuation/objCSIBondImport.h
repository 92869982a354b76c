#pragma once

#include <QList>
#include <QString>

#include "basedata/securities/valuation/ValuationImport.h"

class TCSIBondInfoConfigForm;

/// One retained row of the index-provider file.
struct TCSIBond {
    QString Code;
    QString MarketNo;
    QString InterCode;
    QString MarketText;
    QString Price;
    int Row = 0;
};

/// The index-provider bond valuation import ("CSIBondInfo_YYYYMMDD" files): the valuation net price of every
/// bond the security master holds into EN_ZZ_PRICE, for bonds outside the exchanges also the previous close
/// and, for interbank bonds, the last price and fair price 2; a file of the previous business date also
/// corrects that day's history rows of interbank bonds.
class TCSIBondImport : public TValuationImport {
public:
    explicit TCSIBondImport(QObject* owner = nullptr);

    const QList<TCSIBond>& Rows() const { return m_rows; }

protected:
    std::unique_ptr<TQmImportDataConfigform> NewConfigForm(int mode) const override;
    bool OpenTableSource() override;
    bool ReadRows() override;
    int RowCount() const override { return int(m_rows.size()); }
    QString CountsLine() const override;
    void DecideDates() override;
    bool CheckRow(int i) override;
    QString BuildRowSQL(int i) override;
    void FreeRowList() override { m_rows.clear(); }

private:
    TCSIBondInfoConfigForm& config() const;
    /// Reads the current file row into `bond`; false when it is not in the configured markets.
    bool readRow(TCSIBond& bond, const QString& markets);
    QString value(int field);
    void retain(const TCSIBond& bond);
    bool refuse(const TCSIBond& bond, const QString& text);

    QList<TCSIBond> m_rows;
};
