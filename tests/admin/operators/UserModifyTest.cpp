#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "admin/operators/dialog/OperatorDialogRules.h"
#include "admin/operators/dialog/u_UserModify.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/admin/operators/UserModifyFixture.h"
#include "tests/support/NativeSql.h"

namespace {

class UserModifyTest : public UserModifyFixture {};

TEST_F(UserModifyTest, AddingOperator007StoresNumber7WithTheDefaultPasswordHashAndTellsTheCaller) {
    TAddedReceiver receiver;
    withDialog(
        0, true, QStringLiteral("28"),
        [](TFrmUserModify& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("操作员管理"));
            EXPECT_EQ(dialog.lbl4->text(), QStringLiteral("提示:新增人员默认密码为24681357"));
            fillNew(dialog, QStringLiteral("007"), QStringLiteral("新人"));
            dialog.qmbtnokClick();
            EXPECT_TRUE(dialog.qmedtopername->text().isEmpty());
            EXPECT_TRUE(dialog.qmedtoperid->text().isEmpty());
        },
        &receiver);
    const QStringList row = rows(QStringLiteral(
        "select l_operator_no, c_force_chg_password, c_operator_status, l_register_date, l_modi_password, "
        "vc_operator_name from toperator where l_operator_no = 7"));
    EXPECT_EQ(row, QStringList{QStringLiteral("7|1|1|20261228|20261228|新人")});
    const QString hash = rows(QStringLiteral("select vc_password from toperator where l_operator_no = 7")).value(0);
    EXPECT_TRUE(mavu::verifyPassword(hash, QStringLiteral("24681357")));
    EXPECT_EQ(receiver.added, QList<int>{7});
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("人员新增成功!")));
    const QStringList logs = logRowsOf(QStringLiteral("基础数据维护"));
    ASSERT_FALSE(logs.isEmpty());
    EXPECT_TRUE(logs.first().startsWith(QStringLiteral("新增操作员信息|新增操作员信息:[7]")))
        << logs.first().toStdString();
    for (const QString& log : logs)
        EXPECT_FALSE(log.contains(QStringLiteral("24681357")));
}

TEST_F(UserModifyTest, ChangingOnlyTheDepartmentLogsTheDepartmentPartAlone) {
    setParameter(61068, QStringLiteral("1"));
    withDialog(15, false, QStringLiteral("2"), [](TFrmUserModify& dialog) {
        EXPECT_FALSE(dialog.lbl4->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.qmedtoperid->isEnabled());
        dialog.fmdctnrydept->SetValue(QStringLiteral("22"));
        dialog.qmbtnokClick();
    });
    EXPECT_TRUE(m_saved);
    EXPECT_EQ(rows(QStringLiteral("select l_dept_id from toperator where l_operator_no = 15")),
              QStringList{QStringLiteral("22")});
    QStringList operatorRows;
    for (const QString& row : logRowsOf(QStringLiteral("基础数据维护"))) {
        if (row.startsWith(QStringLiteral("修改操作员信息|")))
            operatorRows.append(row);
    }
    EXPECT_EQ(operatorRows,
              QStringList{QStringLiteral("修改操作员信息|修改操作员[15]的信息，修改如下：修改所属部门:[21]-->[22];")});
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("人员修改成功!")));
    EXPECT_TRUE(m_bus.notices().contains(QStringLiteral("TOPERATOR|15:3"))) << m_bus.notices().join(u' ').toStdString();
}

TEST_F(UserModifyTest, AModificationWhoseLogCannotBeWrittenLeavesTheOperatorAsItWas) {
    setParameter(61068, QStringLiteral("1"));
    refuseInserts("tsystemlog");
    withDialog(15, false, QStringLiteral("2"), [](TFrmUserModify& dialog) {
        dialog.fmdctnrydept->SetValue(QStringLiteral("22"));
        EXPECT_THROW(dialog.qmbtnokClick(), std::exception);
    });
    EXPECT_FALSE(m_saved);
    EXPECT_EQ(rows(QStringLiteral("select l_dept_id from toperator where l_operator_no = 15")),
              QStringList{QStringLiteral("21")});
    EXPECT_FALSE(m_ui.boxTexts().contains(QStringLiteral("人员修改成功!")));
    EXPECT_FALSE(m_bus.notices().contains(QStringLiteral("TOPERATOR|15:3")));
}

