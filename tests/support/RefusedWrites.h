#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "platform/dataset/QMDataBase.h"
#include "tests/support/NativeSql.h"

namespace testsupport {

/// Makes every insert, update and delete of `table` in the module's database fail with "refused by the test", so
/// that a statement block writing it fails at that statement.
inline void RefuseWrites(const char* table) {
    TQMDataBase* database = TQMDataBase::find(QStringLiteral("Z92Database"));
    ASSERT_NE(database, nullptr);
    for (const Write write : {Write::Insert, Write::Update, Write::Delete})
        refuse(database->database(), {.table = table, .write = write});
}

} // namespace testsupport
