/*
 * Drives the combi management window against the data of structure.sql by calling its click
 * handlers and reading its tree, queries and buttons. A test writes the parameters and rights it
 * needs, makes the window, selects a node, shows it and checks the page, the tables or the log.
 * Dialogs and message boxes go to a scripted backend, so the answer to a dialog has to be pushed
 * before the click that opens it. The constituent tests use a derived fixture that registers the
 * structure services, through which saves and deletions reach the tables.
 */
#include "structure/CombiMgnt.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <vector>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include "common/syspublic/SysPublic.h"
#include "import/Import.h"
#include "import/ImportResult.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostInterface.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/StructureServices.h"
#include "structure/LocateCombi.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/structure/RecordingBus.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/XlsWriter.h"

namespace {

// Puts a scripted backend in place of the real user interface for the length of a test, so that no
// dialog waits for a user.
class CombiMgntTest : public HoldingsFixture {
protected:
    CombiMgntTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/structure.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        mavu::host::UiDriver::setBackend(&m_ui);
    }
    void TearDown() override {
        // The backend is registered by its address, so it is taken out before m_ui is destroyed
        // together with the fixture.
        mavu::host::UiDriver::setBackend(nullptr);
        HoldingsFixture::TearDown();
    }

    static void execute(const QString& sql) { ExecuteSQLCmd(sql); }
    // The value goes into the SQL text as it stands, so it must hold no single quote. The tests
    // call this before they make the window, which then starts with the parameter in place.
    static void setParameter(int number, const char* value) {
        execute(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (%1, '%2')")
                    .arg(number)
                    .arg(QString::fromLatin1(value)));
    }

    /// The tree as indented lines, a '*' after a red node and a '#' after a blue one; every node expanded, so
    /// that its children are made.
    static QStringList tree(const TfrmCombiMgnt& window) {
        QStringList lines;
        // The expansion has to come before the iterator moves on: it makes the children, and ++it
        // then steps down into them. The other way round the walk would leave a node while it is
        // still empty.
        for (QTreeWidgetItemIterator it(window.trvCombi); *it; ++it) {
            (*it)->setExpanded(true);
            // A node without a colour of its own has a foreground of style NoBrush, so the style
            // is tested before the colour.
            const QColor colour = (*it)->foreground(0).color();
            const QString mark = (*it)->foreground(0).style() == Qt::NoBrush ? QString()
                                 : colour == Qt::red                         ? QStringLiteral("*")
                                 : colour == Qt::blue                        ? QStringLiteral("#")
                                                                             : QString();
            // Two blanks for each level, so a line that starts with four blanks is a node of level
            // 2.
            lines.append(QString(TfrmCombiMgnt::NodeLevel(*it) * 2, u' ') + (*it)->text(0) + mark);
        }
        return lines;
    }

    // Answers dialogs in the order in which their handlers were pushed, and keeps the message
    // boxes for the test to read.
    mavu::host::ScriptedUiBackend m_ui;
};

// Without groups and accounts the levels are fund 0, asset unit 1 and combi 2, the numbers the
// tests below give to SelectNode. The red node is combi 104, which is expired; 102 is absent for
// lack of the query right. The constructor already selects a fund, so the list is filled without a
// click, with 101, 103 and 104.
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
    // SelectNode finds the node by level and id; trvCombiClick then shows it as a user's click
    // would.
    window.SelectNode(1, QStringLiteral("11"));
    window.trvCombiClick();
    EXPECT_EQ(window.qryCombiList->RecordCount(), 3);
    window.chkStatus->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand. It has to take the
    // expired combi out of the tree and still leave the asset unit as the current node.
    window.chkStatusClick();
    EXPECT_FALSE(tree(window).contains(QStringLiteral("    (基本)只读组合*")));
    EXPECT_EQ(window.trvCombi->currentItem()->text(0), QStringLiteral("一号单元"));
    EXPECT_EQ(window.qryCombiList->RecordCount(), 2);
}

