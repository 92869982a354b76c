// Expressions, by Oracle's precedence: OR < AND < NOT < comparisons < (+ - ||) < (* /) < unary.
#include "platform/sql/parser/Parser.h"

#include "platform/sql/lexer/Lexer.h"

namespace mavu::sql {

using ast::ExprKind;
using ast::ExprPtr;
using ast::makeExpr;

namespace {

ExprPtr binary(std::string op, ExprPtr l, ExprPtr r, uint32_t at) {
    ExprPtr e = makeExpr(ExprKind::Binary, at);
    e->text = std::move(op);
    e->args.push_back(std::move(l));
    e->args.push_back(std::move(r));
    return e;
}

} // namespace

ExprPtr Parser::parseExpression() {
    return parseOr();
}

ExprPtr Parser::parseOr() {
    ExprPtr left = parseAnd();
    while (isKeyword("or")) {
        const uint32_t at = advance().offset;
        left = binary("or", std::move(left), parseAnd(), at);
    }
    return left;
}

ExprPtr Parser::parseAnd() {
    ExprPtr left = parseNot();
    while (isKeyword("and")) {
        const uint32_t at = advance().offset;
        left = binary("and", std::move(left), parseNot(), at);
    }
    return left;
}

ExprPtr Parser::parseNot() {
    if (isKeyword("not") && !isKeyword("exists", 1)) {
        const uint32_t at = advance().offset;
        ExprPtr e = makeExpr(ExprKind::Unary, at);
        e->text = "not";
        e->args.push_back(parseNot());
        return e;
    }
    return parseComparison();
}

ExprPtr Parser::parseComparison() {
    ExprPtr left = parseAdditive();
    for (;;) {
        const Token& t = peek();
        const uint32_t at = t.offset;
        if (t.kind == TokenKind::Operator) {
            const std::string_view op = t.text(m_source);
            if (op == "=" || op == "<>" || op == "!=" || op == "^=" || op == "<" || op == "<=" || op == ">" ||
                op == ">=") {
                advance();
                if (isKeyword("any") || isKeyword("some") || isKeyword("all"))
                    unsupported("comparison with ANY/ALL");
                std::string norm = (op == "!=" || op == "^=") ? "<>" : std::string(op);
                left = binary(std::move(norm), std::move(left), parseAdditive(), at);
                continue;
            }
            return left;
        }
        bool negated = false;
        size_t ahead = 0;
        if (isKeyword("not")) {
            negated = true;
            ahead = 1;
        }
        if (isKeyword("in", ahead)) {
            m_pos += ahead + 1;
            expectOperator("(");
            if (isSelectStart()) {
                ExprPtr e = makeExpr(ExprKind::InSelect, at);
                e->negated = negated;
                e->args.push_back(std::move(left));
                e->select = parseSelect();
                expectOperator(")");
                left = std::move(e);
            } else {
                ExprPtr e = makeExpr(ExprKind::InList, at);
                e->negated = negated;
                e->args.push_back(std::move(left));
                do {
                    e->args.push_back(parseExpression());
                } while (acceptOperator(","));
                expectOperator(")");
                left = std::move(e);
            }
            continue;
        }
        if (isKeyword("like", ahead)) {
            m_pos += ahead + 1;
            ExprPtr e = makeExpr(ExprKind::Like, at);
            e->negated = negated;
            e->args.push_back(std::move(left));
            e->args.push_back(parseAdditive());
            if (acceptKeyword("escape"))
                e->args.push_back(parseAdditive());
            left = std::move(e);
            continue;
        }
        if (isKeyword("between", ahead)) {
            m_pos += ahead + 1;
            ExprPtr e = makeExpr(ExprKind::Between, at);
            e->negated = negated;
            e->args.push_back(std::move(left));
            e->args.push_back(parseAdditive());
            expectKeyword("and");
            e->args.push_back(parseAdditive());
            left = std::move(e);
            continue;
        }
        if (!negated && isKeyword("is")) {
            advance();
            ExprPtr e = makeExpr(ExprKind::IsNull, at);
            e->negated = acceptKeyword("not");
            expectKeyword("null");
            e->args.push_back(std::move(left));
            left = std::move(e);
            continue;
        }
        return left;
    }
}

ExprPtr Parser::parseAdditive() {
    ExprPtr left = parseMultiplicative();
    for (;;) {
        if (isOperator("+") || isOperator("-") || isOperator("||")) {
            const Token& t = advance();
            left = binary(text(t), std::move(left), parseMultiplicative(), t.offset);
            continue;
        }
        return left;
    }
}

ExprPtr Parser::parseMultiplicative() {
    ExprPtr left = parseUnary();
    for (;;) {
        if (isOperator("*") || isOperator("/")) {
            const Token& t = advance();
            left = binary(text(t), std::move(left), parseUnary(), t.offset);
            continue;
        }
        if (isOperator("%"))
            unsupported("operator %");
        return left;
    }
}

ExprPtr Parser::parseUnary() {
    if (isOperator("-") || isOperator("+")) {
        const Token& t = advance();
        ExprPtr e = makeExpr(ExprKind::Unary, t.offset);
        e->text = text(t);
        e->args.push_back(parseUnary());
        return e;
    }
    if (isKeyword("prior")) {
        const uint32_t at = advance().offset;
        ExprPtr e = makeExpr(ExprKind::Unary, at);
        e->text = "prior";
        e->args.push_back(parseUnary());
        return e;
    }
    return parsePrimary();
}

ExprPtr Parser::parsePrimary() {
    const Token& t = peek();
    switch (t.kind) {
    case TokenKind::String: {
        ExprPtr e = makeExpr(ExprKind::String, t.offset);
        e->literal = literalOrdinal();
        e->text = unquote(m_source, t);
        advance();
        return e;
    }
    case TokenKind::Number: {
        ExprPtr e = makeExpr(ExprKind::Number, t.offset);
        e->literal = literalOrdinal();
        e->text = text(t);
        advance();
        return e;
    }
    case TokenKind::Bind: {
        ExprPtr e = makeExpr(ExprKind::Bind, t.offset);
        e->text = lowerText(t).substr(1);
        advance();
        return e;
    }
    case TokenKind::Operator:
        if (isOperator("("))
            return parseParenthesised();
        fail("expected an expression");
    case TokenKind::Identifier:
    case TokenKind::QuotedIdentifier:
        return parseIdentifierExpression();
    case TokenKind::End:
        break;
    }
    fail("expected an expression");
}

ExprPtr Parser::parseParenthesised() {
    const uint32_t at = advance().offset; // (
    if (isSelectStart()) {
        ExprPtr e = makeExpr(ExprKind::Subquery, at);
        e->select = parseSelect();
        expectOperator(")");
        return e;
    }
    ExprPtr first = parseExpression();
    if (acceptOperator(")")) {
        ExprPtr e = makeExpr(ExprKind::Paren, at);
        e->args.push_back(std::move(first));
        return e;
    }
    ExprPtr e = makeExpr(ExprKind::Tuple, at);
    e->args.push_back(std::move(first));
    while (acceptOperator(","))
        e->args.push_back(parseExpression());
    expectOperator(")");
    return e;
}

ExprPtr Parser::parseIdentifierExpression() {
    const Token& t = peek();
    const uint32_t at = t.offset;
    if (t.kind == TokenKind::Identifier) {
        if (isKeyword("null")) {
            advance();
            return makeExpr(ExprKind::Null, at);
        }
        if (isKeyword("case"))
            return parseCase();
        if (isKeyword("exists") || (isKeyword("not") && isKeyword("exists", 1))) {
            ExprPtr e = makeExpr(ExprKind::Exists, at);
            e->negated = acceptKeyword("not");
            advance(); // exists
            expectOperator("(");
            e->select = parseSelect();
            expectOperator(")");
            return e;
        }
        if (isKeyword("rownum")) {
            advance();
            return makeExpr(ExprKind::Rownum, at);
        }
        if (isKeyword("sysdate")) {
            advance();
            return makeExpr(ExprKind::Sysdate, at);
        }
        if (isKeyword("systimestamp")) {
            advance();
            return makeExpr(ExprKind::Systimestamp, at);
        }
        if (isKeyword("level") || isKeyword("rowid"))
            unsupported(lowerText(t) == "level" ? "LEVEL" : "ROWID");
        if (isKeyword("date") && peek(1).kind == TokenKind::String)
            unsupported("DATE literal");
        if (isKeyword("interval"))
            unsupported("INTERVAL");
        if (isReservedWord(lowerText(t)))
            fail("expected an expression");
    }
    std::vector<std::string> parts{parseName()};
    while (isOperator(".")) {
        advance();
        if (isOperator("*")) {
            advance();
            ExprPtr e = makeExpr(ExprKind::Star, at);
            e->qualifier = parts.front();
            for (size_t i = 1; i < parts.size(); ++i)
                e->qualifier += "." + parts[i];
            return e;
        }
        parts.push_back(parseName());
    }
    if (isOperator("(")) {
        std::string qualifier;
        for (size_t i = 0; i + 1 < parts.size(); ++i)
            qualifier += (i ? "." : "") + parts[i];
        return parseFunctionCall(std::move(qualifier), parts.back(), at);
    }
    if (parts.size() == 2 && (lowerAscii(parts[1]) == "nextval" || lowerAscii(parts[1]) == "currval")) {
        ExprPtr e = makeExpr(ExprKind::Sequence, at);
        e->text = lowerAscii(parts[0]);
        e->next = lowerAscii(parts[1]) == "nextval";
        return e;
    }
    ExprPtr e = makeExpr(ExprKind::Column, at);
    e->text = parts.back();
    for (size_t i = 0; i + 1 < parts.size(); ++i)
        e->qualifier += (i ? "." : "") + parts[i];
    // The lexer makes one token of "(+)", blanks inside included.
    if (peek().kind == TokenKind::Operator && peek().length > 1 && peek().text(m_source).front() == '(') {
        advance();
        e->outer = true;
    }
    return e;
}

ExprPtr Parser::parseFunctionCall(std::string qualifier, std::string name, uint32_t at) {
    ExprPtr e = makeExpr(ExprKind::Function, at);
    e->qualifier = std::move(qualifier);
    e->text = std::move(name);
    expectOperator("(");
    if (acceptOperator("*")) {
        e->star = true;
    } else if (!isOperator(")")) {
        if (acceptKeyword("distinct") || acceptKeyword("unique"))
            e->distinct = true;
        else
            acceptKeyword("all");
        do {
            e->args.push_back(parseExpression());
        } while (acceptOperator(","));
    }
    expectOperator(")");
    if (isKeyword("over"))
        unsupported("analytic function " + e->text + "() OVER");
    if (isKeyword("within"))
        unsupported("WITHIN GROUP");
    if (isKeyword("keep"))
        unsupported("KEEP");
    return e;
}

ExprPtr Parser::parseCase() {
    ExprPtr e = makeExpr(ExprKind::Case, advance().offset);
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
