// The batch setting tab of the operate-fund rights window: the operator list, the tree of three-state marks and
// the save for every ticked operator as one transaction.
#include <exception>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "admin/operators/U_FundRights.h"
#include "admin/operators/common/VTreePublicView.h"
#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/WaitTipBox.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "import/Import.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/office/SheetReader.h"
#include "platform/sql/TransactionGuard.h"

namespace {

// The last right. N6Click accepts it on combi nodes only, and clicks tie it to rights 1 and 2
// there.
constexpr int kBenchmark = kFundRightCount;

// Rights count from 1 like the tree columns and the array from 0: right 1 is element 0. `right`
// must be 1 or more, since 0, the name column, would wrap round to a huge index.
int& state(TFundRightNode* node, int right) {
    return node->Data_.Rights[std::size_t(right - 1)];
}

/// Sets a right that applies to the node.
void mark(TFundRightNode* node, int right, int value) {
    if (state(node, right) != rsNotApplicable)
        state(node, right) = value;
}

bool isData(const TFundRightNode* node) {
    return node->Data_.IsData == u"1";
}

/// The digits of the node's rights in state `value`, with their names joined by ",".
QString digitsIn(const TFundRightNode* node, int value) {
    // Rights 1 and 3 in state `value` give "13", none gives an empty string. Only the digits are
    // returned; batchStatements asks FundRightNamesOf for the names.
    QString digits;
    for (int i = 1; i <= kFundRightCount; ++i) {
        if (node->Data_.Rights[std::size_t(i - 1)] == value)
            digits += QString::number(i);
    }
    return digits;
}

QPushButton* button(QWidget* owner, const char* name, const QString& caption) {
    auto* created = new QPushButton(caption, owner);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

/// The nodes of a subtree in depth-first order.
void collect(TFundRightNode* node, std::vector<TFundRightNode*>& nodes) {
    // Leaves out the node it is given and lists a parent before its children. Only loaded nodes
    // are in the tree, so a branch whose children were never loaded adds just its own node.
    for (const auto& child : node->Children) {
        nodes.push_back(child.get());
        collect(child.get(), nodes);
    }
}

} // namespace

void TFundRights::buildBatchTab() {
    chkOper = new QListWidget(ts2);
    chkOper->setObjectName(QStringLiteral("chkOper"));
    fmdicRole = new TfmListFrame(ts2);
    fmdicRole->setObjectName(QStringLiteral("fmdicRole"));
    fmdicRole->SetCaption(QStringLiteral("角色:"));
    fmdicRole->SetMultiSelect(true);
    fmdicRole->SetDataSource(
        [] { return SelectPairs(QStringLiteral("select l_role_id,vc_role_name from trole order by l_role_id")); });
    fmdctnryStatus = new TfmDictionary(ts2);
    fmdctnryStatus->setObjectName(QStringLiteral("fmdctnryStatus"));
    fmdctnryStatus->SetCaption(QStringLiteral("操作员状态:"));
    fmdctnryStatus->SetMultiSelect(true);
    fmdctnryStatus->SetExcludeItems(QStringLiteral("3"));
    fmdctnryStatus->SetDictionaryNo(10034);
    btnQuery = button(ts2, "btnQuery", QStringLiteral("查询"));
    btnAllSelect = button(ts2, "btnAllSelect", QStringLiteral("全选"));
    btnConvSelect = button(ts2, "btnConvSelect", QStringLiteral("反选"));
    btnImportOper = button(ts2, "btnImportOper", QStringLiteral("导入所选操作员"));
    auto* rg = new QGroupBox(QStringLiteral("赋权模式"), ts2);
    rg->setObjectName(QStringLiteral("rg"));
    rg->setToolTip(QStringLiteral("赋权模式只对赋权有效"));
    rgAppend = new QRadioButton(QStringLiteral("追加"), rg);
    rgOverwrite = new QRadioButton(QStringLiteral("覆盖"), rg);
    rgAppend->setChecked(true);
    auto* modes = new QHBoxLayout(rg);
    modes->addWidget(rgAppend);
    modes->addWidget(rgOverwrite);
    btnok = button(ts2, "btnok", QStringLiteral("确定"));
    btnok->setToolTip(QStringLiteral("点击确定会增加勾选权限删除叉选权限"));
    VsTreeRight = TRightTreeView::fundTree(BatchTree, ts2);
    VsTreeRight->setObjectName(QStringLiteral("VsTreeRight"));
    BindRightTree(BatchTree, VsTreeRight, this);
    // Only a press in the name column may expand or collapse a node, so that setting a right does
    // not also open or close it.
    VsTreeRight->ExpandAllowed = [this] { return FCurColumn == 0; };
    auto* left = new QVBoxLayout;
    left->addWidget(fmdicRole);
    left->addWidget(fmdctnryStatus);
    auto* listButtons = new QHBoxLayout;
    for (QPushButton* command : {btnQuery, btnAllSelect, btnConvSelect})
        listButtons->addWidget(command);
    left->addLayout(listButtons);
    left->addWidget(chkOper, 1);
    left->addWidget(btnImportOper);
    auto* right = new QVBoxLayout;
    right->addWidget(VsTreeRight, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(
        QStringLiteral("可以右键选择\n删除") + GetSysParameter(60077, "基金") + QStringLiteral("权限"), ts2));
    bottom->addWidget(rg);
    bottom->addStretch(1);
    bottom->addWidget(btnok);
    right->addLayout(bottom);
    auto* layout = new QHBoxLayout(ts2);
    layout->addLayout(left, 1);
    layout->addLayout(right, 3);
    pmBatch = new QMenu(this);
    pmBatch->setObjectName(QStringLiteral("pmBatch"));
    const auto item = [this](const char* name, const char* caption, auto handler) {
        QAction* action = pmBatch->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, reported(handler));
    };
    item("N6", "删除权限", [this] { N6Click(); });
    item("N5", "全选选中", [this] { N5Click(); });
    item("N7", "全选取消", [this] { N7Click(); });
    item("N8", "全部展开", [this] { N8Click(); });
    item("N9", "全部收缩", [this] { N9Click(); });
    VsTreeRight->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(VsTreeRight, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmBatch->popup(VsTreeRight->viewport()->mapToGlobal(at)); });
    // pressed comes for any mouse button, so a press of the right button also sets the column the
    // popup commands then work on.
    connect(VsTreeRight, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { FCurColumn = index.column(); });
    connect(VsTreeRight, &TRightTreeView::focusChanged, this, reported([this] { VsTreeRightFocusChanged(); }));
    // The right in this signal is an operator's right, not the mouse button.
    connect(VsTreeRight, &TRightTreeView::rightClicked, this,
            [this](int column) { reportErrors([this, column] { VsTreeRightColumnClick(column); }); });
    connect(btnQuery, &QPushButton::clicked, this, reported([this] { btnQueryClick(); }));
    connect(btnAllSelect, &QPushButton::clicked, this, [this] { btnAllSelectClick(); });
    connect(btnConvSelect, &QPushButton::clicked, this, [this] { btnConvSelectClick(); });
    connect(btnImportOper, &QPushButton::clicked, this, reported([this] { btnImportOperClick(); }));
    connect(btnok, &QPushButton::clicked, this, reported([this] { btnokClick(); }));
}

