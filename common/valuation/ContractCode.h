#pragma once

#include <QString>
#include <QStringList>

// For the broker margin-file import: the contract-code check against the security master and the column sort
// of its file list.

/// True when a security's report code is the contract code of the kind for the year and month (the database
/// function sf_mavu_FStockCodeConvert), with that security's inter code in interCode (else empty). Errors are
/// logged, shown in a warning box and give false.
bool CheckContractCode(const QString& kindCode, int year, int month, int extra, QString& interCode,
                       const QString& flag1, const QString& flag2, double number);

/// A row of a list: its caption (index 0) and sub-items (1, 2, ...).
using TListItemTexts = QStringList;
/// Sorts ascending by a column, case-insensitive, rows without a text after those with one; column < 0 gives 0.
int CompareListItems(const TListItemTexts& item1, const TListItemTexts& item2, int column);
/// The negated comparison: descending, rows without a text first.
int CompareListItemsDesc(const TListItemTexts& item1, const TListItemTexts& item2, int column);
