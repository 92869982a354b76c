/*
 * Builds and runs the dialog that edits or reviews one market row: a page of market settings and a
 * page of quote column names. Controls are bound to columns by name when the form is built, so the
 * template base can load and save them; the hooks here add defaults, locks and checks. The two
 * trading dates stand apart: they are computed from the selected calendar and written through
 * extra SQL. FOldTradeDayType, taken when a record loads, decides whether the calendar changed,
 * and FShownTradeDayType tells which calendar the displayed dates belong to. A successful save of
 * a changed calendar ends in AfterCalendarApplied.
 */
#include "basedata/funds/markets/MarketInfoEdit.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostMenuRight.h"
#include "platform/host/SettleDayPlugin.h"
#include "platform/memtable/Tabmem.h"

namespace {

const QStringList kYesNo = YesNoItems();

/// The quote configuration columns and their captions, in grid order.
QList<QPair<QString, QString>> quoteColumns() {
    QList<QPair<QString, QString>> columns = {
        {QStringLiteral("vc_yesterday_close_price"), QStringLiteral("昨收盘价")},
        {QStringLiteral("vc_open_price"), QStringLiteral("今开盘价")},
        {QStringLiteral("vc_uplimited_price"), QStringLiteral("涨停板价格")},
        {QStringLiteral("vc_downlimited_price"), QStringLiteral("跌停板价格")},
        {QStringLiteral("vc_last_price"), QStringLiteral("最新价/今收盘价")},
        {QStringLiteral("vc_avg_price"), QStringLiteral("平均价格")},
        {QStringLiteral("vc_max_price"), QStringLiteral("今最高价")},
        {QStringLiteral("vc_min_price"), QStringLiteral("今最低价")},
        {QStringLiteral("vc_market_deal_amount"), QStringLiteral("市场成交数量")},
        {QStringLiteral("vc_market_deal_balance"), QStringLiteral("市场成交金额")},
        {QStringLiteral("vc_price_earning_ratio"), QStringLiteral("市盈率")}};
    const QStringList numbers = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
                                 QStringLiteral("五")};
    // Adds five price levels for each side, price before amount, so 11 fixed columns and 20 level
    // columns give 31 rows. For "buy" and i = 1 the pairs are vc_buy_price1 with 买一价 and
    // vc_buy_amount1 with 买一数量. The numerals are indexed from zero, hence i - 1. The same column
    // names are generated in marketColumns() of the market list, so a change of the pattern has to
    // be made in both places.
    for (const char* side : {"buy", "sale"}) {
        const QString word = QLatin1String(side) == u"buy" ? QStringLiteral("买") : QStringLiteral("卖");
        for (int i = 1; i <= 5; ++i) {
            columns.append({QStringLiteral("vc_%1_price%2").arg(QLatin1String(side)).arg(i),
                            word + numbers[i - 1] + QStringLiteral("价")});
            columns.append({QStringLiteral("vc_%1_amount%2").arg(QLatin1String(side)).arg(i),
                            word + numbers[i - 1] + QStringLiteral("数量")});
        }
    }
    return columns;
}

// Creates a control bound to the column in keyword and puts it in a captioned row. The control's
// parent comes from the layout, so the layout must already belong to a widget; a form layout that
// is not yet attached has no parent widget to give.
template <typename Control>
Control* addRow(QFormLayout* layout, const char* name, const char* keyword, const QString& caption) {
    auto* control = NewBoundControl<Control>(layout->parentWidget(), name, keyword);
    layout->addRow(caption, control);
    return control;
}

// The length limits what can be typed to the width given by the caller, for instance 1 character
// for the market number and 2 for the short code. A required field is expressed as one that does
// not allow empty text.
TQmEdit* addText(QFormLayout* layout, const char* name, const char* keyword, const QString& caption, int length,
                 bool required) {
    auto* edit = addRow<TQmEdit>(layout, name, keyword, caption);
    edit->SetMaxLength(length);
    edit->setAllowEmpty(!required);
    return edit;
}

