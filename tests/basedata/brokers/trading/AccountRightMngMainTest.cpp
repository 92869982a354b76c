#include "basedata/brokers/trading/AccountRightMngMain.h"

#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "platform/dataset/QMQuery.h"
#include "tests/basedata/brokers/trading/TradingFixture.h"

namespace {

class AccountRightMngMainTest : public TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        m_window = std::make_unique<TAccountRightMngMainForm>();
        m_window->show();
    }
    void TearDown() override {
        m_window.reset();
        TradingFixture::TearDown();
    }

    /// The tree as lines, a '*' after a ticked node.
    QStringList marks() const {
        QStringList lines;
        for (QTreeWidgetItemIterator it(m_window->tvRights); *it; ++it) {
            lines.append(((*it)->parent() ? QStringLiteral("  ") : QString()) + (*it)->text(0) +
                         (TAccountRightMngMainForm::NodeState(*it) == 2 ? QStringLiteral("*") : QString()));
        }
        return lines;
    }
    QTreeWidgetItem* node(int group, int account = -1) const {
        QTreeWidgetItem* top = m_window->tvRights->topLevelItem(group);
        return account < 0 ? top : top->child(account);
    }
    void tick(QTreeWidgetItem* item) {
        m_window->tvRights->setCurrentItem(item);
        m_window->tvRightsClick(true);
    }
    void clickOperator(int row) {
        m_window->qryOperators->setRecNo(row);
        m_window->dbgOperatorsCellClick();
    }
    QStringList rightsOf(int operatorNo) {
        return rows(QStringLiteral("select l_account_group_id, l_account_id from mavuaccountrights where "
                                   "l_operator_no = %1 order by l_account_group_id, l_account_id")
                        .arg(operatorNo));
    }

    std::unique_ptr<TAccountRightMngMainForm> m_window;
};

TEST_F(AccountRightMngMainTest, TheActiveOperatorsOfTheDepartmentAreListedWithTheFirstsRights) {
    EXPECT_EQ(rows(QStringLiteral("select count(*) from toperator")), QStringList{"4"});
    EXPECT_EQ(m_window->qryOperators->RecordCount(), 2);
    EXPECT_EQ(m_window->CurrentOperator, 1001);
    EXPECT_EQ(marks(),
              QStringList({"G1 第一组*", "  A1 交易账户*", "  A2 期货账户*", "G 2 空格组*", "  B 1 空格账户*"}));
}

TEST_F(AccountRightMngMainTest, TickingAnAccountTicksItsGroupAndUntickingTheGroupUnticksItsAccounts) {
    clickOperator(2);
    EXPECT_EQ(m_window->CurrentOperator, 1002);
    EXPECT_EQ(marks(), QStringList({"G1 第一组*", "  A1 交易账户", "  A2 期货账户", "G 2 空格组", "  B 1 空格账户"}));
    tick(node(1, 0));
    tick(node(0));
    EXPECT_EQ(marks(), QStringList({"G1 第一组", "  A1 交易账户", "  A2 期货账户", "G 2 空格组*", "  B 1 空格账户*"}));
    // Ticking a group alone grants the group without its accounts.
    tick(node(0));
    EXPECT_EQ(marks().first(), u"G1 第一组*");
    EXPECT_EQ(marks()[1], u"  A1 交易账户");
    EXPECT_TRUE(m_window->Changed);
}

TEST_F(AccountRightMngMainTest, AClickBesideTheTickMarkChangesNothing) {
    m_window->tvRights->setCurrentItem(node(0));
    m_window->tvRightsClick(false);
    EXPECT_EQ(marks().first(), u"G1 第一组*");
    EXPECT_FALSE(m_window->Changed);
}

TEST_F(AccountRightMngMainTest, SavingReplacesTheOperatorsRowsByTheTickedNodes) {
    clickOperator(2);
    tick(node(1, 0));
    m_window->btnSaveClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"数据保存成功！"});
    EXPECT_EQ(rightsOf(1002), QStringList({"11|0", "12|0", "12|23"}));
    EXPECT_FALSE(m_window->Changed);
    // Saving again without a change does nothing.
    m_window->btnSaveClick();
    EXPECT_EQ(m_ui.boxTexts().size(), 1);
}

TEST_F(AccountRightMngMainTest, TheBarsInvertGivesEveryAccountItsGroupsNewStateThePopupsInvertsEachAccount) {
    clickOperator(2);
    tick(node(1, 0));
    tick(node(0, 0));
    // G1 ticked with A1; G 2 ticked with B 1.
    m_window->tvRights->setCurrentItem(node(0, 1));
    m_window->pmRevAllClick();
    EXPECT_EQ(marks(),
              QStringList({"G1 第一组*", "  A1 交易账户", "  A2 期货账户*", "G 2 空格组*", "  B 1 空格账户*"}));
    m_window->btnRevAllClick();
    EXPECT_EQ(marks(), QStringList({"G1 第一组", "  A1 交易账户", "  A2 期货账户", "G 2 空格组", "  B 1 空格账户"}));
    m_window->btnAllClick();
    m_window->btnSaveClick();
    EXPECT_EQ(rightsOf(1002), QStringList({"11|0", "11|21", "11|22", "12|0", "12|23"}));
}

TEST_F(AccountRightMngMainTest, ClickingAnotherOperatorDropsUnsavedTicks) {
    tick(node(0));
    clickOperator(2);
    clickOperator(1);
    EXPECT_EQ(marks().first(), u"G1 第一组*");
    EXPECT_FALSE(m_window->Changed);
    EXPECT_EQ(rightsOf(1001).size(), 5);
}

TEST_F(AccountRightMngMainTest, LocatingAnUnknownOperatorLoadsTheFirst) {
    clickOperator(2);
    m_window->edtLocate->setText(QStringLiteral("1003"));
    m_window->btnLocateClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"未找到该操作员！"});
    EXPECT_EQ(m_window->CurrentOperator, 1001);
    m_window->edtLocate->setText(QStringLiteral("1002"));
    m_window->btnLocateClick();
    EXPECT_EQ(m_window->CurrentOperator, 1002);
    m_window->edtLocate->clear();
    m_window->btnLocateClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), u"请输入需要定位的操作员代码");
}

TEST_F(AccountRightMngMainTest, RightsOfACancelledAccountAreDroppedByTheNextSave) {
    execute(QStringLiteral("update mavuaccount set c_account_status = '1' where l_account_id = 22"));
    m_window = std::make_unique<TAccountRightMngMainForm>();
    m_window->show();
    tick(node(0, 0));
    tick(node(0, 0));
    m_window->btnSaveClick();
    EXPECT_EQ(rightsOf(1001), QStringList({"11|0", "11|21", "12|0", "12|23"}));
}

} // namespace
