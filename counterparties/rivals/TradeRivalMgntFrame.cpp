/*
 * Builds the trade rival window on the management template: the rival list with trader pages below
 * it, and the review list on a second page. The free functions put together the SQL, columns and
 * table description that the constructor hands to the template, and connectCommands leads the
 * button and grid events to this class. DoInit has to run before the first query, as it loads the
 * rights and adds the trader pages. Scrolling and queries then both pass through
 * enableByCurrentRow and followRival, which keep the buttons and traders on the current rival.
 * ListMode "1" stands for the rival list.
 */
#include "counterparties/rivals/TradeRivalMgntFrame.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/z9/Z9Public.h"
#include "counterparties/rivals/TradeRivalLists.h"
#include "counterparties/rivals/TradeRivalProcessDlg.h"
#include "counterparties/rivals/TradeRivalQueryDlg.h"
#include "counterparties/rivals/TradeRivalRules.h"
#include "counterparties/traders/RivalTradersFrame.h"
#include "counterparties/traders/StockRivalTradersSetFrame.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/ReviewTicks.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "framework/templates/core/PendingListSQL.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// DoInit loads the right digits of this menu into m_rights.
const QString kMenu = QStringLiteral("1604");

/// The captions of a trader frame's query, add, modify, delete, print and field-choice buttons.
using TTraderCaptions = std::array<const char16_t*, 6>;
constexpr TTraderCaptions kInterbankCaptions = {u"查询(&Q)",   u" 新增(&N) ", u" 修改(&G) ",
                                                u" 删除(&T) ", u" 打印(&R) ", u"字段选择(&F)"};
// None of these access keys occurs in kListCaptions, so both sets can be in use together.
// kInterbankCaptions shares F with the list, so those two cannot.
constexpr TTraderCaptions kExchangeCaptions = {u"查询(&B)",   u" 新增(&J) ", u" 修改(&K) ",
                                               u" 删除(&W) ", u" 打印(&Z) ", u"字段选择(&H)"};
// Without an ampersand a button claims no access key, which is what a trader frame needs while it
// is not in front.
constexpr TTraderCaptions kPlainCaptions = {u"查询", u" 新增", u" 修改", u" 删除", u" 打印", u"字段选择"};
/// The rival list's own buttons: the template's captions, and those they read while the exchange traders are hidden.
constexpr TTraderCaptions kListCaptions = {u"查询(&S)",   u" 新增(&A) ", u" 修改(&M) ",
                                           u" 删除(&D) ", u" 打印(&P) ", u"字段选择(&F)"};
constexpr TTraderCaptions kPlainListCaptions = {u"查询", u" 新增 ", u" 修改 ", u" 删除 ", u" 打印 ", u"字段选择"};

void SetTraderCaptions(TfmBaseMgntTemplateFrame* traders, const TTraderCaptions& captions) {
    // The buttons are paired with the captions by index, so this order must match that of
    // TTraderCaptions.
    const std::array<QToolButton*, 6> buttons = {traders->btnQuery,  traders->btnAdd,     traders->btnModify,
                                                 traders->btnDelete, traders->btnPreview, traders->btnSelectFields};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setText(QString::fromUtf16(captions[i]));
}

// Puts the alias, given with its dot, before every column: for X and Y with "A." the text is
// "A.X,A.Y".
QString rivalFields(const QString& alias) {
    return alias + TradeRivalColumns().join(u',' + alias);
}

// The outer join keeps rivals without an issuer. The statement ends inside its where clause, so a
// further condition such as the one set in DoBeforeQuery can be appended with " and". The constant
// flags stand in for review columns that TTRADERIVAL rows do not have.
QString listSelect() {
    return QStringLiteral(" select ") + rivalFields(QStringLiteral("A.")) +
           QStringLiteral(",B.VC_ISSUER_NAME,0 ISCHECK,'正常' vc_input_flag,'正常' vc_check_flag "
                          "from TTRADERIVAL A, TISSUER B where A.L_ISSUER_ID = B.L_ISSUER_ID(+) ");
}