TQmDateTimePicker* addTime(QFormLayout* layout, const char* name, const char* keyword, const QString& caption) {
    auto* picker = addRow<TQmDateTimePicker>(layout, name, keyword, caption);
    picker->SetKind(dtkTime);
    return picker;
}

TfmDictionary* addDictionary(QFormLayout* layout, const char* name, const char* keyword, const QString& caption,
                             int dictionary, bool required) {
    auto* picker = addRow<TfmDictionary>(layout, name, keyword, caption);
    picker->SetDictionaryNo(dictionary);
    picker->setAllowEmpty(!required);
    return picker;
}

TQmComboBox* addList(QFormLayout* layout, const char* name, const char* keyword, const QString& caption,
                     const QStringList& items) {
    auto* list = addRow<TQmComboBox>(layout, name, keyword, caption);
    list->SetItems(items);
    return list;
}

void lockControls(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        GreyControl(control);
    }
}

} // namespace

QStringList MarketQuoteTypeItems() {
    return {QStringLiteral("1|实时行情"), QStringLiteral("2|免费延时行情")};
}

QStringList SupportItems() {
    return {QStringLiteral("0|不支持"), QStringLiteral("1|支持")};
}

QStringList SignedMouItems() {
    return {QStringLiteral("0|未签署"), QStringLiteral("1|已签署")};
}

QString TimeZoneText(const QString& value) {
    bool number = false;
    const double zone = value.toDouble(&number);
    // Empty text does not parse as a number either, so a market without a zone shows an empty
    // label rather than the zero zone.
    if (!number) {
        return value;
    }
    if (zone > 0) {
        return QStringLiteral("东") + value + QStringLiteral("区");
    }
    if (zone < 0) {
        // The word for west carries the sign, so the number is negated before it is printed: "-5"
        // gives 西5区 and "-5.5" gives 西5.5区. Eastern zones above keep the text exactly as it was
        // entered.
        return QStringLiteral("西") + QString::number(-zone) + QStringLiteral("区");
    }
    return QStringLiteral("零时区");
}

TMarketInfoEditForm::TMarketInfoEditForm(QWidget* owner) : TfrmBaseMgntOptTemplate(owner) {
    setObjectName(QStringLiteral("frmMarketInfoEdit"));
    buildControls();
}

