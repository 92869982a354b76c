#pragma once

#include <functional>

#include "admin/roles/RoleInFoEdit.h"
#include "framework/templates/BaseMgntTemplateFrame.h"

/// The role list ("角色"): roles queried, added, modified, deleted and reviewed through the templates (review
/// under system parameter 30103), their menu rights edited or copied without or under review, and the role
/// reports. An operator restricted to his organisation sees its roles and those of all companies, and changes
/// only his organisation's.
class TfmRoleManage : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TfmRoleManage(QWidget* owner = nullptr);

    QString FOrgId;
    bool FOrgRestricted = false;
    /// Told of each role the edit dialog adds while it stays open (the role window).
    TRoleAdded FHostHandle;
    QToolButton* btnRight;
    QToolButton* btnRightExport;

    /// Reopens the list on the role `id`.
    void LocateRole(const QString& id);
    void RefreshQuery() override;
    /// The list condition the reports restrict their roles to, on trole.
    QString RoleListCondition() const;

    // Handlers in place of the template's.
    void btnAddClick();
    void btnQueryClick();
    void btnModifyClick();
    void btnDeleteClick();
    void btnCheckClick();
    void btnBaseCopyClick();
    void btnRightClick();
    void queryInfoAfterScroll();

protected:
    void DoInit(const QString& params) override;
    void GetDeleteSQL(TQmDataSet* dataSet, QString& sql) override;
    void DoBeforeQuery() override;
    void DoAfterQuery() override;
    void DoAfterAdd(const QString& key) override;
    void DoAfterModify(const QString& key) override;
    void DoAfterDelete() override;

private:
    bool hasRole() const;
    QString roleId() const;
    /// The role's organisation as the editors take it: 0 for all companies.
    int editorOrg() const;
    bool pending(const QString& role, char rightFlag) const;
    /// The dialog text of the edit (with the receiver's field in front) or the query dialog.
    void setDialogText(bool forEdit);
    void updateButtons();
    /// The menu-right editor of the role in entry (or copy) mode, or the review of the row under review.
    void openRightEditor(bool copy);

    QString m_dialogTail;
    QString m_orgCondition;
};
