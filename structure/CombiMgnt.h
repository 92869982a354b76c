#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

#include <QIcon>
#include <QList>
#include <QString>

#include "framework/form/QMForm.h"
#include "platform/memtable/Rows.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TDBGridEh;
class TLayoutBtn;
class TQMQuery;
class TStockLog;
class TfmDictionary;
class TfmListFrame;
class TfmWzStockCode;

/// A group node's record: the funds placed below it (ids each followed by ','), its id (kNoGroupId for "无") and
/// its name.
struct RClient {
    QString FundIds;
    int GroupId = 0;
    QString GroupName;
};

/// A fund-account node's record.
struct RAccount {
    int FundId = 0;
    int AccountId = 0;
    QString AccountName;
    QString AccountStatus;
};

/// The record a tree node owns.
using TCombiNodeRecord = std::variant<RClient, RFundInfo, RAccount, RAsset, RCombi>;

/// The levels of the structure tree, each with its index in the tree; -1 for a level the settings leave out.
struct TCombiTreeLevels {
    int Group = -1;
    int Fund = -1;
    int Account = -1;
    int Asset = -1;
    int Combi = -1;
};

/// The tree levels of the group type (60098, "0" for none), the account mode (61055) and the account level (50901).
TCombiTreeLevels CombiTreeLevels(bool groupLevel, bool accountMode, bool accountLevel);

/// What the tree holds of a node, made or not yet: its kind, the index of its row among the rows of that kind,
/// its parent and its children (entry indexes, -1 for none). The top nodes, the funds below groups and the fund
/// accounts are made as the tree is built; asset units and combis when their parent expands or a node below them
/// is selected.
struct TCombiTreeEntry {
    enum Kind : std::uint8_t { Group, Fund, Account, Asset, Combi };
    QTreeWidgetItem* Node = nullptr;
    int Row = 0;
    int Parent = -1;
    int FirstChild = -1;
    int LastChild = -1;
    int Next = -1; ///< the parent's next child
    Kind Type = Group;
    bool ChildrenMade = false;
};

/// A saved tree position: the level and the key as text.
struct RNodePosition {
    int Level = 0;
    QString Key;
};

/// "组合管理": the fund structure fund -> fund account -> asset unit -> combi as a tree, optionally grouped under
/// the account groups of one type, and the page of the selected node: the combi list below a fund, account or
/// asset unit, or the funds of a group.
class TfrmCombiMgnt : public TQMForm {
    Q_OBJECT
public:
    /// `params`: the host's parameter text, whose field 0 (split at ';') is the menu number.
    TfrmCombiMgnt(QWidget* owner, const QString& params);
    ~TfrmCombiMgnt() override;

    QString Params;
    /// The current keys as text, "-1" until a node of that level has been shown.
    QString CurFundId = QStringLiteral("-1");
    QString CurAccountId = QStringLiteral("-1");
    QString CurAssetId = QStringLiteral("-1");
    QString CurCombiId = QStringLiteral("-1");

    QTreeWidget* trvCombi;
    QWidget* Panel5;
    QCheckBox* chkAssetExpire;
    QCheckBox* chkAssetFrozen;
    QCheckBox* chkStatus;
    QCheckBox* chkFrozenStatus;
    QWidget* pnlOpt;
    QPushButton* btnAssetAdd;
    QPushButton* btnAssetEdit;
    QPushButton* btnAssetDelete;
    QLabel* lblCombi;
    QPushButton* btnCombiAdd;
    QPushButton* btnCombiEdit;
    QPushButton* btnCombiDelete;
    QPushButton* btnMultiPlex;
    QPushButton* btnsearch;
    QPushButton* btnrightequal;
    QWidget* pnlAccountOpt;
    QLabel* lblAccount;
    QPushButton* btnAccountAdd;
    QPushButton* btnAccountModify;
    QPushButton* btnAccountDelete;
    QPushButton* btnClose;
    /// The pages; no tab headers are shown.
    QStackedWidget* pgcCombi;
    QWidget* tabCombi;
    QWidget* tabCombiStock;
    QWidget* tsAccount;
    QWidget* tsAccountCombi;
    QWidget* tsClient;
    TDBGridEh* dbgCombi;
    TQMQuery* qryCombiList;
    TDBGridEh* dbgClient;
    TQMQuery* qryClient;
    /// "删除资产单元/组合" (Delete): the three "删除" buttons' handler.
    QAction* actDelete;
    /// F5: reloads the account pages while the host shows this window.
    QAction* actF5;

    // The account pages of the account mode: a fund's accounts, and an account's holdings and stockholders; made
    // when first shown.
    TDBGridEh* dbgAccount = nullptr;
    TQMQuery* qryAccount = nullptr;
    TDBGridEh* dbgAccountCombi = nullptr;
    TQMQuery* qryAccountCombi = nullptr;
    TDBGridEh* dbgStockHolder = nullptr;
    TQMQuery* qryAccountHolder = nullptr;
    TfmListFrame* fmMarket = nullptr;
    TfmListFrame* fmStockHolder = nullptr;
    QPushButton* btnHoldAdd = nullptr;
    QPushButton* btnHoldDel = nullptr;

