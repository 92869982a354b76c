/*
 * Keeps the process-wide table of parser factories, reads and writes the per-task settings in an
 * ini file, and finds the installation's connection text. Registration and creation share one
 * locked table, while the settings hold nothing in memory and go to the file on each call.
 */
#include "platform/middleware/ClsBase.h"

#include <map>
#include <mutex>

#include <QFileInfo>

#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/dataset/QMDataBase.h"

namespace {

struct ClassRegistry {
    std::mutex mutex;
    std::map<QString, TClsBase::Factory> factories; ///< by lower-cased class name
};

// Built on first use, so parsers that register during static initialisation find it ready whatever
// the order of the units.
ClassRegistry& classes() {
    static ClassRegistry registry;
    return registry;
}

} // namespace

void TClsBase::RegisterClass(const QString& name, Factory factory) {
    ClassRegistry& r = classes();
    std::lock_guard lock(r.mutex);
    // emplace leaves an existing entry in place, so the first registration stays valid when a
    // second one is refused.
    if (!r.factories.emplace(name.toLower(), std::move(factory)).second)
        throw MavuError(QStringLiteral("类%1已经注册").arg(name));
}

TClsBase* TClsBase::CreateByName(const QString& name, QObject* owner) {
    // The factory is copied under the lock and called after its release; a constructor that itself
    // registers or creates a class would otherwise block on the mutex.
    Factory factory;
    {
        ClassRegistry& r = classes();
        std::lock_guard lock(r.mutex);
        const auto it = r.factories.find(name.toLower());
        if (it == r.factories.end())
            return nullptr;
        factory = it->second;
    }
    return factory(owner);
}

TTranConfig::TTranConfig(const QString& connectionText, int taskNo)
    : m_connectionText(connectionText), m_taskNo(taskNo) {}

QString TTranConfig::file() {
    return mavu::Settings::besideHost(QStringLiteral("procdorvex.ini"));
}

// Section "Import" of task 7 becomes "Import_7", which keeps the tasks apart in the shared file.
QString TTranConfig::group(const QString& section) const {
    return section + u'_' + QString::number(m_taskNo);
}

QVariant TTranConfig::read(const QString& section, const QString& key, const QVariant& defaultValue) const {
    const QString path = file();
    return QFileInfo::exists(path) ? mavu::Settings::read(path, group(section), key, defaultValue) : defaultValue;
}

bool TTranConfig::write(const QString& section, const QString& key, const QVariant& value) const {
    const QString path = file();
    // Tested before writing so that a missing file is not created by a write.
    if (!QFileInfo::exists(path))
        return false;
    mavu::Settings::write(path, group(section), key, value);
    return true;
}

bool TTranConfig::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return read(section, key, defaultValue).toBool();
}

QString TTranConfig::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    return read(section, key, defaultValue).toString();
}

bool TTranConfig::WriteBool(const QString& section, const QString& key, bool value) const {
    return write(section, key, value);
}

bool TTranConfig::WriteString(const QString& section, const QString& key, const QString& value) const {
    return write(section, key, value);
}

QString GetConnectionString() {
    // The component is looked up on each call, so the text follows it once it exists.
    const TQMDataBase* component = TQMDataBase::find(kMainDatabaseName);
    return component ? component->FileName() : TQMDataBase::settingFileName();
}
