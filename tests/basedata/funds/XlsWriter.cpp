/*
 * Builds a binary Excel workbook with one sheet of text cells in memory and writes it out in one
 * go. `workbookStream` produces the BIFF8 records, with the workbook-wide part first and the sheet
 * after it. `WriteXlsStrings` wraps that stream in a compound file of 512-byte sectors: header,
 * allocation table, directory, stream. The table and the directory take one sector each, so the
 * stream starts at sector 2. All numbers go through `put16` and `put32`, which write the low byte
 * first.
 */
#include "tests/basedata/funds/XlsWriter.h"

#include <QByteArray>
#include <QStringList>

#include "tests/support/TestFiles.h"

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFreeSector = 0xFFFFFFFF;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kNoStream = 0xFFFFFFFF;
constexpr int kSector = 512;
/// Streams up to this size would live in the mini stream, which this writer does not make.
constexpr int kMiniStreamCutoff = 4096;
/// A record type that readers skip, to pad the sheet past the mini-stream cutoff.
constexpr quint16 kPaddingRecord = 0x00EF;

void put16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xFF)).append(char(v >> 8));
}
void put32(QByteArray& out, quint32 v) {
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}
// A record is its type, the length of its body and the body. The length has 16 bits, so a body
// must stay below 65536 bytes.
void record(QByteArray& out, quint16 type, const QByteArray& body) {
    put16(out, type);
    put16(out, quint16(body.size()));
    out.append(body);
}
QByteArray bof(quint16 kind) {
    QByteArray body;
    for (quint16 v : {quint16(0x0600), kind, quint16(0x0DBB), quint16(0x07CC)}) {
        put16(body, v);
    }
    put32(body, 0);
    put32(body, 6);
    return body;
}
/// An unformatted Unicode string with a 16-bit length, as the shared strings hold them.
QByteArray unicodeString(const QString& text) {
    QByteArray out;
    put16(out, quint16(text.size()));
    // The flag byte says that the characters follow as 16-bit units, which matches the loop below
    // and the length counted in such units.
    out.append(char(1));
    for (QChar c : text) {
        put16(out, c.unicode());
    }
    return out;
}

// Cells and strings are gathered first, because the string table belongs to the workbook part,
// which precedes the sheet in the stream.
QByteArray workbookStream(const std::vector<std::vector<const char*>>& rows) {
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
            QByteArray body;
            put16(body, quint16(r));
            put16(body, quint16(c));
            put16(body, 0);
            // The index is taken before the string is appended, so the first string gets 0. Equal
            // texts are not merged; each cell has its own entry.
            put32(body, quint32(strings.size()));
            strings.append(QString::fromUtf8(rows[r][c]));
            record(cells, 0x00FD, body);
        }
    }
    QByteArray sst;
    // Total uses and distinct entries are the same number, as no string is shared between cells.
    put32(sst, quint32(strings.size()));
    put32(sst, quint32(strings.size()));
    for (const QString& text : strings) {
        sst.append(unicodeString(text));
    }
    QByteArray codepage;
    put16(codepage, 1252);
    const QByteArray name = QByteArrayLiteral("Sheet1");

    QByteArray globals;
    record(globals, 0x0809, bof(0x0005));
    record(globals, 0x0042, codepage);
    QByteArray sheetEntry;
    put32(sheetEntry, 0); // the sheet's offset, set below
    put16(sheetEntry, 0);
    sheetEntry.append(char(name.size())).append(char(0)).append(name);
    // Position of the four offset bytes within the globals. The 4 skips the type and length that
    // `record` puts before the body, and the size must be read before the record is appended.
    const int entryAt = int(globals.size()) + 4;
    record(globals, 0x0085, sheetEntry);
    record(globals, 0x00FC, sst);
    record(globals, 0x000A, {});

    QByteArray sheet;
    record(sheet, 0x0809, bof(0x0010));
    QByteArray dimension;
    put32(dimension, 0);
    put32(dimension, quint32(rows.size()));
    put16(dimension, 0);
    put16(dimension, columns);
    put16(dimension, 0);
    record(sheet, 0x0200, dimension);
    sheet.append(cells);
    // The 8 covers the padding record's own type and length and the four-byte end record. With
    // 1000 bytes so far the padding is 3089, and the stream comes to 1000 + 4 + 3089 + 4 = 4097
    // bytes.
    const int short_ = kMiniStreamCutoff + 1 - int(globals.size() + sheet.size()) - 8;
    if (short_ > 0) {
        record(sheet, kPaddingRecord, QByteArray(short_, '\0'));
    }
    record(sheet, 0x000A, {});

    QByteArray offset;
    put32(offset, quint32(globals.size()));
    // The globals' size is known only now. Four bytes replace four, so nothing after them moves
    // and the offset stays right.
    globals.replace(entryAt, 4, offset);
    return globals + sheet;
}

