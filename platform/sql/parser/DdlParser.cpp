// The DDL of schema files and the administrator's shell: tables, indexes, sequences, views.
#include "platform/sql/parser/Parser.h"

#include "platform/sql/lexer/Lexer.h"

#include <QString>

namespace mavu::sql {

namespace {

// Changes ASCII letters only, independent of the locale; bytes of other characters pass through as
// they are.
std::string toUpper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

} // namespace

ast::StatementNode Parser::parseCreate() {
    expectKeyword("create");
    // OR REPLACE is read before the kind of object is known and leaves no mark in the node.
    if (acceptKeyword("or"))
        expectKeyword("replace");
    if (acceptKeyword("table"))
        return parseCreateTable();
    // UNIQUE can only be followed by INDEX here, so both index forms share parseCreateIndex and
    // differ in the flag alone.
    if (acceptKeyword("unique")) {
        expectKeyword("index");
        return parseCreateIndex(true);
    }
    if (acceptKeyword("index"))
        return parseCreateIndex(false);
    if (acceptKeyword("sequence"))
        return parseCreateSequence();
    if (acceptKeyword("view")) {
        ast::CreateView view;
        view.name = parseQualifiedName();
        expectKeyword("as");
        view.select = parseSelect();
        return view;
    }
    // Raises an error naming the word after CREATE; control does not come back, which is why no
    // return follows.
    unsupported("CREATE " + toUpper(lowerText(peek())));
}

ast::CreateTable Parser::parseCreateTable() {
    ast::CreateTable table;
    table.name = parseQualifiedName();
    expectOperator("(");
    do {
        // An entry is either a table-level primary key or a column. The constraint's name comes
        // before the word that tells which, so it is kept until PRIMARY is seen.
        std::string constraint;
        if (acceptKeyword("constraint"))
            constraint = parseName();
        if (acceptKeyword("primary")) {
            expectKeyword("key");
            table.primaryKey = parseNameList();
            table.primaryKeyName = std::move(constraint);
            // In a do-while loop, continue jumps to the condition, so the comma after the key is
            // still consumed and the next entry read.
            continue;
        }
        ast::ColumnDef col;
        col.name = parseName();
        const std::string type = lowerAscii(parseName());
        if (type != "number" && type != "varchar2" && type != "char" && type != "date" && type != "integer" &&
            type != "nvarchar2" && type != "varchar")
            unsupported("column type " + toUpper(type));
        // The type is rebuilt in one fixed spelling whatever the source's case and blanks:
        // `number( 18, 2 )` becomes "NUMBER(18,2)".
        col.type = toUpper(type);
        if (acceptOperator("(")) {
            col.type.append(1, '(').append(text(advance()));
            if (acceptOperator(","))
                col.type.append(1, ',').append(text(advance()));
            if (!acceptKeyword("byte"))
                acceptKeyword("char"); // varchar2(n char): the length unit does not matter here
            expectOperator(")");
            col.type += ")";
        }
        // Column options may come in any order and repeat; of NULL and NOT NULL the later one
        // wins. The loop ends at the first other word, which must then be a comma or the closing
        // parenthesis.
        for (;;) {
            if (acceptKeyword("default")) {
                // The arithmetic level stops before words it has no use for: in `default 0 not
                // null` it reads 0 and leaves `not null` to the next rounds of this loop.
                col.defaultValue = parseArithmetic();
            } else if (acceptKeyword("not")) {
                expectKeyword("null");
                col.notNull = true;
            } else if (acceptKeyword("null")) {
                col.notNull = false;
            } else if (acceptKeyword("primary")) {
                expectKeyword("key");
                // A key given on the column is marked on that column only; table.primaryKey is
                // filled by the table-level form alone, so a reader of the node has to look at
                // both.
                col.primaryKey = true;
            } else {
                break;
            }
        }
        table.columns.push_back(std::move(col));
    } while (acceptOperator(","));
    expectOperator(")");
    return table;
}

ast::CreateIndex Parser::parseCreateIndex(bool unique) {
    ast::CreateIndex index;
    index.unique = unique;
    index.name = parseQualifiedName();
    expectKeyword("on");
    index.table = parseQualifiedName();
    // Each entry must be a plain name, since parseNameList reads no expressions; at least one is
    // required.
    index.columns = parseNameList();
    return index;
}

long long Parser::parseSignedInteger() {
    // The sign is a token of its own and is read first, so `-5` arrives here as '-' and 5.
    const bool negative = acceptOperator("-");
    const Token& t = peek();
    if (t.kind != TokenKind::Number)
        fail("expected a number");
    advance();
    const long long v = QString::fromUtf8(t.text(m_source).data(), qsizetype(t.length)).toLongLong();
    return negative ? -v : v;
}

ast::CreateSequence Parser::parseCreateSequence() {
    ast::CreateSequence seq;
    // Lower-cased because nameExpression also lower-cases the sequence in `seq.nextval`, so that
    // both spellings agree.
    seq.name = lowerAscii(parseQualifiedName());
    bool startGiven = false;
    // Options are taken in any order until a word that is none of them; that word is left for the
    // check after the statement.
    for (;;) {
        if (acceptKeyword("start")) {
            expectKeyword("with");
            seq.start = parseSignedInteger();
            startGiven = true;
        } else if (acceptKeyword("increment")) {
            expectKeyword("by");
            seq.increment = parseSignedInteger();
        } else if (acceptKeyword("minvalue")) {
            seq.hasMin = true;
            seq.minValue = parseSignedInteger();
        } else if (acceptKeyword("maxvalue")) {
            seq.hasMax = true;
            seq.maxValue = parseSignedInteger();
        } else if (acceptKeyword("cache")) {
            // The cache size is read to get past it and then dropped.
            parseSignedInteger();
        } else if (acceptKeyword("cycle")) {
            seq.cycle = true;
        } else if (!(acceptKeyword("nocache") || acceptKeyword("nocycle") || acceptKeyword("noorder") ||
                     acceptKeyword("order") || acceptKeyword("nominvalue") || acceptKeyword("nomaxvalue"))) {
            break;
        }
    }
    // Waits until all options are read, because MINVALUE and INCREMENT may follow in either order.
    // `increment by 5 minvalue 10` without START WITH starts at 10; an explicit start is kept.
    if (!startGiven && seq.hasMin && seq.increment > 0)
        seq.start = seq.minValue;
    return seq;
}

} // namespace mavu::sql
