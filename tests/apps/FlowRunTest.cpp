/*
 * Checks the two texts made from a flow step's result: a report headed by the step's title, and a
 * log line headed by its function name. Each case passes one code and message through both
 * functions. The code alone decides between success and failure: 0 and 1 succeed, while -1 and -2
 * fail, with or without a message.
 */
#include "apps/mavuhost/FlowRun.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

struct ReportCase : testsupport::LabelledCase {
    int code;
    const char* message;
    const char* report;
    const char* line;
};

class FlowStepReportTest : public testing::TestWithParam<ReportCase> {};

TEST_P(FlowStepReportTest, SaysHowTheStepEndedAndGivesItsMessage) {
    const mavuhost::FlowStepResult result{GetParam().code, QString::fromUtf8(GetParam().message)};
    EXPECT_EQ(mavuhost::flowStepReport(QStringLiteral("红利税补缴结算"), result), QString::fromUtf8(GetParam().report));
    EXPECT_EQ(mavuhost::flowStepLine(QStringLiteral("ex_DealHLSData"), result), QString::fromUtf8(GetParam().line));
}

// The last case shows how the two texts trim differently. The report drops the spaces at both ends
// of the message, whereas the line drops only the trailing "\r\n": after "-2" come one separating
// space and the message's own two.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlowStepReportTest,
    testing::Values(ReportCase{{"SucceededWithAMessage"},
                               0,
                               "红利税补缴结算处理成功!",
                               "红利税补缴结算执行成功\n红利税补缴结算处理成功!",
                               "ex_DealHLSData: 0 红利税补缴结算处理成功!"},
                    ReportCase{{"SucceededSilently"}, 0, "", "红利税补缴结算执行成功", "ex_DealHLSData: 0"},
                    ReportCase{{"PositiveCodeIsASuccess"}, 1, "", "红利税补缴结算执行成功", "ex_DealHLSData: 1"},
                    ReportCase{{"FailedSilently"}, -1, "", "红利税补缴结算执行失败", "ex_DealHLSData: -1"},
                    ReportCase{{"FailedWithAMessage"},
                               -2,
                               "  红利税补缴结算处理失败!\r\n",
                               "红利税补缴结算执行失败\n红利税补缴结算处理失败!",
                               "ex_DealHLSData: -2   红利税补缴结算处理失败!"}),
    testsupport::byLabel);

} // namespace