// An entry is 128 bytes, four to a sector. The name field is 64 bytes and its length counts the
// terminator, so "Workbook" gives 18; an unused entry gives 0.
QByteArray directoryEntry(const QString& name, char type, quint32 child, quint32 start, quint32 size) {
    QByteArray entry;
    for (QChar c : name) {
        put16(entry, c.unicode());
    }
    entry.append(64 - entry.size(), '\0');
    put16(entry, name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));
    entry.append(type).append(char(1));
    put32(entry, kNoStream);
    put32(entry, kNoStream);
    put32(entry, child);
    entry.append(16 + 4 + 16, '\0');
    put32(entry, start);
    put32(entry, size);
    put32(entry, 0);
    return entry;
}

} // namespace

bool WriteXlsStrings(const QString& path, const std::vector<std::vector<const char*>>& rows) {
    QByteArray stream = workbookStream(rows);
    const quint32 size = quint32(stream.size());
    // Rounds up to whole sectors: 4097 bytes take 9. `size` was read before the zero fill, so the
    // directory records the real length.
    const int streamSectors = (int(size) + kSector - 1) / kSector;
    stream.append(streamSectors * kSector - int(stream.size()), '\0');

    QByteArray header = QByteArray::fromHex("D0CF11E0A1B11AE1");
    header.append(16, '\0');
    for (quint16 v : {quint16(0x003E), quint16(0x0003), quint16(0xFFFE), quint16(9), quint16(6)}) {
        put16(header, v);
    }
    header.append(6, '\0');
    // Among these are one allocation sector, a directory starting at sector 1 and empty chains for
    // the mini stream. The last 0 is the sector that holds the allocation table; the loop below
    // marks the remaining slots of that list as free.
    for (quint32 v : {0u, 1u, 1u, 0u, quint32(kMiniStreamCutoff), kEndOfChain, 0u, kEndOfChain, 0u, 0u}) {
        put32(header, v);
    }
    while (header.size() < kSector) {
        put32(header, kFreeSector);
    }

    // Sector 0 holds the allocation table, sector 1 the directory, the workbook stream follows.
    QByteArray fat;
    put32(fat, kFatSector);
    put32(fat, kEndOfChain);
    for (int i = 0; i < streamSectors; ++i) {
        // The entry for sector i + 2 names the next one, i + 3, and the last ends the chain. Nine
        // stream sectors are 2 to 10: entry 2 holds 3, and entry 10 holds the end mark.
        put32(fat, i + 1 == streamSectors ? kEndOfChain : quint32(i + 3));
    }
    while (fat.size() < kSector) {
        put32(fat, kFreeSector);
    }
    QByteArray directory = directoryEntry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0) +
                           directoryEntry(QStringLiteral("Workbook"), 2, kNoStream, 2, size);
    while (directory.size() < kSector) {
        directory += directoryEntry(QString(), 0, kNoStream, 0, 0);
    }
    return testsupport::writeFile(path, header + fat + directory + stream);
}
