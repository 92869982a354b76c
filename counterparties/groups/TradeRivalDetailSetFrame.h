#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

class QAction;
class QMenu;
class QToolButton;
class TClsBase;

/// The members of the rival group under the cursor of the group list ("交易对手分类明细"): added through the add
/// dialog and deleted, under double-entry review when system parameter 60725 is on; never modified.
class TTradeRivalDetailSet : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TTradeRivalDetailSet(QWidget* owner = nullptr);

    /// Lists the members of group `groupId`; none, with add disabled, when it is empty.
    void SetGroup(const QString& groupId);

    QMenu* pmSelect;
    QAction* mniSelectAll;
    QAction* mniNotSelect;
    QAction* mniNoneSelect;
    QToolButton* btnImport;
    /// The ticked review rows.
    int FCheckedCount = 0;
    /// The member import, made on the first press and owned by the frame.
    TClsBase* FImport = nullptr;

    void btnCheckClick();
    void btnDeleteClick();
    void btnExportClick();
    /// Runs the member import, then tells the other clients and lists the members anew.
    void btnImportClick();
    /// Writes one sheet per group with its members to `fileName`; true when written.
    bool ExportToXls(const QString& fileName);
    void dbgridEhChkInfoCellClick(int column);
    void dbgridEhChkInfoDblClick();
    /// Applies the decision `flag` ("2" approve, "3" refuse) to every ticked review row, in one block.
    void BatchCheck(const QString& flag);

protected:
    void DoInit(const QString& params) override;
    void DoAfterAdd(const QString& key) override;
    void DoAfterModify(const QString& key) override;
    void DoAfterDelete() override;

private:
    void connectCommands();
    /// Sets every tick that is not 2 to `change` of it, keeping the count and the cursor.
    void changeTicks(int (*change)(int tick));
    bool ticksOwnEntry() const;
    void reopenLists();
};
