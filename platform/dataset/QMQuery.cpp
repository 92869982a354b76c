/*
 * Runs the SQL text on a component held directly or found by name. Both openResult and ExecSQL
 * fetch the connection first and then send the current parameter values as binds; ExecSQL also
 * brings changed binds back into the parameters.
 */
#include "platform/dataset/QMQuery.h"

#include "platform/sql/SqlError.h"

using mavu::sql::Binds;

TQMQuery::TQMQuery(QObject* owner) : TQmDataSet(owner) {
    m_sql.setOnChange([this] { Close(); });
}

void TQMQuery::SetDataBase(TQMDataBase* database) {
    m_database = database;
    if (database) {
        m_databaseName = database->GetDataBaseName();
    }
}

void TQMQuery::ExecSQL() {
    checkInactive();
    mavu::sql::Database& db = connection();
    const Binds sent = binds();
    Binds values = sent;
    m_rowsAffected = db.execute(SqlText().toStdString(), &values);
    // Only out-values are taken back: an in-value keeps its own form (a QDateTime stays one).
    for (const auto& [name, value] : values.named) {
        const mavu::sql::Value* before = sent.find(name);
        // A name that was not sent counts as an out-value too, and ParamByName creates its
        // parameter.
        if (!before || !(*before == value)) {
            ParamByName(QString::fromStdString(name))->setValue(value.toVariant());
        }
    }
}

// Parameters are held by pointer, so an address handed out stays good when more are added.
TParam* TQMQuery::ParamByName(const QString& name) {
    const QString key = QString::fromStdString(Binds::normalise(name.trimmed().toStdString()));
    for (const auto& param : m_params) {
        if (param->Name() == key) {
            return param.get();
        }
    }
    m_params.push_back(std::make_unique<TParam>(key));
    return m_params.back().get();
}

mavu::sql::ResultSet TQMQuery::openResult() {
    mavu::sql::Database& db = connection();
    return db.query(SqlText().toStdString(), binds());
}

mavu::sql::Database& TQMQuery::connection() {
    // The QPointer turns null when its component is destroyed; the name then decides.
    TQMDataBase* database = m_database ? m_database.data() : TQMDataBase::find(m_databaseName);
    if (!database) {
        throw mavu::sql::SqlError(QStringLiteral("Database '%1' not found").arg(m_databaseName));
    }
    // Repeated here because a component that is already connected skips the check in setConnected.
    TQMDataBase::checkConnectFailure();
    return database->database();
}

Binds TQMQuery::binds() const {
    Binds result;
    for (const auto& param : m_params) {
        result.set(param->Name().toStdString(), mavu::sql::Value::fromVariant(param->Value()));
    }
    return result;
}
