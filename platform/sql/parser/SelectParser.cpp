/*
 * Builds an ast::Select from the tokens of a query: terms joined by UNION or UNION ALL, common
 * tables in front, ORDER BY behind. Control runs from parseSelect through parseSelectBody and
 * parseTerm to parseQueryBlock, and returns to parseSelect through parseParenthesisedSelect for a
 * nested query, which is where a nesting level is taken. The methods share one cursor and read the
 * clauses in a fixed order, so each has to stop on the first token that is not its own. Constructs
 * known but not handled raise through unsupported() at the place where they would stand, so that
 * the error names them.
 */
#include "platform/sql/parser/Parser.h"

namespace mavu::sql {

// Skips opening parentheses first, so "((select" counts as a start as well as "select". Only looks
// ahead; the cursor stays where it is.
bool Parser::isSelectStart(size_t ahead) const {
    while (isOperator("(", ahead))
        ++ahead;
    return isKeyword("select", ahead) || isKeyword("with", ahead);
}

// Decides by lookahead alone, so the caller can still read the group either way. For "(select
// count(*) from t) > 0" the depth goes 1, 2 at count's parenthesis, 1, then 0, and the token after
// it is ">", so the group is an expression.
bool Parser::holdsQuery() const {
    if (!isSelectStart())
        return false;
    // With no inner parenthesis the SELECT or WITH stands directly in the group, and nothing needs
    // scanning.
    if (!isOperator("("))
        return true;
    // Past the inner group: a query goes on with a set operator, its ORDER BY or the closing ')'.
    size_t ahead = 0;
    int depth = 0;
    // The first token is known to be "(", so the body runs once before the test; a test up front
    // would see depth 0 and stop at once. The End check stops the scan in a group that is never
    // closed.
    do {
        if (isOperator("(", ahead))
            ++depth;
        else if (isOperator(")", ahead))
            --depth;
        ++ahead;
    } while (depth > 0 && peek(ahead).kind != TokenKind::End);
    return isOperator(")", ahead) || isKeyword("union", ahead) || isKeyword("intersect", ahead) ||
           isKeyword("minus", ahead) || isKeyword("except", ahead) || isKeyword("order", ahead);
}

// ORDER BY is read here and not in the query block because it sorts the result of the whole union.
// A single term can have its own only inside parentheses, which come back through this method.
std::shared_ptr<ast::Select> Parser::parseSelect() {
    auto select = parseSelectBody();
    parseOrderBy(*select);
    rejectForUpdate();
    return select;
}

void Parser::rejectForUpdate() const {
    if (isKeyword("for") && isKeyword("update", 1))
        unsupported("FOR UPDATE");
}

void Parser::parseOrderBy(ast::Select& select) {
    if (!acceptKeyword("order"))
        return;
    expectKeyword("by");
    do {
        // The reference outlives parseExpression because a select nested in the expression appends
        // to its own orderBy, not to this one.
        ast::OrderItem& item = select.orderBy.emplace_back();
        item.expr = parseExpression();
        // A written ASC is stepped over and leaves the item just as if no direction were given.
        if (acceptKeyword("desc"))
            item.desc = true;
        else
            acceptKeyword("asc");
        // 1 stands for NULLS FIRST and 2 for NULLS LAST; without the clause the field is left
        // untouched, so the default order can be told from a written one.
        if (acceptKeyword("nulls")) {
            if (acceptKeyword("first"))
                item.nulls = 1;
            else {
                expectKeyword("last");
                item.nulls = 2;
            }
        }
    } while (acceptOperator(","));
}

// Keeps the terms as a flat list in source order: operators[i] stands between terms[i] and terms[i
// + 1], so there is one operator fewer than terms. "a union all b union c" gives three terms and
// the operators "union all", "union".
std::shared_ptr<ast::Select> Parser::parseSelectBody() {
    auto select = std::make_shared<ast::Select>();
    select->offset = peek().offset;
    if (acceptKeyword("with"))
        parseWith(*select);
    for (;;) {
        parseTerm(*select);
        // Has to come before the UNION test: the loop would otherwise end on MINUS or INTERSECT
        // and leave the word to the caller, where the error could no longer name the construct.
        rejectSetOperator();
        if (!acceptKeyword("union"))
            break;
        select->operators.emplace_back(acceptKeyword("all") ? "union all" : "union");
    }
    return select;
}

void Parser::parseWith(ast::Select& select) {
    do {
        ast::CommonTable& cte = select.with.emplace_back();
        cte.name = parseName();
        if (acceptOperator("(")) {
            do {
                cte.columns.push_back(parseName());
            } while (acceptOperator(","));
            expectOperator(")");
        }
        expectKeyword("as");
        // The body takes the full path of a nested select, so it may have a WITH and an ORDER BY
        // of its own; those go to the inner ast::Select, and the cte reference stays valid.
        cte.select = parseParenthesisedSelect();
    } while (acceptOperator(","));
}

// Sets exactly one of nested and block; later stages can tell the two kinds of term by which
// pointer is filled.
void Parser::parseTerm(ast::Select& select) {
    ast::Select::Term& term = select.terms.emplace_back();
    if (isOperator("("))
        term.nested = parseParenthesisedSelect();
    else
        term.block = parseQueryBlock();
}

void Parser::rejectSetOperator() const {
    if (isKeyword("minus"))
        unsupported("MINUS");
    if (isKeyword("intersect"))
        unsupported("INTERSECT");
    if (isKeyword("except"))
        unsupported("EXCEPT");
}

std::shared_ptr<ast::Select> Parser::parseParenthesisedSelect() {
    // The object must have a name: a temporary would give its level back at the end of this line.
    // It is taken before "(" is read, so its offset is that of the parenthesis, and it holds until
    // the closing one has been read.
    const Nesting nesting = nest();
    expectOperator("(");
    auto select = parseSelect();
    expectOperator(")");
    return select;
}

std::unique_ptr<ast::QueryBlock> Parser::parseQueryBlock() {
    auto block = std::make_unique<ast::QueryBlock>();
    parseSelectHead(*block);
    do
        parseSelectItem(block->items.emplace_back());
    while (acceptOperator(","));
    parseSelectListEnd();
    do {
        parseTableRef(block->from.emplace_back());
        // Joined tables go into the same list as those after commas, in source order: "from a, b
        // left join c on x, d" gives a, b, c, d, with the condition on c. The list is passed, not
        // the entry just read, because appending may move the entries.
        while (parseJoin(block->from)) {
        }
    } while (acceptOperator(","));
    if (acceptKeyword("where"))
        block->where = parseExpression();
    parseHierarchy(*block);
    parseGroupBy(*block);
    if (acceptKeyword("having"))
        block->having = parseExpression();
    if (isKeyword("model"))
        unsupported("MODEL");
    return block;
}

void Parser::parseSelectHead(ast::QueryBlock& block) {
    block.offset = peek().offset;
    expectKeyword("select");
    // UNIQUE is Oracle's other word for DISTINCT. ALL is the default, so it is read and leaves no
    // trace.
    if (acceptKeyword("distinct") || acceptKeyword("unique"))
        block.distinct = true;
    else
        acceptKeyword("all");
}

void Parser::parseSelectListEnd() {
    if (isKeyword("into"))
        unsupported("SELECT INTO");
    // FROM is required: a select list with nothing after it fails here.
    expectKeyword("from");
}

void Parser::parseHierarchy(ast::QueryBlock& block) {
    // Two rounds take the two clauses in either order. A round that finds neither leaves the
    // cursor alone, so a block without a hierarchy passes straight through.
    for (int i = 0; i < 2; ++i) {
        if (isKeyword("connect") && isKeyword("by", 1)) {
            // Both words were checked by lookahead, so they are stepped over together; CONNECT or
            // START alone is not consumed.
            m_pos += 2;
            if (isKeyword("nocycle"))
                unsupported("CONNECT BY NOCYCLE");
            block.connectBy = parseExpression();
        } else if (isKeyword("start") && isKeyword("with", 1)) {
            m_pos += 2;
            block.startWith = parseExpression();
        }
    }
}

void Parser::parseGroupBy(ast::QueryBlock& block) {
    if (!isKeyword("group") || !isKeyword("by", 1))
        return;
    m_pos += 2;
    if (isKeyword("rollup") || isKeyword("cube") || isKeyword("grouping"))
        unsupported("GROUP BY " + lowerText(peek()));
    do {
        block.groupBy.push_back(parseExpression());
    } while (acceptOperator(","));
}

namespace {

/// The column name Oracle gives an expression: its text upper-cased and without blanks,
/// quoted texts kept as written.
std::string headingOf(std::string_view text) {
    // A doubled quote inside a text flips the flag twice and so leaves it as it was. Only ASCII
    // letters are raised, so the bytes of other characters pass unchanged. "nvl( x, ' a b' )"
    // becomes "NVL(X,' a b')".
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

void Parser::parseSelectItem(ast::SelectItem& item) {
    // A bare star has neither heading nor alias, so the item is complete without nameSelectItem.
    if (isOperator("*")) {
        item.expr = ast::makeExpr(ast::ExprKind::Star, advance().offset);
        return;
    }
    const uint32_t from = peek().offset;
    item.expr = parseExpression();
    nameSelectItem(item, from);
}

void Parser::nameSelectItem(ast::SelectItem& item, uint32_t from) {
    // The last token of the expression, taken before the alias is read; afterwards m_pos - 1 would
    // be the alias and the heading would include it. In "select a + b c" the item starts at 7 and
    // "b" is at 11 with length 1, so 5 characters are cut and the heading is "A+B".
    const Token& last = m_tokens[m_pos - 1];
    item.heading = headingOf(m_source.substr(from, last.offset + last.length - from));
    item.alias = parseOptionalAlias();
}

// After AS the reserved-word test is skipped, since a name must follow. Without AS a reserved word
// ends the item, which keeps FROM in "select a from t" from becoming the alias of a. Empty when
// there is no alias.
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

void Parser::parseTableRef(ast::TableRef& ref) {
    // Needs three tokens of lookahead, and has to be tested before the sub-select, which begins
    // with the same parenthesis.
    if (isOperator("(") && peek(1).kind == TokenKind::Identifier && isOperator(")", 2)) {
        // Oracle takes a table name in parentheses as the table itself.
        expectOperator("(");
        ref.name = parseQualifiedName();
        expectOperator(")");
    } else if (isOperator("(")) {
        ref.view = parseParenthesisedSelect();
    } else {
        ref.name = parseQualifiedName();
    }
    // AS is not accepted here, unlike for a select item: Oracle does not allow it before a table
    // alias.
    const Token& t = peek();
    if (t.kind == TokenKind::QuotedIdentifier || (t.kind == TokenKind::Identifier && !isReservedWord(lowerText(t))))
        ref.alias = parseName();
    // Runs after the alias, so it depends on isReservedWord holding these words: in "t right join
    // u" an unreserved RIGHT would already have been taken as the alias of t. A new join word
    // needs an entry there too.
    for (const char* kind : {"right", "full", "cross", "natural"})
        if (isKeyword(kind))
            unsupported(std::string(kind) + " JOIN");
    if (isKeyword("pivot"))
        unsupported("PIVOT");
}

bool Parser::parseJoin(std::vector<ast::TableRef>& from) {
    bool left = false;
    if (acceptKeyword("left")) {
        left = true;
        acceptKeyword("outer");
        expectKeyword("join");
    } else if (acceptKeyword("inner")) {
        expectKeyword("join");
    } else if (!acceptKeyword("join")) {
        // Nothing has been consumed at this point, so the caller can go on to test for a comma.
        return false;
    }
    // Built apart and appended only when its condition has been read, so the list never holds a
    // join without its ON expression.
    ast::TableRef joined;
    parseTableRef(joined);
    if (isKeyword("using"))
        unsupported("JOIN ... USING");
    expectKeyword("on");
    joined.on = parseExpression();
    joined.leftJoin = left;
    from.push_back(std::move(joined));
    return true;
}

} // namespace mavu::sql
