#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace testsupport {

/// Writes to `path` a database made of the schema files (schema/*.sql in name order) and then the
/// given scripts (paths, e.g. the schema's seed/base.sql or a folder's fixture rows). Each set of
/// scripts is run once per process; later calls copy the file made then.
void copySchemaDatabase(const QString& path, const QStringList& scripts = {});

/// The path of a file of the schema folder, e.g. "seed/base.sql": that of MAVU_SCHEMA_DIR where the environment
/// sets it (as mavusql takes it), else this repository's.
QString schemaFile(const QString& name);

/// True when this process's tests run on the PostgreSQL server: MAVU_TEST_BACKEND=postgres, which the `…_pg`
/// registrations of a test program set (cmake/Testing.cmake, BOTH_BACKENDS).
bool onServer();
/// The libpq connection string of the server scripts/with-postgres started (MAVU_TEST_PG); empty without one.
QString serverConnection();

/// What a test database starts with.
enum class Contents {
    Schema, ///< the schema files, then the scripts given
    Empty,  ///< no table, the scripts not run (on the server: the mavu functions, and a schema of its own before
            ///< the installation's tables in the search path)
};

/// A database of a test's own: on SQLite the file `path`, made as copySchemaDatabase makes it; on the server a
/// clone of a template database that holds the schema and the scripts (made once a process from the template
/// with-postgres loaded: mavu_template when the scripts start with the base seed, else mavu_schema), dropped with
/// the object. Cloning a template costs a file copy, not a schema load.
class TestDatabase {
public:
    TestDatabase(QString path, QStringList scripts, Contents contents = Contents::Schema);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    /// The connection description the engine opens: the file's path, or the clone's connection string.
    const QString& location() const { return m_location; }
    /// Makes the database anew, as the constructor made it.
    void renew();

private:
    void drop();

    QString m_path;
    QStringList m_scripts;
    Contents m_contents;
    QString m_name; ///< the clone's name on the server
    QString m_location;
};

} // namespace testsupport

/// Skips a test on the server without one (ctest reports the `…_pg` registrations skipped outside
/// scripts/with-postgres).
#define MAVU_SKIP_WITHOUT_SERVER()                                                                                     \
    if (testsupport::onServer() && testsupport::serverConnection().isEmpty())                                          \
    GTEST_SKIP() << "MAVU_TEST_PG is not set: the PostgreSQL tests run under scripts/with-postgres (make test)"

/// Keeps a test or case to SQLite, with the reason it differs on the server.
#define MAVU_SQLITE_ONLY(reason)                                                                                       \
    if (testsupport::onServer())                                                                                       \
    GTEST_SKIP() << "SQLite only: " reason
