/*
 * Provides a list frame with two tabbed grids, one for a table's rows and one for rows awaiting a
 * check, plus paging and a button bar. The constructor builds the widgets and connects the
 * handlers; InitFrame then resets all settings, lets DoInit adjust them and derives the selects,
 * rights, tabs and layouts from the result. Statements are built in layers: the query's own text
 * is wrapped in an outer select that lists its fields and ends in a true condition, with the
 * operator's organisation filled in. Inside a page container the finished buttons are mirrored to
 * the shared bar, and their shortcut letters are switched off while the page is not active.
 */
#include "framework/templates/BaseMgntTemplateFrame.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/BaseMgntTemplate.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/core/CheckStatements.h"
#include "framework/templates/core/PendingListSQL.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PageGuide.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostInterface.h"
#include "platform/memtable/Tabmem.h"
#include "platform/msgclient/MessageClient.h"

namespace {

// Installing the layout on page makes the grid fill the tab; the page owns both.
TDBGridEh* grid(QWidget* page, const QString& name, TQMQuery* query) {
    auto* result = new TDBGridEh(page);
    result->setObjectName(name);
    result->setDataSet(query);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(result);
    return result;
}

/// The field names of a select, read from its definition without fetching a row.
QStringList GetFieldDefNames(const QString& select) {
    TQMQuery definitions;
    definitions.setDatabaseName(GetMainDatabaseName());
    definitions.SQL().Add(select);
    definitions.Open();
    QStringList names;
    for (int i = 0; i < definitions.FieldCount(); ++i) {
        names.append(definitions.Fields(i)->FieldName());
    }
    return names;
}

// Turns a member function into a callable that connect accepts. The leading :: selects the global
// wrapper of the same name.
auto reported(TfmBaseMgntTemplateFrame* frame, void (TfmBaseMgntTemplateFrame::*handler)()) {
    return ::reported([frame, handler] { (frame->*handler)(); });
}

} // namespace

// The queries must exist before buildLayout, which binds each grid to its query; as children of
// the frame they are deleted with it.
TfmBaseMgntTemplateFrame::TfmBaseMgntTemplateFrame(QWidget* owner)
    : QFrame(owner), queryInfo(new TQMQuery(this)), queryChkInfo(new TQMQuery(this)) {
    queryInfo->setObjectName(QStringLiteral("queryInfo"));
    queryChkInfo->setObjectName(QStringLiteral("queryChkInfo"));
    buildLayout();
}

TfmBaseMgntTemplateFrame::TfmBaseMgntTemplateFrame(QWidget* owner, const TListFrameDescription& described)
    : TfmBaseMgntTemplateFrame(owner) {
    // The frame keeps its own copy, and the delegated constructor has already built the grids by
    // the time the described lists are applied.
    m_description = std::make_unique<const TListFrameDescription>(described);
    applyDescribedLists();
}

// Defined here, where TListFrameDescription is a complete type, as destroying a std::unique_ptr to
// it requires.
TfmBaseMgntTemplateFrame::~TfmBaseMgntTemplateFrame() = default;

