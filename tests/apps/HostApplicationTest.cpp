/*
 * Checks that deliverReportingErrors hands back a handler's result, and that an exception from the
 * handler becomes one error box and the result false. The scripted backend records the boxes, so
 * nothing is shown and the test can read their text and flags.
 */
#include "apps/mavuhost/HostApplication.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "platform/host/UiDriver.h"
#include "tests/support/LabelledCase.h"

namespace {

struct EscapeCase : testsupport::LabelledCase {
    std::function<bool()> handler;
    QString box; ///< empty: none shown
    bool handled;
};

class HostApplicationTest : public testing::TestWithParam<EscapeCase> {
protected:
    void SetUp() override { mavu::host::UiDriver::setBackend(&m_ui); }
    mavu::host::ScriptedUiBackend m_ui;
};

TEST_P(HostApplicationTest, AnEscapingExceptionIsShownAndTheEventCountsUnhandled) {
    EXPECT_EQ(mavuhost::deliverReportingErrors(GetParam().handler), GetParam().handled);
    if (GetParam().box.isEmpty()) {
        EXPECT_TRUE(m_ui.boxes().empty());
        return;
    }
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes().front().text, GetParam().box);
    // The mask picks the icon bits out of the flags, so the choice of buttons does not matter
    // here.
    EXPECT_EQ(m_ui.boxes().front().flags & mavu::host::MbFlag::IconMask, mavu::host::MbFlag::IconError);
}

// The throwing lambdas spell out "-> bool" because a body that only throws would be deduced as
// void and would not convert to the handler's type. The thrown int carries no text, hence the
// general message.
INSTANTIATE_TEST_SUITE_P(
    Handlers, HostApplicationTest,
    testing::Values(EscapeCase{{"Handled"}, [] { return true; }, "", true},
                    EscapeCase{{"ModuleError"},
                               []() -> bool { throw MavuError(QStringLiteral("函数ExecuteSQL出错!")); },
                               "函数ExecuteSQL出错!",
                               false},
                    EscapeCase{{"StandardError"}, []() -> bool { throw std::runtime_error("bad"); }, "bad", false},
                    EscapeCase{{"AnythingElse"}, []() -> bool { throw 3; }, "未知错误", false}),
    testsupport::byLabel);

} // namespace
