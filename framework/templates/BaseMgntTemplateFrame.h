#pragma once

#include <functional>
#include <memory>

#include <QAction>
#include <QFrame>
#include <QList>
#include <QString>

#include "framework/templates/EditDlgParams.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/core/FieldValues.h"
#include "framework/templates/core/SQLParams.h"
#include "framework/templates/core/TemplateRecords.h"

class QMenu;
class QTabWidget;
class QToolButton;
class QWidget;
class TDBGridEh;
class TLayoutBtn;
class TPageGuide;
class TPrintDBGridEh;
class TQMQuery;
class TQmDataSet;
struct TListFrameDescription;

/// A query-dialog function: 1 for OK, then `condition` holds the new condition text.
using TQueryDialogFunc =
    std::function<int(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables)>;
/// An edit-dialog function: 1 for OK, then `key` holds the key text of the record written.
using TEditDialogFunc = std::function<int(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                                          const TEditDlgFlags& flags, TMgntLogs& logs)>;

/// An item of the query button's drop-down that stands for a saved condition: its package text.
class TMyMenuItem : public QAction {
    Q_OBJECT
public:
    TMyMenuItem(const QString& caption, const QString& text, QObject* parent);
    QString Text;
};

/// The list frame every base-data list derives from: a main list and a list of entries awaiting
/// review, each a query shown in a grid, with the buttons of query, add, modify, delete, cancel,
/// review and copy. A derived frame gives its select texts (queryInfo, queryChkInfo), its table
/// description (SQLParser), its grid columns and DoInit; the template does the rest.
class TfmBaseMgntTemplateFrame : public QFrame, public TTemplateBarPanels {
    Q_OBJECT
public:
    explicit TfmBaseMgntTemplateFrame(QWidget* owner = nullptr);
    /// A frame described once: its lists, grids and table are set here, its settings at InitFrame
    /// before DoInit.
    TfmBaseMgntTemplateFrame(QWidget* owner, const TListFrameDescription& described);
    ~TfmBaseMgntTemplateFrame() override;

    /// The set-up; the container calls it once with the host parameter string.
    void InitFrame(const QString& params);
    void SetDialogFuncs(const TQueryDialogFunc& queryFunc, const TEditDialogFunc& editFunc);
    /// Appends a table; raises "先设置Parser的主表相关信息" for a blank table name.
    void AddSQLParam(const TSQLParam& param);
    /// The dataset's field names joined with ','. Raises when it has none and kind is 1, or kind is
    /// 2 with the review on.
    QString GetFieldList(TQMQuery* dataSet, int kind) const;
    void SetExtraFieldValues(const QString& text) { ExtraFieldValues = text; }
    /// On: every tab in the captions of the bar's buttons becomes '&'; off: every '&' a tab.
    static void SetShortcutCaptions(bool on, QWidget* toolBar);
    void ActivateShortcuts();
    void DeactivateShortcuts();

    // Handlers of the buttons and pages.
    void btnQueryClick();
    void btnAddClick();
    void btnModifyClick();
    void btnBaseCopyClick();
    void btnCheckClick();
    /// Deletes, or with `cancel` cancels, the selected rows.
    void btnDeleteClick(bool cancel);
    void btnModeClick();
    void btnCloseClick();
    void pgClientChange();
    void tabCheckShow();
    void tabCheckHide();

    /// The query button's drop-down opens: it is made again from the saved conditions.
    void btnLayOutClick();
    void BuildFavouritesMenu();
    void FavouriteItemClick(TMyMenuItem* item);
    /// The review list's state filter from the ticked state items.
    void BuildCheckFlagFilter();
    void popItemAllClick();
    void popItemTopOneClick();
    void popItemPendClick();
    /// Entering a grid makes it the layout button's active grid.
    void dbgridEhInfoEnter();
    void dbgridEhChkInfoEnter();

    void mnuSaveLayoutClick();
    void mnuLoadLayoutClick();
    void mnuClearLayoutClick();
    void btnPreviewClick();
    void btnExportClick();

    /// The layout text of a grid (the current one when none is given); a named grid's print
    /// settings are also kept as its designed ones.
    QString GetGridLayout(TDBGridEh* grid = nullptr);
    /// Applies a layout text and the print settings to a grid (the current one when none is given).
    void ApplyGridLayout(const QString& text, TDBGridEh* grid = nullptr);
    /// The operator's saved layout of a list ("0" the list of ListMode); empty when none.
    QString LoadLayoutConfig(const QString& mode);
    /// Replaces the operator's saved layout of the current list by `text`, in one transaction.
    void SaveLayoutConfig(const QString& text);
    void DeleteLayoutConfig();

