#pragma once

#include <QList>

#include "platform/controls/GridRecords.h"

// The grids of the fund list: their columns and the display texts of the coded columns.

/// Every column of the fund table with the names of its coded columns, captioned; the code columns
/// shown through their names and the import states are left out, the external-system fund id is
/// only offered by the column choice. The review list adds its entry columns.
QList<TColumnEh> FundListColumns(bool review);
/// The texts the list and the review list show for the coded columns.
TFieldTexts FundDisplayTexts();
