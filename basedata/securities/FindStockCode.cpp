// The security finder: searching the security master and the vendors' foreign securities.
#include "basedata/securities/FindStockCode.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "basedata/securities/SecuritiesGridText.h"
#include "basedata/securities/SecurityPickers.h"
#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/reference/InterCode.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The finder while it exists.
TFindStockCodeForm* g_findStockForm = nullptr;

/// The markets of "1,2,5,6,7": a fixed one shows the first page alone; the second page never lists them.
const QStringList kDomesticMarkets = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
                                      QStringLiteral("6"), QStringLiteral("7")};

/// The widest a column of the finder's grids grows to fit its texts.
constexpr int kMaxColumnWidth = 240;

// Splits a comma list and drops empty parts, so "1,,5," gives 1 and 5. An empty text gives an
// empty list, which fillPickers reads as "no restriction".
QStringList codeList(const QString& list) {
    return list.split(u',', Qt::SkipEmptyParts);
}

// Keeps the order of the pairs, so the order of the constant lists below is the column order in
// the grid. The caption comes first in each pair, the field name second.
QList<TColumnEh> columns(const QList<QPair<const char*, const char*>>& captions) {
    QList<TColumnEh> list;
    for (const auto& [caption, field] : captions) {
        list.append(GridColumn(caption, field));
    }
    return list;
}

// The field names must match those selected by kMasterSelect. vc_inter_code is selected too but
// has no column here; chooseStock reads it straight from the query.
const QList<QPair<const char*, const char*>> kStockColumns = {
    {"交易市场", "vc_market_name"},     {"证券代码", "vc_report_code"}, {"RIC", "vc_ric_code"},
    {"Bloomberg", "vc_bloomberg_code"}, {"CUSIP", "vc_cusip_code"},     {"SEDOL", "vc_sedol_code"},
    {"ISIN", "vc_international_code"},  {"证券名称", "vc_stock_name"},  {"证券类别", "vc_stocktype_name"}};

// These names come from kVendorSelect, whose "a.*" brings in the vendor table's columns. Its
// c_choose_flag is left out, since the select keeps just the rows where it is 0.
const QList<QPair<const char*, const char*>> kReutersColumns = {{"交易日", "L_TRADE_DATE"},
                                                                {"证券代码", "VC_STOCK_CODE"},
                                                                {"数据来源", "C_SOURCE"},
                                                                {"交易市场", "C_MARKET_NO"},
                                                                {"Ticker", "VC_TICKER_CODE"},
                                                                {"RIC", "VC_RIC_CODE"},
                                                                {"Bloomberg", "VC_BLOOMBERG_CODE"},
                                                                {"CUSIP", "VC_CUSIP_CODE"},
                                                                {"SEDOL", "VC_SEDOL_CODE"},
                                                                {"ISIN", "VC_ISIN_CODE"},
                                                                {"证券名称", "VC_STOCK_NAME"},
                                                                {"所属国家/地区", "VC_COUNTRY_NO"},
                                                                {"币种", "VC_CURRENCY_NO"},
                                                                {"发行公司", "VC_COMPANY_NAME"},
                                                                {"今开盘价", "EN_OPEN_PRICE"},
                                                                {"最新价", "EN_LAST_PRICE"},
                                                                {"今最高价", "EN_MAX_PRICE"},
                                                                {"今最低价", "EN_MIN_PRICE"},
                                                                {"平均价格", "EN_AVG_PRICE"},
                                                                {"昨收盘价", "EN_YESTERDAY_CLOSE_PRICE"},
                                                                {"市场成交数量", "L_MARKET_DEAL_AMOUNT"},
                                                                {"市场成交金额", "EN_MARKET_DEAL_BALANCE"},
                                                                {"总股本", "L_TOTAL_AMOUNT"},
                                                                {"流通股本", "L_TURNOVER_AMOUNT"},
                                                                {"状态", "VC_STATUS"},
                                                                {"修改日期", "L_MODIFY_DATE"},
                                                                {"修改时间", "L_MODIFY_TIME"},
                                                                {"证券全称", "VC_STOCK_FULLNAME"},
                                                                {"发行人编号", "VC_ISSUER_CODE"},
                                                                {"发行国家", "VC_ISSUER_COUNTRY"},
                                                                {"存托凭证标的证券", "VC_ADR_CODE"},
                                                                {"存托凭证存托比例(%)", "EN_ADR_RATIO"},
                                                                {"买卖单位", "L_LOT_SIZE"},
                                                                {"面值", "EN_FACE_VALUES"}};