TEST_F(CombiMgntTest, NodesBelowAFundAreMadeWhenItExpandsOrTheFinderLocatesOne) {
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    QTreeWidgetItem* growth = window.trvCombi->topLevelItem(0);
    QTreeWidgetItem* value = window.trvCombi->topLevelItem(1);
    ASSERT_EQ(value->text(0), QStringLiteral("2 价值基金"));
    // The fund has no children yet. ShowIndicator draws the expand arrow all the same; without it
    // a user would have nothing to open the node with.
    EXPECT_EQ(value->childCount(), 0);
    EXPECT_EQ(value->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    growth->setExpanded(true);
    ASSERT_EQ(growth->childCount(), 1);
    EXPECT_EQ(growth->child(0)->text(0), QStringLiteral("一号单元"));
    // One expansion makes one level, so the asset unit is itself still empty until it is expanded
    // in turn.
    EXPECT_EQ(growth->child(0)->childCount(), 0);
    growth->child(0)->setExpanded(true);
    EXPECT_EQ(growth->child(0)->childCount(), 3);
    // The finder's combi below the unexpanded fund 2: the nodes down to it are made and it is shown.
    m_ui.pushDialog([](QDialog& dialog) {
        // The cast is not checked at run time, so the next dialog to open after this push has to
        // be the finder.
        auto& finder = static_cast<TfmLocateCombi&>(dialog);
        finder.edtFundName->setText(QStringLiteral("价值"));
        finder.btnokClick();
    });
    window.btnsearchClick();
    ASSERT_NE(window.trvCombi->currentItem(), nullptr);
    EXPECT_EQ(window.trvCombi->currentItem()->text(0), QStringLiteral("(基本)价值组合"));
    // value was fetched before the search, so locating a combi has to fill the existing fund node
    // and not replace it.
    EXPECT_EQ(window.trvCombi->currentItem()->parent()->parent(), value);
    EXPECT_EQ(window.CurCombiId, QStringLiteral("201"));
    EXPECT_EQ(window.pgcCombi->currentWidget(), window.tabCombiStock);
}

TEST_F(CombiMgntTest, GroupsHoldTheirFundsAndNoneTheRest) {
    setParameter(60098, "3");
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    // Only the operator's own groups of a self-created type; fund 2 lies in no group of his.
    const QStringList lines = tree(window);
    // The pattern keeps the lines without indentation, which are the top nodes. B组 is missing
    // because it is not the operator's own group, and its fund 2 is expected as the first node
    // below 无.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^\\S"))), QStringList({"A组", "无"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("  1 成长基金")));
    EXPECT_EQ(lines.indexOf(QStringLiteral("  2 价值基金")), lines.indexOf(QStringLiteral("无")) + 1);
    EXPECT_EQ(window.pgcCombi->currentWidget(), window.tsClient);
    EXPECT_EQ(window.qryClient->RecordCount(), 1);
}

TEST_F(CombiMgntTest, WhenEveryFundIsGroupedThereIsNoNoneNode) {
    setParameter(60098, "3");
    // Funds 1 and 5 are in group 1 already. With fund 2 added nothing is left over for 无, and the
    // node is not made.
    execute(QStringLiteral("insert into tgroupfundcombi (l_group_id, l_fund_id) values (1, 2)"));
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    EXPECT_EQ(tree(window).filter(QRegularExpression(QStringLiteral("^\\S"))), QStringList({"A组"}));
}

TEST_F(CombiMgntTest, WithAnAccountLevelAssetUnitsHangBelowTheirAccounts) {
    setParameter(50901, "1");
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    const QStringList lines = tree(window);
    // Four blanks mean level 2 here, since the account has come between fund and asset unit. The
    // unit of fund 2 has no account and therefore no place in this tree.
    EXPECT_TRUE(lines.contains(QStringLiteral("    一号单元")));
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("O'Neil单元")));
}