void TfmBaseMgntTemplateFrame::buildLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgClient = new QTabWidget(this);
    pgClient->setObjectName(QStringLiteral("pgClient"));
    tabInfo = new QWidget(pgClient);
    tabInfo->setObjectName(QStringLiteral("tabInfo"));
    tabCheck = new QWidget(pgClient);
    tabCheck->setObjectName(QStringLiteral("tabCheck"));
    // The tab order matters: SetLayoutActiveGrid takes index 1 for the check grid, and the
    // page-change handler treats the last tab as the check page.
    pgClient->addTab(tabInfo, QStringLiteral("正式表"));
    pgClient->addTab(tabCheck, QStringLiteral("复核表"));
    dbgridEhInfo = grid(tabInfo, QStringLiteral("dbgridEhInfo"), queryInfo);
    dbgridEhChkInfo = grid(tabCheck, QStringLiteral("dbgridEhChkInfo"), queryChkInfo);
    layout->addWidget(pgClient, 1);

    PnlPageGuid = new QWidget(this);
    PnlPageGuid->setObjectName(QStringLiteral("PnlPageGuid"));
    new QHBoxLayout(PnlPageGuid);
    PnlPageGuid->layout()->setContentsMargins(0, 0, 0, 0);
    pgPageGuidTemp = new TPageGuide(PnlPageGuid);
    pgPageGuidTemp->setObjectName(QStringLiteral("pgPageGuidTemp"));
    PnlPageGuid->layout()->addWidget(pgPageGuidTemp);
    layout->addWidget(PnlPageGuid);

    pnlQAMD = new QWidget(this);
    pnlQAMD->setObjectName(QStringLiteral("pnlQAMD"));
    new QHBoxLayout(pnlQAMD);
    layout->addWidget(pnlQAMD);
    tbrMode = NewBarPair(pnlQAMD, QStringLiteral("Mode"), pnlMode);
    btnMode = NewBarButton(tbrMode, QStringLiteral("btnMode"), QStringLiteral("显示未复核"));
    btnMode->setCheckable(true);
    tbrSearch = NewBarPair(pnlQAMD, QStringLiteral("Search"), pnlSearch);
    btnQuery = NewBarButton(tbrSearch, QStringLiteral("btnQuery"), QStringLiteral("查询(&S)"));
    tbrOtherBtn = NewBarPair(pnlQAMD, QStringLiteral("OtherBtn"), pnlOtherBtn);
    btnAdd = NewBarButton(tbrOtherBtn, QStringLiteral("btnAdd"), QStringLiteral(" 新增(&A) "));
    btnModify = NewBarButton(tbrOtherBtn, QStringLiteral("btnModify"), QStringLiteral(" 修改(&M) "));
    btnDelete = NewBarButton(tbrOtherBtn, QStringLiteral("btnDelete"), QStringLiteral(" 删除(&D) "));
    btnLogout = NewBarButton(tbrOtherBtn, QStringLiteral("btnLogout"), QStringLiteral(" 注销(&L) "));
    btnCheck = NewBarButton(tbrOtherBtn, QStringLiteral("btnCheck"), QStringLiteral(" 复核(&C) "));
    btnCheck->setVisible(false);
    btnBaseCopy = NewBarButton(tbrOtherBtn, QStringLiteral("btnBaseCopy"), QStringLiteral(" 复制(&G) "));
    btnBaseCopy->setVisible(false);
    tbrExtraBtn = NewBarPair(pnlQAMD, QStringLiteral("ExtraBtn"), pnlExtraBtn);
    btnPreview = NewBarButton(tbrExtraBtn, QStringLiteral("btnPreview"), QStringLiteral(" 打印(&P) "));
    btnExport = NewBarButton(tbrExtraBtn, QStringLiteral("btnExport"), QStringLiteral(" 导出(&E) "));
    btnExport->setVisible(false);
    btnSelectFields = NewBarButton(tbrExtraBtn, QStringLiteral("btnSelectFields"), QStringLiteral("字段选择(&F)"));
    btnSelectFields->setVisible(false);
    // The stretch pushes the panels added after it, close and layout, to the right edge.
    qobject_cast<QHBoxLayout*>(pnlQAMD->layout())->addStretch();
    pnlCloseMain = NewBarPanel(pnlQAMD, QStringLiteral("pnlCloseMain"));
    tbrClose = NewBarPair(pnlCloseMain, QStringLiteral("Close"), pnlClose);
    btnClose = NewBarButton(tbrClose, QStringLiteral("btnClose"), QStringLiteral(" 关闭(&X) "));
    QWidget* pnlLayout = NewBarPanel(pnlCloseMain, QStringLiteral("pnlLayout"));
    btnLayout = new TLayoutBtn(pnlLayout);
    PlaceBarButton(btnLayout, QStringLiteral("btnLayout"), QStringLiteral("布局设置(&L) "));
    btnLayout->HiddenFields = QStringLiteral("vc_currency_no|en_local_asset|vc_international_code|vc_ric_code|"
                                             "vc_sedol_code|vc_cusip_code|vc_bloomberg_code");
    btnLayout->SavePrintSetting = btnLayout->SavePrintColumns = btnLayout->SaveSort = true;
    LayoutPopupMenu = new QMenu(this);
    LayoutPopupMenu->setObjectName(QStringLiteral("LayoutPopupMenu"));
    LayoutPopupMenu
        ->addAction(QStringLiteral("保存当前布局(&S)"), this,
                    reported(this, &TfmBaseMgntTemplateFrame::mnuSaveLayoutClick))
        ->setObjectName(QStringLiteral("mnuSaveLayout"));
    LayoutPopupMenu
        ->addAction(QStringLiteral("加载布局设置(&L)"), this,
                    reported(this, &TfmBaseMgntTemplateFrame::mnuLoadLayoutClick))
        ->setObjectName(QStringLiteral("mnuLoadLayout"));
    LayoutPopupMenu->addSeparator();
    LayoutPopupMenu
        ->addAction(QStringLiteral("默认布局设置(&D)"), this,
                    reported(this, &TfmBaseMgntTemplateFrame::mnuClearLayoutClick))
        ->setObjectName(QStringLiteral("mnuClearLayout"));
    btnLayout->setMenu(LayoutPopupMenu);
    buildMenus();
    gridPreview = new TPrintDBGridEh(dbgridEhInfo, this);
    gridChkPreview = new TPrintDBGridEh(dbgridEhChkInfo, this);

    // Connected after both tabs were added, so building the frame doesn't trigger it. The check
    // page is shown or hidden first, then pgClientChange runs for either case.
    connect(pgClient, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == pgClient->count() - 1) {
            tabCheckShow();
        } else {
            tabCheckHide();
        }
        pgClientChange();
    });
    connect(btnQuery, &QToolButton::clicked, this, reported(this, &TfmBaseMgntTemplateFrame::btnQueryClick));
    connect(btnMode, &QToolButton::clicked, this, reported(this, &TfmBaseMgntTemplateFrame::btnModeClick));
    connect(btnClose, &QToolButton::clicked, this, reported(this, &TfmBaseMgntTemplateFrame::btnCloseClick));
    connect(btnPreview, &QToolButton::clicked, this, reported(this, &TfmBaseMgntTemplateFrame::btnPreviewClick));
    connect(btnExport, &QToolButton::clicked, this, reported(this, &TfmBaseMgntTemplateFrame::btnExportClick));
    connect(btnAdd, &QToolButton::clicked, this, reported(this, &TfmBaseMgntTemplateFrame::btnAddClick));
    connect(btnModify, &QToolButton::clicked, this, reported(this, &TfmBaseMgntTemplateFrame::btnModifyClick));
    connect(btnBaseCopy, &QToolButton::clicked, this, reported(this, &TfmBaseMgntTemplateFrame::btnBaseCopyClick));
    connect(btnCheck, &QToolButton::clicked, this, reported(this, &TfmBaseMgntTemplateFrame::btnCheckClick));
    // Delete and cancel share one handler, which tells them apart by the flag: false for delete,
    // true for cancel.
    connect(btnDelete, &QToolButton::clicked, this, reported([this] { btnDeleteClick(false); }));
    connect(btnLogout, &QToolButton::clicked, this, reported([this] { btnDeleteClick(true); }));
    connect(dbgridEhInfo, &QAbstractItemView::doubleClicked, this, reported([this] {
                // A double click stands in for the button, so it edits only where the button
                // itself could be pressed and a row is current.
                if (hasCurrentRow(queryInfo) && btnModify->isVisible() && btnModify->isEnabled()) {
                    btnModifyClick();
                }
            }));
    connect(dbgridEhChkInfo, &QAbstractItemView::doubleClicked, this, reported([this] {
                if (hasCurrentRow(queryChkInfo) && btnCheck->isVisible() && btnCheck->isEnabled()) {
                    btnCheckClick();
                }
            }));
    connect(pgPageGuidTemp, &TPageGuide::ChangePage, this, reported([this] { RefreshQuery(); }));
}

