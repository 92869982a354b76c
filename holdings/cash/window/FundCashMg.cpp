/*
 * Sets up the cash window, loads its pages and reacts to the host's messages. The constructor
 * builds the pages, connects the handlers and runs FormCreate, which reads settings, rights and
 * personal parameters before it opens the position page. A page change loads a list only while its
 * query is inactive, whereas a refresh runs it again regardless. An arriving message switches to
 * the review page, reloads the queue and looks for the announced operation.
 */
#include "holdings/cash/window/FundCashMg.h"

#include <initializer_list>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "common/comm/qmComm.h"
#include "common/messaging/qmMsgClient.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/cash/display/CashDisplayTexts.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/SearchFundAsset.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PageGuide.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostEvents.h"
#include "platform/memtable/Memtableex.h"
#include "platform/memtable/Rights.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"

namespace {

/// The settings read at creation with their defaults.
constexpr std::pair<int, const char*> kSettings[] = {
    {60080, "0"}, {40711, "2"}, {60169, "0"}, {60301, "0"}, {60604, "0"}, {60674, "0"},
    {60865, "0"}, {61055, "0"}, {61054, "0"}, {61029, "0"}, {61214, "0"}, {61149, "0"},
    {61155, "0"}, {30206, "0"}, {30207, "0"}, {30212, "0"}, {30215, "0"}, {30223, "0"}};

// The log text in readPersonalParams spells both keys out again, so a changed key must be changed
// there too.
const QString kConfigKey1 = QStringLiteral("FundCashMg");
const QString kConfigKey2 = QStringLiteral("mavuSysMgr.dll");

} // namespace

// The order matters: the widget pointers have no value until the pages are built, so neither
// connectHandlers nor FormCreate may come before buildPages. The message registration comes last,
// when the review page can already take an announcement.
TfrFundCashMg::TfrFundCashMg(QWidget* owner, const QString& menuNo) : TQMForm(owner), m_menuNo(menuNo) {
    setObjectName(QStringLiteral("frFundCashMg"));
    setWindowTitle(QStringLiteral("境外资金管理"));
    buildPages();
    connectHandlers();
    buildHiddenFeatures();
    resize(1200, 700);
    FormCreate();
    // The host announces each arriving request for review of a cash operation to the window (HostMessage).
    RegisterMsgWindow(this, {QStringLiteral("434")});
}

// Defined here because the header only forward-declares the classes behind the unique_ptr members,
// and their deletion needs the complete types.
TfrFundCashMg::~TfrFundCashMg() = default;

// The fallbacks of kSettings apply only while readSettings runs. A number that is not in the map
// answers "0", even 40711, whose own fallback is "2", if it is asked for too early.
QString TfrFundCashMg::Setting(int number) const {
    return m_settings.value(number, QStringLiteral("0"));
}

// Needs m_params, so readPersonalParams must have run. An item that GetItem does not fill leaves
// value empty, which is why absent and empty count alike.
QString TfrFundCashMg::PersonalParam(const QString& name, const QString& missing) const {
    QString value;
    m_params->GetItem(name, value);
    return value.isEmpty() ? missing : value;
}

void TfrFundCashMg::readSettings() {
    m_settings.clear();
    for (const auto& [number, fallback] : kSettings) {
        m_settings.insert(number, GetSysParameter(number, fallback));
    }
}

// Must run before the first pg1Change, which uses both flags and m_params. An absent parameter
// reads as "1" and switches its flag on without a log entry; only "0" switches it off.
void TfrFundCashMg::readPersonalParams() {
    m_params = std::make_unique<TqmPackage>(OpConfigure().GetOpConfigure(kConfigKey1, kConfigKey2));
    // A stored value other than "0" and "1" is reported and counts as "1".
    const auto flag = [this](const QString& name) {
        const QString value = PersonalParam(name, QStringLiteral("1"));
        if (value == u"0") {
            return false;
        }
        if (value != u"1") {
            WriteHostLog(0,
                         QStringLiteral("KEYNO1:FundCashMg;KEYNO2:mavuSysMgr.dll参数不对,操作员:") + GetLoginOperNo());
        }
        return true;
    };
    m_defaultQuery = flag(QStringLiteral("defaultquery"));
    m_reviewQuery = flag(QStringLiteral("cashop"));
}