/// The formats of the vendors' grid.
TFieldTexts reutersTexts() {
    using namespace securities;
    // Keys are spelled in lower case, although kReutersColumns names the same fields in capitals.
    // Fields with no entry here or in the loops below get no format of their own.
    TFieldTexts texts = {{QStringLiteral("l_trade_date"), DateFormat()},
                         {QStringLiteral("c_source"), CodeNames("1|路透导入,2|彭博导入")},
                         {QStringLiteral("c_market_no"), MarketNames()},
                         {QStringLiteral("vc_country_no"), DictionaryNames(110002)},
                         {QStringLiteral("vc_issuer_country"), DictionaryNames(110002)},
                         {QStringLiteral("vc_currency_no"), CurrencyNames()},
                         {QStringLiteral("l_modify_date"), DateFormat()},
                         {QStringLiteral("l_modify_time"), TimeFormat()},
                         {QStringLiteral("en_adr_ratio"), NumberFormat(2, 100)}};
    // None of these names occurs in the list above, nor in the amount loop that follows, so no
    // insert replaces an earlier format.
    for (const char* price : {"en_open_price", "en_last_price", "en_max_price", "en_min_price", "en_avg_price",
                              "en_yesterday_close_price", "en_market_deal_balance", "en_face_values"}) {
        texts.insert(QString::fromLatin1(price), NumberFormat(2));
    }
    for (const char* amount : {"l_market_deal_amount", "l_total_amount", "l_turnover_amount", "l_lot_size"}) {
        texts.insert(QString::fromLatin1(amount), NumberFormat(0));
    }
    return texts;
}

// Reads from the row on which the query stands now, so the caller has to open the query and
// position it first.
QString fieldText(TQMQuery* query, const char* name) {
    return query->FieldByName(QString::fromLatin1(name))->AsString();
}

} // namespace

// Returns a borrowed pointer: the form belongs to whoever created it, and the pointer is set back
// to null when that form is destroyed.
TFindStockCodeForm* FindStockCodeForm() {
    return g_findStockForm;
}

// Builds both pages alike, then adjusts the second, connects the signals and last of all applies
// the parameters in FormCreate. The pages are members, so the handlers may hold references to them
// for the life of the form.
TFindStockCodeForm::TFindStockCodeForm(QWidget* owner, const QString& params)
    : TQMForm(owner), Params(ParseFindStockParams(params)), pgcMain(new QTabWidget(this)),
      lblHint(new QLabel(QStringLiteral("提示: 双击 可选择证券"), this)),
      btnOk(new QPushButton(QStringLiteral("选择(&O)"), this)),
      btnCancel(new QPushButton(QStringLiteral("关闭(&C)"), this)) {
    // Set before any control is built, so FindStockCodeForm already finds the form while the
    // constructor is still running. A second finder created meanwhile takes the pointer over.
    g_findStockForm = this;
    setObjectName(QStringLiteral("FindStockCodeForm"));
    setWindowTitle(QStringLiteral("查找证券"));
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    lblHint->setObjectName(QStringLiteral("lblHint"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buildPage(pageStock, 1, QStringLiteral("从证券信息表查"));
    buildPage(pageReuters, 2, QStringLiteral("从境外证券信息表查"));
    // addReutersStocks can take several rows in one go, while chooseStock takes one. The first
    // grid therefore keeps its selection mode, and multiple selection is turned on here alone.
    pageReuters.grid->setMultiSelect(true);
    // A double click is a choice in this grid (see the connection below), so it must not open a
    // cell editor as well.
    pageReuters.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // buildPage gives both pages a type picker, but VendorSearchSQL takes no security type, and
    // every vendor row is stored with type '1'. The control stays in place unused, so the shared
    // code needs no null test.
    pageReuters.fmStockType->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pgcMain, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblHint, 1);
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);
    connect(pageStock.btnFind, &QPushButton::clicked, this, reported([this] { btnFindStockClick(); }));
    connect(pageReuters.btnFind, &QPushButton::clicked, this, reported([this] { btnFindReutersClick(); }));
    connect(pageStock.btnClear, &QPushButton::clicked, this, [this] { btnClearClick(pageStock); });
    connect(pageReuters.btnClear, &QPushButton::clicked, this, [this] { btnClearClick(pageReuters); });
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Both grids lead to btnOkClick by double click, and by keyboard through eventFilter, which
    // sees their keys because of the filter installed here.
    for (TDBGridEh* grid : {pageStock.grid, pageReuters.grid}) {
        connect(grid, &QAbstractItemView::doubleClicked, this, reported([this] { btnOkClick(); }));
        grid->installEventFilter(this);
    }
    resize(760, 480);
    // Has to come after both buildPage calls: it sets values on the pickers of both pages and may
    // take the second page out of the tabs.
    FormCreate();
}

