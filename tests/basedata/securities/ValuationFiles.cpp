/*
 * Writes a sheet of UTF-8 texts as a valuation file, either a workbook or a dBase table whose
 * field names come from the first row.
 */
#include "tests/basedata/securities/ValuationFiles.h"

#include <shapefil.h>
#include <xlsxwriter.h>

#include "platform/base/Gbk.h"
#include "tests/support/XlsWriter.h"

bool WriteValuationWorkbook(const QString& path, const ValuationSheet& rows) {
    // libxlsxwriter produces only the .xlsx format, so the older one goes to the tests' own
    // writer.
    if (path.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive)) {
        return WriteXlsStrings(path, rows);
    }
    lxw_workbook* book = workbook_new(path.toUtf8().constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (*rows[r][c]) {
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), rows[r][c], nullptr);
            }
        }
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

bool WriteValuationDbf(const QString& path, const ValuationSheet& rows) {
    DBFHandle dbf = DBFCreate(path.toUtf8().constData());
    if (!dbf || rows.empty()) {
        return false;
    }
    // Each field is text of width 40, numbers included.
    for (const char* name : rows.front()) {
        DBFAddField(dbf, name, FTString, 40, 0);
    }
    // The first row went into the field names, so sheet row 1 becomes record 0.
    for (size_t r = 1; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            DBFWriteStringAttribute(dbf, int(r - 1), int(c), toGbk(QString::fromUtf8(rows[r][c])).constData());
        }
    }
    DBFClose(dbf);
    return true;
}