// Lays out both pages and connects the handlers. Controls that later code needs are kept in
// members; the others are reachable by object name only, so DoFormInit's lookups depend on the
// names given here. Values and list contents that come from dictionaries or the server wait until
// DoFormInit.
void TMarketInfoEditForm::buildControls() {
    MarketPage = new QTabWidget(pnlCtl);
    MarketPage->setObjectName(QStringLiteral("MarketPage"));
    auto* outer = new QVBoxLayout(pnlCtl);
    outer->addWidget(MarketPage);
    auto* basePage = new QWidget(MarketPage);
    auto* quotePage = new QWidget(MarketPage);
    MarketPage->addTab(basePage, QStringLiteral("基本信息"));
    MarketPage->addTab(quotePage, QStringLiteral("行情配置"));
    auto* columns = new QHBoxLayout(basePage);
    auto* base = new QFormLayout;
    auto* more = new QFormLayout;
    // Both form layouts are attached to the page's layout before the first row is added, because
    // addRow asks them for their parent widget.
    columns->addLayout(base);
    columns->addLayout(more);
    edtMarketNo = addText(base, "edtMarketNo", "c_market_no", QStringLiteral("内部编号"), 1, true);
    edtMarketChar = addText(base, "edtMarketChar", "vc_market_char", QStringLiteral("市场简码"), 2, true);
    addText(base, "edtMarketName", "vc_market_name", QStringLiteral("市场简称"), 16, true);
    addText(base, "edtMarketCaption", "vc_market_caption", QStringLiteral("市场全称"), 64, true);
    addDictionary(base, "fmDicStop", "c_stop", QStringLiteral("停市标志"), 10014, true);
    addTime(base, "dtpMorningOpen", "l_morning_open_time", QStringLiteral("上午开市时间"));
    addTime(base, "dtpMorningClose", "l_morning_close_time", QStringLiteral("上午闭市时间"));
    addTime(base, "dtpAfternoonOpen", "l_afternoon_open_time", QStringLiteral("下午开市时间"));
    addTime(base, "dtpAfternoonClose", "l_afternoon_close_time", QStringLiteral("下午闭市时间"));
    dtpNightOpen = addTime(base, "dtpNightOpen", "l_night_open_time", QStringLiteral("晚上开市时间"));
    dtpNightClose = addTime(base, "dtpNightClose", "l_night_close_time", QStringLiteral("晚上闭市时间"));
    // The check boxes let a market go without a night session; DoAddInit starts with both
    // unchecked.
    dtpNightOpen->SetShowCheckbox(true);
    dtpNightClose->SetShowCheckbox(true);
    fmDicCountry = addDictionary(base, "fmDicCountry", "vc_country_no", QStringLiteral("国家/地区"), 110002, true);
    // The list is created empty and gets its currencies in DoFormInit.
    cboCurrency = addList(base, "cboCurrency", "vc_currency_no", QStringLiteral("缺省币种"), {});
    cboCurrency->setAllowEmpty(false);
    auto* exchange = addText(base, "edtExchangeCode", "vc_exchange_code", QStringLiteral("市场代码"), 6, false);
    exchange->setToolTip(QStringLiteral("目前导入导出境外数据时采用市场代码，\n该字段一般填写ISO10383标准编码"));
    addList(base, "cboStopTrade", "c_stop_trade", QStringLiteral("停牌允许委托:"), kYesNo);
    QmEdtLenMin = addRow<TQmEdit>(base, "QmEdtLenMin", "l_length_min", QStringLiteral("代码最小长度"));
    QmEdtLenMax = addRow<TQmEdit>(base, "QmEdtLenMax", "l_length_max", QStringLiteral("代码最大长度"));
    cboCurrencySingle = addList(base, "cboCurrencySingle", "c_currency_single", QStringLiteral("是否单一币种"), kYesNo);
    cboInstructionMultiday =
        addList(base, "cboInstructionMultiday", "c_instruction_multiday", QStringLiteral("支持多日指令"), kYesNo);
    cboEntrustMultiday =
        addList(base, "cboEntrustMultiday", "c_entrust_multiday", QStringLiteral("支持多日委托"), kYesNo);
    fmDicTradedayType =
        addDictionary(more, "fmDicTradedayType", "vc_tradeday_type", QStringLiteral("使用哪套交易日"), 10084, true);
    QmEdtTimeZone = addRow<TQmEdit>(more, "QmEdtTimeZone", "en_time_zone", QStringLiteral("时区"));
    lblTimeZone = new QLabel(basePage);
    lblTimeZone->setObjectName(QStringLiteral("lblTimeZone"));
    more->addRow(QString(), lblTimeZone);
    addList(more, "cboMarketinfoType", "c_marketinfo_type", QStringLiteral("行情方式"), MarketQuoteTypeItems());
    addDictionary(more, "fmDicMarketType", "c_market_type", QStringLiteral("交易市场类别"), 10085, true);
    const QStringList support = SupportItems();
    addList(more, "cboEntrustsCombi", "c_entrusts_combi", QStringLiteral("支持合笔委托"), support);
    addList(more, "cboDma", "c_dma", QStringLiteral("支持DMA"), support);
    addDictionary(more, "fmDicDmaEntrust", "vc_DMA_entrust", QStringLiteral("DMA委托有效类型"), 60010, false)
        ->SetMultiSelect(true);
    addDictionary(more, "fmDicEdaEntrust", "vc_EDA_entrust", QStringLiteral("EDA委托有效类型"), 60010, false)
        ->SetMultiSelect(true);
    addList(more, "cboSignedMou", "c_signed_mou", QStringLiteral("是否签署MOU"), SignedMouItems());
    addDictionary(more, "fmDicBusinClasses", "vc_busin_classes", QStringLiteral("支持的业务分类"), 40396, true)
        ->SetMultiSelect(true);
    addText(more, "edtIsoMarketCode", "vc_iso_market_code", QStringLiteral("ISO标准编码"), 4, false);
    edtSameMarket = addText(more, "edtSameMarket", "vc_same_markets", QStringLiteral("统一处理市场代码"), 100, false);
    // The event filter is what shows and hides the hint about separating markets with commas as
    // the focus enters and leaves this edit.
    edtSameMarket->installEventFilter(this);
    dtpLastStoreDate =
        addRow<TQmDateTimePicker>(more, "dtpLastStoreDate", "l_laststore_date", QStringLiteral("最后归档日期"));
    addDictionary(more, "fmDicArea", "vc_area", QStringLiteral("区域编号:"), 60065, false);
    dtpDzjyClose = addTime(more, "dtpDzjyClose", "l_dzjy_close_time", QStringLiteral("大宗交易闭市时间"));
    dtpGdsyClose = addTime(more, "dtpGdsyClose", "l_gdsy_close_time", QStringLiteral("固定收益闭市时间"));
    // These two pickers get an empty column name, as their dates are not edited by the user.
    // RefreshTradeDates fills them, and GetModifyExtraSQL or GetCheckExtraSQL writes them.
    dtpLastTradeDate = addRow<TQmDateTimePicker>(more, "dtpLastTradeDate", "", QStringLiteral("上一交易日"));
    dtpNextTradeDate = addRow<TQmDateTimePicker>(more, "dtpNextTradeDate", "", QStringLiteral("下一交易日"));
    fmDicMarketStatus =
        addDictionary(more, "fmDicMarketStatus", "vc_market_status", QStringLiteral("市场状态"), 70301, false);
    auto* quote = new QFormLayout(quotePage);
    for (const auto& [column, caption] : quoteColumns()) {
        auto* edit = NewBoundControl<TQmEdit>(quotePage, "", column.toLatin1().constData());
        // The object name is derived from the column, for example edt_vc_open_price, which keeps
        // the generated edits distinguishable although no member points to them.
        edit->setObjectName(QStringLiteral("edt_") + column);
        edit->SetMaxLength(64);
        quote->addRow(caption, edit);
    }
    // Ctrl+Tab moves to the next page, from the last back to the first.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated, this,
            [this] { MarketPage->setCurrentIndex((MarketPage->currentIndex() + 1) % MarketPage->count()); });
    fmDicTradedayType->setOnChange([this] { fmDicTradedayTypeChange(); });
    QmEdtLenMin->setOnValidate([this] { return QmEdtLenMinValidate(); });
    QmEdtLenMax->setOnValidate([this] { return QmEdtLenMaxValidate(); });
    QmEdtTimeZone->setOnValidate([this] { return QmEdtTimeZoneValidate(); });
    // The tab widget reports a change after it has happened, so the handler goes back to the page
    // being left, validates it there and moves on only when that succeeds. Going from page 0 to 1
    // with an invalid field ends on page 0 with m_shownPage still 0. The blocker keeps both
    // setCurrentIndex calls from entering this handler again. MarketPageChange runs last, since
    // the title is built from the current page.
    connect(MarketPage, &QTabWidget::currentChanged, this, [this](int index) {
        const int target = index;
        if (target == m_shownPage) {
            return;
        }
        const QSignalBlocker blocker(MarketPage);
        MarketPage->setCurrentIndex(m_shownPage);
        if (MarketPageChanging()) {
            MarketPage->setCurrentIndex(target);
            m_shownPage = target;
            MarketPageChange();
        }
    });
}