TFindStockCodeForm::~TFindStockCodeForm() {
    // Clears the pointer only when it still refers to this form. If a newer finder has taken it
    // over, the destruction of the older one must leave it alone.
    if (g_findStockForm == this) {
        g_findStockForm = nullptr;
    }
}

// `number` is 1 for the security master and 2 for the vendors' securities. It becomes the suffix
// of the object names and selects the columns and formats. `page` must be a member of the form,
// because the change handlers set at the end keep a reference to it.
void TFindStockCodeForm::buildPage(TSearchPage& page, int number, const QString& caption) {
    const QString n = QString::number(number);
    // Created without a parent because addTab puts the sheet under the tab widget, which then owns
    // it together with the controls created on it.
    page.sheet = new QWidget;
    page.sheet->setObjectName(number == 1 ? QStringLiteral("tsStock") : QStringLiteral("tsReuters"));
    pgcMain->addTab(page.sheet, caption);
    page.fmMarket = new TfmListFrame(page.sheet);
    page.fmMarket->setObjectName(QStringLiteral("fmMarket") + n);
    page.fmMarket->SetCaption(QStringLiteral("交易市场"));
    page.fmMarket->SetMultiSelect(true);
    page.fmStockType = new TfmListFrame(page.sheet);
    page.fmStockType->setObjectName(QStringLiteral("fmStockType") + n);
    page.fmStockType->SetCaption(QStringLiteral("证券类别"));
    page.fmStockType->SetMultiSelect(true);
    page.fmStockType->SetSeparatorMode(1);
    page.fmCodeType = new TfmDictionary(page.sheet);
    page.fmCodeType->setObjectName(QStringLiteral("fmCodeType") + n);
    page.fmCodeType->SetCaption(QStringLiteral("代码类型"));
    page.edtCode = new TQmEdit(page.sheet);
    page.edtCode->setObjectName(QStringLiteral("edtStockCode") + n);
    page.edtName = new TQmEdit(page.sheet);
    page.edtName->setObjectName(QStringLiteral("edtStockName") + n);
    page.btnFind = new QPushButton(QStringLiteral("查找证券"), page.sheet);
    page.btnFind->setObjectName(QStringLiteral("btnFind") + n);
    page.btnClear = new QPushButton(QStringLiteral("清空条件"), page.sheet);
    page.btnClear->setObjectName(QStringLiteral("btnClear") + n);
    page.query = new TQMQuery(this);
    page.query->setDatabaseName(GetMainDatabaseName());
    page.grid = new TDBGridEh(page.sheet);
    page.grid->setObjectName(number == 1 ? QStringLiteral("grdStock") : QStringLiteral("grdReuters"));
    page.grid->setDataSet(page.query);
    page.grid->setColumns(columns(number == 1 ? kStockColumns : kReutersColumns));
    if (number == 2) {
        page.grid->model().setFieldTexts(reutersTexts());
    }
    // With no data yet this can fit little more than the captions; openSearch repeats it after
    // each successful query.
    page.grid->FitColumnWidths(kMaxColumnWidth);
    auto* grid = new QGridLayout(page.sheet);
    grid->addWidget(page.fmMarket, 0, 0, 1, 2);
    grid->addWidget(page.fmStockType, 0, 2, 1, 2);
    grid->addWidget(page.fmCodeType, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("证券代码"), page.sheet), 1, 1);
    grid->addWidget(page.edtCode, 1, 2);
    grid->addWidget(page.btnFind, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("证券名称"), page.sheet), 2, 1);
    grid->addWidget(page.edtName, 2, 2);
    grid->addWidget(page.btnClear, 2, 3);
    grid->addWidget(page.grid, 3, 0, 1, 4);
    grid->setRowStretch(3, 1);
    // The offered types depend on the chosen markets: the source set in fillPickers reads the
    // market picker each time it is asked, so a change of market has to trigger a new read.
    page.fmMarket->setOnChange([&page] { page.fmStockType->Refresh(); });
    // value(0) yields an empty string when nothing is selected, which clears the tooltip instead
    // of failing on an empty list.
    page.fmCodeType->setOnChange([&page] { page.edtCode->setToolTip(page.fmCodeType->SelectedItems().value(0)); });
}

