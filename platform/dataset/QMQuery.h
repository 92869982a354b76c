#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QPointer>
#include <QString>

#include "platform/dataset/Param.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/dataset/Strings.h"
#include "platform/sql/Binds.h"

/// The middleware query: an Oracle SQL text run on a TQMDataBase. Open runs a select and holds
/// its whole result (TQmDataSet); ExecSQL runs a statement or a PL/SQL block. Parameters are
/// bound by name; after ExecSQL the parameters a procedure call set as out-arguments hold their
/// out-values. Changing the statement closes the query.
class TQMQuery : public TQmDataSet {
    Q_OBJECT
public:
    explicit TQMQuery(QObject* owner = nullptr);

    /// The database component is looked up by this name when the query runs.
    void setDatabaseName(const QString& name) { m_databaseName = name; }
    QString DatabaseName() const { return m_databaseName; }
    /// Binds the query to a component directly (its name becomes the query's database name).
    void SetDataBase(TQMDataBase* database);

    TStrings& SQL() { return m_sql; }
    TStrings& GetSQL() { return m_sql; }
    /// The statement text as it is sent to the database.
    QString SqlText() const { return m_sql.Text(); }

    /// Business-date range of the middleware (yyyymmdd, 0 for none); kept, not used by the engine.
    void SetBeginDate(int date) { m_beginDate = date; }
    int BeginDate() const { return m_beginDate; }
    void SetEndDate(int date) { m_endDate = date; }
    int EndDate() const { return m_endDate; }

    /// Runs a statement or block; raises "Cannot perform this operation on an open dataset"
    /// when the query is open.
    void ExecSQL();
    void Execute() { ExecSQL(); }
    /// The rows the last statement run by ExecSQL changed (of a block: its last INSERT, UPDATE or DELETE).
    int64_t RowsAffected() const { return m_rowsAffected; }

    /// The parameter of that name (with or without the ':', any letter case), created on first use;
    /// its Name() is the lower-case name without the ':'.
    TParam* ParamByName(const QString& name);

protected:
    mavu::sql::ResultSet openResult() override;

private:
    mavu::sql::Database& connection();
    mavu::sql::Binds binds() const;

    QString m_databaseName;
    QPointer<TQMDataBase> m_database;
    TStrings m_sql;
    int m_beginDate = 0;
    int64_t m_rowsAffected = 0;
    int m_endDate = 0;
    std::vector<std::unique_ptr<TParam>> m_params;
};
