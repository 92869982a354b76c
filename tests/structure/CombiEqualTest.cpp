/*
 * Exercises the dialog that copies the limits of one template combi to a set of ticked target
 * combis. Each run has the same path: query the template, query the targets, tick some of them and
 * press OK, after which the dialog asks, writes, logs, announces and refreshes its list. The two
 * tests cover a complete copy and the refusals given when a kind, the template or a target has not
 * been chosen.
 */
#include "structure/combi/CombiEqual.h"

#include <QCheckBox>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/controls/PickerFrames.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/structure/QueryRows.h"
#include "tests/structure/RecordingBus.h"

namespace {

class CombiEqualTest : public HoldingsFixture {
protected:
    CombiEqualTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/combis.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        mavu::host::UiDriver::setBackend(&m_ui);
        // Fund 2 permits the markets 1 and 3; its combi 211 and the template's limits.
        ExecuteSQLCmd(QStringLiteral(
            "begin insert into tfundinfo (l_fund_id, vc_fund_code, vc_fund_name, c_fund_status, vc_permit_market) "
            "values (2, 'F2', '价值基金', '2', '13'); "
            "insert into tasset (l_asset_id, l_fund_id, vc_asset_no, vc_asset_name, c_asset_status) "
            "values (21, 2, 'A21', '价值单元', '1'); "
            "insert into tcombi (l_combi_id, l_fund_id, l_asset_id, vc_combi_no, vc_combi_name, c_combi_class, "
            "c_combi_status, vc_stocktype_right, vc_permit_market) values (211, 2, 21, 'C211', '价值组合', '1', '1', "
            "'9', '2'); "
            "insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, vc_rights) "
            "values (-1, 1001, '1', 2, '12'); "
            "insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, vc_rights) "
            "values (-1, 1001, '2', 2, 21, '12'); "
            "insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, l_basecombi_id, "
            "vc_rights) values (-1, 1001, '3', 2, 21, 211, '12'); "
            "update tcombi set vc_stocktype_right = '1,2', vc_permit_market = '1234', vc_entrdire_right = '1' "
            "where l_combi_id = 111; "
            "insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
            "values (-1, 1001, '1502', '47'); end;"));
    }
    void TearDown() override {
        mavu::host::UiDriver::setBackend(nullptr);
        HoldingsFixture::TearDown();
    }

    /// Queries the template 111 and the targets, and ticks the listed ones.
    static void choose(Tfmcombiequal& dialog, const QStringList& targets) {
        // Both lists are filled by their query buttons; setting the picker alone loads nothing to
        // copy from.
        dialog.fmCombi[0]->SetValue(QStringLiteral("111"));
        dialog.btnQueryResClick();
        dialog.btnQueryDesClick();
        // Record numbers start at 1, and FieldByName reads the current record, so setRecNo has to
        // come first.
        for (int row = 1; row <= dialog.qryDes->RecordCount(); ++row) {
            dialog.qryDes->setRecNo(row);
            if (targets.contains(dialog.qryDes->FieldByName(QStringLiteral("l_combi_id"))->AsString())) {
                // This flips the tick instead of setting it, so calling choose twice with the same
                // targets would clear them if the ticks survived the second query.
                dialog.ToggleTick(row);
            }
        }
    }

    mavu::host::ScriptedUiBackend m_ui;
};

