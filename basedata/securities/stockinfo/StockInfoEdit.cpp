// The security edit dialog.
#include "basedata/securities/stockinfo/StockInfoEdit.h"

#include <QFormLayout>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "basedata/securities/FindStockCode.h"
#include "basedata/securities/SecurityPickers.h"
#include "basedata/securities/stockinfo/StockInfoEditControls.h"
#include "common/comm/qmComm.h"
#include "common/reference/InterCode.h"
#include "common/reference/Z9PublicTradeDays.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The markets whose inter code the review makes again from the report code (the first five also from the
/// actual code); of the others it is read back from the queued row.
const QStringList kRemadeInReview = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
                                     QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("j")};

/// Options: security types "(" and ")".
bool isOption(const QString& type) {
    return type == u"(" || type == u")";
}

/// Each enabled control of the page in tab order passes its check; false at the first refusal.
bool validatePage(QWidget* page) {
    // Remembers the controls already checked, so that one reached twice in the focus chain is not
    // validated, and does not show its message, a second time.
    QSet<TQmControl*> checked;
    // The focus chain is a ring through the whole window, so the walk ends when it is back at the
    // page, and the ancestor test skips the widgets of other pages. Visibility is not tested,
    // because pgcStockChange() calls this after the tabs have already switched and the page to
    // check is hidden by then.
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

} // namespace

// Builds the controls first and connects their handlers last: connectHandlers() uses the controls
// that the page builders create, and values set while building do not run the handlers.
TStockInfoEditForm::TStockInfoEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), pgcStock(new QTabWidget(pnlCtl)),
      tsBase(NewSheet(pgcStock, "tsBase", QStringLiteral("基本信息"))),
      tsOther(NewSheet(pgcStock, "tsOther", QStringLiteral("其他信息"))),
      tsQuote(NewSheet(pgcStock, "tsQuote", QStringLiteral("行情信息"))), chkRefreshHis(new TQmCheckBox(pnlBottom)) {
    setObjectName(QStringLiteral("StockInfoEditForm"));
    chkRefreshHis->setObjectName(QStringLiteral("chkRefreshHis"));
    chkRefreshHis->setText(QStringLiteral("是否刷新历史资产"));
    chkRefreshHis->setChecked(true);
    chkRefreshHis->hide();
    // The cast relies on the bottom panel having a box layout; index 1 puts the check box in
    // second place.
    static_cast<QBoxLayout*>(pnlBottom->layout())->insertWidget(1, chkRefreshHis);
    buildBasePage();
    buildOtherPage();
    buildQuotePage();
    auto* layout = new QVBoxLayout(pnlCtl);
    layout->addWidget(pgcStock);
    connectHandlers();
}

// Ties the rules of the dialog to its controls. Change handlers adjust other fields, while
// validate handlers return false to refuse a value. Several of these also fill fields, so running
// a check can alter the form.
void TStockInfoEditForm::connectHandlers() {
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
    // Both date pickers share one check, which reads the turnover and publish dates itself and so
    // does not need to know which picker called it.
    for (TQmDateTimePicker* picker : {dtpTurnoverDate, dtpAddDate}) {
        picker->setOnValidate([this] { return edtTurnoverDateValidate(); });
    }
    fmDicBusinClasses->setOnChange([this] { fmBusinClassesChange(); });
    fmDicAssetClass->setOnChange([this] { fmAssetClassChange(); });
    fmDicMixedType->setOnChange([this] { fmMixedTypeChange(); });
    fmDicCustomClass->setOnChange([this] { fmMixedTypeChange(); });
    edtYesterdayClosePrice->setOnChange([this] { computeYieldRatio(); });
    // Never refuses; the check only serves as the moment to compute the yield again.
    edtLastPrice->setOnValidate([this] {
        computeYieldRatio();
        return true;
    });
}

// Puts a search button beside the edit and keeps a tooltip for the code in it. The edit must have
// its object name already, since the button's name is made from it: "edtFrozenCode" loses its
// three-letter prefix and gives "QmbtnFrozenCode".
QWidget* TStockInfoEditForm::withFinder(TQmEdit* edit) {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("Qmbtn") + edit->objectName().mid(3));
    button->setText(QStringLiteral("..."));
    connect(button, &QToolButton::clicked, this, [this, edit] { QmbtnFrozenClick(edit); });
    // The edit is also the context object, so the connection ends together with it.
    connect(edit, &QLineEdit::textChanged, edit,
            [edit](const QString& text) { edit->setToolTip(GetStockHintText(text)); });
    FinderButtons.append(button);
    return NewControlRow(edit, button);
}

