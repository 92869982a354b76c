#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QPointer>
#include <QSocketNotifier>

#include "platform/sql/Database.h"
#include "platform/sql/backend/Backend.h"
#include "platform/sql/engine/OracleErrors.h"
#include "platform/sql/engine/RowNumbers.h"
#include "platform/sql/engine/Sequences.h"
#include "platform/sql/engine/StatementCache.h"
#include "platform/sql/engine/Transaction.h"
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/translate/Translator.h"

namespace mavu::sql {

/// A statement ready to run: its cache entry and, when its literals are lifted, the tokens its
/// literals are bound from (the String and Number tokens among them, in order).
struct PlannedStatement {
    CachedStatementPtr entry;
    std::string_view source;
    std::span<const Token> tokens;
};

/// A literal token of a block's statement in 8 bytes instead of a Token's 12: a block may repeat
/// a statement a million times, and its literals are what is kept of each.
class PackedLiteral {
public:
    explicit PackedLiteral(const Token& t)
        : m_offset(t.offset), m_lengthAndKind(t.length | (t.kind == TokenKind::Number ? kNumber : 0)) {
        // No value over a gigabyte is bound: a literal long enough to reach the kind bit is refused here.
        if (t.length & kNumber)
            throw SqlError(QStringLiteral("ORA-01704: string literal too long"));
    }
    Token token() const {
        return Token{m_lengthAndKind & kNumber ? TokenKind::Number : TokenKind::String, m_offset,
                     m_lengthAndKind & ~kNumber};
    }

private:
    static constexpr uint32_t kNumber = 0x80000000U;
    uint32_t m_offset;
    uint32_t m_lengthAndKind;
};

/// Statements of a block that follow one another with one shape (the same text but for their
/// literals): one translation, run once per statement with that statement's literals.
struct StatementRun {
    CachedStatementPtr entry;
    std::string shape; ///< empty when the statement's literals are not lifted
    size_t count = 0;
    size_t literalsEach = 0;             ///< literal tokens of each statement
    std::vector<PackedLiteral> literals; ///< every statement's literal tokens, statement after statement
};

/// A procedure argument: a `:name` bind, or an expression evaluated as `SELECT <expr>`.
struct PlannedArgument {
    std::string bindName; ///< normalised; empty for an expression
    CachedStatementPtr expression;
};

struct PlannedCall {
    std::string name;
    const Procedure* procedure = nullptr;
    std::vector<PlannedArgument> arguments;
};

/// A block with everything translated, so that a text the translator rejects runs nothing.
struct PlannedBlock;
struct PlannedStep {
    enum class Kind { Statements, Call, Commit, Rollback, Raise, Null, Block };
    Kind kind = Kind::Null;
    StatementRun statements;
    PlannedCall call;
    std::unique_ptr<PlannedBlock> block;
};
struct PlannedBlock {
    std::vector<PlannedStep> body;
    bool hasHandler = false;
    std::vector<PlannedStep> handler;
};

/// The result columns of a prepared statement: names, declared types, and which hold dates: a
/// table's column declared DATE, an expression the translator types as one (`Statement::dateColumns`).
std::vector<ColumnInfo> describeColumns(const BackendStatement& stmt, const Statement& statement);

/// A cursor's statement: stepping on the connection, or finished with its rows held.
struct Cursor::State {
    State(std::recursive_mutex& mutex, RowNumbers& rowNumbers, std::atomic<bool>& interruptRequested)
        : mutex(mutex), rowNumbers(rowNumbers), interruptRequested(interruptRequested) {}
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// Leaves the statement reusable and lets go of its bindings and read snapshot.
    void finish();

    std::recursive_mutex& mutex;
    RowNumbers& rowNumbers;
    std::atomic<bool>& interruptRequested; ///< met once the select's last row is read or it failed
    Verb verb = Verb::Other;
    std::vector<ColumnInfo> columns;
    int64_t changes = 0;
    std::string text;                  ///< the statement's text, which its lifted literals view
    Binds binds;                       ///< the values the statement's parameters view
    CachedStatementPtr entry;          ///< keeps the prepared statement alive while stepping
    BackendStatementPtr temporary;     ///< used when the entry's statement was already stepping
    BackendStatement* stmt = nullptr;  ///< the statement being stepped; nullptr once finished
    std::vector<int64_t> rowNumbering; ///< its rownum counters between steps
    ResultSet held;                    ///< the rows of a select that ran whole
    size_t nextHeld = 0;
};

class Database::Impl final : public Catalog {
    /// Ends a unit of work that may roll back DDL it ran.
    struct DdlWatch {
        Impl& impl;
        uint64_t before = impl.ddlRuns;
        ~DdlWatch() { impl.invalidateCatalogIfDdlSince(before); }
    };

public:
    Impl(Database& owner, const QString& path, const OpenOptions& options);

