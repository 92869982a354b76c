#pragma once

#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "platform/dataset/QMDataBase.h"
#include "tests/support/SchemaDatabase.h"

namespace testsupport {

/// A database built from the schema and the rows of a folder's script (a file, or a clone on the server: see
/// TestDatabase), the "Z92Database" component on it, operator 1001 logged in and an empty cache.
class CachedDatabaseFixture : public testing::Test {
protected:
    /// `rows`: the path of the script run after the schema.
    explicit CachedDatabaseFixture(QString rows) : m_rows(std::move(rows)) {}

    void SetUp() override;
    void TearDown() override;

    QTemporaryDir m_dir;
    std::optional<TestDatabase> m_made;
    QString m_file; ///< its connection description
    std::unique_ptr<TQMDataBase> m_database;

private:
    QString m_rows;
};

} // namespace testsupport
