// What every import parser keeps besides its run: its query facades, its source and its run log.
#include "import/ParserBase.h"

#include "common/syspublic/QMADOQuery.h"
#include "import/ImportRunLog.h"
#include "import/ImportSource.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"

TParserQueries::TParserQueries(int count) : m_count(count) {}

// Members are destroyed in reverse order of declaration, so the queries go before the connection
// they point to.
TParserQueries::~TParserQueries() = default;

// `connectionText` is a connection string for ADO and a database name otherwise. The outcome is
// all or nothing: either every query exists or none does.
bool TParserQueries::Create(bool useADO, const QString& connectionText) {
    // Queries first: the ADO ones hold a plain pointer to the connection.
    m_queries.clear();
    m_connection.reset();
    try {
        if (useADO) {
            m_connection = std::make_unique<TADOConnection>();
            m_connection->SetConnectionString(connectionText);
        }
        for (int i = 0; i < m_count; ++i) {
            auto query = std::make_unique<TQMADOQuery>(nullptr, useADO ? QStringLiteral("TADOQuery")
                                                                       : QStringLiteral("TQMQuery"));
            if (useADO) {
                query->SetConnection(m_connection.get());
            } else {
                query->SetDatabaseName(connectionText);
            }
            m_queries.push_back(std::move(query));
        }
        return true;
    } catch (const std::exception&) {
        // If, say, the third of four queries fails, the first two are dropped as well, so Query
        // raises instead of serving a partial set.
        m_queries.clear();
        m_connection.reset();
        return false;
    }
}

TQMADOQuery& TParserQueries::Query(int index) const {
    if (index < 0 || index >= int(m_queries.size())) {
        throw MavuError(QStringLiteral("数据导入初始化失败"));
    }
    return *m_queries[size_t(index)];
}

mavu::sql::Database& TParserQueries::Database() const {
    // Also acts as the guard: Query raises when Create has not succeeded, before the connection is
    // looked at.
    const TQMADOQuery& query = Query();
    if (m_connection) {
        return m_connection->database();
    }
    TQMDataBase* component = TQMDataBase::find(query.GetDatabaseName());
    if (!component) {
        throw mavu::sql::SqlError(QStringLiteral("Database '%1' not found").arg(query.GetDatabaseName()));
    }
    return component->database();
}

void TParserQueries::CloseAll() {
    for (const auto& query : m_queries) {
        query->Close();
    }
}

// LoadPath can run right here because the source is a plain TImportSource, with no dialog edits to
// wait for.
TPlainParserViews::TPlainParserViews(const QString& subtype)
    : m_source(std::make_unique<TImportSource>(subtype, QStringLiteral("9"))),
      m_log(std::make_unique<TImportRunLog>()) {
    m_source->LoadPath();
}

TPlainParserViews::~TPlainParserViews() = default;

// `views` must not be null. Attach runs while the derived parser is still unbuilt, so views may
// keep the reference, but virtual calls made from Attach would not reach the derived class.
TParserBase::TParserBase(QObject* owner, int queryCount, std::unique_ptr<TParserViews> views)
    : TClsBase(owner), m_views(std::move(views)), m_queries(queryCount) {
    m_views->Attach(*this);
}

TParserBase::~TParserBase() {
    // The views go first, while the queries still exist. Closing may throw, and an exception
    // leaving a destructor would end the program.
    m_views.reset();
    try {
        m_queries.CloseAll();
    } catch (const std::exception&) {
        // Nothing is left to tell about a query being freed.
    }
}

bool TParserBase::InitConnection(const QString& connectionText) {
    return m_queries.Create(UseADO, connectionText);
}

bool TParserBase::ShowConfig(int mode) {
    return m_views->ShowConfig(*this, mode);
}

// When the initialisation date equals the source's PathDate and no one-time path is stored,
// ResolvePath returns the shown path as it is.
void TParserBase::GetFilePath(QString& path) {
    TImportSource& source = Source();
    source.ResolvePath(GetLastInitDate(source.Query()), QmImportPublic::GetInitDateStr(), path);
}

// Null when the views have no windows, as with TPlainParserViews; the same holds for
// GetProgressForm.
QWidget* TParserBase::GetConfigForm() {
    return m_views->ConfigWindow();
}

QWidget* TParserBase::GetProgressForm() {
    return m_views->ProgressWindow();
}
