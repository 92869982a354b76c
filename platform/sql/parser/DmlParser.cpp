/*
 * Reads INSERT, UPDATE and DELETE into their nodes, and the parenthesised name lists that the DDL
 * uses as well. Each statement function consumes its own leading keyword, then the table, an
 * optional alias and the clauses in their fixed order. Whatever follows the last clause is left
 * unread for parseStatement to refuse.
 */
#include "platform/sql/parser/Parser.h"

namespace mavu::sql {

namespace {

// Keeps what follows the last dot: "s.t.col" and "col" both give "col".
std::string unqualified(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

} // namespace

std::vector<std::string> Parser::parseNameList() {
    std::vector<std::string> names;
    expectOperator("(");
    do {
        names.push_back(unqualified(parseQualifiedName()));
    } while (acceptOperator(","));
    expectOperator(")");
    return names;
}

ast::Insert Parser::parseInsert() {
    expectKeyword("insert");
    // Checked before INTO is expected, so that the error names the construct instead of a missing
    // word.
    if (isKeyword("all") || isKeyword("first"))
        unsupported("multi-table INSERT");
    expectKeyword("into");
    ast::Insert ins;
    ins.table = parseQualifiedName();
    // parseName accepts reserved words too, so the words that may start the next clause have to be
    // ruled out by hand.
    if (peek().kind == TokenKind::Identifier && !isKeyword("values") && !isKeyword("select") && !isKeyword("with"))
        parseName(); // a table alias: Oracle allows it, nothing refers to it
    // An opening parenthesis may begin the column list or a query; isSelectStart decides. Without
    // a list, columns stays empty.
    if (isOperator("(") && !isSelectStart())
        ins.columns = parseNameList();
    if (acceptKeyword("values")) {
        expectOperator("(");
        do {
            ins.values.push_back(parseExpression());
        } while (acceptOperator(","));
        expectOperator(")");
    } else if (isSelectStart()) {
        ins.select = parseSelect();
    } else {
        fail("expected VALUES or SELECT");
    }
    return ins;
}

ast::Update Parser::parseUpdate() {
    expectKeyword("update");
    ast::Update upd;
    upd.table = parseQualifiedName();
    if (!isKeyword("set"))
        upd.alias = parseName();
    expectKeyword("set");
    do {
        ast::Assignment a;
        // `set (a, b) = (select ...)` makes one assignment with two columns and a single value,
        // while `set a = 1, b = 2` makes two assignments.
        if (isOperator("(")) {
            a.columns = parseNameList();
        } else {
            a.columns.push_back(unqualified(parseQualifiedName()));
        }
        expectOperator("=");
        a.value = parseExpression();
        upd.set.push_back(std::move(a));
    } while (acceptOperator(","));
    if (acceptKeyword("where"))
        upd.where = parseExpression();
    return upd;
}

ast::Delete Parser::parseDelete() {
    expectKeyword("delete");
    acceptKeyword("from"); // Oracle lets FROM out
    ast::Delete del;
    del.table = parseQualifiedName();
    // RETURNING is kept from being read as an alias, so that rejectUnsupportedAfterStatement can
    // report it by name.
    if (peek().kind == TokenKind::Identifier && !isKeyword("where") && !isKeyword("returning"))
        del.alias = parseName();
    if (acceptKeyword("where"))
        del.where = parseExpression();
    return del;
}

} // namespace mavu::sql