// Sets ranges, list contents and defaults that do not depend on a record. Values loaded or set
// later, such as those of DoAddInit, replace these defaults.
void TMarketInfoEditForm::DoFormInit() {
    QmEdtLenMin->SetKind(heInteger);
    QmEdtLenMax->SetKind(heInteger);
    QmEdtLenMin->SetMin(1);
    QmEdtLenMax->SetMin(1);
    QmEdtLenMin->SetMax(10000000000.0);
    QmEdtLenMax->SetMax(10000000000.0);
    QmEdtLenMin->setAllowEmpty(false);
    QmEdtLenMax->setAllowEmpty(false);
    QmEdtTimeZone->SetKind(heNumeric);
    QmEdtTimeZone->SetNumericPrec(1);
    QmEdtTimeZone->SetMin(-12);
    QmEdtTimeZone->SetMax(12);
    QmEdtTimeZone->SetAsString(QStringLiteral("8"));
    // The stop-trade list has no member and is found by its object name; renaming it in
    // buildControls without changing this line would put a null pointer in the list.
    for (TQmControl* required : std::initializer_list<TQmControl*>{
             QmEdtTimeZone, pnlCtl->findChild<TQmComboBox*>(QStringLiteral("cboStopTrade")), cboCurrencySingle,
             cboInstructionMultiday, cboEntrustMultiday}) {
        required->setAllowEmpty(false);
    }
    QmEdtTimeZone->setToolTip(QStringLiteral("正数为东时区,负数为西时区.输入范围:-12~12."));
    // Going through the children covers each dictionary picker of both pages, so a picker added in
    // buildControls needs no line of its own here.
    for (TfmDictionary* picker : pnlCtl->findChildren<TfmDictionary*>()) {
        picker->Refresh();
    }
    cboCurrency->SetItems(PairItems(CurrencyPairs()));
    for (const char* name : {"cboMarketinfoType", "fmDicStop"}) {
        if (auto* list = pnlCtl->findChild<TQmComboBox*>(QLatin1String(name))) {
            list->SetItemIndex(0);
        }
    }
    pnlCtl->findChild<TQmComboBox*>(QStringLiteral("cboEntrustsCombi"))->setValueAsString(QStringLiteral("0"));
    pnlCtl->findChild<TQmComboBox*>(QStringLiteral("cboDma"))->setValueAsString(QStringLiteral("1"));
    pnlCtl->findChild<TQmComboBox*>(QStringLiteral("cboSignedMou"))->setValueAsString(QStringLiteral("0"));
    MarketPage->setCurrentIndex(0);
    dtpLastStoreDate->SetDateTime(GetServerDateTime());
    // The dates follow from the calendar and the business date, so the user sees them but does not
    // enter them.
    lockControls({dtpLastTradeDate, dtpNextTradeDate});
}

