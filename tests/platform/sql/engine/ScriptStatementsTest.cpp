/*
 * Feeds whole scripts to splitStatements and checks how they are cut up. Each table row goes
 * through one parameterised test, which compares the text of the statements, the line each one
 * starts on, and the tail that was not consumed. The tail matters to a caller that reads input
 * piece by piece: it has to be kept and given again with more lines after it. Rows differ in
 * whether the input is complete and in whether some words are taken as commands that end with
 * their line.
 */
#include "platform/sql/ScriptStatements.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/support/LabelledCase.h"

using namespace mavu::sql;

namespace {

// One script and the split expected of it. The label base comes first in the aggregate, which is
// why each row opens with its own inner braces.
struct SplitCase : testsupport::LabelledCase {
    const char* script;
    // True says that no more input follows, so an unfinished tail becomes a last statement; false
    // leaves that tail unconsumed. The script "begin\n  null;\n" gives one statement with true,
    // and none with false.
    bool atEnd;
    // Lines count from 1 within the script, and several statements can share one: in the first row
    // both the second and the third statement carry the number 2.
    std::vector<std::string> statements; ///< "line: text"
    const char* left;                    ///< what is left for more lines to finish
    bool lineCommands = false;           ///< print and variable are line commands
};

// Written in lower case, yet a row with PRINT in capitals expects a command too, so the words are
// matched without regard to case.
constexpr std::string_view kLineCommands[] = {"print", "variable"};

class ScriptStatementsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ScriptStatementsTest, SplitsAsSqlPlusReads) {
    const SplitCase& c = GetParam();
    const std::string_view script(c.script);
    // An empty span of command words turns line commands off; print is then ordinary SQL that may
    // run on to the next line.
    const ScriptStatements read = splitStatements(
        script, c.atEnd, c.lineCommands ? std::span(kLineCommands) : std::span<const std::string_view>());
    // Line and text are joined into one string per statement, so that a failure prints readable
    // lists and a wrong line number shows up beside its text.
    std::vector<std::string> statements;
    for (const ScriptStatement& s : read.statements)
        statements.push_back(std::to_string(s.line) + ": " + std::string(s.text));
    EXPECT_EQ(statements, c.statements);
    // The consumed count is an offset into the script. Equal to the script's length it gives an
    // empty tail; beyond that length substr would throw.
    EXPECT_EQ(std::string(script.substr(read.consumed)), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptStatementsTest,
    ::testing::Values(
        SplitCase{{"StatementsEndAtTheirSemicolon"},
                  "select 1 from dual;\nselect 2 from dual; select 3 from dual;\n",
                  true,
                  {"1: select 1 from dual;", "2: select 2 from dual;", "2: select 3 from dual;"},
                  ""},
        SplitCase{{"AStatementStartsOnItsFirstToken"},
                  "\n-- the funds\n\nselect l_fund_id\n  from tfundinfo;",
                  true,
                  {"4: select l_fund_id\n  from tfundinfo;"},
                  ""},
        SplitCase{{"SemicolonsInTextsAndCommentsDoNotEnd"},
                  "select 'a;b' from dual /* c; */ where 1 = 1; -- d;\nselect 2 from dual;",
                  true,
                  {"1: select 'a;b' from dual /* c; */ where 1 = 1;", "2: select 2 from dual;"},
                  ""},
        SplitCase{{"ABlockEndsAtItsEnd"},
                  "begin\n  insert into t values (1);\n  commit;\nend;\nselect 1 from dual;\n",
                  true,
                  {"1: begin\n  insert into t values (1);\n  commit;\nend;", "5: select 1 from dual;"},
                  ""},
        SplitCase{{"CaseEndsInsideABlockAndAStatement"},
                  "begin\n  update t set a = case when b = 1 then 2 end;\nend;\nselect case b when 1 then 2 end case "
                  "from t; ;select 3 from dual;",
                  true,
                  {"1: begin\n  update t set a = case when b = 1 then 2 end;\nend;",
                   "4: select case b when 1 then 2 end case from t;", "4: select 3 from dual;"},
                  ""},
        SplitCase{{"EndIfAndEndLoopCloseNoBlock"},
                  "begin\n  if 1 = 1 then null; end if;\n  loop null; end loop;\nend;\nselect 1 from dual;",
                  true,
                  {"1: begin\n  if 1 = 1 then null; end if;\n  loop null; end loop;\nend;", "5: select 1 from dual;"},
                  ""},
        SplitCase{{"ADeclareSectionIsPartOfItsBlock"},
                  "declare\n  n number;\nbegin\n  null;\nend;\n",
                  true,
                  {"1: declare\n  n number;\nbegin\n  null;\nend;"},
                  ""},
        SplitCase{{"ASlashLineEndsAStatement"},
                  "select 1 from dual\n/\nselect 2\nfrom dual\n  / \nselect 3 from dual;\n",
                  true,
                  {"1: select 1 from dual", "3: select 2\nfrom dual", "6: select 3 from dual;"},
                  ""},
        SplitCase{{"ASlashLineAfterABlockAddsNothing"},
                  "begin\n  null;\nend;\n/\n/\n",
                  true,
                  {"1: begin\n  null;\nend;"},
                  ""},
        SplitCase{
            {"ASlashInsideALineIsDivision"}, "select 4\n/ 2 from dual;", true, {"1: select 4\n/ 2 from dual;"}, ""},
        SplitCase{{"EmptyStatementsAreNone"}, ";\n ;\n", true, {}, ""},
        SplitCase{{"TheLastStatementNeedsNoSemicolonAtTheEnd"},
                  "select 1 from dual;\nselect 2 from dual\n",
                  true,
                  {"1: select 1 from dual;", "2: select 2 from dual"},
                  ""},
        SplitCase{{"AnUnfinishedStatementWaitsForMoreLines"},
                  "select 1 from dual; select\n  2\n",
                  false,
                  {"1: select 1 from dual;"},
                  "select\n  2\n"},
        SplitCase{{"AnUnfinishedBlockWaitsForMoreLines"}, "begin\n  null;\n", false, {}, "begin\n  null;\n"},
        SplitCase{{"AnUnfinishedTextWaitsForMoreLines"},
                  "select 1 from dual;\nselect 'a;\n",
                  false,
                  {"1: select 1 from dual;"},
                  "select 'a;\n"},
        SplitCase{{"ASlashLineEndsWhatWasWaiting"},
                  "select 'a\nb' from dual\n/\nselect",
                  false,
                  {"1: select 'a\nb' from dual"},
                  "select"},
        SplitCase{{"AnUnfinishedTextAtTheEndIsALastStatement"},
                  "select 1 from dual;\n\nselect 'a;\n",
                  true,
                  {"1: select 1 from dual;", "3: select 'a;"},
                  ""},
        SplitCase{{"AnUnfinishedBlockAtTheEndIsALastStatement"}, "begin\n  null;\n", true, {"1: begin\n  null;"}, ""},
        SplitCase{{"ALineCommandIsItsLine"},
                  "variable a number\n  PRINT a;  \nselect 1 from dual; print a\n",
                  true,
                  {"1: variable a number", "2: PRINT a;", "3: select 1 from dual;", "3: print a"},
                  "",
                  true},
        SplitCase{{"ACommandWordInsideAStatementIsTheStatements"},
                  "update t\nprint a = 1;\nprint 'a;\n",
                  true,
                  {"1: update t\nprint a = 1;", "3: print 'a;"},
                  "",
                  true},
        SplitCase{{"AnUnfinishedCommandLineWaits"},
                  "select 1 from dual;\nprint a",
                  false,
                  {"1: select 1 from dual;"},
                  "print a",
                  true},
        SplitCase{{"WithoutLineCommandsTheWordIsSql"}, "print a\nfrom t;", true, {"1: print a\nfrom t;"}, ""}),
    testsupport::byLabel);

} // namespace
