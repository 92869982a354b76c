#pragma once

#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include "platform/dataset/QMDataBase.h"
#include "platform/host/UiDriver.h"
#include "tests/support/SchemaDatabase.h"

class TDBGridEh;

/// The password of the fixture's operators.
inline constexpr const char* kFixturePassword = "s3cret-口令";

/// A new database made from the schema, with the base seed (a file on SQLite, a clone on the server), and a
/// component on it.
/// Operators and rights of the fixture (menus 1, 11, 12, 2, 21, 22, 23 and a separator; the hash of
/// kFixturePassword on operators 1, 2, 3 and 4):
/// - 1 "管理员": administrator, no rights rows;
/// - 2 "张三": own right on 11, role 7 (right on 22); role 8 (right on 12) belongs to nobody;
/// - 3 "李四": no rights; 4 "王五": frozen; 5 "赵六": cancelled; 6 "钱七": no password.
/// None of them has to change the password at login.
class HostFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Makes the fixture's demo database (the base and demo seeds) and gives where it is: MAVU_DB, a host's --db.
    QString makeDemoDatabase();
    mavu::sql::Database& db() { return m_database->database(); }
    /// Makes the record of the grid's dataset whose fields hold the values the current one; false when none does.
    static bool locate(TDBGridEh& grid, const QList<std::pair<const char*, QString>>& values);

    QTemporaryDir m_dir;
    std::unique_ptr<testsupport::TestDatabase> m_hostDatabase;
    std::unique_ptr<testsupport::TestDatabase> m_demoDatabase;
    QString m_file; ///< where the host's database is: its file, or its connection string on the server
    std::unique_ptr<TQMDataBase> m_database;
};

/// A demo database (base and demo seeds) named by MAVU_DB, with the scripted UI driver answering.
class DemoHostFixture : public HostFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    QString m_demoFile;
    mavu::host::ScriptedUiBackend m_ui;
};
