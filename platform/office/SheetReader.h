#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

namespace mavu::office {

/// One worksheet of a workbook, its cells read as texts: numbers as their shortest exact decimal, numbers of a
/// date or time format as "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS" (CellText.h).
class SheetReader {
public:
    virtual ~SheetReader() = default;
    /// The 1-based row of the last cell holding more than blanks; 0 for an empty sheet.
    virtual int lastRow() const = 0;
    /// The text of a cell (1-based row and column); "" for an empty or absent cell.
    virtual QString cell(int row, int column) const = 0;
    /// Whether a cell of the row holds more than blanks.
    virtual bool rowHasText(int row) const = 0;
    /// The texts of the cells of a row in columns 1 to `columns`, into `cells` (resized to `columns`): one
    /// read per row. By default one cell after the other.
    virtual void readRow(int row, int columns, std::vector<QString>& cells) const;
};

/// Opens a worksheet of an .xls (BIFF8) or .xlsx file (told apart by their content); `sheet` names it, "" takes the
/// workbook's active sheet (the first of an .xls). Raises MavuError "文件[" + path + "]不存在或无法访问." for a
/// file that does not exist or cannot be read, "工作表[" + sheet + "]不存在!" for a missing sheet, and an error
/// naming the file for one that is not a workbook of its kind (with the sheet and cell of a bad cell where it
/// has one).
std::unique_ptr<SheetReader> openSheet(const QString& path, const QString& sheet);

/// The names of a workbook's worksheets in their order (.xls or .xlsx by their content). Raises the error of
/// openSheet for a file that is not a workbook of its kind.
QStringList sheetNames(const QString& path);
/// The reader over cells already read: rows of cells from row 1, column 1.
std::unique_ptr<SheetReader> sheetOfCells(std::vector<std::vector<QString>> rows);

} // namespace mavu::office
