/*
 * Builds one insert statement from a dBase file's field names and the constant fields, and runs it
 * once per undeleted record inside a single transaction. LoadFields has to come before
 * ExecuteInsert, which takes its columns from the stored list and does not read the names again.
 * LoadFields and ExecuteInsert report failures through their return value and m_error, while
 * AddConstField throws.
 */
#include "platform/office/QMInSertDbf.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/base/MavuError.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/office/DbfReader.h"
#include "platform/sql/Binds.h"
#include "platform/sql/Database.h"

namespace {

// Table and column names become part of the statement's text, since binds can carry only values.
// The pattern wants an ASCII letter or underscore first and up to 29 letters, digits or
// underscores after it.
bool isIdentifier(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,29}$"));
    return identifier.match(name).hasMatch();
}

/// A stored DBF value: blanks of the fixed width are not part of it.
mavu::sql::Value cellValue(const QString& text) {
    // Blanks go from both ends, so a right-aligned "   12" becomes "12" and a field of blanks only
    // becomes an empty text.
    return mavu::sql::Value::text(text.trimmed().toStdString());
}

} // namespace

void TQMInSertDbf::ClearFields() {
    m_fields.clear();
    m_constFields.clear();
}

bool TQMInSertDbf::LoadFields() {
    m_fields.clear();
    try {
        const mavu::office::DbfReader reader(m_fileName);
        for (const QString& name : reader.FieldNames()) {
            if (!isIdentifier(name)) {
                m_error = QStringLiteral("字段名不合法：") + name;
                return false;
            }
        }
        // Stored only after every name has passed, so a refused file leaves the list empty.
        m_fields = reader.FieldNames();
    } catch (const std::exception& e) {
        m_error = errorMessage(e);
        return false;
    }
    return !m_fields.isEmpty();
}

void TQMInSertDbf::AddConstField(const QString& name, const QString& value, int kind, int option) {
    if (!isIdentifier(name) || (kind != kNumberField && kind != kTextField) || option != kSameValue)
        throw MavuError(QStringLiteral("常量字段%1的类型或选项有误").arg(name));
    m_constFields.push_back({name, value, kind});
}

int TQMInSertDbf::ExecuteInsert() {
    m_error.clear();
    TQMDataBase* component = TQMDataBase::find(m_databaseName);
    if (!component) {
        m_error = QStringLiteral("数据库") + m_databaseName + QStringLiteral("不存在");
        return -1;
    }
    if (!isIdentifier(m_tableName)) {
        m_error = QStringLiteral("表名不合法：") + m_tableName;
        return -1;
    }
    // The binds below must follow this order, file fields first and constants after. Fields A and
    // B with constant C and table T give "insert into T (A,B,C) values (:1,:2,:3)".
    QStringList columns = m_fields;
    for (const ConstField& field : m_constFields)
        columns << field.name;
    QStringList marks;
    for (int i = 1; i <= columns.size(); ++i)
        marks << QStringLiteral(":%1").arg(i);
    const std::string sql = QStringLiteral("insert into %1 (%2) values (%3)")
                                .arg(m_tableName, columns.join(u','), marks.join(u','))
                                .toStdString();
    try {
        mavu::sql::Database& db = component->database();
        // Opened before begin, so an unreadable file starts no transaction. Values are fetched by
        // position in m_fields, so the file must still have the field order that LoadFields saw.
        const mavu::office::DbfReader reader(m_fileName);
        db.begin();
        try {
            for (int record = 0; record < reader.RecordCount(); ++record) {
                mavu::sql::Binds binds;
                for (int field = 0; field < m_fields.size(); ++field)
                    binds.positional.push_back(cellValue(reader.Value(record, field)));
                for (const ConstField& field : m_constFields)
                    binds.positional.push_back(field.kind == kNumberField
                                                   ? mavu::sql::Value::real(field.value.toDouble())
                                                   : mavu::sql::Value::text(field.value.toStdString()));
                db.execute(sql, &binds);
            }
            db.commit();
        } catch (...) {
            // Undoes the records inserted so far, then passes the exception on to the outer
            // handler, which turns it into m_error and -1.
            db.rollback();
            throw;
        }
        return reader.RecordCount();
    } catch (const std::exception& e) {
        m_error = errorMessage(e);
        return -1;
    }
}
