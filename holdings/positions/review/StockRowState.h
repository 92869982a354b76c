#pragma once

#include <QString>

// The stored state of pending security operations as the review actions re-read and change it; keys bound as
// integers.

struct TStockRowFlags {
    QString Deal;
    QString Deleted;
    QString Check;
};

/// c_deal_flag, c_del_status and c_check_flag of the operation; all empty when it is gone.
TStockRowFlags ReadStockRowFlags(qint64 businNo);
/// The number of operations of the batch, whatever their state.
qint64 CountStockBatch(qint64 batchNo);
/// Marks the operation (or every operation of the batch `key`) deleted by the login operator at the business date
/// and the server time, as far as it is neither deleted nor processed.
void MarkStockOperationsDeleted(qint64 key, bool wholeBatch);
