#pragma once

#include <array>
#include <memory>

#include <QHash>
#include <QString>
#include <QStringList>

#include "admin/operators/FundRightsBatchSQL.h"
#include "admin/operators/FundRightsQuerySQL.h"
#include "admin/operators/common/VTreePublic.h"
#include "framework/form/QMForm.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class TfmListFrame;
class TRightTreeView;
class TfmDictionary;
class TQMQuery;
struct TPendingRows;

/// "操作" + fund word + "权限": the operators' own rights on funds, asset units and combis: the query by operator
/// and by fund, the batch setting for many operators, the equalisation from a source to a target, and the fund
/// setting list, with their prints and exports.
class TFundRights : public TQMForm {
    Q_OBJECT
public:
    explicit TFundRights(QWidget* owner = nullptr);
    ~TFundRights() override;

    QTabWidget* pgc;
    QWidget* ts1;
    QWidget* ts2;
    QWidget* ts3;
    QWidget* ts4;

    // The query tab.
    TfmListFrame* cbbShowType;
    TfmListFrame* cbShowLevel;
    TfmListFrame* fmdicOper;
    TfmDictionary* fmdicuserstatus;
    TfmDictionary* fmdicOperStatus;
    TfmListFrame* fmdicFund;
    TfmListFrame* AssetCombox;
    TfmListFrame* CombiCombox;
    TfmDictionary* fmFund1Status;
    TfmDictionary* fmAsset1Status;
    TfmDictionary* fmCombi1Status;
    TfmListFrame* fmdicOrg;
    QPushButton* btnView;
    QPushButton* btnprint;
    QPushButton* btnout;
    QPushButton* btnOutCSV;
    TRightTreeView* VsTreeOperRight;
    TRightTreeView* VsTreeFundRight;
    TFundRightTree OperTree;
    TFundRightTree FundTree;

    // The batch tab.
    QListWidget* chkOper;
    TfmListFrame* fmdicRole;
    TfmDictionary* fmdctnryStatus;
    QPushButton* btnQuery;
    QPushButton* btnAllSelect;
    QPushButton* btnConvSelect;
    QPushButton* btnImportOper;
    QRadioButton* rgAppend;
    QRadioButton* rgOverwrite;
    QPushButton* btnok;
    TRightTreeView* VsTreeRight;
    TFundRightTree BatchTree;
    QMenu* pmBatch;

    // The equalisation tab.
    TfmListFrame* fmdicOperator;
    TfmListFrame* fmdiclevel;
    TfmListFrame* FundCombox1;
    TfmListFrame* fmAssetSourse;
    TfmListFrame* fmCombiSourse;
    TfmListFrame* FundCombox2;
    TfmListFrame* fmAssetAim;
    TfmListFrame* fmCombiAim;
    QRadioButton* rgSaveAppend;
    QRadioButton* rgSaveOverwrite;
    QCheckBox* qmcbAll;
    QPushButton* btnAdd;
    QTableWidget* dbgrdOpRight;

    // The fund setting tab.
    TfmListFrame* cbbShowLevel1;
    TfmListFrame* fmdctnryFundType1;
    QCheckBox* chkExpireFund;
    QCheckBox* chkExpireCombi;
    QPushButton* btnFundRightOut;
    QPushButton* btnFundRightPrint;

    /// The column last clicked in a query or batch tree (0 the name column).
    int FCurColumn = 0;

    void pgcChange();
    void fmdicOrgChange();
    void cbbShowTypeChange();
    void fmdicFundChange();
    void AssetComboxChange();
    void fmdicOperStatusChange();
    void fmdicuserstatusChange();
    void btnViewClick();

    void btnQueryClick();
    void btnAllSelectClick();
    void btnConvSelectClick();
    void btnImportOperClick();
    /// A click on the icon of right `column` of the focused batch node.
    void VsTreeRightColumnClick(int column);
    void VsTreeRightFocusChanged();
    void N6Click(); ///< "删除权限"
    void N5Click(); ///< "全选选中"
    void N7Click(); ///< "全选取消"
    void N8Click(); ///< "全部展开"
    void N9Click(); ///< "全部收缩"
    void btnokClick();
    /// The asset units and combis below the focused batch node, loaded before a popup command.
    void PrepareSubtree();

