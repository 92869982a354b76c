#pragma once

#include <QString>

/// Reloads the cached table a refresh message names and tells the other hosts on the database.
/// `msgText` is the message text: "table|type|key1|key2…" (type 0 whole table, 1 added, 2 deleted,
/// 3 modified) or, for the key-packet tables, "table|key1|key2…"; the table name in any letter case.
/// Rows named by their keys are reloaded one by one, anything else reloads the whole table.
void RefreshTabmem(const QString& msgText);
