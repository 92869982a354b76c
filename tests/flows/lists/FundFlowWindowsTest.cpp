/*
 * Checks two lists of flow steps per fund, the per-fund list and the liquidation list, which share
 * their frame and dialog base classes but work on separate tables. save() picks a row by fund and
 * step and sets its flag; the tests then compare the funds' initialisation flags, the locks and
 * the flow lines. The point throughout is what a save must leave alone: other funds, the other
 * list's row, and flags that belong to another step.
 */
#include "flows/lists/FundFlowWindows.h"

#include "flows/lists/FundFlowSetFrame.h"
#include "flows/lists/MavuFundLiquidFlowSetFrame.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "tests/flows/lists/FlowWindowsFixture.h"

class FundFlowWindowsTest : public FlowWindowsFixture {
protected:
    /// Saves the row (fund, step) of the frame with the flag `code` chosen.
    bool save(TFundFlowFrameBase& frame, int fund, int flow, const QString& code) {
        open(frame);
        // The key needs both fields, because one fund has several steps in the list.
        return modify(frame, QStringLiteral("L_FUND_ID|%1^L_FLOW_ID|%2").arg(fund).arg(flow), [&](QDialog& dialog) {
            auto& form = static_cast<TFundFlowEditBase&>(dialog);
            // Proves that the dialog opened on the right row before anything is changed. It also
            // ties this helper to fund 7: any other fund fails here.
            EXPECT_EQ(form.edtFundId->GetAsString(), QStringLiteral("基金七"));
            form.cboDealFlag->setValueAsString(code);
        });
    }
    QStringList initFlags() {
        return rows(QStringLiteral("select l_fund_id, c_initializtion_flag from tfundinfo order by l_fund_id"));
    }
    // The expected result of initFlags(), in the same fund order. allSet(7) gives "7|0", "8|1" and
    // so on; the default 0 matches no fund, so all flags are 1.
    static QStringList allSet(int except = 0) {
        QStringList flags;
        for (int fund : {7, 8, 9, 10, 11}) {
            flags.append(QStringLiteral("%1|%2").arg(fund).arg(fund == except ? 0 : 1));
        }
        return flags;
    }
};

TEST_F(FundFlowWindowsTest, ThePerFundListLeavesOutCreditUnitsOtherModesClosedFundsAndFundsWithoutTheRight) {
    TFundFlowSetFrameForm frame;
    open(frame);
    // Two steps of fund 7 are all that remains once the filters in the test's name have been
    // applied.
    EXPECT_EQ(column(frame, QStringLiteral("L_FUND_ID")), QStringList({"7", "7"}));
}

TEST_F(FundFlowWindowsTest, TheLiquidationListKeepsFundsWithCreditUnits) {
    TMavuFundLiquidFlowSetFrameForm frame;
    open(frame);
    // Fund 9 appears here but not in the per-fund list, and fund 7 has three steps instead of two.
    EXPECT_EQ(column(frame, QStringLiteral("L_FUND_ID")), QStringList({"7", "7", "7", "9"}));
}

TEST_F(FundFlowWindowsTest, ANextDayInitialisationDoneInThePerFundListResetsThatFundOnly) {
    TFundFlowSetFrameForm frame;
    ASSERT_TRUE(save(frame, 7, 6, QStringLiteral("1")));
    EXPECT_EQ(initFlags(), allSet(7));
    // The line carries 20261222, not the business day 20261224, and ends with the fund instead of
    // 0.
    EXPECT_EQ(flowLines(), QStringList{QStringLiteral("20261222|T+1业务初始化 处理标志更新:未处理 -> 已处理|4|7")});
}

TEST_F(FundFlowWindowsTest, TheLiquidationListResetsOnItsOwnInitialisationStepOnly) {
    TMavuFundLiquidFlowSetFrameForm next;
    // Step 6 resets the flag when saved in the per-fund list, but here it must change nothing; in
    // this list step 561 does it.
    ASSERT_TRUE(save(next, 7, 6, QStringLiteral("1")));
    EXPECT_EQ(initFlags(), allSet());
    TMavuFundLiquidFlowSetFrameForm own;
    ASSERT_TRUE(save(own, 7, 561, QStringLiteral("1")));
    EXPECT_EQ(initFlags(), allSet(7));
}

TEST_F(FundFlowWindowsTest, ReleasingALiquidationRowLeavesThePerFundRowLocked) {
    TMavuFundLiquidFlowSetFrameForm frame;
    // Step 535 of fund 7 exists in both tables, each row with its own lock. Saving through the
    // liquidation frame clears the login in tmavufundflow only, and login 44 stays in tfundflow.
    ASSERT_TRUE(save(frame, 7, 535, QStringLiteral("1")));
    EXPECT_EQ(rows(QStringLiteral("select c_deal_flag, l_login_id from tmavufundflow where l_fund_id = 7 and "
                                  "l_flow_id = 535")),
              QStringList{QStringLiteral("1|")});
    EXPECT_EQ(rows(QStringLiteral("select l_login_id from tfundflow where l_fund_id = 7 and l_flow_id = 535")),
              QStringList{QStringLiteral("44")});
    EXPECT_EQ(flowLines(), QStringList{QStringLiteral("20261222|现货日结处理 处理标志更新:正处理 -> 已处理|4|7")});
}

TEST_F(FundFlowWindowsTest, WithoutTheTablesDigitNoRowIsModified) {
    login(1003);
    TMavuFundLiquidFlowSetFrameForm frame;
    // InitFrame alone is enough: the right to edit is settled before any row is listed.
    frame.InitFrame(QStringLiteral("M23;x;23;"));
    EXPECT_FALSE(frame.CanEdit);
}
