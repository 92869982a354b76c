#include <functional>

#include "platform/sql/engine/DatabaseImpl.h"
#include "platform/sql/engine/Tokens.h"
#include "platform/sql/lexer/Lexer.h"

// PL/SQL blocks: steps run in one unit of work, `commit;`/`rollback;` end it and start the
// next, a failure runs the handler or undoes everything since the last commit.

namespace mavu::sql {

namespace {

constexpr std::string_view kSelectPrefix = "SELECT ";

/// The arguments of one procedure call; out-values reach the caller's binds once it returns.
class BlockCall final : public ProcedureCall {
public:
    BlockCall(Database& database, const PlannedCall& planned, std::vector<Value> arguments)
        : m_database(database), m_name(planned.name), m_planned(planned.arguments), m_arguments(std::move(arguments)),
          m_outs(m_arguments.size()), m_hasOut(m_arguments.size(), false) {}

    Database& database() override { return m_database; }
    const std::string& name() const override { return m_name; }
    size_t argumentCount() const override { return m_arguments.size(); }
    const Value& argument(size_t i) const override { return m_arguments.at(i); }
    bool isBind(size_t i) const override { return !m_planned.at(i).bindName.empty(); }

    void setOut(size_t i, Value v) override {
        if (!isBind(i))
            throw SqlError(QStringLiteral("ORA-06550: PLS-00363: expression argument %1 of %2 cannot be used as an "
                                          "assignment target")
                               .arg(i + 1)
                               .arg(upperName(m_name)));
        m_outs[i] = std::move(v);
        m_hasOut[i] = true;
    }

    void writeBack(Binds& binds) const {
        for (size_t i = 0; i < m_outs.size(); ++i)
            if (m_hasOut[i])
                binds.named[m_planned[i].bindName] = m_outs[i];
    }

private:
    Database& m_database;
    const std::string& m_name;
    const std::vector<PlannedArgument>& m_planned;
    std::vector<Value> m_arguments;
    std::vector<Value> m_outs;
    std::vector<bool> m_hasOut;
};

/// Oracle's error for a step that does not compile.
SqlError compileError(const SqlError& e) {
    return SqlError(QStringLiteral("ORA-06550: PL/SQL: ") + e.message());
}

/// Counts a block's handler while its body runs.
class HandlerAround {
public:
    HandlerAround(int& count, bool hasHandler) : m_count(count), m_counted(hasHandler) { m_count += m_counted; }
    ~HandlerAround() { m_count -= m_counted; }
    HandlerAround(const HandlerAround&) = delete;
    HandlerAround& operator=(const HandlerAround&) = delete;

private:
    int& m_count;
    int m_counted;
};

void packLiterals(std::span<const Token> tokens, std::vector<PackedLiteral>& out) {
    for (const Token& t : tokens)
        if (t.isLiteral())
            out.emplace_back(t);
}

} // namespace

/// Plans a block's steps as the parser reads them. A statement with the shape of the one
/// before it joins that one's run: its literals are all that is kept of it.
class Database::Impl::BlockPlanner final : public BlockVisitor {
public:
    BlockPlanner(Impl& impl, std::string_view source) : m_impl(impl), m_source(source) {}

    PlannedBlock result() { return std::move(m_outer); }

    void beginBlock() override {
        if (m_open.empty()) {
            m_open.push_back(&m_outer);
        } else {
            PlannedStep& step = add(PlannedStep::Kind::Block);
            step.block = std::make_unique<PlannedBlock>();
            m_open.push_back(step.block.get());
        }
        m_steps.push_back(&m_open.back()->body);
    }
    void beginHandler() override {
        m_open.back()->hasHandler = true;
        m_steps.back() = &m_open.back()->handler;
    }
    void endBlock() override {
        m_open.pop_back();
        m_steps.pop_back();
    }

    void statement(std::span<const Token> tokens) override {
        std::vector<PlannedStep>& steps = *m_steps.back();
        if (!steps.empty() && steps.back().kind == PlannedStep::Kind::Statements) {
            StatementRun& run = steps.back().statements;
            if (!run.shape.empty() && hasShape(run.shape, m_source, tokens) &&
                keepsLiterals(run.entry->statement, m_source, tokens)) {
                packLiterals(tokens, run.literals);
                ++run.count;
                return;
            }
        }
        StatementRun& run = add(PlannedStep::Kind::Statements).statements;
        const PlannedStatement planned = m_impl.plan(m_source, tokens, textOf(m_source, tokens), &run.shape);
        run.entry = planned.entry;
        compile(*run.entry);
        run.count = 1;
        if (!planned.tokens.empty()) {
            packLiterals(tokens, run.literals);
            run.literalsEach = run.literals.size();
        }
    }

