#pragma once

#include <algorithm>

#include <QByteArray>
#include <QString>

namespace testsupport::biff {

inline void put16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xFF)).append(char(v >> 8));
}
inline void put32(QByteArray& out, quint32 v) {
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}
/// A record: its type, its length and its body.
inline QByteArray record(quint16 type, const QByteArray& body) {
    QByteArray out;
    put16(out, type);
    put16(out, quint16(body.size()));
    return out + body;
}
/// A BOF record of the globals (0x0005) or of a worksheet (0x0010), of BIFF8 (0x0600) or BIFF5 (0x0500).
inline QByteArray bof(quint16 kind, quint16 version = 0x0600) {
    QByteArray body;
    for (quint16 v : {version, kind, quint16(0x0DBB), quint16(0x07CC)}) {
        put16(body, v);
    }
    put32(body, 0);
    put32(body, 6);
    return record(0x0809, body);
}
/// A string's flags and UTF-16 characters, after a length of two bytes (or one with `shortLength`).
inline QByteArray unicodeString(const QString& text, bool shortLength = false) {
    QByteArray out;
    if (shortLength) {
        out.append(char(text.size()));
    } else {
        put16(out, quint16(text.size()));
    }
    out.append(char(1));
    for (QChar c : text) {
        put16(out, c.unicode());
    }
    return out;
}
/// The start of a cell record's body: its row, column (both from 0) and cell format.
inline QByteArray cell(quint16 row, quint16 column, quint16 xf = 0) {
    QByteArray out;
    put16(out, row);
    put16(out, column);
    put16(out, xf);
    return out;
}

/// A workbook stream of the globals' records and one sheet of that name holding the sheet's records, padded
/// past the mini-stream cutoff of a compound file; of BIFF5 (its sheet's name in Latin-1) for version 0x0500.
inline QByteArray workbookStream(const QByteArray& globalsRecords, const QString& sheetName,
                                 const QByteArray& sheetRecords, quint16 version = 0x0600) {
    QByteArray entry;
    put32(entry, 0); // the sheet's offset, set below
    put16(entry, 0);
    entry.append(version == 0x0500 ? char(sheetName.size()) + sheetName.toLatin1() : unicodeString(sheetName, true));
    QByteArray globals = bof(0x0005, version) + globalsRecords;
    const auto entryAt = int(globals.size()) + 4;
    globals += record(0x0085, entry) + record(0x000A, {});
    QByteArray sheet = bof(0x0010, version) + sheetRecords;
    // A record type that readers skip pads the stream past the mini-stream cutoff of 4096 bytes.
    const int padding = 4096 + 1 - int(globals.size() + sheet.size()) - 8;
    if (padding > 0) {
        sheet += record(0x00EF, QByteArray(padding, '\0'));
    }
    sheet += record(0x000A, {});
    QByteArray offset;
    put32(offset, quint32(globals.size()));
    globals.replace(entryAt, 4, offset);
    return globals + sheet;
}

inline QByteArray directoryEntry(const QString& name, char type, quint32 child, quint32 start, quint32 size) {
    QByteArray entry;
    for (QChar c : name) {
        put16(entry, c.unicode());
    }
    entry.append(64 - entry.size(), '\0');
    put16(entry, name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));
    entry.append(type).append(char(1));
    put32(entry, 0xFFFFFFFF);
    put32(entry, 0xFFFFFFFF);
    put32(entry, child);
    entry.append(16 + 4 + 16, '\0');
    put32(entry, start);
    put32(entry, size);
    put32(entry, 0);
    return entry;
}

/// An OLE2 compound file holding `stream` (of 4096 bytes or more) as its stream of that name, as Excel 97 writes
/// it: sector 0 the allocation table, sector 1 the directory, the stream after them.
inline QByteArray compoundFile(QByteArray stream, const QString& name = QStringLiteral("Workbook")) {
    constexpr quint32 kEndOfChain = 0xFFFFFFFE;
    constexpr quint32 kFree = 0xFFFFFFFF;
    constexpr int kSector = 512;
    const auto size = quint32(stream.size());
    const int sectors = (int(size) + kSector - 1) / kSector;
    stream.append(sectors * kSector - int(stream.size()), '\0');
    QByteArray header = QByteArray::fromHex("D0CF11E0A1B11AE1");
    header.append(16, '\0');
    for (quint16 v : {quint16(0x003E), quint16(0x0003), quint16(0xFFFE), quint16(9), quint16(6)}) {
        put16(header, v);
    }
    header.append(6, '\0');
    for (quint32 v : {0u, 1u, 1u, 0u, 4096u, kEndOfChain, 0u, kEndOfChain, 0u, 0u}) {
        put32(header, v);
    }
    while (header.size() < kSector) {
        put32(header, kFree);
    }
    QByteArray fat;
    put32(fat, 0xFFFFFFFD);
    put32(fat, kEndOfChain);
    for (int i = 0; i < sectors; ++i) {
        put32(fat, i + 1 == sectors ? kEndOfChain : quint32(i + 3));
    }
    while (fat.size() < kSector) {
        put32(fat, kFree);
    }
    QByteArray directory = directoryEntry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0) +
                           directoryEntry(name, 2, 0xFFFFFFFF, 2, size);
    while (directory.size() < kSector) {
        directory += directoryEntry(QString(), 0, 0xFFFFFFFF, 0, 0);
    }
    return header + fat + directory + stream;
}

} // namespace testsupport::biff
