// .xlsx worksheets: the workbook's small parts through pugixml; the worksheet and its shared strings, which can
// be large, without a tree.
#include <algorithm>
#include <cstdint>
#include <future>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/office/SheetReaders.h"
#include "platform/office/XlsxElements.h"
#include "platform/office/XlsxPackage.h"
#include "platform/office/XlsxSheetScan.h"
#include "platform/office/XmlScanner.h"

namespace mavu::office {
namespace {

using xlsx::eachChildElement;
using xlsx::fromUtf8;
using xlsx::itemUtf8;
using xlsx::readRoot;
using xlsx::ScannedSheet;
using xlsx::scanWorksheet;
using xlsx::SheetCell;
using xlsx::Span;

pugi::xml_document parsePart(zip_t* archive, const std::string& name, const QString& path) {
    const std::string bytes = readPart(archive, name, path);
    pugi::xml_document document;
    if (!bytes.empty() && !document.load_buffer(bytes.data(), bytes.size())) {
        throw badWorkbook(path);
    }
    return document;
}

/// The shared-string table: the texts of its items one after the other in one string, and where each lies.
class SharedStrings {
public:
    /// Room for the texts of a table part of that many bytes: a UTF-8 text has no more UTF-16 units than bytes.
    void reserve(std::size_t bytes) { m_texts.reserve(qsizetype(bytes)); }
    /// Appends an item of that UTF-8 text.
    void append(std::string_view utf8) {
        const auto at = std::uint32_t(m_texts.size());
        // An ASCII text is widened in place; any other is decoded on its own.
        if (isAscii(utf8)) {
            m_texts.append(QLatin1StringView(utf8.data(), qsizetype(utf8.size())));
        } else {
            m_texts.append(fromUtf8(utf8));
        }
        m_items.push_back({at, std::uint32_t(m_texts.size()) - at});
    }
    std::size_t size() const { return m_items.size(); }
    /// Sets `text` to the item's text, written over the text's own buffer.
    void setText(QString& text, std::size_t item) const {
        const auto [at, length] = m_items[item];
        text.resize(qsizetype(length));
        std::copy_n(m_texts.constData() + at, length, text.data());
    }

private:
    QString m_texts;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_items; ///< where each item's text begins, its length
};

/// True when a stored number is written as its shortest 15-digit text already: a plain decimal without an
/// exponent, leading or trailing zeros, of at most 15 significant digits and not below 0.0001 (which that
/// text writes with an exponent).
bool isShortestNumber(std::string_view v) {
    const auto digitsFrom = [v](size_t i) {
        while (i < v.size() && v[i] >= '0' && v[i] <= '9') {
            ++i;
        }
        return i;
    };
    const size_t whole = !v.empty() && v[0] == '-' ? 1 : 0;
    const size_t point = digitsFrom(whole);
    const bool zero = point - whole == 1 && v[whole] == '0';
    if (point == whole || (point - whole > 1 && v[whole] == '0')) {
        return false;
    }
    if (point == v.size()) {
        return point - whole <= 15;
    }
    const size_t fraction = point + 1;
    if (v[point] != '.' || digitsFrom(fraction) != v.size() || fraction == v.size() || v.back() == '0') {
        return false;
    }
    if (!zero) {
        return v.size() - whole - 1 <= 15;
    }
    const size_t zeros = v.find_first_not_of('0', fraction) - fraction;
    return zeros <= 3 && v.size() - fraction - zeros <= 15;
}

/// Sets `text` to a number cell's text: its value as it is written when that is its shortest text (over the
/// string's own buffer, which then needs no allocation), else the shortest text of the number it reads as, or
/// the value as it stands when it is no number.
void setNumberText(QString& text, std::string_view value) {
    if (isShortestNumber(value)) {
        text.resize(qsizetype(value.size()));
        QChar* out = text.data();
        for (const char c : value) {
            *out++ = QLatin1Char(c);
        }
        return;
    }
    text = fromUtf8(value);
    bool number = false;
    const double parsed = text.toDouble(&number);
    if (number) {
        text = QString::number(parsed, 'g', 15);
    }
}

/// A worksheet of the cells its part's scan kept, row by row; the part's bytes hold the values, decoded in
/// place.
class XlsxSheet : public SheetReader {
public:
    /// The sheet of the cells and bytes its scan kept, with the shared-string table.
    XlsxSheet(ScannedSheet scanned, SharedStrings shared)
        : m_part(std::move(scanned.part)), m_shared(std::move(shared)), m_inline(std::move(scanned.cells.inlines)),
          m_cells(std::move(scanned.cells.cells)) {
        for (const auto& [number, span] : scanned.cells.rows) {
            if (int(m_rows.size()) < number) {
                m_rows.resize(size_t(number));
            }
            m_rows[size_t(number - 1)] = span;
        }
        while (!m_rows.empty() && !hasText(m_rows.back())) {
            m_rows.pop_back();
        }
    }

