// Expressions, by Oracle's precedence: OR < AND < NOT < conditions < (+ - ||) < (* /) < prefix.
// Every construct that nests (see Nesting.h) enters a level while it is read. A nested construct
// recurses through several of these functions per level, so they keep their frames small (the
// sanitizer build pads each local) and leave work that needs temporaries to helpers.
#include "platform/sql/parser/Parser.h"

#include <array>
#include <utility>

#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

using ast::ExprKind;
using ast::ExprPtr;
using ast::makeExpr;

namespace {

/// The first `count` of a dotted name's parts, joined again by dots.
std::string dotted(const std::vector<std::string>& parts, size_t count) {
    // The dot goes before every part but the first: {"s", "t", "c"} with a count of 2 gives "s.t",
    // and a count of 0 gives an empty string.
    std::string out;
    for (size_t i = 0; i < count; ++i)
        out += (i ? "." : "") + parts[i];
    return out;
}

/// Words that are expressions of their own.
constexpr std::array<std::pair<std::string_view, ExprKind>, 4> kWordExpressions{{
    {"null", ExprKind::Null},
    {"rownum", ExprKind::Rownum},
    {"sysdate", ExprKind::Sysdate},
    {"systimestamp", ExprKind::Systimestamp},
}};

} // namespace

// Reads OR over AND, with NOT and the conditions as operands. `not a = 1 and b = 2` therefore
// groups as (not (a = 1)) and (b = 2).
ExprPtr Parser::parseExpression() {
    return parseChains(Level::Or, &Parser::parseNot);
}

// Reads the levels below the conditions. It also serves as the operand of a condition, and so
// stops at a comparison, AND or OR and leaves it to the caller.
ExprPtr Parser::parseArithmetic() {
    return parseChains(Level::Additive, &Parser::parseUnary);
}

// ---- operator chains ----

std::string_view Parser::chainOperator(Level level) const {
    // An empty result means that the next token is no operator of this level; nothing is consumed.
    // Words come back in lower case whatever the source has, signs as the source's own text.
    const Token& t = peek();
    switch (level) {
    case Level::Or:
        return isKeyword("or") ? "or" : "";
    case Level::And:
        return isKeyword("and") ? "and" : "";
    case Level::Additive:
        return isOperator("+") || isOperator("-") || isOperator("||") ? t.text(m_source) : "";
    case Level::Multiplicative:
        // parseChains asks for this level after each arithmetic operand, so `a % b` is refused by
        // name here rather than ending the expression at `%`.
        if (isOperator("%"))
            unsupported("operator %");
        return isOperator("*") || isOperator("/") ? t.text(m_source) : "";
    }
    return "";
}

bool Parser::atOperator(Level level) const {
    return !chainOperator(level).empty();
}

// Puts `first` under a new chain as its first argument and leaves the chain in its place. The node
// takes the offset of the operator, so this must run before extendChain steps over it.
void Parser::startChain(ExprPtr& first) const {
    ExprPtr chain = makeExpr(ExprKind::Chain, peek().offset);
    chain->args.push_back(std::move(first));
    first = std::move(chain);
}

// Records the operator and steps over it; the caller must then add the operand to its right. A
// finished chain so has one argument more than it has operators.
void Parser::extendChain(ast::Expr& chain, Level level) {
    chain.operators.push_back(lowerAscii(chainOperator(level)));
    advance();
}

// A run of one level's operators is one node however long it is, so that neither the walks
// over the tree nor its destruction recurse once per operator. Both levels are read in this one
// frame: `term` is the tighter level's operand or chain, `chain` the looser level's chain.
ExprPtr Parser::parseChains(Level loose, ExprPtr (Parser::*operand)()) {
    // Relies on each tighter level following its looser one in the enum: Or then And, Additive
    // then Multiplicative.
    const auto tight = static_cast<Level>(static_cast<int>(loose) + 1);
    ExprPtr chain;
    ExprPtr term = (this->*operand)();
    // A flag and not a look at the node's kind, since an operand may itself be a chain: in `a + b
    // and c` the first operand is the `+` chain, and AND must wrap it instead of extending it.
    bool termIsChain = false;
    for (;;) {
        // For `a + b * c - d`: `+` starts the chain with a, `*` turns the term b into a chain with
        // c, `-` moves that term into the outer chain, and d is added at the end. The result has
        // the arguments a, b * c and d with the operators + and -.
        if (atOperator(tight)) {
            if (!termIsChain)
                startChain(term);
            termIsChain = true;
            extendChain(*term, tight);
            term->args.push_back((this->*operand)());
        } else if (atOperator(loose)) {
            if (chain) {
                chain->args.push_back(std::move(term));
            } else {
                chain = std::move(term);
                startChain(chain);
            }
            // The term has gone into the looser chain and the next one is a fresh operand, so a
            // tight operator after it must start a new chain.
            termIsChain = false;
            extendChain(*chain, loose);
            term = (this->*operand)();
        } else {
            break;
        }
    }
    // Without a loose operator the term is the whole result, so a single operand gets no node
    // around it.
    if (!chain)
        return term;
    chain->args.push_back(std::move(term));
    return chain;
}