TEST_F(UserModifyTest, ASaveWithoutChangesWritesNoOperatorRowButRewritesTheLoadedTabs) {
    execute(QStringLiteral("update toptimecontrol set l_end_date = 5 where l_operator_no = 15"));
    withDialog(15, false, QStringLiteral("2"), [](TFrmUserModify& dialog) { dialog.qmbtnokClick(); });
    for (const QString& row : logRowsOf(QStringLiteral("基础数据维护")))
        EXPECT_FALSE(row.startsWith(QStringLiteral("修改操作员信息|"))) << row.toStdString();
    // The time tab, loaded when shown, was written again: its row lost the end date no dialog shows.
    EXPECT_EQ(rows(QStringLiteral("select l_begin_time, l_end_time, l_end_date from toptimecontrol where "
                                  "l_operator_no = 15")),
              QStringList{QStringLiteral("120000|150000|0")});
    EXPECT_TRUE(m_bus.notices().contains(QStringLiteral("Toptimecontrol:0")));
}

TEST_F(UserModifyTest, TheMessageRightsEditedOnTheirPageAreSavedWithTheOperator) {
    TMessageClient client(database());
    withDialog(15, false, QStringLiteral("2"), [&client](TFrmUserModify& dialog) {
        showPage(dialog, dialog.tsMsgRightSet);
        client.setEditedRights({{QStringLiteral("432"), false}, {QStringLiteral("434"), true}});
        dialog.qmbtnokClick();
    });
    client.LoadMsgRight(QStringLiteral("15"));
    const QMap<QString, bool> saved{{QStringLiteral("432"), false}, {QStringLiteral("434"), true}};
    EXPECT_EQ(client.editedRights(), saved);
}

TEST_F(UserModifyTest, AFailedMessageRightsSaveTellsThatOnlyTheyWereLost) {
    TMessageClient client(database());
    testsupport::refuse(database(), {.table = "tmavumsgright", .write = testsupport::Write::Insert});
    withDialog(15, false, QStringLiteral("2"), [&client](TFrmUserModify& dialog) {
        showPage(dialog, dialog.TabSheet5);
        dialog.qmedtbegin->setText(QStringLiteral("90000"));
        dialog.qmedtend->setText(QStringLiteral("115959"));
        dialog.BtnAddClick();
        showPage(dialog, dialog.tsMsgRightSet);
        client.setEditedRights({{QStringLiteral("432"), true}});
        dialog.qmbtnokClick();
    });
    EXPECT_EQ(rows(QStringLiteral("select l_begin_time, l_end_time from toptimecontrol where l_operator_no = 15 "
                                  "order by 1")),
              (QStringList{QStringLiteral("90000|115959"), QStringLiteral("120000|150000")}));
    EXPECT_EQ(m_ui.boxTexts(),
              (QStringList{"保存数据吗？", "人员信息及其他权限已保存，消息权限保存失败!refused by the test",
                           "人员修改成功!"}));
}

TEST_F(UserModifyTest, TimeWindowsMayNotOverlapTheLoadedOnes) {
    withDialog(15, false, QStringLiteral("2"), [this](TFrmUserModify& dialog) {
        showPage(dialog, dialog.TabSheet5);
        dialog.qmedtbegin->setText(QStringLiteral("90000"));
        dialog.qmedtend->setText(QStringLiteral("120000"));
        dialog.BtnAddClick();
        EXPECT_EQ(m_ui.boxTexts().value(0), QStringLiteral("输入的时间段与已有的时间段不能有重叠！"));
        dialog.qmedtend->setText(QStringLiteral("80000"));
        dialog.BtnAddClick();
        EXPECT_EQ(m_ui.boxTexts().value(1), QStringLiteral("终止时间须大于起始时间！"));
        dialog.qmedtend->setText(QStringLiteral("115959"));
        dialog.BtnAddClick();
        EXPECT_EQ(dialog.lb_time->count(), 2);
        dialog.qmbtnokClick();
    });
    EXPECT_EQ(rows(QStringLiteral("select l_begin_time, l_end_time from toptimecontrol where l_operator_no = 15 "
                                  "order by 1")),
              (QStringList{QStringLiteral("90000|115959"), QStringLiteral("120000|150000")}));
    EXPECT_TRUE(logRowsOf(QStringLiteral("基础数据维护"))
                    .contains(QStringLiteral("修改操作员|修改操作员:15,增加登录时间设置：") +
                              ListColumn(QStringLiteral("090000")) + ListColumn(QStringLiteral("115959"))));
}