// The formatted review dates and times go under VC_ names: a field named L_ is read as an integer.
QString checkSelect() {
    // Joins each review row to its tcheck entry by l_input_no. ISCHECK is 0 while the entry is
    // pending (c_check_flag '1') and 2 once it is decided, so the value 1 is left for a tick. The
    // operator joins are outer ones, because a pending entry has no checking operator yet and
    // would otherwise drop out of the list.
    return QStringLiteral(" select ") + rivalFields(QStringLiteral("A.")) +
           QStringLiteral(",B.VC_ISSUER_NAME,decode(checktable.c_check_flag,'1',0,2) ischeck ,") +
           ReviewFlagWords(QStringLiteral("checktable.c_check_flag"), QStringLiteral("checktable.c_input_flag")) +
           QStringLiteral(",inputop.vc_operator_name INPUTOPERATORNAME,"
                          "checkop.vc_operator_name CHECKOPERATORNAME,") +
           CheckDateSQL(QStringLiteral("checktable.l_input_date")) + QStringLiteral(" VC_INPUT_DATE,") +
           CheckTimeSQL(QStringLiteral("checktable.l_input_time")) + QStringLiteral(" VC_INPUT_TIME,") +
           CheckDateSQL(QStringLiteral("checktable.l_check_date")) + QStringLiteral(" VC_CHECK_DATE,") +
           CheckTimeSQL(QStringLiteral("checktable.l_check_time")) +
           QStringLiteral(" VC_CHECK_TIME,checktable.l_input_no,checktable.c_input_flag,checktable.c_check_flag,"
                          "checktable.l_input_operator,checktable.l_check_operator "
                          "from TCHECKTRADERIVAL A, TISSUER B, toperator inputop, toperator checkop, "
                          "tcheck checktable where A.L_ISSUER_ID = B.L_ISSUER_ID(+) "
                          "and A.l_input_no = checktable.l_input_no "
                          "and checktable.l_input_operator = inputop.l_operator_no(+) "
                          "and checktable.l_check_operator = checkop.l_operator_no(+) ");
}

// Both grids share these columns. The flag only moves the composite rating: before the outer and
// inside ratings in the review list, after them in the rival list.
QList<TColumnEh> rivalColumns(bool appraiseFirst) {
    QList<TColumnEh> columns = {
        GridColumn(u"交易对手序号", "L_RIVAL_ID", 80),   GridColumn(u"交易对手编号", "VC_RIVAL_CODE", 90),
        GridColumn(u"交易对手名称", "VC_NAME", 140),     GridColumn(u"交易对手全称", "VC_ALL_NAME", 180),
        GridColumn(u"业务类型", "VC_MARKET_TYPES", 480), GridColumn(u"对手类型", "C_RIVAL_TYPE", 70)};
    const QList<TColumnEh> ratings = {GridColumn(u"外部评级", "C_OUTER_APPRAISE", 70),
                                      GridColumn(u"内部评级", "C_INSIDE_APPRAISE", 70)};
    const TColumnEh composite = GridColumn(u"综合评级", "C_APPRAISE", 70);
    if (appraiseFirst) {
        columns << composite << ratings;
    } else {
        columns << ratings << composite;
    }
    columns << GridColumn(u"银行总行", "L_BANKHEAD_ID", 120) << GridColumn(u"银行间ID", "L_BANK_ID", 80)
            << GridColumn(u"银行间机构代码", "VC_PARTY_CODE", 100)
            << GridColumn(u"资本金", "EN_CAPITAL", 110).aligned(1)
            << GridColumn(u"总资产", "EN_TOTAL_ASSET", 110).aligned(1)
            << GridColumn(u"净资产", "EN_NET_ASSET", 110).aligned(1) << GridColumn(u"地址", "VC_ADDRESS", 140)
            << GridColumn(u"联系人", "VC_LINKMAN", 70) << GridColumn(u"电话", "VC_PHONE", 90)
            << GridColumn(u"传真", "VC_FAX", 90) << GridColumn(u"对手分类", "C_TRADE_CLASS", 70)
            << GridColumn(u"中债登托管帐号", "VC_BANK_ACCOUNT", 110)
            << GridColumn(u"中债登托管帐号简称", "VC_BANK_NAME", 120)
            << GridColumn(u"上清所托管帐号", "VC_SHCLEARING_ACCOUNT", 110)
            << GridColumn(u"上清所托管帐号简称", "VC_SHCLEARING_NAME", 120)
            << GridColumn(u"中债登DVP资格", "C_CHINABOND_DVP", 90)
            << GridColumn(u"上清所DVP资格", "C_SHCLEARING_DVP", 90) << GridColumn(u"关联发行人", "VC_ISSUER_NAME", 120)
            << GridColumn(u"机构主从类型", "C_ORGMASTERORSLAVE", 90)
            << GridColumn(u"主机构序号", "L_MASTERORG_RIVAL_ID", 80)
            << GridColumn(u"上级机构银行间ID", "L_UPPER_BANK_ID", 110)
            << GridColumn(u"上级机构名称", "VC_UPPER_BANK_NAME", 140) << GridColumn(u"备注", "VC_SUMMARY", 120)
            << GridColumn(u"固定收益交易商代码", "VC_FIXED_ID", 120);
    return columns;
}

