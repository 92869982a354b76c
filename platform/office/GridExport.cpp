/*
 * Writes grids of variants to .xlsx files through libxlsxwriter. Each exported function creates a
 * Workbook, adds its sheets and then calls close, which is the step that puts the file on disk. If
 * an exception comes before that, the Workbook destructor ends the book and removes the file. For
 * each grid sheet the caller's callback fills a SheetFormat first; applyColumns turns it into
 * column settings and one cell format per caption, and the captions and rows are then written with
 * those formats.
 */
#include "platform/office/GridExport.h"

#include <algorithm>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include "platform/base/MavuError.h"
#include "platform/base/Variant.h"
#include "platform/office/SheetsExport.h"

namespace mavu::office {

namespace {

/// Rows an Excel 97-2003 sheet takes beside the caption row, and the rows of one part beyond that.
constexpr qsizetype kSingleSheetRows = 65534;
// A grid of 65535 rows is the smallest that is split: its first sheet takes rows 0 to 64999 and
// its second the remaining 535.
constexpr qsizetype kPartRows = 65000;

// Dates get a fixed form that does not depend on the locale, such as "2024-03-05" or "2024-03-05
// 14:07:00"; other values use QVariant's own text.
QByteArray cellText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    default:
        return value.toString().toUtf8();
    }
}

/// One workbook being written; closing it writes the file.
class Workbook {
public:
    // The old file is removed at once, so it is gone even if the export fails later.
    explicit Workbook(const QString& fileName) : m_fileName(fileName) {
        QFile::remove(fileName);
        m_book = workbook_new(QFile::encodeName(fileName).constData());
        if (!m_book) {
            throw MavuError(QStringLiteral("无法创建Excel文件:") + fileName);
        }
    }
    // m_book is still set only when close was not reached. workbook_close is needed to free the
    // book but also writes the file, so the file is removed straight after.
    ~Workbook() {
        if (m_book) {
            workbook_close(m_book);
            QFile::remove(m_fileName);
        }
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    /// A sheet with the caption row and rows [first, last) of the grid, formatted by the callback.
    void addSheet(const QString& name, const GridTable& grid, qsizetype first, qsizetype last,
                  const ExportCallback& callback, int step) {
        const QByteArray sheetName = name.toUtf8();
        // A null name lets the library choose one, such as "Sheet1". The result is null for a name
        // it refuses, for instance one longer than 31 characters or already used in this workbook.
        lxw_worksheet* sheet = workbook_add_worksheet(m_book, name.isEmpty() ? nullptr : sheetName.constData());
        if (!sheet) {
            throw MavuError(QStringLiteral("无法创建Excel工作表:") + name);
        }
        SheetFormat format;
        if (callback) {
            callback(format, step);
        }
        const std::vector<lxw_format*> columnFormats = applyColumns(sheet, format, int(grid.headers.size()));
        for (int column = 0; column < grid.headers.size(); ++column) {
            worksheet_write_string(sheet, 0, lxw_col_t(column), grid.headers.at(column).toUtf8().constData(),
                                   columnFormats[size_t(column)]);
        }
        for (qsizetype row = first; row < last; ++row) {
            const QVariantList& values = grid.rows[size_t(row)];
            // Row 0 holds the captions, so the part's first row lands in row 1: in a second part
            // starting at 65000, grid row 65000 goes to sheet row 1.
            const lxw_row_t sheetRow = lxw_row_t(row - first + 1);
            // Values beyond the last caption are not written, and a row shorter than the captions
            // leaves its remaining cells empty.
            for (int column = 0; column < std::min<int>(int(values.size()), int(grid.headers.size())); ++column) {
                writeCell(sheet, sheetRow, lxw_col_t(column), values.at(column), columnFormats[size_t(column)]);
            }
        }
    }

    /// A sheet with the captions in one row (0-based), no formatting.
    void addCaptionSheet(const QString& name, int row, const QStringList& captions) {
        const QByteArray sheetName = name.toUtf8();
        lxw_worksheet* sheet = workbook_add_worksheet(m_book, name.isEmpty() ? nullptr : sheetName.constData());
        if (!sheet) {
            throw MavuError(QStringLiteral("无法创建Excel工作表:") + name);
        }
        // A negative row writes no captions, but the sheet itself has been added by then.
        for (int column = 0; row >= 0 && column < captions.size(); ++column) {
            worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), captions.at(column).toUtf8().constData(),
                                   nullptr);
        }
    }

    void close() {
        const lxw_error error = workbook_close(m_book);
        // workbook_close frees the book even when it reports an error, so the pointer is cleared
        // before the throw; otherwise the destructor would close it a second time.
        m_book = nullptr;
        if (error != LXW_NO_ERROR) {
            QFile::remove(m_fileName);
            throw MavuError(QStringLiteral("写Excel文件出错:") + QString::fromUtf8(lxw_strerror(error)));
        }
    }