// Applies Params to the finished controls. Pickers are locked and pages removed first, then both
// pages are filled, including a second page that is no longer shown.
void TFindStockCodeForm::FormCreate() {
    pgcMain->setCurrentIndex(0);
    if (!Params.FixedMarket.isEmpty()) {
        pageStock.fmMarket->SetReadOnly(true);
        pageReuters.fmMarket->SetReadOnly(true);
    }
    // The whole text is compared with single market codes: "1" removes the second page, while "3",
    // an empty text or a list such as "1,2" keeps both.
    if (kDomesticMarkets.contains(Params.FixedMarket)) {
        pgcMain->tabBar()->hide();
        // removeTab takes the sheet out of the tabs without deleting it. It is then made a hidden
        // child of the form, so it is still owned and its pickers stay valid for the fillPickers
        // call below.
        pgcMain->removeTab(1);
        pageReuters.sheet->setParent(this);
        pageReuters.sheet->hide();
    }
    fillPickers(pageStock, 1);
    fillPickers(pageReuters, 2);
}

// Gives one page its choices and starting values. The lambdas stored in the pickers run later,
// after this function has returned, so they copy what they need instead of referring to locals.
void TFindStockCodeForm::fillPickers(TSearchPage& page, int number) {
    // Must come before startCodeType, which reads the items back from the picker to see whether
    // the wanted type is among them.
    page.fmCodeType->SetItems(CodeTypeItems(number == 2 ? QStringLiteral("0") : QString()));
    page.fmCodeType->SetValue(startCodeType(page));
    page.fmCodeType->change();
    const QStringList allowed = codeList(Params.Markets);
    // With Markets "1,3" the first page offers 1 and 3 and the second just 3, because a domestic
    // market is refused there. With empty Markets the first page offers every market the source
    // knows.
    page.fmMarket->SetDataSource(MarketSource([allowed, number](const QString& market) {
        return (allowed.isEmpty() || allowed.contains(market)) && (number == 1 || !kDomesticMarkets.contains(market));
    }));
    page.fmMarket->SetValue(Params.FixedMarket);
    TfmListFrame* markets = page.fmMarket;
    // The first function gives the markets whose types are offered: those chosen now or, when none
    // is chosen, the allowed ones. The second limits the asset classes, and the third asks
    // AllowedStockTypes about one type at a time.
    page.fmStockType->SetDataSource(StockTypeSource(
        [markets, allowed] {
            const QStringList chosen = codeList(markets->GetValue());
            return chosen.isEmpty() ? allowed : chosen;
        },
        [this] { return codeList(Params.AssetClasses); },
        [this](const QString& type) { return !AllowedStockTypes(Params, {type}).isEmpty(); }));
}

