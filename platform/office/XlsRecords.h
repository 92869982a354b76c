// The BIFF8 (and BIFF5) records of an .xls workbook stream that the imports read: the sheets, the shared strings, the
// number formats and the cells of a worksheet.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>

#include "platform/office/CellText.h"

namespace mavu::office::xls {

/// A record or string that does not fit its stream, or a stream that is no BIFF8 workbook.
struct BadStream : std::runtime_error {
    /// `detail` names the fault where a reader can act on it (a sheet and cell), else "".
    explicit BadStream(QString detail = QString())
        : std::runtime_error("bad BIFF8 stream"), detail(std::move(detail)) {}
    QString detail;
};

struct SheetEntry {
    QString name;
    std::uint32_t offset = 0; ///< of the sheet's BOF record in the stream
};

/// The workbook globals: read from the stream's first BOF to its EOF.
struct Globals {
    std::vector<SheetEntry> sheets;
    std::vector<QString> strings;     ///< the shared-string table
    std::vector<NumberShown> xfShown; ///< how each cell format (XF) shows a number
    bool from1904 = false;
    /// A BIFF5 workbook (Excel 95) writes its texts as bytes of its code page, BIFF8 as UTF-16.
    bool biff5 = false;
    std::uint16_t codepage = 1252;
};

/// Reads the globals of a workbook stream; raises BadStream.
Globals readGlobals(std::string_view stream);
/// The cells of the worksheet, row by row from row 1 and column 1 (texts as the
/// cells show them; "" for none); raises BadStream, also for a shared-string index past the table and a
/// column past IV (with
/// a detail naming the sheet and cell).
std::vector<std::vector<QString>> readSheetCells(std::string_view stream, const Globals& globals,
                                                 const SheetEntry& sheet);

} // namespace mavu::office::xls
