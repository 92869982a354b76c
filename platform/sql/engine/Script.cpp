/*
 * Runs a script of many statements as one transaction, and gives the translated text of a single
 * statement, for the backend or for a Postgres server.
 */
#include "platform/sql/engine/DatabaseImpl.h"
#include "platform/sql/engine/Tokens.h"
#include "platform/sql/lexer/Lexer.h"

// Scripts (schema and seed files) and the translation shown to the administrator.

namespace mavu::sql {

void Database::Impl::executeScript(std::string_view script) {
    // The pieces made from these tokens are spans into them, so the vector has to live until the
    // loop ends.
    const std::vector<Token> tokens = tokenize(script);
    const std::vector<std::span<const Token>> statements = splitScript(script, tokens);
    const DdlWatch watch{*this};
    TransactionScope scope(*backend, transactions);
    scope.open();
    Binds none;
    for (const std::span<const Token> piece : statements) {
        const std::string_view text = textOf(script, piece);
        if (isBlock(text)) {
            runBlock(text, none);
            continue;
        }
        // A block is run with its text whole, while a plain statement loses its terminator before
        // it is planned.
        const std::span<const Token> statement = withoutTerminator(script, piece);
        runStatement(plan(script, statement, textOf(script, statement)), none, nullptr);
    }
    // Reached only when no piece has thrown; an exception leaves the function before the commit.
    scope.commit();
}

std::string Database::Impl::translate(std::string_view sql) {
    std::vector<Token> tokens;
    const std::optional<PlannedStatement> planned = planText(sql, tokens);
    return planned ? planned->entry->statement.sqlite : describeBlock(sql);
}

std::string Database::translateForServer(std::string_view sql, std::vector<std::string>* binds) {
    std::lock_guard lock(d->mutex);
    if (isBlock(sql))
        throw UnsupportedSql(QStringLiteral("a block on the server"));
    const std::vector<Token> tokens = tokenize(sql);
    d->provideDictionary(sql, tokens);
    // The field is named sqlite for either dialect; here it holds Postgres text.
    Statement statement = translateStatement(sql, tokens, *d, Dialect::Postgres, false);
    if (binds)
        *binds = std::move(statement.bindNames);
    return statement.sqlite;
}

} // namespace mavu::sql
