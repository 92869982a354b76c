// The operator dialog's account-group-type and business right tabs: their trees, clicks, popup commands and the
// steps they add to the rights save.
#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/operators/common/VTreePublicView.h"
#include "admin/operators/dialog/FlatRightsSQL.h"
#include "admin/operators/dialog/u_UserModify.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/WaitCursor.h"

namespace {

/// The popup commands: caption of the group-type tree, caption of the business tree, command.
struct TFlatCommandItem {
    const char* Group;
    const char* Busi;
    TFlatRightCommand Command;
};

// Both trees share these commands, and only the captions of the last pair differ. The order here
// is the order in the menu.
constexpr TFlatCommandItem kFlatCommands[] = {
    {"全部选中", "全部选中", frAll},          {"全部取消", "全部取消", frNone},
    {"查询全选", "查询全选", frQueryAll},     {"查询取消", "查询取消", frQueryNone},
    {"操作全选", "操作全选", frOperateAll},   {"操作取消", "操作取消", frOperateNone},
    {"其他权限全选", "复核全选", frOtherAll}, {"其他权限取消", "复核取消", frOtherNone},
};

// The row of icons is always present, and each entry of `lines` adds one label below it; the
// business tab passes no lines and gets the icons alone.
QWidget* legend(QWidget* owner, const QStringList& lines) {
    auto* panel = new QWidget(owner);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* icons = new QHBoxLayout;
    for (const QString& text :
         {QStringLiteral("图标代表的权限:"), QStringLiteral("☑ 增加权限"), QStringLiteral("☐ 删除权限")})
        icons->addWidget(new QLabel(text, panel));
    icons->addStretch(1);
    layout->addLayout(icons);
    for (const QString& line : lines)
        layout->addWidget(new QLabel(line, panel));
    return panel;
}

/// Every item of a flat tree, below its top node.
template <typename Data> std::vector<TRightNode<Data>*> items(TRightTree<Data>& tree) {
    // The root's children are the top nodes and their children are the items, so one top node with
    // three items gives three pointers. The tree still owns the nodes: don't keep the pointers
    // across a reload.
    std::vector<TRightNode<Data>*> found;
    for (const auto& top : tree.RootNode()->Children) {
        for (const auto& item : top->Children)
            found.push_back(item.get());
    }
    return found;
}

template <typename Data> std::vector<const Data*> records(const TRightTree<Data>& tree) {
    std::vector<const Data*> found;
    // The cast only allows items(), which takes a mutable tree, to be reused; nothing is modified,
    // and callers receive pointers to const that point into the tree.
    for (TRightNode<Data>* node : items(const_cast<TRightTree<Data>&>(tree)))
        found.push_back(&node->Data_);
    return found;
}

/// The focused item, nullptr on the top node or without focus.
template <typename Data> TRightNode<Data>* focusedItem(TRightTree<Data>& tree) {
    TRightNode<Data>* node = tree.FocusedNode();
    // A top node is recognised by its parent being the root. The null test must come first, as
    // there may be no focus.
    return node && node->Parent != tree.RootNode() ? node : nullptr;
}

// The tree is captured by reference and must outlive the use of the menu, while the command and
// `linked` are copied. Items are collected when a command is triggered, so a menu built before the
// tree is filled, or kept over a reload, still reaches the current items.
template <typename Data>
QMenu* commandMenu(QWidget* owner, const char* name, TRightTree<Data>& tree, bool group,
                   const std::function<bool(const Data&)>& linked) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(QString::fromLatin1(name));
    for (const TFlatCommandItem& item : kFlatCommands) {
        QAction* action = menu->addAction(QString::fromUtf8(group ? item.Group : item.Busi));
        const TFlatRightCommand command = item.Command;
        QObject::connect(action, &QAction::triggered, owner, reported([&tree, command, linked] {
                             for (TRightNode<Data>* node : items(tree))
                                 ApplyFlatRightCommand(node->Data_.Rights, command, linked(node->Data_));
                             // One repaint after the loop covers all the changed items.
                             tree.Invalidate();
                         }));
    }
    return menu;
}

