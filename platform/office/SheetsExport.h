#pragma once

#include <vector>

#include <QString>

#include "platform/office/GridExport.h"

namespace mavu::office {

/// A sheet of a workbook of several: its name and what it shows.
struct NamedSheet {
    QString name;
    GridTable table;
};

/// Writes the sheets, in their order, each a caption row then its rows, to fileName as an Excel workbook, replacing
/// the file; the callback formats each (step 0). Raises MavuError when the workbook cannot be written (a sheet name
/// Excel refuses included); no half-written file stays behind.
void ExportSheetsToExcel(const std::vector<NamedSheet>& sheets, const QString& fileName,
                         const ExportCallback& callback = {});

} // namespace mavu::office
