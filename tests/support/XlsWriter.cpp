/*
 * Builds a one-sheet workbook in memory and writes it as one file. Cells hold an index into a
 * shared string table rather than their text, so one pass over the rows collects both.
 */
#include "tests/support/XlsWriter.h"

#include <QByteArray>
#include <QStringList>

#include "tests/support/BiffFile.h"
#include "tests/support/TestFiles.h"

namespace {

using namespace testsupport::biff;

QByteArray workbook(const std::vector<std::vector<const char*>>& rows) {
    QStringList strings;
    QByteArray cells;
    quint16 columns = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        columns = std::max(columns, quint16(rows[r].size()));
        for (size_t c = 0; c < rows[r].size(); ++c) {
            // An empty cell has no record, as Excel writes it.
            if (*rows[r][c] == '\0') {
                continue;
            }
            QByteArray body = cell(quint16(r), quint16(c));
            // The size before the append is the index of the text added next. Repeated texts are
            // not merged: a row "a", "", "a" gives indexes 0 and 1.
            put32(body, quint32(strings.size()));
            strings.append(QString::fromUtf8(rows[r][c]));
            cells += record(0x00FD, body);
        }
    }
    QByteArray sst;
    // Total and distinct counts are equal, as each filled cell has its own entry.
    put32(sst, quint32(strings.size()));
    put32(sst, quint32(strings.size()));
    for (const QString& text : strings) {
        sst.append(unicodeString(text));
    }
    QByteArray codepage;
    put16(codepage, 1252);
    QByteArray dimension;
    // The ends are exclusive: two rows, the longer of three cells, give rows 0 to 2 and columns 0
    // to 3.
    put32(dimension, 0);
    put32(dimension, quint32(rows.size()));
    put16(dimension, 0);
    put16(dimension, columns);
    put16(dimension, 0);
    return workbookStream(record(0x0042, codepage) + record(0x00FC, sst), QStringLiteral("Sheet1"),
                          record(0x0200, dimension) + cells);
}

} // namespace

bool WriteXlsStrings(const QString& path, const std::vector<std::vector<const char*>>& rows) {
    return testsupport::writeFile(path, compoundFile(workbook(rows)));
}