TEST_F(CombiMgntTest, AssetUnitAddNeedsTheOperateRightOnTheFundBesideTheExtraRight) {
    execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                           "values (-1, 1001, '1502', '1A')"));
    // Leaves fund 2 without the operate right while the menu's extra right still holds, so a
    // button that looked at the extra right alone would wrongly be on for fund 2.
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
    // 104 carries the query right alone; 101, checked next, is the counterpart that may be
    // modified.
    window.SelectNode(2, QStringLiteral("104"));
    window.ShowSelectedNode();
    EXPECT_FALSE(window.btnCombiEdit->isEnabled());
    window.SelectNode(2, QStringLiteral("101"));
    window.ShowSelectedNode();
    EXPECT_TRUE(window.btnCombiEdit->isEnabled());
}

/// The constituent page of combi 101 with the operator's constituent and weight rights.
class CombiStockPageTest : public CombiMgntTest {
protected:
    // The base comes first because the insert needs its database. The services have to be
    // registered before a test saves or deletes, as the window does both through them. TearDown
    // undoes the steps in reverse.
    void SetUp() override {
        CombiMgntTest::SetUp();
        registerStructureServices();
        execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                               "values (-1, 1001, '1502', '1ABC6')"));
    }
    void TearDown() override {
        unregisterStructureServices();
        CombiMgntTest::TearDown();
    }

    static QStringList column(const TfrmCombiMgnt& window, const char* field) {
        QStringList values;
        // The field is looked up once by name, while records count from 1. The texts are those of
        // the loaded rows, so weights that have been calculated but not saved are seen too.
        const int index = window.qryStock->FieldByName(QString::fromLatin1(field))->Index();
        for (int row = 1; row <= window.qryStock->RecordCount(); ++row) {
            values.append(window.qryStock->RecordText(row, index));
        }
        return values;
    }
    // Gives the first column alone; a test that needs several joins them with '|' in its SQL.
    static QStringList rows(const QString& sql) {
        QStringList lines;
        for (const auto query = ExecuteSQLQuery(sql); !query->Eof(); query->Next()) {
            lines.append(query->Fields(0)->AsString());
        }
        return lines;
    }
};

TEST_F(CombiStockPageTest, ABasicCombiShowsItsTemplateMarkedAndIsEditable) {
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    window.SelectNode(2, QStringLiteral("101"));
    window.trvCombiClick();
    EXPECT_EQ(window.pgcCombi->currentWidget(), window.tabCombiStock);
    EXPECT_EQ(column(window, "VC_INTER_CODE"), QStringList({"000001", "000002", "000003"}));
    EXPECT_EQ(column(window, "InCombi"), QStringList({"1", "1", "0"}));
    // Counts the marked rows, not the three shown: 000003 is held but does not belong to the
    // template.
    EXPECT_EQ(window.lblStockCount->text(), QStringLiteral("2个"));
    EXPECT_TRUE(window.btnCalRatio->isEnabled());
    EXPECT_TRUE(window.btnAdd->isEnabled());
    // Nothing has been changed yet, so there is nothing to save.
    EXPECT_FALSE(window.btnSave->isEnabled());
}

TEST_F(CombiStockPageTest, EqualWeightsAreSavedThroughTheServiceWithTheLogOfTheChange) {
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    window.SelectNode(2, QStringLiteral("101"));
    window.trvCombiClick();
    // U1Click inverts the marks, so the second call restores them; A1Click then marks all three
    // rows, and the weight is shared among them.
    window.U1Click(); // 000003 marked, the template's two unmarked
    window.U1Click();
    window.A1Click();
    window.fmDictRatioType->SetValue(QStringLiteral("5"));
    window.btnCalRatioClick();
    const QStringList weights = column(window, "EN_ADJUST_RATIO");
    ASSERT_EQ(weights.size(), 3);
    for (const QString& weight : weights) {
        EXPECT_NEAR(weight.toDouble(), 33.3333, 0.0001);
    }
    EXPECT_TRUE(window.btnSave->isEnabled());
    window.btnSaveClick();
    // Weights are percentages on the page and fractions in the table: 100 / 3 is stored as
    // .33333333 and comes back as 33.333333, the value compared in the last line of the test.
    EXPECT_EQ(rows(QStringLiteral("select vc_inter_code || '|' || to_char(en_ratio) from tcombidetailparam where "
                                  "l_param_id = 7 order by vc_inter_code")),
              QStringList({"000001|.33333333", "000002|.33333333", "000003|.33333333"}));
    EXPECT_EQ(rows(QStringLiteral("select c_cal_type from tcombibaseparam where l_param_id = 7")), QStringList({"5"}));
    // 000001 and 000002 were constituents before, so the log names 000003 alone as added, although
    // all three weights were written.
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent || '|' || vc_remarks from tsystemlog")),
              QStringList({"组合证券维护|组合[基本组合一](编号：101)新增证券:000003; "}));
    EXPECT_FALSE(window.btnSave->isEnabled());
    EXPECT_EQ(column(window, "EN_RATIO").value(2).toDouble(), 33.333333);
}