// Starting values of a new market: no night session, China with its currency, and calendar "00".
// Setting the country here does not lock the domestic fields; that happens in the modify and
// review hooks.
void TMarketInfoEditForm::DoAddInit() {
    dtpNightOpen->SetChecked(false);
    dtpNightClose->SetChecked(false);
    fmDicCountry->SetValue(QStringLiteral("CN"));
    cboCurrency->setValueAsString(QStringLiteral("CNY"));
    fmDicTradedayType->SetValue(QStringLiteral("00"));
}

// Only markets "1" and "2" have the block-trade and fixed-income closing times. DoAfterLoadRecord
// uses the answer to open the pickers and IsSaveField to let the columns through, so the screen
// and the saved row stay in step.
bool TMarketInfoEditForm::specialCloseTimes() const {
    const QString market = edtMarketNo->valueAsString();
    return market == u"1" || market == u"2";
}

void TMarketInfoEditForm::DoAfterLoadRecord() {
    lblTimeZone->setText(TimeZoneText(QmEdtTimeZone->valueAsString()));
    for (TQmDateTimePicker* picker : {dtpDzjyClose, dtpGdsyClose}) {
        if (specialCloseTimes()) {
            picker->setEnabled(true);
        } else {
            GreyControl(picker);
        }
    }
    // The loaded calendar becomes the baseline for detecting a change, so it must be taken before
    // the user can touch the picker. The dates are then computed afresh for the current business
    // date instead of being read from the row.
    FOldTradeDayType = fmDicTradedayType->GetValue();
    FShownTradeDayType = FOldTradeDayType;
    RefreshTradeDates();
    const QString market = edtMarketNo->valueAsString();
    const bool withStatus = market == u"n" || market == u"o";
    fmDicMarketStatus->setVisible(withStatus);
    // The caption is a widget of its own in the form layout, so hiding the picker alone would
    // leave its label behind. The layouts that do not hold the picker return no label and are
    // passed over.
    for (QFormLayout* rows : MarketPage->findChildren<QFormLayout*>()) {
        if (QWidget* label = rows->labelForField(fmDicMarketStatus)) {
            label->setVisible(withStatus);
        }
    }
}

