#pragma once

#include <QList>
#include <QString>

#include "basedata/securities/valuation/ValuationImport.h"

class TStockNetPriceConfigForm;
struct TStockinfoItem;

/// One retained row of the fund net-value source.
struct TStockNetPrice {
    QString Name;
    QString Code;
    QString NetValue;
    QString Market;
    QString Date;
    int Row = 0;
    QString InternalCode;
    QString MatchCode;
    QString StockClass;
};

/// The fund net-value import ("TZJJJZ_YYYYMMDD" files or the table tIFinvestfundnav): the unit net values of
/// over-the-counter funds (market 6) into the current security table for the business date (less a cash
/// dividend ex-dated that day), the previous business date and, for funds whose mixed type holds "z", the
/// second trading day before, and into the history rows of earlier dates; missing funds are created when the
/// interface path allows it.
class TStockNetPriceImport : public TValuationImport {
public:
    explicit TStockNetPriceImport(QObject* owner = nullptr);

    const QList<TStockNetPrice>& Rows() const { return m_rows; }

protected:
    std::unique_ptr<TQmImportDataConfigform> NewConfigForm(int mode) const override;
    void ConfigShown() override;
    void BeforeRun() override;
    void RunStarted() override;
    void SourceOpened() override;
    bool ReadRows() override;
    int RowCount() const override { return int(m_rows.size()); }
    QString CountsLine() const override;
    void RowsCounted() override;
    void DecideDates() override;
    bool CheckRow(int i) override;
    QString BuildRowSQL(int i) override;
    void AfterRows() override;
    bool KeepsHistoryDates() const override { return true; }
    void RunEnded() override;
    void FreeRowList() override { m_rows.clear(); }

private:
    TStockNetPriceConfigForm& config() const;
    bool readTableRows();
    bool readFileRows();
    /// The row's match code and market; false (with its line) for a market that cannot be resolved.
    bool completeRow(TStockNetPrice& price);
    bool refuse(const TStockNetPrice& price, const QString& caption, const QString& value, const QString& message);
    /// The statements of the current table for the date, or "" with its line.
    QString currentSQL(TStockNetPrice& price, const QString& interCode, const QString& date, const QString& value);
    /// The statements of the history table for an earlier date; false when the row yields none at all.
    bool historySQL(TStockNetPrice& price, const QString& interCode, const QString& date, QString& sql);
    /// The statements that add the fund as a new security of the date; "" with its line when its inter code
    /// cannot be made.
    QString newFundSQL(const TStockNetPrice& price, const QString& interCode, const QString& actualCode, int date);
    /// The inter code of a new fund; "" with its line when none could be made or it exists already.
    QString newInterCode(const TStockNetPrice& price, const QString& code, bool exists);
    void readClass(const QString& table, const QString& condition, QString& assetClass, QString& mixedType);

    QList<TStockNetPrice> m_rows;
    bool m_addMissing = false;
    bool m_internalCodes = false;
    QString m_secondDate; ///< the second trading day before the business date on the calendar of market 6
};