// ---- prefix operators ----

ExprPtr Parser::parsePrefixed(ExprPtr (Parser::*operand)()) {
    // Both callers pass themselves as the operand, so `not not a` recurses once per prefix; the
    // level entered here bounds that.
    const Nesting nesting = nest();
    ExprPtr e = makeExpr(ExprKind::Unary, peek().offset);
    e->text = lowerText(advance());
    e->args.push_back((this->*operand)());
    return e;
}

ExprPtr Parser::parseNot() {
    // NOT EXISTS is passed on to parseExists, which makes it one negated node in place of a NOT
    // over an EXISTS.
    if (isKeyword("not") && !isKeyword("exists", 1))
        return parsePrefixed(&Parser::parseNot);
    return parseComparison();
}

ExprPtr Parser::parseUnary() {
    // A prefix takes just the operand next to it, so `-a * b` is (-a) * b.
    if (isOperator("-") || isOperator("+") || isKeyword("prior"))
        return parsePrefixed(&Parser::parseUnary);
    return parsePrimary();
}

// ---- conditions ----

std::string_view Parser::comparisonOperator() const {
    if (peek().kind != TokenKind::Operator)
        return {};
    const std::string_view op = peek().text(m_source);
    // The spellings of "not equal" are folded into one, so readers of the tree have only `<>` to
    // handle. Other operators, such as a comma or a parenthesis, give an empty view.
    if (op == "!=" || op == "^=")
        return "<>";
    return op == "=" || op == "<>" || op == "<" || op == "<=" || op == ">" || op == ">=" ? op : "";
}

bool Parser::isConditionStart() const {
    if (peek().kind == TokenKind::Operator)
        return !comparisonOperator().empty();
    // NOT may precede IN, LIKE and BETWEEN, so the word after it decides. IS counts only without
    // it, because its own NOT comes afterwards, as in `is not null`.
    const size_t ahead = isKeyword("not") ? 1 : 0;
    return isKeyword("in", ahead) || isKeyword("like", ahead) || isKeyword("between", ahead) ||
           (ahead == 0 && isKeyword("is"));
}

ExprPtr Parser::parseComparison() {
    ExprPtr left = parseArithmetic();
    // A condition applied to a condition (Oracle refuses it, SQLite takes it) nests the tree a
    // level deeper.
    Nesting chain(m_depth, m_source);
    // The first condition costs no level; from the second on each adds one that lasts until the
    // function returns. `a = b = c` is read as (a = b) = c, with the node built so far becoming
    // the subject of the next.
    for (bool first = true; isConditionStart(); first = false) {
        if (!first)
            chain.deeper(peek().offset);
        left = conditionOver(std::move(left));
        parseConditionRest(*left);
    }
    return left;
}

// Makes the condition's node with the subject as args[0] and consumes the operator or words that
// introduce it. The kind set here selects the branch in parseConditionRest, which reads the rest.
// IsNull is the starting kind and stays when none of the other words match.
ExprPtr Parser::conditionOver(ExprPtr subject) {
    ExprPtr e = makeExpr(ExprKind::IsNull, peek().offset);
    e->args.push_back(std::move(subject));
    if (peek().kind == TokenKind::Operator) {
        e->kind = ExprKind::Binary;
        // Must come before advance, since comparisonOperator looks at the current token.
        e->text = comparisonOperator();
        advance();
        if (isKeyword("any") || isKeyword("some") || isKeyword("all"))
            unsupported("comparison with ANY/ALL");
        return e;
    }
    // Covers `not in`, `not like` and `not between`. For IS this stays false, and
    // parseConditionRest sets it once it has seen what follows.
    e->negated = acceptKeyword("not");
    if (acceptKeyword("in"))
        e->kind = ExprKind::InList;
    else if (acceptKeyword("like"))
        e->kind = ExprKind::Like;
    else if (acceptKeyword("between"))
        e->kind = ExprKind::Between;
    else
        advance(); // is
    return e;
}