    /// Reopens the list of ListMode.
    virtual void RefreshQuery();
    /// Whether the main (or the review) list is reopened when its page is shown: always (RefreshOnShow), once
    /// open, or when the operator keeps a default saved condition for it.
    bool ReopensOnShow(bool main) const;
    /// A host message arrived: a table-refresh notice of one of the frame's tables reopens the open list of
    /// ListMode on its current row, so that another host's change shows at once (not while a modal dialog is open).
    void TableNoticeArrived(int handle);
    /// The container's shared bar follows this frame's buttons (after a frame changed their state).
    void syncContainer();

    /// The key text of the dataset's current row; empty when it is closed or has no row.
    QString GetRowKeyText(TQmDataSet* dataSet) const;
    /// Moves the list of ListMode to the row of the key text (the first row when none matches).
    void LocateKey(const QString& keyText);
    /// Moves the main list to row `row` (from 1).
    void GotoListRow(int row);
    /// The select of the main list with the entries awaiting review merged in.
    QString BuildCheckListSQL(const QString& selectText) const;
    /// Moves the review list to the row before row `row` (from 1).
    void GotoCheckRow(int row);
    /// Moves the review list to the newest pending entry.
    void LocateLastCheck();
    /// The queue statements of a delete or cancel of every marked row.
    QString BuildBatchCheckSQL(bool cancel);
    /// Moves the main list to the last marked row.
    void GotoLastMarked();
    /// Chooses the main list's select with or without the entries awaiting review.
    void RebuildSelects(bool showPending);

    // Settings (DoInit sets them).
    TSQLParams SQLParams;
    TQueryDialogFunc QueryDialogFunc;
    TEditDialogFunc EditDialogFunc;
    /// The review's dialog when it is not the edit dialog.
    TEditDialogFunc ReviewDialogFunc;
    bool CanEdit = false;
    bool CanCheck = false;
    /// The extra right of the frame's menu that CanCheck stands for; its edit dialog checks it again before a
    /// decision. A frame reviewing under another digit sets both.
    QString ReviewRight = QStringLiteral("2");
    bool FixedCheckFilter = true;
    bool ShowCopy = false;
    bool TitleLayoutMenu = false;
    bool ContinueAdd = false;
    bool Queried = false;
    bool KeysEditable = false;
    bool UsePaging = false;
    bool RefreshOnShow = true;
    bool CheckRefreshOnShow = true;
    QString ListMode = QStringLiteral("1");
    QString ListCondition;
    QString CheckCondition;
    QString EntityCaption;
    QString ConfigKey;
    QString CheckTableName;
    QString CancelWord;
    QString DialogText;
    QString ExtraFieldValues;
    QString FrameParams;
    int MaxCount = -1;
    QString MaxCountMessage;
    QString CopyText;
    bool ConfirmDelete = true;
    TMgntLogs Logs;
    bool ReviewOn = false;
    bool SelfCheckAllowed = false;
    bool Param30101 = false;
    QString ListSQL;
    QString PendingListSQL;
    QString ListSelect, ListFilter, ListWhere, ListExtraWhere, ListOrderBy;
    QString CheckSelect, CheckStateFilter, CheckWhere, CheckExtraWhere, CheckOrderBy;
    TFieldsValue ListPresetConditions;
    TFieldsValue CheckPresetConditions;
    QString QueryParamName;
    QString QueryParamValue;
    QString OperatorOrg;
    bool LocateFromEnd = false;
    QString DefaultLayout;
    QString DefaultCheckLayout;
    /// The print settings as designed, of the main and the review grid.
    TPrevewConfig DesignPreviewConfigs[2];
    TPrevewConfig PreviewConfig;

