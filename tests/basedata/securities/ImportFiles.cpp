/*
 * Builds input files for the import tests on disk: a one-sheet workbook through libxlsxwriter, or
 * a dBase table through shapelib with its texts converted from Unicode to GBK.
 */
#include "tests/basedata/securities/ImportFiles.h"

#include <shapefil.h>
#include <xlsxwriter.h>

#include <QFile>

#include "platform/base/Gbk.h"

bool WriteSheet(const QString& path, const std::vector<QStringList>& rows) {
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
    for (size_t r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            if (!rows[r].at(c).isEmpty()) {
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), rows[r].at(c).toUtf8().constData(), nullptr);
            }
        }
    }
    // Closing is what writes the file and frees the workbook, so a path that cannot be written
    // shows up only in this result.
    return workbook_close(book) == LXW_NO_ERROR;
}

bool WriteDbf(const QString& path, const std::vector<DbfField>& fields, const std::vector<QStringList>& records) {
    DBFHandle dbf = DBFCreate(QFile::encodeName(path).constData());
    if (!dbf) {
        return false;
    }
    for (const DbfField& field : fields) {
        if (field.type == 'D') {
            // A date field has a fixed width of eight, so the width given in the DbfField is
            // ignored here.
            DBFAddNativeFieldType(dbf, field.name, 'D', 8, 0);
        } else {
            DBFAddField(dbf, field.name, FTString, field.width, 0);
        }
    }
    // The write stands left of && below, so one failure is remembered while later cells are still
    // written. A record may be shorter than the field list but not longer.
    bool ok = true;
    for (size_t r = 0; r < records.size(); ++r) {
        for (qsizetype f = 0; f < records[r].size(); ++f) {
            QByteArray value = toGbk(records[r].at(f));
            // A date is written as its eight digits; the string writer would turn it into a number.
            ok = (fields[size_t(f)].type == 'D' ? DBFWriteAttributeDirectly(dbf, int(r), int(f), value.data())
                                                : DBFWriteStringAttribute(dbf, int(r), int(f), value.constData())) &&
                 ok;
        }
    }
    DBFClose(dbf);
    return ok;
}
