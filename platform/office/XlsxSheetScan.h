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
    int column;
    Kind kind;
    /// Number and Other: where the value's bytes lie in the part. Shared and Inline: the string's index
    /// (Shared: none past the table). Boolean: the value (0 or 1).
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

/// Scans the worksheet part `name` while it is inflated on a thread of its own, in pieces of some `pieceBytes`
/// each (at most four), those after the first on threads of their own. Raises the errors of reading the part
/// and XmlSyntaxError.
ScannedSheet scanWorksheet(zip_t* archive, const std::string& name, const QString& path, std::size_t pieceBytes);

} // namespace mavu::office::xlsx
