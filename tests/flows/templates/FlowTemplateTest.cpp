/*
 * Checks how a flow template's comma list of step numbers is completed, laid out as a chart and
 * turned into names, and then how the template window deletes, adds and guards templates. The
 * first suites call plain functions and need no window. The window tests open the frame over the
 * fixture's database, queue an answer or a dialog handler in m_ui before the click that needs it,
 * and read the table back to see what was stored.
 */
#include "flows/templates/MavuFlowSetFrame.h"

#include <QToolButton>

#include "flows/templates/FlowTemplateEdit.h"
#include "flows/templates/FlowTemplateRules.h"
#include "flows/templates/MAVUFlowView.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/UiBackend.h"
#include "tests/flows/lists/FlowWindowsFixture.h"

struct UseFlowCase {
    const char* chosen;
    const char* completed;
};

class CompleteUseFlowTest : public testing::TestWithParam<UseFlowCase> {};

TEST_P(CompleteUseFlowTest, TheDependentStepsAreAddedAndTheExcludedRemoved) {
    EXPECT_EQ(CompleteUseFlow(QString::fromLatin1(GetParam().chosen)), QString::fromLatin1(GetParam().completed));
}

// A removed step leaves its comma behind: 567 without 543 becomes an empty entry, so that result
// begins with a comma. Missing steps are appended as whole blocks, so a step may stand twice: 551
// brings 557,551,553,555,559 and thereby repeats itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompleteUseFlowTest,
    testing::Values(UseFlowCase{"541", "541,505,535,537,561,543,547,545,565"}, UseFlowCase{"", "505,535,537,561,565"},
                    UseFlowCase{"551", "551,505,535,537,561,557,551,553,555,559"},
                    UseFlowCase{"567", ",505,535,537,561,563,565"},
                    UseFlowCase{"543,567", "543,567,505,535,537,561,543,547,563,565"},
                    UseFlowCase{"543,545,563", "543,,563,505,535,537,561,543,547,563,565,567"},
                    UseFlowCase{"505,535,537,561,565,559", "505,535,537,561,,559,557,551,553,555,559"}));

class FlowChartTest : public testing::Test {};

TEST_F(FlowChartTest, WithoutDerivativesTheSpotLaneRunsInTheMiddleWithoutBar) {
    const TFlowChartLayout layout = LayoutFlowChart(QStringLiteral("505,535,537,561,565"));
    for (const TFlowChartCell& cell : layout.cells) {
        EXPECT_EQ(cell.lane, 2) << cell.step;
    }
    // Row -1 stands for no bar; a real bar has a row of its own, as the next test shows.
    EXPECT_EQ(layout.barRow, -1);
    EXPECT_EQ(layout.rows, 5);
    EXPECT_EQ(FlowChartHeight(layout), 102 + 47 * 5);
}

// Lane 0 holds 541 and 543 in rows 1 and 2, lane 1 holds 535 in row 1. The bar takes row 3, one
// below the longer lane, and the middle lane goes on with 559 in row 4 and 505 in row 5. Step 565
// gets no cell because 559 is in the list.
TEST_F(FlowChartTest, TheBarLiesBelowTheLongerLaneAndTheCheckHidesTheClosingStep) {
    const TFlowChartLayout layout = LayoutFlowChart(QStringLiteral("541,543,535,559,565,505"));
    QStringList cells;
    for (const TFlowChartCell& cell : layout.cells) {
        cells.append(QStringLiteral("%1:%2:%3").arg(cell.step).arg(cell.lane).arg(cell.row));
    }
    EXPECT_EQ(cells, QStringList({"0:2:0", "541:0:1", "543:0:2", "535:1:1", "559:2:4", "505:2:5"}));
    EXPECT_EQ(layout.barRow, 3);
    EXPECT_EQ(layout.rows, 6);
}

class FlowTemplateTest : public FlowWindowsFixture {};

TEST_F(FlowTemplateTest, TheUsedStepsAreShownByTheirNames) {
    EXPECT_EQ(UseFlowNames(QStringLiteral("505,535")), QStringLiteral("清算初始化,现货日结处理"));
    EXPECT_EQ(UseFlowNames(QString()), QString());
    // Text that is not a plain list of numbers is refused with an exception.
    EXPECT_THROW(UseFlowNames(QStringLiteral("505) or (1=1")), MavuError);
}

TEST_F(FlowTemplateTest, ATemplateAnAccountGroupUsesIsNotDeleted) {
    TMavuFlowSetFrame frame;
    open(frame);
    frame.LocateKey(QStringLiteral("L_TEMP_ID|4"));
    frame.btnDeleteClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该模板有账户分组正在使用，不能删除！")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tmavufundflowtemplate")), QStringList{QStringLiteral("3")});
    frame.LocateKey(QStringLiteral("L_TEMP_ID|5"));
    // The answer is queued before the click, because the click itself asks the question.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    frame.btnDeleteClick();
    EXPECT_EQ(rows(QStringLiteral("select l_temp_id from tmavufundflowtemplate order by 1")), QStringList({"4", "6"}));
}

TEST_F(FlowTemplateTest, TheFirstTemplateGetsNumberZeroAndTheCompletedSteps) {
    execute(QStringLiteral("delete from tmavufundflowtemplate"));
    TMavuFlowSetFrame frame;
    open(frame);
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TfrmFlowTemplateEdit&>(dialog);
        form.edtTempName->SetAsString(QStringLiteral("新模板"));
        form.DicUseFlow->SetValue(QStringLiteral("535"));
        // The validation completes the list: 535 alone lacks the rest of the base block, so the
        // block is appended whole and 535 is stored twice.
        form.DicUseFlowValidate();
        form.btnOk->click();
    });
    frame.btnAddClick();
    EXPECT_EQ(rows(QStringLiteral("select l_temp_id, vc_temp_name, vc_use_flow, l_org_id from tmavufundflowtemplate")),
              QStringList{QStringLiteral("0|新模板|535,505,535,537,561,565|0")});
}

TEST_F(FlowTemplateTest, AnOrganisationSeesTheCommonTemplatesAndChangesOnlyItsOwn) {
    execute(QStringLiteral("update topmenurights set vc_menu_rights = '14' where l_operator_no = 1003"));
    login(1003);
    TMavuFlowSetFrame frame;
    open(frame);
    EXPECT_EQ(column(frame, QStringLiteral("L_TEMP_ID")), QStringList({"4", "5"}));
    frame.LocateKey(QStringLiteral("L_TEMP_ID|4"));
    // Called by hand after the move, so that the button states belong to the row just located.
    frame.DataSourceInfoDataChange();
    EXPECT_FALSE(frame.btnModify->isEnabled());
    EXPECT_FALSE(frame.btnDelete->isEnabled());
    frame.LocateKey(QStringLiteral("L_TEMP_ID|5"));
    frame.DataSourceInfoDataChange();
    EXPECT_TRUE(frame.btnModify->isEnabled());
    EXPECT_TRUE(frame.btnDelete->isEnabled());
}