TEST_F(CombiStockPageTest, AFailingSaveOrDeleteOfConstituentsSaysSoAndWritesNothing) {
    // Read before writes are refused, to be compared at the end with what the table then holds.
    const QStringList saved = rows(QStringLiteral("select vc_inter_code || '|' || to_char(en_ratio) from "
                                                  "tcombidetailparam where l_param_id = 7 order by vc_inter_code"));
    ASSERT_EQ(saved.size(), 2);
    // From here on a write to tcombidetailparam fails with a text that contains "refused by the
    // test", which the error boxes have to pass on to the user.
    testsupport::RefuseWrites("tcombidetailparam");
    // Declared before the window and so destroyed after it, which keeps the bus listening for as
    // long as the window can send.
    const TRecordingBus bus({QStringLiteral("svc_comb_modify"), QStringLiteral("svc_dele_stock")});
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    window.SelectNode(2, QStringLiteral("101"));
    window.trvCombiClick();
    window.U1Click();
    window.U1Click();
    window.A1Click();
    window.fmDictRatioType->SetValue(QStringLiteral("5"));
    window.btnCalRatioClick();
    window.btnSaveClick();
    // The save's notices go out whether the service saved or not; the delete stops at the failing constituent.
    EXPECT_EQ(bus.notices(), QStringList({"TCombi|101:3", "tcombibaseparam:0"}));
    // The change is still unsaved, so the button has to stay on for another attempt.
    EXPECT_TRUE(window.btnSave->isEnabled());
    // MarkRow selects a row of the grid, here 000002, for the deletion; it is a different thing
    // from the InCombi mark.
    window.dbgCombiStock->MarkRow(2);
    window.btnDelClick();
    QStringList failures;
    // Boxes other than errors may come up as well, so the errors are picked out by their "出错：".
    // The part before the first full-width colon names the action, and the two expected entries
    // show that save and delete each reported once, in that order.
    for (const QString& box : m_ui.boxTexts()) {
        if (box.contains(u"出错：")) {
            EXPECT_TRUE(box.contains(u"refused by the test")) << box.toStdString();
            failures.append(box.section(u'：', 0, 0));
        }
    }
    EXPECT_EQ(failures, QStringList({"保存组合证券出错", "删除组合证券出错"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_inter_code || '|' || to_char(en_ratio) from tcombidetailparam where "
                                  "l_param_id = 7 order by vc_inter_code")),
              saved);
    EXPECT_TRUE(rows(QStringLiteral("select vc_opcontent from tsystemlog")).isEmpty());
    // Same list as after the save, so the failed deletion has sent no notice.
    EXPECT_EQ(bus.notices(), QStringList({"TCombi|101:3", "tcombibaseparam:0"}));
    EXPECT_EQ(column(window, "VC_INTER_CODE"), QStringList({"000001", "000002", "000003"}));
}

TEST_F(CombiStockPageTest, CtrlAltPOnTheGridShowsTheConstituentStatement) {
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    window.SelectNode(2, QStringLiteral("101"));
    window.trvCombiClick();
    // findChild returns a single shortcut, so the key is checked before the test relies on it.
    auto* key = window.dbgCombiStock->findChild<QShortcut*>();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->key(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    QString shown;
    // Runs within the activated() call below, while the dialog is open, so shown is filled by the
    // time that call returns.
    m_ui.pushDialog([&shown](QDialog& dialog) {
        shown = dialog.findChild<QPlainTextEdit*>()->toPlainText();
        dialog.reject();
    });
    // Stands in for the key press, as the test never shows the window.
    emit key->activated();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown, window.qryStock->SqlText());
}