// Runs after the tab has switched, so a refusal has to switch back. m_page holds the last accepted
// page: with an invalid field on page 0, a click on tab 1 checks page 0, fails, and returns to 0
// with m_page unchanged.
void TStockInfoEditForm::pgcStockChange(int index) {
    if (m_pageReverting) {
        return;
    }
    // In Check mode a queued delete (flag 2) can be paged through without validation, and so can
    // any entry when Param30101 is off.
    const bool free = Mode == TEditMode::Check && (GetInputFlag() == u"2" || !Param30101);
    if (!free && !validatePage(pgcStock->widget(m_page))) {
        // Setting the index emits currentChanged again at once; the flag makes that nested call
        // return before it validates and reports a second time.
        m_pageReverting = true;
        pgcStock->setCurrentIndex(m_page);
        m_pageReverting = false;
        return;
    }
    m_page = index;
    if (pgcStock->widget(index) == tsBase) {
        Title.lblTitleDetail->setText(QStringLiteral("证券资料基本信息"));
        fmMarket1->setFocus();
    } else if (pgcStock->widget(index) == tsOther) {
        Title.lblTitleDetail->setText(QStringLiteral("证券资料行情信息"));
        edtRicCode->setFocus();
    }
}

// The edit keeps its text unless the search returns 1.
void TStockInfoEditForm::QmbtnFrozenClick(TQmEdit* edit) {
    QString interCode;
    if (FindStock(this, QString(), interCode) == 1) {
        edit->SetAsString(interCode);
    }
}

// True when the form should fill in defaults: for a new security, and for a queued add (flag 1) in
// Check mode with Param30101 on. Handlers that would overwrite stored values with derived ones ask
// this first.
bool TStockInfoEditForm::addLike() const {
    return Mode == TEditMode::Add || (Mode == TEditMode::Check && GetInputFlag() == u"1" && Param30101);
}

void TStockInfoEditForm::scaleAmounts(bool hundreds, double amountMin, const QList<TQmEdit*>& divided) {
    // Only a change to hundreds divides, so that a second type change does not divide again.
    const bool dividing = hundreds && edtTotalAmount->NumericPrec() != 2;
    for (TQmEdit* amount : {edtTotalAmount, edtTurnoverAmount, edtNearAmount}) {
        amount->SetNumericPrec(hundreds ? 2 : 0);
        amount->SetMin(hundreds ? amountMin : 0);
        amount->SetMax(hundreds ? 1e13 : 1e15);
    }
    // The trading units get limits of their own and are divided only if the caller lists them in
    // `divided`.
    for (TQmEdit* unit : {edtBuyUnit, edtSaleUnit}) {
        unit->SetNumericPrec(hundreds ? 2 : 0);
        unit->SetMin(hundreds ? 0.01 : 1);
        unit->SetMax(hundreds ? 1e7 : 1e9);
    }
    for (TQmEdit* edit : divided) {
        // An amount not given stays not given: it is no amount of 0 below the minimum.
        if (dividing && !edit->GetAsString().isEmpty()) {
            edit->SetAsFloat(edit->GetAsFloat() / 100);
        }
    }
}

// Brings everything that depends on the market into line. The type list is refreshed first,
// because the checks that follow read the chosen type.
void TStockInfoEditForm::fmMarket1Change() {
    const QString market = fmMarket1->GetValue();
    fmStockType1->Refresh();
    // The inter code and the linked codes depend on the market: a typed code is checked again.
    edtReportCode->validate();
    // Follows the report code check because the name check matches on the inter code, which that
    // check may just have replaced.
    edtStockName->validate();
    if (addLike()) {
        // In an add-like form the inter code can be typed only for market 5; elsewhere it is only
        // derived.
        edtInterCode->setReadOnly(market != u"5");
    }
    // takeMarketCurrency() makes the same test itself; here it also saves the query when the
    // currency is to stay.
    if (Mode != TEditMode::Modify && Mode != TEditMode::ModifyPending &&
        !(Mode == TEditMode::Check && GetInputFlag() == u"3" && Param30101)) {
        takeMarketCurrency(ExecuteSQL(QStringLiteral("select vc_currency_no from tmarketinfo where c_market_no = ") +
                                      QuotedStr(market))
                               .toString());
    }
    setReportCodeLabels();
    enableMarketRows(market);
    fmAssetClassChange();
}

