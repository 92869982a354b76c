// .xlsx worksheets: the workbook's small parts through pugixml; the worksheet and its shared strings, which can
// be large, without a tree.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QFile>

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/office/CellText.h"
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
    /// The item's text, where the table holds it.
    QStringView view(std::size_t item) const {
        const auto [at, length] = m_items[item];
        return QStringView(m_texts).sliced(at, length);
    }
    /// Sets `text` to the item's text, written over the text's own buffer.
    void setText(QString& text, std::size_t item) const {
        const QStringView value = view(item);
        text.resize(value.size());
        std::copy_n(value.data(), value.size(), text.data());
    }

private:
    QString m_texts;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_items; ///< where each item's text begins, its length
};

/// Fifteen significant digits always read back as the decimal they write: a number stored with no more is its
/// own shortest text.
constexpr size_t kExactDigits = 15;

/// True when a stored number is written as numberText would write it already: a plain decimal without an
/// exponent, leading or trailing zeros, of at most 15 significant digits and not below 0.0001 (which that text
/// writes with an exponent), and not "-0".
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
    if (point == whole || point - whole > kExactDigits || (point - whole > 1 && v[whole] == '0')) {
        return false;
    }
    if (point == v.size()) {
        return !(zero && whole == 1);
    }
    const size_t fraction = point + 1;
    if (v[point] != '.' || digitsFrom(fraction) != v.size() || fraction == v.size() || v.back() == '0') {
        return false;
    }
    if (zero) {
        const size_t first = v.find_first_not_of('0', fraction);
        return first - fraction <= 3 && v.size() - first <= kExactDigits;
    }
    return v.size() - whole - 1 <= kExactDigits;
}

/// Sets `text` to a number cell's text: its value as it is written when numberText writes it so (over the
/// string's own buffer, which then needs no allocation), else numberText of the double it stores, as an .xls
/// cell of that number gives; the value as it stands when it is no number.
void setNumberText(QString& text, std::string_view value) {
    if (isShortestNumber(value)) {
        text.resize(qsizetype(value.size()));
        QChar* out = text.data();
        for (const char c : value) {
            *out++ = QLatin1Char(c);
        }
        return;
    }
    double number = 0;
    const char* begin = value.data() + (value.starts_with('+') ? 1 : 0);
    const char* end = value.data() + value.size();
    if (const auto [at, error] = std::from_chars(begin, end, number); error == std::errc() && at == end) {
        text = numberText(number);
    } else {
        text = fromUtf8(value);
    }
}

/// What the workbook's small parts tell of its cells: how each cell format shows a number, and the date system.
struct CellFormats {
    std::vector<NumberShown> shown; ///< by the index of the format in the styles' cellXfs
    bool from1904 = false;

    NumberShown of(std::uint16_t style) const { return style < shown.size() ? shown[style] : NumberShown::Number; }
};

/// A worksheet of the cells its part's scan kept, row by row; the part's bytes hold the values, decoded in
/// place.
class XlsxSheet : public SheetReader {
public:
    /// The sheet of the cells and bytes its scan kept, with the shared-string table and the cell formats.
    /// Raises badWorkbook naming the sheet and cell of a shared-string index past the table.
    XlsxSheet(ScannedSheet scanned, SharedStrings shared, CellFormats formats, const QString& path,
              const QString& sheet)
        : m_part(std::move(scanned.part)), m_shared(std::move(shared)), m_formats(std::move(formats)),
          m_inline(std::move(scanned.cells.inlines)), m_cells(std::move(scanned.cells.cells)) {
        for (const auto& [number, span] : scanned.cells.rows) {
            checkShared(number, span, path, sheet);
            if (int(m_rows.size()) < number) {
                m_rows.resize(size_t(number));
            }
            m_rows[size_t(number - 1)] = span;
        }
        // A row whose cells hold blanks alone reads as empty to every import, and is no last row.
        while (!m_rows.empty() && !hasText(m_rows.back())) {
            m_rows.pop_back();
        }
    }

