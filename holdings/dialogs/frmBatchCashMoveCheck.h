#pragma once

#include "holdings/dialogs/BatchCashMove.h"

/// "资金批量划转复核": the review of a batch cash transfer by re-entry. The reviewer enters the batch again as in
/// the batch transfer; OK compares the re-entered rows, row by row, with the batch's pending rows of tcashbusiness
/// (page "待复核数据") instead of calling a service, and closes with OK only on a complete match. Who may review
/// is the caller's matter.
class TBatchCashMoveCheck : public TfrmBatchCashMove {
    Q_OBJECT
public:
    TBatchCashMoveCheck(QWidget* owner, const QString& batchNo);

    QString BatchNo;
    TQMQuery* qryCheck; ///< the pending rows of the batch

    /// Double-click on a pending row: its re-entered counterpart.
    void ShowCheckRowRemark();

protected:
    void InitMove() override;
    void GetAssetRight(QString& right) override;
    int DoMove(TQmDataSet* dataSet) override;
    void ShowRowRemark() override;
    bool BeforeTmpDelete(TQmDataSet* dataSet) override;
    void ApplyRatio(TQmDataSet* dataSet, double ratio) override;

private:
    /// Moves `target` to the first row of the same source and target units as the current row of `source`.
    bool LocatePair(TQmDataSet* source, TQmDataSet* target);
    /// The pending counterpart of the current re-entered row goes back to "0" with the remark "未检查".
    void ResetCounterpart();
};

/// Shows the review of the batch modally; true when the re-entry matched and the form closed with OK.
bool ShowBatchCashMoveCheck(const QString& batchNo);
