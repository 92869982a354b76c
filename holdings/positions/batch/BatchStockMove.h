#pragma once

#include "holdings/dialogs/BaseMove.h"

class TQmComboBox;

/// "证券批量划转": the security subclass of the batch-transfer base form. The long positions of several asset units
/// of one capital account go into one combi of another asset unit of that account, each holding with its source's
/// ratio of its T+0 available quantity, as one batch of 224 to svc_move_stock; a batch the middleware queues for
/// review is announced to the reviewers by host message 432/1.
class TfrmBatchStockMove : public TfrmBaseMove {
    Q_OBJECT
public:
    explicit TfrmBatchStockMove(QWidget* owner = nullptr);

    TQmComboBox* cbbCombiIn;
    QString LastFundId;  ///< l_out_fund_id of the last row packed
    QString LastCombiId; ///< l_out_combi_id of the last row packed
    QString InCombiId = QStringLiteral("-1");

    /// The target combi chosen: the source list again for the target.
    void cbbCombiInChange();
    /// The head of every row message: the source fund, combi, security, stockholder, seat and investment type.
    QString getUnitStockDescribe(TQmDataSet* row);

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

    /// The security distribution columns of a grid over distribution rows.
    static QList<TColumnEh> StockMoveColumns();

private:
    /// Whether the holding's stockholder may move into the target fund; the refusal is logged and put in `msg`.
    bool checkStockholder(TQmDataSet* row, const QString& marketNo, QString& msg);
};
