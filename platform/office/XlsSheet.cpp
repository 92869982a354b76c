// .xls worksheets: the BIFF8 (or BIFF5) workbook stream taken from its OLE2 compound file by libgsf, its records
// read here.
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <memory>
#include <string>

#include <QFile>
#include <QFileInfo>

#include "platform/base/MavuError.h"
#include "platform/office/SheetReaders.h"
#include "platform/office/XlsRecords.h"

namespace mavu::office {
namespace {

template <typename T> struct Unref {
    void operator()(T* object) const { g_object_unref(object); }
};
template <typename T> using GsfPtr = std::unique_ptr<T, Unref<T>>;

void initialiseGsf() {
    gsf_init();
    // The compound-file reader tells every fault of a damaged file on standard error; the reader's error names
    // the file instead.
    g_log_set_handler(
        "libgsf:msole", GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE),
        [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
}

/// The bytes of the compound file's workbook stream ("Workbook", or "Book" of Excel 95); raises badWorkbook
/// where there is none.
std::string workbookStream(const QString& path) {
    static const bool initialised = (initialiseGsf(), true);
    (void)initialised;
    GError* error = nullptr;
    const GsfPtr<GsfInput> file(gsf_input_stdio_new(QFile::encodeName(path).constData(), &error));
    g_clear_error(&error);
    const GsfPtr<GsfInfile> compound(file ? gsf_infile_msole_new(file.get(), &error) : nullptr);
    g_clear_error(&error);
    GsfInput* const found = compound ? gsf_infile_child_by_name(compound.get(), "Workbook") : nullptr;
    const GsfPtr<GsfInput> stream(found || !compound ? found : gsf_infile_child_by_name(compound.get(), "Book"));
    // A stream is made of the file's sectors: one longer than the file is damaged.
    const gsf_off_t size = stream ? gsf_input_size(stream.get()) : -1;
    if (size < 0 || size > QFileInfo(path).size()) {
        throw badWorkbook(path);
    }
    std::string bytes(std::size_t(size), '\0');
    if (size > 0 && !gsf_input_read(stream.get(), size, reinterpret_cast<guint8*>(bytes.data()))) {
        throw badWorkbook(path);
    }
    return bytes;
}

struct Workbook {
    std::string stream;
    xls::Globals globals;
};

Workbook openWorkbook(const QString& path) {
    Workbook book{workbookStream(path), {}};
    try {
        book.globals = xls::readGlobals(book.stream);
    } catch (const xls::BadStream& error) {
        throw badWorkbook(path, error.detail);
    }
    return book;
}

} // namespace

QStringList xlsSheetNames(const QString& path) {
    QStringList names;
    for (const xls::SheetEntry& sheet : openWorkbook(path).globals.sheets) {
        names.append(sheet.name);
    }
    return names;
}

std::unique_ptr<SheetReader> openXlsSheet(const QString& path, const QString& sheet) {
    const Workbook book = openWorkbook(path);
    const std::vector<xls::SheetEntry>& sheets = book.globals.sheets;
    const auto entry = sheet.isEmpty() ? sheets.begin()
                                       : std::find_if(sheets.begin(), sheets.end(),
                                                      [&sheet](const xls::SheetEntry& e) { return e.name == sheet; });
    if (entry == sheets.end()) {
        throw MavuError(QStringLiteral("工作表[") + sheet + QStringLiteral("]不存在!"));
    }
    try {
        return sheetOfCells(xls::readSheetCells(book.stream, book.globals, *entry));
    } catch (const xls::BadStream& error) {
        throw badWorkbook(path, error.detail);
    }
}

} // namespace mavu::office