// Sets both currencies to that of the market, except where an existing security is being modified,
// or a queued modify (flag 3) is open in Check mode with Param30101 on.
void TStockInfoEditForm::takeMarketCurrency(const QString& currency) {
    if (Mode == TEditMode::Modify || Mode == TEditMode::ModifyPending ||
        (Mode == TEditMode::Check && GetInputFlag() == u"3" && Param30101)) {
        return;
    }
    fmCurrency->SetValue(currency);
    fmCurrencyChange();
    // Has to come last: fmCurrencyChange() refreshes the trade currency list and puts the former
    // value back.
    fmTradeCurrency->SetValue(currency);
}

// Takes the permitted code length and the currency from the market's row, then lets the report
// code check decide. The lengths must be set before that check; for a market without a row they
// stay as they were.
bool TStockInfoEditForm::fmMarket1Validate() {
    const QString market = fmMarket1->GetValue();
    ExecuteSQL(QStringLiteral("select l_length_min,l_length_max,vc_currency_no from tmarketinfo where c_market_no = ") +
               QuotedStr(market));
    // The rows of the last ExecuteSQL() are read through this shared query, so the fields have to
    // be taken before another statement runs.
    TQMQuery* query = SysPublicQuery();
    if (query->Eof()) {
        return edtReportCode->validate();
    }
    // Options in markets 3, 4 and 9 accept 6 to 12 characters instead of the market's own limits,
    // the same range that fmStockType1Validate() sets.
    const bool wideOption = QStringList({"3", "4", "9"}).contains(market) && isOption(fmStockType1->GetValue());
    edtReportCode->SetMinLength(wideOption ? 6 : query->Fields(0)->AsInteger());
    edtReportCode->SetMaxLength(wideOption ? 12 : query->Fields(1)->AsInteger());
    takeMarketCurrency(query->Fields(2)->AsString());
    return edtReportCode->validate();
}

// Puts the currency's unit word on the price labels, or 元 if it has none. The trade currency is
// saved and set again around the refresh so that refreshing the list does not lose the choice.
void TStockInfoEditForm::fmCurrencyChange() {
    const QString word = CurrencyInfoA(fmCurrency->GetValue()).vc_currency_unit;
    for (QLabel* unit : PriceUnits) {
        unit->setText(word.isEmpty() ? QStringLiteral("元") : word);
    }
    const QString trade = fmTradeCurrency->GetValue();
    fmTradeCurrency->Refresh();
    fmTradeCurrency->SetValue(trade);
}

// Carries the defaults of the chosen market and type into the form. Prices and amount scaling are
// changed only when addLike() holds.
void TStockInfoEditForm::fmStockType1Change() {
    const QString market = fmMarket1->GetValue();
    const QString typeCode = fmStockType1->GetValue();
    const RStockType type = StockTypeA(market, typeCode);
    const QString unitItem = ExecuteSQL(QStringLiteral("select c_unit_item from tstocktype where c_market_no=") +
                                        QuotedStr(market) + QStringLiteral(" and c_stock_type=") + QuotedStr(typeCode))
                                 .toString();
    // Market 5 always counts in 万元; other markets take the word for the type's unit item from the
    // dictionary.
    setAmountUnit(market == u"5" ? QStringLiteral("万元") : DictionaryA(40347, unitItem).vc_item_name);
    fmDicAssetClass->SetValue(type.c_asset_class);
    fmAssetClassChange();
    if (addLike()) {
        typePrices(type);
    }
    setReportCodeLabels();
    // Rule 1 fills in the trading units and locks them; rule 2 fills them in as a proposal that
    // can be changed.
    const bool fixedUnits = type.c_unit_rule == u"1";
    if (fixedUnits || type.c_unit_rule == u"2") {
        edtBuyUnit->setEnabled(!fixedUnits);
        edtSaleUnit->setEnabled(!fixedUnits);
        edtBuyUnit->SetAsInteger(type.l_buy_unit);
        edtSaleUnit->SetAsInteger(type.l_sale_unit);
    }
    if (addLike()) {
        // Only the total amount is converted to hundreds. The trading units receive the new
        // precision and limits but keep the numbers set just above.
        scaleAmounts(market == u"5", 0, {edtTotalAmount});
    }
    fmDicDefaultPrice->SetValue(ExecuteSQL(QStringLiteral("select c_default_price from tstocktype where c_market_no=") +
                                           QuotedStr(market) + QStringLiteral(" and c_stock_type=") +
                                           QuotedStr(typeCode))
                                    .toString());
    limitFeeTypes(market, typeCode);
    // Set after limitFeeTypes() has run for the new market and type, so a fee type chosen for the
    // former type does not remain.
    fmDicStockFeeType->SetValue(QStringLiteral("!"));
    if (Mode == TEditMode::Add) {
        // Type k has a parameter of its own and falls back to the general one, which falls back to
        // "0". With 61256 at 5 and 61551 not set, type k also gets 5.
        const QString venue = GetSysParameter(61256, "0");
        edtVenueEstimateProb->SetAsString(typeCode == u"k" ? GetSysParameter(61551, venue) : venue);
    }
}

