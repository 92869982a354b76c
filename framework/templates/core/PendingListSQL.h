#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "framework/templates/core/SQLParams.h"

// The main list's select with the entries awaiting review merged in: every row of the list that
// has no pending entry, labelled "正常", and every pending entry of the review tables, labelled by
// its operation and state.

/// The field names of a table, read from its definition.
using TTableFieldNames = std::function<QStringList(const QString& table)>;

/// `selectText` with each "*" or "X.*" select item replaced by the table's field names (each "X."
/// prefixed); unchanged when nothing was expanded or an item names no table of the FROM clause.
QString ExpandStarColumns(const QString& selectText, const TTableFieldNames& fieldNames);
/// The merged select of `selectText` (already expanded) over the tables; `cancelWord` labels
/// cancel entries.
QString PendingListSQL(const QString& selectText, const TSQLParams& tables, const QString& cancelWord);

/// The review lists' text of a yyyymmdd date column: "yyyy-mm-dd"; null for a null date.
QString CheckDateSQL(const QString& column);
/// The review lists' text of a hhmmss time column: "hh:mm:ss", a time before 10 o'clock padded; null for a
/// null time.
QString CheckTimeSQL(const QString& column);
/// decode(column,'1','未复核','2','复核通过','3','复核拒绝','4','无效','其它'): a review entry's state as a word.
QString CheckFlagWord(const QString& column);
/// decode(column,'1','增加','2','删除','3','修改','4', the cancel word,'其它'): a review entry's operation as a word.
QString InputFlagWord(const QString& column, const QString& cancelWord = QStringLiteral("注销"));
/// CheckFlagWord(checkColumn) + " vc_check_flag," + InputFlagWord(inputColumn) + " vc_input_flag": a review
/// list's state and operation words under their column names.
QString ReviewFlagWords(const QString& checkColumn, const QString& inputColumn);
/// The review list's select over the review table `checkTable` (alias T) of its `fields`: every queued entry with
/// its input number, its operation and state as codes and as words (vc_input_flag, vc_check_flag), and who entered
/// and reviewed it when (VC_INPUT_DATE … VC_CHECK_OPERATOR_NAME, the fields of the review entry columns).
QString CheckListSelect(const QString& fields, const QString& checkTable);
