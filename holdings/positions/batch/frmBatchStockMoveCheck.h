#pragma once

#include "holdings/positions/batch/BatchStockMove.h"

class TQMQuery;

/// "批量证券划转复核": the reviewer builds a queued capital-account batch transfer (224) again; OK compares the
/// re-entered rows with the pending rows of the batch, shown on the page "待复核数据", and closes with OK when they
/// match. The form calls no service: the caller passes the batch.
class TBatchStockMoveCheck : public TfrmBatchStockMove {
    Q_OBJECT
public:
    TBatchStockMoveCheck(QWidget* owner, qint64 BatchNo);

    TQMQuery* qryCheckData;

    /// A double-click on a pending row: the re-entered grid moves to its counterpart.
    void dbehCheckDblClick();

protected:
    void InitMove() override;
    int DoMove(TQmDataSet* dataSet) override;
    void ShowRowRemark() override;
    bool BeforeTmpDelete(TQmDataSet* dataSet) override;
    void ApplyRatio(TQmDataSet* dataSet, double ratio) override;

private:
    /// Moves `in` to the first row whose seven keys equal those of the current row of `from`; false without one.
    static bool locate(TQmDataSet* from, TQmDataSet* in, bool skipPassed);
    /// The pending counterpart of the current re-entered row back to unchecked.
    void resetCounterpart(TQmDataSet* row);
    /// 0 match, 1 quantities differ, -1 failure.
    int compareRows();

    qint64 m_batchNo;
};

/// Shows the review form for the batch; true when the reviewer confirmed it. A batch number that is no number is
/// refused without any query.
bool batchStockMoveCheckFunc(const QString& BatchNo);
