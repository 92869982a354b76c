#include "platform/r7/J4Packet.h"

#include <QtEndian>

namespace mavu::r7 {

namespace {

/// A reader that refuses to step past `end`.
class Cursor {
public:
    Cursor(const QByteArray& bytes, qsizetype pos, qsizetype end) : m_bytes(bytes), m_pos(pos), m_end(end) {}
    qsizetype pos() const { return m_pos; }

    bool text(QByteArray* out) {
        const qsizetype nul = m_bytes.indexOf('\0', m_pos);
        if (nul < 0 || nul >= m_end)
            return false;
        if (out)
            *out = m_bytes.mid(m_pos, nul - m_pos);
        m_pos = nul + 1;
        return true;
    }
    bool int32(qint32& value) {
        if (m_end - m_pos < 4)
            return false;
        value = qFromBigEndian<qint32>(m_bytes.constData() + m_pos);
        m_pos += 4;
        return true;
    }
    bool byte(char& value) {
        if (m_pos >= m_end)
            return false;
        value = m_bytes.at(m_pos++);
        return true;
    }
    bool skip(qsizetype count) {
        if (count < 0 || m_end - m_pos < count)
            return false;
        m_pos += count;
        return true;
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_pos;
    qsizetype m_end;
};

bool readDescriptor(Cursor& in, J4Field& field) {
    char scale = 0;
    return in.text(&field.name) && in.byte(field.type) && in.int32(field.width) && in.byte(scale) &&
           (field.scale = quint8(scale), true);
}

bool readCell(Cursor& in, const J4Field& field) {
    if (field.type == 'R') {
        qint32 length = 0;
        return in.int32(length) && length >= 0 && length <= field.width && in.skip(qsizetype(length) + 1);
    }
    if (field.type == 'C')
        return in.skip(2);
    return in.text(nullptr);
}

bool readBody(Cursor& in, qint32 fieldCount, J4Dataset& dataset) {
    for (qint32 i = 0; i < fieldCount; ++i) {
        J4Field field;
        if (!readDescriptor(in, field))
            return false;
        dataset.fields.append(field);
    }
    if (fieldCount == 0)
        return true;
    for (qint32 row = 0; row < dataset.rowCount; ++row) {
        for (const J4Field& field : dataset.fields) {
            dataset.cells.append(in.pos());
            if (!readCell(in, field))
                return false;
        }
    }
    return true;
}

} // namespace

QList<J4Dataset> readJ4Packet(const QByteArray& packet) {
    QList<J4Dataset> datasets;
    if (packet.size() <= 2 || packet.at(0) < kJ4Mark || packet.at(0) > kJ4LastMark)
        return datasets;
    const int declared = quint8(packet.at(1));
    qsizetype pos = quint8(packet.at(2));
    while (pos < packet.size() && datasets.size() < declared) {
        J4Dataset dataset;
        Cursor head(packet, pos, packet.size());
        qint32 fieldCount = 0;
        qint32 dataLength = 0;
        if (!head.text(&dataset.name) || packet.size() - head.pos() < kJ4HeaderSize || !head.int32(fieldCount) ||
            !head.int32(dataset.rowCount) || !head.int32(dataLength) || !head.int32(dataset.returnCode))
            break;
        const qsizetype end = head.pos() + dataLength;
        if (fieldCount < 0 || dataset.rowCount < 0 || dataLength < 0 || end > packet.size())
            break;
        Cursor body(packet, head.pos(), end);
        if (!readBody(body, fieldCount, dataset) || body.pos() != end)
            break;
        datasets.append(dataset);
        pos = end;
    }
    return datasets;
}

QByteArray j4Cell(const QByteArray& packet, char type, qsizetype offset) {
    if (type == 'R')
        return packet.mid(offset + 4, qFromBigEndian<qint32>(packet.constData() + offset));
    if (type == 'C')
        return packet.mid(offset, 1);
    return QByteArray(packet.constData() + offset);
}

void appendJ4Int(QByteArray& out, qint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void putJ4Int(QByteArray& out, qsizetype offset, qint32 value) {
    qToBigEndian(value, out.data() + offset);
}

} // namespace mavu::r7
