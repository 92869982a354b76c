/*
 * Parses filter texts and compares the resulting trees with expected ones. The table-driven cases
 * pass a text and the typeOf callback to the parser, then flatten the tree through shape(), so
 * that precedence, nesting and operand order show up in one string. That string leaves out data
 * types, so a separate test reads them from the nodes. The same test feeds in broken texts, which
 * must throw from the constructor.
 */
#include "platform/qmdb/QmExprParser.h"

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "tests/support/LabelledCase.h"

namespace {

using namespace mavu::qmdb;
using testsupport::byLabel;
using testsupport::LabelledCase;

// Prints a parse tree in prefix form, so a case states the whole shape in one line.
QString shape(const TExprNode& node) {
    // The operator's enum value is the index into this table, so both must keep the same order:
    // not is at 0 and mod at 15. An operator inserted into the enum shifts the names after it.
    static const char* const names[] = {
        "not", "and", "or", "=", "<>", ">", "<", ">=", "<=", "like", "in", "+", "-", "*", "/", "mod"};
    switch (node.Kind) {
    case TExprNodeKind::enField:
        return u'[' + node.FieldName + u']';
    case TExprNodeKind::enConst:
        return u'\'' + node.Value + u'\'';
    case TExprNodeKind::enOperator:
        break;
    }
    QStringList parts{QString::fromUtf8(names[static_cast<int>(node.Operator)])};
    // An absent operand adds nothing, so a node with one operand prints as "(not x)" without a
    // gap.
    if (node.Left) {
        parts.append(shape(*node.Left));
    }
    if (node.Right) {
        parts.append(shape(*node.Right));
    }
    for (const auto& arg : node.Args) {
        parts.append(shape(*arg));
    }
    return u'(' + parts.join(u' ') + u')';
}

// Names other than these two are of unknown type, and texts on [a], [b] and [c] must still parse.
TFieldType typeOf(const QString& name) {
    return name == u"l_id" ? ftInteger : (name == u"vc_code" ? ftString : ftUnknown);
}

struct ParseCase : LabelledCase {
    const char* text;
    const char* shape;
};

class Parsing : public testing::TestWithParam<ParseCase> {};

TEST_P(Parsing, BuildsTheTree) {
    const TQmExprParser parser(QString::fromUtf8(GetParam().text), typeOf);
    EXPECT_EQ(shape(parser.Root()), QString::fromUtf8(GetParam().shape));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Parsing,
    testing::Values(ParseCase{{"locate_term"}, "[vc_code]='ab*'", "(= [vc_code] 'ab*')"},
                    ParseCase{{"is_null_is_empty_text"}, "[vc_code] IS NULL", "(= [vc_code] '')"},
                    ParseCase{{"is_not_null"}, "vc_code is not null", "(<> [vc_code] '')"},
                    ParseCase{{"and_binds_before_or"},
                              "[a]=1 or [b]=2 and [c]=3",
                              "(or (= [a] '1') (and (= [b] '2') (= [c] '3')))"},
                    ParseCase{{"not_and_parentheses"}, "not ([a]<>1)", "(not (<> [a] '1'))"},
                    ParseCase{{"arithmetic_precedence"}, "l_id + 2 * 3 >= 7", "(>= (+ [l_id] (* '2' '3')) '7')"},
                    ParseCase{{"mod_and_division"},
                              "l_id mod 2 = 1 and l_id / 2 < 3",
                              "(and (= (mod [l_id] '2') '1') (< (/ [l_id] '2') '3'))"},
                    ParseCase{{"like_and_in"},
                              "vc_code like '60%' or l_id in (1, 2)",
                              "(or (like [vc_code] '60%') (in [l_id] '1' '2'))"},
                    ParseCase{{"doubled_quote"}, "[vc_code]='o''k'", "(= [vc_code] 'o'k')"}),
    byLabel);

TEST(Parsing, ReportsFieldTypesAndRefusesBrokenTexts) {
    const TQmExprParser parser(QStringLiteral("l_id = 1.5"), typeOf);
    EXPECT_EQ(parser.Root().Left->DataType, ftInteger);
    EXPECT_EQ(parser.Root().Right->DataType, ftFloat);
    // In turn: no right operand, an unclosed quote, an unclosed parenthesis, a value left over
    // after a complete expression, and "is" followed by something other than null.
    for (const char* broken : {"[a] = ", "[a] = 'open", "(l_id = 1", "l_id = 1 2", "[a] is 3"}) {
        EXPECT_THROW(TQmExprParser(QString::fromUtf8(broken), typeOf), MavuError) << broken;
    }
}

} // namespace