void TMarketInfoEditForm::DoModifyInit() {
    m_reviewTitles = false;
    // In review mode the title is left to DoCheckInit, so this hook can serve both modes.
    if (Mode != TEditMode::Check) {
        setTitle(QStringLiteral("修改交易市场维护的基本信息"));
    }
    SafeSetFocus(edtMarketNo);
    fmDicCountry->SetReadOnly(true);
    lockDomesticControls();
    GreyControl(edtMarketChar);
}

// Compares the country picker's current value, so it has to run once the record's country is in
// place. For other countries nothing is locked.
void TMarketInfoEditForm::lockDomesticControls() {
    if (fmDicCountry->GetValue() == u"CN") {
        lockControls(
            {QmEdtLenMin, QmEdtLenMax, cboCurrency, cboCurrencySingle, cboInstructionMultiday, cboEntrustMultiday});
    }
}

void TMarketInfoEditForm::DoCheckInit() {
    m_reviewTitles = true;
    setTitle(QStringLiteral("复核交易市场维护的基本信息"));
    fmDicCountry->SetReadOnly(true);
    // With the parameter off, a review locks the two special closing times; with it on, the fixed
    // fields of a domestic market are locked instead. The country is read-only in both cases.
    if (!Param30101) {
        lockControls({dtpDzjyClose, dtpGdsyClose});
    } else {
        lockDomesticControls();
    }
}

void TMarketInfoEditForm::setTitle(const QString& title) {
    Title.lblTitle->setText(title);
    Title.lblTitle->adjustSize();
}

// Joins the action and the page into one title: a review on the second page reads 复核交易市场维护的行情配置.
void TMarketInfoEditForm::setTitleOfPage() {
    const QString action = m_reviewTitles ? QStringLiteral("复核") : QStringLiteral("修改");
    const QString part = MarketPage->currentIndex() == 0 ? QStringLiteral("基本信息") : QStringLiteral("行情配置");
    setTitle(action + QStringLiteral("交易市场维护的") + part);
}

void TMarketInfoEditForm::MarketPageChange() {
    setTitleOfPage();
}

// Validates the page that is current at the time of the call, which is why the tab handler first
// returns to the old page. Disabled controls are skipped, because the user could not correct them
// and would be stuck on the page. The first failing control gets the focus and ends the check, so
// one problem is reported at a time.
bool TMarketInfoEditForm::MarketPageChanging() {
    QWidget* page = MarketPage->currentWidget();
    for (QWidget* control : BindingChildren(page)) {
        TQmControl* typed = qmControl(control);
        if (typed && control->isEnabled() && !typed->validate()) {
            control->setFocus();
            return false;
        }
    }
    return true;
}

