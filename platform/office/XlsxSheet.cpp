// .xlsx worksheets: the package's XML parts through libzip and pugixml.
#include <zip.h>

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include <QFile>

#include "platform/base/MavuError.h"
#include "platform/office/SheetReaders.h"

namespace mavu::office {
namespace {

/// No part of a workbook the imports read comes near this; a larger one is refused rather than inflated.
constexpr zip_uint64_t kMaxPartBytes = 256u * 1024 * 1024;

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

MavuError badWorkbook(const QString& path) {
    return MavuError(QStringLiteral("文件[") + path + QStringLiteral("]不是有效的Excel文件"));
}

/// The part's bytes; empty when the package has no such part.
std::string readPart(zip_t* archive, const std::string& name, const QString& path) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0) {
        return std::string();
    }
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxPartBytes) {
        throw badWorkbook(path);
    }
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (!file) {
        throw badWorkbook(path);
    }
    std::string bytes(size_t(stat.size), '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (read < 0 || zip_uint64_t(read) != stat.size) {
        throw badWorkbook(path);
    }
    return bytes;
}

pugi::xml_document parsePart(zip_t* archive, const std::string& name, const QString& path) {
    const std::string bytes = readPart(archive, name, path);
    pugi::xml_document document;
    if (!bytes.empty() && !document.load_buffer(bytes.data(), bytes.size())) {
        throw badWorkbook(path);
    }
    return document;
}

/// The text of a string item: its <t>, or the <t> of each run (phonetic guides are not shown, not read).
QString itemText(const pugi::xml_node& item) {
    if (const pugi::xml_node t = item.child("t")) {
        return QString::fromUtf8(t.text().get());
    }
    std::string text;
    for (const pugi::xml_node& run : item.children("r")) {
        text += run.child("t").text().get();
    }
    return QString::fromStdString(text);
}

/// The 1-based column of a cell reference ("AB12" gives 28); 0 when it has no letters.
int columnOf(const char* reference) {
    int column = 0;
    for (const char* p = reference; *p >= 'A' && *p <= 'Z' && column < 1 << 20; ++p) {
        column = column * 26 + (*p - 'A' + 1);
    }
    return column;
}

/// True when the element or attribute name is the one letter (a worksheet's names are short: no strlen).
bool isName(const char* name, char letter) {
    return name[0] == letter && name[1] == '\0';
}

/// What a cell element holds, read in one pass over its attributes and its children.
struct CellParts {
    const char* reference = "";
    std::string_view type;
    const char* value = "";
    pugi::xml_node inlineText;
};

CellParts partsOf(const pugi::xml_node& cell) {
    CellParts parts;
    for (pugi::xml_attribute a = cell.first_attribute(); a; a = a.next_attribute()) {
        if (isName(a.name(), 'r')) {
            parts.reference = a.value();
        } else if (isName(a.name(), 't')) {
            parts.type = a.value();
        }
    }
    for (pugi::xml_node child = cell.first_child(); child; child = child.next_sibling()) {
        if (isName(child.name(), 'v')) {
            parts.value = child.text().get();
        } else if (std::string_view(child.name()) == "is") {
            parts.inlineText = child;
        }
    }
    return parts;
}

/// Calls `take` for every <c> element of a row.
template <typename Take> void eachCellElement(const pugi::xml_node& row, Take take) {
    for (pugi::xml_node child = row.first_child(); child; child = child.next_sibling()) {
        if (isName(child.name(), 'c')) {
            take(partsOf(child));
        }
    }
}

/// True when a stored number is written as its shortest 15-digit text already: a plain decimal without an
/// exponent, leading or trailing zeros, of at most 15 significant digits and not below 0.0001 (which that
/// text writes with an exponent).
bool isShortestNumber(std::string_view v) {
    size_t i = !v.empty() && v[0] == '-' ? 1 : 0;
    const size_t integral = v.find('.', i) == std::string_view::npos ? v.size() : v.find('.', i);
    const std::string_view whole = v.substr(i, integral - i);
    const std::string_view fraction = integral < v.size() ? v.substr(integral + 1) : std::string_view();
    const auto digits = [](std::string_view d) {
        return std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || !digits(whole) || !digits(fraction) || (whole.size() > 1 && whole[0] == '0') ||
        (integral < v.size() && (fraction.empty() || fraction.back() == '0'))) {
        return false;
    }
    if (whole != "0") {
        return whole.size() + fraction.size() <= 15;
    }
    const size_t zeros = fraction.find_first_not_of('0');
    return fraction.empty() || (zeros <= 3 && fraction.size() - zeros <= 15);
}