// Settings are read first because paging, columns, tabs and the availability checker depend on
// them; the extra rights must be known before applyRights.
void TfrFundCashMg::FormCreate() {
    m_lastCashSql.clear();
    readSettings();
    m_derivatives = GetFuturesBusinessParams();
    applyPaymentOrders();
    btnChkLayout->LoadDefaultLayouts();
    btnShLayout->LoadDefaultLayouts();
    m_extraRights = MenuRight().GetExtraRight(m_menuNo);
    pgd1->Reset();
    pgd1->setPageSize(100);
    // "0", also the fallback, means one unpaged list, and the page bar disappears with the paging.
    if (Setting(61155) == u"0") {
        pgd1->setPaging(false);
        pgd1->setEnabled(false);
        pnlPage->hide();
    } else {
        pgd1->setPaging(true);
    }
    applyRights();
    m_checker = std::make_unique<TCashAvailableChecker>(Setting(60604));
    readPersonalParams();
    btnLayout->LoadDefaultLayouts();
    showColumn(dbehCash, "en_new_t0_enable", Setting(60169) == u"1");
    pg1->setCurrentWidget(tsCash);
    // currentChanged comes only when the current page really changes, so the first load is
    // requested by hand in case the window already stands on this page. Once qryCash is active, a
    // repeated call does nothing.
    pg1Change();
    bool reviewed = false;
    for (const int number : {30206, 30207, 30212, 30215, 30223}) {
        // One setting other than "0" is enough to keep the review tab; it is hidden only when all
        // five are "0".
        reviewed = reviewed || Setting(number) != u"0";
    }
    pg1->setTabVisible(pg1->indexOf(tsChk), reviewed);
    applyCounterLinkage();
    applyColumnSettings();
}

// Each right is one character of m_extraRights: "47" enables the change button and shows the tick
// column, but hides the button place for lack of 'f'.
void TfrFundCashMg::applyRights() {
    btnChange->setEnabled(m_extraRights.contains(u'7'));
    showColumn(dbehChk, "C_CHECK_BOX", m_extraRights.contains(u'4'));
    // Without 'f' the position page's buttons give up the place in front of them.
    pnlCashPlace->setVisible(m_extraRights.contains(u'f'));
}

void TfrFundCashMg::FormShow() {
    TQMForm::FormShow();
    for (int i = 0; i < ChkDetailLabels.size(); ++i) {
        // Labels and fields are paired by position, so there may not be more labels than
        // CheckDetailFields has entries.
        ChkDetailLabels[i]->setText(ReplaceFundWord(cashtexts::CheckDetailFields().at(i).label));
    }
    // The grids' titles are their columns' captions, which the form's own word replacement does not reach.
    for (TDBGridEh* grid : {dbehCash, dbehChk, dbehSh}) {
        QList<TColumnEh> columns = grid->Columns();
        for (TColumnEh& column : columns) {
            column.Caption = ReplaceFundWord(column.Caption);
        }
        // The loop edits a copy of the column list; the new captions reach the grid only through
        // this call.
        grid->setColumns(columns);
    }
}

void TfrFundCashMg::pg1Change() {
    QWidget* page = pg1->currentWidget();
    // The stored text is compared again, more strictly than the flag. An absent parameter reads as
    // "1" and lets the query run; a stored "2" sets m_defaultQuery but fails here, so the position
    // page stays unloaded until the user asks.
    const bool defaultQuery = PersonalParam(QStringLiteral("defaultquery"), QStringLiteral("1")) == u"1";
    if (page == tsCash) {
        if (m_defaultQuery && !qryCash->Active() && defaultQuery) {
            RefreshCash(false);
        }
    } else if (page == tsChk) {
        if (m_reviewQuery && !qryChk->Active()) {
            RefreshCheckData(false);
        }
    } else if (page == tsSh && !qrySh->Active()) {
        RefresOperSearch(false);
    }
}

// The position page repeats its last statement, so the finder's conditions stay in force; the
// other two build their statement anew without asking the finder.
void TfrFundCashMg::refreshActivePage() {
    QWidget* page = pg1->currentWidget();
    if (page == tsCash) {
        ReOpernqryCash();
    } else if (page == tsChk) {
        RefreshCheckData(false);
    } else if (page == tsSh) {
        RefresOperSearch(false);
    }
}

void TfrFundCashMg::showActiveSQL() {
    QWidget* page = pg1->currentWidget();
    // Every page other than review and operations falls through to the position query.
    const TQMQuery* query = page == tsChk ? qryChk : page == tsSh ? qrySh : qryCash;
    ShowSQL(query->SqlText(), QString());
}

