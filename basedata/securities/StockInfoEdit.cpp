// The security edit dialog.
#include "basedata/securities/StockInfoEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "basedata/securities/FindStockCode.h"
#include "basedata/securities/SecurityPickers.h"
#include "common/InterCode.h"
#include "common/SysMgrPublic.h"
#include "common/SysPublic.h"
#include "common/Z9Public.h"
#include "common/Z9PublicTradeDays.h"
#include "common/qmComm.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// A maxLength of 0, the default, leaves the control's own length limit as it is; only a positive
// value is set.
TQmEdit* edit(QWidget* parent, const char* name, const char* keyword, int maxLength = 0) {
    auto* control = NewBoundControl<TQmEdit>(parent, name, keyword);
    if (maxLength > 0) {
        control->SetMaxLength(maxLength);
    }
    return control;
}

// The precision given here is also state: scaleAmounts reads it back from the total amount to
// learn whether the values already stand in hundreds, so the share amounts have to start with 0
// decimals.
TQmEdit* number(QWidget* parent, const char* name, const char* keyword, int decimals) {
    auto* control = NewBoundControl<TQmEdit>(parent, name, keyword);
    control->SetKind(heNumeric);
    control->SetNumericPrec(decimals);
    return control;
}

/// A linked code: exactly eight characters.
TQmEdit* code(QWidget* parent, const char* name, const char* keyword) {
    // Maximum and minimum together fix the length. The reference valuation code is built with
    // edit() and a limit of 8 instead, so no minimum is set for it here.
    TQmEdit* control = edit(parent, name, keyword, 8);
    control->SetMinLength(8);
    return control;
}

// The check box lets a date be absent: edtTurnoverDateValidate asks Checked() before it reads
// DateInt().
TQmDateTimePicker* date(QWidget* parent, const char* name, const char* keyword) {
    auto* control = NewBoundControl<TQmDateTimePicker>(parent, name, keyword);
    control->SetShowCheckbox(true);
    return control;
}

/// The rows of a select of codes and names, as picker items.
TPickerSource selectSource(std::function<QString()> sql) {
    // The statement is built inside the returned function, at each call, so a source may depend on
    // what the form holds at that moment; the trade currency list relies on this. The select must
    // give the code in its first column and the name in its second.
    return [sql] {
        QList<QPair<QString, QString>> items;
        for (const auto query = ExecuteSQLQuery(sql()); !query->Eof(); query->Next()) {
            items.append({query->Fields(0)->AsString(), query->Fields(1)->AsString()});
        }
        return items;
    };
}

/// Options: security types "(" and ")".
/// The markets whose inter code the review makes again from the report code (the first five also from the
/// actual code); of the others it is read back from the queued row.
const QStringList kRemadeInReview = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
                                     QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("j")};

// The market and type checks choose special report code lengths for these two types, and the
// trading code is checked for them alone.
bool isOption(const QString& type) {
    return type == u"(" || type == u")";
}

/// One of the trading-code parameters 60890, 60915, 61031, 61190 is on.
bool tradingCodeInUse() {
    // One parameter that is on is enough. The answer shows or hides the trading code row and
    // decides whether fmStockType1Validate does anything at all.
    for (const int number : {60890, 60915, 61031, 61190}) {
        if (GetSysParameter(number, false)) {
            return true;
        }
    }
    return false;
}

// The page comes back without a layout; addRows installs one once the controls exist.
QWidget* sheet(QTabWidget* tabs, const char* name, const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    tabs->addTab(page, caption);
    return page;
}

// The form layout is installed on the page itself, and ArrangeOptionalRows casts the layout of
// tsBase back to QFormLayout, so another layout class here would break that cast. Captions are
// UTF-8 literals and are decoded as such.
void addRows(QWidget* page, std::initializer_list<std::pair<const char*, QWidget*>> rows) {
    auto* layout = new QFormLayout(page);
    for (const auto& [caption, control] : rows) {
        layout->addRow(QString::fromUtf8(caption), control);
    }
}

/// Each enabled control of the page in tab order passes its check; false at the first refusal.
bool validatePage(QWidget* page) {
    QSet<TQmControl*> checked;
    // Qt's focus chain is a ring through the whole window, so the walk ends when it is back at the
    // page, and widgets outside the page are passed over. Disabled controls are skipped too, so a
    // locked field cannot hold the operator on a tab.
    for (QWidget* widget = page->nextInFocusChain(); widget != page; widget = widget->nextInFocusChain()) {
        auto* control = dynamic_cast<TQmControl*>(widget);
        if (!control || !page->isAncestorOf(widget) || !widget->isEnabled() || checked.contains(control)) {
            continue;
        }
        checked.insert(control);
        if (!control->validate()) {
            return false;
        }
    }
    return true;
}

/// A ratio as stored (a fraction) shown in percent, and back.
QString percentText(const QString& stored) {
    // Fifteen significant digits drop the binary rounding of the product: 0.07 * 100 is
    // 7.000000000000001 as a double but is shown as "7". An empty or non-numeric text converts to
    // 0 and is shown as "0".
    return QString::number(stored.toDouble() * 100, 'g', 15);
}

} // namespace