TEST_F(CombiEqualTest, TickedTargetsTakeTheTemplatesLimitsAndOnlyTheMarketsTheirFundPermits) {
    TRecordingBus bus;
    Tfmcombiequal dialog;
    dialog.show();
    EXPECT_TRUE(dialog.chkStockType->isChecked());
    // The entrust direction cannot be chosen here. The template holds '1' for it, and the '-' in
    // the rows below shows that it was left alone.
    EXPECT_FALSE(dialog.chkEntrust->isEnabled());
    choose(dialog, {QStringLiteral("211"), QStringLiteral("113")});
    m_ui.pushAnswer(6);
    dialog.btnOkClick();
    EXPECT_TRUE(dialog.Done);
    ASSERT_FALSE(m_ui.boxes().empty());
    // The question names exactly the two kinds that are ticked; the last box reports success.
    EXPECT_EQ(m_ui.boxes().front().text, QStringLiteral("是否进行证券类别权限等同、投资市场权限等同？"));
    EXPECT_EQ(m_ui.boxes().back().text, QStringLiteral("权限等同成功！"));
    // nvl turns a null direction into '-'. Combi 112 was not ticked and keeps its empty limits.
    // The markets 1234 are cut down by each target's own fund: 12 remains for 113 and 13 for 211,
    // whose old market 2 is replaced and not added to.
    EXPECT_EQ(QueryRows(QStringLiteral("select l_combi_id, vc_stocktype_right, vc_permit_market, "
                                       "nvl(vc_entrdire_right, '-') from tcombi where l_combi_id in (112, 113, 211) "
                                       "order by 1")),
              (QStringList{QStringLiteral("112|||-"), QStringLiteral("113|1,2|12|-"), QStringLiteral("211|1,2|13|-")}));
    // A single notice with 0 in place of a combi id covers all the targets.
    EXPECT_TRUE(bus.notices().contains(QStringLiteral("TCombi:0"))) << bus.notices().join(u' ').toStdString();
    const QStringList log =
        QueryRows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '组合权限等同'"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(
        log[0].startsWith(QStringLiteral("模板组合：组合编号：111,证券类别权限：1,2,投资市场权限：1234;目标组合：")))
        << log[0].toStdString();
    // Each target is logged with its values before and after, and the later ones are the reduced
    // markets, not the template's.
    EXPECT_TRUE(log[0].contains(
        QStringLiteral("组合编号：211,等同前：证券类别权限：9,投资市场权限：2;等同后：证券类别权限：1,2,"
                       "投资市场权限：13")))
        << log[0].toStdString();
    // The ticked targets are ticked again after the refresh.
    QStringList ticked;
    for (int row = 1; row <= dialog.qryDes->RecordCount(); ++row) {
        dialog.qryDes->setRecNo(row);
        if (dialog.qryDes->FieldByName(QStringLiteral("ischeck"))->AsString() == u"1") {
            ticked.append(dialog.qryDes->FieldByName(QStringLiteral("l_combi_id"))->AsString());
        }
    }
    // Sorted because the order of the target list is not part of what is tested.
    ticked.sort();
    EXPECT_EQ(ticked, (QStringList{QStringLiteral("113"), QStringLiteral("211")}));
}

TEST_F(CombiEqualTest, NothingIsCopiedWithoutAKindATemplateOrATarget) {
    struct Case {
        bool kinds;
        bool queryTemplate;
        const char* refusal;
    } cases[] = {{false, true, "未选择权限等同类型！"},
                 {true, false, "未选择权限等同的模板组合！"},
                 {true, true, "未选择权限等同的目标组合！"}};
    for (const Case& c : cases) {
        Tfmcombiequal dialog;
        dialog.show();
        dialog.chkStockType->setChecked(c.kinds);
        dialog.chkMarket->setChecked(c.kinds);
        if (c.queryTemplate) {
            dialog.fmCombi[0]->SetValue(QStringLiteral("111"));
            dialog.btnQueryResClick();
        }
        dialog.btnOkClick();
        ASSERT_FALSE(m_ui.boxes().empty());
        EXPECT_EQ(m_ui.boxes().back().text, QString::fromUtf8(c.refusal));
        EXPECT_FALSE(dialog.Done);
    }
    // Market 2 is the value from SetUp, so none of the refused attempts wrote to 211.
    EXPECT_EQ(QueryRows(QStringLiteral("select vc_permit_market from tcombi where l_combi_id = 211")),
              QStringList{QStringLiteral("2")});
}

} // namespace
