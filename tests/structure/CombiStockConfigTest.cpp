/*
 * Drives the dialog that picks securities for a combi from a tree of classified items. SetUp adds
 * a small tree with member securities to combis.sql and installs a scripted UI backend, which
 * records message boxes instead of showing them. One test checks which securities a tree item
 * lists; the other selects them, adds them and confirms. The chosen securities travel in the
 * caller's string list, which the dialog receives at construction and which holds the result after
 * btnOkClick.
 */
#include "structure/combi/CombiStockConfig.h"

#include <QCheckBox>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "common/syspublic/SysPublic.h"
#include "platform/controls/QmComboBox.h"
#include "platform/host/UiDriver.h"
#include "tests/holdings/common/HoldingsFixture.h"

namespace {

class CombiStockConfigTest : public HoldingsFixture {
protected:
    CombiStockConfigTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/combis.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        // Has to be in place before a dialog is created, so that the boxes it raises land in m_ui,
        // where the tests read them.
        mavu::host::UiDriver::setBackend(&m_ui);
        // Class 1: item 1 (member 000001) with the sub-item 2 (members 000002 and the class-'5' 000005) and its
        // sub-item 3 (member 000003); item 4 elsewhere (member 000004); a fund's own item 9 of the same class.
        ExecuteSQLCmd(QStringLiteral(
            "begin insert into tdimensionclass (c_dimension_code, vc_dimension_name) values ('1', '行业'); "
            "insert into tdimensionclass (c_dimension_code, vc_dimension_name) values ('0', '申购维度'); "
            "insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_fund_id) "
            "values (1, 'A', '金融', '1', 0, -1); "
            "insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_fund_id) "
            "values (2, 'A1', '银行', '1', 1, -1); "
            "insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_fund_id) "
            "values (3, 'A11', '城商行', '1', 2, -1); "
            "insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_fund_id) "
            "values (4, 'B', '能源', '1', 0, -1); "
            "insert into ttradetypes (l_serial_id, vc_trade_no, vc_trade_name, c_trade_type, l_parent_id, l_fund_id) "
            "values (9, 'Z', '本基金项', '1', 0, 1); "
            "insert into ttradestock (l_serial_id, vc_inter_code, en_stock_power) values (1, '000001', 10); "
            "insert into ttradestock (l_serial_id, vc_inter_code, en_stock_power) values (2, '000002', 20); "
            "insert into ttradestock (l_serial_id, vc_inter_code, en_stock_power) values (2, '000005', 50); "
            "insert into ttradestock (l_serial_id, vc_inter_code, en_stock_power) values (3, '000003', 30); "
            "insert into ttradestock (l_serial_id, vc_inter_code, en_stock_power) values (4, '000004', 40); "
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class) values ('000001', '1', '600001', '甲', 'a', '2'); "
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class) values ('000002', '1', '600002', '乙', 'a', '2'); "
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class) values ('000003', '1', '600003', '丙', 'a', '3'); "
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class) values ('000004', '1', '600004', '丁', 'a', '2'); "
            "insert into tstockinfo (vc_inter_code, c_market_no, vc_report_code, vc_stock_name, c_stock_type, "
            "c_asset_class) values ('000005', '1', '600005', '戊', 'a', '5'); end;"));
    }
    void TearDown() override {
        // The driver holds the address of m_ui, which dies with the test object; without this line
        // later tests would be left with a dangling pointer.
        mavu::host::UiDriver::setBackend(nullptr);
        HoldingsFixture::TearDown();
    }

    // Searches all levels; without MatchRecursive only top-level items would be found. Null means
    // that the caption is not in the tree, which the tests use to prove that an item is hidden.
    static QTreeWidgetItem* node(QTreeWidget* tree, const QString& caption) {
        const auto found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The cell texts from top to bottom, so comparisons also check the row order. Every row needs
    // an item in this column, as the pointer is used directly.
    static QStringList column(QTableWidget* grid, int column) {
        QStringList texts;
        for (int row = 0; row < grid->rowCount(); ++row) {
            texts.append(grid->item(row, column)->text());
        }
        return texts;
    }

    mavu::host::ScriptedUiBackend m_ui;
};

TEST_F(CombiStockConfigTest, AnItemListsItsOwnAndItsSubItemsSecurities) {
    QStringList lines;
    TfrmCombiStockConfig dialog(QStringLiteral("1"), QStringLiteral("114"), lines);
    dialog.show();
    // Class '0' was inserted as well but must not be offered.
    EXPECT_EQ(dialog.cboDimensionClass->Items(), QStringList{QStringLiteral("1|行业")});
    ASSERT_NE(node(dialog.trvDimension, QStringLiteral("A11-城商行")), nullptr);
    EXPECT_EQ(node(dialog.trvDimension, QStringLiteral("A11-城商行"))->parent()->text(0), QStringLiteral("A1-银行"));
    // Item 9 belongs to fund 1 and stays out of the tree until chkFund is clicked.
    EXPECT_EQ(node(dialog.trvDimension, QStringLiteral("Z-本基金项")), nullptr);
    // The members of all deeper levels count: A-金融 takes 600001 from itself, 600002 and 600005
    // from item 2 and 600003 from item 3. 600005 is listed here although adding it is refused;
    // that check belongs to AddStocks.
    struct Case {
        const char* item;
        QStringList codes;
    } cases[] = {{"A-金融", {"600001", "600002", "600003", "600005"}},
                 {"A1-银行", {"600002", "600003", "600005"}},
                 {"B-能源", {"600004"}}};
    for (const Case& c : cases) {
        dialog.ShowNodeStocks(node(dialog.trvDimension, QString::fromUtf8(c.item)));
        EXPECT_EQ(column(dialog.dbgStock, 0), c.codes) << c.item;
    }
    // The box switches between two sets and does not merge them: the fund's own item appears and
    // the shared ones disappear.
    dialog.chkFund->click();
    EXPECT_NE(node(dialog.trvDimension, QStringLiteral("Z-本基金项")), nullptr);
    EXPECT_EQ(node(dialog.trvDimension, QStringLiteral("A-金融")), nullptr);
}

TEST_F(CombiStockConfigTest, SelectingAddsTheAllowedSecuritiesWithTheirItemWeightAndNamesTheRefusedOnes) {
    // 000002 is already chosen with weight 7.5, while its item would give it 20. The line must
    // come out unchanged and only once.
    QStringList lines{QStringLiteral("000002|600002|乙|7.5|2|")};
    TfrmCombiStockConfig dialog(QStringLiteral("1"), QStringLiteral("114"), lines);
    dialog.show();
    dialog.ShowNodeStocks(node(dialog.trvDimension, QStringLiteral("A-金融")));
    // Selects four rows: one already chosen, two that can be added and the class-'5' 600005.
    dialog.dbgStock->selectAll();
    dialog.AddStocks(false);
    // One box collects the refusals, and the other selected rows are still added.
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text,
              QStringLiteral("以下证券添加失败：\r证券[600005]非股票、债券、基金、权证资产，不允许添加!\r"));
    dialog.btnOkClick();
    // New lines follow the existing one and take en_stock_power as their weight: 10 for 000001 and
    // 30 for 000003.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("000002|600002|乙|7.5|2|"), QStringLiteral("000001|600001|甲|10|1|"),
                                  QStringLiteral("000003|600003|丙|30|1|")}));
}

} // namespace