// Works in a fixed order: defaults, described settings, DoInit, then everything derived from them.
// A setting made before this call is overwritten by the defaults, so a derived frame makes its
// changes in DoInit.
void TfmBaseMgntTemplateFrame::InitFrame(const QString& params) {
    LocateFromEnd = false;
    // Cuts the shortcut part off the caption: "注销(&L)" gives "注销". The caption must still hold its
    // '&'; once DeactivateShortcuts has replaced it, the separator isn't found and the whole
    // caption is returned.
    CancelWord = btnLogout->text().trimmed().section(QStringLiteral("(&"), 0, 0);
    const QString extraRights = MenuRight().GetExtraRight(SplitField(params, 0, QLatin1Char(';')));
    // Each right is one character of the string: "12" allows editing and checking, "2" only
    // checking, and an empty string neither.
    CanEdit = extraRights.contains(QLatin1Char('1'));
    CanCheck = extraRights.contains(QLatin1Char('2'));
    ConfirmDelete = true;
    ConfigKey = objectName();
    FixedCheckFilter = true;
    ShowCopy = TitleLayoutMenu = false;
    ListMode = QStringLiteral("1");
    ContinueAdd = Queried = KeysEditable = UsePaging = false;

    pgPageGuidTemp->Reset();
    SQLParams.clear();
    // Throws if no main table is named, which ends the initialisation here; past this line
    // SQLParams has a first entry.
    AddSQLParam(SQLParser);
    CheckTableName = CheckTableNameOf(SQLParams.first().TableName.trimmed());
    // A table without a status field has nothing to mark as cancelled, so the button is hidden.
    btnLogout->setVisible(!SQLParams.first().StatusField.trimmed().isEmpty());
    QueryDialogFunc = nullptr;
    EditDialogFunc = nullptr;
    EntityCaption.clear();
    ListCondition.clear();
    CheckCondition = QStringLiteral("c_check_flag|in|'1'");

    queryInfo->Close();
    queryChkInfo->Close();
    queryInfo->setDatabaseName(GetMainDatabaseName());
    queryChkInfo->setDatabaseName(GetMainDatabaseName());

    Logs = TMgntLogs();
    ReviewOn = false;
    SelfCheckAllowed = GetSysParameter(30301, false);
    Param30101 = GetSysParameter(30101, false);

    ListFilter.clear();
    ListWhere.clear();
    ListExtraWhere.clear();
    ListOrderBy.clear();
    QueryParamValue.clear();
    QueryParamName.clear();
    RefreshOnShow = CheckRefreshOnShow = true;
    MaxCount = -1;
    MaxCountMessage.clear();
    ListPresetConditions.clear();
    CheckPresetConditions.clear();
    // Hiding any one of the three hides the outer panel too, so no empty panel remains in the bar.
    if (btnClose->isHidden() || tbrClose->isHidden() || pnlClose->isHidden()) {
        pnlClose->setVisible(false);
    }
    FillLayoutGrids();

    // The described settings come first, so DoInit has the last word where both set the same
    // member.
    applyDescribedSettings();
    DoInit(params);

    // A fixed filter becomes part of CheckWhere. Otherwise the same condition is kept apart in
    // CheckStateFilter and the grid gets popListOption as its menu. DoInit may change the flag, so
    // it is read only now.
    if (FixedCheckFilter) {
        CheckStateFilter.clear();
        CheckWhere = QStringLiteral(" and c_check_flag in ('1') ");
    } else {
        dbgridEhChkInfo->setPopupMenu(popListOption);
        CheckStateFilter = QStringLiteral("and c_check_flag in ('1')");
        CheckWhere.clear();
    }
    // Has to follow the branch above, which assigns CheckWhere and would overwrite a preset
    // condition added earlier.
    BuildPresetCondition(ListPresetConditions, ListCondition, ListWhere);
    BuildPresetCondition(CheckPresetConditions, CheckCondition, CheckWhere);
    CheckExtraWhere.clear();
    CheckOrderBy.clear();

    // Takes the query's text as DoInit left it, so that the pending list is built from the plain
    // select and not from the wrapped one.
    ListSQL = queryInfo->SqlText();
    PendingListSQL = BuildCheckListSQL(ListSQL);

    // Must be read before the wrapSelect calls, which put this value into the statements; an empty
    // one is replaced by "0" there.
    OperatorOrg = ExecuteSQL(OperatorOrgSQL(GetLoginOperNo())).toString();
    ListSelect = wrapSelect(queryInfo, 1, ListSQL);
    CheckSelect = wrapSelect(queryChkInfo, 2, queryChkInfo->SqlText());

    btnBaseCopy->setVisible(ShowCopy);
    for (QToolButton* edit : {btnAdd, btnModify, btnDelete, btnLogout, btnBaseCopy}) {
        // Rights only take away here: a button that was already disabled stays so even if the
        // operator may edit.
        edit->setEnabled(edit->isEnabled() && CanEdit);
    }
    btnCheck->setEnabled(btnCheck->isEnabled() && CanCheck);
    {
        // The signal is blocked so that returning to the first tab doesn't run the page handlers
        // during initialisation; the check button is therefore hidden explicitly below.
        const QSignalBlocker blocker(pgClient);
        pgClient->setCurrentIndex(0);
    }
    btnCheck->setVisible(false);

    // Paging needs both the frame's wish and the system parameter; if either is off, the panel is
    // hidden and paging is switched off.
    const bool paging = UsePaging && GetSysParameter(61155, false);
    PnlPageGuid->setVisible(paging);
    PnlPageGuid->setEnabled(paging);
    pgPageGuidTemp->setPaging(paging);
    pgPageGuidTemp->setPageSize(200);

    // The check page is of use only if review is on and the operator may check. With two tabs only
    // one would then remain, so the tab bar goes as well.
    if (!ReviewOn || !CanCheck) {
        pgClient->setTabVisible(pgClient->count() - 1, false);
        if (pgClient->count() == 2) {
            pgClient->tabBar()->hide();
        }
    }
    SetInputCheckCaption();
    LoadDefaultConditions();
    // There may be no message client, in which case the frame works without table notices. With
    // this as context, the connection ends with the frame.
    if (TMessageClient* messages = TMessageClient::instance()) {
        connect(messages, &TMessageClient::messageArrived, this,
                [this](int handle) { reportErrors([this, handle] { TableNoticeArrived(handle); }); });
    }

    // Captured before a saved layout is applied, so these two keep the grids' initial state.
    // Reading them after the loop would store the operator's own layout as the default.
    DefaultLayout = GetGridLayout(dbgridEhInfo);
    DefaultCheckLayout = GetGridLayout(dbgridEhChkInfo);
    for (TDBGridEh* grid : {dbgridEhInfo, dbgridEhChkInfo}) {
        // Layouts are saved per grid, "1" for the main list and "2" for the check list; a grid
        // without a saved one keeps its initial layout.
        const QString saved = LoadLayoutConfig(grid == dbgridEhInfo ? QStringLiteral("1") : QStringLiteral("2"));
        if (!saved.isEmpty()) {
            ApplyGridLayout(saved, grid);
        }
    }

    RelayoutButtonBar();
    // Runs once visibility, rights and captions are settled, so the container copies the final
    // state of the buttons.
    syncContainer();
    SetLayoutActiveGrid();
    btnLayout->LoadDefaultLayouts();
    FrameParams = params;
    // The standard text is used only if DoInit has not supplied one.
    if (MaxCountMessage.isEmpty()) {
        MaxCountMessage = QStringLiteral("已达到最大数量限制，不能再新增");
    }
}

