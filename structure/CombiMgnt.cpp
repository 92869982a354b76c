/*
 * Sets up the combi management window: its widgets and pages, the settings that shape the tree,
 * and its opening and closing. The constructor lays out the widgets, binds the grids to their
 * queries and connects the signals, then calls FormCreate. FormCreate reads the system parameters,
 * derives the tree levels from them, builds the tree and hides or disables the controls those
 * settings leave without use. FormClose undoes the data side and is reached from both closeEvent
 * and the destructor, with m_closing keeping the second call from doing the work again.
 */
#include "structure/CombiMgnt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "structure/CombiMgntSQL.h"

namespace {

// The object name is what tells these boxes apart in code, because two of them share the caption
// "隐藏过期" and two share "隐藏冻结".
QCheckBox* newCheckBox(const char* name, const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

/// The index name of a combi: the vc_trade_name of its ttradetypes row; nothing without an index.
TFieldText indexNameText() {
    return [](const QString& text, const TRowField&) {
        // Blank text has to stop here: toLongLong would turn it into 0 and the lookup would run
        // for serial id 0.
        if (text.trimmed().isEmpty()) {
            return QString();
        }
        // Going through a number keeps the statement well formed whatever the cell holds, as text
        // that is no number becomes 0. Each call with non-blank text runs one statement.
        return ExecuteSQL(QStringLiteral("select vc_trade_name from ttradetypes where c_trade_type = '3' and "
                                         "l_serial_id = ") +
                          QString::number(text.toLongLong()))
            .toString();
    };
}

} // namespace

// Numbers the levels in use without gaps, so that each index equals the depth of its nodes; a
// skipped level keeps -1. With groups and neither account setting the result is Group 0, Fund 1,
// Asset 2, Combi 3 and Account -1. With groups and the account level it is 0 to 4 from Group down
// to Combi.
TCombiTreeLevels CombiTreeLevels(bool groupLevel, bool accountMode, bool accountLevel) {
    TCombiTreeLevels levels;
    int next = 0;
    if (groupLevel) {
        levels.Group = next++;
    }
    levels.Fund = next++;
    // Either setting brings in the account level, but only the account mode also ends the tree
    // there.
    if (accountMode || accountLevel) {
        levels.Account = next++;
    }
    // The account mode wins when both account flags are set: without groups the tree is then Fund
    // 0, Account 1, with Asset and Combi left at -1.
    if (!accountMode) {
        levels.Asset = next++;
        levels.Combi = next;
    }
    return levels;
}

// Members are initialised in the order the class declares them, not in the order written here.
// Panel5, pnlOpt and pnlAccountOpt serve as parents of the controls after them, and tabCombi and
// tsClient as parents of the grids, so each must stay declared before its children. The five pages
// start without a parent and get one in buildPages.
TfrmCombiMgnt::TfrmCombiMgnt(QWidget* owner, const QString& params)
    : TQMForm(owner), Params(params), trvCombi(new QTreeWidget(this)), Panel5(new QWidget(this)),
      chkAssetExpire(newCheckBox("chkAssetExpire", QStringLiteral("隐藏过期"), Panel5)),
      chkAssetFrozen(newCheckBox("chkAssetFrozen", QStringLiteral("隐藏冻结"), Panel5)),
      chkStatus(newCheckBox("chkStatus", QStringLiteral("隐藏过期"), Panel5)),
      chkFrozenStatus(newCheckBox("chkFrozenStatus", QStringLiteral("隐藏冻结"), Panel5)), pnlOpt(new QWidget(this)),
      btnAssetAdd(NamedButton("btnAssetAdd", QStringLiteral("新增"), pnlOpt)),
      btnAssetEdit(NamedButton("btnAssetEdit", QStringLiteral("修改"), pnlOpt)),
      btnAssetDelete(NamedButton("btnAssetDelete", QStringLiteral("删除"), pnlOpt)),
      lblCombi(new QLabel(QStringLiteral("组    合："), pnlOpt)),
      btnCombiAdd(NamedButton("btnCombiAdd", QStringLiteral("新增"), pnlOpt)),
      btnCombiEdit(NamedButton("btnCombiEdit", QStringLiteral("修改"), pnlOpt)),
      btnCombiDelete(NamedButton("btnCombiDelete", QStringLiteral("删除"), pnlOpt)),
      btnMultiPlex(NamedButton("btnMultiPlex", QStringLiteral("组合复用"), pnlOpt)),
      btnsearch(NamedButton("btnsearch", QStringLiteral("组合查找"), pnlOpt)),
      btnrightequal(NamedButton("btnrightequal", QStringLiteral("组合权限等同"), pnlOpt)),
      pnlAccountOpt(new QWidget(this)), lblAccount(new QLabel(QStringLiteral("账    户："), pnlAccountOpt)),
      btnAccountAdd(NamedButton("btnAccountAdd", QStringLiteral("新增"), pnlAccountOpt)),
      btnAccountModify(NamedButton("btnAccountModify", QStringLiteral("修改"), pnlAccountOpt)),
      btnAccountDelete(NamedButton("btnAccountDelete", QStringLiteral("删除"), pnlAccountOpt)),
      btnClose(NamedButton("btnClose", QStringLiteral("关闭(&X)"), this)), pgcCombi(new QStackedWidget(this)),
      tabCombi(new QWidget), tabCombiStock(new QWidget), tsAccount(new QWidget), tsAccountCombi(new QWidget),
      tsClient(new QWidget), dbgCombi(new TDBGridEh(tabCombi)), qryCombiList(new TQMQuery(this)),
      dbgClient(new TDBGridEh(tsClient)), qryClient(new TQMQuery(this)) {
    // FormCreate hands this name to btnLayout together with the grid's name, so it must be set
    // before that call.
    setObjectName(QStringLiteral("frmCombiMgnt"));
    setWindowTitle(QStringLiteral("组合管理"));
    trvCombi->setObjectName(QStringLiteral("trvCombi"));
    pnlOpt->setObjectName(QStringLiteral("pnlOpt"));
    pnlAccountOpt->setObjectName(QStringLiteral("pnlAccountOpt"));
    Panel5->setObjectName(QStringLiteral("Panel5"));
    pgcCombi->setObjectName(QStringLiteral("pgcCombi"));
    buildLayout();
    buildPages();
    buildStockPage();
    connectAccountPages();
    connect(trvCombi, &QTreeWidget::itemClicked, this, reported([this] { trvCombiClick(); }));
    // Children are made on expansion, which keeps the first build of the tree small; makeChildren
    // skips those already made.
    connect(trvCombi, &QTreeWidget::itemExpanded, this,
            [this](const QTreeWidgetItem* node) { makeChildren(entryOf(node)); });
    // The boxes use clicked rather than toggled, so a box set by code does not run the handler.
    for (QCheckBox* box : {chkAssetExpire, chkAssetFrozen, chkStatus, chkFrozenStatus}) {
        connect(box, &QCheckBox::clicked, this, reported([this] { chkStatusClick(); }));
    }
    connect(btnsearch, &QPushButton::clicked, this, reported([this] { btnsearchClick(); }));
    connect(btnAssetAdd, &QPushButton::clicked, this, reported([this] { btnAssetAddClick(); }));
    connect(btnAssetEdit, &QPushButton::clicked, this, reported([this] { btnAssetEditClick(); }));
    connect(btnCombiAdd, &QPushButton::clicked, this, reported([this] { btnCombiAddClick(); }));
    connect(btnCombiEdit, &QPushButton::clicked, this, reported([this] { btnCombiEditClick(); }));
    connect(btnMultiPlex, &QPushButton::clicked, this, reported([this] { btnMultiPlexClick(); }));
    connect(btnrightequal, &QPushButton::clicked, this, reported([this] { btnrightequalClick(); }));
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    dbgCombi->OnDblClick = reported([this] { dbgCombiDblClick(); });
    resize(1000, 640);
    // This comes last because it works on the finished pages, grids and connections, and it
    // already selects and shows the first node.
    FormCreate();
}

// Covers a window destroyed without a close event. The queries and tree widgets still exist at
// this point, since Qt deletes child objects only in the base class destructors.
TfrmCombiMgnt::~TfrmCombiMgnt() {
    FormClose();
}

void TfrmCombiMgnt::buildLayout() {
    trvCombi->setHeaderHidden(true);
    auto* statusRow = new QGridLayout(Panel5);
    // The row label is the only thing on screen that separates the equal captions: row 0 belongs
    // to asset units, row 1 to combis.
    statusRow->addWidget(new QLabel(QStringLiteral("资产单元："), Panel5), 0, 0);
    statusRow->addWidget(chkAssetExpire, 0, 1);
    statusRow->addWidget(chkAssetFrozen, 0, 2);
    statusRow->addWidget(new QLabel(QStringLiteral("组    合："), Panel5), 1, 0);
    statusRow->addWidget(chkStatus, 1, 1);
    statusRow->addWidget(chkFrozenStatus, 1, 2);
    auto* buttons = new QGridLayout(pnlOpt);
    buttons->addWidget(new QLabel(QStringLiteral("资产单元："), pnlOpt), 0, 0);
    buttons->addWidget(btnAssetAdd, 0, 1);
    buttons->addWidget(btnAssetEdit, 0, 2);
    buttons->addWidget(btnAssetDelete, 0, 3);
    buttons->addWidget(lblCombi, 1, 0);
    buttons->addWidget(btnCombiAdd, 1, 1);
    buttons->addWidget(btnCombiEdit, 1, 2);
    buttons->addWidget(btnCombiDelete, 1, 3);
    buttons->addWidget(btnMultiPlex, 2, 1);
    buttons->addWidget(btnsearch, 2, 2);
    buttons->addWidget(btnrightequal, 2, 3);
    auto* accounts = new QHBoxLayout(pnlAccountOpt);
    accounts->addWidget(lblAccount);
    accounts->addWidget(btnAccountAdd);
    accounts->addWidget(btnAccountModify);
    accounts->addWidget(btnAccountDelete);
    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    // Only the tree has a stretch factor, so it takes the spare height while the panels below keep
    // their own.
    leftLayout->addWidget(trvCombi, 1);
    leftLayout->addWidget(Panel5);
    leftLayout->addWidget(pnlAccountOpt);
    leftLayout->addWidget(pnlOpt);
    leftLayout->addWidget(btnClose);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(pgcCombi);
    // Index 1 is the page stack: it takes the extra width when the window grows, and the tree side
    // stays near its starting 300.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 700});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
}

void TfrmCombiMgnt::buildPages() {
    const std::pair<QWidget*, const char*> pages[] = {{tabCombi, "tabCombi"},
                                                      {tabCombiStock, "tabCombiStock"},
                                                      {tsAccount, "tsAccount"},
                                                      {tsAccountCombi, "tsAccountCombi"},
                                                      {tsClient, "tsClient"}};
    for (const auto& [page, name] : pages) {
        page->setObjectName(QString::fromLatin1(name));
        // The stack becomes the owner of the page here. The first page added, tabCombi, is also
        // the current one until another is chosen.
        pgcCombi->addWidget(page);
    }
    dbgCombi->setObjectName(QStringLiteral("dbgCombi"));
    dbgClient->setObjectName(QStringLiteral("dbgClient"));
    for (const auto& [grid, page] : {std::pair{dbgCombi, tabCombi}, std::pair{dbgClient, tsClient}}) {
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(grid);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    for (TQMQuery* query : {qryCombiList, qryClient}) {
        query->setDatabaseName(GetMainDatabaseName());
    }
    dbgCombi->setDataSet(qryCombiList);
    dbgClient->setDataSet(qryClient);
    dbgCombi->model().setFieldTexts({{QStringLiteral("c_combi_class"), DictionaryText(40301)},
                                     {QStringLiteral("c_cal_type"), DictionaryText(40337)},
                                     {QStringLiteral("c_coeficient_class"), DictionaryText(40303)},
                                     {QStringLiteral("c_combi_status"), DictionaryText(40302)},
                                     {QStringLiteral("c_invest_type"), DictionaryListText(40351)},
                                     {QStringLiteral("c_futures_invest_type"), DictionaryListText(40351)},
                                     {QStringLiteral("l_exponent_id"), indexNameText()}});
    dbgClient->model().setFieldTexts({{QStringLiteral("l_fund_id"), [](const QString& text, const TRowField&) {
                                           // A fund id of -1 stands for all funds and has no fund
                                           // record to look up, so it gets a fixed text. Other ids
                                           // are shown by the fund's name.
                                           return text.trimmed() == u"-1" ? QStringLiteral("所有") + GetFundCaption()
                                                                          : FundInfoA(text.toInt()).vc_fund_name;
                                       }}});
    // Colours a row's text by its status code, read from the query and not from the translated
    // cell text. Grid rows count from 0 and records from 1, so row 0 reads record 1. Without the
    // status field, or with a code other than "2" or "3", the colour passed in stays.
    dbgCombi->OnGetCellParams = [this](int, int row, QFont&, QColor&, QColor& text) {
        const TField* field = qryCombiList->FindField(QStringLiteral("c_combi_status"));
        const QString status = field ? qryCombiList->RecordText(row + 1, field->Index()) : QString();
        if (status == u"2") {
            text = Qt::red;
        } else if (status == u"3") {
            text = Qt::blue;
        }
    };
}

// Reads the settings first, as the column captions, the tree levels and the visibility of the
// panels all depend on them. The controls are hidden after the tree is built and the first node
// shown.
void TfrmCombiMgnt::FormCreate() {
    m_lastShown = nullptr;
    // Arms FormClose again, which does nothing while this flag is set.
    m_closing = false;
    m_groupType = GetSysParameter(60098, "0");
    m_accountLevel = GetSysParameter(50901, false);
    m_accountMode = GetSysParameter(61055, false);
    const QString typeName =
        ExecuteSQL(QStringLiteral("select vc_type_name from taccountgrouptype where c_group_type = ") +
                   QuotedStr(m_groupType))
            .toString();
    // Only the exact text "1" turns this on; an empty result counts as no.
    m_ownGroupsOnly = ExecuteSQL(QStringLiteral("select c_self_creatuse from taccountgrouptype where c_group_type = ") +
                                 QuotedStr(m_groupType))
                          .toString() == u"1";
    // These columns are set here and not in buildPages because one caption is the group type's
    // name, which has just been read.
    dbgClient->setColumns({GridColumn(u"组序号", "L_GROUP_ID", 60), GridColumn(typeName, "VC_GROUP_NAME", 120),
                           GridColumn(u"创建人", "L_OPERATOR_NO", 60), GridColumn(GetFundCaption(), "L_FUND_ID", 160)});
    pnlAccountOpt->setVisible(m_accountLevel || m_accountMode);
    m_assetEditRight = HaveExtraRight(QStringLiteral("1502"), QStringLiteral("9"));
    dbgCombi->setColumns(
        {GridColumn(u"组合序号", "L_COMBI_ID", 60), GridColumn(u"组合编号", "VC_COMBI_NO", 80),
         GridColumn(u"组合名称", "VC_COMBI_NAME", 120), GridColumn(u"组合类型", "C_COMBI_CLASS", 80),
         GridColumn(u"资产单元", "VC_ASSET_NAME", 120), GridColumn(u"组合状态", "C_COMBI_STATUS", 60),
         GridColumn(u"投资类型", "C_INVEST_TYPE", 80).shown(GetSysParameter(40301, false)),
         GridColumn(u"期货投资类型", "C_FUTURES_INVEST_TYPE", 90), GridColumn(u"权重计算类型", "C_CAL_TYPE", 90),
         GridColumn(u"目标配置类型", "C_COEFICIENT_CLASS", 90), GridColumn(u"成份股个数", "STOCKCOUNT", 70).aligned(1),
         GridColumn(u"关联指数", "L_EXPONENT_ID", 100), GridColumn(u"组合标识", "VC_COMBI_IDENTIFIER", 80),
         GridColumn(u"备注", "VC_COMBI_REMARKS", 120)});
    // Any group type but "0" adds the group level. With "0" and both account flags off, the tree
    // is Fund 0, Asset 1, Combi 2.
    m_levels = CombiTreeLevels(m_groupType != u"0", m_accountMode, m_accountLevel);
    fmDictRatioType->SetDictionaryNo(40337);
    fmWzStockCode1->SetAssetClassLimit(QStringLiteral("2,3,4,7"));
    btnLayout->AddDBGridEh(dbgCombiStock, dbgCombiStock->objectName(), objectName());
    btnLayout->SetActiveDBGridEh(dbgCombiStock);
    RebuildTree();
    // Nothing has been edited yet, so the save button starts disabled.
    SetModified(false);
    // With no top node there is nothing these controls could act on.
    if (trvCombi->topLevelItemCount() == 0) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 chkStatus, trvCombi, btnAccountAdd, btnAccountModify, btnAccountDelete, btnAssetAdd, btnAssetEdit,
                 btnAssetDelete, btnCombiAdd, btnCombiEdit, btnCombiDelete, btnsearch, btnrightequal}) {
            control->setEnabled(false);
        }
    } else {
        // Setting the current item by code does not raise itemClicked, so the page has to be shown
        // by an explicit call.
        trvCombi->setCurrentItem(trvCombi->topLevelItem(0));
        ShowSelectedNode();
    }
    if (!GetSysParameter(60765, false)) {
        // Without reuse the finder takes the row's left edge, below the combi label.
        btnMultiPlex->hide();
        // The cast relies on buildLayout giving pnlOpt a QGridLayout; another layout type there
        // would make it invalid.
        auto* buttons = static_cast<QGridLayout*>(pnlOpt->layout());
        buttons->removeWidget(btnsearch);
        // Moves the finder from column 2 to row 2, columns 0 and 1.
        buttons->addWidget(btnsearch, 2, 0, 1, 2);
    }
    // The tree ends at the accounts in this mode, so the asset unit and combi controls go. Hiding
    // pnlOpt already hides the three buttons inside it; hiding them one by one as well keeps them
    // hidden even if the panel is shown again. Of the account buttons, adding and modifying
    // remain.
    if (m_accountMode) {
        for (QWidget* hidden : std::initializer_list<QWidget*>{pnlOpt, btnsearch, btnMultiPlex, btnrightequal, Panel5,
                                                               btnAccountDelete}) {
            hidden->hide();
        }
        lblAccount->setText(QStringLiteral("资金账户："));
    }
    btnClose->hide();
}

