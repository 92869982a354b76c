#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

class QPushButton;
class TDBGridEh;
class TQMQuery;
class TQmEdit;
class TfmDictionary;
class TfmListFrame;

/// The further sub-accounts (types from 3 on) of an asset unit: listed from tassetfcset, added and modified in
/// memory one at a time; the asset unit's save sends them. Each confirmed row also yields the statement that
/// writes its branch capital account (TYYBZJZHXX), which the save runs once the unit is saved.
class TfmFCSet : public QFrame {
    Q_OBJECT
public:
    explicit TfmFCSet(QWidget* owner = nullptr);

    /// The asset unit whose rows are shown; 0 for a unit being added.
    int AssetId = 0;
    /// 0 browsing, 1 adding, 2 modifying.
    int EditState = 0;

    TfmDictionary* fmDicFCType;
    TfmListFrame* fmDicBranch;
    TQmEdit* edtCaptialAccount;
    TQmEdit* edtPass;
    TQmEdit* edtRePass;
    QPushButton* btnAdd;
    QPushButton* btnEdit;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    TDBGridEh* grdFCSet;
    /// FLAG (0 loaded, 1 added, 2 modified), C_FC_TYPE, L_BRANCH_NO, VC_BRANCH_NAME, VC_CAPITAL_ACCOUNT and the
    /// enciphered VC_CAPITAL_PASSWORD; never written back by itself.
    TQMQuery* queryFCSet;

    /// Closes the query, sets its asset unit and opens it.
    void LoadRows();
    void ClearFields();
    /// The first part: "新增" and "修改"; the second part: the pickers editable and mandatory, "确定" and "取消".
    void SetEditState(int part, bool on);

    /// The branch capital-account statements of the rows confirmed since the rows were loaded, in order.
    const QStringList& CapitalAccountStatements() const { return m_statements; }
    /// "branch/account" of each statement.
    const QStringList& CapitalAccountNames() const { return m_statementNames; }

    void btnAddClick();
    void btnEditClick();
    void btnOkClick();
    void btnCancelClick();
    void fmDicFCTypeChange();
    void fmDicBranchChange();
    bool edtRePassValidate();
    void queryFCSetAfterScroll();
    void queryFCSetAfterClose();

private:
    void showRow();
    void setAccountEnabled(bool enabled);
    /// The statement that writes the branch capital account of the row just confirmed.
    void noteCapitalAccount(const QString& type, const QString& branch, const QString& account,
                            const QString& password);

    QString m_orgId;
    QStringList m_statements;
    QStringList m_statementNames;
};
