/*
 * Drives the flow list and its edit dialog against a test database and checks what a saved flag
 * leaves in tflow, in the flow lines and in the system flag. Most save tests take the same path:
 * save() opens a new frame, modify() queues the dialog's input and then clicks, and flowRow() and
 * flowLines() read the tables back. The starting rows come from the fixture's SQL script: flow 70
 * is done and flow 60 is locked by login 33. The last suite calls the display rule directly and
 * needs neither frame nor database.
 */
#include "flows/lists/FlowSetFrame.h"

#include <QTabWidget>
#include <QToolButton>

#include "flows/lists/FlowEdit.h"
#include "flows/lists/FlowRowRules.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmComboBox.h"
#include "tests/flows/lists/FlowWindowsFixture.h"
#include "tests/support/NativeSql.h"

namespace {

QStringList tabTexts(const TLoadFrameForm& host) {
    QStringList texts;
    for (int i = 0; i < host.pgBase->count(); ++i) {
        // count() includes hidden tabs, so a page that was switched off must be skipped here.
        if (host.pgBase->isTabVisible(i)) {
            texts.append(host.pgBase->tabText(i));
        }
    }
    return texts;
}

} // namespace

class FlowSetFrameTest : public FlowWindowsFixture {
protected:
    /// Saves the flow row with the flag `code` chosen (and the wait type `waitType` when given).
    bool save(int flow, const QString& code, const QString& waitType = QString()) {
        TFlowSetFrameForm frame;
        open(frame);
        return modify(frame, QStringLiteral("L_FLOW_ID|%1").arg(flow), [&](QDialog& dialog) {
            // The cast is unchecked: it holds only while the frame's modify dialog is a
            // TFlowEditForm.
            auto& form = static_cast<TFlowEditForm&>(dialog);
            form.cboDealFlag->setValueAsString(code);
            // An empty `waitType` leaves the combo alone, so the save keeps the row's own wait
            // type.
            if (!waitType.isEmpty()) {
                form.cbowaittype->setValueAsString(waitType);
            }
        });
    }
    // Columns are joined by '|', and a row without a login has nothing between the bars, as in
    // "0||0". value(0) turns a missing row into an empty string, which fails the comparison
    // instead of reading past the list.
    QString flowRow(int flow) {
        return rows(QStringLiteral("select c_deal_flag, l_login_id, c_wait_type from tflow where l_flow_id = %1")
                        .arg(flow))
            .value(0);
    }
};

TEST_F(FlowSetFrameTest, TheFrameHostShowsThePagesOfTheExtraRights) {
    std::unique_ptr<QWidget> host(OpenFrameHost(nullptr, "M23;x;", 23));
    EXPECT_EQ(tabTexts(static_cast<TLoadFrameForm&>(*host)),
              QStringList({QStringLiteral("流程控制维护"), QStringLiteral("分基金流程控制维护"),
                           QStringLiteral("境外基金清算流程维护"), QStringLiteral("境外基金清算流程模板维护")}));
    // Set after the first host is built and before the second, so one test sees both states: with
    // the value 1 the per-fund page drops out and the other three keep their order.
    setParameter(61818, QStringLiteral("1"));
    std::unique_ptr<QWidget> without(OpenFrameHost(nullptr, "M23;x;", 23));
    EXPECT_EQ(tabTexts(static_cast<TLoadFrameForm&>(*without)),
              QStringList({QStringLiteral("流程控制维护"), QStringLiteral("境外基金清算流程维护"),
                           QStringLiteral("境外基金清算流程模板维护")}));
}

TEST_F(FlowSetFrameTest, WithoutDigitOneNoRowIsModified) {
    login(1003);
    TFlowSetFrameForm frame;
    open(frame);
    // The rows are still listed, so the disabled button below cannot come from an empty list.
    EXPECT_EQ(frame.queryInfo->RecordCount(), 3);
    EXPECT_FALSE(frame.btnModify->isEnabled());
}

TEST_F(FlowSetFrameTest, TheListShowsTheRowsInUseWithTheirStates) {
    TFlowSetFrameForm frame;
    open(frame);
    EXPECT_EQ(column(frame, QStringLiteral("L_FLOW_ID")), QStringList({"45", "60", "70"}));
    EXPECT_TRUE(frame.btnModify->isEnabled());
    frame.LocateKey(QStringLiteral("L_FLOW_ID|60"));
    // RecNo counts from 1 and model rows from 0. Flow 60 is stored with flag 0 and login 33, yet
    // column 2 must show it as running.
    const int row = frame.queryInfo->RecNo() - 1;
    EXPECT_EQ(frame.dbgridEhInfo->model().index(row, 2).data().toString(), QStringLiteral("正处理"));
}

