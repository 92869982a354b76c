#pragma once

#include <vector>

#include <QString>

/// One data row of a rate file: rate set, date, source, target, unit amount, direct price, data source.
using RateFileRow = std::vector<const char*>;

/// Writes a rate file in the layout of "FXRate#YYYYMMDD.xls" (a header row, then the rows) at `path`:
/// an .xlsx workbook, or a BIFF8 one for a name ending in ".xls". False when it cannot be written.
bool WriteRateFile(const QString& path, const std::vector<RateFileRow>& rows);
