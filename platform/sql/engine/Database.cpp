#include "platform/sql/Database.h"

#include <algorithm>
#include <cstring>

#include <QFileInfo>

#include "platform/sql/emit/ViewTypes.h"
#include "platform/sql/engine/DatabaseImpl.h"
#include "platform/sql/engine/Dictionary.h"
#include "platform/sql/engine/Functions.h"
#include "platform/sql/engine/SchemaFunctions.h"
#include "platform/sql/functions/OracleFunctions.h"
#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

namespace {

/// The application id of an installation's database, set once the check below has found it one.
constexpr int kInstallationMark = 0x6D617675; // "mavu"
/// Virtual machine steps between checks for an interrupt or a statement's timeout.
constexpr int kProgressSteps = 1000;
/// The user version once the engine's own tables are made.
constexpr int kEngineTablesMade = 1;

/// The value of a pragma read from the file's header, which needs no schema.
int headerValue(sqlite3* db, const char* pragma) {
    const PreparedStatement stmt = prepare(db, pragma);
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW)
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
    } catch (const SqlError& e) {
        refuse(e.message());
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
    exec(db, ("BEGIN IMMEDIATE; " + Sequences::kCreateTable +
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
        makeEngineTables(db);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    return db;
}

} // namespace

Database::Impl::Impl(Database& owner, const QString& path, const OpenOptions& options)
    : owner(owner), path(path), busyTimeoutMs(options.busyTimeoutMs), connection(openConnection(path, options)),
      db(connection.get()), clock([] { return QDateTime::currentDateTime(); }), cache(options.cacheCapacity),
      sequences(db), rowNumbers(db) {
    registerOracleFunctions(db, &clock);
    sqlite3_progress_handler(db, kProgressSteps, &Impl::stopsHere, this);
}

int Database::Impl::stopsHere(void* impl) {
    const Impl& self = *static_cast<const Impl*>(impl);
    return self.interruptRequested ||
           (self.statementTimeout.count() > 0 && std::chrono::steady_clock::now() >= self.deadline);
}

Database::Impl::Call::Call(Impl& impl) : m_impl(impl) {
    if (m_impl.callDepth > 0) {
        ++m_impl.callDepth;
        return;
    }
    // A plain load first: the exchange is a locked instruction, and a request is rare.
    if (m_impl.interruptRequested.load(std::memory_order_relaxed) && m_impl.interruptRequested.exchange(false))
        throw SqlError(QStringLiteral("ORA-01013: user requested cancel of current operation"));
    if (m_impl.statementTimeout.count() > 0)
        m_impl.deadline = std::chrono::steady_clock::now() + m_impl.statementTimeout;
    ++m_impl.callDepth;
}

Database::Impl::Call::~Call() {
    // The statement's run is over: an interrupt requested during it has been met or came too late.
    if (--m_impl.callDepth == 0 && m_impl.interruptRequested.load(std::memory_order_relaxed))
        m_impl.interruptRequested = false;
}

namespace {

/// Calls `row` for each row of a pragma table-valued function over one name.
template <typename Row> void eachPragmaRow(sqlite3* db, const char* sql, std::string_view name, Row row) {
    PreparedStatement stmt = prepare(db, sql);
    sqlite3_bind_text(stmt.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        row(stmt.get());
    if (rc != SQLITE_DONE)
        throwLastError(db);
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

/// The unique keys of a table: its unique indexes over plain columns (a primary key on a rowid table
/// is one), and an INTEGER PRIMARY KEY, which is the rowid.
std::vector<std::vector<std::string>> uniqueKeys(sqlite3* db, std::string_view table,
                                                 const std::vector<std::string>& rowidAlias) {
    std::vector<std::vector<std::string>> keys;
    if (!rowidAlias.empty())
        keys.push_back(rowidAlias);
    std::vector<std::string> indexes;
    eachPragmaRow(db, "SELECT name FROM pragma_index_list(?1) WHERE \"unique\" AND NOT partial", table,
                  [&](sqlite3_stmt* s) { indexes.push_back(columnText(s, 0)); });
    for (const std::string& index : indexes) {
        std::vector<std::string> key;
        bool plain = true;
        eachPragmaRow(db, "SELECT lower(name), cid FROM pragma_index_info(?1)", index, [&](sqlite3_stmt* s) {
            plain = plain && sqlite3_column_int(s, 1) >= 0;
            key.push_back(columnText(s, 0));
        });
        if (plain && !key.empty())
            keys.push_back(std::move(key));
    }
    return keys;
}

/// Gives the columns of `types` that SQLite declares no type for the types the view's text names.
void addViewColumnTypes(sqlite3* db, std::string_view view, std::vector<std::string>& types) {
    std::vector<std::string> named;
    eachPragmaRow(db,
                  "SELECT sql FROM sqlite_master WHERE type = 'view' AND lower(name) = ?1 UNION ALL "
                  "SELECT sql FROM sqlite_temp_master WHERE type = 'view' AND lower(name) = ?1",
                  view, [&](sqlite3_stmt* s) { named = viewColumnTypes(columnText(s, 0)); });
    for (size_t i = 0; i < types.size() && i < named.size(); ++i)
        if (types[i].empty())
            types[i] = named[i];
}

} // namespace

const Database::Impl::TableColumns& Database::Impl::columnsOf(std::string_view lowerName) const {
    auto it = columnCache.find(lowerName);
    if (it == columnCache.end()) {
        TableColumns columns;
        std::vector<std::string> primaryKey;
        std::vector<std::string> primaryKeyTypes;
        eachPragmaRow(db, "SELECT lower(name), lower(type), \"notnull\", pk FROM pragma_table_info(?1)", lowerName,
                      [&](sqlite3_stmt* s) {
                          columns.names.push_back(columnText(s, 0));
                          columns.types.push_back(columnText(s, 1));
                          if (sqlite3_column_int(s, 2))
                              columns.keys.notNull.push_back(columns.names.back());
                          if (sqlite3_column_int(s, 3) > 0) {
                              primaryKey.push_back(columns.names.back());
                              primaryKeyTypes.push_back(columns.types.back());
                          }
                      });
        // Only a one-column primary key declared INTEGER is the rowid, which is never NULL.
        const bool rowid = primaryKey.size() == 1 && primaryKeyTypes.front() == "integer";
        if (rowid)
            columns.keys.notNull.push_back(primaryKey.front());
        if (!columns.names.empty())
            columns.keys.unique = uniqueKeys(db, lowerName, rowid ? primaryKey : std::vector<std::string>());
        columns.oracleTypes = columns.types;
        if (std::find(columns.types.begin(), columns.types.end(), std::string()) != columns.types.end())
            addViewColumnTypes(db, lowerName, columns.oracleTypes);
        it = columnCache.emplace(std::string(lowerName), std::move(columns)).first;
    }
    return it->second;
}

bool Database::Impl::tableColumns(std::string_view lowerName, std::vector<std::string>& columns) const {
    columns = columnsOf(lowerName).names;
    return !columns.empty();
}

bool Database::Impl::tableColumnTypes(std::string_view lowerName, std::vector<std::string>& types) const {
    types = columnsOf(lowerName).types;
    return !types.empty();
}

bool Database::Impl::oracleColumnTypes(std::string_view lowerName, std::vector<std::string>& types) const {
    types = columnsOf(lowerName).oracleTypes;
    return !types.empty();
}

bool Database::Impl::tableKeys(std::string_view lowerName, TableKeys& keys) const {
    const TableColumns& columns = columnsOf(lowerName);
    keys = columns.keys;
    return !columns.names.empty();
}

bool Database::Impl::isZeroArgFunction(std::string_view lowerName) const {
    return zeroArgFunctions.find(lowerName) != zeroArgFunctions.end();
}

void Database::Impl::invalidateCatalog() {
    columnCache.clear();
    cache.clear();
    dictionaryMade = false;
}

void Database::Impl::provideDictionary(std::string_view source, std::span<const Token> tokens) {
    // The views are TEMP objects of the connection, made when a text first names one. Making them
    // is DDL: a rollback of the transaction it ran in drops them, and the translations with them.
    if (dictionaryMade || !namesDictionaryView(source, tokens))
        return;
    createDictionaryViews(db);
    dictionaryMade = true;
    ++ddlRuns;
}

void Database::Impl::invalidateCatalogIfDdlSince(uint64_t ddlRunsBefore) {
    if (ddlRuns != ddlRunsBefore)
        invalidateCatalog();
}

Database::Database(const QString& path, OpenOptions options) : d(std::make_unique<Impl>(*this, path, options)) {
    registerSchemaFunctions(*this);
}

Database::~Database() = default;

QString Database::path() const {
    return d->path;
}

ResultSet Database::run(std::string_view sql, Binds* binds) {
    std::lock_guard lock(d->mutex);
    const Impl::Call call(*d);
    Binds none;
    ResultSet rows;
    d->run(sql, binds ? *binds : none, &rows);
    return rows;
}

ResultSet Database::query(std::string_view sql, const Binds& binds) {
    std::lock_guard lock(d->mutex);
    const Impl::Call call(*d);
    Binds copy = binds;
    ResultSet rows;
    d->run(sql, copy, &rows);
    return rows;
}

int64_t Database::execute(std::string_view sql, Binds* binds) {
    std::lock_guard lock(d->mutex);
    const Impl::Call call(*d);
    Binds none;
    return d->run(sql, binds ? *binds : none, nullptr);
}

void Database::executeScript(std::string_view script) {
    std::lock_guard lock(d->mutex);
    const Impl::Call call(*d);
    d->namingBusy(script, [&] { d->executeScript(script); });
}

std::string Database::translate(std::string_view sql) {
    std::lock_guard lock(d->mutex);
    return d->translate(sql);
}

void Database::begin() {
    std::lock_guard lock(d->mutex);
    auto scope = std::make_unique<TransactionScope>(d->db, d->transactions);
    d->namingBusy("begin", [&] { scope->open(); });
    d->userTransactions.push_back(Impl::UserTransaction{std::move(scope), d->ddlRuns});
}

void Database::commit() {
    std::lock_guard lock(d->mutex);
    if (d->userTransactions.empty())
        throw SqlError(QStringLiteral("commit: no transaction was begun"));
    d->userTransactions.back().scope->commit();
    d->userTransactions.pop_back();
}

void Database::rollback() {
    std::lock_guard lock(d->mutex);
    if (d->userTransactions.empty())
        throw SqlError(QStringLiteral("rollback: no transaction was begun"));
    const Impl::UserTransaction level = std::move(d->userTransactions.back());
    d->userTransactions.pop_back();
    level.scope->rollback();
    d->invalidateCatalogIfDdlSince(level.ddlRunsAtBegin);
}

bool Database::inTransaction() const {
    std::lock_guard lock(d->mutex);
    return !d->userTransactions.empty();
}

void Database::registerFunction(const std::string& name, int argCount, ScalarFunction fn, bool deterministic) {
    std::lock_guard lock(d->mutex);
    const std::string key = lowerAscii(name);
    createScalarFunction(d->db, key, argCount, std::move(fn), *this, deterministic);
    if (argCount == 0)
        d->zeroArgFunctions.insert(key);
    // Translations made before may have read the name as a column.
    d->invalidateCatalog();
}

void Database::registerAggregate(const std::string& name, int argCount, AggregateFactory factory) {
    std::lock_guard lock(d->mutex);
    createAggregateFunction(d->db, lowerAscii(name), argCount, std::move(factory));
}

void Database::registerProcedure(const std::string& name, Procedure proc) {
    std::lock_guard lock(d->mutex);
    d->procedures[lowerAscii(name)] = std::move(proc);
}

bool Database::hasProcedure(std::string_view name) const {
    std::lock_guard lock(d->mutex);
    return d->procedures.find(lowerAscii(name)) != d->procedures.end();
}

void Database::setStatementTimeout(int ms) {
    std::lock_guard lock(d->mutex);
    d->statementTimeout = std::chrono::milliseconds(ms > 0 ? ms : 0);
}

void Database::interrupt() {
    // Without the mutex, which the running statement holds; the progress handler sees the request
    // even when it comes before the statement has started stepping.
    d->interruptRequested = true;
    sqlite3_interrupt(d->db);
}

void Database::setClock(std::function<QDateTime()> clock) {
    std::lock_guard lock(d->mutex);
    d->clock = std::move(clock);
}

QDateTime Database::now() const {
    std::lock_guard lock(d->mutex);
    return d->clock();
}

sqlite3* Database::handle() const {
    return d->db;
}

} // namespace mavu::sql
