#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

namespace mavu::sql {
class Database;
}

namespace mavu::memtable {

/// The signal a raised version sends (its message: the table's name), which hosts on a server watch.
inline constexpr char kRefreshAlert[] = "mavu_memtable";

/// Raises the version of `table` on `db` and signals the hosts that watch: another host's change announced.
void raiseVersion(mavu::sql::Database& db, const QString& table);

/// The refresh versions of the cached tables in `mavu_memtable_refresh`, shared by every host on the
/// database: a refresh raises the table's version; a host that sees a version other than the one it
/// last saw reloads that table.
class RefreshVersions {
public:
    /// Reads the versions once; called before the first table is loaded, so that a change made
    /// after the read always shows as changed.
    void snapshot();
    /// The tables whose version changed since they were last seen (nothing before the snapshot).
    QStringList changed();
    /// Raises the version of `table` after this host refreshed it.
    void bump(const QString& table);
    void reset();

private:
    QHash<QString, qint64> read() const;

    QMutex m_mutex;
    bool m_known = false;
    QHash<QString, qint64> m_seen;
};

} // namespace mavu::memtable
