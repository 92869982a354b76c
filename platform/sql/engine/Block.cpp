#include <functional>

#include "platform/sql/engine/DatabaseImpl.h"
#include "platform/sql/engine/Tokens.h"

// PL/SQL blocks: steps run in one unit of work, `commit;`/`rollback;` end it and start the
// next, a failure runs the handler or undoes everything since the last commit.

namespace mavu::sql {

namespace {

constexpr std::string_view kSelectPrefix = "SELECT ";

QString upper(std::string_view name) {
    return QString::fromUtf8(name.data(), qsizetype(name.size())).toUpper();
}

/// The arguments of one procedure call; out-values reach the caller's binds once it returns.
class BlockCall final : public ProcedureCall {
public:
    BlockCall(Database& database, const std::string& name, const std::vector<PlannedArgument>& planned,
              std::vector<Value> arguments)
        : m_database(database), m_name(name), m_planned(planned), m_arguments(std::move(arguments)),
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
                               .arg(upper(m_name)));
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

} // namespace

std::vector<PlannedStep> Database::Impl::planSteps(std::string_view source, const std::vector<BlockStep>& steps) {
    std::vector<PlannedStep> planned;
    planned.reserve(steps.size());
    for (const BlockStep& step : steps) {
        PlannedStep p;
        p.step = &step;
        if (step.kind == BlockStep::Kind::Statement)
            p.statement = plan(source, step.tokens, textOf(source, step.tokens));
        if (step.kind == BlockStep::Kind::Block) {
            p.body = planSteps(source, step.block->body);
            p.handler = planSteps(source, step.block->handler);
        }
        if (step.kind == BlockStep::Kind::Call) {
            const auto it = procedures.find(step.procedure);
            if (it == procedures.end())
                throw SqlError(QStringLiteral("ORA-06550: PLS-00201: identifier '%1' must be declared")
                                   .arg(upper(step.procedure)));
            p.procedure = &it->second;
            for (const std::span<const Token> argument : step.arguments) {
                PlannedArgument a;
                if (argument.size() == 1 && argument.front().kind == TokenKind::Bind) {
                    a.bindName = Binds::normalise(argument.front().text(source));
                } else {
                    const std::string_view key = textOf(source, argument);
                    a.expression = cache.find(StatementCache::KeyKind::Expression, key);
                    if (!a.expression) {
                        Statement select;
                        select.sqlite = std::string(kSelectPrefix) + translateExpression(source, argument, *this);
                        a.expression =
                            cache.insert(StatementCache::KeyKind::Expression, std::string(key), std::move(select));
                    }
                }
                p.arguments.push_back(std::move(a));
            }
        }
        planned.push_back(std::move(p));
    }
    return planned;
}

int64_t Database::Impl::runBlock(std::string_view source, std::span<const Token> tokens, Binds& binds) {
    const Block block = parseBlock(source, tokens);
    // Everything is translated before anything runs.
    const std::vector<PlannedStep> body = planSteps(source, block.body);
    const std::vector<PlannedStep> handler = planSteps(source, block.handler);
    const DdlWatch watch{*this};
    TransactionScope scope(db, savepointDepth);
    int64_t changes = 0;
    try {
        changes = runSteps(body, scope, binds, nullptr);
    } catch (const std::exception&) {
        if (!block.hasHandler)
            throw;
        changes = runSteps(handler, scope, binds, std::current_exception());
    }
    scope.commit();
    return changes;
}

int64_t Database::Impl::runSteps(const std::vector<PlannedStep>& steps, TransactionScope& scope, Binds& binds,
                                 const std::exception_ptr& failure) {
    int64_t changes = 0;
    for (const PlannedStep& p : steps) {
        switch (p.step->kind) {
        case BlockStep::Kind::Statement:
            scope.open();
            changes = runStatement(p.statement, binds, nullptr);
            break;
        case BlockStep::Kind::Call:
            scope.open();
            callProcedure(p, binds);
            break;
        case BlockStep::Kind::Commit:
            scope.commit();
            break;
        case BlockStep::Kind::Rollback:
            scope.rollback();
            break;
        case BlockStep::Kind::Raise:
            if (failure)
                std::rethrow_exception(failure);
            throw SqlError(QStringLiteral(
                "PLS-00367: a RAISE statement with no exception name must be inside an exception handler"));
        case BlockStep::Kind::Null:
            break;
        case BlockStep::Kind::Block:
            // A nested block's handler catches what fails inside it; without one the error goes on out.
            try {
                changes = runSteps(p.body, scope, binds, nullptr);
            } catch (const std::exception&) {
                if (!p.step->block->hasHandler)
                    throw;
                changes = runSteps(p.handler, scope, binds, std::current_exception());
            }
            break;
        }
    }
    return changes;
}

void Database::Impl::callProcedure(const PlannedStep& p, Binds& binds) {
    std::vector<Value> arguments;
    arguments.reserve(p.arguments.size());
    for (const PlannedArgument& a : p.arguments) {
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
    BlockCall call(owner, p.step->procedure, p.arguments, std::move(arguments));
    (*p.procedure)(call);
    call.writeBack(binds);
}

std::string Database::Impl::describeBlock(std::string_view source, std::span<const Token> tokens) {
    const Block block = parseBlock(source, tokens);
    std::string text;
    std::function<void(const std::vector<PlannedStep>&)> describe;
    describe = [&](const std::vector<PlannedStep>& steps) {
        for (const PlannedStep& p : steps) {
            switch (p.step->kind) {
            case BlockStep::Kind::Statement:
                text += p.statement.entry->statement.sqlite;
                break;
            case BlockStep::Kind::Call: {
                text += "call " + p.step->procedure + "(";
                for (size_t i = 0; i < p.arguments.size(); ++i) {
                    const PlannedArgument& a = p.arguments[i];
                    text += i > 0 ? ", " : "";
                    text += a.bindName.empty() ? a.expression->statement.sqlite.substr(kSelectPrefix.size())
                                               : ":" + a.bindName;
                }
                text += ")";
                break;
            }
            case BlockStep::Kind::Commit:
                text += "commit";
                break;
            case BlockStep::Kind::Rollback:
                text += "rollback";
                break;
            case BlockStep::Kind::Raise:
                text += "raise";
                break;
            case BlockStep::Kind::Null:
                text += "null";
                break;
            case BlockStep::Kind::Block:
                text += "begin\n";
                describe(p.body);
                if (p.step->block->hasHandler) {
                    text += "exception\n";
                    describe(p.handler);
                }
                text += "end";
                break;
            }
            text += "\n";
        }
    };
    describe(planSteps(source, block.body));
    if (block.hasHandler) {
        text += "exception\n";
        describe(planSteps(source, block.handler));
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

} // namespace mavu::sql
