#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

namespace mavu::office {

/// What a grid shows: its column captions and, per row, one value for each column.
struct GridTable {
    QStringList headers;
    std::vector<QVariantList> rows;
};

/// The formatting a caller gives one sheet of an export. Columns count from 1, as in Excel; widths are
/// in Excel's character units.
class SheetFormat {
public:
    void setColumnWidth(int column, double width) { m_widths[column] = width; }
    void setColumnWrap(int column) { m_wrapped.insert(column); }
    const std::map<int, double>& columnWidths() const { return m_widths; }
    const std::set<int>& wrappedColumns() const { return m_wrapped; }

private:
    std::map<int, double> m_widths;
    std::set<int> m_wrapped;
};

/// Formats a sheet: step 0 for the one sheet of a workbook of up to 65534 rows, step 1 for each sheet
/// of a split workbook.
using ExportCallback = std::function<void(SheetFormat& sheet, int step)>;

/// Writes the grid (a caption row, then the rows) to fileName as an Excel workbook, replacing the file.
/// Up to 65534 rows go to one sheet; more go to sheets of 65000 rows, sheet i named after the part
/// file an Excel 97-2003 export would use: the file's name up to its first ".", "_" and i as three
/// digits. Raises MavuError when the workbook cannot be written; no half-written file stays behind.
void ExportGridToExcel(const GridTable& grid, const QString& fileName, const ExportCallback& callback = {});

/// Writes a workbook of one sheet named `sheetName` to fileName, replacing the file: `captions` in row
/// `captionRow` (1-based), the i-th caption in column i; no captions for a row below 1. Raises MavuError when
/// the workbook cannot be written.
void WriteCaptionWorkbook(const QString& fileName, const QString& sheetName, int captionRow,
                          const QStringList& captions);

} // namespace mavu::office