    int lastRow() const override { return int(m_rows.size()); }
    QString cell(int row, int column) const override {
        QString text;
        eachCell(row, column, [this, &text, column](const SheetCell& cell) {
            if (cell.column == column) {
                text = valueText(cell);
            }
        });
        return text;
    }
    void readRow(int row, int columns, std::vector<QString>& cells) const override {
        // The texts of the row before are written over, so that a number's text needs no allocation of its own.
        cells.resize(size_t(std::max(columns, 0)));
        int next = 1; ///< the first column not written or cleared yet
        const auto clearTo = [&cells, &next](int column) {
            for (; next < column; ++next) {
                if (QString& text = cells[size_t(next - 1)]; !text.isNull()) {
                    text = QString();
                }
            }
        };
        eachCell(row, columns, [&](const SheetCell& cell) {
            clearTo(cell.column);
            next = std::max(next, cell.column + 1);
            setText(cells[size_t(cell.column - 1)], cell);
        });
        clearTo(columns + 1);
    }

private:
    static constexpr int kMaxColumns = 16384;

    QString valueText(const SheetCell& cell) const {
        QString text;
        setText(text, cell);
        return text;
    }
    /// Sets `text` to the cell's text, written over the text's buffer where the cell's kind allows.
    void setText(QString& text, const SheetCell& cell) const {
        switch (cell.kind) {
        case SheetCell::Shared:
            if (cell.at < m_shared.size()) {
                m_shared.setText(text, cell.at);
            } else if (!text.isNull()) {
                text = QString();
            }
            return;
        case SheetCell::Inline:
            text = m_inline[cell.at];
            return;
        case SheetCell::Boolean:
            text = cell.at ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            return;
        case SheetCell::Number:
            setNumberText(text, bytesOf(cell));
            return;
        default:
            text = fromUtf8(bytesOf(cell));
        }
    }
    /// The bytes of a Number or Other cell's value.
    std::string_view bytesOf(const SheetCell& cell) const {
        return std::string_view(m_part.get() + cell.at, cell.length);
    }

