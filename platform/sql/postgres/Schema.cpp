// The schema's Oracle DDL as PostgreSQL DDL.
#include "platform/sql/postgres/Schema.h"

#include <algorithm>
#include <span>
#include <variant>

#include "platform/sql/ScriptStatements.h"
#include "platform/sql/SqlError.h"
#include "platform/sql/emit/Emitter.h"
#include "platform/sql/lexer/Lexer.h"
#include "platform/sql/parser/ColumnType.h"
#include "platform/sql/parser/Parser.h"

namespace mavu::sql::postgres {

namespace {

// Declared noreturn because literal ends in this call and has no value to return after it.
[[noreturn]] void unsupported(const std::string& what) {
    throw UnsupportedSql(QString::fromStdString(what));
}

// Changes a to z alone and ignores the locale, so the bytes of a UTF-8 character pass through
// unchanged.
std::string upperAscii(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
    return s;
}

// Lower case is what PostgreSQL folds an unquoted name to, so a view's select, copied without
// quotes, still finds these tables and columns. The quotes let a reserved word serve as a name.
std::string name(std::string_view identifier) {
    return '"' + lowerAscii(identifier) + '"';
}

// Gives a comma-separated list in the order given, which matters for keys, index columns and the
// pairing of inserted values; an empty list gives an empty string.
std::string names(const std::vector<std::string>& identifiers) {
    std::string out;
    for (const std::string& identifier : identifiers)
        out += (out.empty() ? "" : ", ") + name(identifier);
    return out;
}

/// One statement of a script: its text without the ';' and its tokens.
struct ParsedStatement {
    // A view of text held elsewhere: a visitor must not keep it after it returns.
    std::string_view text;
    // Their offsets count from the start of text, not of the whole script; createView cuts the
    // select out by them.
    std::vector<Token> tokens;
    ast::StatementNode node;
};

// Parses and visits one statement at a time in script order, so a syntax error in a later
// statement is raised after the earlier ones were visited.
template <typename Visit> void forEachStatement(std::string_view script, Visit visit) {
    for (const ScriptStatement& statement : splitStatements(script, true).statements) {
        std::vector<Token> tokens = tokenize(statement.text);
        while (!tokens.empty() && (tokens.back().kind == TokenKind::End || (tokens.back().kind == TokenKind::Operator &&
                                                                            tokens.back().text(statement.text) == ";")))
            tokens.pop_back();
        // A statement of nothing but ';' has no tokens left here and is not given to the parser.
        if (tokens.empty())
            continue;
        Parser parser(statement.text, tokens);
        // The tokens are copied, not moved: the braces evaluate from left to right, so a move
        // would empty the vector before parseStatement runs.
        ParsedStatement parsed{statement.text, tokens, parser.parseStatement()};
        // Passed as a modifiable object, so that schemaTables can move the node out of it.
        visit(parsed);
    }
}

/// The column's type; a text column also gets the check of its length in GBK bytes.
std::string columnType(const std::string& table, const ast::ColumnDef& c) {
    // The qualification is needed: inside this namespace the two-argument columnType hides the
    // parser's function of the same name.
    const ColumnType type = mavu::sql::columnType(c.type);
    // Oracle's INTEGER is a NUMBER of 38 digits; PostgreSQL's own integer has 32 bits and would
    // refuse larger values.
    if (type.name == "integer")
        return "numeric(38)";
    // number(16,4) becomes numeric(16,4). Without a size the column stays plain numeric, which
    // does not round to a scale.
    if (type.name == "number")
        return type.hasSize ? "numeric(" + std::to_string(type.size) + "," + std::to_string(type.scale) + ")"
                            : "numeric";
    // An Oracle date carries a time to the second, which PostgreSQL's date type would drop.
    if (type.name == "date")
        return "timestamp(0)";
    // PostgreSQL's char drops trailing blanks when read as text; Oracle keeps a blank value. One
    // character has no padding, so varchar(1) holds Oracle's char(1) exactly.
    const int64_t bytes = type.name == "char" && !type.hasSize ? 1 : type.size;
    if (type.name == "char" && bytes > 1)
        unsupported("column type " + c.type + " (char of more than one character)");
    // A type not handled above is treated as text and needs a length for its varchar.
    if (bytes < 1)
        unsupported("column type " + c.type + " without a length");
    // The GBK length is at most the UTF-8 length: the plain comparison settles most values.
    const std::string column = name(c.name);
    // The one number limits characters in varchar(n) and bytes in the check. A character takes at
    // least one byte, so varchar never refuses a value that the check would accept. For
    // varchar2(10), five Chinese characters are 15 bytes in UTF-8 but 10 in GBK: the plain
    // comparison fails and check_length decides.
    const std::string maximum = std::to_string(bytes);
    return "varchar(" + maximum + ") CHECK (octet_length(" + column + ") <= " + maximum + " OR mavu.check_length(" +
           column + ", " + maximum + ", " + quoteText(upperAscii(table) + "." + upperAscii(c.name)) + "))";
}

/// A default or an inserted value: a literal, a negative number or sysdate.
std::string literal(const ast::Expr& e) {
    // The result is SQL text that createTable puts after DEFAULT and insert puts into VALUES.
    switch (e.kind) {
    case ast::ExprKind::Number:
        // The digits go out as written; a detour through double could change a long decimal.
        return e.text;
    case ast::ExprKind::String:
        // Oracle stores '' as NULL, while PostgreSQL would keep an empty string apart from it.
        return e.text.empty() ? "NULL" : quoteText(e.text);
    case ast::ExprKind::Null:
        return "NULL";
    case ast::ExprKind::Sysdate:
        // Whole seconds and no time zone, like the timestamp(0) columns. PostgreSQL fixes this
        // time at the start of the transaction, so rows of one transaction get the same default.
        return "localtimestamp(0)";
    case ast::ExprKind::Unary:
        // Accepts a minus directly before a number, as in -1; a minus before anything else leaves
        // the switch and is refused.
        if (e.text == "-" && e.args[0]->kind == ast::ExprKind::Number)
            return "-" + e.args[0]->text;
        break;
    default:
        break;
    }
    unsupported("a value other than a literal or sysdate");
}

// The column checks call mavu.check_length, so the text of libraryText has to run before this one.
std::string createTable(const ast::CreateTable& s) {
    std::string out = "CREATE TABLE " + name(s.name) + " (";
    for (size_t i = 0; i < s.columns.size(); ++i) {
        const ast::ColumnDef& c = s.columns[i];
        out += (i ? ",\n    " : "\n    ") + name(c.name) + " " + columnType(s.name, c);
        if (c.defaultValue)
            out += " DEFAULT " + literal(*c.defaultValue);
        if (c.notNull)
            out += " NOT NULL";
        if (c.primaryKey)
            out += " PRIMARY KEY";
    }
    // A key declared at table level may span several columns and keeps its constraint name if the
    // script gives one; otherwise PostgreSQL picks a name. A key on a single column definition was
    // written in the loop above.
    if (!s.primaryKey.empty())
        out += (s.primaryKeyName.empty() ? ",\n    " : ",\n    CONSTRAINT " + name(s.primaryKeyName) + " ") +
               "PRIMARY KEY (" + names(s.primaryKey) + ")";
    out += "\n);\n";
    // A char column is a varchar on the server: its comment keeps the type for the dictionary views.
    for (const ast::ColumnDef& c : s.columns)
        if (mavu::sql::columnType(c.type).name == "char")
            out += "COMMENT ON COLUMN " + name(s.name) + "." + name(c.name) + " IS 'CHAR';\n";
    return out;
}

std::string createIndex(const ast::CreateIndex& s) {
    return std::string(s.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + name(s.name) + " ON " + name(s.table) +
           " (" + names(s.columns) + ");\n";
}

// A missing bound is spelled out as NO MINVALUE or NO MAXVALUE, which means PostgreSQL's default
// for the direction: an ascending sequence then starts its range at 1.
std::string createSequence(const ast::CreateSequence& s) {
    return "CREATE SEQUENCE " + name(s.name) + " START WITH " + std::to_string(s.start) + " INCREMENT BY " +
           std::to_string(s.increment) + (s.hasMin ? " MINVALUE " + std::to_string(s.minValue) : " NO MINVALUE") +
           (s.hasMax ? " MAXVALUE " + std::to_string(s.maxValue) : " NO MAXVALUE") +
           (s.cycle ? " CYCLE" : " NO CYCLE") + ";\n";
}

/// Rows of the schema's own tables (message codes and the like): literal values.
std::string insert(const ast::Insert& s) {
    // Without column names the values would depend on the table's column order, and a select would
    // need translation, so both are refused.
    if (s.select || s.columns.empty())
        unsupported("an insert into " + s.table + " other than of literal values into named columns");
    std::string values;
    for (const ast::ExprPtr& value : s.values)
        values += (values.empty() ? "" : ", ") + literal(*value);
    return "INSERT INTO " + name(s.table) + " (" + names(s.columns) + ") VALUES (" + values + ");\n";
}

/// The view with its select as written: a select of the schema's views reads the same in both dialects.
std::string createView(const ast::CreateView& s, const ParsedStatement& statement) {
    // The first AS ends the view's header; an AS before a column alias comes later. A parsed
    // create view has one, so the result is used without a test for the end.
    const auto as = std::find_if(statement.tokens.begin(), statement.tokens.end(), [&](const Token& t) {
        return t.kind == TokenKind::Identifier && lowerAscii(t.text(statement.text)) == "as";
    });
    // Starts right after AS, so the white space that follows it in the script is kept and none is
    // added below.
    const size_t from = as->offset + as->length;
    // Ends with the last token. forEachStatement has already removed the ';', so exactly one is
    // written back.
    const size_t to = statement.tokens.back().offset + statement.tokens.back().length;
    return "CREATE VIEW " + name(s.name) + " AS" + std::string(statement.text.substr(from, to - from)) + ";\n";
}

} // namespace

// Keeps the script's order. Statements of other kinds are still parsed, then passed over rather
// than refused as in schemaText.
std::vector<ast::CreateTable> schemaTables(std::string_view oracleScript) {
    std::vector<ast::CreateTable> tables;
    forEachStatement(oracleScript, [&](ParsedStatement& statement) {
        if (auto* table = std::get_if<ast::CreateTable>(&statement.node))
            tables.push_back(std::move(*table));
    });
    return tables;
}

// The output keeps the script's order, so a table must stand before its indexes, views and rows
// there. An unsupported statement throws, and the caller gets no partial text.
std::string schemaText(std::string_view oracleScript) {
    std::string out;
    forEachStatement(oracleScript, [&](const ParsedStatement& statement) {
        if (const auto* table = std::get_if<ast::CreateTable>(&statement.node))
            out += createTable(*table);
        else if (const auto* index = std::get_if<ast::CreateIndex>(&statement.node))
            out += createIndex(*index);
        else if (const auto* sequence = std::get_if<ast::CreateSequence>(&statement.node))
            out += createSequence(*sequence);
        else if (const auto* view = std::get_if<ast::CreateView>(&statement.node))
            out += createView(*view, statement);
        else if (const auto* row = std::get_if<ast::Insert>(&statement.node))
            out += insert(*row);
        else
            unsupported("a schema statement other than create table, index, sequence, view or insert: " +
                        std::string(statement.text.substr(0, 60)));
    });
    return out;
}

} // namespace mavu::sql::postgres
