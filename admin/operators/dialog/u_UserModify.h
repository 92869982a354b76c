#pragma once

#include <memory>
#include <vector>

#include <QHash>
#include <QPointer>
#include <QString>

#include "admin/operators/common/VTreePublic.h"
#include "admin/operators/dialog/FundRightSQL.h"
#include "admin/operators/dialog/MenuRightsSQL.h"
#include "admin/operators/dialog/OperatorDialogRules.h"
#include "admin/operators/dialog/RightsSavePipeline.h"
#include "admin/operators/dialog/StockPoolSQL.h"
#include "framework/form/QMForm.h"
#include "framework/templates/core/TemplateRecords.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class QTreeView;
class TQmComboBox;
class TQmDateTimePicker;
class TQmEdit;
class TRightTreeView;
class TStationFilterModel;
class TfmDictionary;
class TfmListFrame;
class QStandardItemModel;
struct TOperatorRecord;

/// "操作员管理": adds an operator or changes one, with his roles, login stations, login times, contract types and
/// message rights, each on a tab of `pg_user` loaded when first shown. The tabs of the menu, fund, stock-pool,
/// account-group-type and business rights are placed here and filled by their own units.
class TFrmUserModify : public TQMForm {
    Q_OBJECT
public:
    explicit TFrmUserModify(QWidget* owner = nullptr);
    ~TFrmUserModify() override;

    QTabWidget* pg_user;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;
    QWidget* TabSheet5;
    QWidget* TabSheet6;
    QWidget* TabSheet9;
    QWidget* tsMsgRightSet;
    QWidget* tsOpGroup_right;
    QWidget* tsBusiRight;
    QWidget* tabInvestContractType;
    QWidget* Panel3;

    TQmEdit* qmedtoperid;
    TQmEdit* qmedtopername;
    TQmComboBox* qmcbopass;
    TQmEdit* edtPassMinLen;
    TQmEdit* qmedtdays;
    QCheckBox* qmchkflag;
    TQmComboBox* qmcbokind;
    TQmEdit* qmedtcode;
    TQmEdit* qmedtphone;
    TQmEdit* qmedtaddress;
    TQmEdit* qmedtemail;
    TQmEdit* edtFax;
    TQmEdit* edtTransStamp;
    QPushButton* btnFile1;
    TQmEdit* edtPreStamp;
    QPushButton* btnFile2;
    TQmEdit* edtOpNo;
    TfmListFrame* fmdctnryorg_id;
    TfmListFrame* fmdctnrydept;
    TfmDictionary* fmDicBusiClass;
    TfmListFrame* fmdctnryMANAGE_RIGHT;
    TfmDictionary* fmDicstktype;
    TfmListFrame* fmdicLoginType;
    TQmEdit* edtDomain;
    TQmComboBox* cboConnectType;
    TQmDateTimePicker* dtpvalidity;
    TfmListFrame* fmtransactor;
    TQmEdit* edtTellerCode;
    TfmDictionary* fmDicFundRights;
    TfmListFrame* fmDicCombiRights;
    TfmListFrame* fmdicc_CARightAddbyF;
    TfmListFrame* fmDicAddStockpoolRights;
    TfmDictionary* fmDicAddStockpoolType;
    TfmDictionary* dicUserType;
    TfmListFrame* fmdicConnectOrg;
    TfmDictionary* dicPosition;
    QCheckBox* qmchkRef_shm;
    QCheckBox* ckAllowStationMSG;
    QLabel* lbl4;

