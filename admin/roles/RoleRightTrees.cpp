/*
 * Provides the common part of the dialogs that show a role's menu rights as one tree per
 * subsystem. SetUp must run first: it reads the subsystems and creates a list row, a tree and a
 * view for each, plus a second tree and view when current rights are shown alongside. LoadTree
 * then fills a tree, SelectFirstSubsystem brings one into view, and ticks are changed by mouse or
 * popup menu. At the end SavedRole gives the role to save to and BuildBlock turns the trees into
 * SQL statements. Row i of the list belongs to entry i of m_subsystems throughout.
 */
#include "admin/roles/RoleRightTrees.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/operators/common/VTreePublicView.h"
#include "admin/operators/dialog/MenuRightsSQL.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

QPushButton* button(QWidget* owner, const char* name, const char* caption) {
    auto* created = new QPushButton(QString::fromUtf8(caption), owner);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

QAction* popupItem(QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

TRightTreeView* newView(TMenuTree& tree, QWidget* panel, const QString& name) {
    TRightTreeView* view = TRightTreeView::menuTree(tree, panel);
    view->setObjectName(name);
    // Views start hidden; lbSubSystemClick shows the one of the selected row.
    view->hide();
    BindMenuTree(tree, view);
    // The panel must already have a layout. TreePanel gets its own in the constructor; a panel for
    // current rights must bring one.
    panel->layout()->addWidget(view);
    return view;
}

} // namespace

// Panel3 and PM_ALL are parents of members initialised after them, so they must also be declared
// before those members in the class.
TRoleRightDialog::TRoleRightDialog(QWidget* owner)
    : TQMForm(owner), lbSubSystem(new QListWidget(this)), TreePanel(new QWidget(this)), Panel3(new QWidget(this)),
      edtSourceRole(new TQmEdit(Panel3)), fmdicRole(new TfmListFrame(Panel3)), BitBtn1(button(this, "BitBtn1", "确定")),
      BitBtn2(button(this, "BitBtn2", "取消")), PM_ALL(new QMenu(this)), N1(popupItem(PM_ALL, "N1", "全部选中")),
      N2(popupItem(PM_ALL, "N2", "全部取消")), MenuItem3(popupItem(PM_ALL, "MenuItem3", "全部展开")),
      MenuItem4(popupItem(PM_ALL, "MenuItem4", "全部收缩")) {
    setWindowTitle(QStringLiteral("权限总览"));
    lbSubSystem->setObjectName(QStringLiteral("lbSubSystem"));
    lbSubSystem->setFixedWidth(160);
    TreePanel->setObjectName(QStringLiteral("TreePanel"));
    new QVBoxLayout(TreePanel);
    TreePanel->layout()->setContentsMargins(0, 0, 0, 0);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    edtSourceRole->setObjectName(QStringLiteral("edtSourceRole"));
    edtSourceRole->setReadOnly(true);
    fmdicRole->setObjectName(QStringLiteral("fmdicRole"));
    auto* copy = new QHBoxLayout(Panel3);
    copy->addWidget(new QLabel(QStringLiteral("源角色:"), Panel3));
    copy->addWidget(edtSourceRole);
    copy->addWidget(new QLabel(QStringLiteral("目标角色:"), Panel3));
    copy->addWidget(fmdicRole, 1);
    PM_ALL->setObjectName(QStringLiteral("PM_ALL"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel3);
    layout->addLayout(buttons);
    resize(760, 560);
    connect(lbSubSystem, &QListWidget::currentRowChanged, this, reported([this] { lbSubSystemClick(); }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // The lambdas capture nothing, so they convert to the plain function pointer popupCommand
    // takes. They ignore the flag, which only the expand and collapse commands use.
    connect(N1, &QAction::triggered, this,
            reported([this] { popupCommand([](TMenuNode* node, bool) { MenuSelectAll(node); }, true); }));
    connect(N2, &QAction::triggered, this,
            reported([this] { popupCommand([](TMenuNode* node, bool) { MenuCancelAll(node); }, false); }));
    connect(MenuItem3, &QAction::triggered, this, reported([this] { popupCommand(MenuExpandAll, true); }));
    connect(MenuItem4, &QAction::triggered, this, reported([this] { popupCommand(MenuExpandAll, false); }));
}

TRoleRightDialog::~TRoleRightDialog() = default;

// Reads FRoleId, FCopyMode and FOrgId, so these must be set beforehand. Call it once: a second
// call would append every subsystem again.
void TRoleRightDialog::SetUp(bool withCurrent, QWidget* currentPanel) {
    const QString role = QString::number(FRoleId);
    Panel3->setVisible(FCopyMode == TEditMode::Copy);
    if (FCopyMode == TEditMode::Copy) {
        edtSourceRole->setText(
            ExecuteSQL(QStringLiteral(" select vc_role_name from trole where l_role_id = ") + role).toString());
        // The source role is left out of its own targets. An organisation other than 0 limits them
        // to its roles; 0 offers those of all organisations.
        QString targets = QStringLiteral("select l_role_id, vc_role_name from trole where l_role_id <> ") + role;
        if (FOrgId != 0)
            targets += QStringLiteral(" and l_org_id = ") + QString::number(FOrgId);
        fmdicRole->SetItems(SelectItems(targets));
    }
    FSources = RoleMenuSources(FOrgId);
    FHide5813 = RoleHides5813(FRoleId);
    auto* trees = new QHBoxLayout;
    trees->addWidget(lbSubSystem);
    trees->addWidget(TreePanel, 1);
    if (withCurrent)
        trees->addWidget(currentPanel, 1);
    // Position 1 lies between Panel3 and the buttons, which the constructor added as items 0 and
    // 1.
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, trees, 1);
    const auto items = ExecuteSQLQuery(
        QStringLiteral("select a.l_dictionary_no,a.c_lemma_item,a.vc_item_name,a.c_allow_edit from tdictionary a "
                       "where a.l_dictionary_no=10002 and a.c_lemma_item<>'!'"));
    for (; !items->Eof(); items->Next()) {
        // Taken before the entry is added, so it equals the coming list row: the first subsystem's
        // views are named tv_0 and tc_0.
        const QString index = QString::number(m_subsystems.size());
        TRoleSubsystem subsystem;
        subsystem.Name = items->FieldByName(QStringLiteral("vc_item_name"))->AsString().trimmed();
        subsystem.Code = items->FieldByName(QStringLiteral("c_lemma_item"))->AsString().trimmed().left(1);
        // Held by pointer because the view is bound to the tree's address, which must not change
        // when the entry is moved into the vector or the vector grows.
        subsystem.Tree = std::make_unique<TMenuTree>(subsystem.Name);
        subsystem.View = newView(*subsystem.Tree, TreePanel, QStringLiteral("tv_") + index);
        subsystem.View->setContextMenuPolicy(Qt::CustomContextMenu);
        // Captures the view pointer by value, since the local subsystem is moved away at the end
        // of the pass.
        connect(subsystem.View, &QWidget::customContextMenuRequested, this,
                [this, view = subsystem.View](const QPoint& at) { PM_ALL->popup(view->viewport()->mapToGlobal(at)); });
        connect(subsystem.View, &TRightTreeView::rightClicked, this, reported([this] { TreeMouseDown(); }));
        if (withCurrent) {
            subsystem.Current = std::make_unique<TMenuTree>(subsystem.Name);
            subsystem.CurrentView = newView(*subsystem.Current, currentPanel, QStringLiteral("tc_") + index);
        }
        {
            // Keeps currentRowChanged silent while the list already has a row that m_subsystems
            // does not have yet.
            const QSignalBlocker quiet(lbSubSystem);
            lbSubSystem->addItem(subsystem.Name);
        }
        m_subsystems.push_back(std::move(subsystem));
    }
}

bool TRoleRightDialog::LoadTree(TMenuTree& tree, TRoleRightsSource source, const QString& inputOperator,
                                const QString& code, bool adoptEarlier) {
    // One select brings the menus, the other the extra rights. Both use FSources, and the first
    // FHide5813, which SetUp fills.
    return LoadMenuTree(tree, RoleMenuSelect(source, FRoleId, inputOperator, FSources, code, FHide5813),
                        RoleExtraRightSelect(source, FRoleId, inputOperator, FSources), adoptEarlier);
}

void TRoleRightDialog::SelectFirstSubsystem() {
    if (lbSubSystem->currentRow() < 0 && lbSubSystem->count() > 0)
        lbSubSystem->setCurrentRow(0);
    // Called directly as well, because a row that was already selected sends no change signal and
    // its view would stay hidden.
    lbSubSystemClick();
}

TRoleSubsystem* TRoleRightDialog::Subsystem(int index) {
    // Gives null for -1, the list's row number when nothing is selected, so callers can pass
    // currentRow() unchecked.
    return index >= 0 && index < SubsystemCount() ? &m_subsystems[std::size_t(index)] : nullptr;
}

void TRoleRightDialog::lbSubSystemClick() {
    const int selected = lbSubSystem->currentRow();
    for (int i = 0; i < SubsystemCount(); ++i) {
        m_subsystems[std::size_t(i)].View->setVisible(i == selected);
        if (m_subsystems[std::size_t(i)].CurrentView)
            m_subsystems[std::size_t(i)].CurrentView->setVisible(i == selected);
    }
}

// Does nothing while ticking is switched off, with no subsystem selected or with no focused node.
void TRoleRightDialog::TreeMouseDown() {
    TRoleSubsystem* shown = Subsystem(lbSubSystem->currentRow());
    if (!m_ticking || !shown || !shown->Tree->Focused)
        return;
    MenuStateClick(shown->Tree->Focused);
    shown->Tree->Changed();
}

// Does not look at m_ticking, so expanding and collapsing also work in a tree that may not be
// ticked.
void TRoleRightDialog::popupCommand(void (*apply)(TMenuNode*, bool), bool flag) {
    TRoleSubsystem* shown = Subsystem(lbSubSystem->currentRow());
    if (!shown || !shown->Tree->Focused)
        return;
    apply(shown->Tree->Focused, flag);
    shown->Tree->Changed();
}

void TRoleRightDialog::SetTicking(bool on) {
    m_ticking = on;
    // The two commands that change ticks are hidden with ticking off, as popupCommand itself would
    // still run them.
    N1->setVisible(on);
    N2->setVisible(on);
}

bool TRoleRightDialog::SavedRole(int& role) const {
    // Preset to the edited role, which is the answer outside copy mode. In copy mode the chosen
    // target replaces it; with none chosen the user is told and false stops the save.
    role = FRoleId;
    if (FCopyMode != TEditMode::Copy)
        return true;
    const QString target = fmdicRole->GetValue().trimmed();
    if (target.isEmpty()) {
        ShowInfoBox(QStringLiteral("请选择目标角色"));
        return false;
    }
    role = target.toInt();
    return true;
}

TRoleRightsBlock TRoleRightDialog::BuildBlock(TRoleRightsForm form) const {
    // The form is taken by value so that the held rights can be filled in without changing the
    // caller's. They are read for FRoleId, which in copy mode is the source role.
    form.Held = RoleHeldRights(FRoleId);
    TRoleRightsBlock block;
    for (const TRoleSubsystem& subsystem : m_subsystems)
        AppendRoleTreeStatements(*subsystem.Tree, form, block);
    // Comes after the loop, when the statements of every subsystem's tree are already in the
    // block.
    AppendUnshownRights(form, block);
    return block;
}
