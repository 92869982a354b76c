// The cells of an .xlsx worksheet part, scanned as the part is inflated.
#pragma once

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QString>

namespace mavu::office::xlsx {

/// A cell as the scan of its worksheet found it; its text is made when it is read.
struct SheetCell {
    enum Kind : std::uint8_t { Number, Shared, Inline, Boolean, Other };
    /// The index a shared-string cell keeps when its value is no index.
    static constexpr std::uint32_t kNoIndex = 0xFFFFFFFFu;
    int column;
    Kind kind;
    std::uint16_t style; ///< the cell format (an index into the styles' cellXfs), 0xFFFF for one past them
    /// Number and Other: where the value's bytes lie in the part. Shared and Inline: the string's index
    /// (Shared: kNoIndex for a value that is no index). Boolean: the value (0 or 1).
    std::uint32_t at;
    std::uint32_t length;
};

/// A row's cells among the cells kept.
struct Span {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// The cells a scan of a worksheet keeps: those of each row in their order and the texts of the inline strings.
struct SheetCells {
    static constexpr int kNoRow = -1;

    /// Appends the cells of the rows after these.
    void append(SheetCells&& after);

    std::vector<SheetCell> cells;
    std::vector<QString> inlines;
    std::vector<std::pair<int, Span>> rows; ///< in their order: the row's number and its cells
    int lastNumber = 0;                     ///< of the last row read; kNoRow where that is not known
};

/// A worksheet part's bytes, its values decoded in place, and the cells its scan kept.
struct ScannedSheet {
    std::unique_ptr<char[]> part;
    SheetCells cells;
};

/// Scans the worksheet part `name` of the sheet `sheet` while it is inflated on a thread of its own, in pieces of
/// some `pieceBytes` each (at most four), those after the first on threads of their own. Raises the errors of
/// reading the part, XmlSyntaxError, and badWorkbook naming the sheet and cell of a bad cell reference or a
/// column past XFD.
ScannedSheet scanWorksheet(zip_t* archive, const std::string& name, const QString& path, const QString& sheet,
                           std::size_t pieceBytes);

} // namespace mavu::office::xlsx