QList<TColumnEh> listColumns() {
    return rivalColumns(false) << GridColumn(u"操作类型", "VC_INPUT_FLAG", 70)
                               << GridColumn(u"复核状态", "VC_CHECK_FLAG", 70);
}

QList<TColumnEh> checkColumns() {
    // The tick column and the two state columns lead here, whereas the rival list has its state
    // columns at the end.
    QList<TColumnEh> columns = {GridColumn(u"批量复核", "ISCHECK", 60), GridColumn(u"操作类型", "VC_INPUT_FLAG", 70),
                                GridColumn(u"复核状态", "VC_CHECK_FLAG", 70)};
    columns << rivalColumns(true) << GridColumn(u"录入操作员", "INPUTOPERATORNAME", 80)
            << GridColumn(u"录入日期", "VC_INPUT_DATE", 80) << GridColumn(u"录入时间", "VC_INPUT_TIME", 70)
            << GridColumn(u"复核操作员", "CHECKOPERATORNAME", 80) << GridColumn(u"复核日期", "VC_CHECK_DATE", 80)
            << GridColumn(u"复核时间", "VC_CHECK_TIME", 70);
    return columns;
}

TSQLParam rivalTable() {
    // The key is passed on its own and the first column is cut from the rest, so L_RIVAL_ID must
    // stay first in TradeRivalColumns.
    TSQLParam table =
        DescribeTable(QStringLiteral("TTRADERIVAL"), {QStringLiteral("L_RIVAL_ID")}, TradeRivalColumns().mid(1));
    // A cancelled rival stays in the table with status "2". The default filter, the red drawing
    // and the restore all depend on this value.
    table.StatusField = QStringLiteral("C_STATUS");
    table.CancelValue = QStringLiteral("2");
    return table;
}

TListFrameDescription description() {
    // The template gets everything specific to rivals through this record. The log kind 5 is also
    // the one the commands pass to WriteOperateLog, so it must change in both places.
    return {
        .name = QStringLiteral("fmTradeRivalMgnt"),
        .listSQL = listSelect(),
        .checkSQL = checkSelect(),
        .table = rivalTable(),
        .columns = listColumns(),
        .checkColumns = checkColumns(),
        .fieldTexts = TradeRivalFieldTexts(),
        .dialogs = TemplateDialogs<TfrmTradeRivalProcessDlg, TfrmTradeRivalQueryDlg>(),
        .caption = QStringLiteral("交易对手"),
        .orderBy = QStringLiteral(" order by L_RIVAL_ID"),
        .reviewParameter = 60041,
        .logKind = 5,
        .titleLayoutMenu = true,
        .omittedButtons = {&TfmTradeRivalMgntFrame::btnBaseCopy},
    };
}

} // namespace

// The constructor passes earlier members on as parents: pnlTraders to pgcTraders, pgcTraders to
// both trader frames, and pmselect makes its own actions. C++ initialises members in the order of
// their declaration, so the class must declare them in this order too.
MAVU_REGISTER_FRAME(TfmTradeRivalMgntFrame)

