#pragma once

#include <vector>

#include <QString>

/// Writes a BIFF8 workbook (.xls) of one sheet "Sheet1" whose rows hold the given texts from A1, inside an
/// OLE2 compound file as Excel 97 writes it; empty texts are empty cells. False when the file cannot be written.
bool WriteXlsStrings(const QString& path, const std::vector<std::vector<const char*>>& rows);
