/*
 * Runs the currency exchange window with three tabs: balances from which an exchange is started,
 * records to review, and a record query. Construction builds the pages, wires the handlers and
 * then lets FormCreate apply rights and load the first tab. The other tabs run their query when
 * first opened, and printing, export, refresh and the SQL display act on whichever tab is current.
 * The review and query grids share one set of columns and display rules. ExchangeBusiness is the
 * entry that takes the menu code out of its parameter and creates the window.
 */
#include "holdings/cash/exchange/ExchangeMg.h"

#include <memory>

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/cash/display/CashDisplayTexts.h"
#include "holdings/cash/display/CashWidgets.h"
#include "holdings/cash/exchange/ExchangeMoneyDlg.h"
#include "holdings/cash/exchange/ShowAssetDay.h"
#include "holdings/dialogs/ExchangeSearch.h"
#include "holdings/dialogs/NamedControl.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Rights.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The menu code of the last opened window, kept for the module's life.
QString g_menuNo;

// Column set of both record grids. The fund word is read while the list is built, so the caption
// needs no later replacement.
QList<TColumnEh> RecordColumns() {
    const auto amount = [](const char16_t* caption, const char* field) {
        return GridColumn(caption, field, 100).aligned(1);
    };
    return {GridColumn(u"发生日期", "L_DATE", 80),
            GridColumn(u"时间", "L_TIME", 70),
            GridColumn(u"操作员", "VC_OPERATOR_NAME", 70),
            GridColumn(u"业务类型", "VC_BUSIN_NAME", 110),
            GridColumn(GetFundCaption() + QStringLiteral("名称"), "VC_FUND_NAME", 120),
            GridColumn(u"资产单元", "VC_ASSET_NAME", 120),
            GridColumn(u"源币种", "VC_SRC_CUR_NAME", 60),
            GridColumn(u"目标币种", "VC_DES_CUR_NAME", 60),
            GridColumn(u"单位数量", "L_UNIT_AMOUNT", 60).aligned(1),
            GridColumn(u"兑换汇率", "EN_EXCHANGE_PRICE", 90).aligned(1),
            amount(u"兑换金额", "EN_SOURCE_BALANCE"),
            amount(u"目标金额", "EN_TARGET_BALANCE"),
            amount(u"手续费", "EN_FEE"),
            GridColumn(u"备注", "VC_MEMO", 150),
            GridColumn(u"复核状态", "VC_CHECK_FLAG", 70),
            GridColumn(u"复核操作员", "VC_CHECK_OP_NAME", 70),
            GridColumn(u"复核日期", "L_CHECK_DATE", 80),
            GridColumn(u"复核时间", "L_CHECK_TIME", 70),
            GridColumn(u"复核备注", "VC_CHECK_MEMO", 150)};
}

/// The name of a cached row by the id in another field of the row; empty for an empty or zero id.
template <typename Name> TFieldText NameBy(const char* idField, Name name) {
    // The rule keeps the bare pointer idField and outlives this call, so pass a string literal.
    // The cell's own text is ignored; only the id in the other field counts.
    return [idField, name](const QString&, const TRowField& row) {
        const int id = row(QString::fromLatin1(idField)).toInt();
        return id == 0 ? QString() : name(id);
    };
}

// Keys are in lower case although the columns spell their fields in upper case. The name rules
// need the id fields l_fund_id, l_asset_id, l_operator_no and l_check_operator in the row, even
// though no column shows them.
TFieldTexts RecordTexts() {
    TFieldTexts texts;
    for (const char* field : {"l_date", "l_check_date"}) {
        texts.insert(QString::fromLatin1(field), cashtexts::DateText());
    }
    for (const char* field : {"l_time", "l_check_time"}) {
        texts.insert(QString::fromLatin1(field), cashtexts::TimeText());
    }
    for (const char* field : {"en_source_balance", "en_target_balance", "en_fee"}) {
        texts.insert(QString::fromLatin1(field), cashtexts::AmountText());
    }
    texts.insert(QStringLiteral("vc_fund_name"),
                 NameBy("l_fund_id", [](int id) { return FundInfoA(id).vc_fund_name; }));
    texts.insert(QStringLiteral("vc_asset_name"),
                 NameBy("l_asset_id", [](int id) { return AssetA(id).vc_asset_name; }));
    texts.insert(QStringLiteral("vc_operator_name"),
                 NameBy("l_operator_no", [](int id) { return OperatorA(id).vc_operator_name; }));
    texts.insert(QStringLiteral("vc_check_op_name"),
                 NameBy("l_check_operator", [](int id) { return OperatorA(id).vc_operator_name; }));
    return texts;
}