void TfrFundCashMg::HostMessage(int handle) {
    try {
        TqmMsg msg;
        GetMessage(msg, handle);
        pg1->setCurrentWidget(tsChk);
        pg1Change();
        // pg1Change skips a query that is already active, so without this reload a queue opened
        // earlier would lack the operation just announced.
        RefreshCheckData(false);
        // Fields count from 0, so "107|5023|12|" gives 5023, the business number.
        const QString businNo = SplitField(msg.MsgText, 1, u'|').trimmed();
        if (!qryChk->Active()) {
            return;
        }
        const TField* field = qryChk->FieldByName(QStringLiteral("l_busin_no"));
        // Record numbers start at 1. The numbers are compared as trimmed text, and without a match
        // the current row is left alone.
        for (int recNo = 1; recNo <= qryChk->RecordCount(); ++recNo) {
            if (qryChk->RecordText(recNo, field->Index()).trimmed().compare(businNo, Qt::CaseInsensitive) == 0) {
                qryChk->setRecNo(recNo);
                return;
            }
        }
    } catch (...) {
        // The announcement is a convenience: whatever fails, the window stays on the review page.
    }
}

bool TfrFundCashMg::event(QEvent* event) {
    if (event->type() == mavu::host::HostEvent::MessageArrived) {
        // The event's value is the message handle that GetMessage needs. Returning true ends the
        // handling here; all other events go on to the base class.
        HostMessage(int(static_cast<const mavu::host::HostMessageEvent*>(event)->value()));
        return true;
    }
    return TQMForm::event(event);
}

void TfrFundCashMg::connectHandlers() {
    connect(pg1, &QTabWidget::currentChanged, this, reported([this] { pg1Change(); }));
    connect(pgd1, &TPageGuide::ChangePage, this, reported([this] { pgd1ChangePage(); }));
    connect(btnSearch, &QPushButton::clicked, this, reported([this] { btnSearchClick(); }));
    connect(btnRefresh, &QPushButton::clicked, this, reported([this] { ReOpernqryCash(); }));
    connect(btnPrint, &QPushButton::clicked, this,
            reported([this] { cashtexts::PrintGrid(dbehCash, QStringLiteral("资金管理")); }));
    connect(btnExport, &QPushButton::clicked, this,
            reported([this] { dbehCash->SaveGrid(QStringLiteral("资金管理")); }));
    connect(btnParam, &QPushButton::clicked, this, reported([this] { btnParamClick(); }));
    connect(btnChkRefresh, &QPushButton::clicked, this, reported([this] { RefreshCheckData(false); }));
    connect(btnChkSearch, &QPushButton::clicked, this, reported([this] { RefreshCheckData(true); }));
    connect(btnChkPrint, &QPushButton::clicked, this,
            reported([this] { cashtexts::PrintGrid(dbehChk, QStringLiteral("资金管理复核")); }));
    connect(btnChkExport, &QPushButton::clicked, this,
            reported([this] { dbehChk->SaveGrid(QStringLiteral("资金管理复核")); }));
    connect(btnShRefresh, &QPushButton::clicked, this, reported([this] { RefresOperSearch(false); }));
    connect(btnShSearch, &QPushButton::clicked, this, reported([this] { RefresOperSearch(true); }));
    connect(btnShPrint, &QPushButton::clicked, this,
            reported([this] { cashtexts::PrintGrid(dbehSh, QStringLiteral("资金类操作查询")); }));
    connect(btnShExport, &QPushButton::clicked, this,
            reported([this] { dbehSh->SaveGrid(QStringLiteral("资金类操作查询")); }));
    connect(btnShParam, &QPushButton::clicked, this, reported([this] { btnShParamClick(); }));
    connect(btnSyncBranch, &QPushButton::clicked, this, reported([this] { btnSyncBranchClick(); }));
    // One handler serves both signals, since the current row can change by a move as well as by
    // new data under it.
    connect(qryChk, &TQmDataSet::scrolled, this, [this] { dsChkDataChange(); });
    connect(qryChk, &TQmDataSet::dataChanged, this, [this] { dsChkDataChange(); });
    connect(actShowSQL, &QAction::triggered, this, reported([this] { showActiveSQL(); }));
    connect(actRefresh, &QAction::triggered, this, reported([this] { refreshActivePage(); }));
    connectReviewHandlers();
}

QWidget* CashManage(QWidget* owner, const QString& params) {
    // "3801;x" gives "3801"; a text without a semicolon is taken whole as the menu code.
    const QString menuNo = params.contains(u';') ? SplitField(params, 0, u';') : params;
    return new TfrFundCashMg(owner, menuNo);
}
