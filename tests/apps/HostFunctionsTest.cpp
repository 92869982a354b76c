/*
 * Checks how rows of thostfunction are read and how a function's kind shapes the parameter string
 * of its call. The call strings are tested on HostFunction values built by hand, without a
 * database. The reading is tested on rows inserted into the fixture's database, through both the
 * lookup by menu number and the full list.
 */
#include "apps/mavuhost/HostFunctions.h"

#include "platform/sql/Database.h"
#include "tests/apps/HostFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using mavuhost::FunctionKind;
using mavuhost::HostFunction;

struct ParamsCase : testsupport::LabelledCase {
    FunctionKind kind;
    const char* params;
    const char* expected;
};

class CallParamsTest : public testing::TestWithParam<ParamsCase> {};

TEST_P(CallParamsTest, OpenersGetMenuCodeAndSecondFieldFlowStepsTheirParameters) {
    const HostFunction f{QStringLiteral("M1"), QStringLiteral("F"), GetParam().kind,
                         QString::fromUtf8(GetParam().params)};
    EXPECT_EQ(f.callParams(), QString::fromUtf8(GetParam().expected));
}

// Frame, window and dialog openers get the menu number and the parameters, each closed by a
// semicolon: M1 with "x" gives "M1;x;", and without parameters "M1;;". The other kinds get their
// parameters unchanged and no menu number, so an empty string stays empty.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CallParamsTest,
    testing::Values(ParamsCase{{"FrameOpener"}, FunctionKind::FrameOpener, "", "M1;;"},
                    ParamsCase{{"FrameOpenerWithParams"}, FunctionKind::FrameOpener, "x", "M1;x;"},
                    ParamsCase{{"WindowOpener"}, FunctionKind::WindowOpener, "x", "M1;x;"},
                    ParamsCase{{"DialogOpener"}, FunctionKind::DialogOpener, "", "M1;;"},
                    ParamsCase{{"FlowStep"}, FunctionKind::FlowStep, "p1|p2", "p1|p2"},
                    ParamsCase{{"ResultDialogOpener"}, FunctionKind::ResultDialogOpener, "", ""},
                    ParamsCase{{"EmbeddedOpener"}, FunctionKind::EmbeddedOpener, "6", "6"},
                    ParamsCase{{"ResultDialogOpenerWithParams"}, FunctionKind::ResultDialogOpener, "|1|", "|1|"}),
    testsupport::byLabel);

class HostFunctionsTest : public HostFixture {};

TEST_F(HostFunctionsTest, ReadsRowsOfKnownKinds) {
    db().executeScript(
        "insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind, vc_params) "
        "values ('11', 'SetCurrency', '1', 'x');"
        "insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('12', 'Odd', '9');"
        "insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('10', 'AutoStep', '3');"
        "insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('13', 'FindStock', '5');");
    const std::optional<HostFunction> found = mavuhost::findHostFunction(db(), QStringLiteral("11"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->functionName, QStringLiteral("SetCurrency"));
    EXPECT_EQ(found->kind, FunctionKind::FrameOpener);
    EXPECT_EQ(found->params, QStringLiteral("x"));
    // The row for 12 exists, but its kind 9 is not a known one, so the lookup gives nothing
    // instead of a function of some default kind.
    EXPECT_FALSE(mavuhost::findHostFunction(db(), QStringLiteral("12")));
    // The whole text, quotes included, counts as one menu number, and no row has it.
    EXPECT_FALSE(mavuhost::findHostFunction(db(), QStringLiteral("11' or '1'='1")));

    QStringList names;
    for (const HostFunction& f : mavuhost::allHostFunctions(db()))
        names << f.functionName;
    // The list follows the menu numbers 10, 11, 13 and not the order of insertion, and it leaves
    // out the row of unknown kind.
    EXPECT_EQ(names, (QStringList{"AutoStep", "SetCurrency", "FindStock"}));
    EXPECT_EQ(mavuhost::findHostFunction(db(), QStringLiteral("13"))->kind, FunctionKind::ResultDialogOpener);
}

} // namespace
