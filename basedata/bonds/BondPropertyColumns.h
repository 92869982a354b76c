#pragma once

#include <QList>

#include "platform/controls/GridRecords.h"

// The columns of the bond lists and how each value shows.

/// The list's columns, or with `review` the review list's (led by the operation and the review state, with the
/// operators and times of the entry after "续发上市日期").
QList<TColumnEh> BondPropertyColumns(bool review);
/// The display texts of the coded, dated and formatted columns, each read on the row being drawn.
TFieldTexts BondPropertyTexts();
