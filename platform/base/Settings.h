#pragma once

#include <memory>

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace mavu {

/// The ini files of an installation, read and written with QSettings in IniFormat.
/// Paths are resolved beside the host executable, whose path tests may replace.
class Settings {
public:
    /// The running host executable's full path (QCoreApplication's, unless overridden).
    static QString hostExecutablePath();
    static void setHostExecutablePath(const QString& path); ///< empty: back to the real one
    static QString hostDirectory();
    /// The host's own ini: the executable path with its extension, if any, replaced by ".ini".
    static QString hostIniPath();
    /// A file beside the host executable ("QmServerInfo.ini", "dealdesk.ini", "MachineID", ...).
    static QString besideHost(const QString& fileName);

    static std::unique_ptr<QSettings> open(const QString& path);
    static QVariant read(const QString& path, const QString& section, const QString& key,
                         const QVariant& fallback = {});
    /// Writes one value; the file is made readable and writable by its owner only.
    static void write(const QString& path, const QString& section, const QString& key, const QVariant& value);

    /// A named secret of the installation (32 random bytes), kept in an owner-only file beside
    /// the host and created on first use. Keys of the password and counter ciphers come from here.
    static QByteArray installationSecret(const QString& name);
};

} // namespace mavu
