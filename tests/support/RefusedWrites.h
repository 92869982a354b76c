#pragma once

#include <string>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <QString>

#include "platform/dataset/QMDataBase.h"

namespace testsupport {

/// Makes every insert, update and delete of `table` in the module's database fail with "refused by the test", so
/// that a statement block writing it fails at that statement.
inline void RefuseWrites(const char* table) {
    TQMDataBase* database = TQMDataBase::find(QStringLiteral("Z92Database"));
    ASSERT_NE(database, nullptr);
    for (const char* event : {"insert", "update", "delete"}) {
        const std::string sql = std::string("create trigger refuse_") + event + '_' + table + " before " + event +
                                " on " + table + " begin select raise(abort, 'refused by the test'); end";
        ASSERT_EQ(sqlite3_exec(database->database().handle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sql;
    }
}

} // namespace testsupport