// Closes the queries, clears the tree and forgets the saved position. A close event followed by
// destruction calls this twice, and the second call returns at once.
void TfrmCombiMgnt::FormClose() {
    if (m_closing) {
        return;
    }
    for (TQMQuery* query : {qryCombiList, qryClient, qryAccount, qryAccountCombi, qryAccountHolder}) {
        // The three account queries stay null until their pages are first shown.
        if (query) {
            query->Close();
        }
    }
    clearTree();
    m_position.reset();
    m_closing = true;
}

void TfrmCombiMgnt::closeEvent(QCloseEvent* event) {
    // The cleanup comes before the base class handles the event, so the queries listed in
    // FormClose are already closed by then.
    FormClose();
    TQMForm::closeEvent(event);
}

void TfrmCombiMgnt::btnCloseClick() {
    CloseHostForm(this);
}

void TfrmCombiMgnt::dbgCombiDblClick() {
    // The button's state is tested although click() ignores a disabled button: without the test
    // CurCombiId would still change. The other two tests make sure there is a current row to read.
    if (btnCombiEdit->isEnabled() && qryCombiList->Active() && !qryCombiList->IsEmpty()) {
        // The row under the cursor may differ from the combi last shown in the tree, so the
        // current key is moved to it before the edit handler runs.
        CurCombiId = qryCombiList->FieldByName(QStringLiteral("L_COMBI_ID"))->AsString();
        btnCombiEdit->click();
    }
}

QString TfrmCombiMgnt::menuNo() const {
    // For a parameter text "A;B" this gives "A".
    return SplitField(Params, 0, u';');
}

// The tree is already built and its first node shown in its page when this returns, as the
// constructor does that work.
QWidget* SetCombi(QWidget* owner, const QString& params) {
    return new TfrmCombiMgnt(owner, params);
}