// Members are initialised in the order the class declares them, so the tab widget must stay
// declared before its pages and the pages before the controls that take them as parent.
TStockInfoEditForm::TStockInfoEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), pgcStock(new QTabWidget(pnlCtl)),
      tsBase(sheet(pgcStock, "tsBase", QStringLiteral("基本信息"))),
      tsOther(sheet(pgcStock, "tsOther", QStringLiteral("其他信息"))),
      tsQuote(sheet(pgcStock, "tsQuote", QStringLiteral("行情信息"))),
      fmMarket1(NewBoundControl<TfmListFrame>(tsBase, "fmMarket1", "c_market_no")),
      fmStockType1(NewBoundControl<TfmListFrame>(tsBase, "fmStockType1", "c_stock_type")),
      fmDicAssetClass(NewBoundControl<TfmDictionary>(tsBase, "fmDicAssetClass", "c_asset_class")),
      edtReportCode(edit(tsBase, "edtReportCode", "vc_report_code")),
      edtActualCode(edit(tsBase, "edtSBDM", "vc_actual_code", 20)),
      edtInterCode(code(tsBase, "edtInterCode", "vc_inter_code")),
      edtStockName(edit(tsBase, "edtStockName", "vc_stock_name", 100)),
      edtFrozenCode(code(tsBase, "edtFrozenCode", "vc_frozen_code")),
      edtRelativeFrozenCode(code(tsBase, "edtRelativeFrozenCode", "vc_relative_frozen_code")),
      edtAssignCode(code(tsBase, "edtAssignCode", "vc_assign_code")),
      edtAssetRelativeCode(code(tsBase, "edtAssetRelativeCode", "vc_asset_relative_code")),
      edtMatchRelative1Code(code(tsBase, "edtMatchRelative1Code", "vc_match_relative1_code")),
      edtMatchRelative2Code(code(tsBase, "edtMatchRelative2Code", "vc_match_relative2_code")),
      edtReferenceFaCode(edit(tsBase, "edtReferenceFaCode", "VC_REFERENCE_FA_CODE", 8)),
      edtAccountantCode(edit(tsBase, "edtAccountantCode", "vc_accountant_stock_code", 6)),
      edtContractId(edit(tsBase, "edtcontractid_id", "vc_contractid_id", 20)),
      dtpPublishDate(date(tsBase, "dtpPublishDate", "l_publish_date")),
      dtpTurnoverDate(date(tsBase, "dtpTurnoverDate", "l_turnover_date")),
      dtpAddDate(date(tsBase, "dtpAddDate", "L_ADD_DATE")),
      edtTotalLockDays(number(tsBase, "edtTotalLockDays", "l_total_lock_days", 0)),
      edtLeftLockDays(number(tsBase, "edtLeftLockDays", "l_left_lock_days", 0)),
      fmDicMixedType(NewBoundControl<TfmDictionary>(tsBase, "fmDicMixedType", "vc_mixed_type")),
      fmDicBusinClasses(NewBoundControl<TfmDictionary>(tsBase, "fmDicBusinClasses", "vc_busin_classes")),
      fmCurrency(NewBoundControl<TfmListFrame>(tsOther, "fmCurrency", "vc_currency_no")),
      fmTradeCurrency(NewBoundControl<TfmListFrame>(tsOther, "fmTradeCurrency", "vc_trade_currency_no")),
      edtUpRatio(number(tsOther, "edtUpRatio", "en_uplimited_ratio", 6)),
      edtDownRatio(number(tsOther, "edtDownRatio", "en_downlimited_ratio", 6)),
      edtFaceValues(number(tsOther, "edtFaceValues", "en_face_values", 4)),
      edtTotalAmount(number(tsOther, "edtTotalAmount", "l_total_amount", 0)),
      edtTurnoverAmount(number(tsOther, "edtTurnoverAmount", "l_turnover_amount", 0)),
      edtNearAmount(number(tsOther, "edtNearAmount", "l_near_amount", 0)),
      edtBuyUnit(number(tsOther, "edtBuyUnit", "L_BUY_UNIT", 0)),
      edtSaleUnit(number(tsOther, "edtSaleUnit", "L_SALE_UNIT", 0)),
      edtYesterdayClosePrice(number(tsQuote, "edtYesterdayClosePrice", "en_yesterday_close_price", 8)),
      edtLastPrice(number(tsQuote, "edtLastPrice", "en_last_price", 8)),
      edtAvgPrice(number(tsQuote, "edtAvgPrice", "en_avg_price", 8)),
      edtFairprice2(number(tsQuote, "edtFairprice2", "en_fair_price2", 8)), chkRefreshHis(new TQmCheckBox(pnlBottom)) {
    // The box starts checked and hidden; SetHistoryMode is what shows it.
    chkRefreshHis->setObjectName(QStringLiteral("chkRefreshHis"));
    chkRefreshHis->setText(QStringLiteral("是否刷新历史资产"));
    chkRefreshHis->setChecked(true);
    chkRefreshHis->hide();
    // Both day counts are results: edtTurnoverDateValidate writes them from the dates, so they are
    // not open to typing.
    for (TQmEdit* days : {edtTotalLockDays, edtLeftLockDays}) {
        days->setReadOnly(true);
    }
    setObjectName(QStringLiteral("StockInfoEditForm"));
    // The asset class follows from market and security type, and fmStockType1Change sets it, hence
    // the read-only control.
    fmDicAssetClass->SetDictionaryNo(10036);
    fmDicAssetClass->SetReadOnly(true);
    fmDicMixedType->SetDictionaryNo(10073);
    fmDicMixedType->SetMultiSelect(true);
    fmDicBusinClasses->SetDictionaryNo(40396);
    fmDicBusinClasses->SetMultiSelect(true);
    fmDicBusinClasses->setToolTip(QStringLiteral("交易的业务分类为空时表示不做限制"));
    // The inter code normally comes from takeInterCode. fmMarket1Change opens it for typing when a
    // security is added in market "5".
    edtInterCode->setReadOnly(true);
    for (TQmEdit* required : {edtReportCode, edtStockName}) {
        required->setAllowEmpty(false);
    }
    // The elements of a braced list are evaluated from left to right, so the withFinder calls
    // append to FinderButtons in the order of these rows.
    addRows(tsBase, {{"交易市场", fmMarket1},
                     {"证券类别", fmStockType1},
                     {"资产类别", fmDicAssetClass},
                     {"  实际证券代码:", edtActualCode},
                     {"证券代码:", edtReportCode},
                     {"证券内码", edtInterCode},
                     {"证券名称", edtStockName},
                     {"交易代码", edtContractId},
                     {"委托冻结代码", withFinder(edtFrozenCode)},
                     {"关联冻结代码", withFinder(edtRelativeFrozenCode)},
                     {"风控关联代码", withFinder(edtAssignCode)},
                     {"估值关联代码", withFinder(edtAssetRelativeCode)},
                     {"配对代码[1]", withFinder(edtMatchRelative1Code)},
                     {"配对代码[2]", withFinder(edtMatchRelative2Code)},
                     {"参考估值代码", withFinder(edtReferenceFaCode)},
                     {"总锁定天数", edtTotalLockDays},
                     {"可流通天数", edtLeftLockDays},
                     {"发行日期", dtpPublishDate},
                     {"可流通日期", dtpTurnoverDate},
                     {"证券添加日期", dtpAddDate},
                     {"杂项分类", fmDicMixedType},
                     {"证券会计编码", edtAccountantCode},
                     {"交易的业务分类", fmDicBusinClasses}});
    addRows(tsOther, {{"币种", fmCurrency},
                      {"交易币种", fmTradeCurrency},
                      {"涨停板比例", edtUpRatio},
                      {"跌停板比例", edtDownRatio},
                      {"总股本", edtTotalAmount},
                      {"流通股本", edtTurnoverAmount},
                      {"靠档股本", edtNearAmount},
                      {"面值", edtFaceValues},
                      {"买入最小单位", edtBuyUnit},
                      {"卖出最小单位", edtSaleUnit}});
    addRows(tsQuote, {{"昨收盘价", edtYesterdayClosePrice},
                      {"最新价格", edtLastPrice},
                      {"平均价格", edtAvgPrice},
                      {"公允价2", edtFairprice2}});
    auto* layout = new QVBoxLayout(pnlCtl);
    layout->addWidget(pgcStock);
    // The connection is made after the pages were added, because adding the first page already
    // changes the current index; the handler thus starts with the tab change after page 0, which
    // is the initial m_page.
    connect(pgcStock, &QTabWidget::currentChanged, this, [this](int index) { pgcStockChange(index); });
    fmMarket1->setOnChange([this] { fmMarket1Change(); });
    fmMarket1->setOnValidate([this] { return fmMarket1Validate(); });
    fmStockType1->setOnChange([this] { fmStockType1Change(); });
    fmCurrency->setOnChange([this] { fmCurrencyChange(); });
    edtReportCode->setOnValidate([this] { return edtReportCodeValidate(); });
    edtActualCode->setOnValidate([this] { return edtSBDMValidate(); });
    edtStockName->setOnValidate([this] { return edtStockNameValidate(); });
    fmStockType1->setOnValidate([this] { return fmStockType1Validate(); });
    edtAssignCode->setOnValidate([this] { return edtAssignCodeValidate(); });
    edtContractId->setOnValidate([this] { return edtcontractid_idValidate(); });
    // The two dates share one check, which reads the publish date as well; the publish date picker
    // gets no handler of its own.
    for (TQmDateTimePicker* picker : {dtpTurnoverDate, dtpAddDate}) {
        picker->setOnValidate([this] { return edtTurnoverDateValidate(); });
    }
}