    // The constituent page: the combi's header, its securities with target and actual weights, and its commands.
    QLabel* lblCombiId;
    QLabel* lblCombiNo;
    QLabel* lblCombiClass;
    QLabel* lblCombiName;
    QLabel* lblSetupDate;
    QLabel* lblStockCount;
    QLabel* lblInvestType;
    TfmDictionary* fmDictRatioType;
    QPushButton* btnCalRatio;
    QPushButton* btnSave;
    QWidget* pnlBaseCombiOpt;
    TfmWzStockCode* fmWzStockCode1;
    QPushButton* btnAdd;
    QPushButton* btnMultiAdd;
    QPushButton* btnDel;
    QPushButton* btnImport;
    QPushButton* btnMerge;
    QWidget* pnlBottom;
    QPushButton* btnInstruction;
    QCheckBox* chkShow0Amount;
    QPushButton* btnPrint;
    QPushButton* btnExport;
    TLayoutBtn* btnLayout;
    TDBGridEh* dbgCombiStock;
    TQMQuery* qryStock;
    /// The menu of the mark column's title: "全选(&A)", "反选(&U)".
    QMenu* pmStock;
    TStockLog* StockLog;

    /// The levels of this window's tree.
    const TCombiTreeLevels& Levels() const { return m_levels; }
    /// The record of a tree node.
    TCombiNodeRecord NodeRecord(const QTreeWidgetItem* node) const;
    /// The level index of a tree node (its depth).
    static int NodeLevel(const QTreeWidgetItem* node);

    /// Rebuilds the whole tree and reselects the saved position.
    void RebuildTree();
    /// Selects the first node of the level whose key, as decimal text, is `key` (a group node's key is empty);
    /// the selection handler does not run.
    void SelectNode(int level, const QString& key);
    /// Shows the page of the selected node and sets the buttons.
    void ShowSelectedNode();
    /// Fills the combi list below the keys ("-1": no condition on that key).
    void LoadCombiList(const QString& fundId, const QString& accountId, const QString& assetId);

    /// Fills the constituent grid for a combi of that class.
    void LoadCombiStocks(const QString& combiClass, const QString& combiId);
    void SetStocksEditable(bool editable);
    /// Enables "保存组合" exactly while the constituents differ from what was saved.
    void SetModified(bool modified);
    bool StocksModified() const { return m_stocksModified; }
    bool PublicTemplate() const { return m_publicTemplate; }

    void A1Click();
    void U1Click();
    void btnAddClick();
    void btnMultiAddClick();
    void btnImportClick();
    void btnMergeClick();
    void btnDelClick();
    void btnInstructionClick();
    void chkShow0AmountClick();
    void btnPrintClick();
    void btnExportClick();
    void btnCalRatioClick();
    void btnSaveClick();
    void fmDictRatioTypeChange();
    /// Computes and applies the new weights; 1 when the operator cancelled the manual entry, else 0.
    int CalcCombiWeights();
    /// The service call and what follows; 1 on success, -1 with the reply in `errorText`.
    int SaveCombiStocks(QString& errorText);

    void trvCombiClick();
    /// Asset unit "新增" below the current fund (or account) and "修改" of the current asset unit.
    void btnAssetAddClick();
    void btnAssetEditClick();
    void btnCombiAddClick();
    void btnCombiEditClick();
    void btnMultiPlexClick();
    void btnrightequalClick();
    void chkStatusClick();
    void btnsearchClick();
    void btnCloseClick();
    void dbgCombiDblClick();
    void btnAccountAddClick();
    void btnAccountModifyClick();

    /// Deletes the selected fund account, asset unit or combi.
    void actDeleteExecute();

