#include <gtest/gtest.h>

#include "admin/operators/common/VTreePublicView.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "tests/admin/operators/UserModifyFixture.h"
#include "tests/support/NativeSql.h"

namespace {

/// The operator dialog's fund, group-type and business tabs on the rows of data/rights.sql.
class UserModifyRightTabsTest : public UserModifyFixture {
protected:
    void SetUp() override {
        UserModifyFixture::SetUp();
        database().executeScript(
            testsupport::fileBytes(QStringLiteral(MAVU_OPERATORS_DATA_DIR "/rights.sql")).toStdString());
    }
    template <typename Data> static TRightNode<Data>* find(TRightNode<Data>* from, const QString& key) {
        for (const auto& child : from->Children) {
            if (child->Data_.Key == key)
                return child.get();
            if (TRightNode<Data>* below = find(child.get(), key))
                return below;
        }
        return nullptr;
    }
    static void focusFund(TFrmUserModify& dialog, const QString& key) {
        TFundRightNode* node = find(dialog.FundTree.RootNode(), key);
        ASSERT_NE(node, nullptr) << key.toStdString();
        dialog.FundTree.SetFocusedNode(node);
        dialog.VsTreeRightFocusChanged();
    }
    QStringList fundRights() {
        return rows(QStringLiteral("select c_layer, l_fund_id, l_asset_id, l_basecombi_id, vc_rights from "
                                   "topfundright where l_operator_no = 15 order by 2, 3, 4"));
    }
};

TEST_F(UserModifyRightTabsTest, TheFundTreeLoadsByLayersAndSavesTheClickedRights) {
    withDialog(15, false, QStringLiteral("27"), [](TFrmUserModify& dialog) {
        showPage(dialog, dialog.TabSheet6);
        // The head office and its two funds; the fund of organisation 2 is not shown without isolation.
        ASSERT_EQ(dialog.FundTree.RootNode()->Children.size(), 1u);
        EXPECT_EQ(dialog.FundTree.RootNode()->Children.front()->Children.size(), 2u);
        EXPECT_EQ(dialog.VsTreeRight->model()->columnCount(), 6);
        focusFund(dialog, QStringLiteral("2"));
        dialog.VsTreeRightColumnClick(2); // operate on fund 2 also gives query
        focusFund(dialog, QStringLiteral("1"));
        focusFund(dialog, QStringLiteral("11"));
        focusFund(dialog, QStringLiteral("111"));
        dialog.VsTreeRightColumnClick(1); // combi 111 loses query, operate and benchmark
        dialog.qmbtnokClick();
    });
    EXPECT_EQ(fundRights(), (QStringList{QStringLiteral("1|1|-1|-1|123"), QStringLiteral("2|1|11|-1|12"),
                                         QStringLiteral("1|2|-1|-1|21"), QStringLiteral("1|3|-1|-1|1")}));
    EXPECT_TRUE(m_bus.notices().contains(QStringLiteral("TFundInfo|2:3"))) << m_bus.notices().join(u' ').toStdString();
    EXPECT_TRUE(m_bus.notices().contains(QStringLiteral("TCombi|111:3")));
}

TEST_F(UserModifyRightTabsTest, GrantingOnACombiReachesItsAssetUnitAndFund) {
    execute(QStringLiteral("delete from topfundright where l_operator_no = 15"));
    withDialog(15, false, QStringLiteral("27"), [](TFrmUserModify& dialog) {
        showPage(dialog, dialog.TabSheet6);
        focusFund(dialog, QStringLiteral("1"));
        focusFund(dialog, QStringLiteral("11"));
        focusFund(dialog, QStringLiteral("111"));
        dialog.VsTreeRightColumnClick(2);
        dialog.qmbtnokClick();
    });
    EXPECT_EQ(fundRights(), (QStringList{QStringLiteral("1|1|-1|-1|21"), QStringLiteral("2|1|11|-1|21"),
                                         QStringLiteral("3|1|11|111|21")}));
}

TEST_F(UserModifyRightTabsTest, GroupTypesSaveTheirTicksAndKeepTheTypesNotListed) {
    withDialog(15, false, QStringLiteral("2"), [](TFrmUserModify& dialog) {
        showPage(dialog, dialog.tsOpGroup_right);
        TRightNode<TGroupRight>* created = find(dialog.GroupTree.RootNode(), QStringLiteral("2"));
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(dialog.VrGroup_Right->model()->index(1, 3, dialog.VrGroup_Right->model()->index(0, 0)).data(),
                  QStringLiteral(" 查询他人账户分组"));
        dialog.GroupTree.SetFocusedNode(created);
        dialog.VrGroup_RightColumnClick(3);
        dialog.qmbtnokClick();
    });
    EXPECT_EQ(rows(QStringLiteral("select c_group_type, vc_rights from topgrouptyperight where l_operator_no = 15 "
                                  "order by 1")),
              (QStringList{QStringLiteral("1|12"), QStringLiteral("2|13"), QStringLiteral("f|1")}));
    EXPECT_TRUE(m_bus.notices().join(u' ').contains(QStringLiteral("TOPGROUPTYPERIGHT|-1|15|2:")))
        << m_bus.notices().join(u' ').toStdString();
}

TEST_F(UserModifyRightTabsTest, ATabWhoseTreeFailedToLoadIsLeftOutOfTheSave) {
    withDialog(15, false, QStringLiteral("2A"), [this](TFrmUserModify& dialog) {
        testsupport::dropTable(database(), "toutbusinessconfig");
        showPage(dialog, dialog.tsBusiRight);
        dialog.qmbtnokClick();
    });
    EXPECT_EQ(rows(QStringLiteral("select l_busin_flag, vc_rights from topbusinessright where l_operator_no = 15 "
                                  "order by 1")),
              (QStringList{QStringLiteral("502|123"), QStringLiteral("40101|1")}));
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("以下页面未能加载，其权限未保存：非投资类业务权限")))
        << m_ui.boxTexts().join(u'/').toStdString();
}

} // namespace

