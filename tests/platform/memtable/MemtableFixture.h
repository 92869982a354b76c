#pragma once

#include <QString>

#include "platform/sql/Database.h"
#include "tests/support/CachedDatabaseFixture.h"

/// The cached database fixture on the rows of data/tables.sql.
class MemtableFixture : public testsupport::CachedDatabaseFixture {
protected:
    MemtableFixture();

    /// Runs a statement directly on the database, past the cache.
    void execute(const QString& sql);
    mavu::sql::Database& database() { return m_database->database(); }
};

/// Builds a fresh database file at `path` (the child process of the cross-host test opens a copy).
void buildTestDatabase(const QString& path);
