// A statement of an import run, prepared once and run per row with bound values.
#include "import/ImportStatement.h"

#include "import/QmImportRetry.h"
#include "platform/sql/Database.h"

TImportStatement::TImportStatement(mavu::sql::Database& database, const QString& sql)
    : m_database(database), m_text(sql), m_sql(sql.toStdString()) {}

int TImportStatement::Execute(const QVariantList& values, int retry) {
    // The engine keeps the statement prepared under its text: every row binds and steps the same one.
    m_binds.positional.clear();
    for (const QVariant& value : values) {
        m_binds.positional.push_back(mavu::sql::Value::fromVariant(value));
    }
    return RunWithRetry(
               QStringLiteral("函数ExecuteSQL出错!"), m_text, retry,
               [this] { return QVariant(qlonglong(m_database.execute(m_sql, &m_binds))); }, [] {}, [] {})
        .toInt();
}
