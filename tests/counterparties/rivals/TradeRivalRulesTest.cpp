// The trade rival list's rules without windows: what a selection allows, the review tip and the batch plan.
#include "counterparties/rivals/TradeRivalRules.h"

#include <gtest/gtest.h>

#include "tests/framework/templates/QStringPrinter.h"

namespace {

struct SelectionCase {
    const char* name;
    QList<TRivalMark> selected;
    bool deleteOn;
    bool cancelOn;
    TSelectionButtons::TCaption caption;
};

class SelectionButtonsTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionButtonsTest, FollowsTheSelectedRivals) {
    const SelectionCase& c = GetParam();
    const TSelectionButtons buttons = SelectionButtons(c.selected, false, true, true);
    EXPECT_EQ(buttons.DeleteOn, c.deleteOn);
    EXPECT_EQ(buttons.CancelOn, c.cancelOn);
    EXPECT_EQ(buttons.Caption, c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionButtonsTest,
    testing::Values(
        SelectionCase{"one_normal", {{5, false}}, true, true, TSelectionButtons::Cancel},
        SelectionCase{"one_cancelled", {{5, true}}, true, true, TSelectionButtons::Restore},
        SelectionCase{"one_negative", {{-1, false}}, false, false, TSelectionButtons::Cancel},
        SelectionCase{"negative_among_others", {{5, false}, {-1, false}}, false, false, TSelectionButtons::Cancel},
        SelectionCase{"normal_and_cancelled", {{5, false}, {6, true}}, true, false, TSelectionButtons::Keep},
        SelectionCase{"all_cancelled", {{5, true}, {6, true}}, true, true, TSelectionButtons::Restore}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST(SelectionButtons, MissingDigitsDisableDeleteAndCancel) {
    const TSelectionButtons buttons = SelectionButtons({{5, false}}, false, false, true);
    EXPECT_FALSE(buttons.DeleteOn);
    EXPECT_TRUE(buttons.CancelOn);
    EXPECT_FALSE(SelectionButtons({{5, false}}, false, true, false).CancelOn);
}

TEST(ReviewTip, ListsEachKindOnceInItsOrder) {
    const QList<TTipRow> rows = {{QStringLiteral("甲"), false, false, false, false, false},
                                 {QStringLiteral("乙"), false, false, false, false, true},
                                 {QStringLiteral("丙"), true, false, false, false, false},
                                 {QStringLiteral("丁"), false, false, true, false, false},
                                 {QStringLiteral("戊"), false, false, false, true, false},
                                 {QStringLiteral("己"), false, false, false, false, false}};
    const TReviewTip tip = BuildReviewTip(rows, true);
    EXPECT_FALSE(tip.Refused);
    EXPECT_EQ(tip.Text,
              QStringLiteral("以下注销记录将被删除:乙;\r以下正常记录将被注销:甲,己;\r以下未复核记录将被删除:丙;\r"
                             "以下修改未复核记录将被覆盖,置为注销状态:丁;\r"
                             "以下删除未复核记录将被覆盖,置为注销状态:戊;\r"));
    EXPECT_EQ(BuildReviewTip({rows.at(4)}, false).Text,
              QStringLiteral("以下注销未复核记录将被覆盖,置为删除状态:戊;\r"));
}

TEST(ReviewTip, ARowWithTheSamePendingChangeRefusesTheWhole) {
    const TReviewTip tip = BuildReviewTip({{QStringLiteral("甲"), false, false, false, false, false},
                                           {QStringLiteral("乙"), false, true, false, false, false},
                                           {QStringLiteral("丙"), false, false, false, false, false}},
                                          true);
    EXPECT_TRUE(tip.Refused);
    EXPECT_EQ(tip.Text, QStringLiteral("以下删除未复核记录已存在:乙\r"));
}

TBatchEntry entry(const char* inputNo, const char* flag, const char* number) {
    return {QString::fromLatin1(inputNo),
            QString::fromLatin1(flag),
            QString::fromLatin1(number),
            {{QStringLiteral("VC_NAME"), QStringLiteral("O'Neil")}}};
}

TEST(PlanBatchCheck, AnApprovalAnnouncesEveryKeyWithItsOwnType) {
    const TBatchPlan plan = PlanBatchCheck(
        {entry("11", "1", "7"), entry("12", "3", "8"), entry("13", "4", "9"), entry("14", "2", "10")},
        QStringLiteral("2"), QStringLiteral("20261228"), QStringLiteral("93015"), QStringLiteral("1002"), false);
    const QList<QPair<QString, int>> notices = {{QStringLiteral("TTradeRival|7"), 1},
                                                {QStringLiteral("TTradeRival|8"), 3},
                                                {QStringLiteral("TTradeRival|9"), 3},
                                                {QStringLiteral("TTradeRival|10"), 2}};
    EXPECT_EQ(plan.Notices, notices);
    EXPECT_EQ(plan.Claims.size(), 4);
    EXPECT_TRUE(plan.Changes.contains(QStringLiteral("'O''Neil'")));
    EXPECT_EQ(plan.LogText,
              QStringLiteral("[新增:交易对手[7] [修改:交易对手[8] [注销:交易对手[9] [删除:交易对手[10] "));
}

TEST(PlanBatchCheck, ARefusalChangesNoRivalAndAnnouncesNone) {
    const TBatchPlan plan = PlanBatchCheck({entry("11", "1", "7")}, QStringLiteral("3"), QStringLiteral("20261228"),
                                           QStringLiteral("93015"), QStringLiteral("1002"), false);
    EXPECT_TRUE(plan.Changes.isEmpty());
    EXPECT_TRUE(plan.Notices.isEmpty());
    EXPECT_EQ(plan.Claims.size(), 1);
}

TEST(PlanBatchCheck, AnUnknownFlagStopsAnApproval) {
    const TBatchPlan plan = PlanBatchCheck({entry("11", "9", "7")}, QStringLiteral("2"), QStringLiteral("20261228"),
                                           QStringLiteral("93015"), QStringLiteral("1002"), false);
    EXPECT_EQ(plan.Error, QStringLiteral("调用 batchCheckAction 函数 时接受到未知参数[sInputFalg=9],请核查"));
    EXPECT_EQ(plan.Warnings.size(), 1);
}

} // namespace
