#include "admin/logs/SystemLogSetFrame.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "admin/logs/SystemLogQuery.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "tests/admin/logs/LogsFixture.h"

class SystemLogSetFrameTest : public LogsFixture {
protected:
    /// The frame with the login rows shown.
    void showLogins(TSystemLogSetFrameForm& frame) {
        frame.btnHideLogin->setChecked(false);
        frame.btnHideLoginClick();
    }
};

TEST_F(SystemLogSetFrameTest, TheFrameHostShowsBothLogPages) {
    std::unique_ptr<QWidget> host(OpenFrameHost(nullptr, "M16;x;", 16));
    const auto& form = static_cast<TLoadFrameForm&>(*host);
    ASSERT_EQ(form.pgBase->count(), 2);
    EXPECT_EQ(form.pgBase->tabText(0), QStringLiteral("操作日志查询"));
    EXPECT_EQ(form.pgBase->tabText(1), QStringLiteral("维度调整日志查询"));
}

TEST_F(SystemLogSetFrameTest, LoginRowsAreHiddenFromTheFirstQueryOn) {
    TSystemLogSetFrameForm frame;
    open(frame);
    EXPECT_TRUE(frame.btnHideLogin->isChecked());
    EXPECT_EQ(column(frame, QStringLiteral("L_SERIAL_NO")), QStringList({"5", "4", "3"}));
}

TEST_F(SystemLogSetFrameTest, TheHideStateIsStoredAndSurvivesAReopening) {
    {
        TSystemLogSetFrameForm frame;
        open(frame);
        showLogins(frame);
        EXPECT_EQ(column(frame, QStringLiteral("L_SERIAL_NO")), QStringList({"5", "4", "3", "2", "1"}));
    }
    TSystemLogSetFrameForm again;
    open(again);
    EXPECT_FALSE(again.btnHideLogin->isChecked());
    EXPECT_EQ(again.queryInfo->RecordCount(), 5);
    again.btnHideLogin->setChecked(true);
    again.btnHideLoginClick();
    EXPECT_EQ(rows(QStringLiteral("select vc_key_value from topconfigure where vc_key_no1 = 'SystemLog' and "
                                  "vc_key_no2 = 'bHideLoginLog' and l_operator_no = 1001")),
              QStringList{QStringLiteral("T")});
}

TEST_F(SystemLogSetFrameTest, WithoutDigitOneOnlyTheOperatorsOwnRowsAreListed) {
    login(1003);
    execute(QStringLiteral("update tsystemlog set l_operator_no = 1003 where l_serial_no = 5"));
    execute(QStringLiteral("update toperator set l_org_id = 5 where l_operator_no = 1003"));
    TSystemLogSetFrameForm frame;
    open(frame);
    EXPECT_EQ(column(frame, QStringLiteral("L_SERIAL_NO")), QStringList({"5"}));
}

TEST_F(SystemLogSetFrameTest, AnOperatorOfAnOrganisationSeesOnlyItsRows) {
    login(1005);
    TSystemLogSetFrameForm frame;
    open(frame);
    EXPECT_EQ(column(frame, QStringLiteral("L_SERIAL_NO")), QStringList({"5", "4"}));
}

TEST_F(SystemLogSetFrameTest, WithoutDigitTwoThePageStaysEmpty) {
    login(1002);
    TSystemLogSetFrameForm frame;
    frame.InitFrame(QStringLiteral("M16;x;16;"));
    EXPECT_TRUE(frame.pgClient->isHidden());
}

TEST_F(SystemLogSetFrameTest, ARowIsDeletedFromTheTableOfItsDate) {
    setParameter(40105, QStringLiteral("1"));
    TSystemLogSetFrameForm frame;
    open(frame);
    showLogins(frame);
    frame.ListWhere.clear();
    frame.RefreshQuery();
    frame.LocateKey(QStringLiteral("L_DATE|20261223^L_SERIAL_NO|3"));
    frame.btnDeleteClick();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from thissystemlog")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog")), QStringList{QStringLiteral("5")});
    frame.LocateKey(QStringLiteral("L_DATE|20261224^L_SERIAL_NO|3"));
    frame.btnDeleteClick();
    EXPECT_EQ(rows(QStringLiteral("select l_serial_no from tsystemlog order by 1")), QStringList({"1", "2", "4", "5"}));
}

TEST_F(SystemLogSetFrameTest, TheRefreshKeepsTheCurrentRow) {
    TSystemLogSetFrameForm frame;
    open(frame);
    frame.LocateKey(QStringLiteral("L_DATE|20261224^L_SERIAL_NO|4"));
    execute(QStringLiteral("insert into tsystemlog (l_serial_no, l_date, l_operator_no, vc_opclass) values (6, "
                           "20261224, 1001, '查询')"));
    frame.btnRefreshClick();
    EXPECT_EQ(frame.queryInfo->FieldByName(QStringLiteral("L_SERIAL_NO"))->AsString(), QStringLiteral("4"));
    EXPECT_EQ(frame.memRemarks->text(), QStringLiteral("操作说明:\r\n    汇率USD"));
}

TEST_F(SystemLogSetFrameTest, TheQueryRefusesASpanAboveTheTradingHoursLimit) {
    TSystemLogSetFrameForm frame;
    open(frame);
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TSystemLogQueryForm&>(dialog);
        form.dtpBeginDate->SetDateInt(20261123);
        form.dtpEndDate->SetDateInt(20261224);
        form.btnOk->click();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        dialog.reject();
    });
    frame.btnQueryClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("目前为交易时间，查询历史数据的时间间隔不允许大于30天")});
}

TEST_F(SystemLogSetFrameTest, ACutResultWarnsOnceTheQueryButtonWasUsed) {
    setParameter(60242, QStringLiteral("2"));
    TSystemLogSetFrameForm frame;
    open(frame);
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
    EXPECT_EQ(frame.queryInfo->RecordCount(), 3);
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TSystemLogQueryForm&>(dialog).btnOk->click(); });
    frame.btnQueryClick();
    EXPECT_EQ(frame.queryInfo->RecordCount(), 2);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("目前为交易时间，查询历史数据只返回2条，其余记录已被过滤")});
}
