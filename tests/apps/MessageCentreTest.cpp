/*
 * Checks the one line of text that the message centre makes from a message's type, caption, title
 * and text. Each case fills a TqmMsg and compares the result of MessageCentreText() with the
 * expected line, where an empty result stands for a message that has nothing to list.
 */
#include "apps/mavuhost/MessageCentre.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

struct MessageCase : LabelledCase {
    const char* type;
    const char* caption;
    const char* title;
    const char* text;
    const char* shown;
};

class MessageCentreTexts : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageCentreTexts, TellPeopleWhatTheMessageSays) {
    const MessageCase& c = GetParam();
    // Only the four fields set below vary between cases; the subtype is left as TqmMsg initialises
    // it.
    TqmMsg msg;
    msg.MsgType = QString::fromUtf8(c.type);
    msg.MsgCaption = QString::fromUtf8(c.caption);
    msg.MsgTitle = QString::fromUtf8(c.title);
    msg.MsgText = QString::fromUtf8(c.text);
    EXPECT_EQ(mavuhost::MessageCentreText(msg), QString::fromUtf8(c.shown));
}

// The title is preferred to the caption: 600 shows its title alone, and 202 falls back to the
// caption when the title is empty. Plain text is joined to a title with a full-width colon, but a
// record such as "101|7|1|2|1|" is left out, even when nothing else remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageCentreTexts,
    testing::Values(
        MessageCase{
            {"WholeTableRefreshIsNotListed"}, "301", "内存表刷新", "TCurrencyInfo表数据更新", "TCurrencyInfo|0|", ""},
        MessageCase{{"RowRefreshIsNotListed"}, "301", "内存表刷新", "<packed row>", "tfundinfo|1|3", ""},
        MessageCase{{"BusinessDate"},
                    "302",
                    "内存表刷新",
                    "业务日期已经更新,请关闭所有功能界面重新打开",
                    "TSYSTEMINFO",
                    "内存表刷新：业务日期已经更新,请关闭所有功能界面重新打开"},
        MessageCase{{"ReviewNotice"},
                    "600",
                    "系统数据更新待复核",
                    "币种设置有增加操作，需要复核！",
                    "",
                    "币种设置有增加操作，需要复核！"},
        MessageCase{{"BusinessNotice"},
                    "434",
                    "",
                    "基金1 境外资金调整需要复核!",
                    "101|7|1|2|1|",
                    "基金1 境外资金调整需要复核!"},
        MessageCase{{"NoTitle"}, "202", "资金通知", "", "101|7|1|2|1|", "资金通知"},
        MessageCase{{"TextAlone"}, "202", "", "", "请关闭窗口", "请关闭窗口"},
        MessageCase{{"TitleAndText"}, "202", "", "复核提醒", "币种待复核", "复核提醒：币种待复核"},
        MessageCase{{"RecordAlone"}, "202", "", "", "101|7|1|2|1|", ""}),
    byLabel);

} // namespace