    QListWidget* clb_role;
    QListWidget* cbCheck;
    QTableView* gridStation;
    TQmEdit* edtStationNetCard;
    TQmEdit* edtStationDiskSeral;
    TQmEdit* edtStationName;
    TQmEdit* edtStationNo;
    TQmDateTimePicker* dtLastLoginTime;
    TQmDateTimePicker* dtLastLoginTime2;
    QPushButton* btnSearchStation;
    QListWidget* lb_time;
    QListWidget* lbcheck;
    TQmEdit* qmedtbegin;
    TQmEdit* qmedtend;
    QPushButton* BtnAdd;
    QPushButton* BtnDel;
    QListWidget* chklstContract;
    QListWidget* chklstCheckContract;
    QMenu* PM_MUL;
    QAction* N1;
    QAction* N2;
    QAction* N3;
    QAction* N17;
    QAction* N18;
    QAction* N4;
    QPushButton* qmbtnok;
    QPushButton* BtnCancel;

    // The menu tab: the subsystems and one tree per subsystem, "tv_" + index, in TreePanel.
    QListWidget* lbSubSystem;
    QWidget* TreePanel;
    QMenu* PM_Menu;

    // The stock-pool tab.
    QTreeView* dxtreeType;
    QMenu* PMTrade;

    // The fund, asset-unit and combi tab.
    TRightTreeView* VsTreeRight;
    QMenu* PM_OpFundRight;
    QAction* MenuOpFundSelect;
    QAction* MenuOpFundNone;
    QAction* MenuFundExpand;
    QAction* MenuFundCollapse;
    QAction* N19;
    QAction* N20;
    TFundRightTree FundTree;

    // The account-group-type and business tabs.
    TRightTreeView* VrGroup_Right;
    TRightTreeView* VrBusi_Right;
    QMenu* pmGroup;
    QMenu* pmBusi;
    TGroupRightTree GroupTree;
    TBusiRightTree BusiTree;

    /// Set up by the entry routine before showing.
    void Setup(int actionCode, int operatorCode, bool isAdd, const QString& tabRights);
    /// A modification was saved.
    bool Saved() const { return FSaved; }
    /// The operator number in hand: the one edited, the last added, or 0.
    int OperatorCode() const { return m_code; }

