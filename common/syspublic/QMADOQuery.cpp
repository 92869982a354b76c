/*
 * Gives callers one query object, TQMADOQuery, in front of two kinds of dataset, of which the
 * class name passed to the constructor selects one. Common operations go through dataSet(), which
 * throws if neither kind was created; settings that belong to one kind are ignored or read as
 * empty on the other. A TADOQuery runs its SQL on the connection assigned to it, or else on its
 * own, and the connection opens its database on first use. New SQL text closes an open TADOQuery,
 * so the order is to set the text, then open or execute.
 */
#include "common/syspublic/QMADOQuery.h"

#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/sql/Database.h"

TADOConnection::TADOConnection(QObject* owner) : QObject(owner) {}

TADOConnection::~TADOConnection() = default;

// Drops the open database, so references obtained from database() end here; the next use opens one
// with the new string.
void TADOConnection::SetConnectionString(const QString& connectionString) {
    m_database.reset();
    m_connectionString = connectionString;
}

// Opens on demand, so a wrong connection string shows up at the first query and not when it is
// set.
mavu::sql::Database& TADOConnection::database() {
    if (!m_database) {
        mavu::sql::OpenOptions options;
        options.create = false;
        m_database = std::make_unique<mavu::sql::Database>(m_connectionString, options);
    }
    return *m_database;
}

// Its own connection exists from the start, so connection() has one to return even if none is
// assigned.
TADOQuery::TADOQuery(QObject* owner) : TQmDataSet(owner), m_ownConnection(std::make_unique<TADOConnection>()) {
    // Rows fetched with the old statement must not stay open under the new text.
    m_sql.setOnChange([this] { Close(); });
}

void TADOQuery::SetConnectionString(const QString& connectionString) {
    // connection() prefers the assigned connection; unless it is let go, the new string would have
    // no effect.
    m_connection = nullptr;
    m_ownConnection->SetConnectionString(connectionString);
}

// Requires a closed dataset, which checkInactive enforces before anything is executed.
int TADOQuery::ExecSQL() {
    checkInactive();
    return static_cast<int>(connection().database().execute(m_sql.Text().toStdString()));
}

mavu::sql::ResultSet TADOQuery::openResult() {
    return connection().database().query(m_sql.Text().toStdString());
}

TADOConnection& TADOQuery::connection() const {
    return m_connection ? *m_connection : *m_ownConnection;
}

// The names are compared without regard to case. Any other name still constructs the object, and
// the error appears with the first call that needs the dataset.
TQMADOQuery::TQMADOQuery(QObject* owner, const QString& dataSetClass) : QObject(owner) {
    // BCD fields do not exist here: decimal columns always arrive as floats.
    if (dataSetClass.compare(QStringLiteral("TADOQuery"), Qt::CaseInsensitive) == 0) {
        m_dataSet = new TADOQuery(this);
    } else if (dataSetClass.compare(QStringLiteral("TQMQuery"), Qt::CaseInsensitive) == 0) {
        m_dataSet = new TQMQuery(this);
    }
}

TQMADOQuery::~TQMADOQuery() = default;

TADOQuery* TQMADOQuery::adoQuery() const {
    return dynamic_cast<TADOQuery*>(m_dataSet);
}

TQMQuery* TQMADOQuery::qmQuery() const {
    return dynamic_cast<TQMQuery*>(m_dataSet);
}

TQmDataSet& TQMADOQuery::dataSet() const {
    if (!m_dataSet) {
        throw MavuError(QStringLiteral("TQMADOQuery: no dataset of the kinds TADOQuery or TQMQuery"));
    }
    return *m_dataSet;
}

TStrings* TQMADOQuery::GetSQL() {
    if (TADOQuery* ado = adoQuery()) {
        return &ado->SQL();
    }
    if (TQMQuery* qm = qmQuery()) {
        return &qm->SQL();
    }
    return nullptr;
}

void TQMADOQuery::replaceSQL(const QString& sql) {
    // Also guards the lines below: without a dataset this throws, so GetSQL cannot return null
    // here.
    dataSet().Close();
    TStrings* lines = GetSQL();
    lines->Clear();
    lines->Add(sql);
}

void TQMADOQuery::OpenSQL(const QString& sql) {
    replaceSQL(sql);
    dataSet().Open();
}

// The row count from ExecSQL is dropped; call replaceSQL's steps and ExecSQL separately where it
// is needed.
void TQMADOQuery::ExecSQLText(const QString& sql) {
    replaceSQL(sql);
    ExecSQL();
}

// Only a TADOQuery reports a row count. A TQMQuery executes and returns -1 too, so -1 is no sign
// of failure.
int TQMADOQuery::ExecSQL() {
    if (TADOQuery* ado = adoQuery()) {
        return ado->ExecSQL();
    }
    if (TQMQuery* qm = qmQuery()) {
        qm->ExecSQL();
    }
    return -1;
}

void TQMADOQuery::Open() {
    dataSet().Open();
}

void TQMADOQuery::Close() {
    dataSet().Close();
}

void TQMADOQuery::First() {
    dataSet().First();
}

void TQMADOQuery::Next() {
    dataSet().Next();
}

bool TQMADOQuery::GetActive() const {
    return dataSet().Active();
}

bool TQMADOQuery::GetEof() const {
    return dataSet().Eof();
}

bool TQMADOQuery::IsEmpty() const {
    return dataSet().IsEmpty();
}

int TQMADOQuery::GetRecordCount() const {
    return dataSet().RecordCount();
}

QList<TField*> TQMADOQuery::GetFields() const {
    const TQmDataSet& data = dataSet();
    QList<TField*> fields;
    for (int i = 0; i < data.FieldCount(); ++i) {
        fields.append(data.Fields(i));
    }
    return fields;
}

TField* TQMADOQuery::FieldByName(const QString& name) const {
    return dataSet().FieldByName(name);
}

QVariant TQMADOQuery::GetFieldValue(const QString& name) const {
    return dataSet().FieldByName(name)->Value();
}

bool TQMADOQuery::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options) {
    // LocateRecord takes a list, so a single value is wrapped. For several key fields pass a
    // QVariantList in their order; another list type, such as QStringList, would count as one
    // value.
    const QVariantList values =
        keyValues.typeId() == QMetaType::QVariantList ? keyValues.toList() : QVariantList{keyValues};
    return LocateRecord(dataSet(), keyFields, values, options);
}

QString TQMADOQuery::GetConnectionString() const {
    const TADOQuery* ado = adoQuery();
    return ado ? ado->ConnectionString() : QString();
}

// Has no effect on a TQMQuery, which is directed by SetDatabaseName instead.
void TQMADOQuery::SetConnectionString(const QString& connectionString) {
    if (TADOQuery* ado = adoQuery()) {
        ado->SetConnectionString(connectionString);
    }
}

void TQMADOQuery::SetConnection(TADOConnection* connection) {
    if (TADOQuery* ado = adoQuery()) {
        ado->SetConnection(connection);
    }
}

// Empty for a TADOQuery, which has a connection string in place of a database name.
QString TQMADOQuery::GetDatabaseName() const {
    const TQMQuery* qm = qmQuery();
    return qm ? qm->DatabaseName() : QString();
}

void TQMADOQuery::SetDatabaseName(const QString& name) {
    if (TQMQuery* qm = qmQuery()) {
        qm->setDatabaseName(name);
    }
}
