/*
 * Supplies the memtable tests with databases built from one set of rows, both for the fixture and
 * for separate files.
 */
#include "MemtableFixture.h"

#include "tests/support/SchemaDatabase.h"

namespace {

const QString kTables = QStringLiteral(MAVU_TEST_DATA_DIR "/tables.sql");

} // namespace

void buildTestDatabase(const QString& path) {
    testsupport::copySchemaDatabase(path, {kTables});
}

MemtableFixture::MemtableFixture() : CachedDatabaseFixture(kTables) {}

void MemtableFixture::execute(const QString& sql) {
    database().execute(sql.toStdString());
}