private:
    // Sets up every column that has a width or wrapping and returns the cell formats by 0-based
    // column, null where there is no wrapping. With a width for column 2 and wrapping for columns
    // 2 and 5 in a grid of four captions, columns 2 and 5 are both set on the sheet, but only
    // formats[1] is filled.
    std::vector<lxw_format*> applyColumns(lxw_worksheet* sheet, const SheetFormat& format, int columnCount) {
        std::vector<lxw_format*> formats(size_t(std::max(columnCount, 0)), nullptr);
        std::set<int> columns = format.wrappedColumns();
        for (const auto& [column, width] : format.columnWidths()) {
            columns.insert(column);
        }
        for (const int column : columns) {
            if (column < 1) {
                continue;
            }
            lxw_format* cellFormat = nullptr;
            if (format.wrappedColumns().count(column)) {
                cellFormat = workbook_add_format(m_book);
                format_set_text_wrap(cellFormat);
            }
            const auto width = format.columnWidths().find(column);
            // Width and format are set in one call, so a column that only wraps is given the
            // default width.
            const double excelWidth = width == format.columnWidths().end() ? LXW_DEF_COL_WIDTH : width->second;
            worksheet_set_column(sheet, lxw_col_t(column - 1), lxw_col_t(column - 1), excelWidth, cellFormat);
            if (column <= columnCount) {
                formats[size_t(column - 1)] = cellFormat;
            }
        }
        return formats;
    }

    // Null values leave the cell unwritten, and so do values whose text is empty. Booleans are
    // tested before numbers so that they become Excel booleans.
    static void writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QVariant& value,
                          lxw_format* format) {
        if (value.isNull()) {
            return;
        }
        if (value.typeId() == QMetaType::Bool) {
            worksheet_write_boolean(sheet, row, column, value.toBool(), format);
        } else if (mavu::isNumericVariant(value)) {
            worksheet_write_number(sheet, row, column, value.toDouble(), format);
        } else {
            const QByteArray text = cellText(value);
            if (!text.isEmpty()) {
                worksheet_write_string(sheet, row, column, text.constData(), format);
            }
        }
    }

    QString m_fileName;
    lxw_workbook* m_book = nullptr;
};

/// Sheet `part` (from 1) of a split export: the file name up to its first ".", "_" and three digits.
QString partName(const QString& fileName, int part) {
    // For "out/report.v2.xlsx" and part 2 this gives "report_002". The three digits are a minimum,
    // so part 1000 would read "_1000".
    return QFileInfo(fileName).fileName().section(u'.', 0, 0) + u'_' + QString::asprintf("%.3d", part);
}

} // namespace

// A grid without rows still gives one sheet holding its captions.
void ExportGridToExcel(const GridTable& grid, const QString& fileName, const ExportCallback& callback) {
    Workbook book(fileName);
    const qsizetype rowCount = qsizetype(grid.rows.size());
    if (rowCount <= kSingleSheetRows) {
        book.addSheet(QString(), grid, 0, rowCount, callback, 0);
    } else {
        for (qsizetype first = 0, part = 1; first < rowCount; first += kPartRows, ++part) {
            book.addSheet(partName(fileName, int(part)), grid, first, std::min(first + kPartRows, rowCount), callback,
                          1);
        }
    }
    book.close();
}

// Each table gets one sheet whatever its row count, and the callback is given step 0 for each of
// them.
void ExportSheetsToExcel(const std::vector<NamedSheet>& sheets, const QString& fileName,
                         const ExportCallback& callback) {
    Workbook book(fileName);
    for (const NamedSheet& sheet : sheets) {
        book.addSheet(sheet.name, sheet.table, 0, qsizetype(sheet.table.rows.size()), callback, 0);
    }
    book.close();
}

void WriteCaptionWorkbook(const QString& fileName, const QString& sheetName, int captionRow,
                          const QStringList& captions) {
    Workbook book(fileName);
    // Turns the 1-based row into the library's 0-based one: 3 becomes 2, and 0 becomes -1, which
    // writes no captions.
    book.addCaptionSheet(sheetName, captionRow - 1, captions);
    book.close();
}

} // namespace mavu::office
