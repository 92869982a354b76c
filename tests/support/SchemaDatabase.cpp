/*
 * Gives a test a database of its own without running the schema for each one: scripts run once
 * into a template, which is then copied. On SQLite the template is a file in a temporary folder.
 * On the server it is a database that the process-wide Server clones under a generated name.
 * TestDatabase chooses between the two in renew, which its constructor also calls, and its
 * destructor drops the clone.
 */
#include "tests/support/SchemaDatabase.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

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

// Later scripts may rely on tables and rows of earlier ones, so the given order is kept. The
// connection goes out of scope on return, before the caller copies the file.
QString buildTemplate(const QString& file, const QStringList& scripts) {
    mavu::sql::Database db(file);
    const QDir schema(schemaDirectory());
    for (const QString& name : schema.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        db.executeScript(readFile(schema.filePath(name)));
    for (const QString& script : scripts)
        db.executeScript(readFile(script));
    return file;
}

/// The own schema of an empty database on the server, before the installation's tables in the search path.
constexpr const char* kOwnSchema = "fixture";

/// This process's databases on the server: the templates made for script sets, and the clones' names.
class Server {
public:
    static Server& instance() {
        static Server server;
        return server;
    }
    ~Server() {
        // The body runs before the members are destroyed, so the admin connection is still there
        // for these drops.
        for (const auto& [key, name] : m_templates)
            drop(name);
    }

    /// A name for a new database of this process.
    QString newName() {
        const std::lock_guard lock(m_mutex);
        // The process id keeps test programs running side by side apart, the counter the databases
        // within one: process 4711 gets mavu_c4711_1, then mavu_c4711_2.
        return QStringLiteral("mavu_c%1_%2").arg(getpid()).arg(++m_made);
    }
    /// Makes the database `name` a clone of the template of the contents and scripts.
    void clone(const QString& name, Contents contents, const QStringList& scripts) {
        // Held across templateOf, which changes m_templates without locking. It must not lock
        // there too, as std::mutex is not recursive.
        const std::lock_guard lock(m_mutex);
        const QString source = contents == Contents::Empty ? QStringLiteral("mavu_schema") : templateOf(scripts);
        admin().executeNative("CREATE DATABASE " + name.toStdString() + " TEMPLATE " + source.toStdString());
        if (contents == Contents::Empty)
            mavu::sql::Database(location(name, Contents::Schema))
                .executeNative(std::string("CREATE SCHEMA ") + kOwnSchema);
    }
    void drop(const QString& name) {
        // FORCE ends sessions still connected, which would otherwise make the DROP fail.
        admin().executeNative("DROP DATABASE IF EXISTS " + name.toStdString() + " WITH (FORCE)");
    }

    // With Empty, unqualified names resolve in the own schema first and new tables land there;
    // public stays reachable behind it.
    static QString location(const QString& name, Contents contents) {
        QString text = serverConnection() + QStringLiteral(" dbname=") + name;
        if (contents == Contents::Empty)
            text += QStringLiteral(" options='-csearch_path=%1,public'").arg(QLatin1String(kOwnSchema));
        return text;
    }

private:
    mavu::sql::Database& admin() {
        if (!m_admin)
            m_admin = std::make_unique<mavu::sql::Database>(serverConnection());
        return *m_admin;
    }

    // with-postgres loads mavu_schema (the schema) and mavu_template (the schema and the base seed) once a run;
    // other scripts make a template of this process's own, once.
    QString templateOf(QStringList scripts) {
        // The base seed counts only as the first script and with the very path schemaFile gives.
        // It is then taken off the list, because mavu_template already holds its rows.
        const bool seeded = !scripts.isEmpty() && scripts.front() == schemaFile(QStringLiteral("seed/base.sql"));
        if (seeded)
            scripts.removeFirst();
        const QString base = QLatin1String(seeded ? "mavu_template" : "mavu_schema");
        if (scripts.isEmpty())
            return base;
        // The base is part of the key, since the same scripts give different contents on each:
        // seed and a.sql become {mavu_template, a.sql}, a.sql alone {mavu_schema, a.sql}.
        const QStringList key = QStringList{base} + scripts;
        auto it = m_templates.find(key);
        if (it != m_templates.end())
            return it->second;
        const QString name = QStringLiteral("mavu_t%1_%2").arg(getpid()).arg(m_templates.size());
        admin().executeNative("CREATE DATABASE " + name.toStdString() + " TEMPLATE " + base.toStdString());
        {
            // The block closes this connection before the template is cloned: PostgreSQL refuses
            // to copy a database that has other sessions.
            mavu::sql::Database db(location(name, Contents::Schema));
            for (const QString& script : scripts)
                db.executeScript(readFile(script));
        }
        return m_templates.emplace(key, name).first->second;
    }

    std::mutex m_mutex;
    std::unique_ptr<mavu::sql::Database> m_admin;
    std::map<QStringList, QString> m_templates;
    int m_made = 0;
};

} // namespace

bool onServer() {
    return qEnvironmentVariable("MAVU_TEST_BACKEND") == QLatin1String("postgres");
}

QString serverConnection() {
    return qEnvironmentVariable("MAVU_TEST_PG");
}

TestDatabase::TestDatabase(QString path, QStringList scripts, Contents contents)
    : m_path(std::move(path)), m_scripts(std::move(scripts)), m_contents(contents) {
    renew();
}

TestDatabase::~TestDatabase() {
    drop();
}

void TestDatabase::renew() {
    if (!onServer()) {
        if (m_contents == Contents::Schema)
            copySchemaDatabase(m_path, m_scripts);
        else
            mavu::sql::Database::remove(m_path);
        // m_name stays empty on SQLite, so drop does nothing there and the file outlives the
        // object.
        m_location = m_path;
        return;
    }
    if (serverConnection().isEmpty())
        throw std::runtime_error("MAVU_TEST_PG is not set: the PostgreSQL tests run under scripts/with-postgres");
    // A database made anew keeps its name, which its holders' connection description gives.
    if (m_name.isEmpty())
        m_name = Server::instance().newName();
    else
        drop();
    // The drop above has cut the sessions on the old database, so holders must connect again, with
    // the same description.
    Server::instance().clone(m_name, m_contents, m_scripts);
    m_location = Server::location(m_name, m_contents);
}

void TestDatabase::drop() {
    if (!m_name.isEmpty())
        Server::instance().drop(m_name);
}

QString schemaFile(const QString& name) {
    return QDir(schemaDirectory()).filePath(name);
}

void copySchemaDatabase(const QString& path, const QStringList& scripts) {
    static std::mutex mutex;
    static QTemporaryDir dir;
    static std::map<QStringList, QString> templates;
    QString source;
    {
        // Held while building too, so that two threads asking for the same scripts do not both
        // make the template.
        const std::lock_guard lock(mutex);
        auto it = templates.find(scripts);
        if (it == templates.end()) {
            const QString file = dir.filePath(QStringLiteral("template%1.db").arg(templates.size()));
            it = templates.emplace(scripts, buildTemplate(file, scripts)).first;
        }
        source = it->second;
    }
    // QFile::copy does not overwrite an existing file. The copy runs outside the lock, as a
    // finished template is no longer written.
    QFile::remove(path);
    if (!QFile::copy(source, path))
        throw std::runtime_error("cannot copy the test database to " + path.toStdString());
}

} // namespace testsupport
