// The host an import benchmark runs under: the module's connection, settings, boxes and operator.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include "common/comm/qmComm.h"
#include "platform/base/Session.h"
#include "platform/base/Settings.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"
#include "platform/sql/Database.h"
#include "tests/support/SchemaDatabase.h"

/// A schema database with the base seed at `file`; the file.
inline QString baseSchemaDatabase(const QString& file) {
    testsupport::copySchemaDatabase(file, {testsupport::schemaFile(QStringLiteral("seed/base.sql"))});
    return file;
}

/// Opens the module on `databaseFile` as the host does: the file as its connection, the host's folder in `dir`,
/// the boxes answered by `ui`, operator 1001 logged in.
inline void startBenchHost(const QTemporaryDir& dir, const QString& databaseFile, mavu::host::ScriptedUiBackend& ui) {
    qputenv("MAVU_DB", databaseFile.toUtf8());
    mavu::Settings::setHostExecutablePath(dir.filePath(QStringLiteral("mavuhost.exe")));
    mavu::host::UiDriver::setBackend(&ui);
    mavu::memtable::clearAll();
    mavu::Session::setOperator(1001, QStringLiteral("bench"));
    qmCommInitialize();
}

/// The module's connection.
inline mavu::sql::Database& benchMainDatabase() {
    return TQMDataBase::find(GetMainDatabaseName())->database();
}