// Registers one grid per page for the layout button: the first direct child of the grid class.
// Clearing the list first lets the method run again without registering a grid twice.
void TfmBaseMgntTemplateFrame::FillLayoutGrids() {
    btnLayout->ClearDBGridEhList();
    for (int i = 0; i < pgClient->count(); ++i) {
        for (QWidget* control : pgClient->widget(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Compares the exact class name, so a subclass with its own meta-object is passed
            // over. A match is what makes the static_cast below valid.
            if (QString::fromLatin1(control->metaObject()->className()).toUpper() == u"TDBGRIDEH") {
                auto* grid = static_cast<TDBGridEh*>(control);
                btnLayout->AddDBGridEh(grid, grid->objectName(), objectName(), printOf(grid));
                break;
            }
        }
    }
    SetLayoutActiveGrid();
}

void TfmBaseMgntTemplateFrame::SetLayoutActiveGrid() {
    // Any index other than 1, including -1 for no page, selects the main grid.
    btnLayout->SetActiveDBGridEh(pgClient->currentIndex() == 1 ? dbgridEhChkInfo : dbgridEhInfo);
}

void TfmBaseMgntTemplateFrame::RelayoutButtonBar() {
    // Each panel takes the width of the buttons it still shows, so hidden ones leave no gap.
    for (QWidget* panel : {tbrOtherBtn, pnlOtherBtn, tbrExtraBtn, pnlExtraBtn, pnlCloseMain}) {
        // A fixed horizontal policy holds the panel at its size hint, so spare width goes to the
        // stretch.
        panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        // Drops the layout's cached size first; updateGeometry would otherwise announce a width
        // that still counts hidden buttons.
        panel->layout()->invalidate();
        panel->updateGeometry();
    }
}

void TfmBaseMgntTemplateFrame::DoInit(const QString&) {
    if (mavu::host::HostInterface::IsNewHost()) {
        tbrSearch->layout()->setContentsMargins(3, 3, 3, 3);
    }
}

// InitFrame sets both functions to null before it calls DoInit, so they must be set in DoInit or
// later.
void TfmBaseMgntTemplateFrame::SetDialogFuncs(const TQueryDialogFunc& queryFunc, const TEditDialogFunc& editFunc) {
    QueryDialogFunc = queryFunc;
    EditDialogFunc = editFunc;
}

// A name made only of blanks counts as missing. The exception leaves SQLParams unchanged.
void TfmBaseMgntTemplateFrame::AddSQLParam(const TSQLParam& param) {
    if (param.TableName.trimmed().isEmpty()) {
        throw MavuError(QStringLiteral("先设置Parser的主表相关信息"));
    }
    SQLParams.append(param);
}

// Lists the fields of the query's select, joined as in "A,B". An empty query text, or one that
// yields no fields, is an error for kind 1, and for kind 2 only while review is on; otherwise the
// result is an empty string.
QString TfmBaseMgntTemplateFrame::GetFieldList(TQMQuery* dataSet, int kind) const {
    QStringList names;
    const QString text = dataSet->SqlText().trimmed();
    if (!text.isEmpty()) {
        names =
            GetFieldDefNames(QStringLiteral(" select * from (") + orgReplaced(text) + QStringLiteral(") where 1=2 "));
    }
    if (names.isEmpty() && (kind == 1 || (kind == 2 && ReviewOn))) {
        throw MavuError(QStringLiteral("没有找到字段:请先双击TQuery组件,添加字段"));
    }
    return names.join(QLatin1Char(','));
}

// Turns shortcut letters off by swapping each '&' for a tab, as Qt takes the shortcut from the '&'
// in the text. The tab marks the place, so " 新增(&A) " regains its letter at the same spot when the
// swap is reversed.
void TfmBaseMgntTemplateFrame::SetShortcutCaptions(bool on, QWidget* toolBar) {
    for (QToolButton* tool : toolBar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        QString caption = tool->text();
        if (on) {
            caption.replace(QLatin1Char('\t'), QLatin1Char('&'));
        } else {
            caption.replace(QLatin1Char('&'), QLatin1Char('\t'));
        }
        tool->setText(caption);
    }
}

void TfmBaseMgntTemplateFrame::ActivateShortcuts() {
    for (QWidget* bar : {tbrMode, tbrSearch, tbrOtherBtn, tbrExtraBtn, tbrClose}) {
        SetShortcutCaptions(true, bar);
    }
}

// Keeps the letters of a page that isn't shown from clashing with those of the active one.
void TfmBaseMgntTemplateFrame::DeactivateShortcuts() {
    for (QWidget* bar : {tbrMode, tbrSearch, tbrOtherBtn, tbrExtraBtn, tbrClose}) {
        SetShortcutCaptions(false, bar);
    }
}

void TfmBaseMgntTemplateFrame::btnCloseClick() {
    // window() is the top-level widget, so the whole form is closed, not just this frame.
    CloseHostForm(window());
}

QString TfmBaseMgntTemplateFrame::orgReplaced(const QString& text) const {
    // An operator without an organisation gets "0", so the statement never ends up with a gap
    // where the value belongs.
    return ReplaceOrgCondition(text, OperatorOrg.isEmpty() ? QStringLiteral("0") : OperatorOrg);
}

// Builds "select A,B from (text) where 1 = 1". The always true condition lets further ones be
// appended directly, each starting with "and", as CheckWhere does.
QString TfmBaseMgntTemplateFrame::wrapSelect(TQMQuery* dataSet, int kind, const QString& text) const {
    return orgReplaced(QStringLiteral(" select ") + GetFieldList(dataSet, kind) + QStringLiteral(" from (") + text +
                       QStringLiteral(") where 1 = 1 "));
}

// Star columns are replaced by real names before the pending list is built, which needs one query
// per table looked up.
QString TfmBaseMgntTemplateFrame::BuildCheckListSQL(const QString& selectText) const {
    const QString expanded = ExpandStarColumns(selectText, [](const QString& table) {
        QStringList names;
        try {
            names = GetFieldDefNames(QStringLiteral(" select * from ") + table + QStringLiteral(" where 1=2 "));
        } catch (const MavuError&) {
            // The failure is shown and an empty name list returned, so an unreadable table doesn't
            // abort the whole initialisation.
            ShowErrorBox(QStringLiteral("获取字段信息发生异常,请检查DataSet的相关设置"));
        }
        return names;
    });
    // The leading :: is needed because the member PendingListSQL would otherwise hide the function
    // of that name.
    return ::PendingListSQL(expanded, SQLParams, CancelWord);
}

// Climbs the parent chain to the nearest container form, however deeply the frame is nested. Null
// means the frame stands alone, and syncContainer then does nothing.
TfrmBaseMgntTemplate* TfmBaseMgntTemplateFrame::container() const {
    for (QWidget* owner = parentWidget(); owner; owner = owner->parentWidget()) {
        if (auto* form = qobject_cast<TfrmBaseMgntTemplate*>(owner)) {
            return form;
        }
    }
    return nullptr;
}

void TfmBaseMgntTemplateFrame::syncContainer() {
    if (TfrmBaseMgntTemplate* form = container()) {
        form->SyncToolbars(this);
    }
}
