/*
 * Shows futures holding details in a grid and starts the dialogs that change them. The constructor
 * builds the controls, connects them, then loads the parameters, the contract status map and the
 * first list. QueryHoldingDetail turns the search dialog's values into SQL for reopen, while
 * Refresh runs the SQL text already in the query. The change buttons copy the current row into a
 * TStockDialogSetup, and runDialog reloads the list when the dialog reports that it is done.
 * contractLive and olderRow read the current row, so the click handlers first test that there is
 * one.
 */
#include "holdings/positions/futures/FutrueDetail.h"

#include <memory>
#include <optional>

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/sysmgr/GridCheckRoutines.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/FutureOpInput.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/positions/futures/FutrueAdd.h"
#include "holdings/positions/futures/FutrueCost.h"
#include "holdings/positions/futures/FutrueDetailSQL.h"
#include "holdings/positions/futures/FutrueMove.h"
#include "holdings/positions/futures/FutrueSearch.h"
#include "holdings/positions/futures/FutrueStock.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/IntDateTimeText.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/controls/QmControl.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostInterface.h"
#include "platform/memtable/Tabmem.h"

namespace {

const QString kTitle = QStringLiteral("期货持仓明细");

QList<TColumnEh> detailColumns() {
    return {GridColumn(u"持仓明细序号", "l_detail_id", 80),
            GridColumn(u"发生日期", "l_date", 80),
            GridColumn(u"@JJ@代码", "vc_fund_code", 70),
            GridColumn(u"@JJ@名称", "vc_fund_name", 120),
            GridColumn(u"组合名称", "vc_combi_name", 100),
            GridColumn(u"市场", "vc_market_name", 70),
            GridColumn(u"股东", "vc_stockholder_id", 80),
            GridColumn(u"席位", "vc_bind_seat", 60),
            GridColumn(u"多空标志", "c_position_flag", 60),
            GridColumn(u"投资类型", "c_invest_type", 70),
            GridColumn(u"合约代码", "vc_inter_code", 80),
            GridColumn(u"合约名称", "vc_stock_name", 100),
            GridColumn(u"开仓数量", "l_open_amount", 80).aligned(1),
            GridColumn(u"未平仓数量", "l_holding_amount", 80).aligned(1),
            GridColumn(u"开仓日期", "l_business_open_date", 80),
            GridColumn(u"开仓时间", "l_open_time", 70),
            GridColumn(u"开仓价格", "en_open_price", 130).aligned(1),
            GridColumn(u"平仓收益", "en_closed_profit", 130).aligned(1),
            GridColumn(u"成交编号", "vc_deal_no", 100).hidden()};
}

// Makes a formatter with a fixed number of decimals. The returned lambda captures `places` by
// value, so it stays valid after this call. A text that is not a number, an empty one included, is
// shown as a blank cell instead of a zero.
TFieldText decimals(int places) {
    return [places](const QString& text, const TRowField&) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok ? FormatDecimals(places, value) : QString();
    };
}

// These texts belong to the grid's model and change only what the cells show. The handlers read
// the query's own fields through field(), so a row shown with its report code still passes the
// internal vc_inter_code to the dialogs.
TFieldTexts detailTexts() {
    const TFieldText date = [](const QString& text, const TRowField&) {
        // IntDateText returning its input unchanged is taken as "no date could be made of it", and
        // the cell is then left blank. The time column below uses the same test with IntTimeText.
        const QString shown = IntDateText(text.trimmed());
        return shown == text.trimmed() ? QString() : shown;
    };
    return {{QStringLiteral("l_date"), date},
            {QStringLiteral("l_business_open_date"), date},
            {QStringLiteral("l_open_time"),
             [](const QString& text, const TRowField&) {
                 const QString shown = IntTimeText(text.trimmed());
                 return shown == text.trimmed() ? QString() : shown;
             }},
            {QStringLiteral("c_invest_type"), DictionaryText(40351)},
            {QStringLiteral("c_position_flag"),
             [](const QString& text, const TRowField&) {
                 // Everything but "1" is shown as a short position, an empty flag included.
                 return text.trimmed() == u"1" ? QStringLiteral("多仓") : QStringLiteral("空仓");
             }},
            {QStringLiteral("vc_inter_code"),
             [](const QString& text, const TRowField&) { return StockInfoA(text.trimmed()).vc_report_code; }},
            {QStringLiteral("l_open_amount"), decimals(2)},
            {QStringLiteral("l_holding_amount"), decimals(2)},
            {QStringLiteral("en_closed_profit"), decimals(2)},
            {QStringLiteral("en_open_price"), decimals(8)}};
}

} // namespace