bool TMarketInfoEditForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtSameMarket && event->type() == QEvent::FocusIn) {
        edtSameMarketEnter();
    } else if (watched == edtSameMarket && event->type() == QEvent::FocusOut) {
        edtSameMarketExit();
    }
    // The focus events are only observed here; passing them on lets the edit and the base class
    // still handle them.
    return TfrmBaseMgntOptTemplate::eventFilter(watched, event);
}

void TMarketInfoEditForm::edtSameMarketEnter() {
    edtSameMarket->setToolTip(QStringLiteral("不同的交易市场用逗号分隔开!"));
    QToolTip::showText(edtSameMarket->mapToGlobal(QPoint(0, edtSameMarket->height())), edtSameMarket->toolTip(),
                       edtSameMarket);
}

void TMarketInfoEditForm::edtSameMarketExit() {
    QToolTip::hideText();
    edtSameMarket->setToolTip(QString());
}

// The limits form a pair, so leaving either edit runs the same comparison.
bool TMarketInfoEditForm::QmEdtLenMinValidate() {
    return QmEdtLenMaxValidate();
}

bool TMarketInfoEditForm::QmEdtLenMaxValidate() {
    // While one limit is still empty there is nothing to compare. The requirement that both be
    // filled is set separately through setAllowEmpty(false).
    if (QmEdtLenMin->text().isEmpty() || QmEdtLenMax->text().isEmpty()) {
        return true;
    }
    // Equal limits are accepted, for codes of one fixed length: 6 and 6 pass, 8 and 6 are refused.
    // The 64-bit conversion is needed because the edits allow values up to 10000000000, beyond the
    // range of a 32-bit integer.
    if (QmEdtLenMin->valueAsString().toLongLong() > QmEdtLenMax->valueAsString().toLongLong()) {
        ShowInfoBox(QStringLiteral("代码最小长度不能大于代码最大长度!"));
        return false;
    }
    return true;
}

// Uses the validation moment to bring the label up to date with the number and never refuses the
// input itself; the range of -12 to 12 is set on the edit in DoFormInit.
bool TMarketInfoEditForm::QmEdtTimeZoneValidate() {
    lblTimeZone->setText(TimeZoneText(QmEdtTimeZone->valueAsString()));
    return true;
}

void TMarketInfoEditForm::fmDicTradedayTypeChange() {
    // A change event that leaves the same calendar selected costs no new calculation of the dates.
    if (fmDicTradedayType->GetValue() != FShownTradeDayType) {
        RefreshTradeDates();
    }
}

void TMarketInfoEditForm::RefreshTradeDates() {
    const QString type = fmDicTradedayType->GetValue();
    const int business = GetInitDate();
    // Finds the trading date on one side of the business date, -1 for the previous and 1 for the
    // next. A result of -1 falls back to the business date. While the flag is 0 the date is moved
    // one more day in the same direction: a fallback from the 5th gives the 4th or the 6th. With
    // another flag value the date is taken as returned.
    const auto around = [&](int direction) {
        int flag = 0;
        int date = MarketTradeDay().GetTraDay(business, type, direction, flag, -1);
        if (date == -1) {
            date = business;
        }
        return flag == 0 ? DateIntAddDays(date, direction) : date;
    };
    dtpLastTradeDate->SetDateInt(around(-1));
    dtpNextTradeDate->SetDateInt(around(1));
    FShownTradeDayType = type;
}

QString TMarketInfoEditForm::GetModifyExtraSQL() {
    // Without a change of calendar no extra statement is produced and the stored trading dates
    // remain as they are. The comparison needs the baseline from DoAfterLoadRecord.
    if (fmDicTradedayType->GetValue() == FOldTradeDayType) {
        return QString();
    }
    return QStringLiteral("   update  tmarketinfo set L_LAST_TRADE_DATE=") +
           QString::number(dtpLastTradeDate->DateInt()) + QStringLiteral(", ") +
           QStringLiteral("           L_NEXT_TRADE_DATE= ") + QString::number(dtpNextTradeDate->DateInt()) +
           QStringLiteral("    where  c_market_no=") + QuotedStr(edtMarketNo->valueAsString()) + QStringLiteral(" ");
}