TfmTradeRivalMgntFrame::TfmTradeRivalMgntFrame(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()), chkShowLogout(new QCheckBox(QStringLiteral("显示已注销"), this)),
      btnSync(NewBarButton(tbrExtraBtn, QStringLiteral("btnSync"), QStringLiteral("同步内部交易对手"))),
      btnImport(NewBarButton(tbrExtraBtn, QStringLiteral("btnImport"), QStringLiteral(" 导入(&I) "))),
      pmselect(new QMenu(this)), mniSelectAll(pmselect->addAction(QStringLiteral("全选"))),
      mniNotSelect(pmselect->addAction(QStringLiteral("反选"))),
      mniNoneSelect(pmselect->addAction(QStringLiteral("全不选"))), pnlTraders(new QWidget(this)),
      pgcTraders(new QTabWidget(pnlTraders)), fmRivalTraders(new TfmRivalTradersMgnt(pgcTraders)),
      fmStockRivalTraders(new TStockRivalTradersFrame(pgcTraders)) {
    chkShowLogout->setObjectName(QStringLiteral("chkShowLogout"));
    chkShowLogout->setStyleSheet(QStringLiteral("color: red;"));
    tabInfo->layout()->addWidget(chkShowLogout);
    pmselect->setObjectName(QStringLiteral("pmselect"));
    // Deleting and cancelling several rivals at once depends on this; selectedRows reads the
    // result.
    dbgridEhInfo->setMultiSelect(true);
    dbgridEhChkInfo->setPopupMenu(pmselect);
    buildTraderPanel();
    connectCommands();
}

// Lays out the panel below the list but adds no pages to it. Which trader frames become pages
// depends on system parameters and is settled in DoInit.
void TfmTradeRivalMgntFrame::buildTraderPanel() {
    pnlTraders->setObjectName(QStringLiteral("pnlTraders"));
    pgcTraders->setObjectName(QStringLiteral("pgcTraders"));
    fmRivalTraders->setObjectName(QStringLiteral("fmRivalTraders"));
    fmStockRivalTraders->setObjectName(QStringLiteral("fmStockRivalTraders"));
    auto* layout = new QVBoxLayout(pnlTraders);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pgcTraders);
    pnlTraders->setMinimumHeight(180);
    tabInfo->layout()->addWidget(pnlTraders);
}

// Hands the current rival's number to the trader pages, or an empty one when the list has no rows,
// so they do not go on showing the traders of an earlier rival.
void TfmTradeRivalMgntFrame::followRival() {
    const bool rows = queryInfo->Active() && !queryInfo->IsEmpty();
    const QString rival = rows ? queryInfo->FieldByName(QStringLiteral("L_RIVAL_ID"))->AsString() : QString();
    for (TRivalTradersFrameBase* traders :
         std::initializer_list<TRivalTradersFrameBase*>{fmRivalTraders, fmStockRivalTraders}) {
        // Frames that are not pages were never initialised and are passed over. The comparison
        // spares a second load when a query and a scroll both report the same rival.
        if (pgcTraders->indexOf(traders) >= 0 && traders->RivalId() != rival) {
            traders->SetRivalId(rival);
        }
    }
}

TfmTradeRivalMgntFrame::~TfmTradeRivalMgntFrame() = default;

