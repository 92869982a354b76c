/*
 * Drives the fund rights window without a user: tests set the controls, call the click and change
 * handlers directly, and then look at the trees, the database rows, the recorded batches, the log
 * and the message boxes. Answers, file names and dialog actions are queued on m_ui before the
 * click that asks for them. The trees fill in lazily, so a node below an operator or fund can be
 * looked up only after its parent was expanded or focused. Parameters and menu rights are changed
 * before a form is constructed, which is why several tests build a second form.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "admin/operators/U_FundRights.h"
#include "admin/operators/common/VTreePublicView.h"
#include "import/Import.h"
#include "platform/base/Gbk.h"
#include "platform/controls/PickerFrames.h"
#include "platform/host/UiBackend.h"
#include "platform/office/GridExport.h"
#include "platform/office/SheetReader.h"
#include "tests/admin/operators/FundRightsFixture.h"
#include "tests/support/XlsWriter.h"

namespace {

/// The node of that layer and key, nullptr when the tree has none.
TFundRightNode* nodeOf(TFundRightNode* from, int layer, const QString& key) {
    // Searches depth first and does not test the starting node itself. Only nodes already loaded
    // can be found. The returned pointer belongs to the tree, so look the node up again after
    // anything that may rebuild it.
    for (const auto& child : from->Children) {
        if (child->Data_.Layer == layer && child->Data_.Key == key)
            return child.get();
        if (TFundRightNode* found = nodeOf(child.get(), layer, key))
            return found;
    }
    return nullptr;
}

/// The captions of a node's children.
QStringList childCaptions(const TFundRightNode* node) {
    // Gives "key:caption" per direct child in tree order, so one comparison covers both the
    // content and the sorting.
    QStringList captions;
    for (const auto& child : node->Children)
        captions.append(child->Data_.Key + u':' + child->Data_.Caption);
    return captions;
}

class FundRightsWindowTest : public FundRightsFixture {
protected:
    // Matches the operator number kept in the item's user data, not the text shown. It sets ticks
    // and clears none, so calls add up.
    static void tick(QListWidget* list, const QStringList& numbers) {
        for (int i = 0; i < list->count(); ++i) {
            if (numbers.contains(list->item(i)->data(Qt::UserRole).toString()))
                list->item(i)->setCheckState(Qt::Checked);
        }
    }
    // The numbers come back in list order, whatever order they were ticked in.
    static QStringList ticked(const QListWidget* list) {
        QStringList numbers;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->checkState() == Qt::Checked)
                numbers.append(list->item(i)->data(Qt::UserRole).toString());
        }
        return numbers;
    }
    /// The query by operator at `level` over the operators of every status.
    static void queryEveryOperator(TFundRights& form, const QString& level) {
        form.cbShowLevel->SetValue(level);
        form.cbbShowTypeChange();
        // An empty status lifts the filter, so operators of other statuses are listed as well.
        form.fmdicuserstatus->SetValue(QString());
        form.btnViewClick();
    }
    /// The batch tab shown with the combi 111 loaded and focused.
    static TFundRightNode* focusBatchNode(TFundRights& form, int layer, const QString& key) {
        form.pgc->setCurrentWidget(form.ts2);
        // The fund has to come before the unit: focusing a node and running the handler loads its
        // children, and unit 11 cannot be looked up until fund 1 has been opened this way.
        for (const auto& [l, k] : {std::pair{1, QStringLiteral("1")}, std::pair{2, QStringLiteral("11")}}) {
            form.BatchTree.SetFocusedNode(nodeOf(form.BatchTree.RootNode(), l, k));
            form.VsTreeRightFocusChanged();
        }
        // Returns nullptr when the node is not in the tree, and the focus is then set to nullptr
        // too.
        TFundRightNode* node = nodeOf(form.BatchTree.RootNode(), layer, key);
        form.BatchTree.SetFocusedNode(node);
        return node;
    }
    void importFile(const QString& path) {
        // The import dialog runs inside the click, so the action that fills in the path and
        // accepts it must be queued first. The cast relies on the import form being the next
        // dialog shown.
        m_ui.pushDialog([path](QDialog& shown) {
            static_cast<TImportForm&>(shown).SetFileName(path);
            shown.accept();
        });
        TFundRights form;
        form.pgc->setCurrentWidget(form.ts2);
        form.btnImportOperClick();
        // The form ends with this method, so the ticks are copied out for the test to read. Each
        // import therefore starts from a new list without ticks.
        m_ticked = ticked(form.chkOper);
    }
    QStringList m_ticked;
};

TEST_F(FundRightsWindowTest, TheLevelsFollowTheNumberOfLayers) {
    {
        TFundRights form;
        EXPECT_EQ(form.cbShowLevel->Items(), (QStringList{QStringLiteral("1|基金层"), QStringLiteral("2|资产单元层"),
                                                          QStringLiteral("3|组合层")}));
    }
    // Has to precede the second form, as the levels offered follow the parameter's value when the
    // form is built.
    setParameter(40112, QStringLiteral("1"));
    TFundRights form;
    EXPECT_EQ(form.cbShowLevel->Items(), QStringList{QStringLiteral("1|基金层")});
    EXPECT_EQ(form.cbbShowLevel1->Items(), QStringList{QStringLiteral("1|基金层")});
    // The form is never shown, so isVisible() would be false for any control; isVisibleTo() tells
    // whether this one was hidden itself.
    EXPECT_FALSE(form.chkExpireCombi->isVisibleTo(&form));
}

TEST_F(FundRightsWindowTest, ByOperatorShowsEveryOperatorAndTheLayersOfTheLevel) {
    TFundRights form;
    queryEveryOperator(form, QStringLiteral("3"));
    // The invisible root has one child, the caption node, and the operators hang below it.
    TFundRightNode* top = form.OperTree.RootNode()->Children.front().get();
    EXPECT_EQ(top->Data_.Caption, QStringLiteral("分人员查看"));
    // Operator nodes carry layer -1, which keeps an operator's number from being mistaken for a
    // fund, unit or combi with the same key.
    TFundRightNode* empty = nodeOf(top, -1, QStringLiteral("125"));
    ASSERT_NE(empty, nullptr) << "an operator without rights is an empty node";
    EXPECT_TRUE(empty->Children.empty());
    TFundRightNode* op15 = nodeOf(top, -1, QStringLiteral("15"));
    ASSERT_NE(op15, nullptr);
    // An operator's layers are added when his node is first expanded.
    auto* model = static_cast<TRightTreeModel*>(form.VsTreeOperRight->model());
    EXPECT_TRUE(op15->Children.empty());
    // The model must announce children that are not loaded yet, or the view would draw no expander
    // and the layers could never be opened. Operator 125, without rights, must get none.
    EXPECT_TRUE(model->hasChildren(model->indexOf(op15)));
    EXPECT_FALSE(model->hasChildren(model->indexOf(empty)));
    form.VsTreeOperRight->expand(model->indexOf(op15));
    EXPECT_EQ(childCaptions(op15), (QStringList{QStringLiteral("1:一号基金"), QStringLiteral("4:四号基金")}));
    TFundRightNode* asset11 = nodeOf(op15, 2, QStringLiteral("11"));
    ASSERT_NE(asset11, nullptr);
    EXPECT_EQ(childCaptions(asset11),
              (QStringList{QStringLiteral("111:一号组合"), QStringLiteral("112:过期组合(已经过期)")}));
    // Rights 13 as an array: digits 1 and 3 set the first and third entries, 2 and 4 stay 0, and
    // the fifth does not apply here.
    EXPECT_EQ(nodeOf(op15, 1, QStringLiteral("1"))->Data_.Rights, (std::array<int, 5>{1, 0, 1, 0, rsNotApplicable}));
    EXPECT_EQ(form.VsTreeOperRight->model()->index(0, 0).data().toString(), QStringLiteral("分人员查看"));
}

TEST_F(FundRightsWindowTest, AnOperatorsLayersStayWhenTheOperatorChoiceClosesTheLayerQueries) {
    TFundRights form;
    queryEveryOperator(form, QStringLiteral("2"));
    form.fmdicOper->SetValue(QStringLiteral("151"));
    // Changing the operator after the query closes the queries behind the tree, while operator
    // 15's layers have not been loaded yet.
    form.fmdicOper->change();
    TFundRightNode* op15 = nodeOf(form.OperTree.RootNode(), -1, QStringLiteral("15"));
    ASSERT_NE(op15, nullptr);
    // Loading them now must still work, and must show operator 15's rows although 151 is the one
    // chosen.
    ExpandSubtree(form.OperTree, op15, true);
    EXPECT_EQ(childCaptions(op15), (QStringList{QStringLiteral("1:一号基金"), QStringLiteral("4:四号基金")}));
    EXPECT_EQ(childCaptions(nodeOf(op15, 1, QStringLiteral("1"))),
              (QStringList{QStringLiteral("11:一号单元"), QStringLiteral("12:十二单元")}));
}

TEST_F(FundRightsWindowTest, ByFundListsLiveFundsOnlyWithTheirOperators) {
    TFundRights form;
    form.cbbShowType->SetValue(QStringLiteral("1"));
    form.cbShowLevel->SetValue(QStringLiteral("3"));
    form.cbbShowTypeChange();
    form.fmdicOperStatus->SetValue(QString());
    form.btnViewClick();
    TFundRightNode* top = form.FundTree.RootNode()->Children.front().get();
    EXPECT_EQ(top->Data_.Caption, QStringLiteral("分基金查看"));
    // Fund 4 is absent here although operator 15 holds a right on it and the view by operator
    // shows it.
    EXPECT_EQ(childCaptions(top), (QStringList{QStringLiteral("1:一号基金"), QStringLiteral("2:二号基金"),
                                               QStringLiteral("3:三号基金"), QStringLiteral("5:五号基金")}));
    TFundRightNode* combi111 = nodeOf(top, 3, QStringLiteral("111"));
    ASSERT_NE(combi111, nullptr);
    // A node's operators are added when it is first expanded.
    auto* model = static_cast<TRightTreeModel*>(form.VsTreeFundRight->model());
    EXPECT_TRUE(combi111->Children.empty());
    EXPECT_TRUE(model->hasChildren(model->indexOf(combi111)));
    // No operator holds a right on combi 211, so it must not offer an expander.
    EXPECT_FALSE(model->hasChildren(model->indexOf(nodeOf(top, 3, QStringLiteral("211")))));
    form.VsTreeFundRight->expand(model->indexOf(combi111));
    QStringList operators;
    for (const auto& child : combi111->Children)
        operators.append(child->Data_.Key);
    EXPECT_EQ(operators, (QStringList{QStringLiteral("15"), QStringLiteral("151")}));
    EXPECT_EQ(nodeOf(top, 3, QStringLiteral("112"))->Data_.Caption, QStringLiteral("过期组合(已经过期)"));
}

TEST_F(FundRightsWindowTest, TheWholeCompanyQuestionEndsTheQueryUnlessAnsweredYes) {
    setParameter(61021, QStringLiteral("1"));
    TFundRights form;
    EXPECT_TRUE(form.fmdicOrg->isEnabled());
    EXPECT_EQ(form.fmdicOrg->GetValue(), QStringLiteral("0"));
    // Clearing the organisation is what stands for the whole company and brings up the question on
    // the next query.
    form.fmdicOrg->SetValue(QString());
    form.fmdicOrgChange();
    // The answer is queued before the click because the box is answered while btnViewClick is
    // still running.
    m_ui.pushAnswer(mavu::host::MbResult::No);
    form.btnViewClick();
    ASSERT_EQ(m_ui.boxes().size(), 1U);
    EXPECT_EQ(m_ui.boxes().back().text, QStringLiteral("确实要对全公司数据进行此操作吗(数据量很大,等待时间很长)？"));
    EXPECT_EQ(m_ui.boxes().back().caption, QStringLiteral("提示"));
    // After No the query must end before anything is put into the tree.
    EXPECT_TRUE(form.OperTree.RootNode()->Children.empty());
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    form.btnViewClick();
    ASSERT_FALSE(form.OperTree.RootNode()->Children.empty());
    // The whole company: the operator of organisation 3 is listed too.
    EXPECT_NE(nodeOf(form.OperTree.RootNode(), -1, QStringLiteral("151")), nullptr);
}

TEST_F(FundRightsWindowTest, AfterARightColumnWasClickedTheExpandButtonDoesNothing) {
    TFundRights form;
    form.btnViewClick();
    TFundRightNode* op15 = nodeOf(form.OperTree.RootNode(), -1, QStringLiteral("15"));
    ASSERT_FALSE(op15->Expanded);
    auto* model = static_cast<TRightTreeModel*>(form.VsTreeOperRight->model());
    // Stands for a click in a right column. Expanding is then refused, and both the node's own
    // flag and the view's state must stay closed, otherwise the two would disagree.
    form.FCurColumn = 2;
    form.VsTreeOperRight->expand(model->indexOf(op15));
    EXPECT_FALSE(op15->Expanded);
    EXPECT_FALSE(form.VsTreeOperRight->isExpanded(model->indexOf(op15)));
    // Column 0 is the caption column; with it current the same call expands the node.
    form.FCurColumn = 0;
    form.VsTreeOperRight->expand(model->indexOf(op15));
    EXPECT_TRUE(op15->Expanded);
}

TEST_F(FundRightsWindowTest, TheBatchTabsNeedTheExtraRightSeven) {
    {
        TFundRights form;
        EXPECT_TRUE(form.pgc->isTabVisible(form.pgc->indexOf(form.ts2)));
        EXPECT_TRUE(form.pgc->isTabVisible(form.pgc->indexOf(form.ts3)));
    }
    // Leaves rights 1 and 2 without 7. The first form is already gone, and the second one reads
    // the changed row.
    execute(QStringLiteral("update topmenurights set vc_menu_rights = '12' where l_operator_no = 1001"));
    TFundRights form;
    EXPECT_FALSE(form.pgc->isTabVisible(form.pgc->indexOf(form.ts2)));
    EXPECT_FALSE(form.pgc->isTabVisible(form.pgc->indexOf(form.ts3)));
}

TEST_F(FundRightsWindowTest, OperateOnACombiIsGrantedWithItsLayersForEveryTickedOperator) {
    TFundRights form;
    TFundRightNode* combi = focusBatchNode(form, 3, QStringLiteral("111"));
    ASSERT_NE(combi, nullptr);
    // Column 0 is the caption, so column 2 is the second right, operate.
    form.VsTreeRightColumnClick(2);
    // Operate brings query with it, and both are ticked on the fund and unit above so that the
    // combi can be reached.
    for (const auto& [layer, key] :
         {std::pair{1, QStringLiteral("1")}, std::pair{2, QStringLiteral("11")}, std::pair{3, QStringLiteral("111")}}) {
        const TFundRightNode* node = nodeOf(form.BatchTree.RootNode(), layer, key);
        EXPECT_EQ(node->Data_.Rights[0], rsTicked) << key.toStdString();
        EXPECT_EQ(node->Data_.Rights[1], rsTicked) << key.toStdString();
    }
    tick(form.chkOper, {QStringLiteral("15"), QStringLiteral("125")});
    form.btnokClick();
    // The ticked 12 is added to what each row holds: 13 becomes 123 on the fund and on unit 11,
    // and 1 becomes 12 on combi 111. Combi 112 was not ticked and keeps 3.
    EXPECT_EQ(rightsOf(15, 1), (QStringList{QStringLiteral("1/1/-1/-1=123"), QStringLiteral("2/1/11/-1=123"),
                                            QStringLiteral("3/1/11/111=12"), QStringLiteral("3/1/11/112=3"),
                                            QStringLiteral("2/1/12/-1=123"), QStringLiteral("3/1/12/121=12")}));
    // Operator 125 had no rows, so all three layers are inserted.
    EXPECT_EQ(rightsOf(125), (QStringList{QStringLiteral("1/1/-1/-1=12"), QStringLiteral("2/1/11/-1=12"),
                                          QStringLiteral("3/1/11/111=12")}));
    // One batch per kind of change covers all operators: type 2 for removed, 3 for modified and 1
    // for added rows. The batch for removed rows is sent even though it is empty.
    EXPECT_EQ(rightsBatches(),
              (QStringList{QStringLiteral("2"), QStringLiteral("3 15/1/-1/-1/-1 15/1/11/-1/-1 15/1/11/111/-1"),
                           QStringLiteral("1 125/1/-1/-1/-1 125/1/11/-1/-1 125/1/11/111/-1")}));
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().back(), QStringLiteral("操作基金权限赋权成功"));
    const QStringList logs = logRowsOf(QStringLiteral("操作基金权限赋权"));
    // One log row per operator. The texts go on with the lower layers, so just their beginnings
    // are compared.
    ASSERT_EQ(logs.size(), 2);
    EXPECT_TRUE(logs[0].startsWith(QStringLiteral("修改操作员：复核员 的基金操作权限：修改基金：1权限为13-->123")))
        << logs[0].toStdString();
    EXPECT_TRUE(
        logs[1].startsWith(QStringLiteral("修改操作员：百分比之 的基金操作权限：增加基金：1权限为:12(查询,操作);")))
        << logs[1].toStdString();
    EXPECT_TRUE(ticked(form.chkOper).isEmpty()) << "the tab is reset";
    // The node is looked up again because the reset may have replaced the one found earlier.
    EXPECT_EQ(nodeOf(form.BatchTree.RootNode(), 3, QStringLiteral("111"))->Data_.Rights[1], rsUnticked);
}

TEST_F(FundRightsWindowTest, NothingToWriteIsReportedAndNothingIsWritten) {
    const QStringList before = rightsOf(15);
    TFundRights form;
    // The fund is focused but no right column is clicked, so an operator is ticked while there is
    // no right to write.
    focusBatchNode(form, 1, QStringLiteral("1"));
    tick(form.chkOper, {QStringLiteral("15")});
    form.btnokClick();
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_TRUE(
        m_ui.boxTexts().back().startsWith(QStringLiteral("未选择操作员或未选择相应的基金(资产单元、组合)的权限")));
    EXPECT_TRUE(rightsBatches().isEmpty());
    EXPECT_TRUE(logRowsOf(QStringLiteral("操作基金权限赋权")).isEmpty());
    EXPECT_EQ(rightsOf(15), before);
}

TEST_F(FundRightsWindowTest, AFailureForOneOperatorLeavesEveryTickedOperatorAsHeWas) {
    // Operator 15's rows exist and are updated, so the refusal hits just the inserts for 125. That
    // gives one operator whose write works and one whose write fails.
    refuseInsertsOf(125);
    TFundRights form;
    focusBatchNode(form, 3, QStringLiteral("111"));
    form.VsTreeRightColumnClick(2);
    tick(form.chkOper, {QStringLiteral("15"), QStringLiteral("125")});
    const QStringList before = rightsOf(15);
    form.btnokClick();
    // All ticked operators share one transaction, so 15's finished updates are undone with 125's
    // failure. The equalising tab differs: there each operator stands alone.
    EXPECT_EQ(rightsOf(15), before);
    EXPECT_TRUE(rightsOf(125).isEmpty());
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().back(), QStringLiteral("操作基金权限赋权出错！"));
    EXPECT_FALSE(m_ui.boxTexts().contains(QStringLiteral("操作基金权限赋权成功")));
    // Notifications and log rows may go out only after a successful commit, or other parts would
    // be told of rights that do not exist.
    EXPECT_TRUE(rightsBatches().isEmpty());
    EXPECT_TRUE(logRowsOf(QStringLiteral("操作基金权限赋权")).isEmpty());
    EXPECT_EQ(ticked(form.chkOper).size(), 2) << "the tab is not reset";
}

TEST_F(FundRightsWindowTest, ImportedOperatorsAreTickedFromXlsxAndXls) {
    const QString xlsx = m_dir.filePath(QStringLiteral("ops.xlsx"));
    mavu::office::ExportGridToExcel(
        mavu::office::GridTable{{QStringLiteral("操作员序号")},
                                {{QStringLiteral("15")}, {QStringLiteral(" 126 ")}, {QStringLiteral("999")}}},
        xlsx);
    importFile(xlsx);
    EXPECT_EQ(m_ticked, (QStringList{QStringLiteral("15"), QStringLiteral("126")}));
    const QString xls = m_dir.filePath(QStringLiteral("ops.xls"));
    ASSERT_TRUE(WriteXlsStrings(xls, {{"操作员序号"}, {"124"}, {"15"}}));
    importFile(xls);
    // The sheet lists 124 first; the result follows the list of operators instead.
    EXPECT_EQ(m_ticked, (QStringList{QStringLiteral("15"), QStringLiteral("124")}));
    const QString broken = m_dir.filePath(QStringLiteral("broken.xlsx"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a workbook");
    // Closing writes the buffered text to disk before the import opens the file.
    file.close();
    importFile(broken);
    EXPECT_TRUE(m_ticked.isEmpty());
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().back(), QStringLiteral("打开EXCEL文件出错!"));
}

class FundRightsEqualWindowTest : public FundRightsWindowTest {
protected:
    // Copies rights at fund level with overwrite for a comma-separated list of operators. The
    // change handlers are called after each fund is set and before the button, so the form has
    // taken over source and target when it starts. The form is gone on return, leaving the
    // database, boxes, log and batches to check.
    void equalise(const QString& operators, const QString& source, const QString& target) {
        TFundRights form;
        form.pgc->setCurrentWidget(form.ts3);
        form.rgSaveOverwrite->setChecked(true);
        form.fmdicOperator->SetValue(operators);
        form.FundCombox1->SetValue(source);
        form.fmFund11Change();
        form.FundCombox2->SetValue(target);
        form.fmFund21Change();
        form.btnAddClick();
    }
};

TEST_F(FundRightsEqualWindowTest, AFailingOperatorIsRolledBackAloneAndNamed) {
    refuseInsertsOf(151);
    // The failing operator stands in the middle, so the run must also carry on after it and reach
    // 125.
    equalise(QStringLiteral("15,151,125"), QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(rightsOf(15, 2), (QStringList{QStringLiteral("1/2/-1/-1=13"), QStringLiteral("2/2/21/-1=13"),
                                            QStringLiteral("3/2/21/211=13")}));
    // Operator 151's old row is still there: whatever the overwrite had already done for him was
    // rolled back.
    EXPECT_EQ(rightsOf(151, 2), QStringList{QStringLiteral("1/2/-1/-1=1")});
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("插入操作员基金权限信息表出错!(151)")));
    // A single failure is enough to hold back the success message.
    EXPECT_FALSE(m_ui.boxTexts().contains(QStringLiteral("权限等同操作成功！")));
    bool logged = false;
    for (const HostLogLine& line : hostLog())
        logged = logged || line.text.contains(QStringLiteral("插入操作员基金权限信息表出错:"));
    EXPECT_TRUE(logged);
    const QStringList logs = logRowsOf(QStringLiteral("基金权限等同"));
    ASSERT_EQ(logs.size(), 1);
    // The log names the operators that went through. 125 has no rights to copy, but nothing failed
    // for him, so he is included.
    EXPECT_EQ(logs[0], QStringLiteral("基金权限等同[源基金序号:1,目标基金序号:2,操作员代码:15,125]"));
    ASSERT_EQ(rightsBatches().size(), 3);
    // The added rows are those of operator 15; the rows rolled back for 151 must not be announced.
    EXPECT_EQ(rightsBatches()[1], QStringLiteral("1 15/2/-1/-1/-1 15/2/21/-1/-1 15/2/21/211/-1"));
}

TEST_F(FundRightsEqualWindowTest, EqualSourceAndTargetOnlyWriteTheLog) {
    equalise(QStringLiteral("15"), QStringLiteral("1"), QStringLiteral("1"));
    // With the same fund on both sides an overwrite must not touch the rows: all seven remain, no
    // batch is sent, and the run still counts as a success.
    EXPECT_EQ(rightsOf(15).size(), 7);
    EXPECT_EQ(logRowsOf(QStringLiteral("基金权限等同")).size(), 1);
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().back(), QStringLiteral("权限等同操作成功！"));
    EXPECT_TRUE(rightsBatches().isEmpty());
}

TEST_F(FundRightsWindowTest, TheCsvExportWritesFullWidthSeparatorsOrAnEmptyFile) {
    // The name holds a comma and a space, the two characters the export has to widen to keep one
    // field per column.
    execute(QStringLiteral("update toperator set vc_operator_name = '甲,乙 丙' where l_operator_no = 151"));
    const QString path = m_dir.filePath(QStringLiteral("rights.csv"));
    {
        TFundRights form;
        form.fmdicOper->SetValue(QStringLiteral("151"));
        m_ui.pushFileName(path);
        form.btnoutClick(true);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The export is GBK text with CRLF line ends; splitting at any other line end would leave one
    // single line here.
    const QStringList lines = fromGbk(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    file.close();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("序号,操作员名称,基金名称,权限"),
                                  QStringLiteral("1,甲，乙　丙,一号基金,查询操作权限"),
                                  QStringLiteral("2,甲，乙　丙,二号基金,查询权限")}));
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().back(), QStringLiteral("文件导出成功！"));
    TFundRights form;
    form.fmdicOper->SetValue(QStringLiteral("125"));
    m_ui.pushFileName(path);
    form.btnoutClick(true);
    // Operator 125 has no rights, so not even a header is written. The path is the same as before,
    // so size 0 also shows that the earlier content was replaced.
    EXPECT_EQ(QFile(path).size(), 0);
}

TEST_F(FundRightsWindowTest, TheExcelExportsColumnsFollowTheLevel) {
    const QString path = m_dir.filePath(QStringLiteral("rights.xlsx"));
    for (const auto& [level, heads] :
         {std::pair{QStringLiteral("1"),
                    QStringList{QStringLiteral("操作员名称"), QStringLiteral("基金名称"), QStringLiteral("权限")}},
          std::pair{QStringLiteral("3"),
                    QStringList{QStringLiteral("操作员名称"), QStringLiteral("基金名称"),
                                QStringLiteral("资产单元名称"), QStringLiteral("组合名称"), QStringLiteral("权限")}}}) {
        TFundRights form;
        form.cbShowLevel->SetValue(level);
        m_ui.pushFileName(path);
        form.btnoutClick(false);
        const std::unique_ptr<mavu::office::SheetReader> sheet = mavu::office::openSheet(path, QString());
        QStringList read;
        // Reads one column past the last expected head; the empty cell there proves that no column
        // of a deeper level was written.
        for (int column = 1; column <= heads.size() + 1; ++column)
            read.append(sheet->cell(1, column));
        EXPECT_EQ(read, heads + QStringList{QString()}) << level.toStdString();
    }
}

TEST_F(FundRightsWindowTest, PrintingWithoutAPrinterIsRefused) {
    TFundRights form;
    form.btnprintClick();
    form.btnFundRightPrintClick();
    // Both print buttons must give the refusal and return, and neither may get as far as a
    // preview.
    ASSERT_EQ(m_ui.boxes().size(), 2U);
    EXPECT_EQ(m_ui.boxes().front().text, QStringLiteral("对不起，您的机器没有安装打印机。请安装打印机后重试！"));
    EXPECT_TRUE(m_ui.previews().empty());
}

} // namespace
