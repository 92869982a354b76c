#include "common/r7/BizPacket.h"

#include <algorithm>

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"

namespace {

constexpr int kMaxDatasets = 32;
constexpr int kDatasetRoom = 512;
constexpr int kDatasetNameLength = 32;
constexpr int kFieldNameLength = 64;

/// The GBK bytes of a text up to its first NUL, so that a cell or a name never ends early.
QByteArray cellText(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    return toGbk(nul < 0 ? text : text.left(nul));
}

QByteArray cellBytes(const TBiz2FieldImpl& field) {
    const QVariant value = field.GetValue();
    bool ok = false;
    switch (field.GetFieldType()) {
    case 'F': {
        const double number = value.toDouble(&ok);
        return cellText(QString::number(ok ? number : 0.0, 'f', field.GetScale()));
    }
    case 'I': {
        const qlonglong number = value.toLongLong(&ok);
        return QByteArray::number(ok ? number : 0);
    }
    case 'R': {
        const QByteArray raw = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
        QByteArray out;
        mavu::r7::appendJ4Int(out, qint32(raw.size()));
        return out + raw;
    }
    default:
        return cellText(value.toString());
    }
}

} // namespace

TBiz2FieldImpl::TBiz2FieldImpl(const QString& name, int index, char type, int width, int scale)
    : m_name(name), m_index(index), m_type(type), m_width(width), m_scale(quint8(scale)) {}

TBiz2Packer::TBiz2Packer() {
    BeginPack();
}

void TBiz2Packer::reserve(qsizetype extra) {
    const qsizetype needed = m_length + extra;
    const qsizetype capacity = m_buffer.size();
    if (needed <= capacity)
        return;
    qsizetype grown = needed;
    if (needed < capacity + 1024)
        grown = capacity <= 8192 ? capacity + 1024 : capacity + capacity / 4;
    m_buffer.resize(std::max(grown, needed));
}

void TBiz2Packer::append(const QByteArray& bytes) {
    reserve(bytes.size());
    std::copy(bytes.cbegin(), bytes.cend(), m_buffer.begin() + m_length);
    m_length += bytes.size();
}

void TBiz2Packer::appendText(const QByteArray& text) {
    append(text + '\0');
}

void TBiz2Packer::BeginPack() {
    m_length = 0;
    m_datasetCount = 0;
    reserve(kDatasetRoom);
    // Mark, dataset count (set by EndPack) and the offset of the first dataset.
    append(QByteArray("\x21\x00\x03", 3));
    startDataset(QString(), 0);
}

void TBiz2Packer::startDataset(const QString& name, int returnCode) {
    appendText(cellText(gbkLeft(name, kDatasetNameLength)));
    m_header = m_length;
    append(QByteArray(mavu::r7::kJ4HeaderSize, '\0'));
    m_fieldCount = 0;
    m_rowCount = 0;
    m_dataLength = 0;
    m_returnCode = returnCode;
    ++m_datasetCount;
    m_open = true;
}

void TBiz2Packer::NewDataset(const QString& name, int returnCode) {
    if (m_datasetCount >= kMaxDatasets)
        return;
    if (m_open)
        closeDataset();
    reserve(kDatasetRoom);
    startDataset(name, returnCode);
}

void TBiz2Packer::AddField(const QString& name, char type, int width, int scale) {
    if (type != 'F' && type != 'I' && type != 'R' && type != 'S')
        throw MavuError(QStringLiteral("Not support field type \"%1\".").arg(QChar::fromLatin1(type)));
    const QString cut = gbkLeft(name, kFieldNameLength);
    QByteArray descriptor = cellText(cut) + '\0' + type;
    mavu::r7::appendJ4Int(descriptor, width);
    descriptor.append(char(scale));
    append(descriptor);
    m_dataLength += qint32(descriptor.size());
    if (m_fields.size() <= m_fieldCount)
        m_fields.resize(m_fieldCount + 1);
    m_fields[m_fieldCount] = TBiz2FieldImpl(cut, m_fieldCount, type, width, scale);
    ++m_fieldCount;
}

void TBiz2Packer::AddIntField(const QString& name) {
    AddField(name, 'I', 20, 0);
}

void TBiz2Packer::AddFloatField(const QString& name, int scale) {
    AddField(name, 'F', 24, scale);
}

void TBiz2Packer::AddStrField(const QString& name, int width) {
    AddField(name, 'S', width, 0);
}

void TBiz2Packer::AddRawField(const QString& name, int width) {
    AddField(name, 'R', width, 0);
}

TBizField* TBiz2Packer::FieldByName(const QString& name) {
    for (int i = 0; i < m_fieldCount; ++i) {
        if (m_fields[i].GetName() == name)
            return &m_fields[i];
    }
    return nullptr;
}

TBizField* TBiz2Packer::FieldByName(int index) {
    return index >= 0 && index < m_fieldCount ? &m_fields[index] : nullptr;
}

void TBiz2Packer::AddRow() {
    if (m_fieldCount == 0)
        return;
    for (int i = 0; i < m_fieldCount; ++i) {
        const QByteArray cell = cellBytes(m_fields[i]);
        appendText(cell);
        m_dataLength += qint32(cell.size() + 1);
        m_fields[i].SetValue(QVariant());
    }
    ++m_rowCount;
}

void TBiz2Packer::closeDataset() {
    AddRow();
    mavu::r7::putJ4Int(m_buffer, m_header, m_fieldCount);
    mavu::r7::putJ4Int(m_buffer, m_header + 4, m_rowCount);
    mavu::r7::putJ4Int(m_buffer, m_header + 8, m_dataLength);
    mavu::r7::putJ4Int(m_buffer, m_header + 12, m_returnCode);
    m_open = false;
}

void TBiz2Packer::EndPack() {
    if (m_open)
        closeDataset();
    m_buffer[1] = char(m_datasetCount);
}
