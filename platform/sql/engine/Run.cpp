#include <algorithm>
#include <array>
#include <optional>

#include "platform/sql/engine/DatabaseImpl.h"
#include "platform/sql/engine/Tokens.h"
#include "platform/sql/functions/Decimal.h"
#include "platform/sql/lexer/Lexer.h"

// Single statements: planning through the cache, binding, stepping, and their transactions.

namespace mavu::sql {

namespace {

using KeyKind = StatementCache::KeyKind;

Cursor::Verb verbOf(StatementKind kind) {
    switch (kind) {
    case StatementKind::Select:
        return Cursor::Verb::Select;
    case StatementKind::Insert:
        return Cursor::Verb::Insert;
    case StatementKind::Update:
        return Cursor::Verb::Update;
    case StatementKind::Delete:
        return Cursor::Verb::Delete;
    default:
        return Cursor::Verb::Other;
    }
}

bool changesRows(StatementKind kind) {
    return kind == StatementKind::Insert || kind == StatementKind::Update || kind == StatementKind::Delete ||
           kind == StatementKind::Truncate;
}

// The literal number of a parameter named ?N or @N, else 0.
int literalNumber(const char* name) {
    if (!name || (name[0] != '?' && name[0] != '@') || name[1] == '\0')
        return 0;
    int n = 0;
    for (const char* c = name + 1; *c; ++c) {
        if (*c < '0' || *c > '9' || n > 100000)
            return 0;
        n = n * 10 + (*c - '0');
    }
    return n;
}

// Parameters @1..@liftedCount of the translation are the lifted literals (but for those kept in
// its text); every other one is a caller's bind. A backend may number parameters by first appearance,
// so a bind written before a lifted literal could take the literal's number; that would bind
// wrong values, so it fails.
void mapParameters(const BackendStatement& stmt, CachedStatement& entry) {
    const Statement& statement = entry.statement;
    const int count = stmt.parameterCount();
    entry.parameters.assign(static_cast<size_t>(count), Parameter{});
    entry.literalSlots.assign(static_cast<size_t>(statement.liftedCount), 0);
    entry.liftedSlots = 0;
    for (int i = 1; i <= count; ++i) {
        Parameter& p = entry.parameters[static_cast<size_t>(i - 1)];
        // A server's translation names its numbered parameters itself: a lifted literal's "@N", or a caller's bind.
        const auto named = static_cast<size_t>(i - 1);
        const bool server = named < statement.bindNames.size();
        const char* name = server ? statement.bindNames[named].c_str() : stmt.parameterName(i);
        const int literal = literalNumber(name);
        if (literal >= 1 && literal <= statement.liftedCount) {
            p.literal = literal - 1;
            entry.literalSlots[static_cast<size_t>(p.literal)] = i;
            ++entry.liftedSlots;
        } else if (server) {
            p.name = Binds::normalise(name);
        } else if (name && name[0] != '?') {
            p.name = Binds::normalise(name + 1);
        }
    }
    if (entry.liftedSlots + statement.keptLiterals.size() != entry.literalSlots.size())
        throw SqlError(QStringLiteral("a lifted literal shares its parameter with a bind in: %1")
                           .arg(QString::fromStdString(statement.sqlite)));
}

// A caller's bind is taken by name when the caller has one of that name, else it is the next
// positional one.
void bindParameters(BackendStatement& stmt, const CachedStatement& entry, const PlannedStatement& planned,
                    const Binds& binds) {
    // The literals are the statement's String and Number tokens, in order; a kept one is in the text.
    if (entry.liftedSlots > 0) {
        size_t literal = 0;
        for (const Token& t : planned.tokens) {
            if (!t.isLiteral())
                continue;
            if (literal >= entry.literalSlots.size())
                break;
            if (const int slot = entry.literalSlots[literal++])
                stmt.bindLiteral(slot, planned.source, t);
        }
        if (literal < entry.literalSlots.size())
            throw SqlError(QStringLiteral("ORA-01008: not all variables bound"));
    }
    if (entry.parameters.size() == entry.liftedSlots)
        return; // every parameter is a lifted literal
    size_t positional = 0;
    for (size_t i = 0; i < entry.parameters.size(); ++i) {
        const Parameter& p = entry.parameters[i];
        if (p.literal >= 0)
            continue;
        const Value* v = nullptr;
        if (!p.name.empty()) {
            const auto it = binds.named.find(p.name);
            v = it == binds.named.end() ? nullptr : &it->second;
        }
        if (!v && positional < binds.positional.size())
            v = &binds.positional[positional++];
        if (!v)
            throw SqlError(QStringLiteral("ORA-01008: not all variables bound"));
        stmt.bind(static_cast<int>(i) + 1, *v);
    }
}

bool isDateType(std::string_view declared) {
    constexpr std::string_view date = "date";
    return declared.size() == date.size() &&
           std::equal(declared.begin(), declared.end(), date.begin(), [](char a, char b) { return (a | 0x20) == b; });
}

bool hasLiterals(std::span<const Token> tokens) {
    return std::any_of(tokens.begin(), tokens.end(),
                       [](const Token& t) { return t.kind == TokenKind::String || t.kind == TokenKind::Number; });
}

/// The entry's columns with the first types a result noted: shared while the results agree on them.
std::shared_ptr<std::vector<ColumnInfo>> columnsNoted(CachedStatement& entry, std::span<const Value::Type> noted) {
    const std::vector<ColumnInfo>& last = *entry.columns;
    bool same = true;
    for (size_t c = 0; c < noted.size() && same; ++c)
        same = last[c].firstType == noted[c];
    if (!same) {
        auto columns = std::make_shared<std::vector<ColumnInfo>>(last);
        for (size_t c = 0; c < noted.size(); ++c)
            (*columns)[c].firstType = noted[c];
        entry.columns = std::move(columns);
    }
    return entry.columns;
}

/// A result's noted types, kept without an allocation for the usual number of columns.
class NotedTypes {
public:
    explicit NotedTypes(size_t count) : m_count(count) {
        if (count > m_inline.size())
            m_more.assign(count, Value::Type::Null);
    }
    Value::Type* data() { return m_more.empty() ? m_inline.data() : m_more.data(); }
    std::span<const Value::Type> types() { return {data(), m_count}; }

private:
    size_t m_count;
    std::array<Value::Type, 32> m_inline{};
    std::vector<Value::Type> m_more;
};

// Leaves a statement reusable and drops its bindings, which view the caller's values, unless
// they are bound again before its next step.
struct ResetOnExit {
    BackendStatement& stmt;
    bool keepBindings;
    ~ResetOnExit() { stmt.reset(keepBindings); }
};

} // namespace

std::vector<ColumnInfo> describeColumns(const BackendStatement& stmt, const Statement& statement) {
    std::vector<ColumnInfo> columns;
    const size_t count = stmt.columnCount();
    for (size_t c = 0; c < count; ++c) {
        const std::optional<std::string> declared = stmt.declaredType(c);
        ColumnInfo info{stmt.columnName(c), declared.value_or(std::string()), Value::Type::Null};
        // A table's column has the type it was declared with; an expression the type the translator tells.
        info.isDate = declared ? isDateType(*declared) : c < statement.dateColumns.size() && statement.dateColumns[c];
        columns.push_back(std::move(info));
    }
    return columns;
}

std::optional<PlannedStatement> Database::Impl::planText(std::string_view sql, std::vector<Token>& tokens) {
    // A text that differs from one planned before in its literals alone takes that one's plan; its
    // literals are found without its other tokens. A short one is not filed under its own text (see
    // fileLongText): its mask is looked up first.
    if (sql.size() < kLongText && lastMask.matches(sql, maskLiterals))
        if (CachedStatementPtr entry = findMasked(lastMask.key(), sql))
            return PlannedStatement{std::move(entry), sql, maskLiterals};
    const bool scanned = sql.size() < kLongText && scanLiterals(sql, maskKey, maskLiterals);
    if (scanned)
        if (CachedStatementPtr entry = findMasked(maskKey, sql)) {
            lastMask.assign(maskKey);
            return PlannedStatement{std::move(entry), sql, maskLiterals};
        }
    // A text seen before is neither tokenized nor translated again.
    if (StatementCache::TextHit hit = cache.findText(sql); hit.entry)
        return PlannedStatement{std::move(hit.entry), hit.literals.empty() ? std::string_view() : sql, hit.literals};
    if (isBlock(sql))
        return std::nullopt;
    if (!scanned && sql.size() >= kLongText && scanLiterals(sql, maskKey, maskLiterals))
        if (CachedStatementPtr entry = findMasked(maskKey, sql)) {
            fileLongText(sql, entry, maskLiterals);
            return PlannedStatement{std::move(entry), sql, maskLiterals};
        }
    tokens = tokenize(sql);
    PlannedStatement planned = plan(sql, withoutTerminator(sql, tokens), sql);
    if (!planned.tokens.empty()) {
        fileMasked(sql, planned);
        std::vector<Token> literals;
        appendLiterals(planned.tokens, literals);
        fileLongText(sql, planned.entry, literals);
    }
    return planned;
}

CachedStatementPtr Database::Impl::findMasked(std::string_view mask, std::string_view sql) {
    CachedStatementPtr entry = cache.find(KeyKind::Masked, mask);
    return entry && keepsLiterals(entry->statement, sql, maskLiterals) ? entry : nullptr;
}

void Database::Impl::fileLongText(std::string_view sql, const CachedStatementPtr& entry,
                                  std::span<const Token> literals) {
    // Its scan for literals costs more than its filing: it is found again by its text alone. A short
    // text is not, so that texts that differ in a literal each time do not crowd the cache.
    if (sql.size() >= kLongText)
        cache.aliasText(std::string(sql), entry, std::vector<Token>(literals.begin(), literals.end()));
}

void Database::Impl::fileMasked(std::string_view sql, const PlannedStatement& planned) {
    // The translation may have planned other texts through the buffers.
    std::string key;
    std::vector<Token> literals;
    if (!scanLiterals(sql, key, literals))
        return;
    std::vector<Token> plannedLiterals;
    appendLiterals(planned.tokens, plannedLiterals);
    const auto same = [](const Token& a, const Token& b) {
        return a.kind == b.kind && a.offset == b.offset && a.length == b.length;
    };
    if (std::equal(literals.begin(), literals.end(), plannedLiterals.begin(), plannedLiterals.end(), same))
        cache.alias(KeyKind::Masked, std::move(key), planned.entry);
}

int64_t Database::Impl::run(std::string_view sql, Binds& binds, ResultSet* out) {
    return namingBusy(sql, [&] {
        std::vector<Token> tokens;
        const std::optional<PlannedStatement> planned = planText(sql, tokens);
        return planned ? runStatement(*planned, binds, out) : runBlock(sql, binds);
    });
}

std::unique_ptr<Cursor::State> Database::Impl::openCursor(std::string_view sql, const Binds& binds) {
    return namingBusy(sql, [&] { return cursorOf(sql, binds); });
}

std::unique_ptr<Cursor::State> Database::Impl::cursorOf(std::string_view sql, const Binds& binds) {
    auto state = std::make_unique<Cursor::State>(mutex, rowNumbers, interruptRequested);
    state->binds = binds;
    // A block runs whole here, on the caller's text: a script's block may be as long as the script.
    if (isBlock(sql)) {
        state->verb = Cursor::Verb::Block;
        state->changes = runBlock(sql, state->binds);
        return state;
    }
    // The lifted literals are bound as views of the text, which the cursor steps after the call.
    state->text = std::string(sql);
    std::vector<Token> tokens;
    const std::optional<PlannedStatement> planned = planText(state->text, tokens); // no block: planned
    const Statement& statement = planned->entry->statement;
    state->verb = verbOf(statement.kind);
    if (statement.kind != StatementKind::Select) {
        state->changes = runStatement(*planned, state->binds, nullptr);
        return state;
    }
    if (statement.usesSequences) {
        runStatement(*planned, state->binds, &state->held);
        state->columns = state->held.columns();
        return state;
    }
    state->entry = planned->entry;
    state->stmt = statementOf(*state->entry, state->temporary);
    ++statementsRun;
    state->entry->inCursor = !state->temporary;
    bindParameters(*state->stmt, *state->entry, *planned, state->binds);
    state->columns = describeColumns(*state->stmt, statement);
    state->rowNumbering.assign(statement.rownumCounters.size(), 0);
    return state;
}

PlannedStatement Database::Impl::plan(std::string_view source, std::span<const Token> tokens, std::string_view textKey,
                                      std::string* shapeKey) {
    // A statement of a block or script is translated on its own text: the translator's work
    // (and its cache key) then scales with the statement, not with the whole text.
    // A shape is made of the tokens alone, so only a miss needs the statement's own text.
    const std::string_view text = textOf(source, tokens);
    const bool ownText = tokens.empty() || text.size() == source.size();
    if (!ownText && !isLiftedStatement(source, tokens))
        return planOwn(text, tokens, textKey);
    Shape shape = shapeOf(source, tokens);
    if (!shape.lifted) {
        CachedStatementPtr entry = cache.find(KeyKind::Text, textKey);
        if (!entry)
            entry = cache.insert(KeyKind::Text, std::string(textKey), translateOwn(source, tokens));
        return PlannedStatement{std::move(entry), {}, {}};
    }
    CachedStatementPtr entry = findShape(shape.key, source, tokens);
    if (!entry)
        entry = ownText ? insertShape(shape.key, translateOwn(source, tokens), source, tokens)
                        : planOwn(text, tokens, textKey).entry;
    // A text without literals runs as its shape does: it is found again by its text, without its tokens
    // (an import's insert with bound values, run once per row).
    if (ownText && !hasLiterals(tokens))
        cache.alias(KeyKind::Text, std::string(textKey), entry);
    if (shapeKey)
        *shapeKey = std::move(shape.key);
    return PlannedStatement{std::move(entry), source, tokens};
}

Statement Database::Impl::translateOwn(std::string_view source, std::span<const Token> tokens) {
    provideDictionary(source, tokens);
    return translateStatement(source, tokens, *this, backend->dialect());
}

CachedStatementPtr Database::Impl::findShape(std::string_view key, std::string_view source,
                                             std::span<const Token> tokens) {
    // The translation found under the shape may keep other literals in its text than the statement's.
    CachedStatementPtr entry = cache.find(KeyKind::Shape, key);
    if (!entry || keepsLiterals(entry->statement, source, tokens))
        return entry;
    entry = cache.find(KeyKind::Shape, keptShape(key, entry->statement, source, tokens));
    return entry && keepsLiterals(entry->statement, source, tokens) ? entry : nullptr;
}

CachedStatementPtr Database::Impl::insertShape(std::string_view key, Statement statement, std::string_view source,
                                               std::span<const Token> tokens) {
    if (statement.keptLiterals.empty() || !cache.find(KeyKind::Shape, key))
        return cache.insert(KeyKind::Shape, std::string(key), std::move(statement));
    std::string kept = keptShape(key, statement, source, tokens);
    return cache.insert(KeyKind::Shape, std::move(kept), std::move(statement));
}

PlannedStatement Database::Impl::planOwn(std::string_view text, std::span<const Token> tokens,
                                         std::string_view textKey) {
    std::vector<Token> own(tokens.begin(), tokens.end());
    for (Token& t : own)
        t.offset -= tokens.front().offset;
    return plan(text, own, textKey);
}

int64_t Database::Impl::runStatement(const PlannedStatement& planned, const Binds& binds, ResultSet* out) {
    const Statement& statement = planned.entry->statement;
    const bool writes = statement.kind != StatementKind::Select || statement.usesSequences;
    // Outside a transaction a writing statement is its own; inside one it joins it.
    std::optional<TransactionScope> scope;
    if (writes && !backend->inTransaction()) {
        scope.emplace(*backend, transactions);
        scope->open();
    }
    const int64_t changes = step(planned, binds, out);
    if (statement.kind == StatementKind::Ddl) {
        ++ddlRuns;
        invalidateCatalog();
    }
    if (scope)
        scope->commit();
    return changes;
}

void Database::Impl::compile(CachedStatement& entry) {
    if (entry.prepared)
        return;
    BackendStatementPtr prepared = oracleErrors([&] { return backend->prepare(entry.statement.sqlite, true); });
    ++statementsPrepared;
    mapParameters(*prepared, entry);
    entry.prepared = std::move(prepared);
}

BackendStatement* Database::Impl::statementOf(CachedStatement& entry, BackendStatementPtr& temporary) {
    compile(entry);
    if (!entry.inCursor && !entry.prepared->busy())
        return entry.prepared.get();
    temporary = backend->prepare(entry.statement.sqlite, false);
    ++statementsPrepared;
    return temporary.get();
}

int64_t Database::Impl::step(const PlannedStatement& planned, const Binds& binds, ResultSet* out, bool keepBindings,
                             Wait wait) {
    CachedStatement& entry = *planned.entry;
    const Statement& statement = entry.statement;
    std::vector<int64_t> counters(statement.rownumCounters.size());
    const RowNumbers::Run numbering(rowNumbers, counters);
    BackendStatementPtr temporary;
    BackendStatement& stmt = *statementOf(entry, temporary);
    const ResetOnExit reset{stmt, keepBindings && !temporary};
    bindParameters(stmt, entry, planned, binds);
    if (out) {
        // Described once per translation: a prepared statement's columns change only with the schema,
        // and DDL drops the translations.
        if (!entry.described) {
            entry.columns = std::make_shared<std::vector<ColumnInfo>>(describeColumns(stmt, statement));
            entry.described = true;
        }
    }
    const size_t count = out ? entry.columns->size() : 0;
    NotedTypes noted(count);
    size_t untyped = count;
    ++statementsRun;
    oracleErrors(
        [&] {
            if (wait != Wait::No)
                return stmt.queue(wait == Wait::UndoneAlone);
            while (stmt.step())
                if (out)
                    untyped = stmt.appendRow(*out, count, untyped ? noted.data() : nullptr);
        },
        statement.kind);
    if (out)
        out->shareColumns(columnsNoted(entry, noted.types()));
    return changesRows(statement.kind) ? backend->changes() : 0;
}

} // namespace mavu::sql
