#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "admin/organisations/OrgEditRules.h"
#include "framework/form/QMForm.h"
#include "framework/templates/core/TemplateRecords.h"

class QListWidget;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class TfmListFrame;
class TMenuTree;
class TQmControl;
class TQmEdit;
class TRightTreeView;

/// What the registrar password edits show while the stored password stays unchanged.
inline const QString kPasswordPlaceholder = QStringLiteral("qingshuru!");

/// "公司管理": adds or modifies one organisation with its restrictions, limits and contacts, its menus (" 功能菜单 ")
/// and its login stations ("登录站点"). The save is one statement text run as one transaction: the row, its
/// connection template, its menus with their cascade to the operators, the administrator set-up of a new
/// organisation, the withdrawal of fast approval and the stations; the change logs and notifications follow the
/// commit.
class TOrganizationInfoEditFrm : public TQMForm {
    Q_OBJECT
public:
    TOrganizationInfoEditFrm(TEditMode mode, const QString& org, QWidget* owner = nullptr);
    ~TOrganizationInfoEditFrm() override;

    QTabWidget* pg_user;
    QWidget* tsBase;
    QWidget* tsMenu;
    QWidget* tsStation;
    QWidget* pnlBase;
    TQmEdit* edtorg_id;
    TQmEdit* edtorg_code;
    TQmEdit* edtshortname;
    TQmEdit* edtname;
    TfmListFrame* fmdicOrgType;
    QPushButton* btnAddDictionary;
    TfmListFrame* fmdicBusinClass;
    TfmListFrame* fmdicStockType;
    TfmListFrame* fmdicEntrDire;
    TfmListFrame* fmdicMarket;
    TQmEdit* edtkjpassword;
    TQmEdit* edtkjpassword2;
    TQmEdit* edtStoredPassword;
    TfmListFrame* fmdicApproveType;
    TfmListFrame* fmdicUseIp;
    QPushButton* qmbtnok;
    QPushButton* BtnCancel;
    QListWidget* lbSubSystem;
    QWidget* TreePanel;
    QMenu* PM_Menu;
    QTableView* gridStation;
    QMenu* PM_Station;

    TEditMode FMode;
    QString FOrgId;
    QString FOrgWord;
    TOrgRec FLoaded;
    QString FOrgOperatorSQL;
    QString FNewDeptId;
    bool FMenuPageBuilt = false;
    bool FLoading = false;
    bool FStationsLoaded = false;

    void qmbtnokClick();
    void edtorg_codeExit();
    void btnAddDictionaryClick();
    void pg_userChange();
    void lbSubSystemClick();
    void fmdicApproveTypeChange();
    void MenuTreeMouseDown();
    /// "新增站点", "修改站点", "删除站点".
    void NewStationClick();
    void ModifyStationClick();
    void DeleteStationClick();
    /// "全部选中" (0), "全部取消" (1), "反向选择" (2) of the station list.
    void TickStations(int how);
    bool LoadOrgStations(const QString& org);
    /// The organisation's menu statements of every completely filled tree, and their change-log texts.
    QString BuildOrgMenuRightsSQL(QStringList& logs) const;
    QString BuildOrgStationSQL() const;
    /// The tree of the subsystem at `index` of the list; nullptr before the page is built.
    TMenuTree* MenuTree(int index) const;
    QStandardItemModel* StationModel() const { return m_stationModel; }

public slots:
    /// The workstation dialog saved `stationNo`: the list is read again and moves to it.
    void stationSaved(const QString& stationNo);

protected:
    void FormShow() override;

private:
    void buildBasePage();
    void buildMenuPage();
    void buildStationPage();
    void loadRecord();
    void layoutBase();
    TOrgRec currentValues() const;
    /// The current value of a column's control.
    QString value(const char* column) const;
    QString nextOrgId() const;
    bool codeTaken(const QString& code) const;
    bool approvalWithheld() const;
    void freeMenuTrees();
    bool LoadSubsystemMenuTree(int index);
    QString stationParams() const;
    int currentStationRow() const;
    /// The statements of the save in their order; false when a check refused it.
    bool buildStatements(QString& sql, QStringList& logs, QString& logText);
    void refreshOrgTypes(const QString& choose);

    std::vector<std::pair<QString, TQmControl*>> m_fields;
    std::vector<std::unique_ptr<TMenuTree>> m_menuTrees;
    std::vector<TRightTreeView*> m_menuViews;
    std::vector<bool> m_treeLoaded;
    QStandardItemModel* m_stationModel;
    QString m_shownOrgId;
    QWidget* m_shownPage = nullptr;
};

/// Adds (TEditMode::Add, organisation -1) or modifies (TEditMode::Modify) an organisation; true when it was saved.
bool ShowOrganizationEditDlg(qint64 org, TEditMode mode);
