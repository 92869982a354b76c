#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

namespace mavu::office {

/// A dBase file opened read-only (shapelib's DBF part); texts are decoded from GBK. Records flagged deleted are
/// not read: records count from 0 among the others, and FileRecordNo gives a record's number in the file.
class DbfReader {
public:
    /// Raises MavuError naming the file when it is missing or not a dBase file.
    explicit DbfReader(const QString& path);
    ~DbfReader();
    DbfReader(const DbfReader&) = delete;
    DbfReader& operator=(const DbfReader&) = delete;

    int RecordCount() const { return int(m_records.size()); }
    /// The 1-based number in the file of a record (from 0 among those not deleted); 0 out of range.
    int FileRecordNo(int record) const {
        return record < 0 || record >= RecordCount() ? 0 : m_records[size_t(record)] + 1;
    }
    /// The field names in their order.
    QStringList FieldNames() const { return m_fields; }
    /// The dBase type letter of a field ('C', 'N', 'D', ...); ' ' out of range.
    char FieldType(int field) const;
    /// The value of a field of a record (both from 0) as stored, blanks included; "" out of range.
    QString Value(int record, int field) const;

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    std::vector<int> m_records; ///< the file's numbers of the records not deleted
    QStringList m_fields;
};

} // namespace mavu::office