    void fmdiclevelChange();
    void fmFund11Change();
    void fmAssetSourseChange();
    void fmFund21Change();
    void fmAssetAimChange();
    void btnAddClick();

    void btnprintClick();
    void btnoutClick(bool csv);
    void cbbShowLevel1Change();
    void btnFundRightOutClick();
    void btnFundRightPrintClick();

    /// The filter of the query tab's selects, the status conditions rebuilt from the pickers.
    TFundRightsFilter QueryFilter();
    /// The fund setting list's rows as they are exported (or printed).
    QString FundSettingRows(bool forPrint) const;

protected:
    void FormShow() override;

private:
    void buildQueryTab();
    void buildBatchTab();
    void buildEqualTab();
    void buildSettingTab();
    void FormCreate();
    /// The level items by parameter 40112 for a level picker.
    void fillLevels(TfmListFrame* picker) const;
    /// Offers the operators of `sql` in the operator pickers of the query and equalisation tabs.
    void offerOperators(const QString& sql);
    void closeLayerQueries();
    void refreshLayerQueries();
    /// Asks before a command over the whole company's data; false when the operator did not answer Yes.
    bool confirmWholeCompany(bool withCancel);
    void queryByOperator(const TFundRightsFilter& filter);
    /// Adds an operator node's layer rows.
    void loadOperatorRows(TFundRightNode* op);
    /// Finds the operators' rows again after the layer queries were opened again.
    void refreshOperatorRows();
    void queryByFund(const TFundRightsFilter& filter);
    /// Adds the operator node of record `recNo` of the by-fund tree's operator rows under `parent`.
    void addFundOperator(TFundRightNode* parent, int recNo);
    void loadOperators();
    void loadBatchFunds();
    bool loadBatchChildren(TFundRightNode* node);
    void resetBatchTab();
    /// The statements of every ticked operator, their keys and log texts; empty when nothing is to be written.
    QString batchStatements(TFundRightKeys& keys, QStringList& logs);
    void refreshSourceGrid();
    TEqualRun equalRun() const;
    void equalise(const TEqualRun& run, const QStringList& operators);
    /// The report rows of the query tab after the whole-company question; empty when the command ends.
    QString reportRows(bool withCancel);
    int layerCount() const { return m_layers; }

    QString FOrgFilter;
    QString FOperOrgFilter;
    QString FOrgCond;
    QString FOrgFundIds;
    QString FFundTable;
    QString FFundSource;
    QString FLoginOrg;
    QString FOperatorLimit; ///< the operators the operator pickers may offer
    QHash<QString, TFundRightNode*> FOperNodes;
    TRightNodeList<TRithtInfo> FBatchNodes;
    QStringList FLogTexts;
    bool FBatchLoaded = false;
    bool FFundListLoaded = false;
    bool FLevelsLoaded = false;
    bool m_orgPickerOn = false;
    bool m_sourceOpen = false;
    int m_layers = 3;
    std::shared_ptr<TQMQuery> FundQuery;
    std::shared_ptr<TQMQuery> AssetQuery;
    std::shared_ptr<TQMQuery> CombQuery;
    /// The rows of the query trees whose nodes get them when first expanded: the by-operator tree's layers (kept
    /// when the layer queries are closed) and the by-fund tree's operator rows, with the level they were read at.
    std::array<std::shared_ptr<TPendingRows>, 3> m_operatorRows;
    std::shared_ptr<TPendingRows> m_fundRows;
    int m_fundLevel = 1;
};

/// Lists the rows of `sql` ("id, name") in `picker` and clears its choice.
void OfferRows(TfmListFrame* picker, const QString& sql);

/// Shows the operate-fund rights window modally and frees it.
void OpenFundRights();
