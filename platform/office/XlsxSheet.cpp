// .xlsx worksheets: the package's XML parts through libzip and pugixml.
#include <zip.h>

#include <memory>
#include <pugixml.hpp>
#include <string>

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

/// The text of a string item: its <t>, or the <t> of each run.
QString itemText(const pugi::xml_node& item) {
    std::string text;
    for (const pugi::xpath_node& t : item.select_nodes(".//*[local-name()='t']")) {
        text += t.node().text().get();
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

QString valueText(const pugi::xml_node& cell, const std::vector<QString>& shared) {
    const std::string type = cell.attribute("t").value();
    const char* value = cell.child("v").text().get();
    if (type == "s") {
        const unsigned long index = std::strtoul(value, nullptr, 10);
        return index < shared.size() ? shared[index] : QString();
    }
    if (type == "inlineStr") {
        return itemText(cell.child("is"));
    }
    if (type == "b") {
        return std::string(value) == "1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    }
    const QString text = QString::fromUtf8(value);
    bool number = false;
    const double parsed = text.toDouble(&number);
    return type.empty() || type == "n" ? (number ? QString::number(parsed, 'g', 15) : text) : text;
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

std::unique_ptr<SheetReader> openXlsxSheet(const QString& path, const QString& sheet) {
    int error = 0;
    Zip archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    if (!archive) {
        throw badWorkbook(path);
    }
    const std::string part = sheetPart(archive.get(), sheet, path);
    if (part.empty()) {
        throw MavuError(QStringLiteral("工作表[") + sheet + QStringLiteral("]不存在!"));
    }
    std::vector<QString> shared;
    const pugi::xml_document strings = parsePart(archive.get(), "xl/sharedStrings.xml", path);
    for (const pugi::xml_node& item : strings.child("sst").children("si")) {
        shared.push_back(itemText(item));
    }
    const pugi::xml_document worksheet = parsePart(archive.get(), part, path);
    std::vector<std::vector<QString>> rows;
    int rowNumber = 0;
    for (const pugi::xml_node& row : worksheet.child("worksheet").child("sheetData").children("row")) {
        rowNumber = row.attribute("r").as_int(rowNumber + 1);
        if (rowNumber < 1 || rowNumber > 1 << 20) {
            throw badWorkbook(path);
        }
        int column = 0;
        for (const pugi::xml_node& cell : row.children("c")) {
            const int named = columnOf(cell.attribute("r").value());
            column = named > 0 ? named : column + 1;
            const QString text = valueText(cell, shared);
            if (text.isEmpty() || column > 16384) {
                continue;
            }
            if (int(rows.size()) < rowNumber) {
                rows.resize(size_t(rowNumber));
            }
            std::vector<QString>& cells = rows[size_t(rowNumber - 1)];
            if (int(cells.size()) < column) {
                cells.resize(size_t(column));
            }
            cells[size_t(column - 1)] = text;
        }
    }
    return sheetOfCells(std::move(rows));
}

std::unique_ptr<SheetReader> openSheet(const QString& path, const QString& sheet) {
    return path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) ? openXlsxSheet(path, sheet)
                                                                       : openXlsSheet(path, sheet);
}

} // namespace mavu::office