    /// Calls `take` with every cell of the row up to column `last`.
    template <typename Take> void eachCell(int row, int last, Take take) const {
        if (row < 1 || row > int(m_rows.size())) {
            return;
        }
        const Span span = m_rows[size_t(row - 1)];
        for (std::uint32_t i = span.first; i < span.first + span.count; ++i) {
            const SheetCell& cell = m_cells[i];
            if (cell.column <= last && cell.column <= kMaxColumns) {
                take(cell);
            }
        }
    }
    bool hasText(const Span& span) const {
        for (std::uint32_t i = span.first; i < span.first + span.count; ++i) {
            if (!valueText(m_cells[i]).isEmpty()) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<char[]> m_part; ///< the worksheet's XML, its values decoded in place
    SharedStrings m_shared;
    std::vector<QString> m_inline; ///< the texts of the inline-string cells
    std::vector<SheetCell> m_cells;
    std::vector<Span> m_rows; ///< by row number; empty for rows the part leaves out
};

/// The shared-string table; empty when the package has none.
SharedStrings sharedStrings(zip_t* archive, const QString& path) {
    std::string bytes = readPart(archive, "xl/sharedStrings.xml", path);
    SharedStrings shared;
    if (bytes.empty()) {
        return shared;
    }
    shared.reserve(bytes.size());
    std::string runs;
    XmlScanner xml(bytes.data(), bytes.size());
    readRoot(xml, "sst", [&] {
        eachChildElement(xml, [&](std::string_view name) {
            if (name == "si") {
                shared.append(itemUtf8(xml, runs));
            } else {
                xml.skipElement();
            }
        });
    });
    return shared;
}

/// The worksheet part of the named sheet, or of the active one for an empty name; "" when there is none.
std::string sheetPart(zip_t* archive, const QString& sheet, const QString& path) {
    const pugi::xml_document workbook = parsePart(archive, "xl/workbook.xml", path);
    const pugi::xml_node root = workbook.child("workbook");
    if (!root) {
        throw badWorkbook(path);
    }
    const int active = root.child("bookViews").child("workbookView").attribute("activeTab").as_int(0);
    std::string id;
    int index = 0;
    for (const pugi::xml_node& node : root.child("sheets").children("sheet")) {
        if (sheet.isEmpty() ? index == active : QString::fromUtf8(node.attribute("name").value()) == sheet) {
            id = node.attribute("r:id").value();
            break;
        }
        ++index;
    }
    if (id.empty()) {
        return std::string();
    }
    const pugi::xml_document rels = parsePart(archive, "xl/_rels/workbook.xml.rels", path);
    for (const pugi::xml_node& rel : rels.child("Relationships").children("Relationship")) {
        if (id == rel.attribute("Id").value()) {
            const std::string target = rel.attribute("Target").value();
            return target.rfind("/xl/", 0) == 0 ? target.substr(1) : "xl/" + target;
        }
    }
    return std::string();
}

} // namespace

QStringList xlsxSheetNames(const QString& path) {
    const Zip archive = openArchive(path);
    const pugi::xml_document workbook = parsePart(archive.get(), "xl/workbook.xml", path);
    QStringList names;
    for (const pugi::xml_node& node : workbook.child("workbook").child("sheets").children("sheet")) {
        names.append(QString::fromUtf8(node.attribute("name").value()));
    }
    return names;
}

std::unique_ptr<SheetReader> openXlsxSheet(const QString& path, const QString& sheet) {
    return openXlsxSheet(path, sheet, 4u * 1024 * 1024);
}

std::unique_ptr<SheetReader> openXlsxSheet(const QString& path, const QString& sheet, std::size_t pieceBytes) {
    const Zip archive = openArchive(path);
    const std::string part = sheetPart(archive.get(), sheet, path);
    if (part.empty()) {
        throw MavuError(QStringLiteral("工作表[") + sheet + QStringLiteral("]不存在!"));
    }
    // The shared strings are read on a second thread while this one reads the worksheet, through a handle of
    // their own (a zip_t is not safe to share); where no thread can be started they are read at get(). The
    // future's destructor waits for the thread, also when the worksheet raises.
    std::future<SharedStrings> shared = std::async(std::launch::async | std::launch::deferred,
                                                   [&path] { return sharedStrings(openArchive(path).get(), path); });
    try {
        ScannedSheet scanned = scanWorksheet(archive.get(), part, path, pieceBytes);
        return std::make_unique<XlsxSheet>(std::move(scanned), shared.get());
    } catch (const XmlSyntaxError&) {
        throw badWorkbook(path);
    }
}

bool isXlsx(const QString& path) {
    return path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
}

std::unique_ptr<SheetReader> openSheet(const QString& path, const QString& sheet) {
    return isXlsx(path) ? openXlsxSheet(path, sheet) : openXlsSheet(path, sheet);
}

QStringList sheetNames(const QString& path) {
    return isXlsx(path) ? xlsxSheetNames(path) : xlsSheetNames(path);
}

} // namespace mavu::office
