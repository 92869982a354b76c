/*
 * Runs SQL for the cached tables by two routes. selectRows and execute build a TQMQuery bound to
 * the main database by name, while moduleDatabase hands out the underlying Database for callers
 * that run a block on it directly. Field positions in the readers count from zero and follow the
 * select list's order.
 */
#include "platform/memtable/Query.h"

#include "platform/dataset/QMDataBase.h"
#include "platform/dataset/QMQuery.h"
#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"

namespace mavu::memtable {

namespace {

void prepare(TQMQuery& query, const QString& sql, const QVariantMap& binds) {
    query.setDatabaseName(kMainDatabaseName);
    query.SQL().Add(sql);
    for (auto it = binds.cbegin(); it != binds.cend(); ++it) {
        query.ParamByName(it.key())->setValue(it.value());
    }
}

} // namespace

mavu::sql::Database& moduleDatabase() {
    TQMDataBase* component = TQMDataBase::find(kMainDatabaseName);
    if (!component) {
        throw mavu::sql::SqlError(QStringLiteral("Database '%1' not found").arg(kMainDatabaseName));
    }
    TQMDataBase::checkConnectFailure();
    return component->database();
}

void executeMakingRow(mavu::sql::Database& db, const std::string& block, mavu::sql::Binds& binds) {
    try {
        db.execute(block, &binds);
    } catch (const mavu::sql::SqlError& e) {
        // Only a duplicate key earns a second run: the row exists by then, so a block that inserts
        // where missing goes straight to its change. Any other error leaves unchanged, as does a
        // failure of the second run.
        if (!mavu::sql::isUniqueKeyError(e)) {
            throw;
        }
        db.execute(block, &binds);
    }
}

void selectRows(const QString& sql, const QVariantMap& binds, const std::function<void(const TQmDataSet&)>& row) {
    TQMQuery query;
    prepare(query, sql, binds);
    query.Open();
    for (query.First(); !query.Eof(); query.Next()) {
        row(query);
    }
}

void execute(const QString& sql, const QVariantMap& binds) {
    TQMQuery query;
    prepare(query, sql, binds);
    query.ExecSQL();
}

int integerAt(const TQmDataSet& record, int field) {
    return static_cast<int>(record.Fields(field)->AsInteger());
}

QString textAt(const TQmDataSet& record, int field) {
    return record.Fields(field)->AsString();
}

double realAt(const TQmDataSet& record, int field) {
    return record.Fields(field)->AsFloat();
}

} // namespace mavu::memtable
