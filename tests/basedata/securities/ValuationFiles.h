#pragma once

#include <vector>

#include <QString>

/// The rows of a valuation file: the header first, then the data rows.
using ValuationSheet = std::vector<std::vector<const char*>>;

/// Writes the rows as a workbook at `path`: .xlsx, or BIFF8 for a name ending in ".xls". False when it cannot
/// be written.
bool WriteValuationWorkbook(const QString& path, const ValuationSheet& rows);
/// Writes the rows as a DBF file whose field names are the header's (text fields, GBK). False when it cannot
/// be written.
bool WriteValuationDbf(const QString& path, const ValuationSheet& rows);