namespace {

TEST_F(UserModifyRightTabsTest, TheRightsTickedBeforeAnAdditionAreSavedWithTheNewOperator) {
    withDialog(0, true, QStringLiteral("28"), [](TFrmUserModify& dialog) {
        fillNew(dialog, QStringLiteral("16"), QStringLiteral("十六号"));
        showPage(dialog, dialog.TabSheet3);
        tick(dialog.clb_role, QStringLiteral("4"), true);
        showPage(dialog, dialog.TabSheet6);
        focusFund(dialog, QStringLiteral("2"));
        dialog.VsTreeRightColumnClick(2);
        dialog.qmbtnokClick();
    });
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("人员新增成功!"))) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select l_role_id from toprolerights where l_operator_no = 16")),
              QStringList{QStringLiteral("4")});
    EXPECT_EQ(rows(QStringLiteral("select c_layer, l_fund_id, vc_rights from topfundright where l_operator_no = 16")),
              QStringList{QStringLiteral("1|2|21")});
}

TEST_F(UserModifyRightTabsTest, StationsTimesAndGroupTypesTickedBeforeAnAdditionAreSavedWithTheNewOperator) {
    withDialog(0, true, QStringLiteral("2"), [](TFrmUserModify& dialog) {
        fillNew(dialog, QStringLiteral("16"), QStringLiteral("十六号"));
        showPage(dialog, dialog.TabSheet4);
        dialog.N3Click();
        showPage(dialog, dialog.TabSheet5);
        dialog.qmedtbegin->setText(QStringLiteral("90000"));
        dialog.qmedtend->setText(QStringLiteral("115959"));
        dialog.BtnAddClick();
        showPage(dialog, dialog.tsOpGroup_right);
        TRightNode<TGroupRight>* created = find(dialog.GroupTree.RootNode(), QStringLiteral("2"));
        ASSERT_NE(created, nullptr);
        dialog.GroupTree.SetFocusedNode(created);
        dialog.VrGroup_RightColumnClick(3);
        dialog.qmbtnokClick();
    });
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("人员新增成功!"))) << m_ui.boxTexts().join(u'\n').toStdString();
    EXPECT_FALSE(rows(QStringLiteral("select vc_station_no from topstation where l_operator_no = 16")).isEmpty());
    EXPECT_EQ(rows(QStringLiteral("select l_begin_time, l_end_time from toptimecontrol where l_operator_no = 16")),
              QStringList{QStringLiteral("90000|115959")});
    EXPECT_EQ(rows(QStringLiteral("select c_group_type, vc_rights from topgrouptyperight where l_operator_no = 16 "
                                  "order by 1")),
              QStringList{QStringLiteral("2|13")});
}

} // namespace
