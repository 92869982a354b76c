/*
 * Maintains the classes of futures kinds on one page: the left half writes tdictionary, the right
 * half writes vc_kind_class in tfuturekind. The writes go through runBlock, which commits by
 * itself, and the page is then read again from the database instead of being patched. Class
 * changes end in reloadAll, which refreshes the pickers and rebuilds the tree; loadTree then calls
 * tvClassChange, which fills the edits, the class picker and, through loadKinds, the grid. Kind
 * changes refresh only fmKind and the grid. The key edit, not the selected node, names the class
 * to add, rename or delete.
 */
#include "basedata/derivatives/futures/KindClassForm.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"

namespace {

// Key and name are kept apart from the node's text, because the text joins them: a name that
// itself holds parentheses could not be split back with certainty.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

/// Runs one statement of the dialog as its own block, under the hourglass.
void runBlock(const QString& statement) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The statement has to bring its own closing semicolon, since only the commit is added
        // behind it. Several statements passed together form one transaction: if one fails, all
        // are rolled back and the error is raised again to the caller.
        ExecuteSQLCmd(QStringLiteral("begin ") + statement +
                      QStringLiteral(" commit; exception when others then rollback; raise; end; "));
    } catch (...) {
        // Override cursors are stacked in Qt, so the one set above has to be taken off on the
        // failing path too, or the hourglass would stay.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

QTreeWidgetItem* classNode(QTreeWidgetItem* root, const QString& key, const QString& name) {
    auto* node = new QTreeWidgetItem(root, {name + u'(' + key + u')'});
    node->setData(0, kKeyRole, key);
    node->setData(0, kNameRole, name);
    return node;
}

} // namespace

TKindClassFrm::TKindClassFrm(QWidget* owner) : TfrmBaseMgntTemplate(owner) {
    setObjectName(QStringLiteral("frmKindClass"));
    setWindowTitle(QStringLiteral("期货品种品类维护"));
    buildLayout();
    resize(760, 480);
}