void attachMenu(TRightTreeView* view, QMenu* menu) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // Qt gives the position in viewport coordinates for a scrolling view, so it is mapped through
    // the viewport; mapping through the view itself would shift the menu by the header and frame.
    // With the menu as context, the connection ends when the menu is destroyed.
    QObject::connect(view, &QWidget::customContextMenuRequested, menu,
                     [view, menu](const QPoint& at) { menu->popup(view->viewport()->mapToGlobal(at)); });
}

} // namespace

void TFrmUserModify::buildGroupTab() {
    VrGroup_Right = TRightTreeView::groupTree(GroupTree, tsOpGroup_right);
    VrGroup_Right->setObjectName(QStringLiteral("VrGroup_Right"));
    BindRightTree(GroupTree, VrGroup_Right);
    // LinkedGroupRights is used here and in VrGroup_RightColumnClick. Both must keep the same
    // rule, or a popup command and a click would set different rights on the same item.
    pmGroup = commandMenu<TGroupRight>(this, "pmGroup", GroupTree, true, LinkedGroupRights);
    attachMenu(VrGroup_Right, pmGroup);
    auto* layout = new QVBoxLayout(tsOpGroup_right);
    layout->addWidget(
        legend(tsOpGroup_right,
               {QStringLiteral("其他权限中，谁创建谁使用账户分组类型可设置查询他人账户分组权限，不能修改他人账户分组"),
                QStringLiteral("非谁创建谁使用账户分组类型默认可查询他人账户分组，可设置修改他人创建分组权限")}));
    layout->addWidget(VrGroup_Right);
    connect(VrGroup_Right, &TRightTreeView::rightClicked, this,
            [this](int column) { reportErrors([this, column] { VrGroup_RightColumnClick(column); }); });
}

void TFrmUserModify::buildBusiTab() {
    VrBusi_Right = TRightTreeView::busiTree(BusiTree, tsBusiRight);
    VrBusi_Right->setObjectName(QStringLiteral("VrBusi_Right"));
    BindRightTree(BusiTree, VrBusi_Right);
    // Business rights are never linked, hence the constant false, which matches the false passed
    // in VrBusi_RightColumnClick.
    pmBusi = commandMenu<TBusiRight>(this, "pmBusi", BusiTree, false, [](const TBusiRight&) { return false; });
    attachMenu(VrBusi_Right, pmBusi);
    auto* layout = new QVBoxLayout(tsBusiRight);
    layout->addWidget(legend(tsBusiRight, {}));
    layout->addWidget(VrBusi_Right);
    connect(VrBusi_Right, &TRightTreeView::rightClicked, this,
            [this](int column) { reportErrors([this, column] { VrBusi_RightColumnClick(column); }); });
}

// The result is that of the fill alone. Expanding and focusing still run after a failure, and the
// caller uses the result to decide whether the tab counts as loaded.
bool TFrmUserModify::RefreshGroupType(const QString& code) {
    m_groupNodes.clear();
    const bool loaded = FillGroupTypeRightTree(m_groupNodes, GroupTypeRightSelect(code.toInt()), GroupTree);
    // Calling front() on an empty list of children is undefined, so a tree without a top node
    // passes nullptr instead.
    ExpandSubtree(GroupTree,
                  GroupTree.RootNode()->Children.empty() ? nullptr : GroupTree.RootNode()->Children.front().get(),
                  true);
    FocusFirstNode(GroupTree);
    return loaded;
}

bool TFrmUserModify::RefreshBusiRight(const QString& code) {
    m_busiNodes.clear();
    const bool loaded = FillBusiRightTree(m_busiNodes, BusiRightSelect(code.toInt()), BusiTree);
    FocusFirstNode(BusiTree);
    return loaded;
}

// The column comes from the click but the row from the focus, so the clicked row must already be
// focused. On the top node, or without focus, nothing changes.
void TFrmUserModify::VrGroup_RightColumnClick(int column) {
    if (TRightNode<TGroupRight>* node = focusedItem(GroupTree)) {
        ToggleFlatRight(node->Data_.Rights, column, LinkedGroupRights(node->Data_));
        GroupTree.Invalidate();
    }
}

void TFrmUserModify::VrBusi_RightColumnClick(int column) {
    if (TRightNode<TBusiRight>* node = focusedItem(BusiTree)) {
        ToggleFlatRight(node->Data_.Rights, column, false);
        BusiTree.Invalidate();
    }
}

