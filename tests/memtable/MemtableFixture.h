#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "platform/dataset/QMDataBase.h"
#include "platform/sql/Database.h"

/// A database file built from the schema and the rows of data/tables.sql, the "Z92Database"
/// component on it, operator 1001 logged in and an empty cache.
class MemtableFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs a statement directly on the database, past the cache.
    void execute(const QString& sql);
    mavu::sql::Database& database() { return m_database->database(); }

    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<TQMDataBase> m_database;
};

/// Builds a fresh database file at `path` (the child process of the cross-host test opens a copy).
void buildTestDatabase(const QString& path);
