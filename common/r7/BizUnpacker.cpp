#include "common/r7/BizPacket.h"

#include <algorithm>
#include <climits>

#include "platform/base/Gbk.h"

namespace {

constexpr qint64 kTwoTo31 = qint64(1) << 31;
constexpr qint64 kTwoTo32 = qint64(1) << 32;

QVariant cellValue(char type, const QByteArray& cell) {
    bool ok = false;
    switch (type) {
    case 'I': {
        // Unsigned 32-bit texts come out as signed 32-bit integers.
        qint64 number = cell.toLongLong(&ok);
        if (!ok)
            number = 0;
        return number >= kTwoTo31 ? number - kTwoTo32 : number;
    }
    case 'F': {
        const double number = cell.toDouble(&ok);
        return ok ? number : 0.0;
    }
    case 'R':
        return cell.isEmpty() ? QVariant() : QVariant(cell);
    default:
        return fromGbk(cell);
    }
}

} // namespace

TBiz2DatasetImpl::TBiz2DatasetImpl(const QByteArray& packet, const mavu::r7::J4Dataset& layout, int index)
    : m_packet(packet), m_layout(layout), m_name(fromGbk(layout.name)), m_index(index) {
    for (const mavu::r7::J4Field& field : layout.fields) {
        const int position = int(m_fields.size());
        const QString name = fromGbk(field.name);
        m_fields.append(TBiz2FieldImpl(name, position, field.type, field.width, field.scale));
        if (!m_names.contains(name))
            m_names.insert(name, position);
    }
}

void TBiz2DatasetImpl::loadRow(int row) {
    const qsizetype base = qsizetype(row) * m_fields.size();
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const char type = m_fields[i].GetFieldType();
        m_fields[i].SetValue(cellValue(type, mavu::r7::j4Cell(m_packet, type, m_layout.cells.at(base + i))));
    }
    m_recNo = row;
    m_bof = false;
    m_eof = false;
}

TBizField* TBiz2DatasetImpl::FieldByName(const QString& name) {
    const auto it = m_names.constFind(name);
    return it == m_names.constEnd() ? &m_nullField : &m_fields[*it];
}

TBizField* TBiz2DatasetImpl::FieldByName(int index) {
    return index >= 0 && index < m_fields.size() ? &m_fields[index] : &m_nullField;
}

void TBiz2DatasetImpl::First() {
    if (GetRowCount() > 0)
        loadRow(0);
    else
        m_bof = m_eof = true;
}

void TBiz2DatasetImpl::Last() {
    if (GetRowCount() > 0)
        loadRow(GetRowCount() - 1);
    else
        m_bof = m_eof = true;
}

void TBiz2DatasetImpl::Next() {
    if (m_recNo + 1 < GetRowCount())
        loadRow(m_recNo + 1);
    else
        m_eof = true;
}

void TBiz2DatasetImpl::Prior() {
    if (m_recNo <= 0)
        m_bof = true;
    else
        loadRow(m_recNo - 1);
}

void TBiz2DatasetImpl::MoveBy(int count) {
    if (count == 0)
        return;
    const qint64 target = qint64(m_recNo) + count;
    if (target < 0) {
        First();
        m_bof = true;
    } else if (target >= GetRowCount()) {
        Last();
        m_eof = true;
    } else {
        loadRow(int(target));
    }
}

void TBiz2DatasetImpl::MoveTo(int row) {
    MoveBy(int(std::clamp<qint64>(qint64(row) - m_recNo, INT_MIN, INT_MAX)));
}

void TBiz2Unpacker::Open(const char* buffer, int size) {
    m_current = nullptr;
    m_datasets.clear();
    m_packet = buffer && size > 2 ? QByteArray(buffer, size) : QByteArray();
    const QList<mavu::r7::J4Dataset> layouts = mavu::r7::readJ4Packet(m_packet);
    for (const mavu::r7::J4Dataset& layout : layouts)
        m_datasets.append(std::make_shared<TBiz2DatasetImpl>(m_packet, layout, int(m_datasets.size())));
    if (!m_datasets.isEmpty())
        select(m_datasets.first().get());
}

void TBiz2Unpacker::select(TBizDataset* dataset) {
    if (!dataset)
        return;
    m_current = dataset;
    m_current->First();
}

TBizDataset* TBiz2Unpacker::GetDataset(const QString& name) {
    for (const auto& dataset : m_datasets) {
        if (dataset->GetName() == name)
            return dataset.get();
    }
    return nullptr;
}

TBizDataset* TBiz2Unpacker::GetDataset(int index) {
    return index >= 0 && index < m_datasets.size() ? m_datasets.at(index).get() : nullptr;
}

void TBiz2Unpacker::SetCurrentDataset(const QString& name) {
    select(GetDataset(name));
}

void TBiz2Unpacker::SetCurrentDataset(int index) {
    select(GetDataset(index));
}

QString TBiz2Unpacker::GetDatasetName() const {
    return m_current ? m_current->GetName() : QString();
}

int TBiz2Unpacker::GetFieldCount() const {
    return m_current ? m_current->GetFieldCount() : 0;
}

int TBiz2Unpacker::GetRowCount() const {
    return m_current ? m_current->GetRowCount() : 0;
}

int TBiz2Unpacker::GetReturnCode() const {
    return m_current ? m_current->GetReturnCode() : -1;
}

TBizField* TBiz2Unpacker::FieldByName(const QString& name) {
    return m_current ? m_current->FieldByName(name) : nullptr;
}

TBizField* TBiz2Unpacker::FieldByName(int index) {
    return m_current ? m_current->FieldByName(index) : nullptr;
}

bool TBiz2Unpacker::Bof() const {
    return !m_current || m_current->Bof();
}

bool TBiz2Unpacker::Eof() const {
    return !m_current || m_current->Eof();
}

int TBiz2Unpacker::GetRecNo() const {
    return m_current ? m_current->GetRecNo() : 0;
}

bool TBiz2Unpacker::FindField(const QString& name) const {
    return m_current && m_current->FindField(name);
}

void TBiz2Unpacker::MoveBy(int count) {
    if (m_current)
        m_current->MoveBy(count);
}

void TBiz2Unpacker::MoveTo(int row) {
    if (m_current)
        m_current->MoveTo(row);
}

void TBiz2Unpacker::First() {
    if (m_current)
        m_current->First();
}

void TBiz2Unpacker::Last() {
    if (m_current)
        m_current->Last();
}

void TBiz2Unpacker::Next() {
    if (m_current)
        m_current->Next();
}

void TBiz2Unpacker::Prior() {
    if (m_current)
        m_current->Prior();
}