// Replaces the template's handlers by those of this class and connects the tick menu, the page
// changes and the grid events. Handlers wrapped in reported share one treatment of errors.
void TfmTradeRivalMgntFrame::connectCommands() {
    const std::pair<QToolButton*, void (TfmTradeRivalMgntFrame::*)()> buttons[] = {
        {btnModify, &TfmTradeRivalMgntFrame::btnModifyClick}, {btnDelete, &TfmTradeRivalMgntFrame::btnDeleteClick},
        {btnLogout, &TfmTradeRivalMgntFrame::btnLogoutClick}, {btnCheck, &TfmTradeRivalMgntFrame::btnCheckClick},
        {btnSync, &TfmTradeRivalMgntFrame::btnSyncClick},     {btnImport, &TfmTradeRivalMgntFrame::btnImportClick}};
    for (const auto& [button, handler] : buttons) {
        // The template's connection to this frame has to go first, or one click would run both its
        // handler and the one below.
        disconnect(button, &QToolButton::clicked, this, nullptr);
        connect(button, &QToolButton::clicked, this, reported([this, handler] { (this->*handler)(); }));
    }
    // Mind the order of the actions: all, none, invert. mniNoneSelect is "全不选" and mniNotSelect is
    // "反选", so swapping the similar names would swap the commands.
    ConnectTickMenu(this, mniSelectAll, mniNoneSelect, mniNotSelect,
                    [this](int (*change)(int)) { changeMarks(change); });
    connect(chkShowLogout, &QCheckBox::toggled, this, reported([this] { RefreshQuery(); }));
    connect(pgClient, &QTabWidget::currentChanged, this, &TfmTradeRivalMgntFrame::pgClientChangeOwn);
    connect(pgcTraders, &QTabWidget::currentChanged, this, [this] {
        captionTraders();
        syncContainer();
    });
    // Here too the earlier connection is dropped, so that a double-click starts one decision and
    // not two.
    disconnect(dbgridEhChkInfo, &QAbstractItemView::doubleClicked, this, nullptr);
    connect(dbgridEhChkInfo, &QAbstractItemView::doubleClicked, this, reported([this] { dbgridEhChkInfoDblClick(); }));
    dbgridEhChkInfo->OnCellClick = [this](int column) { dbgridEhChkInfoCellClick(column); };
    dbgridEhInfo->OnMouseDown = nullptr;
    // The clicked signal comes with the release of the mouse, when the selection already includes
    // the row just clicked.
    connect(dbgridEhInfo, &QAbstractItemView::clicked, this, reported([this] { dbgridEhInfoMouseUp(); }));
    // Moving by keyboard or by code sends no click, so the buttons and traders follow the
    // dataset's scrolling as well.
    connect(queryInfo, &TQmDataSet::scrolled, this, [this] {
        enableByCurrentRow();
        followRival();
    });
    // A cancelled rival is drawn in red, read from its record since the status has no column.
    dbgridEhInfo->OnGetCellParams = [this](int, int row, QFont&, QColor&, QColor& text) {
        // Cells are drawn for rows other than the current one, so the status is read by record and
        // the cursor stays where it is. A closed query or a missing field leaves the colour
        // unchanged.
        const TField* status = queryInfo->Active() ? queryInfo->FindField(QStringLiteral("C_STATUS")) : nullptr;
        if (status && queryInfo->RecordText(dbgridEhInfo->model().recordOfRow(row), status->Index()) == u"2") {
            text = Qt::red;
        }
    };
}

// The template is initialised first, so the settings made here override its own.
void TfmTradeRivalMgntFrame::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // The box stays off until a query of the rival list has brought rows; DoAfterQuery switches it
    // on.
    chkShowLogout->setEnabled(false);
    // Each digit is one right: 1 add, 2 review, 3 modify, 4 delete, 5 cancel and restore, 6
    // import.
    m_rights = MenuRight().GetExtraRight(kMenu);
    CanEdit = true;
    CanCheck = hasRight('2');
    ConfirmDelete = true;
    RefreshOnShow = false;
    UsePaging = true;
    btnAdd->setEnabled(hasRight('1'));
    btnModify->setEnabled(hasRight('3'));
    btnDelete->setEnabled(hasRight('4'));
    btnLogout->setEnabled(hasRight('5'));
    btnImport->setEnabled(hasRight('6'));
    btnSync->setVisible(GetSysParameter(60620, false));
    CheckedCount = 0;
    const auto anyOn = [](std::initializer_list<int> parameters) {
        return std::any_of(parameters.begin(), parameters.end(), [](int p) { return GetSysParameter(p, false); });
    };
    // One parameter of a group is enough for its page, and 61230 is in both groups, so it alone
    // brings up both pages. Each frame is initialised before it is added.
    if (anyOn({60724, 61230})) {
        fmRivalTraders->InitFrame(params);
        pgcTraders->addTab(fmRivalTraders, QStringLiteral("银行间交易员信息"));
    }
    if (anyOn({40418, 40419, 61230, 61445})) {
        fmStockRivalTraders->InitFrame(params);
        pgcTraders->addTab(fmStockRivalTraders, QStringLiteral("交易所交易员信息"));
    }
    // Both frames are children of the tab widget even when they are not pages, so one that was not
    // added has to be hidden or it would show on top of the pages.
    fmRivalTraders->setVisible(pgcTraders->indexOf(fmRivalTraders) >= 0);
    fmStockRivalTraders->setVisible(pgcTraders->indexOf(fmStockRivalTraders) >= 0);
    pnlTraders->setVisible(pgcTraders->count() > 0);
    captionTraders();
}