// Decides for each column whether it takes part in the save, and may change the value through the
// reference. The special closing times are left out for markets other than "1" and "2". A night
// time of "0" is turned into empty text, so a missing session is not saved as the time zero. Names
// are compared in lower case, whatever the caller's spelling.
bool TMarketInfoEditForm::IsSaveField(const QString& fieldName, QString& value) {
    const QString field = fieldName.toLower();
    if (field == u"l_dzjy_close_time" || field == u"l_gdsy_close_time") {
        return specialCloseTimes();
    }
    if ((field == u"l_night_open_time" || field == u"l_night_close_time") && value == u"0") {
        value.clear();
    }
    return true;
}

void TMarketInfoEditForm::btnOkClick(QObject* sender) {
    // True when this click is the approval, in review mode, of an entry whose input flag is "3",
    // with review on and Param30101 off. It is worked out before the base handler runs, as is the
    // stored calendar below: once the approval has written the row, reading it would return the
    // new calendar and the change would go unnoticed.
    const bool approving =
        Mode == TEditMode::Check && sender == btnCheck && ReviewOn && !Param30101 && GetInputFlag() == u"3";
    const QString market = QuotedStr(edtMarketNo->valueAsString());
    if (approving) {
        FOldTradeDayType =
            ExecuteSQL(QStringLiteral("select vc_tradeday_type from tmarketinfo where c_market_no=") + market)
                .toString();
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
    if (!SaveSucceeded()) {
        return;
    }
    // A modify that is only queued for review has not reached tmarketinfo, so it announces nothing
    // here; the later approval does.
    if ((Mode == TEditMode::Modify && !ReviewOn) || approving) {
        if (fmDicTradedayType->GetValue() != FOldTradeDayType) {
            AfterCalendarApplied();
        }
    }
}

QString TMarketInfoEditForm::GetCheckExtraSQL() {
    // Unlike GetModifyExtraSQL this does not ask whether the calendar changed: each queued modify
    // gets the displayed dates. NewInputNo must already hold the number of the new entry, as it
    // selects the row together with the market.
    if (Mode != TEditMode::Modify) {
        return QString();
    }
    // Only the entry being queued gets the dates; decided entries of the market keep theirs.
    return QStringLiteral("update tcheckmarketinfo tm set L_LAST_TRADE_DATE = ") +
           QString::number(dtpLastTradeDate->DateInt()) + QStringLiteral(", L_NEXT_TRADE_DATE = ") +
           QString::number(dtpNextTradeDate->DateInt()) + QStringLiteral(" where c_market_no = ") +
           QuotedStr(edtMarketNo->valueAsString()) + QStringLiteral(" and tm.l_input_no = ") +
           QString::number(NewInputNo.toLongLong());
}

void TMarketInfoEditForm::AfterCalendarApplied() {
    const QString market = edtMarketNo->valueAsString();
    bool settleDayFailed = false;
    if (market == u"1" || market == u"2" || market == u"5") {
        if (mavu::host::HostCheckMenuRight(QStringLiteral("6131"))) {
            // A failure is only remembered here and reported at the end, so that the message box
            // does not hold up the notice to the clients.
            settleDayFailed = !mavu::host::CallSetSettleDayFrm(0, 0);
        } else {
            ShowInfoBox(QStringLiteral("市场交易日发生了调整，由于您没有在途购回业务日期管理权限，请通知有该权限的用户"
                                       "去检查现有购回业务日期！"));
        }
    }
    // The change is in the table: the clients learn of it even when the settle-day window failed.
    SysSendMsg(QStringLiteral("TMarketinfo"), 0);
    if (settleDayFailed) {
        ShowInfoBox(QStringLiteral("调用SetSettleDayFrm失败，加载tallowkit.dll失败"));
    }
}
