#pragma once

#include <memory>

#include <QString>
#include <QStringList>

namespace mavu::office {

/// A dBase file opened read-only (shapelib's DBF part); texts are decoded from GBK.
class DbfReader {
public:
    /// Raises MavuError naming the file when it is missing or not a dBase file.
    explicit DbfReader(const QString& path);
    ~DbfReader();
    DbfReader(const DbfReader&) = delete;
    DbfReader& operator=(const DbfReader&) = delete;

    int RecordCount() const { return m_records; }
    /// The field names in their order.
    QStringList FieldNames() const { return m_fields; }
    /// The dBase type letter of a field ('C', 'N', 'D', ...); ' ' out of range.
    char FieldType(int field) const;
    /// The value of a field of a record (both from 0) as stored, blanks included; "" out of range.
    QString Value(int record, int field) const;

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    int m_records = 0;
    QStringList m_fields;
};

} // namespace mavu::office