// Rebuilds the list from the chosen statuses and roles, so ticks set before are lost. The login's
// organisation is a condition even when FOrgFilter is empty.
void TFundRights::loadOperators() {
    QStringList statuses;
    // Statuses 1 and 2 become '1','2'; with none chosen the query takes '1' alone.
    for (const QString& code : CheckedCodes(fmdctnryStatus->GetValue(), QStringLiteral("操作员状态")))
        statuses.append(QuotedStr(code));
    const QStringList roles = CheckedNumbers(fmdicRole->GetValue(), QStringLiteral("角色"));
    const QString sql =
        QStringLiteral(" select t.l_operator_no,t.vc_operator_name from toperator t where t.c_operator_status in (") +
        (statuses.isEmpty() ? QStringLiteral("'1'") : statuses.join(u',')) + u')' + QStringLiteral(" and l_org_id = ") +
        CheckedNumbers(FLoginOrg, QStringLiteral("所属公司")).value(0) +
        (roles.isEmpty() ? QString()
                         : QStringLiteral(" and t.l_operator_no in (select distinct l_operator_no from toprolerights "
                                          "where l_role_id in (") +
                               roles.join(u',') + QStringLiteral(" )) ")) +
        FOrgFilter + QStringLiteral(" order by t.l_operator_no ");
    // Cleared before the query runs, so a query that raises leaves an empty list.
    chkOper->clear();
    const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(sql);
    for (; !rows->Eof(); rows->Next()) {
        const QString number = rows->Fields(0)->AsString().trimmed();
        // The parent argument puts the entry into the list, which then owns it. The number and
        // name are kept as data beside the text, because the import matches on the number and
        // batchStatements reads both.
        auto* entry =
            new QListWidgetItem(number + QStringLiteral("  ") + rows->Fields(1)->AsString().trimmed(), chkOper);
        entry->setData(Qt::UserRole, number);
        entry->setData(Qt::UserRole + 1, rows->Fields(1)->AsString().trimmed());
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    }
}

