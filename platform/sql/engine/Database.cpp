/*
 * Implements the connection: callers' statements, begin() levels, registered routines and the
 * schema knowledge that translation relies on. Public methods that run statements take the
 * recursive mutex, open an Impl::Call for timeout and interrupt handling, and pass the text to
 * Impl. Column descriptions and translations are cached until DDL, a rollback of DDL or a newly
 * registered function makes them stale. Nested levels of begin() form a stack, and commit() and
 * rollback() act on the innermost.
 */
#include "platform/sql/Database.h"

#include "platform/sql/engine/Backends.h"
#include "platform/sql/engine/DatabaseImpl.h"
#include "platform/sql/engine/Dictionary.h"
#include "platform/sql/engine/SchemaFunctions.h"
#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

// The backend receives the address of clock, so clock is built before it and later replaced in
// place by setClock. The sequences and row numbers in turn need the backend.
Database::Impl::Impl(Database& owner, const QString& path, const OpenOptions& options)
    : owner(owner), path(path), busyTimeoutMs(options.busyTimeoutMs),
      clock([] { return QDateTime::currentDateTime(); }),
      backend(oracleErrors([&] { return openBackend(path, options, &clock); })), cache(options.cacheCapacity),
      sequences(*backend), rowNumbers(*backend) {
    backend->setStopCheck(&Impl::stopsHere, this);
}

// The backend calls this while a statement steps; it takes no lock. A timeout of 0 skips the
// deadline test, so a deadline left from an earlier statement has no effect.
int Database::Impl::stopsHere(void* impl) {
    const Impl& self = *static_cast<const Impl*>(impl);
    return self.interruptRequested ||
           (self.statementTimeout.count() > 0 && std::chrono::steady_clock::now() >= self.deadline);
}

// A nested call, such as a function running SQL inside a statement, only raises the depth: it
// shares the outer deadline and leaves a pending interrupt for the stop check. The outermost
// raises the depth last, because a constructor that throws gets no destructor call to lower it
// again.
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

// A description without columns is cached too, so a name looked up before its table exists stays
// unknown until invalidateCatalog. The reference returned is valid until then as well; adding
// other tables does not move map entries.
const TableDescription& Database::Impl::columnsOf(std::string_view lowerName) const {
    auto it = columnCache.find(lowerName);
    if (it == columnCache.end())
        it = columnCache.emplace(std::string(lowerName), backend->describeTable(lowerName)).first;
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
    const TableDescription& columns = columnsOf(lowerName);
    keys = columns.keys;
    return !columns.names.empty();
}

bool Database::Impl::isZeroArgFunction(std::string_view lowerName) const {
    return zeroArgFunctions.find(lowerName) != zeroArgFunctions.end();
}

// The three go together: translations were made from the cached columns, and the dictionary views
// may have been rolled back, so the next text naming one makes them again.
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
    backend->createDictionaryViews();
    // Set only once the views exist, so a failure is tried again with the next text. Counting the
    // work as DDL lets a rollback notice it: with ddlRuns 4 at begin() and 5 now, the catalog is
    // dropped.
    dictionaryMade = true;
    ++ddlRuns;
}

void Database::Impl::invalidateCatalogIfDdlSince(uint64_t ddlRunsBefore) {
    if (ddlRuns != ddlRunsBefore)
        invalidateCatalog();
}

Database::Database(const QString& path, OpenOptions options) : d(std::make_unique<Impl>(*this, path, options)) {
    // These register through the Database itself, so they can run only after d is built.
    registerSchemaFunctions(*this, *d->backend);
    registerAlertProcedure(*this, *d->backend);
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
    // run() takes its binds modifiable, so it works on a copy and the caller's stay as they were.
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
    return oracleErrors([&] { return d->translate(sql); });
}

void Database::begin() {
    std::lock_guard lock(d->mutex);
    auto scope = std::make_unique<TransactionScope>(*d->backend, d->transactions);
    d->namingBusy("begin", [&] { scope->open(); });
    // Pushed only after open() succeeded, so a failed begin() leaves no level to end.
    d->userTransactions.push_back(Impl::UserTransaction{std::move(scope), d->ddlRuns});
}