// Proposes prices by asset class. Class 4 sets last and average price to the face value. Class 3
// sets four prices to the face value, or to 100 if that is empty or 0. Other classes set the four
// to 0. So face value 50 gives 50 in class 3, and face value 0 gives 100.
void TStockInfoEditForm::typePrices(const RStockType& type) {
    const QString market = fmMarket1->GetValue();
    edtFaceValues->SetAsFloat(type.en_face_values);
    // Read back from the edit, so the prices take the face value in the form in which the edit
    // holds it.
    const QString face = edtFaceValues->GetAsString();
    if (type.c_asset_class == u"4") {
        edtLastPrice->SetAsString(face);
        edtAvgPrice->SetAsString(face);
    } else {
        QString price = QStringLiteral("0");
        if (type.c_asset_class == u"3") {
            price = face.isEmpty() || type.en_face_values == 0 ? QStringLiteral("100") : face;
        }
        for (TQmEdit* edit : {edtLastPrice, edtAvgPrice, edtYesterdayClosePrice, edtFairprice2}) {
            edit->SetAsString(price);
        }
    }
    // These two cases of market 6 override what the asset class has just set, so they must come
    // after it. Type U changes the last price only; type [ changes last and average price.
    if (market == u"6" && type.c_stock_type == u"U") {
        edtLastPrice->SetAsString(QStringLiteral("1"));
    } else if (market == u"6" && type.c_stock_type == u"[") {
        for (TQmEdit* edit : {edtLastPrice, edtAvgPrice}) {
            edit->SetAsString(face);
        }
    }
}

// Derives the inter code from the report code, unless actual codes are in use. In that case the
// report code only supplies the actual code, and edtSBDMValidate() derives the inter code from
// that.
bool TStockInfoEditForm::edtReportCodeValidate() {
    if (FUseActualCode) {
        return actualCodeFromReport();
    }
    // The review of a queued add or delete makes the inter code again; a queued modify keeps it.
    const bool review = Mode == TEditMode::Check && GetInputFlag() != u"3";
    if (Mode != TEditMode::Add && !review) {
        return true;
    }
    if (!takeInterCode(edtReportCode->GetAsString().trimmed(),
                       Mode == TEditMode::Add || kRemadeInReview.contains(fmMarket1->GetValue()))) {
        return false;
    }
    // In Check mode the linked codes are not matched again from here; for a new security the name
    // check follows, as it needs the inter code just set.
    return review || edtStockName->validate();
}

// Fills the actual code from the report code in an add-like form, then accepts only if there is
// one. The exception is Modify in market 5 with the report code enabled, where it may stay empty.
bool TStockInfoEditForm::actualCodeFromReport() {
    const QString market = fmMarket1->GetValue();
    if (addLike()) {
        edtActualCode->SetAsString(
            ActualCodeOf(edtReportCode->GetAsString().trimmed(), market, fmStockType1->GetValue()));
    }
    if (!edtActualCode->GetAsString().isEmpty() ||
        (Mode == TEditMode::Modify && market == u"5" && edtReportCode->isEnabled())) {
        return true;
    }
    // Run for its effects only; the result is ignored, and a missing actual code is refused in any
    // case.
    edtActualCode->validate();
    return false;
}

