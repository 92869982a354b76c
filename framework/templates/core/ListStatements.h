#pragma once

#include <QString>

#include "framework/templates/core/FieldValues.h"
#include "framework/templates/core/SQLParams.h"

// The statements a list frame runs itself: deleting or cancelling rows, directly or through the
// review queue, and voiding queued entries. `row` holds the texts of the list's current row.

/// A delete or cancel block of the current row and its operation-log detail.
struct TDeleteStatements {
    QString SQL;
    QString Detail;
};

/// The block deleting (or, with `cancel`, cancelling) the row in every table, followed by the
/// frame's own statements `frameSQL`.
TDeleteStatements BuildDeleteSQL(const TSQLParams& tables, const TFieldValues& row, const TFieldValues& labels,
                                 bool cancel, const QString& frameSQL);
/// The count of pending entries of the row's key in the main table's review table; the caller
/// appends the input-flag condition.
QString BuildPendingCountSQL(const TSQLParams& tables, const TFieldValues& row);
/// The statements voiding the pending entry of the row's key in every table.
QString BuildVoidPendingSQL(const TSQLParams& tables, const TFieldValues& row, const QString& date, const QString& time,
                            const QString& operatorNo);
/// The statements queueing a delete (or, with `cancel`, a cancel) entry `inputNo` of the row.
QString BuildCheckInsertSQL(const TSQLParams& tables, const TFieldValues& row, const QString& extraFieldValues,
                            bool cancel, const QString& inputNo, const QString& date, const QString& time,
                            const QString& operatorNo);
/// The statement (or, with several tables, the block) voiding the review rows of entry `inputNo`.
QString BuildVoidCheckSQL(const TSQLParams& tables, const QString& inputNo);
/// The pending entries of the main table as "key values^input flag" texts.
QString PendingKeysSQL(const TSQLParams& tables);
/// The key values of the row joined by '^', as PendingKeysSQL gives them.
QString RowKeyValues(const TSQLParam& table, const TFieldValues& row);
