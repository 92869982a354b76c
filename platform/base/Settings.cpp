#include "platform/base/Settings.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include "platform/base/MavuError.h"
#include "platform/base/Sodium.h"

namespace mavu {

namespace {

// Both are allocated once and never freed: a library's unload hook writes the host log after the exit
// handlers have destroyed every static object.
QMutex& mutex() {
    static auto* m = new QMutex();
    return *m;
}

QString& overridePath() {
    static auto* path = new QString();
    return *path;
}

void makeOwnerOnly(const QString& path) {
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

QString Settings::hostExecutablePath() {
    {
        QMutexLocker lock(&mutex());
        if (!overridePath().isEmpty())
            return overridePath();
    }
    // Before the application object exists, or once it is gone (a library's unload hook), the kernel's link.
    if (!QCoreApplication::instance())
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QCoreApplication::applicationFilePath();
}

void Settings::setHostExecutablePath(const QString& path) {
    QMutexLocker lock(&mutex());
    overridePath() = path;
}

QString Settings::hostDirectory() {
    // The folder of the last absolute path is kept: the host log asks for it at every line. A relative path
    // depends on the working folder.
    const QString executable = hostExecutablePath();
    if (QDir::isRelativePath(executable))
        return QFileInfo(executable).absolutePath();
    QMutexLocker lock(&mutex());
    static auto* last = new std::pair<QString, QString>();
    if (last->first != executable || last->second.isEmpty())
        *last = {executable, QFileInfo(executable).absolutePath()};
    return last->second;
}

QString Settings::hostIniPath() {
    // The executable's extension gives way to ".ini" ("mavuhost.exe"); a Linux executable has none
    // ("mavuhost"), so its ini is "mavuhost.ini", the file that also holds the host's [Database].
    const QString exe = hostExecutablePath();
    const QFileInfo info(exe);
    const QString suffix = info.suffix();
    return (suffix.isEmpty() ? exe : exe.left(exe.size() - suffix.size() - 1)) + ".ini";
}

QString Settings::besideHost(const QString& fileName) {
    return hostDirectory() + "/" + fileName;
}

std::unique_ptr<QSettings> Settings::open(const QString& path) {
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QVariant Settings::read(const QString& path, const QString& section, const QString& key, const QVariant& fallback) {
    return open(path)->value(section + "/" + key, fallback);
}

void Settings::write(const QString& path, const QString& section, const QString& key, const QVariant& value) {
    {
        auto ini = open(path);
        ini->setValue(section + "/" + key, value);
        ini->sync();
    }
    makeOwnerOnly(path);
}

QByteArray Settings::installationSecret(const QString& name) {
    const QString path = besideHost("mavu-secrets.ini"); // before locking: it takes the lock itself
    QMutexLocker lock(&mutex());
    auto ini = open(path);
    QByteArray key = QByteArray::fromBase64(ini->value("Keys/" + name).toByteArray());
    if (key.size() == 32)
        return key;
    ensureSodium(QStringLiteral("libsodium could not be initialised"));
    key.resize(32);
    randombytes_buf(key.data(), size_t(key.size()));
    ini->setValue("Keys/" + name, key.toBase64());
    ini->sync();
    if (ini->status() != QSettings::NoError)
        throw MavuError(QStringLiteral("cannot write the installation's key file %1").arg(path));
    makeOwnerOnly(path);
    return key;
}

} // namespace mavu