// The parameter's code type wins over the logged-in operator's own setting. Items are compared by
// the part before the first bar, so "1|RIC" matches type "1".
QString TFindStockCodeForm::startCodeType(const TSearchPage& page) const {
    const QString type =
        Params.CodeType.isEmpty() ? OperatorA(GetLoginOperNo().toInt()).c_stockcode_type : Params.CodeType;
    const QStringList items = page.fmCodeType->Items();
    for (const QString& item : items) {
        if (item.section(u'|', 0, 0) == type) {
            return type;
        }
    }
    // Reached when the page doesn't offer the wanted type. The second page falls back to its first
    // item, or to an empty text if it has none; the first page keeps the type as it is. The page
    // is recognised by address, so callers must pass the member itself and not a copy.
    return &page == &pageReuters ? items.value(0).section(u'|', 0, 0) : type;
}

// Runs a search for either page. Qt keeps override cursors on a stack, so the one set here has to
// be restored exactly once on each way out, success or exception.
void TFindStockCodeForm::openSearch(TSearchPage& page, const QString& sql) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        page.query->Close();
        page.query->SQL().Clear();
        page.query->SQL().Add(sql);
        page.query->Open();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        // Passes the error on to the wrapper around the button handler; column fitting and the
        // focus change are then skipped.
        throw;
    }
    QApplication::restoreOverrideCursor();
    page.grid->FitColumnWidths(kMaxColumnWidth);
    // With the focus in the grid, Enter or Space chooses the current row at once through
    // eventFilter.
    page.grid->setFocus();
}

// Passes the pickers' values as they stand at the click. An empty market or type value is no
// error: MasterSearchSQL then applies the limits from Params.
void TFindStockCodeForm::btnFindStockClick() {
    openSearch(pageStock, MasterSearchSQL(Params, pageStock.fmMarket->GetValue(), pageStock.fmStockType->GetValue(),
                                          pageStock.fmCodeType->GetValue(), pageStock.edtCode->GetAsString(),
                                          pageStock.edtName->GetAsString()));
}

void TFindStockCodeForm::btnFindReutersClick() {
    openSearch(pageReuters,
               VendorSearchSQL(Params, pageReuters.fmMarket->GetValue(), pageReuters.fmCodeType->GetValue(),
                               pageReuters.edtCode->GetAsString(), pageReuters.edtName->GetAsString()));
}

// Returns the page to its starting state rather than to blank: the code type goes back to its
// default and a market fixed by the parameters stays.
void TFindStockCodeForm::btnClearClick(TSearchPage& page) {
    page.fmCodeType->SetValue(startCodeType(page));
    if (!page.fmMarket->ReadOnly()) {
        page.fmMarket->SetValue(QString());
    }
    page.fmStockType->SetValue(QString());
    page.edtCode->SetAsString(QString());
    page.edtName->SetAsString(QString());
    // Result is shared by both pages and FindStock hands it out even when the dialog is just
    // closed, so clearing either page also forgets a security added earlier.
    Result.clear();
    // With the query closed, the choose button does nothing until the next search, because
    // chooseStock and addReutersStocks both test Active first.
    page.query->Close();
}

// Compares the sheet rather than the tab index, so the answer is also right, namely false, after
// FormCreate has removed the second tab.
bool TFindStockCodeForm::reutersActive() const {
    return pgcMain->currentWidget() == pageReuters.sheet;
}

void TFindStockCodeForm::btnOkClick() {
    if (reutersActive()) {
        addReutersStocks();
    } else {
        chooseStock();
    }
}

void TFindStockCodeForm::chooseStock() {
    if (!pageStock.query->Active()) {
        return;
    }
    // Set before the dialog closes, as FindStock reads Result once ShowModal has returned.
    Result = fieldText(pageStock.query, "vc_inter_code");
    accept();
}