// Applies only when actual codes are in use, for a new security or a queued add in Check mode. An
// empty actual code is replaced by the one derived from the report code, without writing it into
// the field.
bool TStockInfoEditForm::edtSBDMValidate() {
    const bool review = Mode == TEditMode::Check && GetInputFlag() == u"1";
    if (!FUseActualCode || (Mode != TEditMode::Add && !review)) {
        return true;
    }
    const QString market = fmMarket1->GetValue();
    QString source = edtActualCode->GetAsString().trimmed();
    if (source.isEmpty()) {
        source = ActualCodeOf(edtReportCode->GetAsString().trimmed(), market, fmStockType1->GetValue());
    }
    // The first five entries leave out market "j", so the order of kRemadeInReview matters: a
    // market put in before the fifth place would push another one out of this test.
    return takeInterCode(source, Mode == TEditMode::Add || kRemadeInReview.mid(0, 5).contains(market));
}

// Gets the inter code either by making it from the source code or by reading it from
// tcheckstockinfo. An empty result from either way means failure: the user is warned and the code
// already in the form is left alone.
bool TStockInfoEditForm::takeInterCode(const QString& source, bool remade) {
    const QString market = fmMarket1->GetValue();
    QString interCode;
    if (remade) {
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
    setInterCode(interCode);
    return true;
}

void TStockInfoEditForm::setInterCode(const QString& interCode) {
    edtInterCode->SetAsString(interCode);
    // The accountant code is the first six characters, so "60000012" gives "600000"; a shorter
    // code is taken whole.
    edtAccountantCode->SetAsString(interCode.left(6));
}

// Never refuses. It uses the check to fill the linked codes, limits and classes from the matching
// model, and overwrites what those fields held each time it runs in an add-like form.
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
    // The model holds fractions and the form shows percentages: 0.1 becomes 10.
    edtUpRatio->SetAsFloat(link.UpLimitedRatio * 100);
    edtDownRatio->SetAsFloat(link.DownLimitedRatio * 100);
    edtReferenceFaCode->SetAsString(interCode);
    fmDicMixedType->SetValue(link.MixedTypes);
    fmDicBusinClasses->SetValue(link.BusinClasses);
    return true;
}

// Sets the contract ID and the code length for options, then has the report code checked against
// the new limits. For other types the contract ID is cleared and disabled, and the length limits
// are not touched here.
bool TStockInfoEditForm::fmStockType1Validate() {
    if (!TradingCodeInUse()) {
        return true;
    }
    const QString market = fmMarket1->GetValue();
    const QString type = fmStockType1->GetValue();
    const bool option = isOption(type) && QStringList({"1", "2", "7", "3", "4", "9"}).contains(market);
    edtContractId->setEnabled(option);
    edtContractId->setAllowEmpty(!option);
    if (!option) {
        edtContractId->SetAsString(QString());
    }
    // The code length for options depends on the market: exactly 8 in markets 1 and 2, exactly 13
    // in market 7, and 6 to 12 in the rest (3, 4 and 9).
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
    return edtReportCode->validate();
}

// Copies the three amounts of the security named by the assign code into an add-like form, if
// parameter 60113 allows it. An unknown code is accepted and changes nothing.
bool TStockInfoEditForm::edtAssignCodeValidate() {
    if (!addLike() || !GetSysParameter(60113, true)) {
        return true;
    }
    ExecuteSQL(QStringLiteral(" select a.l_total_amount,a.l_turnover_amount,a.l_near_amount from tstockinfo a where "
                              "a.vc_inter_code= ") +
               QuotedStr(edtAssignCode->GetAsString()));
    TQMQuery* query = SysPublicQuery();
    if (query->Eof()) {
        return true;
    }
    // The index ties the select list to the list of edits, so both must keep the order total,
    // turnover, near. An empty database value leaves its edit as it is.
    for (int i = 0; i < 3; ++i) {
        const QString value = query->Fields(i)->AsString();
        if (!value.isEmpty()) {
            QList<TQmEdit*>{edtTotalAmount, edtTurnoverAmount, edtNearAmount}[i]->SetAsString(value);
        }
    }
    return true;
}

