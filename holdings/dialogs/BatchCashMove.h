#pragma once

#include "holdings/dialogs/BaseMove.h"

/// "资金批量划转": the cash subclass of the batch-transfer base form. Cash of several asset units of one capital
/// account goes into one asset unit of it in one currency, each source with its share of its T+0 available cash,
/// as one request of operation 112 to svc_move_asset; a batch the middleware queues for review is announced to the
/// reviewers by host message 434/1.
class TfrmBatchCashMove : public TfrmBaseMove {
    Q_OBJECT
public:
    explicit TfrmBatchCashMove(QWidget* owner = nullptr);

    TQmComboBox* cboCurrency;
    QString CurrencyNo;
    QString CashEnableSide = QStringLiteral("0"); ///< system parameter 60604: "1" the instruction side
    QString LastFundId;                           ///< of the last passed row packed
    QString LastAssetId;

    /// The T+0 available cash of the source row's asset unit in the chosen currency; -1 when it cannot be read.
    double getCashEnable(TQmDataSet* source);
    /// The chosen currency fills the source statement and the source list is reloaded.
    void ApplyCurrency();
    /// Host message 434/1 of a batch queued for review.
    void SendCheckMessage(const QString& batchNo, int rowCount);

protected:
    void RefreshAssetIn(const QString& inAssetId, const QString& bankAccount) override;
    void MoveFailed(TQmDataSet* dataSet, QString& msg) override;
    void MoveSucceeded(TQmDataSet* dataSet, const QString& cCheck, QString& msg) override;
    int copyLeftToRight(TQmDataSet* source, TQmDataSet* target, QString& msg) override;
    void ApplyRatio(TQmDataSet* dataSet, double ratio) override;
    void CheckMoveRow(TQmDataSet* dataSet, QString& msg, int& errorCount, int& warningCount) override;
    int BuildMovePackage(TQmDataSet* dataSet, TqmPackage& package) override;
    void GetAssetOutSql(QString& sql) override;
    void InitMove() override;
    void showMsgWhenMoveException(TQmDataSet* dataSet, QString& msg, const std::exception& error) override;
    bool AfterMoveSent(TQmDataSet* dataSet, const TqmPackage& reply, int rowCount) override;
    void GetAssetRight(QString& right) override;

    /// The cash distribution columns of a grid over distribution rows.
    static QList<TColumnEh> CashMoveColumns();
};