    void pg_userChange(int index);
    void N1Click();
    void N2Click();
    void N3Click();
    void BtnAddClick();
    void BtnDelClick();
    void qmbtnokClick();
    void BtnCancelClick();
    void btnSearchStationClick();
    void N17Click();
    void N18Click();
    void N4Click();
    bool RefreshRoleRight(const QString& code);
    bool RefreshStationRight(const QString& code);
    bool RefreshContractRight(const QString& code);
    bool RefreshTimeRight(const QString& code);
    /// The next login number of the organisation picked, or "" (after showing why).
    QString GenerateOperatorNo();
    void ApplyOrganisation(const QString& org);
    void OrgChanged(bool fromChangeEvent);
    void fmDicFundRightsChange();
    /// Lists the subsystems, creates their trees and shows the first.
    void LoadMenu();
    void lbSubSystemClick();
    /// A click on the state image of the shown tree's focused node.
    void MenuTreeMouseDown();
    /// The menu tree of the subsystem at `index` of lbSubSystem, nullptr when there is none.
    TMenuTree* MenuTree(int index) const;
    /// (Re)builds the fund tree from the organisations down to the first organisation's funds; false when a
    /// layer failed.
    bool LoadFund();
    void VsTreeRightFocusChanged();
    void VsTreeRightColumnClick(int column);
    void SetFocusedRights(int column, int value);
    void LoadSubtree();
    void N19Click();
    void N20Click();
    /// The working set of the fund tree: one row per loaded fund, asset-unit or combi node.
    const std::vector<TFundRightRow>& FundRights() const { return cdsFundRights; }
    /// Builds the stock-pool tree with the operator's ticks; false (after the message) when its query failed.
    bool RefreshStockPool(const QString& code);
    /// A click on the check box of the tree row `index`.
    void dxtreeTypeClick(int index);
    void SetStockPoolRights(bool tick);
    void fmDicAddStockpoolRightsChange();
    const std::vector<TStockPoolRow>& StockPoolRows() const { return m_stockPoolRows; }
    /// Puts the tree's cursor on row `index`.
    void focusStockPoolRow(int index);
    bool RefreshGroupType(const QString& code);
    bool RefreshBusiRight(const QString& code);
    void VrGroup_RightColumnClick(int column);
    void VrBusi_RightColumnClick(int column);

public slots:
    /// The workstation dialog saved `stationNo`: the list is loaded again and positioned on it.
    void stationSaved(const QString& stationNo);

signals:
    /// An operator was added and his rights saved.
    void operatorAdded(int operatorNo);

protected:
    void FormShow() override;
    /// A right tab made current without the page-change notice (its signals blocked) loads as it is shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGeneralTab();
    void buildRoleTab();
    void buildStationTab();
    void buildTimeTab();
    void buildContractTab();
    void buildRightPages();
    void buildPopup();
    void buildMenuTab();
    void freeMenuTrees();
    /// The ticked role ids joined by ",", as the menu trees were loaded with them.
    QString tickedRoleText() const;
    TMenuFilter menuFilter() const;
    bool approveHead() const;
    void buildStockPoolTab();
    void showStockPoolRows();
    int focusedStockPoolRow() const;
    void buildFundTab();
    void buildGroupTab();
    void buildBusiTab();
    /// Loads the right tab `sheet` when it is one of the trees' tabs not loaded yet; false for other sheets.
    bool loadRightTab(QWidget* sheet, const QString& code);
    /// Notes the outcome of a tab's load: a failed tab is named to the operator at the save.
    void noteTabLoad(QWidget* sheet, bool loaded);
    void FormCreate();
    /// Lays the general tab out in two columns, the controls hidden by then left out.
    void layOutGeneral();
    void createMessageRightForm(const QString& operatorNo);
    void applyAddDefaults();
    void applyPasswordDefaults();
    /// The general tab's values as the change log compares them, by key.
    QHash<QString, QString> currentValues() const;
    void loadOperator(int code);
    void fillDepartments(const QString& org);
    QString orgPicked() const;
    bool siteWithOrgCodes() const;
    bool userTypeShown() const;
    bool restrictedOrg() const;
    void activateGeneral(QWidget* focus);
    void connectGeneralHandlers();
    /// Offers only the business classes and security types the organisation permits; chosen ones stay.
    void limitToOrganisation(int org);
    void chooseStamp(TQmEdit* target);

    // Saving.
    bool checkGeneral();
    bool checkExclusiveRoles();
    bool checkAddition();
    bool checkModification();
    /// Shows `message` (unless empty), activates the general tab and focuses `focus`; false.
    bool refuse(const QString& message, QWidget* focus);
    void generateOperatorNumber();
    void saveAddition();
    void saveModification();
    TOperatorRecord recordValues() const;
    QString additionLog() const;
    QString modificationLog() const;
    /// Steps 1 to 5 of the rights save; false (after the warning) when it failed.
    bool saveRights(const QString& word);
    TRightsSavePipeline rightsPipeline(const QString& word) const;
    /// After a menu step that took an extra right of menu 5801 from a super administrator on a site with
    /// organisation codes: the advice not to; the save goes on.
    void warnSuperAdministratorMenus();
    TRightsStep roleStep(const QString& word) const;
    TRightsStep timeStep(const QString& word) const;
    TRightsStep stationStep(const QString& word) const;
    TRightsStep contractStep(const QString& word) const;
    TRightsStep fundStep() const;
    TRightsStep menuStep() const;
    TRightsStep tradeStep() const;
    TRightsStep groupStep() const;
    TRightsStep busiStep() const;
    void resetForNextOperator();
    void SyncUserInfo(TEditMode mode);

    // Lists.
    std::vector<TTimeWindow> timeWindows() const;
    std::vector<int> tickedRoles() const;
    void setAllTicks(QListWidget* list, int how);
    void setStationTicks(int how);
    /// 1 ticks every item of the current page's list, 2 unticks them, 3 inverts them.
    void tickAll(int how);
    void setWorkstationCommandsVisible(bool visible);
    QString currentStation() const;
    bool locateStation(const QString& stationNo);
    QString stationParams() const;

