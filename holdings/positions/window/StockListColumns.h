#pragma once

#include <QList>

#include "platform/controls/GridRecords.h"

// The columns and display texts of the freeze, review and operation grids of the security holdings window.

QList<TColumnEh> FrozenColumns();
TFieldTexts FrozenTexts();
/// The review grid's columns, the tick column first.
QList<TColumnEh> CheckColumns();
TFieldTexts CheckTexts();
QList<TColumnEh> OperColumns();
TFieldTexts OperTexts();
/// The report code (`name` false) or the name of the row's target security `vc_target_stock`; empty without one.
QString TargetStockText(const TRowField& row, bool name);
