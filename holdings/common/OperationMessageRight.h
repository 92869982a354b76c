#pragma once

#include <QString>
#include <QStringList>

// Whether the logged-in operator may see a message about a pending operation. The key text is
// "code|business or batch number|fund|second object|row count|"; a missing right, a key text that names nothing
// and any failure answer false.

/// What tells the operations of one kind apart.
struct TOperationMessageRule {
    QString MenuNo;         ///< the window whose review digit '2' is asked first
    QStringList BatchCodes; ///< codes whose messages may name a batch
    int SecondLayer = 0;    ///< the layer of the key's fourth item (2 asset unit, 3 combi)
    QString CountSql;       ///< the count of the batch's rows, ":l_batch_no" its parameter, ending in " AND "
    QString RightColumn;    ///< the column of the second object in CountSql
    QString (*RightLimit)(const QString& column, const QString& rights) = nullptr;
    QString FailureBox;            ///< shown before the error when the count fails
    QString FailureLog;            ///< logged before the error when the count fails
    bool BadCountIsOneRow = false; ///< a row count that is no whole number counts as one row; else false
};

/// The operator holds right '3' on the fund and the second object, or for a message of a batch of two or more
/// rows on the second object of some row of the batch.
bool JudgeOperationMessage(const QString& keyText, const TOperationMessageRule& rule);
