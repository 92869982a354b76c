// .xls worksheets (BIFF8) through FreeXL.
#include <freexl.h>

#include <QFileInfo>

#include "platform/base/MavuError.h"
#include "platform/office/SheetReaders.h"

namespace mavu::office {
namespace {

QString numberText(double value) {
    return QString::number(value, 'g', 15);
}

QString cellText(const FreeXL_CellValue& cell) {
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return numberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
    default:
        return QString();
    }
}

/// The FreeXL handle, closed in every case.
struct Workbook {
    const void* handle = nullptr;
    ~Workbook() {
        if (handle) {
            freexl_close(handle);
        }
    }
};

/// The names of the workbook's sheets in their order.
QStringList namesOf(const void* handle) {
    unsigned int count = 0;
    QStringList names;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        return names;
    }
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = nullptr;
        const bool named = freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) == FREEXL_OK;
        names.append(named && name ? QString::fromUtf8(name) : QString());
    }
    return names;
}

/// The index of the named sheet; the first for an empty name; -1 when there is none.
int sheetIndex(const void* handle, const QString& sheet) {
    const QStringList names = namesOf(handle);
    if (names.isEmpty()) {
        return -1;
    }
    return sheet.isEmpty() ? 0 : int(names.indexOf(sheet));
}

void open(const QString& path, Workbook& book) {
    if (freexl_open(QFile::encodeName(path).constData(), &book.handle) != FREEXL_OK) {
        throw MavuError(QStringLiteral("文件[") + path + QStringLiteral("]不是有效的Excel文件"));
    }
}

} // namespace

QStringList xlsSheetNames(const QString& path) {
    Workbook book;
    open(path, book);
    return namesOf(book.handle);
}

std::unique_ptr<SheetReader> openXlsSheet(const QString& path, const QString& sheet) {
    Workbook book;
    open(path, book);
    const int index = sheetIndex(book.handle, sheet);
    if (index < 0) {
        throw MavuError(QStringLiteral("工作表[") + sheet + QStringLiteral("]不存在!"));
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(book.handle, static_cast<unsigned short>(index)) != FREEXL_OK ||
        freexl_worksheet_dimensions(book.handle, &rows, &columns) != FREEXL_OK) {
        throw MavuError(QStringLiteral("文件[") + path + QStringLiteral("]不是有效的Excel文件"));
    }
    std::vector<std::vector<QString>> cells(rows);
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value{};
            if (freexl_get_cell_value(book.handle, r, c, &value) != FREEXL_OK) {
                continue;
            }
            const QString text = cellText(value);
            if (!text.isEmpty()) {
                cells[r].resize(size_t(c) + 1);
                cells[r][c] = text;
            }
        }
    }
    return sheetOfCells(std::move(cells));
}

} // namespace mavu::office
