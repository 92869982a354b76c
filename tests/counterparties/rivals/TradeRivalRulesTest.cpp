// The trade rival list's rules without windows: what a selection allows, the review tip and the batch plan.
#include "counterparties/rivals/TradeRivalRules.h"

#include <utility>

#include <gtest/gtest.h>

#include "counterparties/rivals/TradeRivalLists.h"
#include "tests/common/CommonFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

namespace {

// One selection and the button state expected for it. A mark holds the rival's number and whether
// it is cancelled.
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
    // Both rights are granted here, so the outcome depends on the selected rivals alone; the next
    // test takes the rights away.
    const TSelectionButtons buttons = SelectionButtons(c.selected, false, true, true);
    EXPECT_EQ(buttons.DeleteOn, c.deleteOn);
    EXPECT_EQ(buttons.CancelOn, c.cancelOn);
    EXPECT_EQ(buttons.Caption, c.caption);
}

// A negative number switches both buttons off, even as one among others. The caption is Restore
// when all selected rivals are cancelled and Cancel when none is. A mixture such as 5 normal and 6
// cancelled keeps the caption and blocks that button, yet can still be deleted. The case names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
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

// Each right acts on its own button: without the third argument only the delete goes off, without
// the fourth the cancel does.
TEST(SelectionButtons, MissingDigitsDisableDeleteAndCancel) {
    const TSelectionButtons buttons = SelectionButtons({{5, false}}, false, false, true);
    EXPECT_FALSE(buttons.DeleteOn);
    EXPECT_TRUE(buttons.CancelOn);
    EXPECT_FALSE(SelectionButtons({{5, false}}, false, true, false).CancelOn);
}

TEST(ReviewTip, ListsEachKindOnceInItsOrder) {
    // Each row sets at most one flag, and that flag decides its sentence; a row without flags is a
    // normal rival. The sentences follow a fixed order of kinds and not that of the rows: 乙 comes
    // second here but opens the text, and 甲 and 己 share one sentence, joined by a comma.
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
    // The second argument tells a cancel (true) from a delete (false). The same row 戊 has a
    // pending delete overwritten by a cancel in the first case and a pending cancel overwritten by
    // a delete in this one.
    EXPECT_EQ(BuildReviewTip({rows.at(4)}, false).Text,
              QStringLiteral("以下注销未复核记录将被覆盖,置为删除状态:戊;\r"));
}

TEST(ReviewTip, ARowWithTheSamePendingChangeRefusesTheWhole) {
    const TReviewTip tip = BuildReviewTip({{QStringLiteral("甲"), false, false, false, false, false},
                                           {QStringLiteral("乙"), false, true, false, false, false},
                                           {QStringLiteral("丙"), false, false, false, false, false}},
                                          true);
    EXPECT_TRUE(tip.Refused);
    // The refusal replaces the whole tip: 甲 and 丙 are not mentioned although they could have been
    // processed.
    EXPECT_EQ(tip.Text, QStringLiteral("以下删除未复核记录已存在:乙\r"));
}

// Builds a pending entry whose values follow from the rival number: "7" gives code R7, name O'Neil
// 7 and interbank ID 97. The apostrophe is deliberate, because the plan is SQL text and would
// break if the quote were not escaped.
TBatchEntry entry(const char* inputNo, const char* flag, const char* number) {
    const QString rival = QString::fromLatin1(number);
    return {QString::fromLatin1(inputNo),
            QString::fromLatin1(flag),
            rival,
            {{QStringLiteral("VC_RIVAL_CODE"), QStringLiteral("R") + rival},
             {QStringLiteral("VC_NAME"), QStringLiteral("O'Neil ") + rival},
             {QStringLiteral("L_BANK_ID"), QStringLiteral("9") + rival},
             {QStringLiteral("C_STATUS"), QStringLiteral("1")},
             {QStringLiteral("C_TRADE_CLASS"), QStringLiteral("1")}}};
}

/// Rivals 8, 9 and 10, the pending entries 11 to 15 and entry 16 decided already.
class PlanBatchCheckRun : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        for (const char* rival : {"(8, 'R8', '乙', 18)", "(9, 'R9', '丙', 19)", "(10, 'R10', '丁', 20)"})
            execute(QStringLiteral("insert into ttraderival (l_rival_id, vc_rival_code, vc_name, l_bank_id) values ") +
                    QString::fromUtf8(rival));
        // Each tuple holds the entry's number, its kind of change (1 add, 2 delete, 3 modify, 4
        // cancel) and its check flag, where 1 is pending and 3 refused.
        for (const char* input : {"(11, '1', '1')", "(12, '3', '1')", "(13, '4', '1')", "(14, '2', '1')",
                                  "(15, '3', '1')", "(16, '3', '3')"})
            execute(QStringLiteral("insert into tcheck (l_input_no, c_input_flag, c_check_flag) values ") +
                    QString::fromLatin1(input));
    }
    /// Runs the plan's changes as one block and then its claims.
    void run(const TBatchPlan& plan) {
        // A refusal has no changes, and a block without a statement is not valid SQL, so it is
        // left out.
        if (!plan.Changes.isEmpty())
            execute(QStringLiteral(" begin ") + plan.Changes + QStringLiteral(" end;"));
        for (const QString& claim : plan.Claims)
            execute(claim);
    }
    // An undecided entry has no date, time or operator and reads "15|1|||"; a decided one reads
    // "11|2|20261228|93015|1002".
    QStringList decisions() {
        return rows(QStringLiteral("select l_input_no, c_check_flag, l_check_date, l_check_time, l_check_operator "
                                   "from tcheck order by 1"));
    }
};

