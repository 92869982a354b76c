#pragma once

#include "framework/templates/BaseMgntTemplateFrame.h"

class QAction;
class QCheckBox;
class QMenu;
class QTabWidget;
class TClsBase;
class QToolButton;
class TfmRivalTradersMgnt;
class TStockRivalTradersFrame;

/// The trade rival list: query, add, modify, delete, cancel and restore, review one by one or marked in a
/// batch, and the synchronisation of the internal rivals with the combis. Its rights are the extra-right
/// digits of menu "1604", whatever menu opened it.
class TfmTradeRivalMgntFrame : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    explicit TfmTradeRivalMgntFrame(QWidget* owner = nullptr);
    ~TfmTradeRivalMgntFrame() override;

    QCheckBox* chkShowLogout;
    QToolButton* btnSync;
    QToolButton* btnImport;
    QMenu* pmselect;
    QAction* mniSelectAll;
    QAction* mniNotSelect;
    QAction* mniNoneSelect;
    /// The traders of the current rival: interbank and exchange-side pages.
    QWidget* pnlTraders;
    QTabWidget* pgcTraders;
    TfmRivalTradersMgnt* fmRivalTraders;
    TStockRivalTradersFrame* fmStockRivalTraders;
    /// The review rows marked for a batch review.
    int CheckedCount = 0;
    /// "删除" or "注销", set when delete or cancel is pressed.
    QString ActionWord;

    void btnModifyClick();
    void btnDeleteClick();
    void btnLogoutClick();
    void btnCheckClick();
    void btnSyncClick();
    void btnImportClick();
    void dbgridEhInfoMouseUp();
    void dbgridEhChkInfoCellClick(int column);
    void dbgridEhChkInfoDblClick();

protected:
    void DoInit(const QString& params) override;
    void DoBeforeQuery() override;
    void DoAfterQuery() override;
    void DoAfterAdd(const QString& key) override;
    void DoAfterModify(const QString& key) override;
    void DoAfterDelete() override;
    void DoAfterLogout() override;

private:
    void connectCommands();
    void pgClientChangeOwn();
    /// The shown trader frame's buttons carry their accelerators, the hidden one's plain captions.
    void captionTraders();
    /// Delete, cancel and modify by the rights and the current rival.
    void enableByCurrentRow();
    bool hasRight(char digit) const;
    /// The number of the rival a change was made to: the review row's with review on, else the list row's.
    QString changedNumber() const;
    /// The selected rows of the list, in list order; the current row when none is marked.
    QList<int> selectedRows() const;
    /// Delete (`cancel` false) or cancel the selected rivals after the questions of the selection.
    void deleteOrCancel(bool cancel);
    bool confirmReviewTip(const QList<int>& rows, bool cancel);
    void restore();
    /// Marks each markable review row with `change(mark)`.
    void changeMarks(int (*change)(int mark));
    void batchCheck();
    void applyBatch(const QString& flag);
    void reopenLists();
    void buildTraderPanel();
    /// Hands the rival under the cursor to the trader pages.
    void followRival();

    QString m_rights;
    TClsBase* m_import = nullptr;
};

/// The list frame alone, embedded in the host control `owner` and queried at once.
QWidget* CreateTradeRivalFrame(QWidget* owner);