// Checks where the call or put letter stands in an option's contract ID. Each rule applies only if
// its system parameter is on, and markets outside the two groups are accepted without a check.
bool TStockInfoEditForm::edtcontractid_idValidate() {
    const QString market = fmMarket1->GetValue();
    if (!isOption(fmStockType1->GetValue())) {
        return true;
    }
    const QString code = edtContractId->GetAsString();
    const auto callOrPut = [](QChar c) { return c == u'C' || c == u'P'; };
    if ((GetSysParameter(60890, false) || GetSysParameter(61031, false)) && (market == u"1" || market == u"2")) {
        // The padding guarantees a seventh character, so that at(6) stays in range for a short or
        // empty code. Such a code then has "0" there and is refused.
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
        // The letter may be the seventh or the sixth character: "ab1409C500" passes through index
        // 6 and "a1409C500" through index 5. The size test protects at(6), and index 5 exists
        // because shorter codes were refused above.
        if (!(code.size() > 6 && callOrPut(code.at(6))) && !callOrPut(code.at(5))) {
            ShowWarningBox(QStringLiteral("交易代码第七位必须是\"C\"或者\"P\""));
            return false;
        }
    }
    return true;
}

// Computes the lock-up days from the publish and turnover dates. A mixed type containing "7" marks
// a private issue, for which both dates are required; for others a missing date is accepted and
// the day counts stay unchanged.
bool TStockInfoEditForm::edtTurnoverDateValidate() {
    const bool privateIssue = fmDicMixedType->GetValue().contains(u'7');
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
    // A negative count stands for failure. If the first call fails, its value is carried over and
    // the second call is skipped, so the message shown is the one from the call that failed.
    const int left = total < 0 ? total : GetTradeDayCount(GetInitDate(), dtpTurnoverDate->DateInt(), message, 0);
    if (left < 0) {
        ShowInfoBox(message);
        return false;
    }
    // Both fields are written only after both counts have succeeded, so they belong to the same
    // pair of dates.
    edtTotalLockDays->SetAsString(QString::number(total));
    edtLeftLockDays->SetAsString(QString::number(left));
    return true;
}

// Returns 1 to accept and 0 to refuse. The market and report code must not belong to another
// security; the form's own inter code is left out of the count, so a modified security does not
// collide with itself.
int TStockInfoEditForm::DoCheckInput() {
    const QString market = fmMarket1->GetValue();
    const QString report = edtReportCode->GetAsString();
    const int count = ExecuteSQL(QStringLiteral("select count(*) from tstockinfo  where c_market_no = ") +
                                 QuotedStr(market) + QStringLiteral(" and vc_report_code = ") + QuotedStr(report) +
                                 QStringLiteral(" and vc_inter_code <> ") + QuotedStr(edtInterCode->GetAsString()))
                          .toInt();
    if (count > 0) {
        ShowInfoBox(QStringLiteral("与交易市场 ") + market + QStringLiteral(" 对应的证券代码 ") + report +
                    QStringLiteral(" 已经存在，请重新输入！"));
        return 0;
    }
    return 1;
}

// Only market 6 shortens the code, to six characters. For type F a leading "M" is skipped first,
// so "M1234567" gives "123456", while "1234567" of another type gives "123456" as well.
QString ActualCodeOf(const QString& reportCode, const QString& market, const QString& stockType) {
    if (market != u"6") {
        return reportCode;
    }
    if (stockType == u"F" && reportCode.startsWith(u'M')) {
        return reportCode.mid(1, 6);
    }
    return reportCode.left(6);
}

// Makes the tooltip of the edits built by withFinder(), which call it at every text change. Only a
// text of exactly 8 characters is looked up, so most keystrokes cost no lookup; other lengths and
// unknown codes give an empty tooltip.
QString GetStockHintText(const QString& interCode) {
    if (interCode.size() != 8) {
        return QString();
    }
    const RStockInfo stock = StockInfoA(interCode);
    if (stock.vc_inter_code.isEmpty()) {
        return QString();
    }
    QString hint =
        QStringLiteral("证券名称:") + stock.vc_stock_name + u'\r' + QStringLiteral("申报代码:") + stock.vc_report_code;
    // Pairs each label with a pointer into `stock`, which outlives the loop, so no code is copied.
    // A label is added even when its code is empty.
    for (const auto& [label, code] : {std::pair{"国际代码:", &stock.vc_international_code},
                                      {"彭博代码:", &stock.vc_bloomberg_code},
                                      {"路透代码:", &stock.vc_ric_code},
                                      {"美国代码:", &stock.vc_cusip_code},
                                      {"伦敦代码:", &stock.vc_sedol_code}}) {
        hint += u'\r' + QString::fromUtf8(label) + *code;
    }
    return hint;
}
