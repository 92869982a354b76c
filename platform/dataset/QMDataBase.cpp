/*
 * Opens the database connections behind the named components and shares them within the process. A
 * connect works out the file, turns it into a key and takes the live Database for that key from
 * the registry, or opens one there. The registry holds weak pointers and the components shared
 * ones, so a connection lasts until its last holder lets go. One mutex guards the registry; it is
 * not recursive, so code holding it must not call another function that locks it.
 */
#include "platform/dataset/QMDataBase.h"

#include <map>
#include <mutex>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/base/Settings.h"

namespace {

/// A file's path taken from `base` when relative; a server's connection string as it stands.
QString located(const QString& description, const QDir& base) {
    return mavu::sql::Database::isServerConnection(description) ? description : base.absoluteFilePath(description);
}

using mavu::sql::Database;
using mavu::sql::SqlError;

const char* const kConnectError = "初始化TUXEDO失败";

struct Registry {
    std::mutex mutex;
    // Plain pointers, kept valid by the constructor adding each component and the destructor
    // removing it.
    std::vector<TQMDataBase*> components;
    std::map<QString, std::weak_ptr<Database>> databases; ///< by canonical file path
    QString connectFailure;
};

Registry& registry() {
    // Allocated once and never freed: the module library's unload hook uses it after the exit handlers have
    // destroyed every static object.
    static auto* instance = new Registry();
    return *instance;
}

// The folder of the running program. applicationDirPath needs an application object; without one
// the link that Linux keeps to the executable is resolved instead.
QString executableDir() {
    if (QCoreApplication::instance()) {
        return QCoreApplication::applicationDirPath();
    }
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

std::shared_ptr<Database> sharedDatabase(const QString& path) {
    const QString key = Database::connectionKey(path);
    if (key.isEmpty()) {
        throw SqlError(QStringLiteral("%1: database file '%2' not found").arg(QString::fromUtf8(kConnectError), path));
    }
    Registry& r = registry();
    // Held during the open as well, so that two threads asking for the same file cannot each open
    // it.
    std::lock_guard lock(r.mutex);
    std::weak_ptr<Database>& slot = r.databases[key];
    // A slot whose connection has gone, or whose open failed, yields null here and is filled
    // afresh.
    if (auto db = slot.lock()) {
        return db;
    }
    mavu::sql::OpenOptions options;
    options.installation = true;
    try {
        auto db = std::make_shared<Database>(key, options);
        slot = db;
        return db;
    } catch (const SqlError& e) {
        throw SqlError(QStringLiteral("%1: %2").arg(QString::fromUtf8(kConnectError), e.message()));
    }
}

} // namespace

TQMDataBase::TQMDataBase(QObject* owner) : QObject(owner) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.components.push_back(this);
}

TQMDataBase::~TQMDataBase() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase(r.components, this);
}

QString TQMDataBase::FileName() const {
    return m_fileName.isEmpty() ? settingFileName() : located(m_fileName, QDir(executableDir()));
}

// Disconnecting gives up only this component's share. Connecting while connected does nothing, so
// a changed file name takes effect only after a disconnect.
void TQMDataBase::setConnected(bool connected) {
    if (!connected) {
        m_db.reset();
    } else if (!m_db) {
        checkConnectFailure();
        m_db = sharedDatabase(FileName());
    }
}

mavu::sql::Database& TQMDataBase::database() {
    setConnected(true);
    return *m_db;
}

TQMDataBase* TQMDataBase::find(const QString& name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Names need not be unique; among equal ones the component created first is found.
    for (TQMDataBase* component : r.components) {
        if (component->m_name.compare(name, Qt::CaseInsensitive) == 0) {
            return component;
        }
    }
    return nullptr;
}

QString TQMDataBase::environmentFileName() {
    return givenFileName(qEnvironmentVariable("MAVU_DB"));
}

// An empty name stays empty, which settingFileName reads as MAVU_DB not being set.
QString TQMDataBase::givenFileName(const QString& given) {
    return given.isEmpty() || Database::isServerConnection(given) ? given : QFileInfo(given).absoluteFilePath();
}

QString TQMDataBase::settingFileName() {
    const QString environment = environmentFileName();
    if (!environment.isEmpty()) {
        return environment;
    }
    const QDir dir(executableDir());
    const QString ini = dir.filePath(QStringLiteral("mavuhost.ini"));
    const QString connection =
        mavu::Settings::read(ini, QStringLiteral("Database"), QStringLiteral("Connection")).toString();
    if (!connection.isEmpty())
        return connection;
    const QString file = mavu::Settings::read(ini, QStringLiteral("Database"), QStringLiteral("File")).toString();
    return dir.absoluteFilePath(file.isEmpty() ? QStringLiteral("var/mavu.db") : file);
}

void TQMDataBase::setConnectFailure(const QString& text) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.connectFailure = text;
}

void TQMDataBase::checkConnectFailure() {
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    const QString text = r.connectFailure;
    lock.unlock();
    if (!text.isEmpty()) {
        throw SqlError(text);
    }
}