// Appends the right-hand operands after the subject. They are read at the arithmetic level, so a
// further condition goes back to the loop in parseComparison instead of being swallowed by the
// operand.
void Parser::parseConditionRest(ast::Expr& e) {
    switch (e.kind) {
    case ExprKind::InList:
        return parseInList(e);
    case ExprKind::Like:
        // The arguments become subject, pattern and, only with ESCAPE, a third one, so their count
        // tells whether an escape was given.
        e.args.push_back(parseArithmetic());
        if (acceptKeyword("escape"))
            e.args.push_back(parseArithmetic());
        return;
    case ExprKind::Between:
        // The lower bound stops before AND, which belongs to BETWEEN here. In `x between 1 and 2
        // and y` the second AND is left for parseChains.
        e.args.push_back(parseArithmetic());
        expectKeyword("and");
        e.args.push_back(parseArithmetic());
        return;
    case ExprKind::IsNull:
        e.negated = acceptKeyword("not");
        expectKeyword("null");
        return;
    default:
        e.args.push_back(parseArithmetic());
        return;
    }
}

// The subject already stands in args[0], so `x in (1, 2)` ends with the arguments x, 1 and 2. With
// a query the kind changes to InSelect and the subject remains the only argument. An empty list
// fails, as parseExpression finds no operand at the closing parenthesis.
void Parser::parseInList(ast::Expr& e) {
    const Nesting nesting = nest();
    expectOperator("(");
    if (isSelectStart()) {
        e.kind = ExprKind::InSelect;
        e.select = parseSelect();
    } else {
        do {
            e.args.push_back(parseExpression());
        } while (acceptOperator(","));
    }
    expectOperator(")");
}

// ---- primaries ----

ExprPtr Parser::parsePrimary() {
    // Quoted names take the same way as plain ones but skip the keyword checks there. What is
    // neither a name nor a parenthesis must be a literal or a bind.
    const TokenKind kind = peek().kind;
    if (kind == TokenKind::Identifier || kind == TokenKind::QuotedIdentifier)
        return parseIdentifierExpression();
    if (isOperator("("))
        return parseParenthesised();
    return parseLiteral();
}

ExprPtr Parser::parseLiteral() {
    const Token& t = peek();
    if (t.kind != TokenKind::String && t.kind != TokenKind::Number && t.kind != TokenKind::Bind)
        fail("expected an expression");
    ExprPtr e = makeExpr(t.kind == TokenKind::String   ? ExprKind::String
                         : t.kind == TokenKind::Number ? ExprKind::Number
                                                       : ExprKind::Bind,
                         t.offset);
    if (t.kind == TokenKind::Bind) {
        // Drops the marker character in front and lower-cases the rest, so binds differing only in
        // case share a name.
        e->text = lowerText(t).substr(1);
    } else {
        // Has to be taken before advance, because the ordinal is looked up by the current
        // position.
        e->literal = literalOrdinal();
        e->text = t.kind == TokenKind::String ? unquote(m_source, t) : text(t);
    }
    advance();
    return e;
}

// One expression stays a Paren node, two or more become a Tuple, and a query becomes a Subquery.
// Keeping the Paren stops a chain inside from being mixed with the one outside, as in `(a + b) *
// c`.
ExprPtr Parser::parseParenthesised() {
    const Nesting nesting = nest();
    ExprPtr e = makeExpr(ExprKind::Paren, advance().offset);
    // Asked after the opening parenthesis has been consumed, so it judges what stands inside.
    if (holdsQuery()) {
        e->kind = ExprKind::Subquery;
        e->select = parseSelect();
    } else {
        do {
            e->args.push_back(parseExpression());
        } while (acceptOperator(","));
        if (e->args.size() > 1)
            e->kind = ExprKind::Tuple;
    }
    expectOperator(")");
    return e;
}

ExprPtr Parser::parseIdentifierExpression() {
    // Only unquoted words can be keywords; a quoted "null" goes straight on to be read as a name.
    if (peek().kind == TokenKind::Identifier) {
        if (isKeyword("case"))
            return parseCase();
        if (isKeyword("exists") || (isKeyword("not") && isKeyword("exists", 1)))
            return parseExists();
        for (const auto& [word, kind] : kWordExpressions)
            if (isKeyword(word))
                return makeExpr(kind, advance().offset);
        // Comes after the words handled above, since CASE, EXISTS, NOT and NULL are reserved as
        // well and would be refused.
        rejectWordExpression();
    }
    // Kept now because the node is made only after the whole name is read, yet has to point at its
    // start.
    const uint32_t at = peek().offset;
    const std::vector<std::string> parts = parseDottedName();
    if (isOperator("("))
        return parseFunctionCall(parts, at);
    return nameExpression(parts, at);
}

std::vector<std::string> Parser::parseDottedName() {
    std::vector<std::string> parts{parseName()};
    // Stops before `.*` and leaves both tokens, by which nameExpression recognises a star.
    while (isOperator(".") && !isOperator("*", 1)) {
        advance();
        parts.push_back(parseName());
    }
    return parts;
}

