#include "platform/sql/sqlite/SqliteBackend.h"

#include <cstring>

#include <QFile>
#include <QFileInfo>

#include "platform/sql/SqlError.h"
#include "platform/sql/sqlite/SqliteCatalog.h"
#include "platform/sql/sqlite/SqliteFunctions.h"
#include "platform/sql/sqlite/SqliteStatement.h"
#include "platform/sql/sqlite/functions/OracleFunctions.h"

namespace mavu::sql {

namespace {

/// The application id of an installation's database, set once the check below has found it one.
constexpr int kInstallationMark = 0x6D617675; // "mavu"
/// Virtual machine steps between checks for an interrupt or a statement's timeout.
constexpr int kProgressSteps = 1000;
/// The user version once the engine's own tables are made.
constexpr int kEngineTablesMade = 1;

/// The engine's sequences: every connection draws from the same rows under the write lock.
constexpr const char* kSequencesTable =
    "CREATE TABLE IF NOT EXISTS mavu_sequences(name TEXT PRIMARY KEY, next_value INTEGER NOT NULL, "
    "increment INTEGER NOT NULL DEFAULT 1, min_value INTEGER, max_value INTEGER, cycle INTEGER NOT NULL DEFAULT 0)";

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

/// The value of a pragma read from the file's header, which needs no schema.
int headerValue(sqlite3* db, const char* pragma) {
    const PreparedStatement stmt = prepare(db, pragma);
    if (sqlite3_step(stmt.get()) != SQLITE_ROW)
        throwLastError(db);
    return sqlite3_column_int(stmt.get(), 0);
}

/// Refuses a file that is not an installation's database before anything is written to it (opening
/// makes it a WAL database): an empty file, a file of another kind, a database without the system
/// record's table, which the schema makes first. A database found to be one is marked in its header,
/// so that later opens read the mark instead of the whole schema.
void checkInstallation(sqlite3* db, const QString& path) {
    const auto refuse = [&](const QString& why) {
        throw SqlError(QStringLiteral("%1 is not a mavu database: %2 (mavusql --init creates one)").arg(path, why));
    };
    if (QFileInfo(path).size() == 0)
        refuse(QStringLiteral("the file is empty"));
    try {
        if (headerValue(db, "PRAGMA application_id") == kInstallationMark)
            return;
    } catch (const BackendFailure& e) {
        refuse(QString::fromStdString(e.error().message));
    }
    sqlite3_stmt* probe = nullptr;
    const int prepared = sqlite3_prepare_v2(
        db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'tsysteminfo'", -1, &probe, nullptr);
    const PreparedStatement owned(probe);
    const int rc = prepared == SQLITE_OK ? sqlite3_step(probe) : prepared;
    if (rc == SQLITE_DONE)
        refuse(QStringLiteral("it has no table tsysteminfo"));
    if (rc != SQLITE_ROW)
        refuse(QString::fromUtf8(sqlite3_errmsg(db)));
    exec(db, ("PRAGMA application_id = " + std::to_string(kInstallationMark)).c_str());
}

/// True when the file is a database in WAL mode (its header's read and write versions are 2). The
/// header is read through SQLite's own handle of the file: closing another handle of it would drop
/// the locks every connection of the process holds on it.
bool isWalFile(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return false;
    unsigned char header[20] = {};
    if (file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK)
        return false;
    return std::memcmp(header, "SQLite format 3", 16) == 0 && header[18] == 2 && header[19] == 2;
}

/// The engine's own tables, made once per database file.
void makeEngineTables(sqlite3* db) {
    if (headerValue(db, "PRAGMA user_version") >= kEngineTablesMade)
        return;
    exec(db, ("BEGIN IMMEDIATE; " + std::string(kSequencesTable) +
              "; PRAGMA user_version = " + std::to_string(kEngineTablesMade) + "; COMMIT")
                 .c_str());
}

sqlite3* openConnection(const QString& path, const OpenOptions& options) {
    sqlite3* db = nullptr;
    // Calls are serialised by the Database's own mutex; SQLite's per-call locking would only add cost.
    const bool create = options.create && !options.installation;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw SqlError(QStringLiteral("%1: %2").arg(message, path));
    }
    sqlite3_busy_timeout(db, options.busyTimeoutMs);
    // Oracle's LIKE is case-sensitive; triggers do not fire recursively there either.
    try {
        if (options.installation)
            checkInstallation(db, path);
        // Setting the journal mode reads the schema: it is set once, when the file is not yet in WAL mode.
        if (!isWalFile(db))
            exec(db, "PRAGMA journal_mode=WAL");
        exec(db, "PRAGMA case_sensitive_like=ON; PRAGMA recursive_triggers=OFF");
        // A checkpoint syncs the database file: every 10,000 pages of log (40 MB) rather than every 1,000, so
        // that work committed in many small transactions (an import commits a block at a time) is not held up
        // by one sync every few blocks.
        exec(db, "PRAGMA wal_autocheckpoint=10000");
        makeEngineTables(db);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    return db;
}

class SqliteBackend final : public Backend {
public:
    SqliteBackend(const QString& path, const OpenOptions& options, const std::function<QDateTime()>* clock)
        : m_connection(openConnection(path, options)), m_db(m_connection.get()) {
        registerOracleFunctions(m_db, clock);
    }

    sqlite3* connection() const { return m_db; }

    Dialect dialect() const override { return Dialect::Sqlite; }

    BackendStatementPtr prepare(std::string_view text, bool persistent) override {
        return std::make_unique<SqliteStatement>(
            m_db, mavu::sql::prepare(m_db, text, persistent ? SQLITE_PREPARE_PERSISTENT : 0));
    }

    void executeNative(const std::string& text) override { exec(m_db, text.c_str()); }

    int64_t changes() const override { return sqlite3_changes64(m_db); }

    bool inTransaction() const override { return sqlite3_get_autocommit(m_db) == 0; }

    void begin() override {
        if (!m_syncLevelSet) {
            // In WAL mode NORMAL keeps every commit safe from a crash of the process. Setting it reads the
            // schema, which a connection that never writes (a tool running one select) does not need.
            exec(m_db, "PRAGMA synchronous=NORMAL");
            m_syncLevelSet = true;
        }
        // IMMEDIATE: the write lock is taken up front and never upgraded.
        exec(m_db, "BEGIN IMMEDIATE");
    }
    void commit() override { exec(m_db, "COMMIT"); }
    void rollback() override { exec(m_db, "ROLLBACK"); }
    void savepoint(const std::string& name) override { exec(m_db, ("SAVEPOINT " + name).c_str()); }
    void releaseSavepoint(const std::string& name) override { exec(m_db, ("RELEASE " + name).c_str()); }
    void rollbackToSavepoint(const std::string& name) override {
        exec(m_db, ("ROLLBACK TO " + name + "; RELEASE " + name).c_str());
    }

    TableDescription describeTable(std::string_view lowerName) override { return sqliteTable(m_db, lowerName); }
    std::vector<std::string> tableNames() override { return sqliteTableNames(m_db); }
    void createDictionaryViews() override { createSqliteDictionaryViews(m_db); }

    std::optional<SequenceDraw> advanceSequence(const std::string& name) override;
    void restartSequence(const std::string& name, int64_t next) override;

    void createFunction(const std::string& name, int argCount, NativeFunction fn, bool deterministic) override {
        createSqliteFunction(m_db, name, argCount, std::move(fn), deterministic);
    }
    void createAggregate(const std::string& name, int argCount, AggregateFactory factory) override {
        createSqliteAggregate(m_db, name, argCount, std::move(factory));
    }
    void createConcatAggregate(const std::string& name) override { registerConcatAggregate(m_db, name.c_str()); }

    void clockReplaced() override {} // the functions read the clock at every call

    void interrupt() override { sqlite3_interrupt(m_db); }
    void setStopCheck(int (*stop)(void*), void* context) override {
        sqlite3_progress_handler(m_db, kProgressSteps, stop, context);
    }

private:
    /// Prepared on first use: preparing reads the schema, which opening does not need.
    void prepareSequenceStatements();

    std::unique_ptr<sqlite3, ConnectionCloser> m_connection; // first member: closed last
    sqlite3* m_db;
    bool m_syncLevelSet = false;
    PreparedStatement m_advance;
    PreparedStatement m_restart;
};

void SqliteBackend::prepareSequenceStatements() {
    m_advance = mavu::sql::prepare(m_db,
                                   "UPDATE mavu_sequences SET next_value = next_value + increment WHERE name = ?1 "
                                   "RETURNING next_value - increment, increment, min_value, max_value, cycle",
                                   SQLITE_PREPARE_PERSISTENT);
    m_restart = mavu::sql::prepare(m_db, "UPDATE mavu_sequences SET next_value = ?2 WHERE name = ?1",
                                   SQLITE_PREPARE_PERSISTENT);
}

std::optional<SequenceDraw> SqliteBackend::advanceSequence(const std::string& name) {
    if (!m_advance)
        prepareSequenceStatements();
    sqlite3_stmt* advance = m_advance.get();
    sqlite3_bind_text(advance, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(advance);
    if (rc != SQLITE_ROW) {
        sqlite3_reset(advance);
        if (rc != SQLITE_DONE)
            throwLastError(m_db);
        return std::nullopt;
    }
    const auto bound = [&](int column) {
        return sqlite3_column_type(advance, column) == SQLITE_NULL
                   ? std::nullopt
                   : std::optional<int64_t>(sqlite3_column_int64(advance, column));
    };
    const SequenceDraw draw{sqlite3_column_int64(advance, 0), sqlite3_column_int64(advance, 1), bound(2), bound(3),
                            sqlite3_column_int64(advance, 4) != 0};
    sqlite3_reset(advance);
    return draw;
}

void SqliteBackend::restartSequence(const std::string& name, int64_t next) {
    if (!m_restart)
        prepareSequenceStatements();
    sqlite3_stmt* restart = m_restart.get();
    sqlite3_bind_text(restart, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    sqlite3_bind_int64(restart, 2, next);
    const int rc = sqlite3_step(restart);
    sqlite3_reset(restart);
    if (rc != SQLITE_DONE)
        throwLastError(m_db);
}

} // namespace

std::unique_ptr<Backend> openSqliteBackend(const QString& path, const OpenOptions& options,
                                           const std::function<QDateTime()>* clock) {
    return std::make_unique<SqliteBackend>(path, options, clock);
}

QString sqliteFileKey(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() ? info.canonicalFilePath() : QString();
}

void removeSqliteFiles(const QString& path) {
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
}

sqlite3* sqliteConnection(Backend& backend) {
    return static_cast<SqliteBackend&>(backend).connection();
}

} // namespace mavu::sql
