#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <QVariant>

namespace mavu::dataset {

/// The records a dataset appended on the client, every one with the same number of values. They are kept in blocks
/// of kBlockRecords records: appending allocates once a block and never moves a stored value.
class AppendedRecords {
public:
    static constexpr size_t kBlockRecords = 1024;

    size_t size() const { return m_count; }

    /// Stores the values as the next record, leaving `values` null (and its capacity as it was).
    void append(std::vector<QVariant>& values) {
        if (m_count == 0)
            m_width = values.size();
        if (m_count % kBlockRecords == 0)
            m_blocks.push_back(std::make_unique<QVariant[]>(kBlockRecords * m_width));
        QVariant* record = at(m_count);
        for (size_t field = 0; field < m_width; ++field)
            record[field].swap(values[field]);
        ++m_count;
    }

    QVariant& value(size_t record, size_t field) { return at(record)[field]; }
    const QVariant& value(size_t record, size_t field) const {
        return m_blocks[record / kBlockRecords][offset(record) + field];
    }

    void clear() {
        m_blocks.clear();
        m_count = 0;
    }

private:
    size_t offset(size_t record) const { return record % kBlockRecords * m_width; }
    QVariant* at(size_t record) { return &m_blocks[record / kBlockRecords][offset(record)]; }

    std::vector<std::unique_ptr<QVariant[]>> m_blocks;
    size_t m_count = 0;
    size_t m_width = 0;
};

} // namespace mavu::dataset
