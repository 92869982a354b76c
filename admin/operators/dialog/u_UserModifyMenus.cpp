// The operator dialog's menu tab: the subsystem list, one menu-rights tree per subsystem filled on first use,
// its clicks and popup, and the step it adds to the rights save.
#include <memory>

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/operators/common/VTreePublicView.h"
#include "admin/operators/dialog/u_UserModify.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

void TFrmUserModify::buildMenuTab() {
    lbSubSystem = new QListWidget(TabSheet2);
    lbSubSystem->setObjectName(QStringLiteral("lbSubSystem"));
    lbSubSystem->setFixedWidth(160);
    TreePanel = new QWidget(TabSheet2);
    TreePanel->setObjectName(QStringLiteral("TreePanel"));
    new QVBoxLayout(TreePanel);
    TreePanel->layout()->setContentsMargins(0, 0, 0, 0);
    PM_Menu = new QMenu(this);
    PM_Menu->setObjectName(QStringLiteral("PM_Menu"));
    const auto item = [this](const char* name, const char* caption, void (*apply)(TMenuNode*, bool), bool flag,
                             bool edits) {
        QAction* action = PM_Menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, reported([this, apply, flag, edits] {
                    TMenuTree* tree = MenuTree(lbSubSystem->currentRow());
                    if (!tree || !tree->Focused)
                        return;
                    apply(tree->Focused, flag);
                    FMenuRightsEdited = FMenuRightsEdited || edits;
                    tree->Changed();
                }));
    };
    item(
        "MenuItem1", "全部选中", [](TMenuNode* node, bool) { MenuSelectAll(node); }, true, true);
    item(
        "MenuItem2", "全部取消", [](TMenuNode* node, bool) { MenuCancelAll(node); }, false, true);
    item("MenuExpand", "全部展开", MenuExpandAll, true, false);
    item("MenuCollapse", "全部收缩", MenuExpandAll, false, false);
    auto* legend = new QHBoxLayout;
    for (const char* text : {"图标代表的权限:", "☑ 操作员权限", "☐ 无权限", "■ 角色权限"})
        legend->addWidget(new QLabel(QString::fromUtf8(text), TabSheet2));
    legend->addStretch(1);
    auto* trees = new QHBoxLayout;
    trees->addWidget(lbSubSystem);
    trees->addWidget(TreePanel, 1);
    auto* layout = new QVBoxLayout(TabSheet2);
    layout->addLayout(legend);
    layout->addLayout(trees, 1);
    connect(lbSubSystem, &QListWidget::currentRowChanged, this, reported([this] { lbSubSystemClick(); }));
}

TMenuTree* TFrmUserModify::MenuTree(int index) const {
    return index >= 0 && std::size_t(index) < m_menuTrees.size() ? m_menuTrees[std::size_t(index)].get() : nullptr;
}

void TFrmUserModify::freeMenuTrees() {
    for (TRightTreeView* view : m_menuViews)
        delete view;
    m_menuViews.clear();
    m_menuTrees.clear();
    m_menuTreeLoaded.clear();
    const QSignalBlocker quiet(lbSubSystem);
    lbSubSystem->clear();
}

void TFrmUserModify::LoadMenu() {
    freeMenuTrees();
    const std::unique_ptr<TQMQuery> items =
        ExecuteSQLQuery(QStringLiteral("select c_lemma_item, vc_item_name from tdictionary where l_dictionary_no = "
                                       "10002 and c_lemma_item <> '!' order by c_lemma_item"));
    for (; !items->Eof(); items->Next()) {
        const QString name = items->FieldByName(QStringLiteral("vc_item_name"))->AsString().trimmed();
        const int index = int(m_menuTrees.size());
        {
            const QSignalBlocker quiet(lbSubSystem);
            lbSubSystem->addItem(name);
        }
        m_menuTrees.push_back(std::make_unique<TMenuTree>(name));
        TRightTreeView* view =
            NewMenuTreeView(*m_menuTrees.back(), index, TreePanel, PM_Menu, reported([this] { MenuTreeMouseDown(); }));
        view->setFont(lbSubSystem->font());
        m_menuViews.push_back(view);
        m_menuTreeLoaded.push_back(false);
    }
    FRolesAtMenuLoad = tickedRoleText();
    if (lbSubSystem->count() > 0)
        lbSubSystem->setCurrentRow(0);
    FMenusLoaded = true;
}

bool TFrmUserModify::approveHead() const {
    return orgPicked() == u"0" &&
           ExecuteSQL(QStringLiteral("select c_approve_type from torganizationinfo where l_org_id = 0"))
                   .toString()
                   .trimmed() == u"1";
}

TMenuFilter TFrmUserModify::menuFilter() const {
    const QString userType = dicUserType->isVisible() ? dicUserType->GetValue() : m_userTypeAsLoaded;
    return MenuFilter(approveHead(), GetSysParameter(61234, "2") == u"2", GetSysParameter(61228, false), userType);
}

void TFrmUserModify::lbSubSystemClick() {
    const int selected = lbSubSystem->currentRow();
    for (int index = int(m_menuViews.size()) - 1; index >= 0; --index) {
        TRightTreeView* view = m_menuViews[std::size_t(index)];
        if (index != selected) {
            view->hide();
            continue;
        }
        if (!m_menuTreeLoaded[std::size_t(index)]) {
            const TWaitCursor wait;
            TMenuTree& tree = *m_menuTrees[std::size_t(index)];
            const QString roles = MenuRolesText(m_code, FRolesLoaded, tickedRoles());
            const QString subsystem = ExecuteSQL(SubsystemCodeSelect(tree.Caption())).toString().trimmed();
            const bool loaded =
                LoadMenuTree(tree, MenuTreeSelect(m_code, FMenuItemSource, subsystem, roles, menuFilter()),
                             MenuExtraRightSelect(m_code, FMenuRightSource, roles));
            // A tree that did not load completely is left out of the save, as if never opened.
            m_menuTreeLoaded[std::size_t(index)] = loaded;
            const QString failed = pg_user->tabText(pg_user->indexOf(TabSheet2)).trimmed() + u':' + tree.Caption();
            if (loaded)
                m_failedTabs.removeAll(failed);
            else if (!m_failedTabs.contains(failed))
                m_failedTabs.append(failed);
        }
        view->show();
    }
}

void TFrmUserModify::MenuTreeMouseDown() {
    TMenuTree* tree = MenuTree(lbSubSystem->currentRow());
    if (!tree || !tree->Focused)
        return;
    MenuStateClick(tree->Focused);
    FMenuRightsEdited = true;
    tree->Changed();
}

QString TFrmUserModify::tickedRoleText() const {
    QStringList ids;
    for (const int role : tickedRoles())
        ids.append(QString::number(role));
    return ids.join(u',');
}

TRightsStep TFrmUserModify::menuStep() const {
    TMenuSave save;
    save.Code = m_code;
    save.IsAdd = m_isAdd;
    save.ApproveHead = approveHead();
    save.ClearUnopened = GetSysParameter(61021, false) && FOrgChanged && orgPicked() != u"0";
    std::vector<TMenuSubsystem> subsystems;
    for (std::size_t i = 0; i < m_menuTrees.size(); ++i)
        subsystems.push_back({m_menuTrees[i]->Caption(), m_menuTreeLoaded[i] ? m_menuTrees[i].get() : nullptr});
    return BuildMenuRightStatements(save, subsystems, m_removed5801);
}