void TFundRights::btnQueryClick() {
    loadOperators();
}

void TFundRights::btnAllSelectClick() {
    for (int i = 0; i < chkOper->count(); ++i)
        chkOper->item(i)->setCheckState(Qt::Checked);
}

void TFundRights::btnConvSelectClick() {
    for (int i = 0; i < chkOper->count(); ++i) {
        QListWidgetItem* entry = chkOper->item(i);
        entry->setCheckState(entry->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

// Reloads the list and ticks the operators whose numbers are in the first column of the chosen
// workbook. Dismissing the dialog leaves list and ticks as they were.
void TFundRights::btnImportOperClick() {
    // The workbook reader is built in, so Excel is always available here.
    TImportForm files(this);
    files.SetFilter(QStringLiteral("EXCEL文件(*.XLS)|*.XLSX"));
    files.SetDescription({QStringLiteral("基金权限设置操作员导入："), QStringLiteral("文件格式：Excel文件(*.xls)"),
                          QStringLiteral("字段：操作员序号    第一列    必填"),
                          QStringLiteral("字段匹配方式：按字段顺序匹配")});
    if (files.ShowModal() != QDialog::Accepted)
        return;
    // From here the ways out have to enable the button again: the failed opening does so itself,
    // the others reach the last line.
    btnImportOper->setEnabled(false);
    const TWaitCursor wait;
    try {
        std::unique_ptr<mavu::office::SheetReader> sheet;
        try {
            sheet = mavu::office::openSheet(files.GetFileName(), QString());
        } catch (const std::exception&) {
            ShowInfoBox(QStringLiteral("打开EXCEL文件出错!"));
            btnImportOper->setEnabled(true);
            return;
        }
        // The reload drops earlier ticks, so only the workbook's operators end up ticked. Roles
        // chosen in fmdicRole still narrow the list, and numbers outside it are passed over.
        fmdctnryStatus->SetValue(QStringLiteral("1"));
        loadOperators();
        for (int row = 2; row <= sheet->lastRow(); ++row) {
            const QString number = sheet->cell(row, 1).trimmed();
            for (int i = 0; i < chkOper->count(); ++i) {
                // Compared as text, so "0012" in a cell does not find operator "12".
                if (chkOper->item(i)->data(Qt::UserRole).toString() == number) {
                    chkOper->item(i)->setCheckState(Qt::Checked);
                    break;
                }
            }
        }
    } catch (const std::exception&) {
        ShowInfoBox(QStringLiteral("Excel文件导入失败！"));
    }
    btnImportOper->setEnabled(true);
}

void TFundRights::loadBatchFunds() {
    // With lower levels shown, the name carries the count of asset units: a fund with three reads
    // "name-(3)". The outer join (+) keeps funds without units, and nvl shows them as 0.
    const bool assets = layerCount() > 1;
    const QString sql =
        QStringLiteral(" select t.l_fund_id,t.vc_fund_name") +
        (assets ? QStringLiteral("||'-('||nvl(c.acount,0)||')' vc_fund_name") : QString()) +
        QStringLiteral(",'0',t.c_fund_status from ") + FFundTable + QStringLiteral(" t ") +
        (assets ? QStringLiteral(",(select a.l_fund_id,count(*) acount from tasset a where a.l_fund_id in (select "
                                 "l_fund_id from tfundinfo where c_fund_status in ('1','2','3','6','5')) group by "
                                 "a.l_fund_id) c ")
                : QString()) +
        QStringLiteral(" where t.c_fund_status in ('1','2','3','5','6') ") +
        (assets ? QStringLiteral("  and t.l_fund_id = c.l_fund_id(+)  ") : QString()) +
        QStringLiteral(" order by t.l_fund_id ");
    FBatchNodes.clear();
    FillFundRightTree(FBatchNodes, -1, 0, 1, sql, BatchTree,
                      QStringLiteral("正在加载") + GetSysParameter(60077, "基金") + QStringLiteral("数据"));
    FocusFirstNode(BatchTree);
}

// Answers true only when this call has added children, so callers can tell a first load from a
// repeat. A node that got no rows is asked for again each time.
bool TFundRights::loadBatchChildren(TFundRightNode* node) {
    if (!node || !node->Children.empty())
        return false;
    // Passing through toInt lets only a number enter the SQL; a key that is not one becomes 0.
    const QString key = QString::number(node->Data_.Key.toInt());
    if (node->Data_.Layer == 1 && layerCount() != 1) {
        const bool combis = layerCount() > 2;
        FillFundRightTree(
            FBatchNodes, 0, 1, 2,
            QStringLiteral(" select a.l_fund_id,a.l_asset_id,a.vc_asset_name") +
                (combis ? QStringLiteral("||'-('||nvl(d.acount,0)||')'") : QString()) +
                QStringLiteral(",'0',b.c_fund_status from tasset a,") + FFundTable + QStringLiteral(" b ") +
                (combis ? QStringLiteral(",(select l_asset_id,count(*) acount from tcombi group by l_asset_id) d ")
                        : QString()) +
                QStringLiteral(" where a.l_fund_id = b.l_fund_id  and b.c_fund_status in ('1','2','3','5','6')  and "
                               "a.l_fund_id = ") +
                key + (combis ? QStringLiteral(" and a.l_asset_id = d.l_asset_id(+)") : QString()) +
                QStringLiteral(" order by a.l_fund_id,a.l_asset_id "),
            BatchTree, QString());
    } else if (node->Data_.Layer == 2 && layerCount() > 2) {
        // Reached for an asset unit when all three levels are shown; a combi fits neither branch
        // and gets no query. Names of combis in status '2' or '3' get a suffix saying expired or
        // frozen.
        FillFundRightTree(
            FBatchNodes, 0, 1, 3,
            QStringLiteral(" select t.l_asset_id,t.l_combi_id,(case t.c_combi_status  when '1' then t.vc_combi_name   "
                           "when '2' then t.vc_combi_name||'(已经过期)'  when '3' then "
                           "t.vc_combi_name||'(已经冻结)'  end ) vc_combi_name,'0',a.c_fund_status,t.l_fund_id from "
                           "tcombi t,") +
                FFundTable +
                QStringLiteral(" a where t.l_fund_id = a.l_fund_id  and a.c_fund_status in ('1','2','3','5','6')  and "
                               "t.l_asset_id = ") +
                key + QStringLiteral(" order by t.l_fund_id,t.l_asset_id,t.l_combi_id "),
            BatchTree, QString());
    }
    return !node->Children.empty();
}

// Loads and opens a node on its first focus; once it has children, later focus changes leave its
// expansion as it is.
void TFundRights::VsTreeRightFocusChanged() {
    TFundRightNode* node = BatchTree.FocusedNode();
    if (!loadBatchChildren(node))
        return;
    // If this raises focusChanged again, the node now has children, loadBatchChildren answers
    // false and the handler ends there.
    BatchTree.SetFocusedNode(node);
    node->Expanded = true;
    BatchTree.Invalidate();
}

// Marks can reach only nodes that are in the tree, so the popup commands that set marks load the
// branch first. The focused node's own children came with its focus; from the top node this loads
// the asset units and combis of every fund, from a fund the combis of its asset units.
void TFundRights::PrepareSubtree() {
    TFundRightNode* focused = BatchTree.FocusedNode();
    if (!focused)
        return;
    const TWaitCursor wait;
    const bool top = focused->Parent == BatchTree.RootNode();
    std::unique_ptr<TfrmWaitTipBox> box;
    if (top) {
        box = std::make_unique<TfrmWaitTipBox>(this);
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
        box->ShowTip(QStringLiteral(" 正在准备数据...."), true);
    }
    int done = 0;
    for (const auto& child : focused->Children) {
        if (child->Data_.Layer == 1) {
            loadBatchChildren(child.get());
            for (const auto& asset : child->Children) {
                loadBatchChildren(asset.get());
                asset->Expanded = true;
            }
        } else if (child->Data_.Layer == 2) {
            loadBatchChildren(child.get());
        }
        if (box)
            box->SetProgress(++done, 0, int(focused->Children.size()));
        // Lets the box repaint. Handlers that run here must not change focused->Children, which
        // the loop is walking.
        QApplication::processEvents();
    }
    BatchTree.Invalidate();
}

// Toggles one right and keeps the dependent ones consistent. Rights 2 and 3 need 1, and the
// benchmark right of a combi needs 1 and 2. On a combi with these rights applicable and unticked,
// a click on the benchmark ticks 1, 2 and itself; a following click on 2 clears 2 and the
// benchmark and leaves 1.
void TFundRights::VsTreeRightColumnClick(int column) {
    FCurColumn = column;
    TFundRightNode* node = BatchTree.FocusedNode();
    // The column range is tested before state() is called, since state() indexes the array with
    // it.
    if (!node || !isData(node) || column < 1 || column > kBenchmark || state(node, column) == rsNotApplicable)
        return;
    // A crossed right becomes unticked here, so it takes a second click to tick it.
    const int value = state(node, column) == rsUnticked ? rsTicked : rsUnticked;
    state(node, column) = value;
    const bool combi = node->Data_.isCombi();
    if (value == rsTicked) {
        if (column == 2 || column == 3)
            mark(node, 1, rsTicked);
        if (column == kBenchmark && combi) {
            mark(node, 1, rsTicked);
            mark(node, 2, rsTicked);
        }
        CascadeRightUp(column, BatchTree, node);
    } else {
        if (column == 1) {
            mark(node, 2, rsUnticked);
            mark(node, 3, rsUnticked);
        }
        if ((column == 1 || column == 2) && combi)
            mark(node, kBenchmark, rsUnticked);
        CascadeRightDown(column, BatchTree, node, rsUnticked);
    }
    BatchTree.Invalidate();
}

// Crosses mark rights to be taken away: batchStatements puts them into Take.
void TFundRights::N6Click() {
    PrepareSubtree();
    TFundRightNode* node = BatchTree.FocusedNode();
    if (!node)
        return;
    if (FCurColumn == 0) {
        SetFocusedRight(BatchTree, 0, rsCrossed);
        return;
    }
    if (FCurColumn > kBenchmark || !isData(node) || (FCurColumn == kBenchmark && !node->Data_.isCombi()))
        return;
    mark(node, FCurColumn, rsCrossed);
    // Rights 2, 3 and the benchmark rest on right 1, so deleting 1 deletes them too.
    if (FCurColumn == 1) {
        mark(node, 2, rsCrossed);
        mark(node, 3, rsCrossed);
        if (node->Data_.isCombi())
            mark(node, kBenchmark, rsCrossed);
    }
    CascadeRightDown(FCurColumn, BatchTree, node, rsCrossed);
    BatchTree.Invalidate();
}

// The branch is loaded first, so that children not yet shown can get the tick as well.
void TFundRights::N5Click() {
    PrepareSubtree();
    SetFocusedRight(BatchTree, FCurColumn, rsTicked);
}

void TFundRights::N7Click() {
    PrepareSubtree();
    SetFocusedRight(BatchTree, FCurColumn, rsUnticked);
}

void TFundRights::N8Click() {
    PrepareSubtree();
    ExpandSubtree(BatchTree, BatchTree.FocusedNode(), true);
}

void TFundRights::N9Click() {
    ExpandSubtree(BatchTree, BatchTree.FocusedNode(), false);
}

// Clears the marks, collapses the tree and unticks all operators; the role and status pickers keep
// their choice. The test covers a tree that holds no nodes.
void TFundRights::resetBatchTab() {
    if (!BatchTree.RootNode()->Children.empty()) {
        TFundRightNode* top = BatchTree.RootNode()->Children.front().get();
        // SetFocusedRight works from the focused node, so the top node gets the focus first and
        // the clearing starts from there.
        BatchTree.SetFocusedNode(top);
        SetFocusedRight(BatchTree, 0, rsUnticked);
        ExpandSubtree(BatchTree, top, false);
        FocusFirstNode(BatchTree);
    }
    // Back to the name column, so that a popup command given next does not act on the column
    // pressed before the reset.
    FCurColumn = 0;
    for (int i = 0; i < chkOper->count(); ++i)
        chkOper->item(i)->setCheckState(Qt::Unchecked);
}

// Pairs every ticked operator with every marked node and joins the statements into one text. An
// empty result means no operator was ticked, no node was marked or BatchNodeStatements found
// nothing to write.
QString TFundRights::batchStatements(TFundRightKeys& keys, QStringList& logs) {
    const TBatchWords words{GetSysParameter(60077, "基金"), GetSysParameter(61057, "组合")};
    std::vector<TFundRightNode*> nodes;
    collect(BatchTree.RootNode(), nodes);
    QString sql;
    for (int i = 0; i < chkOper->count(); ++i) {
        const QListWidgetItem* entry = chkOper->item(i);
        if (entry->checkState() != Qt::Checked)
            continue;
        const int op = CheckedNumbers(entry->data(Qt::UserRole).toString(), QStringLiteral("操作员")).value(0).toInt();
        QString log = QStringLiteral("修改操作员：") + entry->data(Qt::UserRole + 1).toString() +
                      QStringLiteral(" 的") + words.Fund + QStringLiteral("操作权限：");
        for (TFundRightNode* node : nodes) {
            if (!isData(node))
                continue;
            TBatchNode batch;
            batch.Layer = node->Data_.Layer;
            // A node with 1 and 3 ticked and 2 crossed gives Grant "13" and Take "2".
            batch.Grant = digitsIn(node, rsTicked);
            batch.GrantNames = FundRightNamesOf(batch.Grant);
            batch.Take = digitsIn(node, rsCrossed);
            // An unmarked node is left out before BatchNodeStatements, in overwrite mode as well.
            if (batch.Grant.isEmpty() && batch.Take.isEmpty())
                continue;
            const int key = node->Data_.Key.toInt();
            // The key is the node's own number, and the levels above are looked up: AssetA gives
            // an asset unit's fund, CombiA a combi's fund and asset unit.
            if (batch.Layer == 1) {
                batch.Fund = key;
            } else if (batch.Layer == 2) {
                batch.Asset = key;
                batch.Fund = AssetA(key).l_fund_id;
            } else {
                batch.Combi = key;
                const RCombi combi = CombiA(key);
                batch.Fund = combi.l_fund_id;
                batch.Asset = combi.l_asset_id;
            }
            sql += BatchNodeStatements(op, batch, rgOverwrite->isChecked(), words, keys, log);
        }
        logs.append(log);
    }
    return sql;
}

void TFundRights::btnokClick() {
    const QString fund = GetSysParameter(60077, "基金");
    TFundRightKeys keys;
    FLogTexts.clear();
    const QString sql = batchStatements(keys, FLogTexts);
    if (sql.isEmpty()) {
        ShowInfoBox(QStringLiteral("未选择操作员或未选择相应的") + fund +
                    QStringLiteral("(资产单元、组合)的权限或选择的(") + fund + QStringLiteral("、资产单元和组合)") +
                    QStringLiteral("\r\n") + QStringLiteral("权限低于已经存在的对应权限或操作员没有将要删除的") + fund +
                    QStringLiteral("(资产单元、组合)权限"));
        return;
    }
    // Every ticked operator's statements and their log in one transaction: a failure leaves all of them as they
    // were.
    mavu::sql::TransactionGuard transaction(GetMainDatabase());
    try {
        const TWaitCursor wait(Qt::BusyCursor);
        // All statements run as one PL/SQL block. The raise after its rollback passes the error
        // on; without it the catch below would not run and success would be reported.
        ExecuteSQLCmd(QStringLiteral(" begin ") + sql +
                      QStringLiteral(" commit; exception when others then rollback; raise; end; "));
    } catch (const std::exception&) {
        // The return below skips keys.send, the refresh and the reset, so the marks stay and btnok
        // can be pressed again.
        transaction.rollback();
        ShowWarningBox(QStringLiteral("操作") + fund + QStringLiteral("权限赋权出错！"));
        return;
    }
    for (const QString& text : FLogTexts)
        WriteOperateLog(5, QStringLiteral("操作") + fund + QStringLiteral("权限赋权"), text);
    transaction.commit();
    // Follows the commit, so a failed save sends no keys.
    keys.send({2, 3, 1});
    ShowInfoBox(QStringLiteral("操作") + fund + QStringLiteral("权限赋权成功"));
    refreshLayerQueries();
    // With ticks and marks cleared, a second press of btnok finds nothing to write.
    resetBatchTab();
}