TEST_F(CombiStockPageTest, AnIndividualStockCombiOrAPublicTemplateCannotBeEdited) {
    // Without this right combi 105 is not in the tree and could not be selected below.
    execute(QStringLiteral("insert into topfundright (l_role_id, l_operator_no, c_layer, l_fund_id, l_asset_id, "
                           "l_basecombi_id, vc_rights) values (-1, 1001, '3', 1, 11, 105, '12')"));
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    window.SelectNode(2, QStringLiteral("103"));
    window.trvCombiClick();
    EXPECT_EQ(column(window, "EN_RATIO"), QStringList({"100"}));
    EXPECT_FALSE(window.btnAdd->isEnabled());
    EXPECT_EQ(window.dbgCombiStock->FooterText(4), QString());
    window.SelectNode(2, QStringLiteral("105"));
    window.trvCombiClick();
    EXPECT_EQ(column(window, "InCombi"), QStringList({"0"}));
    EXPECT_FALSE(window.btnCalRatio->isEnabled());
}

TEST_F(CombiStockPageTest, DeletingSavedConstituentsKeepsAHeldSecurityUnmarked) {
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    window.SelectNode(2, QStringLiteral("101"));
    window.trvCombiClick();
    // Rows 1 and 2 are 000001 and 000002, the two constituents of the template.
    window.dbgCombiStock->MarkRow(1);
    window.dbgCombiStock->MarkRow(2);
    window.btnDelClick();
    EXPECT_TRUE(rows(QStringLiteral("select vc_inter_code from tcombidetailparam where l_param_id = 7")).isEmpty());
    // 000001 is held, so it stays unmarked; 000002 is not and goes.
    EXPECT_EQ(column(window, "VC_INTER_CODE"), QStringList({"000001", "000003"}));
    EXPECT_EQ(column(window, "InCombi"), QStringList({"0", "0"}));
    // Each security has an entry of its own, and the later row comes first: 000002 before 000001.
    EXPECT_EQ(rows(QStringLiteral("select vc_opcontent || '|' || vc_remarks from tsystemlog order by l_serial_no")),
              QStringList({"删除组合证券|组合[基本组合一](编号：101)删除证券(000002)",
                           "删除组合证券|组合[基本组合一](编号：101)删除证券(000001)"}));
}

TEST_F(CombiStockPageTest, DeletingWithoutASelectionDeletesNothing) {
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    window.SelectNode(2, QStringLiteral("101"));
    window.trvCombiClick();
    // Takes away any selection the grid has after loading, so that the click really finds none.
    window.dbgCombiStock->ClearSelection();
    window.btnDelClick();
    // back() on an empty list is undefined, so the test has to stop here if no box came up.
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxes().back().text, QStringLiteral("没有被选中要删除的记录"));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcombidetailparam where l_param_id = 7")), QStringList({"2"}));
}

// One way to calculate weights: type is the value set in fmDictRatioType, and the expected weights
// are percentages.
struct WeightCase : testsupport::LabelledCase {
    const char* type;
    std::vector<double> weights; ///< of 000001, 000002 and 000003, all marked
};

class CombiWeightTest : public CombiStockPageTest, public testing::WithParamInterface<WeightCase> {};