    // Components.
    QTabWidget* pgClient;
    QWidget* tabInfo;
    QWidget* tabCheck;
    TDBGridEh* dbgridEhInfo;
    TDBGridEh* dbgridEhChkInfo;
    QWidget* pnlQAMD;
    QWidget* pnlCloseMain;
    QToolButton* btnMode;
    QToolButton* btnQuery;
    QToolButton* btnAdd;
    QToolButton* btnModify;
    QToolButton* btnDelete;
    QToolButton* btnLogout;
    QToolButton* btnCheck;
    QToolButton* btnBaseCopy;
    QToolButton* btnPreview;
    QToolButton* btnExport;
    QToolButton* btnSelectFields;
    QToolButton* btnClose;
    TLayoutBtn* btnLayout;
    QMenu* LayoutPopupMenu;
    QMenu* popmnuShowFav;
    QMenu* popListOption;
    QAction* popItemAll;
    QAction* popItemTopOne;
    QAction* popItemPend;
    QAction* popItemAccept;
    QAction* popItemRefuse;
    QAction* popItemExpire;
    TPrintDBGridEh* gridPreview;
    TPrintDBGridEh* gridChkPreview;
    QWidget* PnlPageGuid;
    TPageGuide* pgPageGuidTemp;
    TQMQuery* queryInfo;
    TQMQuery* queryChkInfo;
    /// The designed description of the main table.
    TSQLParam SQLParser;

protected:
    /// The grids' pop-up menus: the review-state menu, and the layout menu on the title rows.
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void DoInit(const QString& params);
    /// Statements that go with a cancel or a delete of the dataset's current row.
    virtual void GetLogoutSQL(TQmDataSet* dataSet, QString& sql);
    virtual void GetDeleteSQL(TQmDataSet* dataSet, QString& sql);
    virtual void DoBeforeQuery() {}
    virtual void DoAfterQuery() {}
    virtual void DoAfterAdd(const QString&) {}
    virtual void DoAfterModify(const QString&) {}
    virtual void DoAfterDelete() {}
    virtual void DoAfterLogout() {}
    virtual void DoAfterDeleteQueued() {}

private:
    /// The operator's default saved condition was applied at initialisation (main list, review list).
    bool m_defaultCondition[2] = {false, false};
    void buildLayout();
    /// The description's lists, grids and table; its settings, after InitFrame's defaults.
    void applyDescribedLists();
    void applyDescribedSettings();
    void hideOmittedButtons();
    void buildMenus();
    /// Steps of InitFrame: the layout button's grids, and the button bar laid out again.
    void FillLayoutGrids();
    /// The layout button works on the grid of the active page.
    void SetLayoutActiveGrid();
    void RelayoutButtonBar();
    /// The edit-dialog record of a mode on a dataset.
    TEditDlgParams editParams(TEditMode mode, TQmDataSet* dataSet) const;
    int callEditDialog(QString& key, const TEditDlgParams& params);
    /// After a dialog wrote a record: the hook, the list reopened on the key.
    void afterEdit(TEditMode mode, const QString& key, bool fromEnd);
    /// Add or copy (TEditMode::Add, TEditMode::Copy) on the list of ListMode: the dialog, then the list reopened on
    /// the new key, or on the former row when the dialog gave none.
    void addFrom(TEditMode mode);
    bool IsCheckDone() const;
    bool IsPendingChangeRow() const;
    QString GetInputOperator() const;
    bool hasCurrentRow(TQmDataSet* dataSet) const;
    /// The main list's current row holds the cancelled value in the status field.
    bool isCancelledRow() const;
    /// The count of pending entries of the main list's row with the input-flag condition.
    int pendingCount(const QString& flagCondition) const;
    void deleteOnReviewPage(const QString& op);
    void deleteDirectly(bool cancel, const QString& op);
    void queueDelete(bool cancel, const QString& op);
    void queueMarked(bool cancel, const QString& op);
    /// The page container the frame lies in; nullptr when none.
    class TfrmBaseMgntTemplate* container() const;
    /// The grid of ListMode and its print component.
    TDBGridEh* currentGrid() const;
    TPrintDBGridEh* printOf(TDBGridEh* grid) const;
    /// The texts and the display labels of the dataset's current row.
    static TFieldValues RowValues(TQmDataSet* dataSet);
    static TFieldValues RowLabels(TQmDataSet* dataSet);
    void SetInputCheckCaption();
    void LoadDefaultConditions();
    /// Appends the preset conditions to a list's condition text and where-text.
    static void BuildPresetCondition(const TFieldsValue& presets, QString& condition, QString& where);
    /// The dataset of ListMode.
    TQMQuery* modeDataSet() const;
    bool mainMode() const { return ListMode == u"1"; }
    /// The marks of the main grid give way to the current row.
    void resetMarks();
    /// " select " + the fields + " from (" + text + ") where 1 = 1 ", "#ORGCON" replaced.
    QString wrapSelect(TQMQuery* dataSet, int kind, const QString& text) const;
    /// `text` with "#ORGCON" replaced by the operator's organisation.
    QString orgReplaced(const QString& text) const;

    std::unique_ptr<const TListFrameDescription> m_description;
};
