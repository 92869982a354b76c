#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

/// Writes to `path` a database made of the schema files (schema/*.sql in name order) and then the
/// given scripts (paths, e.g. the schema's seed/base.sql or a folder's fixture rows). Each set of
/// scripts is run once per process; later calls copy the file made then.
void copySchemaDatabase(const QString& path, const QStringList& scripts = {});

/// The path of a file of the schema folder, e.g. "seed/base.sql": that of MAVU_SCHEMA_DIR where the environment
/// sets it (as mavusql takes it), else this repository's.
QString schemaFile(const QString& name);

} // namespace testsupport
