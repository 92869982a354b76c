#include "platform/sql/translate/Translator.h"

#include <charconv>

#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/parser/Parser.h"
#include "platform/sql/translate/Passes.h"

namespace mavu::sql {

namespace {

/// The statement's tokens without the End token and without trailing ';'.
std::span<const Token> withoutEnd(std::string_view source, std::span<const Token> tokens) {
    while (!tokens.empty() &&
           (tokens.back().kind == TokenKind::End ||
            (tokens.back().kind == TokenKind::Operator && tokens.back().text(source) == ";")))
        tokens = tokens.first(tokens.size() - 1);
    return tokens;
}

void translateRow(std::vector<ast::ExprPtr>& values, PassContext& ctx) {
    std::vector<ast::Expr*> row;
    for (ast::ExprPtr& v : values) {
        translateExpressionTree(v, ctx);
        row.push_back(v.get());
    }
    translateSequences(row, ctx);
}

/// Oracle evaluates an UPDATE on the table as it was when the statement began; SQLite's sub-selects
/// in SET would see the rows the statement has already changed. Those reading the updated table
/// read a copy taken before the first change instead.
void readSnapshotInSet(ast::Update& upd) {
    const std::string table = lowerAscii(upd.table);
    for (ast::Assignment& a : upd.set)
        forEachSubselect(*a.value, [&](ast::Select& s) {
            forEachTableRef(s, [&](ast::TableRef& r) {
                if (r.view || !r.emittedSource.empty() || lowerAscii(r.name) != table)
                    return;
                if (r.alias.empty())
                    r.alias = r.name;
                r.name = "mavu_snapshot";
                upd.snapshot = true;
            });
        });
}

}  // namespace

Value literalValue(std::string_view source, const Token& t) {
    if (t.kind == TokenKind::String)
        return Value::text(unquote(source, t));
    const std::string_view text = t.text(source);
    const char* end = text.data() + text.size();
    int64_t i = 0;
    if (const auto r = std::from_chars(text.data(), end, i); r.ec == std::errc() && r.ptr == end)
        return Value::integer(i);
    double d = 0;
    std::from_chars(text.data(), end, d);
    return Value::real(d);
}

bool isLiftedStatement(std::string_view source, std::span<const Token> tokens) {
    return !tokens.empty() && (isWord(source, tokens[0], "insert") || isWord(source, tokens[0], "update") ||
                               isWord(source, tokens[0], "delete"));
}

Shape shapeOf(std::string_view source, std::span<const Token> tokens) {
    tokens = withoutEnd(source, tokens);
    Shape shape;
    if (!isLiftedStatement(source, tokens)) {
        shape.key = std::string(source);
        return shape;
    }
    shape.lifted = true;
    shape.key.reserve(size_t(tokens.back().offset + tokens.back().length - tokens.front().offset) + tokens.size());
    for (const Token& t : tokens) {
        if (t.kind == TokenKind::String || t.kind == TokenKind::Number) {
            shape.key.append(" ?", 2);
        } else {
            shape.key.push_back(' ');
            shape.key.append(source.data() + t.offset, t.length);
        }
    }
    return shape;
}

Statement translateStatement(std::string_view source, std::span<const Token> tokens, const Catalog& catalog) {
    tokens = withoutEnd(source, tokens);
    const bool lift = isLiftedStatement(source, tokens);
    Parser parser(source, tokens);
    ast::StatementNode node = parser.parseStatement();

    Statement out;
    Emitter emitter(source, catalog, lift);
    PassContext ctx{emitter, catalog, out};
    if (auto* s = std::get_if<std::shared_ptr<ast::Select>>(&node)) {
        out.kind = StatementKind::Select;
        translateSelect(**s, ctx);
    } else if (auto* ins = std::get_if<ast::Insert>(&node)) {
        out.kind = StatementKind::Insert;
        translateRow(ins->values, ctx);
        if (ins->select)
            translateSelect(*ins->select, ctx);
    } else if (auto* upd = std::get_if<ast::Update>(&node)) {
        out.kind = StatementKind::Update;
        std::vector<ast::Expr*> row;
        for (ast::Assignment& a : upd->set) {
            translateExpressionTree(a.value, ctx);
            translateRownumCounter(a.value, ctx);
            row.push_back(a.value.get());
        }
        translateSequences(row, ctx);
        readSnapshotInSet(*upd);
        translateExpressionTree(upd->where, ctx);
        translateRownumCondition(upd->where, ctx);
    } else if (auto* del = std::get_if<ast::Delete>(&node)) {
        out.kind = StatementKind::Delete;
        translateExpressionTree(del->where, ctx);
        translateRownumCondition(del->where, ctx);
    } else if (auto* view = std::get_if<ast::CreateView>(&node)) {
        out.kind = StatementKind::Ddl;
        translateSelect(*view->select, ctx);
    } else if (std::holds_alternative<ast::Truncate>(node)) {
        out.kind = StatementKind::Truncate;
    } else {
        out.kind = StatementKind::Ddl;
    }
    out.sqlite = emitter.statement(node);
    if (lift) {
        for (const Token& t : tokens)
            if (t.kind == TokenKind::String || t.kind == TokenKind::Number)
                ++out.liftedCount;
    }
    return out;
}

std::string translateExpression(std::string_view source, std::span<const Token> tokens, const Catalog& catalog) {
    tokens = withoutEnd(source, tokens);
    Parser parser(source, tokens);
    ast::ExprPtr e = parser.parseStandaloneExpression();
    Statement out;
    Emitter emitter(source, catalog, false);
    PassContext ctx{emitter, catalog, out};
    translateExpressionTree(e, ctx);
    return emitter.expr(*e);
}

bool isBlock(std::string_view source, std::span<const Token> tokens) {
    return !tokens.empty() && (isWord(source, tokens[0], "begin") || isWord(source, tokens[0], "declare"));
}

}  // namespace mavu::sql