TEST_F(UserModifyTest, TwoTickedExclusiveRolesAreRefusedOnce) {
    withDialog(15, false, QStringLiteral("28"), [](TFrmUserModify& dialog) {
        showPage(dialog, dialog.TabSheet3);
        tick(dialog.clb_role, QStringLiteral("6"), true);
        dialog.qmbtnokClick();
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_FALSE(m_saved);
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("角色[5]与角色[6]互斥，不能同时选择！\r\n"));
    EXPECT_EQ(rows(QStringLiteral("select l_role_id from toprolerights where l_operator_no = 15")),
              QStringList{QStringLiteral("5")});
}

struct RefusalCase {
    const char* label;
    const char* code;
    const char* name;
    const char* domain;
    const char* message;
};

TEST_F(UserModifyTest, TheGeneralChecksRefuseWithTheirMessages) {
    const RefusalCase cases[] = {{"code_equal_to_name", "77", "77", "", "操作员代码不能与操作员姓名相同！"},
                                 {"domain_leading_slash", "77", "新人", "/ab", "域用户名输入格式不正确！"},
                                 {"domain_trailing_slash", "77", "新人", "ab/", "域用户名输入格式不正确！"},
                                 {"domain_both_separators", "77", "新人", "a/b\\c", "域用户名输入格式不正确！"},
                                 {"existing_code", "15", "新人", "", "数据库中已存在当前操作员代码！"},
                                 {"no_name", "77", "", "", "请输入操作员姓名！"}};
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.label);
        withDialog(0, true, QStringLiteral("2"), [&c](TFrmUserModify& dialog) {
            fillNew(dialog, QString::fromUtf8(c.code), QString::fromUtf8(c.name));
            dialog.edtDomain->setText(QString::fromUtf8(c.domain));
            dialog.qmbtnokClick();
        });
        ASSERT_FALSE(m_ui.boxes().empty());
        EXPECT_EQ(m_ui.boxTexts().last(), QString::fromUtf8(c.message));
        EXPECT_EQ(rows(QStringLiteral("select count(*) from toperator where l_operator_no = 77")),
                  QStringList{QStringLiteral("0")});
    }
    for (const char* domain : {"a/b", "a\\b"}) {
        withDialog(0, true, QStringLiteral("2"), [domain](TFrmUserModify& dialog) {
            fillNew(dialog, QStringLiteral("78"), QStringLiteral("域") + QString::fromUtf8(domain));
            dialog.edtDomain->setText(QString::fromUtf8(domain));
            dialog.qmbtnokClick();
        });
        EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("人员新增成功!"));
        execute(QStringLiteral("delete from toperator where l_operator_no = 78"));
    }
}

TEST_F(UserModifyTest, ThePasswordValidityTakesNoSign) {
    QString typed;
    withDialog(0, true, QStringLiteral("2"), [&typed](TFrmUserModify& dialog) {
        dialog.qmedtdays->clear();
        QTest::keyClicks(dialog.qmedtdays, QStringLiteral("-5"));
        typed = dialog.qmedtdays->text();
    });
    EXPECT_EQ(typed, QStringLiteral("5"));
}

TEST_F(UserModifyTest, AFailedRightsSaveKeepsTheOperatorRowButNoRightsAndNoSuccess) {
    refuseInserts("toprolerights");
    TAddedReceiver receiver;
    withDialog(
        0, true, QStringLiteral("28"),
        [this](TFrmUserModify& dialog) {
            fillNew(dialog, QStringLiteral("8"), QStringLiteral("八号"));
            showPage(dialog, dialog.TabSheet3);
            tick(dialog.clb_role, QStringLiteral("4"), true);
            showPage(dialog, dialog.TabSheet5);
            dialog.qmedtbegin->setText(QStringLiteral("90000"));
            dialog.qmedtend->setText(QStringLiteral("100000"));
            dialog.BtnAddClick();
            dialog.qmbtnokClick();
            EXPECT_EQ(dialog.qmedtopername->text(), QStringLiteral("八号"));
            EXPECT_EQ(dialog.OperatorCode(), 8);
        },
        &receiver);
    EXPECT_EQ(rows(QStringLiteral("select vc_operator_name from toperator where l_operator_no = 8")),
              QStringList{QStringLiteral("八号")});
    EXPECT_TRUE(rows(QStringLiteral("select * from toprolerights where l_operator_no = 8")).isEmpty());
    EXPECT_TRUE(rows(QStringLiteral("select * from toptimecontrol where l_operator_no = 8")).isEmpty());
    EXPECT_TRUE(receiver.added.isEmpty());
    EXPECT_FALSE(m_ui.boxTexts().contains(QStringLiteral("人员新增成功!")));
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_TRUE(m_ui.boxTexts().last().startsWith(QStringLiteral("保存人员信息失败!")))
        << m_ui.boxTexts().last().toStdString();
    for (const QString& row : logRowsOf(QStringLiteral("基础数据维护")))
        EXPECT_FALSE(row.startsWith(QStringLiteral("新增操作员|"))) << row.toStdString();
    EXPECT_FALSE(m_bus.notices().contains(QStringLiteral("toprolerights:0")));
}