// The tab index follows the order of these calls, which printGrid and exportGrid depend on.
QWidget* Page(QTabWidget* tabs, const char* name, const QString& caption) {
    QWidget* page = NamedWidget(name, tabs);
    tabs->addTab(page, caption);
    return page;
}

} // namespace

// The order matters: connectHandlers needs the widgets from buildPages, and FormCreate already
// runs the first query, which the handlers must be ready for.
TfrExchangeMg::TfrExchangeMg(QWidget* owner, const QString& menuNo) : TQMForm(owner), m_menuNo(menuNo) {
    setObjectName(QStringLiteral("frExchangeMg"));
    setWindowTitle(QStringLiteral("管理"));
    buildPages();
    connectHandlers();
    resize(1100, 600);
    FormCreate();
}

TfrExchangeMg::~TfrExchangeMg() = default;

void TfrExchangeMg::buildPages() {
    pg1 = new QTabWidget(this);
    pg1->setObjectName(QStringLiteral("pg1"));
    ts1 = Page(pg1, "ts1", QStringLiteral("外币兑换"));
    ts2 = Page(pg1, "ts2", QStringLiteral("外币兑换复核"));
    ts3 = Page(pg1, "ts3", QStringLiteral("外币兑换查询"));
    // The balance page brings its own grid and query; this window reaches them as dbehShow and
    // qryShow.
    frmAssetDay = new TfrmShowAssetDay(ts1);
    btnExchange = NamedButton("btnExchange", QStringLiteral("兑换"), ts1);
    btnSearch = NamedButton("btnSearch", QStringLiteral("查询"), ts1);
    btnRefresh = NamedButton("btnRefresh", QStringLiteral("刷新"), ts1);
    btnPrint = NamedButton("btnPrint", QStringLiteral("打印"), ts1);
    btnExport = NamedButton("btnExport", QStringLiteral("导出"), ts1);
    lytbtn1 = NamedLayoutButton("lytbtn1", ts1);
    auto* page1 = new QVBoxLayout(ts1);
    page1->addLayout(ToolRow({btnExchange, btnSearch, btnRefresh, btnPrint, btnExport, lytbtn1}));
    page1->addWidget(frmAssetDay, 1);

    qryChk = NamedQuery("qryChk", this);
    dbeh2 = NamedGrid("dbeh2", ts2, qryChk);
    btnChk = NamedButton("btnChk", QStringLiteral("复核通过"), ts2);
    btnRef = NamedButton("btnRef", QStringLiteral("复核拒绝"), ts2);
    btnDel = NamedButton("btnDel", QStringLiteral("删除"), ts2);
    btnChkSearch = NamedButton("btnChkSearch", QStringLiteral("查询"), ts2);
    btnChkRefresh = NamedButton("btnChkRefresh", QStringLiteral("刷新"), ts2);
    btnChkPrint = NamedButton("btnChkPrint", QStringLiteral("打印"), ts2);
    btnChkExport = NamedButton("btnChkExport", QStringLiteral("导出"), ts2);
    lytbtn2 = NamedLayoutButton("lytbtn2", ts2);
    auto* page2 = new QVBoxLayout(ts2);
    page2->addLayout(
        ToolRow({btnChk, btnRef, btnDel, btnChkSearch, btnChkRefresh, btnChkPrint, btnChkExport, lytbtn2}));
    page2->addWidget(dbeh2, 1);

    qrySh = NamedQuery("qrySh", this);
    dbeh3 = NamedGrid("dbeh3", ts3, qrySh);
    btnShSearch = NamedButton("btnShSearch", QStringLiteral("查询"), ts3);
    btnShRefresh = NamedButton("btnShRefresh", QStringLiteral("刷新"), ts3);
    btnShPrint = NamedButton("btnShPrint", QStringLiteral("打印"), ts3);
    btnShExport = NamedButton("btnShExport", QStringLiteral("导出"), ts3);
    lytbtn3 = NamedLayoutButton("lytbtn3", ts3);
    auto* page3 = new QVBoxLayout(ts3);
    page3->addLayout(ToolRow({btnShSearch, btnShRefresh, btnShPrint, btnShExport, lytbtn3}));
    page3->addWidget(dbeh3, 1);

    for (TDBGridEh* grid : {dbeh2, dbeh3}) {
        grid->setColumns(RecordColumns());
        grid->model().setFieldTexts(RecordTexts());
    }
    // The two record grids colour their rows through the same function and differ only in the
    // flag, true for the review list and false for the query.
    dbeh2->OnGetCellParams = [this](int, int row, QFont&, QColor&, QColor& text) {
        ReviewRowColour(GridRowFields(dbeh2, row), true, text);
    };
    dbeh3->OnGetCellParams = [this](int, int row, QFont&, QColor&, QColor& text) {
        ReviewRowColour(GridRowFields(dbeh3, row), false, text);
    };
    // Each grid is registered under a name of its own, so the three layouts stay apart. This has
    // to happen before FormCreate calls LoadDefaultLayouts.
    lytbtn1->AddDBGridEh(frmAssetDay->dbehShow, QStringLiteral("AssetShowDisplay"), QStringLiteral("ExchangeMg"));
    lytbtn2->AddDBGridEh(dbeh2, QStringLiteral("ExchangeChk"), QStringLiteral("ExchangeMg"));
    lytbtn3->AddDBGridEh(dbeh3, QStringLiteral("ExchangeOperSearch"), QStringLiteral("ExchangeMg"));
    for (TLayoutBtn* button : {lytbtn1, lytbtn2, lytbtn3}) {
        button->HiddenFields = QStringLiteral("vc_currency_no|en_local_asset");
    }
    act1 = NamedShortcut("act1", Qt::CTRL | Qt::ALT | Qt::Key_P, this);
    act2 = NamedShortcut("act2", Qt::Key_F5, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pg1);
}