QWidget* FutureManage(QWidget* owner) {
    return new TfrFutrueDetail(owner);
}

// The order matters: bindHandlers connects objects that buildControls has created, and FormCreate
// runs the first query, which needs the grid, the query and the scroll connection in place.
TfrFutrueDetail::TfrFutrueDetail(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("frFutrueDetail"));
    setWindowTitle(QStringLiteral("期货调整"));
    buildControls();
    bindHandlers();
    FormCreate();
}

TfrFutrueDetail::~TfrFutrueDetail() = default;

void TfrFutrueDetail::buildControls() {
    const auto button = [this](const char* name, const char16_t* caption) {
        return Named(new QPushButton(QString::fromUtf16(caption), this), name);
    };
    qmbtnStockAdd = button("qmbtnStockAdd", u"新增开仓");
    qmbtbtnChange = button("qmbtbtnChange", u"调整持仓");
    qmbtbtnCost = button("qmbtbtnCost", u"调整成本");
    qmbtbtn1 = button("qmbtbtn1", u"持仓划转");
    QmBitBtn1 = button("QmBitBtn1", u"批量调整");
    qmbtbtnSreach = button("qmbtbtnSreach", u"查询");
    qmbtbtnRefrsh = button("qmbtbtnRefrsh", u"刷新");
    qmbtbtnPrint = button("qmbtbtnPrint", u"打印");
    qmbtbtnExport = button("qmbtbtnExport", u"导出");
    lytbtnStock = Named(new TLayoutBtn(this), "lytbtnStock");
    lytbtnStock->setText(QStringLiteral("布局设置"));
    auto* toolbar = new QHBoxLayout;
    for (QWidget* control :
         std::initializer_list<QWidget*>{qmbtnStockAdd, qmbtbtnChange, qmbtbtnCost, qmbtbtn1, QmBitBtn1, qmbtbtnSreach,
                                         qmbtbtnRefrsh, qmbtbtnPrint, qmbtbtnExport, lytbtnStock})
        toolbar->addWidget(control);
    toolbar->addStretch(1);
    qmqryFutrue = Named(new TQMQuery(this), "qmqryFutrue");
    dbgrdhFutrue = Named(new TDBGridEh(this), "dbgrdhFutrue");
    dbgrdhFutrue->setDataSet(qmqryFutrue);
    dbgrdhFutrue->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgrdhFutrue->SortLocal = true;
    dbgrdhFutrue->AutoSortMarking = true;
    dbgrdhFutrue->setColumns(detailColumns());
    dbgrdhFutrue->model().setFieldTexts(detailTexts());
    PrintDBGridEh1 = new TPrintDBGridEh(dbgrdhFutrue, this);
    tmr1 = Named(new QTimer(this), "tmr1");
    tmr1->setInterval(5000);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(toolbar);
    layout->addWidget(dbgrdhFutrue, 1);
}

// The buttons share one table of member functions, so a new button needs an entry here as well as
// in the toolbar list. Refresh fits the table directly because it has the same signature as the
// click handlers.
void TfrFutrueDetail::bindHandlers() {
    const std::pair<QPushButton*, void (TfrFutrueDetail::*)()> handlers[] = {
        {qmbtnStockAdd, &TfrFutrueDetail::qmbtnStockAddClick},
        {qmbtbtnChange, &TfrFutrueDetail::qmbtbtnChangeClick},
        {qmbtbtnCost, &TfrFutrueDetail::qmbtbtnCostClick},
        {qmbtbtn1, &TfrFutrueDetail::qmbtbtn1Click},
        {QmBitBtn1, &TfrFutrueDetail::QmBitBtn1Click},
        {qmbtbtnSreach, &TfrFutrueDetail::qmbtbtnSreachClick},
        {qmbtbtnRefrsh, &TfrFutrueDetail::Refresh},
        {qmbtbtnPrint, &TfrFutrueDetail::qmbtbtnPrintClick},
        {qmbtbtnExport, &TfrFutrueDetail::qmbtbtnExportClick}};
    // `handler = handler` copies the member pointer into the lambda: a structured binding can't be
    // captured by name before C++20, and the table itself is gone when this method returns.
    for (const auto& [control, handler] : handlers)
        connect(control, &QPushButton::clicked, this, reported([this, handler = handler] { (this->*handler)(); }));
    act1 = NamedShortcut("act1", Qt::CTRL | Qt::ALT | Qt::Key_P, this);
    act2 = NamedShortcut("act2", Qt::Key_F5, this);
    connect(act1, &QAction::triggered, this, reported([this] { act1Execute(); }));
    connect(act2, &QAction::triggered, this, reported([this] { act2Execute(); }));
    connect(tmr1, &QTimer::timeout, this, reported([this] { Refresh(); }));
    connect(qmqryFutrue, &TQmDataSet::scrolled, this, [this] { qmqryFutrueAfterScroll(); });
}