void Database::commit() {
    std::lock_guard lock(d->mutex);
    if (d->userTransactions.empty())
        throw SqlError(QStringLiteral("commit: no transaction was begun"));
    // The level is removed after the commit succeeds. If the commit throws, the level remains and
    // the caller can still roll it back.
    oracleErrors([&] { d->userTransactions.back().scope->commit(); });
    d->userTransactions.pop_back();
}

void Database::rollback() {
    std::lock_guard lock(d->mutex);
    if (d->userTransactions.empty())
        throw SqlError(QStringLiteral("rollback: no transaction was begun"));
    // Unlike in commit(), the level leaves the stack first, so it is gone even when the rollback
    // throws.
    const Impl::UserTransaction level = std::move(d->userTransactions.back());
    d->userTransactions.pop_back();
    oracleErrors([&] { level.scope->rollback(); });
    d->invalidateCatalogIfDdlSince(level.ddlRunsAtBegin);
}

bool Database::inTransaction() const {
    std::lock_guard lock(d->mutex);
    return !d->userTransactions.empty();
}

void Database::registerFunction(const std::string& name, int argCount, ScalarFunction fn, bool deterministic) {
    std::lock_guard lock(d->mutex);
    const std::string key = lowerAscii(name);
    oracleErrors([&] {
        // The wrapper keeps this pointer to hand the Database to the function, so it relies on the
        // Database staying at its address.
        d->backend->createFunction(
            key, argCount, [fn = std::move(fn), this](FunctionCall& call) { return fn(*this, call.arguments()); },
            deterministic);
    });
    // The translator asks isZeroArgFunction about such names, since a bare name could also be a
    // column.
    if (argCount == 0)
        d->zeroArgFunctions.insert(key);
    // Translations made before may have read the name as a column.
    d->invalidateCatalog();
}

void Database::registerAggregate(const std::string& name, int argCount, AggregateFactory factory) {
    std::lock_guard lock(d->mutex);
    oracleErrors([&] { d->backend->createAggregate(lowerAscii(name), argCount, std::move(factory)); });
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
    // Zero and negative values both mean no timeout. A new deadline is set when the next outermost
    // call starts.
    d->statementTimeout = std::chrono::milliseconds(ms > 0 ? ms : 0);
}

void Database::interrupt() {
    // Without the mutex, which the running statement holds; the progress handler sees the request
    // even when it comes before the statement has started stepping.
    d->interruptRequested = true;
    d->backend->interrupt();
}

void Database::setClock(std::function<QDateTime()> clock) {
    std::lock_guard lock(d->mutex);
    d->clock = std::move(clock);
    d->backend->clockReplaced();
}

QDateTime Database::now() const {
    std::lock_guard lock(d->mutex);
    return d->clock();
}

void Database::executeNative(const std::string& text, SchemaChange change) {
    std::lock_guard lock(d->mutex);
    const Impl::Call call(*d);
    d->namingBusy(text, [&] { d->backend->executeNative(text); });
    // With any other value of change the caller vouches that the schema stays as it is, and the
    // cached columns and translations are kept.
    if (change == SchemaChange::Possible)
        d->invalidateCatalog();
}

Dialect Database::dialect() const {
    return d->backend->dialect();
}

uint64_t Database::statementsRun() const {
    std::lock_guard lock(d->mutex);
    return d->statementsRun;
}

uint64_t Database::statementsPrepared() const {
    std::lock_guard lock(d->mutex);
    return d->statementsPrepared;
}

std::vector<std::string> Database::tables() {
    std::lock_guard lock(d->mutex);
    return oracleErrors([&] { return d->backend->tableNames(); });
}

QString Database::connectionKey(const QString& path) {
    return backendKey(path);
}

void Database::remove(const QString& path) {
    removeBackendStorage(path);
}

bool Database::isServerConnection(const QString& description) {
    // The qualified name reaches the free function; unqualified, the call would find this member
    // and recurse without end.
    return mavu::sql::isServerConnection(description);
}

} // namespace mavu::sql
