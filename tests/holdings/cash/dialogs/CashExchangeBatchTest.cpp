/*
 * Tests the batch mode of the cash exchange dialog, where one fixed unit trades with a list of
 * counterparts by percentage. Rows are added through the pickers and the add button, and OK turns
 * the list into a single service request. The tests read the list columns, the message boxes and
 * the recorded request, with 100.01 as the total so that rounding leaves a cent to place.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "holdings/cash/dialogs/CashExchange.h"
#include "holdings/cash/operation/CashExchangeRules.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "tests/holdings/cash/TransferFixture.h"

namespace {

class CashExchangeBatchTest : public TransferFixture {
protected:
    void SetUp() override {
        TransferFixture::SetUp();
        m_dialog = openDialog(2);
        m_dialog->edtAsset->SetAsString(QStringLiteral("100.01"));
    }
    // The counterpart and ratio must be set before the click, which reads them to add a row,
    // change one or refuse.
    void addRow(const char* counterpart, const char* ratio) {
        m_dialog->fmAsset3->SetValue(QString::fromLatin1(counterpart));
        m_dialog->edtScale->SetAsString(QString::fromLatin1(ratio));
        m_dialog->sbt1Click();
    }
    // Column 2 holds the ratio, 3 the amount, 4 the paying unit and 5 the receiving unit.
    QStringList column(int index) const {
        QStringList texts;
        for (int row = 0; row < m_dialog->lvScale->topLevelItemCount(); ++row) {
            texts.append(m_dialog->lvScale->topLevelItem(row)->text(index));
        }
        return texts;
    }

    // Destroyed before the base fixture, so the dialog never outlives the objects that fixture
    // holds.
    std::unique_ptr<TfrCashExchange> m_dialog;
};

TEST_F(CashExchangeBatchTest, TheLastRowTakesTheRestOfAFullTotal) {
    addRow("12", "30");
    addRow("14", "30");
    addRow("15", "40");
    // 30% of 100.01 is 30.003, rounded to 30.00. The last row brings the ratios to 100 and gets
    // 100.01 - 60.00 = 40.01 instead of its own 40.00, so the amounts add up to the total.
    EXPECT_EQ(column(3), (QStringList{"30.00", "30.00", "40.01"}));
    EXPECT_EQ(column(2), (QStringList{"30.00", "30.00", "40.00"}));
}

TEST_F(CashExchangeBatchTest, ARatioBeyondTheFreePercentageIsCutToIt) {
    addRow("12", "30");
    addRow("14", "30");
    addRow("15", "50");
    // 60% is taken, so 50 is cut to 40.00 in the edit field, but no row is added until the user
    // clicks again.
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("总比例超过100%，该资产单元的最大比例只能设为40.00")});
    EXPECT_EQ(m_dialog->edtScale->text(), QStringLiteral("40.00"));
    EXPECT_EQ(m_dialog->lvScale->topLevelItemCount(), 2);
}

TEST_F(CashExchangeBatchTest, ASecondEntryForACounterpartModifiesItsRow) {
    addRow("12", "30");
    addRow("14", "20");
    addRow("12", "50");
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该资产单元设置已存在于列表中，要修改该资产单元的比例吗?")});
    EXPECT_EQ(column(5), (QStringList{"12", "14"}));
    EXPECT_EQ(column(2), (QStringList{"50.00", "20.00"}));
}

TEST_F(CashExchangeBatchTest, DeletingARowLeavesTheOtherAmounts) {
    addRow("12", "30");
    addRow("14", "30");
    addRow("15", "40");
    m_dialog->lvScale->setCurrentItem(m_dialog->lvScale->topLevelItem(0));
    m_dialog->N2Click();
    // Amounts are not worked out again on deletion: the last row keeps the extra cent it got.
    EXPECT_EQ(column(3), (QStringList{"30.00", "40.01"}));
}

TEST_F(CashExchangeBatchTest, ChangingTheDirectionEmptiesTheListAndSwapsTheCaptions) {
    addRow("12", "30");
    m_dialog->btnMoveModeClick();
    EXPECT_EQ(m_dialog->lvScale->topLevelItemCount(), 0);
    EXPECT_EQ(m_dialog->MoveDirection(), 2);
    EXPECT_EQ(m_dialog->btnMoveMode->text(), QStringLiteral("划入资产单元:"));
    addRow("12", "30");
    EXPECT_EQ(column(4), QStringList{"12"});
    EXPECT_EQ(column(5), QStringList{"11"});
}

TEST_F(CashExchangeBatchTest, ACounterpartEqualToTheFixedUnitIsRefusedAtOk) {
    // The list itself accepts the fixed unit 11 as counterpart; the check comes at OK, before any
    // request is sent.
    addRow("11", "30");
    m_dialog->btnOkClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("划入资产单元不能和划出资产单元相同,请修改后再做划转!")});
    EXPECT_TRUE(m_service->requests().empty());
}

TEST_F(CashExchangeBatchTest, TheBatchIsSentAsOneOperationOfItsRows) {
    addRow("12", "30");
    addRow("14", "70");
    m_dialog->btnOkClick();
    ASSERT_EQ(m_service->requests().size(), 1u);
    EXPECT_EQ(m_service->item(0, "l_Count"), QStringLiteral("2"));
    // Each row adds four parts: 0, paying unit, receiving unit and amount. The second amount is
    // the rest, 100.01 - 30.00 = 70.01.
    EXPECT_EQ(m_service->item(0, "vc_exchange_string"), QStringLiteral("0|11|12|30.00|0|11|14|70.01|"));
    EXPECT_EQ(m_service->item(0, "en_occur_balance"), QStringLiteral("100.0100"));
    EXPECT_EQ(m_service->item(0, "c_batch_move"), QStringLiteral("1"));
    EXPECT_EQ(m_service->item(0, "c_influence_t0"), QStringLiteral("<missing>"));
    EXPECT_EQ(m_service->item(0, "l_target_asset"), QStringLiteral("0"));
    EXPECT_EQ(m_service->item(0, "vc_memo"), QStringLiteral("资金批量划转(手工)"));
}

TEST_F(CashExchangeBatchTest, AnEmptyListSendsABatchOfNoRows) {
    m_dialog->btnOkClick();
    ASSERT_EQ(m_service->requests().size(), 1u);
    EXPECT_EQ(m_service->item(0, "l_Count"), QStringLiteral("0"));
    EXPECT_EQ(m_service->item(0, "vc_exchange_string"), QString());
    // The amount sent is 0 although 100.01 is still in the edit field, so it follows the rows and
    // not the entry.
    EXPECT_EQ(m_service->item(0, "en_occur_balance"), QStringLiteral("0.0000"));
}

} // namespace