void TfrFutrueDetail::FormCreate() {
    // Read before the first query, because reopen ends in qmqryFutrueAfterScroll, which enables
    // the change buttons from this value.
    m_foreignFutures = GetSysParameter(60543, "0");
    lytbtnStock->HiddenFields = QStringLiteral("vc_currency_no|en_local_asset|VC_INTERNATIONAL_CODE|VC_RIC_CODE|"
                                               "VC_SEDOL_CODE|VC_CUSIP_CODE|VC_BLOOMBERG_CODE");
    lytbtnStock->AddDBGridEh(dbgrdhFutrue, QStringLiteral("stockholddisplay"), QStringLiteral("stockMg"));
    lytbtnStock->LoadDefaultLayouts();
    lytbtnStock->SetActiveDBGridEh(dbgrdhFutrue);
    // The database name has to be set before QueryHoldingDetail opens the query.
    qmqryFutrue->setDatabaseName(GetMainDatabaseName());
    QueryHoldingDetail();
    QStringList contracts;
    FillStringsFromSQLDefault(QStringLiteral("select a.vc_inter_code,a.c_status from tfuturesinfo a"), contracts, u'|');
    // Each entry is "code|status". For example "X1|3" gives the key "X1" with the value "3", which
    // contractLive then reports as not live. Both parts are trimmed because field() trims the code
    // it looks up. The map is filled once here, so a later status change is not seen until the
    // window is created again.
    for (const QString& contract : contracts)
        m_contractStatus.insert(qmGetCol(contract, 0).trimmed(), qmGetCol(contract, 1).trimmed());
    m_batchInput = new TfrmFutureOpInput(this);
    m_batchInput->lytbtn1->LoadDefaultLayouts();
    m_extraRights = MenuRight().GetExtraRight(QStringLiteral("6426"));
    if (!m_extraRights.contains(u'b')) {
        QmBitBtn1->setVisible(false);
        QmBitBtn1->setEnabled(false);
    }
    if (GetSysParameter(61055, "0") != u"1") {
        qmbtbtn1->setVisible(true);
        QmBitBtn1->setVisible(true);
    }
    qmbtbtn1->setVisible(false);
    qmqryFutrueAfterScroll();
}

void TfrFutrueDetail::FormShow() {
    TQMForm::FormShow();
    const bool combiWord = GetSysParameter(61054, "0") == u"1";
    // Columns are edited in a copy, so nothing reaches the grid until setColumns below. With
    // parameter 61054 at "1" the combi column gets a wholly new caption, which replaces the one
    // just set by ReplaceFundWord.
    QList<TColumnEh> columns = dbgrdhFutrue->Columns();
    for (TColumnEh& column : columns) {
        column.Caption = ReplaceFundWord(column.Caption);
        if (combiWord && column.FieldName == u"vc_combi_name")
            column.Caption = GetCombiCaption() + QStringLiteral("名称");
    }
    dbgrdhFutrue->setColumns(columns);
}

// Until the search button has been clicked once there is no search dialog, and the empty optional
// gives the list without condition lines. Afterwards the dialog's present values are read on each
// call.
void TfrFutrueDetail::QueryHoldingDetail() {
    std::optional<TFutrueConditions> conditions;
    if (m_search)
        conditions = m_search->Conditions();
    reopen(FutrueDetailSQL(conditions, GetBusinessDate()));
}

