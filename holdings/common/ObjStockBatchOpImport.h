#pragma once

#include <QHash>

#include "holdings/common/BatchOpImport.h"

/// One accepted row of a STOCK_ file, in the grid's terms.
struct TStockImport {
    QString FundId;
    QString CombiId;
    QString InterCode;
    QString StockholderId;
    QString BindSeat;
    QString InvestType;
    QString TargetFund;
    QString TargetCombi;
    QString TargetInvestType;
    QString BusinOpFlag;
    double Amount = 0;
    double Price = 0;
    double ChangeCost = 0;
    double ChangeProfit = 0;
    QString AdjustInvest;
    int EnableDate = 0;
    int DisableDate = 0;
    QString Memo;
    QString AdjustType; ///< "0" by the values, "1" to the target values
    QString PositionFlag;
};

/// The import of "STOCK_YYYYMMDD_n.xls" into the batch stock frame: up to 19 columns a row (16 to 19 only when
/// the header has them), the operation names mapped onto their codes, the rows that adjust to a target turned
/// into changes of the current holding.
class TStockBatchOpImport : public TBatchOpImport {
public:
    explicit TStockBatchOpImport(QObject* owner = nullptr);

    /// The record the last checked row gave.
    const TStockImport& Record() const { return m_record; }
    void ResetRecord();

    /// Codes 201 and 202 to a target amount and cost: the change against the current holding. The refusal, ""
    /// when the record was converted.
    QString ModifyChangeTargetValue();
    /// Code 209 to a target cost: the change against the current holding's cost.
    QString ModifyChangeCostValue();
    /// Code 251: the cost and profit of an internal trade from the position's cost price.
    void CalcInternalTradeCost();

protected:
    std::unique_ptr<TBatchOpImportConfigform> CreateConfig(std::uint8_t mode) override;
    void PrepareRows(int headerColumns) override;
    QString CheckRow(const QStringList& row) override;
    QString AppendRow(TQMQuery& grid) override;

private:
    /// The checks in their order; the refusal, "" for an accepted row.
    QString CheckRecord(const QStringList& row);
    bool hasImportRight(int fund);
    QString checkTargets(const QStringList& row, int code, const TBatchOpKeys& keys);
    QString checkFigures(const QStringList& row, int code);
    QString checkDates(const QStringList& row, int code);
    QString checkUnitAndPosition(const QStringList& row, int code);
    /// The current holding against a target; `targetAmount` empty uses the current amount.
    struct THolding;
    bool readHolding(const QString& targetSql, const QVariant& targetAmount, THolding& holding, const char* step,
                     bool debug);
    /// The cost change to reach the target cost `target` from the holding.
    static double costChangeTo(double target, const THolding& holding);

    TStockImport m_record;
    QHash<int, bool> m_importRights; ///< the batch-import right by fund, for one import
};

/// The operation code of a name of the stock file's column 10; 0 for another name.
int StockOpCode(const QString& name);