TEST_F(FlowSetFrameTest, AChangedFlagWritesTheRowTheFlowLineAndTheLog) {
    ASSERT_TRUE(save(70, QStringLiteral("0")));
    EXPECT_EQ(flowRow(70), QStringLiteral("0||0"));
    // One line: the business day, the step name with the old and new state, type 4, and fund 0
    // because this list is not kept per fund.
    EXPECT_EQ(flowLines(), QStringList{QStringLiteral("20261224|数据备份 处理标志更新:已处理 -> 未处理|4|0")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog where vc_opclass = '基础数据维护'")),
              QStringList{QStringLiteral("1")});
}

TEST_F(FlowSetFrameTest, AnUnchangedFlagWritesNoFlowLineEvenWhenTheWaitModeChanged) {
    // Flow 70 already has flag 1, so only the wait type changes, from 0 to 2. The row is written,
    // but a flow line needs a change of the flag.
    ASSERT_TRUE(save(70, QStringLiteral("1"), QStringLiteral("2")));
    EXPECT_EQ(flowRow(70), QStringLiteral("1||2"));
    EXPECT_TRUE(flowLines().isEmpty());
}

// `stored` is flow 45's flag before the dialog opens, `chosen` the one picked in it, and
// `systemFlag` the value expected in tsysteminfo afterwards.
struct InitResetCase {
    const char* stored;
    const char* chosen;
    const char* systemFlag;
};

// Uses WithParamInterface because FlowSetFrameTest already brings testing::Test; TestWithParam
// would add it a second time.
class FlowInitResetTest : public FlowSetFrameTest, public testing::WithParamInterface<InitResetCase> {};

TEST_P(FlowInitResetTest, OnlyADoneDayInitialisationResetsTheSystemFlag) {
    // Must come before save(), which lists the rows and so loads the stored flag into the dialog.
    execute(QStringLiteral("update tflow set c_deal_flag = '%1' where l_flow_id = 45").arg(GetParam().stored));
    ASSERT_TRUE(save(45, QString::fromLatin1(GetParam().chosen)));
    EXPECT_EQ(rows(QStringLiteral("select c_initializtion_flag from tsysteminfo")),
              QStringList{QString::fromLatin1(GetParam().systemFlag)});
}

// Only the change from 0 to 1 clears the system flag. Going back from 1 to 0, or saving 1 over 1,
// leaves it at 1.
INSTANTIATE_TEST_SUITE_P(Cases, FlowInitResetTest,
                         testing::Values(InitResetCase{"0", "1", "0"}, InitResetCase{"1", "0", "1"},
                                         InitResetCase{"1", "1", "1"}));

TEST_F(FlowSetFrameTest, ARunningRowSavedDoneLosesItsLockInTheSave) {
    ASSERT_TRUE(save(60, QStringLiteral("1")));
    EXPECT_EQ(flowRow(60), QStringLiteral("1||0"));
    // The old state reads as running although the stored flag was 0: the lock of login 33 decides
    // the text, not the flag alone.
    EXPECT_EQ(flowLines(), QStringList{QStringLiteral("20261224|日终估值 处理标志更新:正处理 -> 已处理|4|0")});
}

TEST_F(FlowSetFrameTest, AFailedSaveKeepsTheLockTheFlagAndTheFlowLines) {
    // The refusal has to be in place before the save, so that the update of tflow itself fails.
    // The row must then keep flag and lock together, and no flow line may announce a change that
    // did not happen.
    testsupport::refuse(database(), {.table = "tflow", .write = testsupport::Write::Update});
    EXPECT_FALSE(save(60, QStringLiteral("1")));
    EXPECT_EQ(flowRow(60), QStringLiteral("0|33|0"));
    EXPECT_TRUE(flowLines().isEmpty());
}

TEST_F(FlowSetFrameTest, ARunningRowLeftRunningKeepsItsLockAndItsFlag) {
    // Choosing the running state stores no new flag: the row stays at 0 with login 33, and as the
    // state has not changed no flow line is written.
    ASSERT_TRUE(save(60, QString::fromUtf16(kRunningFlag)));
    EXPECT_EQ(flowRow(60), QStringLiteral("0|33|0"));
    EXPECT_TRUE(flowLines().isEmpty());
}

struct ShownFlagCase {
    const char* loginId;
    const char* flag;
    const char* shown;
};

// Needs no database fixture, since both functions work on the strings alone.
class ShownDealFlagTest : public testing::TestWithParam<ShownFlagCase> {};

TEST_P(ShownDealFlagTest, ALockedRowShowsRunningWhateverItsFlag) {
    EXPECT_EQ(
        DealFlagText(ShownDealFlag(QString::fromLatin1(GetParam().loginId), QString::fromLatin1(GetParam().flag))),
        QString::fromUtf8(GetParam().shown));
}

// A login makes the row running over flag 0 and over flag 1. Without one the flag decides, and the
// unknown flag 9 gives an empty text.
INSTANTIATE_TEST_SUITE_P(Cases, ShownDealFlagTest,
                         testing::Values(ShownFlagCase{"", "0", "未处理"}, ShownFlagCase{"", "1", "已处理"},
                                         ShownFlagCase{"", "2", "正处理"}, ShownFlagCase{"7", "1", "正处理"},
                                         ShownFlagCase{"7", "0", "正处理"}, ShownFlagCase{"", "9", ""}));