void TfrFutrueDetail::reopen(const QString& sql) {
    // The row number must be taken before Close. It is a position and not a key: if rows were
    // added or removed above it, the same number can land on another detail.
    const int recNo = qmqryFutrue->Active() ? qmqryFutrue->RecNo() : 0;
    try {
        // The busy cursor lives inside the try block, so it is restored before the message box of
        // the catch block appears.
        const TWaitCursor wait(Qt::BusyCursor);
        qmqryFutrue->Close();
        qmqryFutrue->SQL().Clear();
        qmqryFutrue->SQL().Add(sql);
        qmqryFutrue->Open();
    } catch (const MavuError& error) {
        WriteHostLog(0, QStringLiteral("期货持仓明细查询失败!") + error.message());
        ShowInfoBox(QStringLiteral("期货持仓明细查询失败!\r\n") + error.message());
        // The buttons are brought up to date on the failure path too, since the normal ending
        // below is skipped.
        qmqryFutrueAfterScroll();
        return;
    }
    // Row 12 is restored when the new result has 12 rows or more. With only 5 rows, or when the
    // query was closed before (0), the first row becomes current, and an empty result is left as
    // it is.
    if (recNo >= 1 && recNo <= qmqryFutrue->RecordCount())
        qmqryFutrue->setRecNo(recNo);
    else if (!qmqryFutrue->IsEmpty())
        qmqryFutrue->First();
    qmqryFutrueAfterScroll();
}

// Runs the stored SQL text again instead of building it anew. Values changed in a search dialog
// that was then cancelled therefore have no effect here, and the conditions and business date stay
// those of the last QueryHoldingDetail.
void TfrFutrueDetail::Refresh() {
    if (!qmqryFutrue->SqlText().trimmed().isEmpty())
        reopen(qmqryFutrue->SqlText());
}

bool TfrFutrueDetail::hostActive() const {
    return mavu::host::HostInterface::IsHostFormActive() && IsShowingInHost() && CanFocus();
}

void TfrFutrueDetail::act1Execute() {
    if (hostActive())
        ShowSQL(qmqryFutrue->SqlText(), QString());
}

void TfrFutrueDetail::act2Execute() {
    if (hostActive())
        Refresh();
}

// The state depends on parameter 60543 and not on the row, so the buttons can be enabled on an
// empty list. That is why the click handlers make their own checks of the row.
void TfrFutrueDetail::qmqryFutrueAfterScroll() {
    for (QPushButton* button : {qmbtnStockAdd, qmbtbtnChange, qmbtbtnCost, qmbtbtn1})
        button->setEnabled(m_foreignFutures == u"1");
}

QString TfrFutrueDetail::field(const char* name) const {
    return qmqryFutrue->FieldByName(QString::fromLatin1(name))->AsString().trimmed();
}

// Fills just the keys of the position. Price, open time and detail id differ by operation and are
// added by the handlers that need them.
TStockDialogSetup TfrFutrueDetail::rowSetup(const QString& opFlag) const {
    TStockDialogSetup setup;
    setup.OpFlag = opFlag;
    setup.FundId = field("l_fund_id");
    setup.CombiId = field("l_basecombi_id");
    setup.StockholderId = field("vc_stockholder_id");
    setup.Seat = field("vc_bind_seat");
    setup.InvestType = field("c_invest_type");
    setup.InterCode = field("vc_inter_code");
    setup.PositionFlag = field("c_position_flag");
    return setup;
}

// A contract that is not in the status map counts as not live, just like one with status "3".
bool TfrFutrueDetail::contractLive() const {
    const auto found = m_contractStatus.constFind(field("vc_inter_code"));
    return found != m_contractStatus.constEnd() && *found != u"3";
}

// The row is measured against the business date of its own fund, not against GetBusinessDate(),
// which qmbtnStockAddClick uses.
bool TfrFutrueDetail::olderRow() const {
    return field("l_date").toInt() < FundInfoA(field("l_fund_id").toInt()).l_business_date;
}

bool TfrFutrueDetail::refusedOlderRow() const {
    if (!olderRow())
        return false;
    ShowInfoBox(QStringLiteral("不能对发生日期小于该") + GetFundCaption() + QStringLiteral("业务日期的记录进行操作!"));
    return true;
}