    /// A caller's statement or block, from its start to the end of the call that runs it: the
    /// outermost starts the statement timeout, and a request to interrupt made before it stops it at once.
    class Call {
    public:
        explicit Call(Impl& impl);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        Impl& m_impl;
    };
    /// The backend's stop check: non-zero stops the statement stepping (an interrupt, a timeout).
    static int stopsHere(void* impl);

    bool tableColumns(std::string_view lowerName, std::vector<std::string>& columns) const override;
    bool tableColumnTypes(std::string_view lowerName, std::vector<std::string>& types) const override;
    bool oracleColumnTypes(std::string_view lowerName, std::vector<std::string>& types) const override;
    bool tableKeys(std::string_view lowerName, TableKeys& keys) const override;
    bool isZeroArgFunction(std::string_view lowerName) const override;

    /// Runs a statement or block; `out` receives a statement's rows. Returns the rows changed.
    int64_t run(std::string_view sql, Binds& binds, ResultSet* out);
    void executeScript(std::string_view script);
    std::string translate(std::string_view sql);
    /// Drops what was derived from the schema (after DDL, or when the callable functions change).
    void invalidateCatalog();
    /// Makes the dictionary views before the first text that names one is translated.
    void provideDictionary(std::string_view source, std::span<const Token> tokens);
    /// Drops it when DDL ran since `ddlRunsBefore` (that DDL may have been rolled back since).
    void invalidateCatalogIfDdlSince(uint64_t ddlRunsBefore);

    // Statements (Run.cpp)
    /// A statement planned from its text (found in the cache, or translated); nullopt for a block.
    /// `tokens` receives the text's tokens, which a lifted statement's literals are bound from.
    std::optional<PlannedStatement> planText(std::string_view sql, std::vector<Token>& tokens);
    /// Files a statement planned with its literals lifted under its text's mask (scanLiterals), when
    /// the mask's literals are the statement's.
    void fileMasked(std::string_view sql, const PlannedStatement& planned);
    /// The statement planned before under the mask `mask` of the text, when it keeps the text's literals
    /// (in `maskLiterals`).
    CachedStatementPtr findMasked(std::string_view mask, std::string_view sql);
    /// From this length on a text whose literals are lifted is filed under the text itself too.
    static constexpr size_t kLongText = 512;
    /// Files a long text whose literals are lifted under the text itself, with its literal tokens.
    void fileLongText(std::string_view sql, const CachedStatementPtr& entry, std::span<const Token> literals);
    std::unique_ptr<Cursor::State> openCursor(std::string_view sql, const Binds& binds);
    std::unique_ptr<Cursor::State> cursorOf(std::string_view sql, const Binds& binds);
    /// The entry's prepared statement, or `temporary` prepared anew while that one is still
    /// stepping further up the call stack (a function or procedure running SQL) or is a cursor's.
    BackendStatement* statementOf(CachedStatement& entry, BackendStatementPtr& temporary);
    /// Prepares the entry's statement unless it is prepared: the schema's names are resolved.
    void compile(CachedStatement& entry);
    /// `shapeKey` receives the shape key of a statement whose literals are lifted.
    PlannedStatement plan(std::string_view source, std::span<const Token> tokens, std::string_view textKey,
                          std::string* shapeKey = nullptr);
    /// Translates a statement planned on its own text.
    Statement translateOwn(std::string_view source, std::span<const Token> tokens);
    /// The translation of a statement whose literals are lifted, keeping the statement's kept literals.
    CachedStatementPtr findShape(std::string_view key, std::string_view source, std::span<const Token> tokens);
    /// Caches a translation of the statement under its shape, or its shape and kept literals when
    /// the shape holds a translation already.
    CachedStatementPtr insertShape(std::string_view key, Statement statement, std::string_view source,
                                   std::span<const Token> tokens);
    /// Plans a statement of a longer text (a block's step) on its own text.
    PlannedStatement planOwn(std::string_view text, std::span<const Token> tokens, std::string_view textKey);
    int64_t runStatement(const PlannedStatement& planned, const Binds& binds, ResultSet* out);
    /// Whether a statement that gives no rows may wait for Backend::flushQueued (the rows it changes are then not
    /// known yet), and what its failure must undo then: itself alone, or the statements queued with it too.
    enum class Wait : uint8_t { No, UndoneAlone, UndoneWithTheRun };
    /// `keepBindings`: the statement runs again next, with every parameter bound anew.
    int64_t step(const PlannedStatement& planned, const Binds& binds, ResultSet* out, bool keepBindings = false,
                 Wait wait = Wait::No);

