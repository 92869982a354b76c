#pragma once

#include <vector>

#include <QString>
#include <QStringList>

/// The DBF loader of the control library: inserts every record of a dBase file into a table of a middleware
/// database, the file's fields into the columns of the same names, plus constant fields, in one transaction.
class TQMInSertDbf {
public:
    /// Field kinds of a constant field.
    static constexpr int kNumberField = 1;
    static constexpr int kTextField = 2;
    /// Option of a constant field: the same value in every record.
    static constexpr int kSameValue = 0;

    void setDatabaseName(const QString& name) { m_databaseName = name; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    /// The target table; it must be a plain identifier.
    void setTableName(const QString& tableName) { m_tableName = tableName; }

    /// Forgets the file's fields and the constant fields.
    void ClearFields();
    /// Reads the file's field list; false (with ErrorText) when the file cannot be read or a field name is no
    /// plain identifier.
    bool LoadFields();
    /// Adds a field of the same value for every record; raises MavuError for an unknown kind or option.
    void AddConstField(const QString& name, const QString& value, int kind, int option);
    /// Inserts every record: the number inserted, or -1 with ErrorText when anything failed (nothing is kept).
    int ExecuteInsert();

    QString ErrorText() const { return m_error; }

private:
    struct ConstField {
        QString name;
        QString value;
        int kind = kTextField;
    };

    QString m_databaseName;
    QString m_fileName;
    QString m_tableName;
    QStringList m_fields;
    std::vector<ConstField> m_constFields;
    QString m_error;
};