    void LoadFundAccounts();
    void LoadAccountHoldings();
    void LoadAccountHolders();
    /// Binds (`add`) or unbinds the stockholder to every combi of the account through the services; true when
    /// every call succeeded.
    bool SyncAccountStockholders(const QString& accountId, const QString& marketNo, bool add,
                                 const QString& stockholderId);
    void btnHoldAddClick();
    void btnHoldDelClick();
    void fmMarketChange();
    void actF5Execute();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void buildPages();
    void buildStockPage();
    /// The combi branch of ShowSelectedNode.
    void showCombi(const RCombi& combi);
    /// The template's weight type into the picker; the combi's template id, -1 without one.
    void loadWeightType(const QString& combiId);
    /// After the mark of the current row was toggled: refuseMark, and the page is modified and counts again.
    void stockMarkChanged();
    /// Appends a marked constituent row of the security with no holding.
    void appendStockRow(const RStockInfo& stock, const QString& reportCode, const QString& name, const QString& weight,
                        const QString& flag);
    /// A futures or 'Z'-type security marked in the current row is unmarked again with its message.
    void refuseMark();
    /// Every record number of the constituent grid.
    QList<int> stockRows() const;
    /// Sets every row's mark by `mark` (its current mark in, the new one out), returning to the current row.
    void markRows(const std::function<bool(bool)>& mark, const QList<int>& rows);
    /// The number of marked rows.
    int markedCount() const;
    void showStockCount();
    /// The columns of the weights the weight type shows: net-value weights for '7', actual weights otherwise.
    void showWeightColumns(bool netValue);
    void showStockColumns(std::initializer_list<const char*> fields, bool shown);
    /// The marked inter codes as the two IN lists of quoted codes (the first 991 rows and the rest).
    QString markedCodesCondition() const;
    void FormCreate();
    void FormClose();
    /// The key of a node as text: its fund, account, asset-unit or combi id; empty for a group node.
    QString nodeKey(const QTreeWidgetItem* node) const;
    /// The key of an entry as text (a group's is empty).
    QString entryKey(int entry) const;
    /// Adds an entry below `parent` (-1: a top entry) for the row of that kind.
    int addEntry(int parent, TCombiTreeEntry::Kind kind, int row);
    /// A new node of the entry, not yet in the tree: its text, picture (0 a top node, 2 any other) and entry.
    QTreeWidgetItem* newNode(int entry, const QString& text, int image);
    /// Adds an entry below `parent` with its node made and put in the tree.
    QTreeWidgetItem* addNode(int parent, TCombiTreeEntry::Kind kind, int row, const QString& text, int image);
    /// Makes the nodes of the entry's children not yet made (asset units and combis), in the order they were read.
    void makeChildren(int entry);
    /// Makes the nodes from the top down to the entry.
    void makePath(int entry);
    /// The entry a node stands for.
    int entryOf(const QTreeWidgetItem* node) const;
    void addGroups(const QStringList& funds);
    void addFunds(const QStringList& funds);
    void addAccounts();
    void addAssetUnits();
    void addCombis();
    /// The first entry of each key among the entries of a kind, in tree order.
    std::unordered_map<int, int> firstEntries(TCombiTreeEntry::Kind kind) const;
    /// A text kept in the tree's text pool: its offset there.
    int keepText(const QString& text);
    QString keptText(int offset, int length) const;
    void clearTree();
    void showGroupPage(const RClient& group);
    void buildAccountPages();
    void connectAccountPages();
    /// The account-mode pages of a fund and of an account node.
    void showFundAccounts();
    void showAccount(const RAccount& account);
    /// The stockholder picker's list for the account's distribution kind and the picker's market.
    void offerStockholders();
    /// Runs one block of the account stockholders; false, after the warning with the error and the statement,
    /// when it failed.
    bool runHolderBlock(const QString& statement);
    void deleteAccount(const RAccount& account);
    void deleteAsset(const RAsset& asset);
    void deleteCombi(const RCombi& combi);
    void setButtons(const QTreeWidgetItem* node);
    /// RebuildTree, then the node of that level and key selected and shown.
    void refreshTo(int level, const QString& key);
    /// The status list of the combi boxes.
    QString combiStatuses() const;
    QString menuNo() const;

    TCombiTreeLevels m_levels;
    QString m_groupType = QStringLiteral("0");
    bool m_ownGroupsOnly = false;
    bool m_accountLevel = false;
    bool m_accountMode = false;
    bool m_assetEditRight = false;
    bool m_closing = false;
    /// The menu's extra rights, read at every selection.
    QString m_extraRights;
    /// An asset unit or combi row as read; its texts one after the other in the text pool.
    struct TAssetRow {
        int FundId = 0;
        int AssetId = 0;
        int AccountId = 0;
        int Name = 0;
        std::uint16_t NameLength = 0;
        QChar Status;
    };
    struct TCombiRow {
        int CombiId = 0;
        int FundId = 0;
        int AssetId = 0;
        int Texts = 0;
        /// vc_combi_no, vc_combi_name, c_invest_type, vc_stocktype_right, vc_entrdire_right
        std::array<std::uint16_t, 5> Lengths{};
        QChar Class;
        QChar Status;
    };
    std::vector<TCombiTreeEntry> m_entries;
    std::vector<RClient> m_groups;
    /// A fund node's fund id and name.
    std::vector<std::pair<int, QString>> m_funds;
    std::vector<RAccount> m_accounts;
    std::vector<TAssetRow> m_assets;
    std::vector<TCombiRow> m_combis;
    QString m_texts;
    /// The pictures of a top node and of any other node, made once for every node to share.
    QIcon m_topIcon;
    QIcon m_nodeIcon;
    std::optional<RNodePosition> m_position;
    const QTreeWidgetItem* m_lastShown = nullptr;
    /// The funds placed below some group, and those below "无" (ids each followed by ',').
    QString m_groupedFunds;
    QString m_noneFunds;
    // The constituent page's flags and the combi it shows.
    bool m_stocksModified = false;
    bool m_recalcNeeded = false;
    bool m_stocksEditable = false;
    bool m_publicTemplate = false;
    bool m_markToggle = false;
    QString m_stockClass;
    /// The stockholder picker's list kind: 0 every stockholder of the fund in the market, 2 its credit ones.
    int m_holderListKind = 0;
};

/// The fund structure window on the host's parameter text; the host shows it.
QWidget* SetCombi(QWidget* owner, const QString& params);