TRightsStep TFrmUserModify::groupStep() const {
    // Only receives the list the call fills in; the step itself is the result.
    QStringList changes;
    return GetGroupRightSQL(m_code, m_isAdd, records(GroupTree), changes);
}

TRightsStep TFrmUserModify::busiStep() const {
    // The step is built from the rights as they stand in the tree at this moment, saved or not; a
    // tree without items gives an empty list.
    return GetBusiRightSQL(m_code, m_isAdd, records(BusiTree));
}

bool TFrmUserModify::eventFilter(QObject* watched, QEvent* event) {
    // Covers a page switched while the signals of pg_user are blocked, when no change notice
    // arrives. With signals on, the notice does the work and this must stay out; during setup
    // FormShow calls pg_userChange itself.
    if (event->type() == QEvent::Show && !m_settingUp && pg_user->signalsBlocked()) {
        for (QWidget* sheet : {TabSheet2, TabSheet6, TabSheet9, tsOpGroup_right, tsBusiRight}) {
            if (watched == sheet)
                loadRightTab(sheet, QString::number(m_code));
        }
    }
    // The event is passed on in every case, so the sheet is still shown normally.
    return TQMForm::eventFilter(watched, event);
}

// Keeps at most one entry per caption: two failures in a row leave one entry, and a later success
// removes it, so the tab's rights are no longer left out of the save.
void TFrmUserModify::noteTabLoad(QWidget* sheet, bool loaded) {
    const QString caption = pg_user->tabText(pg_user->indexOf(sheet));
    if (loaded)
        m_failedTabs.removeAll(caption);
    else if (!m_failedTabs.contains(caption))
        m_failedTabs.append(caption);
}

// True means that the sheet is one of the tabs handled here, not that its load succeeded; failures
// are recorded through noteTabLoad.
bool TFrmUserModify::loadRightTab(QWidget* sheet, const QString& code) {
    if (sheet == TabSheet2) {
        // The menu trees depend on the ticked roles. If they were loaded with "3,7" and role 9 has
        // been ticked since, the text is now "3,7,9", so the old trees are freed and loaded again.
        // Before the roles tab is loaded its ticks say nothing, so no comparison is made.
        if (FRolesLoaded && tickedRoleText() != FRolesAtMenuLoad) {
            FRolesAtMenuLoad = tickedRoleText();
            FMenusLoaded = false;
            freeMenuTrees();
        }
        if (FMenusLoaded) {
            lbSubSystemClick();
        } else {
            const TWaitCursor wait;
            LoadMenu();
        }
        return true;
    }
    if (sheet == TabSheet6) {
        if (!FFundsLoaded) {
            const TWaitCursor wait;
            // The two company-wide commands are offered only for organisation "0" and with
            // parameter 61021 on.
            const bool company = orgPicked() == u"0" && GetSysParameter(61021, false);
            N19->setVisible(company);
            N20->setVisible(company);
            // Both flags are cleared before the load, so a choice made for an earlier tree does
            // not carry over to the new one.
            FAllCompanyRights = FNoCompanyRights = false;
            reloadFunds();
        }
        return true;
    }
    if (sheet == TabSheet9) {
        if (!FStockPoolLoaded) {
            // The flag takes the result of the load, so a failed tab is tried again the next time
            // it is shown, and a success then clears its failure note. The two tabs below work the
            // same way.
            FStockPoolLoaded = RefreshStockPool(code);
            noteTabLoad(sheet, FStockPoolLoaded);
        }
        return true;
    }
    if (sheet == tsOpGroup_right) {
        if (!FGroupTypesLoaded) {
            FGroupTypesLoaded = RefreshGroupType(code);
            noteTabLoad(sheet, FGroupTypesLoaded);
        }
        return true;
    }
    if (sheet == tsBusiRight) {
        if (!FBusiRightsLoaded) {
            FBusiRightsLoaded = RefreshBusiRight(code);
            noteTabLoad(sheet, FBusiRightsLoaded);
        }
        // Outside the load check on purpose: the commands must be hidden each time this page is
        // shown, not just the first time.
        setWorkstationCommandsVisible(false);
        return true;
    }
    return false;
}