void TfrExchangeMg::connectHandlers() {
    connect(btnExchange, &QPushButton::clicked, this, reported([this] { btnExchangeClick(); }));
    connect(btnSearch, &QPushButton::clicked, this, reported([this] { frmAssetDay->QueryAssetDay(true); }));
    connect(btnRefresh, &QPushButton::clicked, this, reported([this] { frmAssetDay->ReopenQuery(); }));
    // One handler serves the print buttons of all tabs and one the export buttons; both find their
    // grid through the current tab, not through the button pressed.
    for (QPushButton* button : {btnPrint, btnChkPrint, btnShPrint}) {
        connect(button, &QPushButton::clicked, this, reported([this] { printGrid(); }));
    }
    for (QPushButton* button : {btnExport, btnChkExport, btnShExport}) {
        connect(button, &QPushButton::clicked, this, reported([this] { exportGrid(); }));
    }
    connect(btnChk, &QPushButton::clicked, this, reported([this] { btnChkClick(); }));
    connect(btnRef, &QPushButton::clicked, this, reported([this] { btnRefClick(); }));
    connect(btnDel, &QPushButton::clicked, this, reported([this] { btnDelClick(); }));
    // QueryChk and QuerySh get true from the search buttons and false from refresh, F5 and the
    // first opening of a tab.
    connect(btnChkSearch, &QPushButton::clicked, this, reported([this] { QueryChk(true); }));
    connect(btnChkRefresh, &QPushButton::clicked, this, reported([this] { QueryChk(false); }));
    connect(btnShSearch, &QPushButton::clicked, this, reported([this] { QuerySh(true); }));
    connect(btnShRefresh, &QPushButton::clicked, this, reported([this] { QuerySh(false); }));
    // Moving the cursor and changing the data both lead to the same handler, so it also runs when
    // a new result arrives without a cursor move.
    connect(qryChk, &TQmDataSet::scrolled, this, [this] { qryChkAfterScroll(); });
    connect(qryChk, &TQmDataSet::dataChanged, this, [this] { qryChkAfterScroll(); });
    connect(act1, &QAction::triggered, this, reported([this] { showActiveSQL(); }));
    connect(act2, &QAction::triggered, this, reported([this] { refreshActivePage(); }));
}

void TfrExchangeMg::FormCreate() {
    for (TLayoutBtn* button : {lytbtn1, lytbtn2, lytbtn3}) {
        button->LoadDefaultLayouts();
    }
    // Set before pg1Change below, which runs the first balance query.
    frmAssetDay->SetMultiCurrencyMode(1);
    const QString extra = MenuRight().GetExtraRight(m_menuNo);
    // Rights are single characters anywhere in the text: '1' allows exchanging, '2' allows
    // reviewing and deleting. A text of "2" leaves btnExchange disabled and enables the three
    // review buttons.
    m_canExchange = extra.contains(u'1');
    m_canCheck = extra.contains(u'2');
    btnExchange->setEnabled(m_canExchange);
    for (QPushButton* button : {btnChk, btnRef, btnDel}) {
        button->setEnabled(m_canCheck);
    }
    pg1->setCurrentWidget(ts1);
    // Called by hand for the first tab, since currentChanged is connected only afterwards.
    // Connecting earlier could start the load from setCurrentWidget as well.
    pg1Change();
    connect(pg1, &QTabWidget::currentChanged, this, reported([this] { pg1Change(); }));
    // The review tab is hidden when parameter 30220 is 0. A hidden tab keeps its index, so the
    // query tab stays at 2 and the grid arrays of printGrid and exportGrid still fit.
    pg1->setTabVisible(pg1->indexOf(ts2), GetSysParameter(30220, "0") != u"0");
    lytbtn1->SetActiveDBGridEh(frmAssetDay->dbehShow);
    lytbtn2->SetActiveDBGridEh(dbeh2);
    lytbtn3->SetActiveDBGridEh(dbeh3);
}