    bool repeatStatement(std::span<const Token> literals) override {
        StatementRun& run = m_steps.back()->back().statements;
        if (run.shape.empty() || !keepsLiterals(run.entry->statement, m_source, literals))
            return false;
        if (run.count == 1 && !literals.empty()) {
            // Room for as many more as the rest of the text holds, one statement's length apart.
            const size_t apart = std::max<size_t>(literals.front().offset - run.literals.front().token().offset, 1);
            run.literals.reserve(run.literals.size() * (2 + (m_source.size() - literals.front().offset) / apart));
        }
        packLiterals(literals, run.literals);
        ++run.count;
        return true;
    }

    void call(const std::string& procedure, std::span<const std::span<const Token>> arguments) override {
        const auto it = m_impl.procedures.find(procedure);
        if (it == m_impl.procedures.end())
            throw SqlError(
                QStringLiteral("ORA-06550: PLS-00201: identifier '%1' must be declared").arg(upperName(procedure)));
        PlannedCall& call = add(PlannedStep::Kind::Call).call;
        call.name = procedure;
        call.procedure = &it->second;
        for (const std::span<const Token> argument : arguments) {
            PlannedArgument a;
            if (argument.size() == 1 && argument.front().kind == TokenKind::Bind) {
                a.bindName = Binds::normalise(argument.front().text(m_source));
            } else {
                const std::string_view key = textOf(m_source, argument);
                a.expression = m_impl.cache.find(StatementCache::KeyKind::Expression, key);
                if (!a.expression) {
                    m_impl.provideDictionary(m_source, argument);
                    a.expression = m_impl.cache.insert(StatementCache::KeyKind::Expression, std::string(key),
                                                       selectOf(key, argument));
                }
                compile(*a.expression);
            }
            call.arguments.push_back(std::move(a));
        }
    }

    void control(Control kind) override {
        add(kind == Control::Commit     ? PlannedStep::Kind::Commit
            : kind == Control::Rollback ? PlannedStep::Kind::Rollback
            : kind == Control::Raise    ? PlannedStep::Kind::Raise
                                        : PlannedStep::Kind::Null);
    }

private:
    /// The statement that evaluates a procedure's argument.
    Statement selectOf(std::string_view expression, std::span<const Token> tokens) {
        if (m_impl.backend->dialect() == Dialect::Sqlite) {
            Statement select;
            select.sqlite = std::string(kSelectPrefix) + translateExpression(m_source, tokens, m_impl);
            return select;
        }
        // Another dialect's translation of the expression: a select of it from dual, translated whole with its
        // literals in its text, as it is filed under the expression's text.
        const std::string text = "select " + std::string(expression) + " from dual";
        const std::vector<Token> own = tokenize(text);
        return translateStatement(text, withoutTerminator(text, own), m_impl, m_impl.backend->dialect(), false);
    }

    void compile(CachedStatement& entry) {
        try {
            m_impl.compile(entry);
        } catch (const SqlError& e) {
            throw compileError(e);
        }
    }

    PlannedStep& add(PlannedStep::Kind kind) {
        PlannedStep& step = m_steps.back()->emplace_back();
        step.kind = kind;
        return step;
    }

