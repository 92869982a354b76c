#pragma once

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/dataset/QMDataBase.h"
#include "platform/sql/Database.h"
#include "tests/support/NativeSql.h"
#include "tests/support/SchemaDatabase.h"

/// A fresh database (a file, or a clone on the server: TestDatabase) named by MAVU_DB, holding the system record's
/// table (which marks an installation's database) and tfundinfo with ten funds, and the "Z92Database" component on it.
class DatabaseFixture : public testing::Test {
protected:
    void SetUp() override {
        MAVU_SKIP_WITHOUT_SERVER();
        ASSERT_TRUE(m_dir.isValid());
        m_made.emplace(m_dir.filePath(QStringLiteral("mavu.db")), QStringList{}, testsupport::Contents::Empty);
        m_file = m_made->location();
        {
            mavu::sql::Database init(m_file);
            testsupport::createTables(init, "create table tsysteminfo (l_init_date number(8));"
                                            "create table tfundinfo (l_fund_id number(10), vc_fund_name varchar2(32), "
                                            "en_rate number(10,4), d_date date, c_flag char(1));");
            for (int i = 1; i <= 10; ++i) {
                const QString insert = QStringLiteral("insert into tfundinfo values (%1, 'fund %1', %2, "
                                                      "to_date('2024-01-05', 'yyyy-mm-dd') + %1 - 1, '1')")
                                           .arg(i)
                                           .arg(i / 4.0);
                init.execute(insert.toStdString());
            }
        }
        qputenv("MAVU_DB", m_file.toUtf8());
        m_database = std::make_unique<TQMDataBase>();
        m_database->SetDataBaseName(QStringLiteral("Z92Database"));
    }

    void TearDown() override {
        TQMDataBase::setConnectFailure(QString());
        m_database.reset();
        qunsetenv("MAVU_DB");
    }

    QTemporaryDir m_dir;
    std::optional<testsupport::TestDatabase> m_made;
    QString m_file; ///< its connection description
    std::unique_ptr<TQMDataBase> m_database;
};