    // Blocks (Block.cpp)
    class BlockPlanner;
    /// Translates and compiles every step, so that a name the schema does not have fails the block
    /// before any step runs (ORA-06550, as Oracle compiles a block first).
    PlannedBlock planBlock(std::string_view source);
    int64_t runBlock(std::string_view source, Binds& binds);
    /// A block's body, and its handler when the body fails.
    int64_t runBlockSteps(std::string_view source, const PlannedBlock& block, TransactionScope& scope, Binds& binds);
    int64_t runSteps(std::string_view source, const std::vector<PlannedStep>& steps, TransactionScope& scope,
                     Binds& binds, const std::exception_ptr& failure);
    int64_t runStatements(std::string_view source, const StatementRun& run, const Binds& binds);
    void callProcedure(const PlannedCall& call, Binds& binds);
    std::string describeBlock(std::string_view source);

    /// Runs `work` for the statement `sql`; a backend's failure is raised as Oracle reports it, a busy
    /// database naming the statement that waited.
    template <typename Work> auto namingBusy(std::string_view sql, Work work) -> decltype(work()) {
        try {
            return oracleErrors(work);
        } catch (const DatabaseBusy&) {
            throw busyError(sql, busyTimeoutMs);
        }
    }

    Database& owner;
    QString path;
    int busyTimeoutMs;
    std::function<QDateTime()> clock; // before the backend, whose functions read it
    std::unique_ptr<Backend> backend;
    std::recursive_mutex mutex;
    StatementCache cache;
    /// planText's buffers for the masked text it looks up and its literals, which a statement found
    /// by that text is bound from (before anything else is planned).
    std::string maskKey;
    std::vector<Token> maskLiterals;
    /// The mask of the last text found by its mask, which a text of the same mask is matched against
    /// before it is scanned: texts that differ in their literals alone mostly come one after another.
    LiteralMask lastMask;
    Sequences sequences;
    RowNumbers rowNumbers;
    TransactionState transactions;
    uint64_t ddlRuns = 0;            ///< DDL statements run so far
    uint64_t statementsRun = 0;      ///< statements stepped since the database was opened
    uint64_t statementsPrepared = 0; ///< backend statements prepared for translated texts since then
    struct UserTransaction {
        std::unique_ptr<TransactionScope> scope;
        uint64_t ddlRunsAtBegin;
    };
    std::vector<UserTransaction> userTransactions;  ///< begin() levels
    std::chrono::milliseconds statementTimeout{0};  ///< 0: none
    std::chrono::steady_clock::time_point deadline; ///< of the outermost statement running or last run
    int callDepth = 0;                              ///< Calls open
    int handlersAround = 0; ///< blocks with a handler whose body runs now: a failure there may be caught
    std::atomic<bool> interruptRequested{false}; ///< interrupt() was called and no statement met it yet
    std::map<std::string, Procedure, std::less<>> procedures;
    std::set<std::string, std::less<>> zeroArgFunctions;
    /// A table's columns as the schema has them; read once after each change of the schema.
    const TableDescription& columnsOf(std::string_view lowerName) const;
    mutable std::map<std::string, TableDescription, std::less<>> columnCache;
    bool dictionaryMade = false; ///< the dictionary views exist on the connection

    // Signals between sessions (Alerts.cpp)
    struct AlertWatch {
        std::string name;
        QPointer<QObject> context;
        std::function<void(const std::string&)> arrived;
    };
    std::vector<AlertWatch> alertWatches;
    /// Watches the connection's socket once a signal is watched.
    struct AlertReceiverFree {
        void operator()(QSocketNotifier* notifier) const;
    };
    std::unique_ptr<QSocketNotifier, AlertReceiverFree> alertReceiver;
    std::atomic<bool> alertDeliveryPosted{false};
    /// Hands the signals received to their watches (in the receiver's thread).
    void deliverAlerts();
};

/// Registers `dbms_alert.signal(name, message)`.
void registerAlertProcedure(Database& db, Backend& backend);

} // namespace mavu::sql