TEST_P(CombiWeightTest, TheMarkedRowsGetTheWeightsOfTheType) {
    // The combi follows index 9, where 000001 weighs 3 and 000003 1; the securities' total capitals are 100, 0
    // and 10.
    execute(QStringLiteral("update tcombi set l_exponent_id = 9 where l_combi_id = 101"));
    execute(QStringLiteral("insert into ttradestock (l_serial_id, vc_inter_code, en_stock_power) values (9, '000001', "
                           "3)"));
    execute(QStringLiteral("insert into ttradestock (l_serial_id, vc_inter_code, en_stock_power) values (9, '000003', "
                           "1)"));
    // Type 1 then gives 100 x 10 = 1000 for 000001 and 10 x 140 = 1400 for 000003, that is 1000 /
    // 2400 = 41.67 and 58.33. The capitals equal the quantities held, which is why type 6, the
    // actual weights, expects the same numbers.
    execute(QStringLiteral("update tstockinfo set l_total_amount = 100 where vc_inter_code = '000001'"));
    execute(QStringLiteral("update tstockinfo set l_total_amount = 10 where vc_inter_code = '000003'"));
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    window.SelectNode(2, QStringLiteral("101"));
    window.trvCombiClick();
    // 000003 is outside the template and unmarked at first; it has to be marked to receive a
    // weight.
    window.A1Click();
    window.fmDictRatioType->SetValue(QString::fromLatin1(GetParam().type));
    window.btnCalRatioClick();
    const QStringList weights = column(window, "EN_ADJUST_RATIO");
    ASSERT_EQ(weights.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The cases give at most two decimals, hence the tolerance of 0.01. The index names the
        // failing security.
        EXPECT_NEAR(weights[i].toDouble(), GetParam().weights[size_t(i)], 0.01) << i;
    }
}

// Type 5 ignores prices and quantities, 100 / 3 for each row. Type 8 divides by the index weights,
// 3 / (3 + 1) = 75 and 1 / 4 = 25, and leaves 0 for 000002, which is not in the index.
INSTANTIATE_TEST_SUITE_P(
    Types, CombiWeightTest,
    testing::Values(WeightCase{{"TotalCapitalTimesThePriceInTheFundsCurrency"}, "1", {41.67, 0, 58.33}},
                    WeightCase{{"Equal"}, "5", {33.33, 33.33, 33.33}},
                    WeightCase{{"ActualWeights"}, "6", {41.67, 0, 58.33}},
                    WeightCase{{"IndexWeightsAndNoneOutsideTheIndex"}, "8", {75, 0, 25}}),
    testsupport::byLabel);

/// The host's own form of menu 1503, and the messages it is given.
class InstructionHost : public mavu::host::HostApplication {
public:
    // Hands out the address of a member, so the host has to outlive whatever uses the form.
    std::optional<QWidget*> openUserForm(const QString& menuNo, const QString&, int) override {
        opened = menuNo;
        return &form;
    }
    // Does nothing, since the form is a member of the host and must not be deleted by a close.
    void closeHostForm(QWidget*) override {}
    void postFormMessage(QWidget* target, int message, const QString& text) override {
        // Messages to another widget are not recorded, so an entry proves that the host's own form
        // was addressed.
        if (target == &form) {
            messages.append(QString::number(message) + u' ' + text);
        }
    }

    QWidget form;
    QString opened;
    QStringList messages;
};

TEST_F(CombiStockPageTest, ACombiInstructionNeedsItsExtraRightAndReachesTheHostsForm) {
    InstructionHost host;
    // The host lives on the stack of this test, so it is taken out again in the last line, before
    // it is destroyed.
    mavu::host::HostInterface::setHost(&host);
    execute(QStringLiteral("update tasset set c_invest_area = '1' where l_asset_id = 11"));
    {
        TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
        window.SelectNode(2, QStringLiteral("101"));
        window.trvCombiClick();
        // The button is on even without the right to 1503. The right is checked at the click,
        // which shows a box and sends the host nothing.
        ASSERT_TRUE(window.btnInstruction->isEnabled());
        window.btnInstructionClick();
        ASSERT_FALSE(m_ui.boxes().empty());
        EXPECT_EQ(m_ui.boxes().back().text, QStringLiteral("没有开通组合指令的附加权限！"));
        EXPECT_TRUE(host.messages.isEmpty());
    }
    execute(QStringLiteral("insert into topmenurights (l_role_id, l_operator_no, vc_menu_no, vc_menu_rights) "
                           "values (-1, 1001, '1503', '4')"));
    // Empties the tables kept in memory, which the first window may have filled, so that the
    // second one does not work with the rights as they stood before the insert.
    mavu::memtable::clearAll();
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    window.SelectNode(2, QStringLiteral("101"));
    window.trvCombiClick();
    window.btnInstructionClick();
    EXPECT_EQ(host.opened, QStringLiteral("1503"));
    // An entry is the message number, a blank and the text, which ends in the id of the selected
    // combi.
    EXPECT_EQ(host.messages, QStringList({"3224 1|101"}));
    mavu::host::HostInterface::setHost(nullptr);
}