    Impl& m_impl;
    std::string_view m_source;
    PlannedBlock m_outer;
    std::vector<PlannedBlock*> m_open;              ///< the blocks being read, innermost last
    std::vector<std::vector<PlannedStep>*> m_steps; ///< where each one's steps go now
};

PlannedBlock Database::Impl::planBlock(std::string_view source) {
    BlockPlanner planner(*this, source);
    parseBlock(source, planner);
    return planner.result();
}

int64_t Database::Impl::runBlock(std::string_view source, Binds& binds) {
    // Everything is translated before anything runs.
    const PlannedBlock block = planBlock(source);
    const DdlWatch watch{*this};
    TransactionScope scope(*backend, transactions);
    const int64_t changes = runBlockSteps(source, block, scope, binds);
    scope.commit();
    return changes;
}

int64_t Database::Impl::runBlockSteps(std::string_view source, const PlannedBlock& block, TransactionScope& scope,
                                      Binds& binds) {
    // A block's handler catches what fails inside it; without one the error goes on out.
    try {
        const HandlerAround around(handlersAround, block.hasHandler);
        return runSteps(source, block.body, scope, binds, nullptr);
    } catch (const std::exception&) {
        if (!block.hasHandler)
            throw;
        return runSteps(source, block.handler, scope, binds, std::current_exception());
    }
}

int64_t Database::Impl::runSteps(std::string_view source, const std::vector<PlannedStep>& steps,
                                 TransactionScope& scope, Binds& binds, const std::exception_ptr& failure) {
    int64_t changes = 0;
    for (const PlannedStep& p : steps) {
        switch (p.kind) {
        case PlannedStep::Kind::Statements:
            scope.open();
            changes = runStatements(source, p.statements, binds);
            break;
        case PlannedStep::Kind::Call:
            scope.open();
            callProcedure(p.call, binds);
            break;
        case PlannedStep::Kind::Commit:
            scope.commit();
            break;
        case PlannedStep::Kind::Rollback:
            scope.rollback();
            break;
        case PlannedStep::Kind::Raise:
            if (failure)
                std::rethrow_exception(failure);
            throw SqlError(QStringLiteral(
                "PLS-00367: a RAISE statement with no exception name must be inside an exception handler"));
        case PlannedStep::Kind::Null:
            break;
        case PlannedStep::Kind::Block:
            changes = runBlockSteps(source, *p.block, scope, binds);
            break;
        }
    }
    return changes;
}

int64_t Database::Impl::runStatements(std::string_view source, const StatementRun& run, const Binds& binds) {
    // The block's unit of work is open: each statement steps within it. A run of writes that count no row numbers
    // goes to the backend without waiting for each one's outcome; the first failure among them is raised, as if
    // each had been waited for. Unless a handler may catch it, the block's unit is undone after it, so that the
    // statements before it need not be kept.
    const Statement& statement = run.entry->statement;
    const bool queued = run.count > 1 && statement.rownumCounters.empty() &&
                        (statement.kind == StatementKind::Insert || statement.kind == StatementKind::Update ||
                         statement.kind == StatementKind::Delete);
    const Wait wait = !queued ? Wait::No : handlersAround > 0 ? Wait::UndoneAlone : Wait::UndoneWithTheRun;
    const auto flush = [&] { oracleErrors([&] { backend->flushQueued(); }, statement.kind); };
    int64_t changes = 0;
    std::vector<Token> literals(run.literalsEach);
    const PlannedStatement planned{run.entry, source, literals};
    try {
        for (size_t i = 0; i < run.count; ++i) {
            for (size_t l = 0; l < run.literalsEach; ++l)
                literals[l] = run.literals[i * run.literalsEach + l].token();
            changes = step(planned, binds, nullptr, i + 1 < run.count, wait);
        }
    } catch (const std::exception&) {
        if (queued)
            flush(); // the statements before the one that failed run; the first of them that fails comes first
        throw;
    }
    if (!queued)
        return changes;
    flush();
    return backend->changes();
}

void Database::Impl::callProcedure(const PlannedCall& call, Binds& binds) {
    std::vector<Value> arguments;
    arguments.reserve(call.arguments.size());
    for (const PlannedArgument& a : call.arguments) {
        if (!a.bindName.empty()) {
            // A bind that is only an out-argument may be missing: it starts as NULL.
            const Value* v = binds.find(a.bindName);
            arguments.push_back(v ? *v : Value());
            continue;
        }
        ResultSet result;
        runStatement(PlannedStatement{a.expression, {}, {}}, binds, &result);
        arguments.push_back(result.rowCount() > 0 ? result.value(0, 0) : Value());
    }
    BlockCall blockCall(owner, call, std::move(arguments));
    (*call.procedure)(blockCall);
    blockCall.writeBack(binds);
}

std::string Database::Impl::describeBlock(std::string_view source) {
    std::string text;
    std::function<void(const std::vector<PlannedStep>&)> describe;
    const auto describeBlock = [&](const PlannedBlock& block) {
        describe(block.body);
        if (block.hasHandler) {
            text += "exception\n";
            describe(block.handler);
        }
    };
    describe = [&](const std::vector<PlannedStep>& steps) {
        for (const PlannedStep& p : steps) {
            switch (p.kind) {
            case PlannedStep::Kind::Statements:
                for (size_t i = 0; i < p.statements.count; ++i)
                    text += p.statements.entry->statement.sqlite + (i + 1 < p.statements.count ? "\n" : "");
                break;
            case PlannedStep::Kind::Call: {
                text += "call " + p.call.name + "(";
                for (size_t i = 0; i < p.call.arguments.size(); ++i) {
                    const PlannedArgument& a = p.call.arguments[i];
                    text += i > 0 ? ", " : "";
                    text += a.bindName.empty() ? a.expression->statement.sqlite.substr(kSelectPrefix.size())
                                               : ":" + a.bindName;
                }
                text += ")";
                break;
            }
            case PlannedStep::Kind::Commit:
                text += "commit";
                break;
            case PlannedStep::Kind::Rollback:
                text += "rollback";
                break;
            case PlannedStep::Kind::Raise:
                text += "raise";
                break;
            case PlannedStep::Kind::Null:
                text += "null";
                break;
            case PlannedStep::Kind::Block:
                text += "begin\n";
                describeBlock(*p.block);
                text += "end";
                break;
            }
            text += "\n";
        }
    };
    describeBlock(planBlock(source));
    if (!text.empty())
        text.pop_back();
    return text;
}

} // namespace mavu::sql