// The edit is moved from its page into a new frame on that page, and the frame is what the form
// layout takes as its field. The edit stays a descendant of the page, so validatePage and the
// recursive search in SetHistoryMode still reach it.
QWidget* TStockInfoEditForm::withFinder(TQmEdit* edit) {
    auto* row = new QFrame(edit->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    edit->setParent(row);
    layout->addWidget(edit, 1);
    auto* button = new QToolButton(row);
    // The first three letters of the edit's name are replaced: "edtFrozenCode" gives
    // "QmbtnFrozenCode".
    button->setObjectName(QStringLiteral("Qmbtn") + edit->objectName().mid(3));
    button->setText(QStringLiteral("..."));
    connect(button, &QToolButton::clicked, this, [this, edit] { QmbtnFrozenClick(edit); });
    // The tooltip follows each change of the text. It is empty while the text is not eight
    // characters long, so a half-typed code shows no stale hint.
    connect(edit, &QLineEdit::textChanged, edit,
            [edit](const QString& text) { edit->setToolTip(GetStockHintText(text)); });
    layout->addWidget(button);
    FinderButtons.append(button);
    return row;
}

// The signal arrives when the new tab is already current, so m_page still names the tab being
// left. It moves on only after that page has passed its checks.
void TStockInfoEditForm::pgcStockChange(int index) {
    if (m_pageReverting) {
        return;
    }
    const bool free = Mode == 5 && (GetInputFlag() == u"2" || !Param30101);
    if (!free && !validatePage(pgcStock->widget(m_page))) {
        // setCurrentIndex emits currentChanged again before it returns. The flag makes that nested
        // call leave at once; without it the page would be checked a second time and could refuse
        // again.
        m_pageReverting = true;
        pgcStock->setCurrentIndex(m_page);
        m_pageReverting = false;
        return;
    }
    m_page = index;
}

void TStockInfoEditForm::QmbtnFrozenClick(TQmEdit* edit) {
    QString interCode;
    // Only the result 1 takes the code over; with any other result the edit keeps its text.
    if (FindStock(this, QString(), interCode) == 1) {
        edit->SetAsString(interCode);
    }
}

void TStockInfoEditForm::SetHistoryMode() {
    chkRefreshHis->show();
    const QList<QWidget*> open = {edtFairprice2, edtLastPrice, edtYesterdayClosePrice};
    for (QWidget* page : {tsBase, tsOther, tsQuote}) {
        for (QWidget* control : page->findChildren<QWidget*>()) {
            // The cast picks out the bound controls and passes over labels, frames and finder
            // buttons. The three open prices are recognised by pointer, so they stay editable
            // whatever page they are on.
            if (dynamic_cast<TQmControl*>(control) && !open.contains(control)) {
                if (auto* typed = dynamic_cast<TQmEdit*>(control)) {
                    // Required edits such as the report code must accept an empty value once they
                    // are locked, since the operator could no longer fill them and other handlers
                    // call their validate() directly.
                    typed->setAllowEmpty(true);
                }
                GreyControl(control);
                control->setEnabled(false);
            }
        }
    }
    for (QToolButton* button : FinderButtons) {
        button->hide();
    }
}

// Mode 5 is the review, and GetInputFlag tells what was queued: "1" an add, "2" a delete, "3" a
// modify. In a review with flag "1" but Param30101 off the result is false, so the handlers that
// ask here do not derive fields again over the queued values.
bool TStockInfoEditForm::addLike() const {
    return Mode == 1 || (Mode == 5 && GetInputFlag() == u"1" && Param30101);
}

void TStockInfoEditForm::DoFormInit() {
    // The caption alone tells that a history row is being corrected, as the same form serves both
    // uses.
    if (EntityCaption == u"证券历史行情") {
        SetHistoryMode();
    }
    fmMarket1->SetDataSource(MarketSource([](const QString&) { return true; }));
    // The market is read each time the list is filled, so a Refresh() after a market change is
    // enough to get that market's types.
    fmStockType1->SetDataSource(StockTypeSource([this] { return QStringList{fmMarket1->GetValue()}; },
                                                [] { return QStringList(); }, [](const QString&) { return true; }));
    fmCurrency->SetDataSource(selectSource([] {
        return QStringLiteral("select t.vc_currency_no,t.vc_currency_name from tcurrencyinfo t \n"
                              "where t.c_ismain_currency='1'\n"
                              "order by t.vc_currency_no");
    }));
    // Only currencies whose main currency is the chosen one are offered, so this list is out of
    // date as soon as fmCurrency changes; fmCurrencyChange refreshes it.
    fmTradeCurrency->SetDataSource(selectSource([this] {
        return QStringLiteral(" select t.vc_currency_no,t.vc_currency_name from tcurrencyinfo t where "
                              "t.vc_main_currency =") +
               QuotedStr(fmCurrency->GetValue()) + QStringLiteral(" order by t.vc_currency_no");
    }));
    // The limits are entered in percent, so "10" means 10%. They are a starting value for a new
    // security, which edtStockNameValidate replaces with the ratios of the matched model.
    if (Mode == 1) {
        edtUpRatio->SetAsString(QStringLiteral("10"));
        edtDownRatio->SetAsString(QStringLiteral("10"));
    }
    // The parameter has to be read before the rows are arranged, because ArrangeOptionalRows shows
    // the actual code row by it.
    FUseActualCode = GetSysParameter(50908, false);
    ArrangeOptionalRows();
}

// The order matters: the market's handler refreshes the type list before type "1" is set, and the
// type's handler needs both values to look up asset class and face value. The market's handler
// also sets both currencies again, from tmarketinfo.
void TStockInfoEditForm::DoAddInit() {
    fmCurrency->SetValue(QStringLiteral("CNY"));
    fmTradeCurrency->SetValue(QStringLiteral("CNY"));
    fmMarket1->SetValue(QStringLiteral("1"));
    fmMarket1Change();
    fmStockType1->SetValue(QStringLiteral("1"));
    fmStockType1Change();
}

// Turns the stored values into what the edits show: a ratio of 0.1 becomes "10", and in market "5"
// a total of 12345 shares becomes 123.45. This also sets two decimals on the amounts, so a later
// scaleAmounts call does not divide them again.
void TStockInfoEditForm::DoAfterLoadRecord() {
    for (TQmEdit* ratio : {edtUpRatio, edtDownRatio}) {
        ratio->SetAsString(percentText(ratio->GetAsString()));
    }
    if (fmMarket1->GetValue() == u"5") {
        scaleAmounts(true, 0.01, {edtTotalAmount, edtTurnoverAmount, edtNearAmount, edtBuyUnit, edtSaleUnit});
    }
}

void TStockInfoEditForm::scaleAmounts(bool hundreds, double amountMin, const QList<TQmEdit*>& divided) {
    // Only a change to hundreds divides, so that a second type change does not divide again.
    const bool dividing = hundreds && edtTotalAmount->NumericPrec() != 2;
    // Whether to divide was settled above, before this loop, because the loop changes the very
    // precision that the decision is read from.
    for (TQmEdit* amount : {edtTotalAmount, edtTurnoverAmount, edtNearAmount}) {
        amount->SetNumericPrec(hundreds ? 2 : 0);
        amount->SetMin(hundreds ? amountMin : 0);
        amount->SetMax(hundreds ? 1e13 : 1e15);
    }
    for (TQmEdit* unit : {edtBuyUnit, edtSaleUnit}) {
        unit->SetNumericPrec(hundreds ? 2 : 0);
        unit->SetMin(hundreds ? 0.01 : 1);
        unit->SetMax(hundreds ? 1e7 : 1e9);
    }
    // The caller picks what is divided: after loading a record all five numbers, after a type
    // change just the total amount.
    for (TQmEdit* edit : divided) {
        if (dividing) {
            edit->SetAsFloat(edit->GetAsFloat() / 100);
        }
    }
}

void TStockInfoEditForm::fmMarket1Change() {
    const QString market = fmMarket1->GetValue();
    // The offered types depend on the market, so the list is filled again before anything else.
    fmStockType1->Refresh();
    if (addLike()) {
        // In market "5" the operator may type the inter code of a new security; in other markets
        // it stays a made value.
        edtInterCode->setReadOnly(market != u"5");
    }
    // The same condition stands at the top of takeMarketCurrency; testing it here as well saves
    // the select when the currency has to stay. Both places must change together.
    if (Mode != 2 && Mode != 4 && !(Mode == 5 && GetInputFlag() == u"3" && Param30101)) {
        takeMarketCurrency(ExecuteSQL(QStringLiteral("select vc_currency_no from tmarketinfo where c_market_no = ") +
                                      QuotedStr(market))
                               .toString());
    }
}

void TStockInfoEditForm::takeMarketCurrency(const QString& currency) {
    if (Mode == 2 || Mode == 4 || (Mode == 5 && GetInputFlag() == u"3" && Param30101)) {
        return;
    }
    fmCurrency->SetValue(currency);
    // The trade currency list is filtered by the main currency, so it has to be refreshed between
    // setting the one and the other; set earlier, the trade currency would be looked for in the
    // old list.
    fmCurrencyChange();
    fmTradeCurrency->SetValue(currency);
}

// Takes the report code's length limits from the market and then checks the report code, which in
// turn can make the inter code again. A change of market thus carries through to the inter code.
bool TStockInfoEditForm::fmMarket1Validate() {
    const QString market = fmMarket1->GetValue();
    ExecuteSQL(QStringLiteral("select l_length_min,l_length_max,vc_currency_no from tmarketinfo where c_market_no = ") +
               QuotedStr(market));
    // The shared query holds the row of the ExecuteSQL just before it. Its fields must be read
    // before another statement runs through it, which is why the currency is fetched as a text
    // while the row is still current.
    TQMQuery* query = SysPublicQuery();
    // A market without a row in tmarketinfo keeps the present lengths and currencies; the report
    // code is checked all the same.
    if (query->Eof()) {
        return edtReportCode->validate();
    }
    // For options in these three markets the range 6 to 12 replaces the table's lengths.
    // fmStockType1Validate uses the same range, so the two must be kept equal.
    const bool wideOption = QStringList({"3", "4", "9"}).contains(market) && isOption(fmStockType1->GetValue());
    edtReportCode->SetMinLength(wideOption ? 6 : query->Fields(0)->AsInteger());
    edtReportCode->SetMaxLength(wideOption ? 12 : query->Fields(1)->AsInteger());
    takeMarketCurrency(query->Fields(2)->AsString());
    return edtReportCode->validate();
}

void TStockInfoEditForm::DoModifyInit() {
    // When a security is modified, its report code can be changed only in market "5".
    // actualCodeFromReport later tests whether the edit is enabled to recognise this case.
    if (fmMarket1->GetValue() != u"5") {
        edtReportCode->setEnabled(false);
        return;
    }
    edtReportCode->setEnabled(true);
    ExecuteSQL(QStringLiteral("select l_length_min,l_length_max from tmarketinfo where c_market_no = ") +
               QuotedStr(fmMarket1->GetValue()));
    TQMQuery* query = SysPublicQuery();
    if (!query->Eof()) {
        edtReportCode->SetMinLength(query->Fields(0)->AsInteger());
        edtReportCode->SetMaxLength(query->Fields(1)->AsInteger());
    }
}

void TStockInfoEditForm::fmCurrencyChange() {
    // The chosen value is kept aside and set again, so that filling the list anew does not lose
    // it.
    const QString trade = fmTradeCurrency->GetValue();
    fmTradeCurrency->Refresh();
    fmTradeCurrency->SetValue(trade);
}

void TStockInfoEditForm::fmStockType1Change() {
    const RStockType type = StockTypeA(fmMarket1->GetValue(), fmStockType1->GetValue());
    // The asset class is set in every mode. Everything after the addLike() test writes default
    // values and must not touch an existing security.
    fmDicAssetClass->SetValue(type.c_asset_class);
    if (!addLike()) {
        return;
    }
    // A new security may still have no share capital, so the lower limit is 0 here, where a loaded
    // record of market "5" gets 0.01.
    scaleAmounts(fmMarket1->GetValue() == u"5", 0, {edtTotalAmount});
    edtFaceValues->SetAsFloat(type.en_face_values);
    const QString face = edtFaceValues->GetAsString();
    // Asset class "4" starts with its face value as last and average price; yesterday's close and
    // fair price 2 are left alone.
    if (type.c_asset_class == u"4") {
        edtLastPrice->SetAsString(face);
        edtAvgPrice->SetAsString(face);
        return;
    }
    QString price = QStringLiteral("0");
    if (type.c_asset_class == u"3") {
        // Class "3" starts all four prices at the face value, or at 100 when the face value is
        // empty or 0. The remaining classes start at 0.
        price = face.isEmpty() || type.en_face_values == 0 ? QStringLiteral("100") : face;
    }
    for (TQmEdit* edit : {edtLastPrice, edtAvgPrice, edtYesterdayClosePrice, edtFairprice2}) {
        edit->SetAsString(price);
    }
}

// With the actual code in use this check only derives that code, and edtSBDMValidate makes the
// inter code. Otherwise the inter code is made here, on add or in a review.
bool TStockInfoEditForm::edtReportCodeValidate() {
    if (FUseActualCode) {
        return actualCodeFromReport();
    }
    // The review of a queued add or delete makes the inter code again; a queued modify keeps it.
    const bool review = Mode == 5 && GetInputFlag() != u"3";
    if (Mode != 1 && !review) {
        return true;
    }
    // An add always applies the rule. A review does so only for the listed markets: in market "1"
    // the code is made again, in market "3" it is read from the queued row.
    if (!takeInterCode(edtReportCode->GetAsString().trimmed(),
                       Mode == 1 || kRemadeInReview.contains(fmMarket1->GetValue()))) {
        return false;
    }
    // On add the name check follows at once, since it matches the security models with the inter
    // code just set and fills the linked codes. A review leaves those as they were queued.
    return review || edtStockName->validate();
}

bool TStockInfoEditForm::actualCodeFromReport() {
    const QString market = fmMarket1->GetValue();
    if (addLike()) {
        // In an add-like state the actual code is derived again at each check and replaces what
        // the edit held.
        edtActualCode->SetAsString(
            ActualCodeOf(edtReportCode->GetAsString().trimmed(), market, fmStockType1->GetValue()));
    }
    // An empty actual code is accepted in one case, the modify of a market "5" security whose
    // report code DoModifyInit left enabled.
    if (!edtActualCode->GetAsString().isEmpty() || (Mode == 2 && market == u"5" && edtReportCode->isEnabled())) {
        return true;
    }
    edtActualCode->validate();
    return false;
}

bool TStockInfoEditForm::edtSBDMValidate() {
    // Unlike addLike(), this does not ask for Param30101, so the inter code is also settled in a
    // review of a queued add without re-entry.
    const bool review = Mode == 5 && GetInputFlag() == u"1";
    if (!FUseActualCode || (Mode != 1 && !review)) {
        return true;
    }
    const QString market = fmMarket1->GetValue();
    QString source = edtActualCode->GetAsString().trimmed();
    // An empty actual code is not refused here; the code that the report code gives stands in for
    // it, without being written to the edit.
    if (source.isEmpty()) {
        source = ActualCodeOf(edtReportCode->GetAsString().trimmed(), market, fmStockType1->GetValue());
    }
    // mid(0, 5) leaves out the sixth entry, "j", whose inter code is then read back in a review.
    // The order of kRemadeInReview therefore matters: a market inserted before "j" would shift
    // this cut.
    return takeInterCode(source, Mode == 1 || kRemadeInReview.mid(0, 5).contains(market));
}

bool TStockInfoEditForm::takeInterCode(const QString& source, bool remade) {
    const QString market = fmMarket1->GetValue();
    QString interCode;
    if (remade) {
        // The rule returns its code through the last argument. A code still empty afterwards
        // counts as failure, just like a queued row that was not found.
        ReportCodeToInterCode(source, market, fmStockType1->GetValue(), interCode);
    } else {
        interCode = ExecuteSQL(QStringLiteral(" select vc_inter_code from tcheckstockinfo where c_market_no = ") +
                               QuotedStr(market) + QStringLiteral(" and vc_report_code = ") + QuotedStr(source))
                        .toString();
    }
    if (interCode.isEmpty()) {
        ShowWarningBox(QStringLiteral("生成内码失败！"));
        return false;
    }
    // The edits are written only on success, so after the warning they still hold the previous
    // inter code.
    setInterCode(interCode);
    return true;
}

void TStockInfoEditForm::ArrangeOptionalRows() {
    // The cast relies on addRows having given the page a QFormLayout. setRowVisible finds a row by
    // its field widget, which works because these two edits are fields themselves; an edit with a
    // finder button would need its frame.
    auto* rows = static_cast<QFormLayout*>(tsBase->layout());
    rows->setRowVisible(edtActualCode, FUseActualCode);
    rows->setRowVisible(edtContractId, tradingCodeInUse());
}

void TStockInfoEditForm::setInterCode(const QString& interCode) {
    edtInterCode->SetAsString(interCode);
    // The accounting code is the first six characters: "12345678" gives "123456". It is written
    // together with the inter code so that the two agree.
    edtAccountantCode->SetAsString(interCode.left(6));
}

// Fills linked codes, limits and classifications from the model that fits the report code, name,
// market and inter code. The inter code must therefore be set before, as edtReportCodeValidate
// does. It never refuses the name.
bool TStockInfoEditForm::edtStockNameValidate() {
    if (!addLike()) {
        return true;
    }
    const QString interCode = edtInterCode->GetAsString();
    const RLinkCode link = MatchStockModel(edtReportCode->GetAsString().trimmed(), edtStockName->GetAsString(),
                                           fmMarket1->GetValue(), interCode, LoadStockModels());
    edtFrozenCode->SetAsString(link.EntrustFrozenCode);
    edtRelativeFrozenCode->SetAsString(link.EntrustRelaFrozenCode);
    edtAssignCode->SetAsString(link.AssignCode);
    edtAssetRelativeCode->SetAsString(link.AssetRelativeCode);
    edtMatchRelative1Code->SetAsString(link.MatchRelative1Code);
    edtMatchRelative2Code->SetAsString(link.MatchRelative2Code);
    // The model holds the limits as fractions and the edits show percent: 0.1 becomes 10.
    edtUpRatio->SetAsFloat(link.UpLimitedRatio * 100);
    edtDownRatio->SetAsFloat(link.DownLimitedRatio * 100);
    // The reference valuation code is not taken from the model; it starts as the security's own
    // inter code.
    edtReferenceFaCode->SetAsString(interCode);
    fmDicMixedType->SetValue(link.MixedTypes);
    fmDicBusinClasses->SetValue(link.BusinClasses);
    return true;
}

bool TStockInfoEditForm::fmStockType1Validate() {
    if (!tradingCodeInUse()) {
        return true;
    }
    const QString market = fmMarket1->GetValue();
    const QString type = fmStockType1->GetValue();
    const bool option = isOption(type) && QStringList({"1", "2", "7", "3", "4", "9"}).contains(market);
    // The trading code is enabled and required for options of these markets only. For anything
    // else it is cleared as well, so no code is left over from a type chosen before.
    edtContractId->setEnabled(option);
    edtContractId->setAllowEmpty(!option);
    if (!option) {
        edtContractId->SetAsString(QString());
    }
    // The report code length depends on the market: exactly 8 in "1" and "2", exactly 13 in "7",
    // and 6 to 12 in "3", "4" and "9". A security that is not an option keeps the limits it has.
    if (option && (market == u"1" || market == u"2")) {
        edtReportCode->SetMinLength(8);
        edtReportCode->SetMaxLength(8);
    } else if (option && market == u"7") {
        edtReportCode->SetMinLength(13);
        edtReportCode->SetMaxLength(13);
        edtContractId->SetAsString(QStringLiteral("IO"));
    } else if (option) {
        edtReportCode->SetMinLength(6);
        edtReportCode->SetMaxLength(12);
    }
    // The type takes part in making the inter code, so the report code is checked again under the
    // new limits.
    return edtReportCode->validate();
}

bool TStockInfoEditForm::edtAssignCodeValidate() {
    if (!addLike() || !GetSysParameter(60113, true)) {
        return true;
    }
    ExecuteSQL(QStringLiteral(" select a.l_total_amount,a.l_turnover_amount,a.l_near_amount from tstockinfo a where "
                              "a.vc_inter_code= ") +
               QuotedStr(edtAssignCode->GetAsString()));
    TQMQuery* query = SysPublicQuery();
    // An assign code that names no security is accepted, and the amounts stay as entered.
    if (query->Eof()) {
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        const QString value = query->Fields(i)->AsString();
        // The select and this list have the same order, so column i belongs to edit i. An empty
        // column leaves its edit unchanged instead of clearing it.
        if (!value.isEmpty()) {
            QList<TQmEdit*>{edtTotalAmount, edtTurnoverAmount, edtNearAmount}[i]->SetAsString(value);
        }
    }
    return true;
}

bool TStockInfoEditForm::edtcontractid_idValidate() {
    const QString market = fmMarket1->GetValue();
    if (!isOption(fmStockType1->GetValue())) {
        return true;
    }
    const QString code = edtContractId->GetAsString();
    const auto callOrPut = [](QChar c) { return c == u'C' || c == u'P'; };
    if ((GetSysParameter(60890, false) || GetSysParameter(61031, false)) && (market == u"1" || market == u"2")) {
        // The padding makes position 7 readable even for an empty code. A short code gets a zero
        // there and is refused: "1234" is tested as "1234000...", while "123456C1" passes.
        const QString padded = code + QStringLiteral("0000000000000000000");
        if (!callOrPut(padded.at(6))) {
            ShowWarningBox(QStringLiteral("交易代码第七位必须是\"C\"或者\"P\""));
            return false;
        }
    }
    if (GetSysParameter(61190, false) && QStringList({"3", "4", "9"}).contains(market)) {
        if (code.size() < 6 || code.size() > 12) {
            ShowWarningBox(QStringLiteral("交易代码格式不正确"));
            return false;
        }
        // The letter may stand in the seventh or the sixth place, so "ABC123P10" and "AB123C100"
        // both pass. The length test above makes at(5) valid, and the size test guards at(6) for a
        // code of exactly six characters.
        if (!(code.size() > 6 && callOrPut(code.at(6))) && !callOrPut(code.at(5))) {
            ShowWarningBox(QStringLiteral("交易代码第七位必须是\"C\"或者\"P\""));
            return false;
        }
    }
    return true;
}

bool TStockInfoEditForm::edtTurnoverDateValidate() {
    // The mixed types are a comma-separated list. Splitting it compares whole entries, so "17" is
    // not taken for "7".
    const bool privateIssue = fmDicMixedType->GetValue().split(u',').contains(QStringLiteral("7"));
    // A missing date is an error only for a security with mixed type "7". For others the check
    // ends here and the day counts keep their values.
    if (!dtpTurnoverDate->Checked()) {
        if (privateIssue) {
            ShowInfoBox(QStringLiteral("非公开发行的证券必须输入可流通日期！"));
            return false;
        }
        return true;
    }
    if (!dtpPublishDate->Checked()) {
        if (privateIssue) {
            ShowInfoBox(QStringLiteral("非公开发行的证券必须输入发行日期！"));
            return false;
        }
        return true;
    }
    QString message;
    const int total = GetTradeDayCount(dtpPublishDate->DateInt(), dtpTurnoverDate->DateInt(), message, 1);
    // A failed first count is passed on as left, so the second count does not run, the first
    // message survives and one test below covers both. With a total of 250 and 100 days left, both
    // numbers are written.
    const int left = total < 0 ? total : GetTradeDayCount(GetInitDate(), dtpTurnoverDate->DateInt(), message, 0);
    if (left < 0) {
        ShowInfoBox(message);
        return false;
    }
    edtTotalLockDays->SetAsString(QString::number(total));
    edtLeftLockDays->SetAsString(QString::number(left));
    return true;
}

int TStockInfoEditForm::DoCheckInput() {
    const QString market = fmMarket1->GetValue();
    const QString report = edtReportCode->GetAsString();
    // The security's own inter code is excluded, so saving an existing row does not collide with
    // itself; only another security with the same market and report code is counted.
    const int count = ExecuteSQL(QStringLiteral("select count(*) from tstockinfo  where c_market_no = ") +
                                 QuotedStr(market) + QStringLiteral(" and vc_report_code = ") + QuotedStr(report) +
                                 QStringLiteral(" and vc_inter_code <> ") + QuotedStr(edtInterCode->GetAsString()))
                          .toInt();
    if (count > 0) {
        ShowInfoBox(QStringLiteral("与交易市场 ") + market + QStringLiteral(" 对应的证券代码 ") + report +
                    QStringLiteral(" 已经存在，请重新输入！"));
        return 0;
    }
    // 1 lets the input pass, 0 above refuses it after the message.
    return 1;
}

// In market "6" type "F" turns "M1234567" into "123456", and a code without the leading "M" is cut
// to its first six characters. mid and left return what is there when the code is shorter.
QString ActualCodeOf(const QString& reportCode, const QString& market, const QString& stockType) {
    if (market != u"6") {
        return reportCode;
    }
    if (stockType == u"F" && reportCode.startsWith(u'M')) {
        return reportCode.mid(1, 6);
    }
    return reportCode.left(6);
}

QString GetStockHintText(const QString& interCode) {
    // The length is tested first, so the cache is not asked for each letter typed.
    if (interCode.size() != 8) {
        return QString();
    }
    const RStockInfo stock = StockInfoA(interCode);
    if (stock.vc_inter_code.isEmpty()) {
        return QString();
    }
    QString hint =
        QStringLiteral("证券名称:") + stock.vc_stock_name + u'\r' + QStringLiteral("申报代码:") + stock.vc_report_code;
    // The list holds pointers into the local record, which lives until the function returns. A
    // line is added for each label even when its code is empty, so a hint always has seven lines.
    for (const auto& [label, code] : {std::pair{"国际代码:", &stock.vc_international_code},
                                      {"彭博代码:", &stock.vc_bloomberg_code},
                                      {"路透代码:", &stock.vc_ric_code},
                                      {"美国代码:", &stock.vc_cusip_code},
                                      {"伦敦代码:", &stock.vc_sedol_code}}) {
        hint += u'\r' + QString::fromUtf8(label) + *code;
    }
    return hint;
}

int ShowStockInfoEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables, int flags,
                         TMgntLogs& logs) {
    // The three switches are unpacked from one number: 0x10101 turns all of them on, 0x100 only
    // the second. Any non-zero part counts as on.
    return ShowEditDialog<TStockInfoEditForm>(key, params, tables, (flags & 0xFF) != 0, (flags >> 8 & 0xFF) != 0,
                                              (flags >> 16) != 0, logs);
}