void TKindClassFrm::buildLayout() {
    pnlBar->hide();
    pgBase->tabBar()->hide();
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    tvClass = new QTreeWidget(tbsBase);
    tvClass->setObjectName(QStringLiteral("tvClass"));
    tvClass->setHeaderHidden(true);
    edtLemmaItem = new TQmEdit(tbsBase);
    edtLemmaItem->setObjectName(QStringLiteral("edtLemmaItem"));
    edtLemmaItem->SetMaxLength(32);
    edtItemName = new TQmEdit(tbsBase);
    edtItemName->setObjectName(QStringLiteral("edtItemName"));
    edtItemName->SetMaxLength(32);
    btnAddClass = button("btnAddClass", QStringLiteral("新增"));
    btnModifyClass = button("btnModifyClass", QStringLiteral("修改"));
    btnDeleteClass = button("btnDeleteClass", QStringLiteral("删除"));

    grdKind = new QTableWidget(0, 5, tbsBase);
    grdKind->setObjectName(QStringLiteral("grdKind"));
    grdKind->setHorizontalHeaderLabels({QStringLiteral("删除"), QStringLiteral("市场代码"), QStringLiteral("品种序号"),
                                        QStringLiteral("品种代码"), QStringLiteral("品种名称")});
    grdKind->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdKind->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdKind->verticalHeader()->hide();
    fmKindClass = new TfmDictionary(tbsBase);
    fmKindClass->setObjectName(QStringLiteral("fmKindClass"));
    fmKindClass->SetDictionaryNo(60650);
    fmKind = new TfmListFrame(tbsBase);
    fmKind->setObjectName(QStringLiteral("fmKind"));
    fmKind->SetMultiSelect(true);
    // Only kinds without a class are offered, so the list changes with each assignment or release;
    // the handlers that change vc_kind_class refresh this picker for that reason.
    fmKind->SetDataSource([] {
        return SelectPairs(QStringLiteral("select l_kind_no, vc_kind_code||' '||vc_kind_name from tfuturekind "
                                          "where vc_kind_class is null order by l_kind_no"));
    });
    btnAddKind = button("btnAddKind", QStringLiteral("新增"));
    btnDeleteKind = button("btnDeleteKind", QStringLiteral("删除"));
    btnClose = button("btnClose", QStringLiteral("关闭"));

    auto* left = new QVBoxLayout;
    left->addWidget(tvClass, 1);
    auto* classFields = new QFormLayout;
    classFields->addRow(QStringLiteral("词条键值："), edtLemmaItem);
    classFields->addRow(QStringLiteral("中文说明："), edtItemName);
    left->addLayout(classFields);
    auto* classButtons = new QHBoxLayout;
    for (QPushButton* b : {btnAddClass, btnModifyClass, btnDeleteClass}) {
        classButtons->addWidget(b);
    }
    left->addLayout(classButtons);
    auto* right = new QVBoxLayout;
    right->addWidget(grdKind, 1);
    auto* kindFields = new QFormLayout;
    kindFields->addRow(QStringLiteral("期货品种品类:"), fmKindClass);
    kindFields->addRow(QStringLiteral("品种:"), fmKind);
    right->addLayout(kindFields);
    auto* kindButtons = new QHBoxLayout;
    kindButtons->addStretch();
    for (QPushButton* b : {btnAddKind, btnDeleteKind, btnClose}) {
        kindButtons->addWidget(b);
    }
    right->addLayout(kindButtons);
    auto* page = new QHBoxLayout(tbsBase);
    page->addLayout(left, 2);
    page->addLayout(right, 3);

    // The signal can carry a null node, which tvClassChange accepts.
    connect(tvClass, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { reportErrors([&] { tvClassChange(node); }); });
    connect(btnAddClass, &QPushButton::clicked, this, reported([this] { btnAddClassClick(); }));
    connect(btnModifyClass, &QPushButton::clicked, this, reported([this] { btnModifyClassClick(); }));
    connect(btnDeleteClass, &QPushButton::clicked, this, reported([this] { btnDeleteClassClick(); }));
    connect(btnAddKind, &QPushButton::clicked, this, reported([this] { btnAddKindClick(); }));
    connect(btnDeleteKind, &QPushButton::clicked, this, reported([this] { btnDeleteKindClick(); }));
    connect(grdKind, &QTableWidget::cellClicked, this, [this](int row) { grdKindClick(row); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TKindClassFrm::FormShow() {
    TfrmBaseMgntTemplate::FormShow();
    // No key is asked for on opening, so the first class is selected if there is one.
    reloadAll(QString());
}

QString TKindClassFrm::NodeKey(const QTreeWidgetItem* node) {
    // The root gets no data under kKeyRole, so its key reads as empty, just as for a null node.
    // Callers can therefore pass currentItem() or a child that may not exist without testing it.
    return node ? node->data(0, kKeyRole).toString() : QString();
}

void TKindClassFrm::reloadAll(const QString& key) {
    // The pickers come before the tree: loadTree ends by setting fmKindClass to the selected
    // class, and a class just added has to be in that picker's list by then.
    fmKindClass->Refresh();
    fmKind->Refresh();
    loadTree(key);
}

void TKindClassFrm::loadTree(const QString& key) {
    // Clearing and filling the tree would otherwise fire currentItemChanged and load kinds for
    // passing selections. As the signal is blocked up to the end of the method, tvClassChange is
    // called by hand once the final node is set.
    const QSignalBlocker quiet(tvClass);
    tvClass->clear();
    const QList<QPair<QString, QString>> title = SelectPairs(
        QStringLiteral("select t.c_lemma_item,t.vc_item_name from tdictionary t where t.l_dictionary_no = 60650  "
                       "and t.c_lemma_item = '!' "));
    // The item with key '!' is the title of the dictionary and supplies the root's text; the next
    // query leaves it out, so it never appears as a class.
    auto* root = new QTreeWidgetItem(tvClass, {title.isEmpty() ? QString() : title.first().second});
    QTreeWidgetItem* first = nullptr;
    QTreeWidgetItem* chosen = nullptr;
    for (const auto& [code, name] :
         SelectPairs(QStringLiteral("select t.c_lemma_item,t.vc_item_name from tdictionary t where t.l_dictionary_no = "
                                    "60650 and t.c_lemma_item  <> '!' "))) {
        QTreeWidgetItem* node = classNode(root, code, name);
        first = first ? first : node;
        chosen = code == key ? node : chosen;
    }
    root->setExpanded(true);
    // With classes A, B and C, key B selects B, while an empty or vanished key selects A. With no
    // classes at all the root becomes current.
    tvClass->setCurrentItem(chosen ? chosen : first ? first : root);
    tvClassChange(tvClass->currentItem());
}

void TKindClassFrm::tvClassChange(QTreeWidgetItem* node) {
    if (!node) {
        return;
    }
    // Only the root has no parent. It stands for no class, so there is no key to load kinds by.
    if (!node->parent()) {
        node->setExpanded(true);
        return;
    }
    const QString key = NodeKey(node);
    edtLemmaItem->SetAsString(key);
    edtItemName->SetAsString(node->data(0, kNameRole).toString());
    fmKindClass->SetValue(key);
    loadKinds(key);
}

void TKindClassFrm::loadKinds(const QString& key) {
    grdKind->setRowCount(0);
    // The query's order differs from the grid's: field 1 is the kind number and goes to column 2,
    // field 2 is the market name and goes to column 1. Column 2 is read back by btnDeleteKindClick
    // and grdKindClick, so it has to keep the kind number. Field 0 is not used.
    std::unique_ptr<TQMQuery> kinds = ExecuteSQLQuery(
        QStringLiteral("select 0 ischeck, t.l_kind_no,t1.vc_market_name,t.vc_kind_code,t.vc_kind_name from "
                       "tfuturekind t,tmarketinfo t1 where t.c_market_no = t1.c_market_no and t.vc_kind_class = ") +
        QuotedStr(key) + QStringLiteral(" order by t.l_kind_no"));
    for (; !kinds->Eof(); kinds->Next()) {
        const int row = grdKind->rowCount();
        grdKind->insertRow(row);
        auto* tick = new QTableWidgetItem;
        // The box can be ticked although the grid has no edit triggers, because a checkable item
        // handles the click without opening an editor.
        tick->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        tick->setCheckState(Qt::Unchecked);
        grdKind->setItem(row, 0, tick);
        grdKind->setItem(row, 1, new QTableWidgetItem(kinds->Fields(2)->AsString()));
        grdKind->setItem(row, 2, new QTableWidgetItem(kinds->Fields(1)->AsString()));
        grdKind->setItem(row, 3, new QTableWidgetItem(kinds->Fields(3)->AsString()));
        grdKind->setItem(row, 4, new QTableWidgetItem(kinds->Fields(4)->AsString()));
    }
}

bool TKindClassFrm::classFilled() const {
    // Blanks count as empty here, but the trimming serves the test only: the handlers read the
    // edits again as typed.
    if (edtLemmaItem->GetAsString().trimmed().isEmpty() || edtItemName->GetAsString().trimmed().isEmpty()) {
        ShowInfoBox(QStringLiteral("数据没有填写完整!"));
        return false;
    }
    return true;
}

bool TKindClassFrm::classExists(const QString& key) const {
    return ExecuteSQL(QStringLiteral("select count(*) from tdictionary where l_dictionary_no = 60650 and "
                                     "c_lemma_item = ") +
                      QuotedStr(key))
               .toInt() > 0;
}

void TKindClassFrm::btnAddClassClick() {
    if (!classFilled()) {
        return;
    }
    const QString key = edtLemmaItem->GetAsString();
    if (classExists(key)) {
        ShowInfoBox(QStringLiteral("该词条已经存在!"));
        // Nothing is written for a key already there. Reloading at the current node also puts that
        // node's key and name back into the edits, replacing what was typed.
        loadTree(NodeKey(tvClass->currentItem()));
        return;
    }
    runBlock(QStringLiteral("insert into tdictionary(l_dictionary_no, c_lemma_item,vc_item_name,c_allow_edit) values "
                            "(60650,") +
             QuotedStr(key) + u',' + QuotedStr(edtItemName->GetAsString()) + QStringLiteral(",'2');"));
    // Sent only once runBlock has returned, so the change is already committed; an exception from
    // the block skips the message and the reload.
    SysSendMsg(QStringLiteral("tdictionary"), 0);
    edtLemmaItem->SetAsString(QString());
    edtItemName->SetAsString(QString());
    reloadAll(key);
}

void TKindClassFrm::btnModifyClassClick() {
    if (!classFilled()) {
        return;
    }
    // The key finds the class and is never changed itself: with class A selected, typing the key
    // of B renames B, and an unknown key is refused.
    const QString key = edtLemmaItem->GetAsString();
    if (!classExists(key)) {
        ShowInfoBox(QStringLiteral("该词条不存在,请先新增!"));
        return;
    }
    runBlock(QStringLiteral("update  tdictionary set vc_item_name = ") + QuotedStr(edtItemName->GetAsString()) +
             QStringLiteral("where  l_dictionary_no = 60650 and c_lemma_item = ") + QuotedStr(key) + u';');
    SysSendMsg(QStringLiteral("tdictionary"), 0);
    edtLemmaItem->SetAsString(QString());
    edtItemName->SetAsString(QString());
    reloadAll(key);
}

void TKindClassFrm::btnDeleteClassClick() {
    if (!classFilled()) {
        return;
    }
    const QString key = edtLemmaItem->GetAsString();
    if (!classExists(key)) {
        ShowInfoBox(QStringLiteral("该词条不存在!"));
        loadTree(NodeKey(tvClass->currentItem()));
        return;
    }
    // The node after the deleted one is selected afterwards (the one before when it was the last).
    QString following;
    if (QTreeWidgetItem* root = tvClass->topLevelItem(0)) {
        for (int i = 0; i < root->childCount(); ++i) {
            if (NodeKey(root->child(i)) == key) {
                // Read from the old tree, so it has to happen before the reload. With A, B and C,
                // deleting B gives C and deleting C gives B. If A is the only class, the index is
                // -1, child() returns null, the key is empty and the root ends up selected.
                following = NodeKey(root->child(i + 1 < root->childCount() ? i + 1 : i - 1));
                break;
            }
        }
    }
    // The kinds are released in the same block as the delete. Otherwise they could keep the key of
    // a class that is gone, and fmKind, which lists only kinds with a null class, would not offer
    // them.
    runBlock(QStringLiteral("update tfuturekind set vc_kind_class = null where vc_kind_class = ") + QuotedStr(key) +
             QStringLiteral(";") + QStringLiteral("delete tdictionary ") +
             QStringLiteral("where  l_dictionary_no = 60650 and c_lemma_item = ") + QuotedStr(key) + u';');
    edtLemmaItem->SetAsString(QString());
    edtItemName->SetAsString(QString());
    SysSendMsg(QStringLiteral("tdictionary"), 0);
    reloadAll(following);
}

void TKindClassFrm::btnAddKindClick() {
    // The target is the class in fmKindClass, which starts as the tree's class but can be set to
    // another; the grid reloaded at the end still shows the class selected in the tree.
    const QString kindClass = fmKindClass->GetValue();
    if (kindClass.isEmpty()) {
        ShowInfoBox(QStringLiteral("品类不能为空！"));
        return;
    }
    const QStringList kinds = fmKind->GetValue().split(u',', Qt::SkipEmptyParts);
    if (kinds.isEmpty()) {
        ShowInfoBox(QStringLiteral("品种不能为空！"));
        return;
    }
    for (const QString& kind : kinds) {
        // One block per kind, so each assignment is committed before the next begins.
        runBlock(QStringLiteral("update tfuturekind set vc_kind_class = ") + QuotedStr(kindClass) +
                 QStringLiteral(" where l_kind_no = ") + QString::number(kind.toInt()) + u';');
    }
    fmKind->Refresh();
    loadKinds(NodeKey(tvClass->currentItem()));
}

void TKindClassFrm::btnDeleteKindClick() {
    QStringList ticked;
    for (int row = 0; row < grdKind->rowCount(); ++row) {
        // The tick boxes decide, not the selected rows. Ticks on kinds 7 and 9 give "in (7,9)";
        // without a tick the method stops below, as an empty list would not be valid SQL.
        if (grdKind->item(row, 0)->checkState() == Qt::Checked) {
            ticked.append(QString::number(grdKind->item(row, 2)->text().toInt()));
        }
    }
    if (ticked.isEmpty()) {
        ShowInfoBox(QStringLiteral("请选择您要%1的记录!").arg(QStringLiteral("删除")));
        return;
    }
    runBlock(QStringLiteral("update tfuturekind set vc_kind_class = null where l_kind_no in (") + ticked.join(u',') +
             QStringLiteral(");"));
    fmKind->Refresh();
    loadKinds(NodeKey(tvClass->currentItem()));
}

void TKindClassFrm::grdKindClick(int row) {
    const QString kind = grdKind->item(row, 2)->text();
    QStringList chosen;
    // A click with a single row selected starts the choice anew, and with two or more rows
    // selected it adds to it. If the picker holds "5,8", clicking kind 9 gives "9" in the first
    // case and "5,8,9" in the second.
    if (grdKind->selectionModel()->selectedRows().size() >= 2) {
        chosen = fmKind->GetValue().split(u',', Qt::SkipEmptyParts);
    }
    if (!chosen.contains(kind)) {
        chosen.append(kind);
    }
    fmKind->SetValue(chosen.join(u','));
}
