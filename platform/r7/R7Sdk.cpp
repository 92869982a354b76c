#include "platform/r7/R7Sdk.h"

#include <QMutex>
#include <QtEndian>

#include "platform/base/Gbk.h"

namespace mavu::r7 {

void IConfigInterface::SetString(const QString& section, const QString& entry, const QString& value) {
    m_values[{section, entry}] = value;
}

QString IConfigInterface::GetString(const QString& section, const QString& entry, const QString& fallback) const {
    const auto it = m_values.find({section, entry});
    return it == m_values.end() ? fallback : it->second;
}

QString ITagItem::GetString(int /*index*/) const {
    return fromGbk(m_bytes);
}

int ITagItem::GetInt(int /*index*/) const {
    return m_bytes.toInt();
}

const char* ITagItem::GetRawData(int& length, int /*index*/) const {
    length = int(m_bytes.size());
    return m_bytes.constData();
}

const ITagItem& IESBMessage::GetItem(int tag) const {
    const auto it = m_items.find(tag);
    return it == m_items.end() ? m_empty : it->second;
}

int IESBMessage::SetBuffer(const char* buffer, int length) {
    m_items.clear();
    const QByteArray bytes = buffer && length > 0 ? QByteArray(buffer, length) : QByteArray();
    for (qsizetype pos = 0; pos < bytes.size();) {
        if (bytes.size() - pos < 8) {
            m_items.clear();
            return -1;
        }
        const qint32 tag = qFromBigEndian<qint32>(bytes.constData() + pos);
        const qint32 size = qFromBigEndian<qint32>(bytes.constData() + pos + 4);
        pos += 8;
        if (size < 0 || bytes.size() - pos < size) {
            m_items.clear();
            return -1;
        }
        m_items[tag] = ITagItem(bytes.mid(pos, size));
        pos += size;
    }
    return 0;
}

IJ4UnPacker::IJ4UnPacker(QByteArray packet) : m_packet(std::move(packet)) {
    const QList<J4Dataset> datasets = readJ4Packet(m_packet);
    if (!datasets.isEmpty())
        m_dataset = datasets.first();
}

int IJ4UnPacker::GetColCount() const {
    return int(m_dataset.fields.size());
}

QString IJ4UnPacker::GetColName(int column) const {
    return column >= 0 && column < GetColCount() ? fromGbk(m_dataset.fields.at(column).name) : QString();
}

char IJ4UnPacker::GetColType(int column) const {
    return column >= 0 && column < GetColCount() ? m_dataset.fields.at(column).type : '\0';
}

int IJ4UnPacker::GetColScale(int column) const {
    return column >= 0 && column < GetColCount() ? m_dataset.fields.at(column).scale : 0;
}

int IJ4UnPacker::GetColWidth(int column) const {
    return column >= 0 && column < GetColCount() ? m_dataset.fields.at(column).width : 0;
}

QByteArray IJ4UnPacker::cell(int column) const {
    if (column < 0 || column >= GetColCount() || IsEOF())
        return QByteArray();
    const qsizetype offset = m_dataset.cells.at(qsizetype(m_row) * GetColCount() + column);
    return j4Cell(m_packet, m_dataset.fields.at(column).type, offset);
}

int IJ4UnPacker::columnOf(const QString& name) const {
    const QByteArray key = toGbk(name);
    for (int i = 0; i < GetColCount(); ++i) {
        if (m_dataset.fields.at(i).name == key)
            return i;
    }
    return -1;
}

QString IJ4UnPacker::GetStrByIndex(int column) const {
    return fromGbk(cell(column));
}

QString IJ4UnPacker::GetStr(const QString& name) const {
    return GetStrByIndex(columnOf(name));
}

double IJ4UnPacker::GetDoubleByIndex(int column) const {
    return cell(column).toDouble();
}

int IJ4UnPacker::GetIntByIndex(int column) const {
    return cell(column).toInt();
}

const char* IJ4UnPacker::GetRaw(const QString& name, int& length) const {
    const int column = columnOf(name);
    length = 0;
    if (column < 0 || IsEOF() || m_dataset.fields.at(column).type != 'R')
        return nullptr;
    const qsizetype offset = m_dataset.cells.at(qsizetype(m_row) * GetColCount() + column);
    length = qFromBigEndian<qint32>(m_packet.constData() + offset);
    return m_packet.constData() + offset + 4;
}

void IJ4UnPacker::Next() {
    if (!IsEOF())
        ++m_row;
}

int IJ4UnPacker::IsEOF() const {
    return m_row >= m_dataset.rowCount || m_dataset.fields.isEmpty() ? 1 : 0;
}

int IJ4UnPacker::GetRowCount() const {
    return m_dataset.rowCount;
}

void IJ4UnPacker::First() {
    m_row = 0;
}

namespace {

/// The test hook's state under its lock.
struct Hook {
    QMutex lock;
    Library state = Library::Present;
    QString missingExport;
};

Hook& hook() {
    static Hook h;
    return h;
}

std::shared_ptr<IConfigInterface> newConfig() {
    return std::make_shared<IConfigInterface>();
}

std::shared_ptr<IESBMessage> newESBMessage(int /*kind*/) {
    return std::make_shared<IESBMessage>();
}

std::shared_ptr<IJ4UnPacker> newUnPacker(const char* buffer, int length) {
    if (!buffer || length <= 0)
        return nullptr;
    QByteArray packet(buffer, length);
    if (readJ4Packet(packet).isEmpty())
        return nullptr;
    return std::make_shared<IJ4UnPacker>(std::move(packet));
}

} // namespace

void setLibrary(Library state, const QString& missingExport) {
    Hook& h = hook();
    QMutexLocker lock(&h.lock);
    h.state = state;
    h.missingExport = missingExport;
}

bool loadLibrary() {
    Hook& h = hook();
    QMutexLocker lock(&h.lock);
    return h.state == Library::Present;
}

Proc GetProcAddress(const QString& name) {
    {
        Hook& h = hook();
        QMutexLocker lock(&h.lock);
        if (h.state != Library::Present || name == h.missingExport)
            return nullptr;
    }
    if (name == QLatin1String("NewConfig"))
        return reinterpret_cast<Proc>(&newConfig);
    if (name == QLatin1String("NewESBMessage"))
        return reinterpret_cast<Proc>(&newESBMessage);
    if (name == QLatin1String("NewUnPacker"))
        return reinterpret_cast<Proc>(&newUnPacker);
    return nullptr;
}

} // namespace mavu::r7
