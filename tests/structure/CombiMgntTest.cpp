#include "structure/CombiMgnt.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "common/SysPublic.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/holdings/common/HoldingsFixture.h"

namespace {

class CombiMgntTest : public HoldingsFixture {
protected:
    CombiMgntTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/structure.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        mavu::host::UiDriver::setBackend(&m_ui);
    }
    void TearDown() override {
        mavu::host::UiDriver::setBackend(nullptr);
        HoldingsFixture::TearDown();
    }

    static void execute(const QString& sql) { ExecuteSQLCmd(sql); }
    static void setParameter(int number, const char* value) {
        execute(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (%1, '%2')")
                    .arg(number)
                    .arg(QString::fromLatin1(value)));
    }

    /// The tree as indented lines, a '*' after a red node and a '#' after a blue one.
    static QStringList tree(const TfrmCombiMgnt& window) {
        QStringList lines;
        for (QTreeWidgetItemIterator it(window.trvCombi); *it; ++it) {
            const QColor colour = (*it)->foreground(0).color();
            const QString mark = (*it)->foreground(0).style() == Qt::NoBrush ? QString()
                                 : colour == Qt::red                         ? QStringLiteral("*")
                                 : colour == Qt::blue                        ? QStringLiteral("#")
                                                                             : QString();
            lines.append(QString(TfrmCombiMgnt::NodeLevel(*it) * 2, u' ') + (*it)->text(0) + mark);
        }
        return lines;
    }

    mavu::host::ScriptedUiBackend m_ui;
};

TEST_F(CombiMgntTest, WithoutGroupsTheFundsAreTopNodesOverTheirAssetUnitsAndCombis) {
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    EXPECT_EQ(tree(window), QStringList({"1 成长基金", "  一号单元", "    (基本)基本组合一", "    (基本)公共模板组合",
                                         "    (基本)只读组合*", "2 价值基金", "  O'Neil单元", "    (基本)价值组合",
                                         "5 清算基金", "  清算单元", "    (基本)清算组合"}));
    // The first fund is shown: its combi list.
    EXPECT_EQ(window.pgcCombi->currentWidget(), window.tabCombi);
    EXPECT_EQ(window.qryCombiList->RecordCount(), 3);
}

TEST_F(CombiMgntTest, HidingExpiredCombisRemovesThemFromTreeAndListAndKeepsTheSelection) {
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    window.SelectNode(1, QStringLiteral("11"));
    window.trvCombiClick();
    EXPECT_EQ(window.qryCombiList->RecordCount(), 3);
    window.chkStatus->setChecked(true);
    window.chkStatusClick();
    EXPECT_FALSE(tree(window).contains(QStringLiteral("    (基本)只读组合*")));
    EXPECT_EQ(window.trvCombi->currentItem()->text(0), QStringLiteral("一号单元"));
    EXPECT_EQ(window.qryCombiList->RecordCount(), 2);
}

TEST_F(CombiMgntTest, GroupsHoldTheirFundsAndNoneTheRest) {
    setParameter(60098, "3");
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    // Only the operator's own groups of a self-created type; fund 2 lies in no group of his.
    const QStringList lines = tree(window);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^\\S"))), QStringList({"A组", "无"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("  1 成长基金")));
    EXPECT_EQ(lines.indexOf(QStringLiteral("  2 价值基金")), lines.indexOf(QStringLiteral("无")) + 1);
    EXPECT_EQ(window.pgcCombi->currentWidget(), window.tsClient);
    EXPECT_EQ(window.qryClient->RecordCount(), 1);
}

TEST_F(CombiMgntTest, WhenEveryFundIsGroupedThereIsNoNoneNode) {
    setParameter(60098, "3");
    execute(QStringLiteral("insert into tgroupfundcombi (l_group_id, l_fund_id) values (1, 2)"));
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    EXPECT_EQ(tree(window).filter(QRegularExpression(QStringLiteral("^\\S"))), QStringList({"A组"}));
}

TEST_F(CombiMgntTest, WithAnAccountLevelAssetUnitsHangBelowTheirAccounts) {
    setParameter(50901, "1");
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    const QStringList lines = tree(window);
    EXPECT_TRUE(lines.contains(QStringLiteral("    一号单元")));
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("O'Neil单元")));
}

TEST_F(CombiMgntTest, AssetUnitAddNeedsTheOperateRightOnTheFundBesideTheExtraRight) {
    execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                           "values (-1, 1001, '1502', '1A')"));
    execute(QStringLiteral("update topfundright set vc_rights = '1' where c_layer = '1' and l_fund_id = 2"));
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    window.SelectNode(0, QStringLiteral("1"));
    window.ShowSelectedNode();
    EXPECT_TRUE(window.btnAssetAdd->isEnabled());
    window.SelectNode(0, QStringLiteral("2"));
    window.ShowSelectedNode();
    EXPECT_FALSE(window.btnAssetAdd->isEnabled());
    // Combi add on an asset unit the operator operates; modify on a combi with only the query right stays off.
    window.SelectNode(1, QStringLiteral("11"));
    window.ShowSelectedNode();
    EXPECT_TRUE(window.btnCombiAdd->isEnabled());
    window.SelectNode(2, QStringLiteral("104"));
    window.ShowSelectedNode();
    EXPECT_FALSE(window.btnCombiEdit->isEnabled());
    window.SelectNode(2, QStringLiteral("101"));
    window.ShowSelectedNode();
    EXPECT_TRUE(window.btnCombiEdit->isEnabled());
}

} // namespace