/// The workbook kinds the import reads, written by their own writers.
struct WorkbookCase : testsupport::LabelledCase {
    // Written with its dot: it ends the file name and also decides which writer is used.
    const char* suffix;
};

class CombiImportTest : public CombiStockPageTest, public testing::WithParamInterface<WorkbookCase> {
protected:
    /// A workbook of the rows in the folder of the test.
    QString workbook(const std::vector<std::vector<const char*>>& rows) {
        const QString path = m_folder.filePath(QStringLiteral("stocks") + QString::fromLatin1(GetParam().suffix));
        // Both branches write the cells as text, the weights too, so the import has to turn "0.25"
        // into a number itself. The checks are EXPECT because ASSERT returns without a value,
        // which a function with a result does not allow.
        if (QString::fromLatin1(GetParam().suffix) == u".xls") {
            EXPECT_TRUE(WriteXlsStrings(path, rows));
            return path;
        }
        lxw_workbook* book = workbook_new(path.toUtf8().constData());
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), rows[r][c], nullptr);
            }
        }
        // Closing writes the file and frees the workbook, so it has to come before the path is
        // handed out, and neither book nor sheet may be used after it.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return path;
    }

    // Deleted with its contents at the end of the test, so the runs do not see each other's
    // workbook.
    QTemporaryDir m_folder;
};

TEST_P(CombiImportTest, AWorkbooksSecuritiesJoinTheConstituentsWithTheirWeightsAndTheRestIsReported) {
    const QString path =
        workbook({{"市场", "代码", "权重"}, {"1", "600000", "0.25"}, {"1", "600001", "0.5"}, {"1", "999999", "0.1"}});
    execute(QStringLiteral("update tfundinfo set vc_permit_market = '1A' where l_fund_id = 1"));
    TfrmCombiMgnt window(nullptr, QStringLiteral("1502;"));
    window.SelectNode(2, QStringLiteral("101"));
    window.trvCombiClick();
    // Handlers are used in the order pushed, so the file dialog has to come before the result
    // form. Both casts rely on that order.
    m_ui.pushDialog([&path](QDialog& shown) {
        auto& files = static_cast<TImportForm&>(shown);
        files.SetFileName(path);
        files.accept();
    });
    QString summary;
    m_ui.pushDialog([&summary](QDialog& shown) {
        // Copied while the form is open, since it need not exist any more once btnImportClick has
        // returned.
        summary = static_cast<TImportResultForm&>(shown).memDetail->toPlainText();
        shown.accept();
    });
    window.btnImportClick();
    EXPECT_EQ(column(window, "VC_INTER_CODE"), QStringList({"000001", "000002", "000003"}));
    EXPECT_EQ(column(window, "EN_ADJUST_RATIO").mid(0, 2).join(u'/').toStdString(), "25/50");
    EXPECT_EQ(column(window, "InCombi"), QStringList({"1", "1", "0"}));
    EXPECT_TRUE(summary.contains(QStringLiteral("999999:证券代码不存在!"))) << summary.toStdString();
    // The imported rows still wait for a save, while the log entry of the import, with its counts
    // of 2 and 1, is already written.
    EXPECT_TRUE(window.btnSave->isEnabled());
    EXPECT_EQ(rows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '组合证券导入'"))
                  .join(u'/')
                  .toStdString(),
              "组合[基本组合一](编号：101)证券批量导入 成功2条，失败1条");
}

// The suffix is the one difference between the two runs, so both kinds of workbook have to lead to
// the same page, report and log.
INSTANTIATE_TEST_SUITE_P(Workbooks, CombiImportTest,
                         testing::Values(WorkbookCase{{"Xls"}, ".xls"}, WorkbookCase{{"Xlsx"}, ".xlsx"}),
                         testsupport::byLabel);

} // namespace
