#include "tests/support/SchemaDatabase.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/sql/Database.h"

namespace testsupport {

namespace {

std::string readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll().toStdString();
}

/// The environment's MAVU_SCHEMA_DIR where it is set, as mavusql takes it; else this repository's schema.
QString schemaDirectory() {
    const QString fromEnvironment = qEnvironmentVariable("MAVU_SCHEMA_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(MAVU_SCHEMA_DIR) : fromEnvironment;
}

QString buildTemplate(const QString& file, const QStringList& scripts) {
    mavu::sql::Database db(file);
    const QDir schema(schemaDirectory());
    for (const QString& name : schema.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        db.executeScript(readFile(schema.filePath(name)));
    for (const QString& script : scripts)
        db.executeScript(readFile(script));
    return file;
}

} // namespace

QString schemaFile(const QString& name) {
    return QDir(schemaDirectory()).filePath(name);
}

void copySchemaDatabase(const QString& path, const QStringList& scripts) {
    static std::mutex mutex;
    static QTemporaryDir dir;
    static std::map<QStringList, QString> templates;
    QString source;
    {
        const std::lock_guard lock(mutex);
        auto it = templates.find(scripts);
        if (it == templates.end()) {
            const QString file = dir.filePath(QStringLiteral("template%1.db").arg(templates.size()));
            it = templates.emplace(scripts, buildTemplate(file, scripts)).first;
        }
        source = it->second;
    }
    QFile::remove(path);
    if (!QFile::copy(source, path))
        throw std::runtime_error("cannot copy the test database to " + path.toStdString());
}

} // namespace testsupport
