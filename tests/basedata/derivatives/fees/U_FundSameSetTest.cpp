// The fee copy between funds: replaced target rows limited to the target seat's markets, the precision type
// carried, the operation log per row, a failed insert that leaves the target as it was, and the refusals before
// anything changes.
#include "basedata/derivatives/fees/U_FundSameSet.h"

#include <gtest/gtest.h>

#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/host/UiDriver.h"
#include "tests/basedata/derivatives/FeesFixture.h"

namespace {

class FundSameSetTest : public FeesFixture {
protected:
    void SetUp() override {
        FeesFixture::SetUp();
        storeFee(1, "S8", "8", "3", "2");
        storeFee(1, "S8", "1", "1");
        storeFee(2, "S8", "8", "5");
    }
    /// Chooses the template and target funds and seats.
    static void choose(TFrmBackFeeSame& dialog, const char* fund, const char* seat, const char* target,
                       const char* targetSeat) {
        dialog.qmcbofund->setValueAsString(QLatin1String(fund));
        dialog.qmcboseat->setValueAsString(QLatin1String(seat));
        dialog.qmcbofundchild->setValueAsString(QLatin1String(target));
        dialog.qmcboseatchild->setValueAsString(QLatin1String(targetSeat));
    }
    QStringList targetRows() {
        return rows(QStringLiteral("select c_market_no, c_fee_type, c_fee_precision_type, l_org_id from tfee where "
                                   "l_fund_id = 2 order by c_fee_type"));
    }
    int copyLogs() { return count(QStringLiteral("tsystemlog"), QStringLiteral("vc_opcontent = '费用等同'")); }
};

TEST_F(FundSameSetTest, TheTargetRowsAreReplacedByTheTemplateRowsOfItsSeatsMarkets) {
    TFrmBackFeeSame dialog;
    choose(dialog, "1", "S8", "2", "S8");
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    dialog.qmbtnokClick();
    EXPECT_EQ(targetRows(), QStringList{QStringLiteral("8|3|2|0")});
    // One row per deleted target row, one per template row, and the success.
    EXPECT_EQ(copyLogs(), 4);
    EXPECT_TRUE(notices().contains(QStringLiteral("TFEE:0")));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(FundSameSetTest, AFailedInsertLeavesTheTargetAndWritesNoLog) {
    TFrmBackFeeSame dialog;
    choose(dialog, "1", "S8", "2", "S8");
    // The copy takes its company from the fund table: a target gone from it makes the insert fail.
    execute(QStringLiteral("delete from tfundinfo where l_fund_id = 2"));
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    dialog.qmbtnokClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("添加费用出错！"));
    EXPECT_EQ(targetRows(), QStringList{QStringLiteral("8|5|1|0")});
    EXPECT_EQ(copyLogs(), 0);
    EXPECT_FALSE(notices().contains(QStringLiteral("TFEE:0")));
    EXPECT_TRUE(dialog.qmbtnok->isEnabled());
}

TEST_F(FundSameSetTest, TheSameFundAndSeatAreRefused) {
    TFrmBackFeeSame dialog;
    choose(dialog, "1", "S8", "1", "S8");
    dialog.qmbtnokClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("目标基金、目标席位与模板基金、模板席位相同，不能等同！")});
}

TEST_F(FundSameSetTest, ATemplateWithoutRowsIsRefusedBeforeTheQuestion) {
    TFrmBackFeeSame dialog;
    choose(dialog, "2", "tolva", "1", "S8");
    dialog.qmbtnokClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("模板基金、模板席位没有维护费用信息，不能等同！")});
    EXPECT_EQ(targetRows(), QStringList{QStringLiteral("8|5|1|0")});
}

} // namespace
