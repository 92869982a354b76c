#include "platform/sql/parser/Parser.h"

namespace mavu::sql {

bool Parser::isSelectStart(size_t ahead) const {
    while (isOperator("(", ahead))
        ++ahead;
    return isKeyword("select", ahead) || isKeyword("with", ahead);
}

std::shared_ptr<ast::Select> Parser::parseSelect() {
    auto select = parseSelectBody();
    if (acceptKeyword("order")) {
        expectKeyword("by");
        do {
            ast::OrderItem item;
            item.expr = parseExpression();
            if (acceptKeyword("desc"))
                item.desc = true;
            else
                acceptKeyword("asc");
            if (acceptKeyword("nulls")) {
                if (acceptKeyword("first"))
                    item.nulls = 1;
                else {
                    expectKeyword("last");
                    item.nulls = 2;
                }
            }
            select->orderBy.push_back(std::move(item));
        } while (acceptOperator(","));
    }
    if (isKeyword("for") && isKeyword("update", 1))
        unsupported("FOR UPDATE");
    return select;
}

std::shared_ptr<ast::Select> Parser::parseSelectBody() {
    auto select = std::make_shared<ast::Select>();
    select->offset = peek().offset;
    if (acceptKeyword("with")) {
        do {
            ast::CommonTable cte;
            cte.name = parseName();
            if (acceptOperator("("))
                cte.columns = [&] {
                    std::vector<std::string> names;
                    do {
                        names.push_back(parseName());
                    } while (acceptOperator(","));
                    expectOperator(")");
                    return names;
                }();
            expectKeyword("as");
            expectOperator("(");
            cte.select = parseSelect();
            expectOperator(")");
            select->with.push_back(std::move(cte));
        } while (acceptOperator(","));
    }
    for (;;) {
        ast::Select::Term term;
        if (acceptOperator("(")) {
            term.nested = parseSelect();
            expectOperator(")");
        } else {
            term.block = parseQueryBlock();
        }
        select->terms.push_back(std::move(term));
        if (isKeyword("minus"))
            unsupported("MINUS");
        if (isKeyword("intersect"))
            unsupported("INTERSECT");
        if (isKeyword("except"))
            unsupported("EXCEPT");
        if (!acceptKeyword("union"))
            break;
        select->operators.push_back(acceptKeyword("all") ? "union all" : "union");
    }
    return select;
}

std::unique_ptr<ast::QueryBlock> Parser::parseQueryBlock() {
    auto block = std::make_unique<ast::QueryBlock>();
    block->offset = peek().offset;
    expectKeyword("select");
    if (acceptKeyword("distinct") || acceptKeyword("unique"))
        block->distinct = true;
    else
        acceptKeyword("all");
    parseSelectItems(*block);
    if (isKeyword("into"))
        unsupported("SELECT INTO");
    expectKeyword("from");
    parseFromList(*block);
    if (acceptKeyword("where"))
        block->where = parseExpression();
    for (int i = 0; i < 2; ++i) {
        if (isKeyword("connect") && isKeyword("by", 1)) {
            m_pos += 2;
            if (isKeyword("nocycle"))
                unsupported("CONNECT BY NOCYCLE");
            block->connectBy = parseExpression();
        } else if (isKeyword("start") && isKeyword("with", 1)) {
            m_pos += 2;
            block->startWith = parseExpression();
        }
    }
    if (isKeyword("group") && isKeyword("by", 1)) {
        m_pos += 2;
        if (isKeyword("rollup") || isKeyword("cube") || isKeyword("grouping"))
            unsupported("GROUP BY " + lowerText(peek()));
        do {
            block->groupBy.push_back(parseExpression());
        } while (acceptOperator(","));
    }
    if (acceptKeyword("having"))
        block->having = parseExpression();
    if (isKeyword("model"))
        unsupported("MODEL");
    return block;
}

namespace {

/// The column name Oracle gives an expression: its text upper-cased and without blanks,
/// quoted texts kept as written.
std::string headingOf(std::string_view text) {
    std::string out;
    bool quoted = false;
    for (char c : text) {
        if (c == '\'')
            quoted = !quoted;
        if (!quoted && (c == ' ' || c == '\t' || c == '\r' || c == '\n'))
            continue;
        out += (!quoted && c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    return out;
}

} // namespace

void Parser::parseSelectItems(ast::QueryBlock& block) {
    do {
        ast::SelectItem item;
        if (isOperator("*")) {
            item.expr = ast::makeExpr(ast::ExprKind::Star, advance().offset);
        } else {
            const uint32_t from = peek().offset;
            item.expr = parseExpression();
            const Token& last = m_tokens[m_pos - 1];
            item.heading = headingOf(m_source.substr(from, last.offset + last.length - from));
            item.alias = parseOptionalAlias();
        }
        block.items.push_back(std::move(item));
    } while (acceptOperator(","));
}

std::string Parser::parseOptionalAlias() {
    if (acceptKeyword("as"))
        return parseName();
    const Token& t = peek();
    if (t.kind == TokenKind::QuotedIdentifier)
        return parseName();
    if (t.kind == TokenKind::Identifier && !isReservedWord(lowerText(t)))
        return parseName();
    return {};
}

void Parser::parseFromList(ast::QueryBlock& block) {
    do {
        ast::TableRef ref;
        if (isOperator("(")) {
            advance();
            ref.view = parseSelect();
            expectOperator(")");
        } else {
            ref.name = parseQualifiedName();
        }
        const Token& t = peek();
        if (t.kind == TokenKind::QuotedIdentifier || (t.kind == TokenKind::Identifier && !isReservedWord(lowerText(t))))
            ref.alias = parseName();
        if (isKeyword("join") || isKeyword("inner") || isKeyword("left") || isKeyword("right") || isKeyword("full") ||
            isKeyword("cross") || isKeyword("natural"))
            unsupported("ANSI JOIN");
        if (isKeyword("pivot"))
            unsupported("PIVOT");
        block.from.push_back(std::move(ref));
    } while (acceptOperator(","));
}

} // namespace mavu::sql
