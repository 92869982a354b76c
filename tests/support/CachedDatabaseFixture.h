#pragma once

#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "platform/dataset/QMDataBase.h"

namespace testsupport {

/// A database file built from the schema and the rows of a folder's script, the "Z92Database"
/// component on it, operator 1001 logged in and an empty cache.
class CachedDatabaseFixture : public testing::Test {
protected:
    /// `rows`: the path of the script run after the schema.
    explicit CachedDatabaseFixture(QString rows) : m_rows(std::move(rows)) {}

    void SetUp() override;
    void TearDown() override;

    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<TQMDataBase> m_database;

private:
    QString m_rows;
};

} // namespace testsupport
