#pragma once

#include <QList>
#include <QString>

#include "basedata/securities/valuation/ValuationImport.h"

class TChinaBondInfoConfigForm;

/// One retained row of the depository file; values as read.
struct TChinaBondInfo {
    QString Code;
    QString MarketText;
    QString Price;
    QString Duration;
    QString Convexity;
    QString PointValue;
    QString SpreadDuration = QStringLiteral("NULL");
    QString Credibility;
    QString RateDuration = QStringLiteral("NULL");
    QString Yield;
    QString AccruedInterest;
    QString TermText;
    double Term = 0;
    int Row = 0;
};

/// The depository bond valuation import ("CHINABONDINFO_YYYYMMDD" and "SHCH_valuation_YYYYMMDD" files, or the
/// table TIFBONDVALUATIONINFO): the valuation measures of the bond property rows and the depository valuation
/// price EN_ZZD_PRICE of the security master, one row per bond and market (the recommended valuation first);
/// a file of the previous business date also corrects that day's history rows of interbank bonds.
class TChinaBondInfoImport : public TValuationImport {
public:
    explicit TChinaBondInfoImport(QObject* owner = nullptr);

    const QList<TChinaBondInfo>& Rows() const { return m_rows; }

protected:
    std::unique_ptr<TQmImportDataConfigform> NewConfigForm(int mode) const override;
    void SourceOpened() override;
    bool ReadRows() override;
    int RowCount() const override { return int(m_rows.size()); }
    QString CountsLine() const override;
    void RowsCounted() override { FreeStockInfo(); }
    void DecideDates() override;
    bool CheckRow(int i) override;
    QString BuildRowSQL(int i) override;
    void RunEnded() override { FreeStockInfo(); }
    void FreeRowList() override { m_rows.clear(); }

private:
    TChinaBondInfoConfigForm& config() const;
    /// The current row's value of a field table entry; `optional` gives "" when it cannot be read.
    QString value(int field, bool optional);
    /// Reads the current row into `bond`; false when its market is not imported.
    bool readRow(TChinaBondInfo& bond);
    void retain(TChinaBondInfo bond);
    bool refuse(const TChinaBondInfo& bond, const QString& text);
    QString bondPropertySQL(const TChinaBondInfo& bond, const QString& interCode) const;

    QList<TChinaBondInfo> m_rows;
};