TEST_F(PlanBatchCheckRun, AnApprovalAppliesEachChangeDecidesEachPendingEntryAndAnnouncesEveryKeyWithItsType) {
    // "2" approves. Date, time and operator are passed in, so the plan needs no clock or login and
    // its result can be compared exactly.
    const TBatchPlan plan = PlanBatchCheck(
        {entry("11", "1", "7"), entry("12", "3", "8"), entry("13", "4", "9"), entry("14", "2", "10")},
        QStringLiteral("2"), QStringLiteral("20261228"), QStringLiteral("93015"), QStringLiteral("1002"), false);
    // The notice type is not simply the entry's flag: add, modify and delete keep 1, 3 and 2, but
    // the cancel with flag 4 is announced as change 3.
    const QList<QPair<QString, int>> notices = {{QStringLiteral("TTradeRival|7"), 1},
                                                {QStringLiteral("TTradeRival|8"), 3},
                                                {QStringLiteral("TTradeRival|9"), 3},
                                                {QStringLiteral("TTradeRival|10"), 2}};
    EXPECT_EQ(plan.Notices, notices);
    EXPECT_EQ(plan.Claims.size(), 4);
    EXPECT_EQ(plan.LogText,
              QStringLiteral("[新增:交易对手[7] [修改:交易对手[8] [注销:交易对手[9] [删除:交易对手[10] "));
    run(plan);
    // Rival 7 is new and 8 takes the values of its entry. Rival 9 keeps its name and interbank ID
    // 19 although its entry carries others, since a cancel sets the status only. Rival 10 is
    // deleted and so missing.
    EXPECT_EQ(rows(QStringLiteral("select l_rival_id, vc_rival_code, vc_name, l_bank_id, c_status from ttraderival "
                                  "where l_rival_id between 7 and 10 order by 1")),
              (QStringList{"7|R7|O'Neil 7|97|1", "8|R8|O'Neil 8|98|1", "9|R9|丙|19|2"}));
    // Entries 15 and 16 are not in the plan and stay as they were, so each claim reaches its own
    // entry alone.
    EXPECT_EQ(decisions(), (QStringList{"11|2|20261228|93015|1002", "12|2|20261228|93015|1002",
                                        "13|2|20261228|93015|1002", "14|2|20261228|93015|1002", "15|1|||", "16|3|||"}));
}

TEST_F(PlanBatchCheckRun, AClaimLeavesAnEntryDecidedMeanwhileAsItWas) {
    // Entry 16 was decided before the plan runs, entry 15 is still pending. Both get a claim, but
    // a claim takes effect only on check flag '1'.
    run(PlanBatchCheck({entry("16", "3", "8"), entry("15", "3", "8")}, QStringLiteral("3"), QStringLiteral("20261228"),
                       QStringLiteral("93015"), QStringLiteral("1002"), false));
    // The empty date, time and operator of 16 prove that it was not written again; its flag alone
    // would not, as old and new decision are both 3.
    EXPECT_EQ(decisions(),
              (QStringList{"11|1|||", "12|1|||", "13|1|||", "14|1|||", "15|3|20261228|93015|1002", "16|3|||"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_name from ttraderival where l_rival_id = 8")), QStringList{"乙"});
}

TEST(PlanBatchCheck, ARefusalChangesNoRivalAndAnnouncesNone) {
    const TBatchPlan plan = PlanBatchCheck({entry("11", "1", "7")}, QStringLiteral("3"), QStringLiteral("20261228"),
                                           QStringLiteral("93015"), QStringLiteral("1002"), false);
    EXPECT_TRUE(plan.Changes.isEmpty());
    EXPECT_TRUE(plan.Notices.isEmpty());
    // The claim remains, because a refusal still has to close the entry.
    EXPECT_EQ(plan.Claims.size(), 1);
}

TEST(PlanBatchCheck, AnUnknownFlagStopsAnApproval) {
    const TBatchPlan plan = PlanBatchCheck({entry("11", "9", "7")}, QStringLiteral("2"), QStringLiteral("20261228"),
                                           QStringLiteral("93015"), QStringLiteral("1002"), false);
    // The error quotes the unknown flag. A refusal needs no rule for it, while an approval must
    // know which change to apply.
    EXPECT_EQ(plan.Error, QStringLiteral("调用 batchCheckAction 函数 时接受到未知参数[sInputFalg=9],请核查"));
    EXPECT_EQ(plan.Warnings.size(), 1);
}

TEST(MarketTypeNamesTest, NameEachBusinessTypeDigit) {
    // Each digit becomes one name, in the order given and joined by commas. A digit without a name
    // is kept as it is, so "19" ends in ",9", and an empty text stays empty.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"2", "银行间二级市场业务"},
                                                         {"135", "银行间一级市场业务,交易所业务,场外业务"},
                                                         {"46", "境外OTC业务,非标业务"},
                                                         {"19", "银行间一级市场业务,9"}};
    for (const auto& [digits, names] : cases) {
        EXPECT_EQ(MarketTypeNames(QString::fromLatin1(digits)), QString::fromUtf8(names)) << digits;
    }
}

} // namespace
