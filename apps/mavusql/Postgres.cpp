/*
 * Builds the texts that set up a PostgreSQL server, using the same script files as the embedded
 * database. The schema is translated file by file, while the seed is first executed in a throwaway
 * database and then read back as rows. The print functions write the same texts to standard
 * output.
 */
#include "apps/mavusql/Postgres.h"

#include <QTemporaryDir>

#include "apps/mavusql/Install.h"
#include "apps/mavusql/Output.h"
#include "apps/mavusql/Script.h"
#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"
#include "platform/sql/postgres/Library.h"
#include "platform/sql/postgres/Schema.h"
#include "platform/sql/postgres/Seed.h"

namespace mavusql {

std::string postgresSchemaText() {
    std::string out = "CREATE EXTENSION IF NOT EXISTS orafce;\n" + mavu::sql::postgres::libraryText();
    for (const QString& script : schemaScripts())
        out +=
            "\n-- " + script.section(u'/', -1).toStdString() + "\n" + mavu::sql::postgres::schemaText(readFile(script));
    return out;
}

void printPostgresSchema() {
    print(postgresSchemaText());
}

std::string postgresSeedText(const QString& seed) {
    // Declared before the database, so it is destroyed after it: the file is closed by the time
    // the folder is removed.
    const QTemporaryDir dir;
    if (!dir.isValid())
        throw mavu::sql::SqlError(QStringLiteral("cannot create a temporary folder: %1").arg(dir.errorString()));
    mavu::sql::Database db(dir.filePath(QStringLiteral("seed.db")));
    db.begin();
    for (const QString& script : initScripts(seed == QLatin1String("base") ? QString() : seed))
        db.executeScript(readFile(script));
    std::vector<mavu::sql::ast::CreateTable> tables;
    for (const QString& script : schemaScripts())
        for (mavu::sql::ast::CreateTable& table : mavu::sql::postgres::schemaTables(readFile(script)))
            tables.push_back(std::move(table));
    std::string rows = mavu::sql::postgres::tableRows(db, tables);
    // The rows are already copied into the string, and the file goes with its folder, so nothing
    // needs committing.
    db.rollback();
    return rows;
}

void printPostgresSeed(const QString& seed) {
    print(postgresSeedText(seed));
}

} // namespace mavusql
