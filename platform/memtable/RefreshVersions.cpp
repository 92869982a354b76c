#include "platform/memtable/RefreshVersions.h"

#include <string>

#include <QMutexLocker>

#include "platform/dataset/QmDataSet.h"
#include "platform/memtable/Query.h"
#include "platform/sql/Database.h"

namespace mavu::memtable {

QHash<QString, qint64> RefreshVersions::read() const {
    QHash<QString, qint64> versions;
    selectRows(QStringLiteral("select table_name, l_version from mavu_memtable_refresh"), {},
               [&](const TQmDataSet& record) { versions.insert(textAt(record, 0), record.Fields(1)->AsInteger()); });
    return versions;
}

void RefreshVersions::snapshot() {
    QMutexLocker lock(&m_mutex);
    if (!m_known) {
        m_seen = read();
        m_known = true;
    }
}

QStringList RefreshVersions::changed() {
    QMutexLocker lock(&m_mutex);
    if (!m_known) {
        return {};
    }
    const QHash<QString, qint64> now = read();
    QStringList tables;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (m_seen.value(it.key(), 0) != it.value()) {
            tables.append(it.key());
        }
    }
    m_seen = now;
    return tables;
}

void raiseVersion(mavu::sql::Database& db, const QString& table) {
    // The row first, then the raise: a raise that found no row because another host's first row was not yet
    // committed would be lost.
    static const std::string raise =
        std::string("begin insert into mavu_memtable_refresh (table_name, l_version) select n.t, 0 from (select :t t "
                    "from dual) n where not exists (select 1 from mavu_memtable_refresh r where r.table_name = n.t); "
                    "update mavu_memtable_refresh set l_version = l_version + 1 where table_name = :t; "
                    "dbms_alert.signal('") +
        kRefreshAlert + "', :t); commit; exception when others then rollback; raise; end;";
    mavu::sql::Binds binds;
    binds.set("t", mavu::sql::textValue(table));
    executeMakingRow(db, raise, binds);
}

void RefreshVersions::bump(const QString& table) {
    raiseVersion(moduleDatabase(), table);
    const QVariantMap binds{{QStringLiteral("t"), table}};
    qint64 version = 0;
    selectRows(QStringLiteral("select l_version from mavu_memtable_refresh where table_name = :t"), binds,
               [&](const TQmDataSet& record) { version = record.Fields(0)->AsInteger(); });
    QMutexLocker lock(&m_mutex);
    // This host has its own change already; only when no other host raised the version in between
    // may the new version count as seen.
    if (m_known && m_seen.value(table, 0) == version - 1) {
        m_seen.insert(table, version);
    }
}

void RefreshVersions::reset() {
    QMutexLocker lock(&m_mutex);
    m_known = false;
    m_seen.clear();
}

} // namespace mavu::memtable
