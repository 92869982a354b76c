#pragma once

#include <QByteArray>
#include <QList>

namespace mavu::r7 {

/// The J4 packet of the maker's middleware: a mark byte (0x21, readers take 0x21 to 0x2F), the dataset count, the
/// offset of the first dataset (3), then the datasets. A dataset is its NUL-terminated name, four big-endian
/// 32-bit integers (field count, row count, data length after them, return code), the field descriptors (NUL-
/// terminated name, type byte, 32-bit width, scale byte) and the rows. Cells are NUL-terminated texts, but an 'R'
/// cell is a 32-bit length, the bytes and a 0 byte, and a 'C' cell one character and a 0 byte.

inline constexpr char kJ4Mark = 0x21;
inline constexpr char kJ4LastMark = 0x2F;
inline constexpr int kJ4HeaderSize = 16;

struct J4Field {
    QByteArray name;
    char type = 'S';
    qint32 width = 0;
    quint8 scale = 0;
};

struct J4Dataset {
    QByteArray name;
    qint32 rowCount = 0;
    qint32 returnCode = 0;
    QList<J4Field> fields;
    /// Offsets of the cells into the packet, row by row.
    QList<qsizetype> cells;
};

/// The datasets of a packet, read in order until the first inconsistency (a header or descriptor past the end, a
/// raw cell longer than its width, a dataset whose cells do not end exactly at its declared end); the datasets
/// completed before it are kept. An unknown mark or a packet of two bytes or fewer gives none.
QList<J4Dataset> readJ4Packet(const QByteArray& packet);

/// The bytes of the cell at `offset`: a raw cell's bytes, a 'C' cell's character, else the text before its 0 byte.
QByteArray j4Cell(const QByteArray& packet, char type, qsizetype offset);

/// Appends a 32-bit integer in big-endian order.
void appendJ4Int(QByteArray& out, qint32 value);
/// Overwrites the 32-bit integer at `offset` in big-endian order.
void putJ4Int(QByteArray& out, qsizetype offset, qint32 value);

} // namespace mavu::r7
