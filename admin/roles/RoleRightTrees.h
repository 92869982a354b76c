#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "admin/roles/RoleRightsSQL.h"
#include "framework/form/QMForm.h"
#include "framework/templates/core/TemplateRecords.h"

class QAction;
class QListWidget;
class QMenu;
class QPushButton;
class TQmEdit;
class TRightTreeView;
class TfmListFrame;

/// The trees of one subsystem in a role's menu-right editor: the one the operator works on ("tv_"), and under
/// review the current approved rights beside it ("tc_").
struct TRoleSubsystem {
    QString Name;
    QString Code;
    std::unique_ptr<TMenuTree> Tree;
    TRightTreeView* View = nullptr;
    std::unique_ptr<TMenuTree> Current;
    TRightTreeView* CurrentView = nullptr;
};

/// What the two role menu-right editors share ("权限总览"): the subsystem list, one ticked tree per subsystem with
/// its popup, the copy panel with the source role and the target picker, and the buttons "确定" and "取消".
class TRoleRightDialog : public TQMForm {
    Q_OBJECT
public:
    explicit TRoleRightDialog(QWidget* owner = nullptr);
    ~TRoleRightDialog() override;

    int FRoleId = 0;
    int FOrgId = 0;
    /// TEditMode::Copy saves the ticks to the target role picked on the copy panel.
    TEditMode FCopyMode = TEditMode::Modify;

    QListWidget* lbSubSystem;
    QWidget* TreePanel;
    QWidget* Panel3;
    TQmEdit* edtSourceRole;
    TfmListFrame* fmdicRole;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QMenu* PM_ALL;
    QAction* N1;
    QAction* N2;
    QAction* MenuItem3;
    QAction* MenuItem4;

    /// The trees of the subsystem at `index`; nullptr when there is none.
    TRoleSubsystem* Subsystem(int index);
    int SubsystemCount() const { return int(m_subsystems.size()); }
    /// Shows the trees of the chosen subsystem only.
    void lbSubSystemClick();
    /// The click on the state image of the focused node of the shown tree, while ticking is on.
    void TreeMouseDown();

protected:
    /// The copy panel in copy mode, the menu sources, and one tree (with `withCurrent` a second one in
    /// `currentPanel`) per subsystem of dictionary 10002.
    void SetUp(bool withCurrent, QWidget* currentPanel);
    /// Fills a tree from one source; false after the error was shown.
    bool LoadTree(TMenuTree& tree, TRoleRightsSource source, const QString& inputOperator, const QString& code,
                  bool adoptEarlier);
    /// The role the save writes: the target in copy mode; false (after "请选择目标角色") when none is chosen.
    bool SavedRole(int& role) const;
    /// The statements of every subsystem's tree, keeping what the loaded role holds beyond the trees.
    TRoleRightsBlock BuildBlock(TRoleRightsForm form) const;
    /// The mouse and the popup tick nodes.
    void SetTicking(bool on);
    void SelectFirstSubsystem();

    TRoleMenuSources FSources;
    bool FHide5813 = false;

private:
    void popupCommand(void (*apply)(TMenuNode*, bool), bool flag);

    std::vector<TRoleSubsystem> m_subsystems;
    bool m_ticking = true;
};