TEST_F(UserModifyTest, ARoleTabWhoseLoadFailedIsLeftOutOfTheSave) {
    withDialog(15, false, QStringLiteral("28"), [this](TFrmUserModify& dialog) {
        testsupport::dropTable(database(), "trole");
        showPage(dialog, dialog.TabSheet3);
        EXPECT_EQ(dialog.clb_role->count(), 0);
        dialog.qmbtnokClick();
    });
    EXPECT_EQ(rows(QStringLiteral("select l_role_id from toprolerights where l_operator_no = 15")),
              QStringList{QStringLiteral("5")});
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("以下页面未能加载，其权限未保存： 用户角色 ")))
        << m_ui.boxTexts().join(u'/').toStdString();
}

TEST_F(UserModifyTest, TheTabRightsShowTheirTabsAndRolesOfTheOperatorsOrganisation) {
    withDialog(15, false, QStringLiteral("2"), [](TFrmUserModify& dialog) {
        QStringList shown;
        for (int i = 0; i < dialog.pg_user->count(); ++i) {
            if (dialog.pg_user->isTabVisible(i))
                shown.append(dialog.pg_user->widget(i)->objectName());
        }
        EXPECT_EQ(shown,
                  (QStringList{QStringLiteral("TabSheet1"), QStringLiteral("TabSheet4"), QStringLiteral("TabSheet5"),
                               QStringLiteral("tsMsgRightSet"), QStringLiteral("tsOpGroup_right")}));
        EXPECT_TRUE(dialog.qmbtnok->isEnabled());
    });
    setParameter(61021, QStringLiteral("1"));
    execute(QStringLiteral("insert into toperator (l_operator_no, vc_operator_name, c_operator_status, l_org_id) "
                           "values (16, '二号人', '1', 2)"));
    withDialog(16, false, QStringLiteral("8"), [](TFrmUserModify& dialog) {
        EXPECT_FALSE(dialog.qmbtnok->isEnabled());
        showPage(dialog, dialog.TabSheet3);
        EXPECT_EQ(codes(dialog.clb_role),
                  (QStringList{QStringLiteral("-2"), QStringLiteral("4"), QStringLiteral("7")}));
    });
}

TEST_F(UserModifyTest, TheDefaultFundRightsPickerKeepsTheRightsTheOthersNeed) {
    withDialog(0, true, QStringLiteral("2"), [](TFrmUserModify& dialog) {
        dialog.fmDicFundRights->SetValue(QStringLiteral("5"));
        dialog.fmDicFundRights->change();
        EXPECT_EQ(dialog.fmDicFundRights->GetValue(), QStringLiteral("125"));
        dialog.fmDicFundRights->SetValue(QStringLiteral("25"));
        dialog.fmDicFundRights->change();
        EXPECT_EQ(dialog.fmDicFundRights->GetValue(), QString());
    });
}

TEST_F(UserModifyTest, AFailedInsertLogsTheStatementWithThePasswordPlaceholderOnly) {
    refuseInserts("toperator");
    withDialog(0, true, QStringLiteral("2"), [](TFrmUserModify& dialog) {
        fillNew(dialog, QStringLiteral("9"), QStringLiteral("九号"));
        dialog.qmbtnokClick();
    });
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("新增操作员信息出错!"));
    bool logged = false;
    for (const HostLogLine& line : hostLog()) {
        if (!line.text.contains(QStringLiteral("insert into toperator")))
            continue;
        logged = true;
        EXPECT_TRUE(line.text.contains(QStringLiteral(":vc_password"))) << line.text.toStdString();
        EXPECT_FALSE(line.text.contains(QStringLiteral("$argon2"))) << line.text.toStdString();
        EXPECT_FALSE(line.text.contains(QStringLiteral("24681357"))) << line.text.toStdString();
    }
    EXPECT_TRUE(logged);
    EXPECT_TRUE(logRowsOf(QStringLiteral("基础数据维护")).isEmpty());
}

TEST_F(UserModifyTest, AnOrganisationOffersOnlyItsPermittedBusinessClasses) {
    setParameter(61021, QStringLiteral("1"));
    execute(QStringLiteral("update torganizationinfo set vc_busin_classes = '1,3' where l_org_id = 2"));
    withDialog(0, true, QStringLiteral("2"), [](TFrmUserModify& dialog) {
        dialog.fmdctnryorg_id->SetValue(QStringLiteral("2"));
        dialog.OrgChanged(true);
        QStringList offered;
        for (const QString& item : dialog.fmDicBusiClass->Items())
            offered.append(item.section(u'|', 0, 0));
        EXPECT_EQ(offered, (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
        dialog.fmdctnryorg_id->SetValue(QStringLiteral("3"));
        dialog.OrgChanged(true);
        EXPECT_GT(dialog.fmDicBusiClass->Items().size(), 2);
    });
}

} // namespace