// Deals out the access keys anew whenever the page or the trader tab changes. A trader frame has
// its keys only while it is the current tab on the list page; otherwise it gets the plain
// captions.
void TfmTradeRivalMgntFrame::captionTraders() {
    const bool listPage = pgClient->currentIndex() == 0;
    const std::pair<TRivalTradersFrameBase*, const TTraderCaptions*> frames[] = {
        {fmRivalTraders, &kInterbankCaptions}, {fmStockRivalTraders, &kExchangeCaptions}};
    for (const auto& [traders, captions] : frames) {
        const bool shown = listPage && pgcTraders->currentWidget() == traders;
        SetTraderCaptions(traders, shown ? *captions : kPlainCaptions);
    }
    // The list's own keys clash with the interbank set but not with the exchange set, so they are
    // given only beside the exchange traders. With no trader page at all currentWidget is null and
    // the plain captions are used.
    const bool exchangeShown = listPage && pgcTraders->currentWidget() == fmStockRivalTraders;
    SetTraderCaptions(this, exchangeShown ? kListCaptions : kPlainListCaptions);
}

bool TfmTradeRivalMgntFrame::hasRight(char digit) const {
    return m_rights.contains(QLatin1Char(digit));
}

// Narrows the rival list to status '1' unless the box asks for cancelled rivals too. A query of
// the review list leaves the condition as it was.
void TfmTradeRivalMgntFrame::DoBeforeQuery() {
    if (ListMode == u"1") {
        ListExtraWhere = chkShowLogout->isChecked() ? QString() : QStringLiteral(" and c_status = '1' ");
    }
}

// Runs for both lists. The box is only ever switched on here, so it can still be cleared when a
// later query finds nothing.
void TfmTradeRivalMgntFrame::DoAfterQuery() {
    if (ListMode == u"1" && queryInfo->Active() && !queryInfo->IsEmpty()) {
        chkShowLogout->setEnabled(true);
    }
    enableByCurrentRow();
    followRival();
    CheckedCount = 0;
}

// Sets the buttons from the current row alone; a click in the grid later refines this for the
// whole selection.
void TfmTradeRivalMgntFrame::enableByCurrentRow() {
    const bool rows = queryInfo->Active() && !queryInfo->IsEmpty();
    // A negative number rules out deleting and cancelling, as does an empty list: -5 switches both
    // off, 0 leaves them to the rights. Adding and modifying depend on the rights only.
    const bool positive = rows && queryInfo->FieldByName(QStringLiteral("L_RIVAL_ID"))->AsInteger() >= 0;
    btnDelete->setEnabled(positive && hasRight('4'));
    btnLogout->setEnabled(positive && hasRight('5'));
    btnModify->setEnabled(hasRight('3'));
    btnAdd->setEnabled(hasRight('1'));
    syncContainer();
}