// Search forms outlive a single query and are released here. The pointer is cleared so that
// closing again deletes nothing twice.
void TfrExchangeMg::FormClose(TCloseAction& action) {
    TQMForm::FormClose(action);
    frmAssetDay->FreeSearchForm();
    delete m_searchForm;
    m_searchForm = nullptr;
}

// Loads a tab only while its query is not open. Coming back to a tab therefore shows the rows of
// the last query until the user refreshes.
void TfrExchangeMg::pg1Change() {
    QWidget* page = pg1->currentWidget();
    if (page == ts1 && !frmAssetDay->qryShow->Active()) {
        frmAssetDay->QueryAssetDay(false);
    } else if (page == ts2 && !qryChk->Active()) {
        QueryChk(false);
    } else if (page == ts3 && !qrySh->Active()) {
        QuerySh(false);
    }
}

// Queries the current tab again even if it is already loaded, unlike pg1Change.
void TfrExchangeMg::refreshActivePage() {
    QWidget* page = pg1->currentWidget();
    if (page == ts1) {
        frmAssetDay->ReopenQuery();
    } else if (page == ts2) {
        QueryChk(false);
    } else if (page == ts3) {
        QuerySh(false);
    }
}

void TfrExchangeMg::showActiveSQL() {
    QWidget* page = pg1->currentWidget();
    // The balance query is the fallback for every tab other than ts2 and ts3.
    const TQMQuery* query = page == ts2 ? qryChk : page == ts3 ? qrySh : frmAssetDay->qryShow;
    ShowSQL(query->SqlText(), QString());
}

void TfrExchangeMg::printGrid() {
    const int page = pg1->currentIndex();
    // Indexed by tab position, so the order must match the Page calls in buildPages. A new tab
    // needs an entry here and in exportGrid, or the index runs past the array.
    TDBGridEh* grids[] = {frmAssetDay->dbehShow, dbeh2, dbeh3};
    cashtexts::PrintGrid(grids[page], pg1->tabText(page));
}

void TfrExchangeMg::exportGrid() {
    const int page = pg1->currentIndex();
    TDBGridEh* grids[] = {frmAssetDay->dbehShow, dbeh2, dbeh3};
    // The tab caption is handed over as the name. When SaveGrid returns false no message is shown
    // from here.
    if (grids[page]->SaveGrid(pg1->tabText(page))) {
        ShowInfoBox(QStringLiteral("导出成功"));
    }
}

void TfrExchangeMg::btnExchangeClick() {
    TQMQuery* list = frmAssetDay->qryShow;
    // The dialog is preset from the current balance row. With a closed or empty list the three
    // values are empty texts, and no field is read from a query without a row.
    const bool preset = list->Active() && !list->IsEmpty();
    const auto field = [list, preset](const char* name) {
        return preset ? list->FieldByName(QLatin1String(name))->AsString().trimmed() : QString();
    };
    // The window is the dialog's parent, but the unique_ptr deletes it at the end of this method,
    // so dialogs do not pile up until the window closes.
    auto dialog = std::make_unique<TfrExchangeMoneyDlg>(this, 0, field("l_fund_id"), field("l_asset_id"),
                                                        field("vc_currency_no"));
    dialog->ShowModal();
    // Submitted() decides about the reload, not the result of ShowModal, so balances are read
    // again only after an exchange was sent.
    if (dialog->Submitted()) {
        frmAssetDay->ReopenQuery();
    }
}

QWidget* ExchangeBusiness(QWidget* owner, const QString& params) {
    // The menu code is the part before the first ';': "A;B" gives "A", and a text without ';' is
    // taken whole. Each opening overwrites g_menuNo, while the window keeps its own copy in
    // m_menuNo for the rights check.
    g_menuNo = params.contains(u';') ? SplitField(params, 0, u';') : params;
    return new TfrExchangeMg(owner, g_menuNo);
}