    int lastRow() const override { return int(m_rows.size()); }
    bool rowHasText(int row) const override {
        return row >= 1 && row <= int(m_rows.size()) && hasText(m_rows[size_t(row - 1)]);
    }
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
    QString valueText(const SheetCell& cell) const {
        QString text;
        setText(text, cell);
        return text;
    }
    /// Sets `text` to the cell's text, written over the text's buffer where the cell's kind allows.
    void setText(QString& text, const SheetCell& cell) const {
        switch (cell.kind) {
        case SheetCell::Shared:
            m_shared.setText(text, cell.at);
            return;
        case SheetCell::Inline:
            text = m_inline[cell.at];
            return;
        case SheetCell::Boolean:
            text = cell.at ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            return;
        case SheetCell::Number:
            if (const NumberShown shown = m_formats.of(cell.style); shown != NumberShown::Number) {
                setDateText(text, bytesOf(cell), shown);
            } else {
                setNumberText(text, bytesOf(cell));
            }
            return;
        default:
            text = fromUtf8(bytesOf(cell));
        }
    }
    /// A number shown as a date or time: the text of the serial day it holds, or its number text when it
    /// holds none.
    void setDateText(QString& text, std::string_view value, NumberShown shown) const {
        double serial = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), serial);
        if (error == std::errc() && end == value.data() + value.size()) {
            text = serialText(serial, shown, m_formats.from1904);
        } else {
            setNumberText(text, value);
        }
    }
    void checkShared(int row, const Span& span, const QString& path, const QString& sheet) const {
        for (std::uint32_t i = span.first; i < span.first + span.count; ++i) {
            const SheetCell& cell = m_cells[i];
            if (cell.kind == SheetCell::Shared && cell.at >= m_shared.size()) {
                const QString index = cell.at == SheetCell::kNoIndex ? QStringLiteral("无效")
                                                                     : QStringLiteral("[%1]超出范围").arg(cell.at);
                throw badWorkbook(path, QStringLiteral("工作表[") + sheet + QStringLiteral("]的单元格[") +
                                            cellReference(row, cell.column) + QStringLiteral("]的共享字符串序号") +
                                            index);
            }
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
            if (cell.column <= last) {
                take(cell);
            }
        }
    }
    bool hasText(const Span& span) const {
        for (std::uint32_t i = span.first; i < span.first + span.count; ++i) {
            // A shared string, the usual text cell, is looked at in the table.
            const SheetCell& cell = m_cells[i];
            if (cell.kind == SheetCell::Shared ? !m_shared.view(cell.at).trimmed().isEmpty()
                                               : !valueText(cell).trimmed().isEmpty()) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<char[]> m_part; ///< the worksheet's XML, its values decoded in place
    SharedStrings m_shared;
    CellFormats m_formats;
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

/// The shared strings and the cell formats, which the worksheet's cells refer to.
struct SheetReferences {
    SharedStrings shared;
    CellFormats formats;
};

/// How each cell format of the styles part shows a number: by its own format code where the part has one for
/// the format's number, else as the built-in format of that number shows it.
std::vector<NumberShown> cellFormats(zip_t* archive, const QString& path) {
    const pugi::xml_document styles = parsePart(archive, "xl/styles.xml", path);
    const pugi::xml_node root = styles.child("styleSheet");
    std::map<int, NumberShown> codes;
    for (const pugi::xml_node& format : root.child("numFmts").children("numFmt")) {
        codes[format.attribute("numFmtId").as_int(-1)] =
            formatCodeShown(QString::fromUtf8(format.attribute("formatCode").value()));
    }
    std::vector<NumberShown> shown;
    for (const pugi::xml_node& xf : root.child("cellXfs").children("xf")) {
        const int id = xf.attribute("numFmtId").as_int(0);
        const auto code = codes.find(id);
        shown.push_back(code != codes.end() ? code->second : builtInFormatShown(id));
    }
    return shown;
}

SheetReferences sheetReferences(const QString& path) {
    const Zip archive = openArchive(path);
    SheetReferences references{sharedStrings(archive.get(), path), {cellFormats(archive.get(), path), false}};
    return references;
}

/// The worksheet part of a sheet, the sheet's name and the workbook's date system.
struct SheetPart {
    std::string part; ///< "" when there is no such sheet
    QString name;
    bool from1904 = false;
};

/// The part of the named sheet, or of the active one for an empty name.
SheetPart sheetPart(zip_t* archive, const QString& sheet, const QString& path) {
    const pugi::xml_document workbook = parsePart(archive, "xl/workbook.xml", path);
    const pugi::xml_node root = workbook.child("workbook");
    if (!root) {
        throw badWorkbook(path);
    }
    const int active = root.child("bookViews").child("workbookView").attribute("activeTab").as_int(0);
    SheetPart found;
    found.from1904 = root.child("workbookPr").attribute("date1904").as_bool(false);
    std::string id;
    int index = 0;
    for (const pugi::xml_node& node : root.child("sheets").children("sheet")) {
        const QString name = QString::fromUtf8(node.attribute("name").value());
        if (sheet.isEmpty() ? index == active : name == sheet) {
            id = node.attribute("r:id").value();
            found.name = name;
            break;
        }
        ++index;
    }
    if (id.empty()) {
        return found;
    }
    const pugi::xml_document rels = parsePart(archive, "xl/_rels/workbook.xml.rels", path);
    for (const pugi::xml_node& rel : rels.child("Relationships").children("Relationship")) {
        if (id == rel.attribute("Id").value()) {
            const std::string target = rel.attribute("Target").value();
            found.part = target.rfind("/xl/", 0) == 0 ? target.substr(1) : "xl/" + target;
            break;
        }
    }
    return found;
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
    const SheetPart part = sheetPart(archive.get(), sheet, path);
    if (part.part.empty()) {
        throw MavuError(QStringLiteral("工作表[") + sheet + QStringLiteral("]不存在!"));
    }
    // The shared strings and styles are read on a second thread while this one reads the worksheet, through a
    // handle of their own (a zip_t is not safe to share); where no thread can be started they are read at get().
    // The future's destructor waits for the thread, also when the worksheet raises.
    std::future<SheetReferences> references =
        std::async(std::launch::async | std::launch::deferred, [&path] { return sheetReferences(path); });
    try {
        ScannedSheet scanned = scanWorksheet(archive.get(), part.part, path, part.name, pieceBytes);
        SheetReferences read = references.get();
        read.formats.from1904 = part.from1904;
        return std::make_unique<XlsxSheet>(std::move(scanned), std::move(read.shared), std::move(read.formats), path,
                                           part.name);
    } catch (const XmlSyntaxError&) {
        throw badWorkbook(path);
    }
}

bool isXlsx(const QString& path) {
    // The module's exports write .xlsx content under the ".xls" names the interfaces document, so the content
    // decides: an .xlsx package is a zip archive, an .xls a compound file.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        return file.read(4) == QByteArrayLiteral("PK\x03\x04");
    }
    return path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
}

std::unique_ptr<SheetReader> openSheet(const QString& path, const QString& sheet) {
    requireReadableFile(path);
    return isXlsx(path) ? openXlsxSheet(path, sheet) : openXlsSheet(path, sheet);
}

QStringList sheetNames(const QString& path) {
    requireReadableFile(path);
    return isXlsx(path) ? xlsxSheetNames(path) : xlsSheetNames(path);
}

} // namespace mavu::office