// The row numbers are used as record numbers for setRecNo. Sorting them makes the names and tips
// appear in list order, not in the order of the clicks.
QList<int> TfmTradeRivalMgntFrame::selectedRows() const {
    QList<int> rows = dbgridEhInfo->SelectedRows();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Collects number and status of every selected rival and lets SelectionButtons decide which
// commands fit them. The review list is left out.
void TfmTradeRivalMgntFrame::dbgridEhInfoMouseUp() {
    if (ListMode != u"1" || !queryInfo->Active()) {
        return;
    }
    const int current = queryInfo->RecNo();
    QList<TRivalMark> marks;
    for (int row : selectedRows()) {
        queryInfo->setRecNo(row);
        marks.append({queryInfo->FieldByName(QStringLiteral("L_RIVAL_ID"))->AsInteger(),
                      queryInfo->FieldByName(QStringLiteral("C_STATUS"))->AsString() == u"2"});
    }
    // RecNo is not positive when there was no current record, and then there is no place to return
    // to.
    if (current > 0) {
        queryInfo->setRecNo(current);
    }
    // The states are set after the cursor is back, so a scroll during the loop cannot overwrite
    // them through enableByCurrentRow.
    const TSelectionButtons buttons = SelectionButtons(marks, queryInfo->IsEmpty(), hasRight('4'), hasRight('5'));
    btnDelete->setEnabled(buttons.DeleteOn);
    btnLogout->setEnabled(buttons.CancelOn);
    // Keep leaves the caption as it was. The other two values change what the next click does,
    // since btnLogoutClick reads the caption.
    if (buttons.Caption != TSelectionButtons::Keep) {
        btnLogout->setText(buttons.Caption == TSelectionButtons::Restore ? QStringLiteral(" 恢复(&R) ")
                                                                         : QStringLiteral(" 注销(&L) "));
    }
    syncContainer();
}

// The synchronisation belongs to the list page, so its button needs both that page and parameter
// 60620.
void TfmTradeRivalMgntFrame::pgClientChangeOwn() {
    const bool list = pgClient->currentIndex() == 0;
    btnSync->setVisible(list && GetSysParameter(60620, false));
    captionTraders();
    syncContainer();
    CheckedCount = 0;
}

// With review on, a change is an entry in the review list, so the number is taken from that list's
// current row; otherwise from the rival list. Without a row it is empty.
QString TfmTradeRivalMgntFrame::changedNumber() const {
    TQMQuery* row = ReviewOn ? queryChkInfo : queryInfo;
    return row->Active() && !row->IsEmpty() ? row->FieldByName(QStringLiteral("L_RIVAL_ID"))->AsString() : QString();
}

// Without review the number comes from the key of the new record, so it does not depend on where
// the list's cursor stands. The message kinds are 1 for an add, 2 for a delete and 3 for a change.
void TfmTradeRivalMgntFrame::DoAfterAdd(const QString& key) {
    const QString number = ReviewOn ? changedNumber() : KeyTextValue(key, QStringLiteral("L_RIVAL_ID"));
    SysSendMsg(QStringLiteral("TTradeRival|") + number, 1);
}

void TfmTradeRivalMgntFrame::DoAfterModify(const QString&) {
    SysSendMsg(QStringLiteral("TTradeRival|") + changedNumber(), 3);
}

void TfmTradeRivalMgntFrame::DoAfterDelete() {
    SysSendMsg(QStringLiteral("TTradeRival|") + changedNumber(), 2);
}

// Reported as a change and not as a delete: a cancelled rival keeps its row and only its status
// differs.
void TfmTradeRivalMgntFrame::DoAfterLogout() {
    SysSendMsg(QStringLiteral("TTradeRival|") + changedNumber(), 3);
}

// Makes the frame ready for use inside another window: initialise, place, then query. The owner
// may be null, and the frame is then placed in no layout.
QWidget* CreateTradeRivalFrame(QWidget* owner) {
    auto* frame = new TfmTradeRivalMgntFrame(owner);
    frame->InitFrame(QString());
    if (owner) {
        // Only an owner without a layout gets a new one, with no margins; an existing layout keeps
        // its own.
        if (!owner->layout()) {
            new QVBoxLayout(owner);
            owner->layout()->setContentsMargins(0, 0, 0, 0);
        }
        owner->layout()->addWidget(frame);
    }
    frame->pnlClose->setVisible(false);
    frame->pnlCloseMain->setFixedWidth(102);
    frame->RefreshQuery();
    int width = 0;
    // isVisibleTo asks whether a button would show together with the frame, which works before the
    // frame itself is on screen, when isVisible would be false for all. A hidden button adds 0 to
    // the width.
    for (QToolButton* button : {frame->btnAdd, frame->btnModify, frame->btnDelete, frame->btnLogout, frame->btnCheck,
                                frame->btnBaseCopy, frame->btnSync, frame->btnImport}) {
        width += button->isVisibleTo(frame) ? button->sizeHint().width() : 0;
    }
    // The minimum is the sum of the buttons' preferred widths, so the toolbar is not squeezed
    // below what its visible buttons need.
    frame->tbrOtherBtn->setMinimumWidth(width);
    return frame;
}