    QStandardItemModel* m_stationModel;
    TStationFilterModel* m_stationFilter;
    QHash<QString, bool> m_stationsAsLoaded;
    /// Adds one layer under the nodes registered for its parent keys; false when the layer query failed.
    bool AddFundRightNodes(const QString& sql, int layer);
    /// Loads the next layer under `node` when it has none yet.
    bool loadNextLayer(TFundRightNode* node);
    void GrantUpward(int column, TFundRightNode* node);
    void RevokeDownward(int column, int value, TFundRightNode* node);
    void AdjustNewRights(TFundRightNode* node, bool add, const QString& digits);
    void companyRights(bool all);
    /// Loads the fund tab anew with OK disabled, and the page control once the load shows its wait box.
    void reloadFunds();
    void lockPagesWhileLoading();
    void setFundCommandsEnabled(bool enabled);

    std::vector<std::unique_ptr<TMenuTree>> m_menuTrees;
    std::vector<TRightTreeView*> m_menuViews;
    std::vector<bool> m_menuTreeLoaded;
    QString FRolesAtMenuLoad;
    /// Set by the menu step when it takes an extra right of menu 5801 away.
    mutable bool m_removed5801 = false;
    std::vector<TStockPoolRow> m_stockPoolRows;
    QStandardItemModel* m_stockPoolModel = nullptr;
    bool m_showingStockPools = false;
    QString m_stockPoolRightsBefore;
    std::vector<TFundRightRow> cdsFundRights;
    /// The row of each loaded node in cdsFundRights, by its layer and key.
    QHash<qint64, std::size_t> FFundRowIndex;
    /// The loaded nodes by layer and key (FundNodeKey).
    QHash<qint64, TFundRightNode*> FFundNodeIndex;
    bool FAllCompanyRights = false;
    bool FNoCompanyRights = false;
    bool FStopLoading = false;
    bool m_fundLoadRunning = false;
    bool m_pagesLocked = false;
    int FFundColumn = 0;
    int m_fundDepth = 3;
    TRightNodeList<TGroupRight> m_groupNodes;
    TRightNodeList<TBusiRight> m_busiNodes;
    QPointer<QWidget> m_msgRightForm;

    int m_actionCode = 0;
    int m_code = 0;
    bool m_isAdd = false;
    QString m_nameAsLoaded;
    QString FTabRights;
    QString m_companyWord;
    QString FLoginOrg;
    QString FOldOrg;
    QString FCurOrg;
    QString m_lastOrg;
    QString m_orgAtLoading;
    QString m_deptAsLoaded;
    QString m_userTypeAsLoaded;
    QString m_fundRightsBefore;
    QString FFundSource;
    QString FMenuItemSource;
    QString FMenuRightSource;
    QHash<QString, QString> m_asLoaded;
    /// The captions of the tabs whose load failed: their rights are left out of the save.
    QStringList m_failedTabs;
    bool FMenusLoaded = false;
    bool FRolesLoaded = false;
    bool FStationsLoaded = false;
    bool FTimesLoaded = false;
    bool FFundsLoaded = false;
    bool FStockPoolLoaded = false;
    bool FGroupTypesLoaded = false;
    bool FBusiRightsLoaded = false;
    bool FContractsLoaded = false;
    bool FReloadRoles = false;
    bool FOrgChanged = false;
    bool FMenuRightsEdited = false;
    bool FSaved = false;
    bool m_generatedNumbers = false;
    bool m_settingUp = true;
    int m_previousPage = 0;
};

/// Sets the operator dialog up and shows it modally. After each saved addition `receiver`'s slot
/// OperatorAdded(int) gets the new number. Returns whether a modification was saved; with `readOnly` OK is
/// disabled.
bool ShowOperatorDialog(QObject* receiver, int actionCode, int operatorCode, bool isAdd, const QString& tabRights,
                        bool readOnly);
