#include "basedata/bonds/ObjBondLevelInfoImport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include "basedata/bonds/BondSplitButton.h"
#include "tests/basedata/bonds/BondImportsFixture.h"

namespace {

/// Bond A (019547, market 1) is rated AA (order key 9) and held by fund 7 (F7); the downgrade mail is on for two
/// addresses.
class ObjBondLevelInfoImportTest : public BondImportsFixture {
protected:
    void SetUp() override {
        BondImportsFixture::SetUp();
        execute(QStringLiteral("update tbondproperty set c_outer_appraise = 'AA' where vc_inter_code = '019547SH'"));
        execute(QStringLiteral("update tsysparameter set vc_value = '1' where l_serial_no = 60764"));
        execute(QStringLiteral("update tsysparameter set vc_value = 'a@x;b@y' where l_serial_no = 60770"));
        execute(QStringLiteral("insert into tifbondcredit (zqdm, jysc, pjjg, zqdj) values ('019547', '1', '中诚信', "
                               "'AA-')"));
    }
    std::unique_ptr<TBlockImportFrame> fromTable() {
        return parser("TBondLevelInfoImport", "6", QStringLiteral("ORACLE@tifbondcredit"));
    }
    QStringList mails() {
        return rows(QStringLiteral("select c_type, c_message_type, vc_title, vc_target from tsendmessage order by "
                                   "l_serial_no"));
    }
    QString grade() {
        return rows(QStringLiteral("select c_outer_appraise from tbondproperty where vc_inter_code = '019547SH'"))
            .value(0);
    }
};

TEST_F(ObjBondLevelInfoImportTest, ADowngradeOfAHeldBondIsMailedToEveryAddress) {
    auto run = fromTable();
    EXPECT_TRUE(run->Execute());
    EXPECT_EQ(grade(), QStringLiteral("AA-"));
    EXPECT_EQ(mails(), (QStringList{QStringLiteral("2|3|债券评级下调持仓提醒|a@x"),
                                    QStringLiteral("2|3|债券评级下调持仓提醒|b@y")}));
    const QString html = rows(QStringLiteral("select vc_message from tsendmessage")).value(0);
    EXPECT_TRUE(html.contains(QStringLiteral("外部评级由[AA]下调为[AA-],以下基金有持仓")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td bgcolor=\"#FFFFFF\">F7</td>")));
    EXPECT_TRUE(log(*run).contains(QStringLiteral("债券评级下调持仓提醒发送邮件[b@y]成功!")))
        << log(*run).toStdString();
}

TEST_F(ObjBondLevelInfoImportTest, WithoutAGradeOrderTheRunStopsBeforeWriting) {
    execute(QStringLiteral("delete from tdictionary where l_dictionary_no = 60153"));
    auto run = fromTable();
    EXPECT_FALSE(run->Execute());
    EXPECT_EQ(run->LastError, QStringLiteral("数据字典60153未设置，不能比较评级的高低，请先设置!"));
    EXPECT_EQ(grade(), QStringLiteral("AA"));
    EXPECT_EQ(mails(), QStringList());
}

TEST_F(ObjBondLevelInfoImportTest, ALongNoticeGoesOutAsSeveralMails) {
    for (int fund = 100; fund < 400; ++fund) {
        execute(QStringLiteral("insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name) values (%1, 'FUND%1', "
                               "'基金')")
                    .arg(fund));
        execute(QStringLiteral("insert into tunitstock (l_date, l_fund_id, l_basecombi_id, vc_inter_code, "
                               "c_invest_type, l_buy_amount) values (20261224, %1, %1, '019547SH', '1', 10)")
                    .arg(fund));
    }
    auto run = fromTable();
    EXPECT_TRUE(run->Execute());
    const QStringList texts =
        rows(QStringLiteral("select vc_message || vc_message_extra from tsendmessage where vc_target = 'a@x' order by "
                            "l_serial_no"));
    ASSERT_GE(texts.size(), 3);
    for (int i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(texts[i].contains(QStringLiteral("</td></tr></table>"))) << i;
        EXPECT_EQ(texts[i].contains(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;续上:")), i > 0) << i;
    }
}

TEST_F(ObjBondLevelInfoImportTest, TheBondListsSecondImportItemRunsTheRatingImport) {
    execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) values "
                           "('9', '6', 'ORACLE@tifbondcredit')"));
    TBondPropertySetFrameForm* frame = open();
    m_ui.pushDialog([](QDialog& shown) { static_cast<TQmImportDataConfigform&>(shown).btnOK->click(); });
    frame->btnImport->Item(2)->trigger();
    EXPECT_EQ(grade(), QStringLiteral("AA-"));
    EXPECT_EQ(mails().size(), 2);
}

TEST_F(ObjBondLevelInfoImportTest, AnInternalRatingWithADateIsRefused) {
    execute(QStringLiteral("delete from tifbondcredit"));
    execute(QStringLiteral("insert into tifbondcredit (zqdm, jysc, zqdj, wbpjrq) values ('019547', '1', '1', "
                           "20261201)"));
    auto run = fromTable();
    EXPECT_TRUE(run->Execute());
    EXPECT_TRUE(log(*run).contains(
        QStringLiteral("第 1 行数据有误：外部评级日期 [ 20261201 ] --- 内部评级记录中不能设置外部评级日期!")))
        << log(*run).toStdString();
}

} // namespace
