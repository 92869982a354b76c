#include "admin/logs/QueryOperatorStatusFrame.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmEdit.h"
#include "tests/admin/logs/LogsFixture.h"

class QueryOperatorStatusFrameTest : public LogsFixture {
protected:
    void SetUp() override {
        LogsFixture::SetUp();
        setServerClock(QDateTime(QDate(2026, 12, 24), QTime(10, 0, 30)));
    }
    static QTreeWidgetItem* node(QTreeWidget* tree, const QString& caption) {
        const QList<QTreeWidgetItem*> found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    static QStringList captions(const QTreeWidgetItem* parent) {
        QStringList texts;
        for (int i = 0; i < parent->childCount(); ++i) {
            texts.append(parent->child(i)->text(0));
        }
        return texts;
    }
};

TEST_F(QueryOperatorStatusFrameTest, NothingIsListedBeforeANodeIsChosen) {
    TQueryOperatorStatusFrameFrm frame;
    open(frame);
    frame.btnRefreshClick();
    EXPECT_FALSE(frame.queryInfo->Active());
}

TEST_F(QueryOperatorStatusFrameTest, TheTreeHangsOperatorsAndOrganisationsUnderTheirClientTypes) {
    TQueryOperatorStatusFrameFrm frame;
    open(frame);
    QTreeWidgetItem* root = frame.tvOperator->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(captions(root),
              QStringList({"本地用户", "远程客户端用户", "PWQ接口", "转换机", "自动交易服务器", "止盈止损服务器"}));
    EXPECT_EQ(captions(root->child(0)), QStringList{QStringLiteral("张伟")});
    EXPECT_EQ(captions(root->child(1)), QStringList{QStringLiteral("分公司三")});
    EXPECT_EQ(captions(root->child(1)->child(0)), QStringList{QStringLiteral("王芳")});
    EXPECT_EQ(root->child(4)->childCount(), 0);
}

TEST_F(QueryOperatorStatusFrameTest, AClientTypeNodeListsAllLoginsOfThatTypeWithTheirStates) {
    TQueryOperatorStatusFrameFrm frame;
    open(frame);
    frame.tvOperator->setCurrentItem(node(frame.tvOperator, QStringLiteral("自动交易服务器")));
    EXPECT_EQ(column(frame, QStringLiteral("L_LOGIN_ID")), QStringList({"3", "4"}));
    EXPECT_EQ(frame.dbgridEhInfo->model().index(0, 6).data().toString(), QStringLiteral("已登录"));
    EXPECT_EQ(frame.lblCount->text(),
              QStringLiteral("登录总人数:4,本地登录数:1,远程登录数:1,PWQ登录数:0,转换机登录数:0,自动交易服务器登录数:1,"
                             "止盈止损服务器登录数:1."));
}

TEST_F(QueryOperatorStatusFrameTest, AnOperatorOfAnOrganisationSeesOnlyItsLogins) {
    login(1003);
    TQueryOperatorStatusFrameFrm frame;
    open(frame);
    QTreeWidgetItem* root = frame.tvOperator->topLevelItem(0);
    EXPECT_EQ(root->child(0)->childCount(), 0);
    frame.tvOperator->setCurrentItem(root);
    EXPECT_EQ(column(frame, QStringLiteral("L_LOGIN_ID")), QStringList({"2", "5"}));
}

TEST_F(QueryOperatorStatusFrameTest, TheTimerRequeriesEveryIntervalAndLocksTheInterval) {
    TQueryOperatorStatusFrameFrm frame;
    open(frame);
    frame.tvOperator->setCurrentItem(frame.tvOperator->topLevelItem(0));
    ASSERT_EQ(frame.queryInfo->RecordCount(), 5);
    frame.chkRefresh->setChecked(true);
    frame.chkRefreshClick();
    EXPECT_TRUE(frame.tmrRefresh->isActive());
    EXPECT_EQ(frame.tmrRefresh->interval(), 60000);
    EXPECT_FALSE(frame.edtInterval->isEnabled());
    execute(
        QStringLiteral("insert into tuserstate (l_login_id, l_operator_no, c_state, c_client_type) values (6, 1001, "
                       "'1', '1')"));
    QMetaObject::invokeMethod(frame.tmrRefresh, "timeout");
    EXPECT_EQ(frame.queryInfo->RecordCount(), 6);
    frame.chkRefresh->setChecked(false);
    frame.chkRefreshClick();
    EXPECT_FALSE(frame.tmrRefresh->isActive());
    EXPECT_TRUE(frame.edtInterval->isEnabled());
}
