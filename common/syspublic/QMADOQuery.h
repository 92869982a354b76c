#pragma once

#include <memory>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "common/syspublic/SysPublic.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/dataset/Strings.h"

class TQMQuery;

namespace mavu::sql {
class Database;
}

/// An ADO connection: its connection string names the installation's database file (as
/// GetConnectionString gives it), opened on first use as a connection of its own beside the
/// middleware component's.
class TADOConnection : public QObject {
public:
    explicit TADOConnection(QObject* owner = nullptr);
    ~TADOConnection() override;

    QString ConnectionString() const { return m_connectionString; }
    /// Changing the connection string closes the connection.
    void SetConnectionString(const QString& connectionString);
    /// The connection; opens it first when needed. An existing file is required.
    mavu::sql::Database& database();

private:
    QString m_connectionString;
    std::unique_ptr<mavu::sql::Database> m_database;
};

/// An ADO query: an Oracle SQL text run on a TADOConnection, its own unless SetConnection names one.
class TADOQuery : public TQmDataSet {
public:
    explicit TADOQuery(QObject* owner = nullptr);

    TStrings& SQL() { return m_sql; }
    QString ConnectionString() const { return connection().ConnectionString(); }
    void SetConnectionString(const QString& connectionString);
    void SetConnection(TADOConnection* connection) { m_connection = connection; }
    /// Runs a statement or block; the rows the last statement changed.
    int ExecSQL();

protected:
    mavu::sql::ResultSet openResult() override;

private:
    TADOConnection& connection() const;

    TStrings m_sql;
    std::unique_ptr<TADOConnection> m_ownConnection;
    QPointer<TADOConnection> m_connection;
};

/// The query facade of the imports: one SQL interface over either an ADO query ("TADOQuery") or a
/// middleware query ("TQMQuery"), chosen by the class name given at creation (any letter case).
/// A facade created with another class holds no dataset: its data operations raise MavuError.
class TQMADOQuery : public QObject {
public:
    TQMADOQuery(QObject* owner, const QString& dataSetClass);
    ~TQMADOQuery() override;

    /// Close, replace the SQL by the text, open.
    void OpenSQL(const QString& sql);
    /// Close, replace the SQL by the text, execute.
    void ExecSQLText(const QString& sql);
    /// Executes the current SQL: the rows affected for the ADO kind, -1 for the middleware kind
    /// and for a facade without a dataset (which runs nothing).
    int ExecSQL();
    /// The wrapped query's SQL lines; nullptr without a dataset.
    TStrings* GetSQL();

    void Open();
    void Close();
    void First();
    void Next();
    bool GetActive() const;
    bool GetEof() const;
    bool IsEmpty() const;
    int GetRecordCount() const;
    QList<TField*> GetFields() const;
    TField* FieldByName(const QString& name) const;
    QVariant GetFieldValue(const QString& name) const;
    /// keyValues: one value, or a QVariantList of one value per ";"-separated key field.
    bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = 0);

    /// ADO kind only: "" otherwise, and the setters change nothing.
    QString GetConnectionString() const;
    void SetConnectionString(const QString& connectionString);
    void SetConnection(TADOConnection* connection);
    /// Middleware kind only: "" otherwise, and the setter changes nothing.
    QString GetDatabaseName() const;
    void SetDatabaseName(const QString& name);

private:
    TADOQuery* adoQuery() const;
    TQMQuery* qmQuery() const;
    TQmDataSet& dataSet() const;
    /// Close, then the SQL replaced by the one text.
    void replaceSQL(const QString& sql);

    TQmDataSet* m_dataSet = nullptr;
};