// Done() is read after the modal loop has ended, so the dialog object must outlive ShowModal; the
// handlers keep it on the stack or in a unique_ptr.
template <typename Dialog> void TfrFutrueDetail::runDialog(Dialog& dialog) {
    dialog.ShowModal();
    if (dialog.Done())
        Refresh();
}

void TfrFutrueDetail::qmbtnStockAddClick() {
    const bool hasRow = qmqryFutrue->Active() && !qmqryFutrue->IsEmpty();
    std::unique_ptr<TfrFutrueAdd> dialog;
    // hasRow stands first so that the field reads after it are skipped on a closed or empty list.
    // A row of the current business date with a live contract serves as a template for the new
    // opening; otherwise the dialog starts with no position and the server's time.
    if (hasRow && field("l_date").toInt() == GetBusinessDate() && contractLive()) {
        TStockDialogSetup setup = rowSetup(QStringLiteral("201"));
        setup.OpenTime = field("l_open_time").toInt();
        dialog = std::make_unique<TfrFutrueAdd>(this, setup);
        dialog->DetailId = field("l_detail_id").toInt();
    } else {
        TStockDialogSetup setup;
        setup.OpFlag = QStringLiteral("201");
        setup.OpenTime = GetServerTimeInt();
        dialog = std::make_unique<TfrFutrueAdd>(this, setup);
    }
    runDialog(*dialog);
}

void TfrFutrueDetail::qmbtbtnChangeClick() {
    if (!qmqryFutrue->Active() || qmqryFutrue->IsEmpty())
        return;
    if (refusedOlderRow())
        return;
    // A terminated contract only raises a question here, whereas the transfer in qmbtbtn1Click
    // refuses it outright.
    if (!contractLive() && !AskYesNo(2, QStringLiteral("期货合约已终止，是否继续调整！")))
        return;
    TfrFutrueStock dialog(this, rowSetup(QStringLiteral("201")));
    // The detail id is set between construction and runDialog, so it is in place when the dialog
    // is shown.
    dialog.DetailId = field("l_detail_id").toInt();
    runDialog(dialog);
}

void TfrFutrueDetail::qmbtbtnCostClick() {
    std::unique_ptr<TfrFutrueCost> dialog;
    // An unsuitable row is not refused as it is for adjusting or transferring. The dialog opens
    // without a preset position and the operator chooses one there.
    if (!qmqryFutrue->Active() || qmqryFutrue->IsEmpty() || olderRow() || !contractLive()) {
        TStockDialogSetup setup;
        setup.OpFlag = QStringLiteral("209");
        dialog = std::make_unique<TfrFutrueCost>(this, setup);
    } else {
        dialog = std::make_unique<TfrFutrueCost>(this, rowSetup(QStringLiteral("209")));
        dialog->DetailId = field("l_detail_id").toInt();
    }
    runDialog(*dialog);
}

void TfrFutrueDetail::qmbtbtn1Click() {
    if (!qmqryFutrue->Active() || qmqryFutrue->IsEmpty())
        return;
    if (refusedOlderRow())
        return;
    if (!contractLive()) {
        ShowInfoBox(QStringLiteral("不能对已终止的期货合约记录进行操作!"));
        return;
    }
    TStockDialogSetup setup = rowSetup(QStringLiteral("207"));
    // The opening price travels in the setup. TfrFutrueMove puts it into its price edit only when
    // its ModifyFlag is set, and otherwise works out a default from the detail id.
    setup.Price = field("en_open_price").toDouble();
    TfrFutrueMove dialog(this, setup);
    dialog.DetailId = field("l_detail_id").toInt();
    runDialog(dialog);
}

void TfrFutrueDetail::QmBitBtn1Click() {
    m_batchInput->show();
}

void TfrFutrueDetail::qmbtbtnSreachClick() {
    // The dialog is created once and then reused, so it opens again with the values last entered.
    // Cancelling leaves the list as it is.
    if (!m_search)
        m_search = new TfmFutrueSearch(this);
    if (m_search->ShowModal() == QDialog::Accepted)
        QueryHoldingDetail();
}

void TfrFutrueDetail::qmbtbtnPrintClick() {
    PrintDBGridEh1->SetGrid(dbgrdhFutrue);
    PrintDBGridEh1->Title = kTitle;
    PrintDBGridEh1->Preview();
}

void TfrFutrueDetail::qmbtbtnExportClick() {
    SaveAsExcelDialog(dbgrdhFutrue, kTitle);
}
