#pragma once

#include "holdings/common/BatchOpImport.h"

/// One accepted row of a FUTURE_ file.
struct TFutureImport {
    qint64 DetailId = 0;
    QString FundId;
    QString CombiId;
    QString InterCode;
    QString StockholderId;
    QString BindSeat;
    QString PositionFlag;
    QString InvestType;
    QString TargetFund;
    QString TargetCombi;
    QString TargetInvestType;
    QString BusinOpFlag; ///< the file code, 301 to 305
    double Amount = 0;
    double Price = 0;
    double ChangeCost = 0;
    int EnableDate = 0;
    double AdjustCost = 0;
    QString AdjustType;
    int OpenDate = 0;
    int OpenTime = 0;
    QString DealNo;
    QString Memo;
    QString AdjustInvest;
};

/// The import of "FUTURE_YYYYMMDD_XX.XLS" into the batch futures form: 21 columns a row, the operation names
/// mapped onto the security codes 201, 202, 209 and 207, the cost of a position change from the contract's
/// multiple.
class TFutureBatchOpImport : public TBatchOpImport {
public:
    explicit TFutureBatchOpImport(QObject* owner = nullptr);

    /// The contract of that inter code in tfuturesinfo (an exact match first, else the first whose code begins
    /// with it, without regard to case): its multiple kept, true unless it has ended (status '3'). Each inter code
    /// is looked up once a run.
    bool CheckFutureCode(const QString& interCode);
    /// The record the last accepted row gave.
    const TFutureImport& Record() const { return m_record; }
    /// The contract multiple of the current row.
    double Multiple() const { return m_multiple; }
    void ResetRecord();

protected:
    std::unique_ptr<TBatchOpImportConfigform> CreateConfig(std::uint8_t mode) override;
    QString CheckRow(const QStringList& row) override;
    QString AppendRow(TQMQuery& grid) override;
    void PrepareRows(int headerColumns) override;

private:
    /// What CheckFutureCode finds for an inter code.
    struct TContract {
        double Multiple = 0;
        bool Open = false;
    };
    static TContract findContract(const QString& interCode);

    /// The checks in the file's order; the refusal, "" for an accepted row.
    QString CheckRecord(const QStringList& row);
    QString checkAmounts(const QStringList& row, int code);
    QString checkDates(const QStringList& row, int code);

    TFutureImport m_record;
    QString m_name;
    double m_multiple = 0;
    QHash<QString, TContract> m_contracts; ///< by inter code, for one run
};

/// The file code of an operation name of the futures file ("新增开仓" 301 ... "持仓划转" 305); 0 for another.
int FutureFileCode(const QString& name);
/// The security code a file code travels as: 301 and 302 201, 303 202, 304 209, 305 207.
QString FutureGridCode(int fileCode);