QString numberText(const char* value) {
    const std::string_view v(value);
    if (isShortestNumber(v)) {
        return QString::fromLatin1(v.data(), qsizetype(v.size()));
    }
    const QString text = QString::fromUtf8(value);
    bool number = false;
    const double parsed = text.toDouble(&number);
    return number ? QString::number(parsed, 'g', 15) : text;
}

QString valueText(const CellParts& cell, const std::vector<QString>& shared) {
    if (cell.type == "s") {
        const unsigned long index = std::strtoul(cell.value, nullptr, 10);
        return index < shared.size() ? shared[index] : QString();
    }
    if (cell.type == "inlineStr") {
        return itemText(cell.inlineText);
    }
    if (cell.type == "b") {
        return std::string_view(cell.value) == "1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    }
    return cell.type.empty() || cell.type == "n" ? numberText(cell.value) : QString::fromUtf8(cell.value);
}

/// A worksheet read from its XML part, kept parsed in place; a cell's text is made when it is read.
class XlsxSheet : public SheetReader {
public:
    XlsxSheet(std::string part, std::vector<QString> shared, const QString& path)
        : m_part(std::move(part)), m_shared(std::move(shared)) {
        if (!m_part.empty() && !m_document.load_buffer_inplace(m_part.data(), m_part.size(), kParseOptions)) {
            throw badWorkbook(path);
        }
        int rowNumber = 0;
        for (const pugi::xml_node& row : m_document.child("worksheet").child("sheetData").children("row")) {
            rowNumber = row.attribute("r").as_int(rowNumber + 1);
            if (rowNumber < 1 || rowNumber > kMaxRows) {
                throw badWorkbook(path);
            }
            if (int(m_rows.size()) < rowNumber) {
                m_rows.resize(size_t(rowNumber));
            }
            m_rows[size_t(rowNumber - 1)] = row;
        }
        while (!m_rows.empty() && !hasText(m_rows.back())) {
            m_rows.pop_back();
        }
    }

    int lastRow() const override { return int(m_rows.size()); }
    QString cell(int row, int column) const override {
        QString text;
        eachCell(row, column, [&text, column](int at, const QString& value) {
            if (at == column) {
                text = value;
            }
        });
        return text;
    }
    void readRow(int row, int columns, std::vector<QString>& cells) const override {
        cells.assign(size_t(std::max(columns, 0)), QString());
        eachCell(row, columns, [&cells](int at, const QString& value) { cells[size_t(at - 1)] = value; });
    }

private:
    static constexpr int kMaxRows = 1 << 20;
    /// The default but for the blanks in attribute values, which no cell reads.
    static constexpr unsigned int kParseOptions = pugi::parse_escapes | pugi::parse_cdata | pugi::parse_eol;
    static constexpr int kMaxColumns = 16384;

    /// Calls `take` with the column and text of every cell of the row up to column `last`.
    template <typename Take> void eachCell(int row, int last, Take take) const {
        if (row < 1 || row > int(m_rows.size())) {
            return;
        }
        int column = 0;
        eachCellElement(m_rows[size_t(row - 1)], [&](const CellParts& cell) {
            const int named = columnOf(cell.reference);
            column = named > 0 ? named : column + 1;
            if (column <= last && column <= kMaxColumns) {
                take(column, valueText(cell, m_shared));
            }
        });
    }
    bool hasText(const pugi::xml_node& row) const {
        bool text = false;
        eachCellElement(row, [&](const CellParts& cell) { text = text || !valueText(cell, m_shared).isEmpty(); });
        return text;
    }

    std::string m_part; ///< the worksheet's XML, which the document points into
    std::vector<QString> m_shared;
    pugi::xml_document m_document;
    std::vector<pugi::xml_node> m_rows; ///< by row number; null nodes for rows the part leaves out
};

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

Zip openArchive(const QString& path) {
    int error = 0;
    Zip archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    if (!archive) {
        throw badWorkbook(path);
    }
    return archive;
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
    const Zip archive = openArchive(path);
    const std::string part = sheetPart(archive.get(), sheet, path);
    if (part.empty()) {
        throw MavuError(QStringLiteral("工作表[") + sheet + QStringLiteral("]不存在!"));
    }
    std::vector<QString> shared;
    const pugi::xml_document strings = parsePart(archive.get(), "xl/sharedStrings.xml", path);
    for (const pugi::xml_node& item : strings.child("sst").children("si")) {
        shared.push_back(itemText(item));
    }
    return std::make_unique<XlsxSheet>(readPart(archive.get(), part, path), std::move(shared), path);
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