void TFindStockCodeForm::addReutersStocks() {
    TQMQuery* query = pageReuters.query;
    if (!query->Active() || query->IsEmpty()) {
        return;
    }
    // Taken as a copy before the loop, since the loop moves the query from record to record.
    // Without a selection the current record is used alone.
    QList<int> rows = pageReuters.grid->SelectedRows();
    if (rows.isEmpty()) {
        rows.append(query->RecNo());
    }
    for (const int row : rows) {
        query->setRecNo(row);
        // Each row is stored in a transaction of its own. If the second of three rows gets no
        // inter code, the first stays stored, Result holds its code and the third isn't tried.
        if (!addReutersStock()) {
            return; // the dialog stays open; the rows added so far stay added
        }
    }
    if (!Result.isEmpty()) {
        accept();
    }
}

bool TFindStockCodeForm::addReutersStock() {
    TQMQuery* query = pageReuters.query;
    const QString market = fieldText(query, "c_market_no");
    QString interCode;
    // The inter code is built from the vendor's ticker, not its stock code, and comes back in the
    // last argument. An empty one means failure and ends the work before anything is written.
    ReportCodeToInterCode(fieldText(query, "VC_TICKER_CODE"), market, QString(), interCode);
    if (interCode.isEmpty()) {
        ShowInfoBox(QStringLiteral("生成内码失败!可能是市场不存在,请检查!"));
        return false;
    }
    // Type '1' is also the c_stock_type that VendorInsertSQL writes, so default price and trading
    // units belong to the type the new security gets. Change both together.
    const RStockType type = StockTypeA(market, QStringLiteral("1"));
    // The values are matched to the fields of TVendorInsert by position. Several neighbours are
    // strings, so two swapped ones would still compile; source and stock code must stay right, as
    // they find the vendor row again.
    const TVendorInsert row{interCode,
                            market,
                            fieldText(query, "C_SOURCE"),
                            fieldText(query, "VC_STOCK_CODE"),
                            fieldText(query, "VC_TICKER_CODE"),
                            VendorRowDate(market),
                            GetInitDate(),
                            type.c_default_price,
                            type.l_buy_unit,
                            type.l_sale_unit};
    // One block holds the insert, the market-info statements and the commit, so either everything
    // is stored or nothing; the error is raised again after the rollback. Each part has to bring
    // its own closing semicolon.
    ExecuteSQLCmd(QStringLiteral(" begin ") + VendorInsertSQL(row) + GetStockMarketInfoSQL(interCode) +
                  QStringLiteral(" commit; exception when others then rollback; raise; end;"));
    // Sent after the block with its commit, so a receiver that reads the table finds the new
    // security there.
    SysSendMsg(QStringLiteral("Tstockinfo|") + interCode, 0);
    // A later row overwrites the code of an earlier one, so after three added rows the finder
    // returns the third.
    Result = interCode;
    return true;
}

bool TFindStockCodeForm::eventFilter(QObject* watched, QEvent* event) {
    // Limited to the two grids, so a space typed into the code or name box stays ordinary input.
    if (event->type() == QEvent::KeyPress && (watched == pageStock.grid || watched == pageReuters.grid)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            reportErrors([this] { btnOkClick(); });
            // The key counts as handled, so neither the grid nor the dialog's default button
            // reacts to the same press and chooses a second time.
            return true;
        }
    }
    return TQMForm::eventFilter(watched, event);
}

int FindStock(QWidget* owner, const QString& params, QString& interCode) {
    TFindStockCodeForm form(owner, params);
    // The modal results of the original: 1 chosen, 2 closed.
    const int result = form.ShowModal() == QDialog::Accepted ? 1 : 2;
    // Copied whatever the result is. A dialog closed after a partly finished batch gives 2
    // together with the code of the last security added, so callers should test the result and not
    // just the code.
    interCode = form.Result;
    return result;
}