void Parser::rejectWordExpression() const {
    const Token& t = peek();
    // These words are not in the reserved list, so without the checks they would pass as column
    // names. DATE is refused only before a string, which leaves a column called `date` usable.
    if (isKeyword("level") || isKeyword("rowid"))
        unsupported(lowerText(t) == "level" ? "LEVEL" : "ROWID");
    if (isKeyword("date") && peek(1).kind == TokenKind::String)
        unsupported("DATE literal");
    if (isKeyword("interval"))
        unsupported("INTERVAL");
    // Gives `a + from t` an error at FROM instead of a column of that name.
    if (isReservedWord(lowerText(t)))
        fail("expected an expression");
}

ExprPtr Parser::nameExpression(const std::vector<std::string>& parts, uint32_t at) {
    if (isOperator(".")) {
        // Skipping two tokens unchecked is right because parseDottedName leaves a dot unread only
        // when a star follows it.
        m_pos += 2; // .*
        ExprPtr e = makeExpr(ExprKind::Star, at);
        e->qualifier = dotted(parts, parts.size());
        return e;
    }
    // `Seq.NEXTVAL` gives the text "seq" with next set, and currval leaves it unset. A lone
    // `nextval` has one part and stays a column.
    if (parts.size() == 2 && (lowerAscii(parts[1]) == "nextval" || lowerAscii(parts[1]) == "currval")) {
        ExprPtr e = makeExpr(ExprKind::Sequence, at);
        e->text = lowerAscii(parts[0]);
        e->next = lowerAscii(parts[1]) == "nextval";
        return e;
    }
    ExprPtr e = makeExpr(ExprKind::Column, at);
    // For `s.t.c` the text is "c" and the qualifier "s.t"; for a bare `c` the qualifier is empty.
    e->text = parts.back();
    e->qualifier = dotted(parts, parts.size() - 1);
    // The lexer makes one token of "(+)", blanks inside included.
    if (peek().kind == TokenKind::Operator && peek().length > 1 && peek().text(m_source).front() == '(') {
        // A plain opening parenthesis is one character long, so the length above tells the
        // outer-join mark from it.
        advance();
        e->outer = true;
    }
    return e;
}

ExprPtr Parser::parseExists() {
    // The caller has already seen EXISTS, alone or after NOT, so the word itself is stepped over
    // without a check.
    ExprPtr e = makeExpr(ExprKind::Exists, peek().offset);
    e->negated = acceptKeyword("not");
    advance(); // exists
    e->select = parseParenthesisedSelect();
    return e;
}

ExprPtr Parser::parseFunctionCall(const std::vector<std::string>& parts, uint32_t at) {
    // Takes the offset of the name, so an error about depth quotes the call from its beginning and
    // not from the parenthesis.
    const Nesting nesting(m_depth, m_source, at);
    ExprPtr e = callOf(parts, at);
    expectOperator("(");
    // `count(*)` sets star and has no arguments; `f()` has neither.
    if (acceptOperator("*")) {
        e->star = true;
    } else if (!isOperator(")")) {
        // ALL is what a call means without any word, so it is accepted and dropped.
        if (acceptKeyword("distinct") || acceptKeyword("unique"))
            e->distinct = true;
        else
            acceptKeyword("all");
        do {
            e->args.push_back(parseExpression());
        } while (acceptOperator(","));
    }
    expectOperator(")");
    // Runs once the closing parenthesis is behind, where OVER, WITHIN or KEEP would stand. The
    // words are refused only there, so they are not barred as names elsewhere.
    rejectAfterCall(*e);
    return e;
}

ExprPtr Parser::callOf(const std::vector<std::string>& parts, uint32_t at) const {
    ExprPtr e = makeExpr(ExprKind::Function, at);
    e->text = parts.back();
    e->qualifier = dotted(parts, parts.size() - 1);
    return e;
}

void Parser::rejectAfterCall(const ast::Expr& call) const {
    if (isKeyword("over"))
        unsupported("analytic function " + call.text + "() OVER");
    if (isKeyword("within"))
        unsupported("WITHIN GROUP");
    if (isKeyword("keep"))
        unsupported("KEEP");
}

ExprPtr Parser::parseCase() {
    const Nesting nesting = nest();
    ExprPtr e = makeExpr(ExprKind::Case, advance().offset);
    // The arguments lie flat: the operand if there is one, then condition and result in pairs,
    // then the ELSE value. Three arguments may be an operand with a pair or a pair with an ELSE,
    // so hasOperand and hasElse are needed to tell them apart. `case x when 1 then 2 else 3 end`
    // gives x, 1, 2, 3.
    if (!isKeyword("when")) {
        e->hasOperand = true;
        e->args.push_back(parseExpression());
    }
    while (acceptKeyword("when")) {
        e->args.push_back(parseExpression());
        expectKeyword("then");
        e->args.push_back(parseExpression());
    }
    if (acceptKeyword("else")) {
        e->hasElse = true;
        e->args.push_back(parseExpression());
    }
    expectKeyword("end");
    return e;
}

} // namespace mavu::sql
