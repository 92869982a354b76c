/*
 * Edits a price band and its smallest price step for a market, stock type, kind and currency. The
 * market leads: its validation refills the stock types and kinds, sets the currency and locks
 * pickers that leave no choice. The currency in turn sets the unit shown behind the three amounts.
 * The fields are created unplaced in the constructor and arranged in DoFormInit. Each amount is
 * checked against the others on validation, and DoCheckInput looks for crossing bands in the
 * database when one is added.
 */
#include "basedata/derivatives/futures/PriceIntervalEdit.h"

#include <QLabel>

#include "basedata/derivatives/DerivativeLists.h"
#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "framework/form/ControlSort.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr int kEditWidth = 180;
constexpr int kEditHeight = 22;

constexpr int kTopMargin = 10;
constexpr int kRowGap = 6;

/// A label of the layout at `left`: in front of the control of the same tag when left of it, else behind.
QLabel* newLabel(QWidget* panel, const QString& text, int tag, int left) {
    auto* label = new QLabel(text, panel);
    label->setProperty("Tag", tag);
    label->adjustSize();
    label->move(left, 0);
    return label;
}

} // namespace

TPriceIntervalEditForm::TPriceIntervalEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "c_market_no")),
      fmStockType(NewBoundControl<TfmListFrame>(pnlCtl, "fmStockType", "c_stock_type")),
      fmKind(NewBoundControl<TfmListFrame>(pnlCtl, "fmKind", "l_kind_no")),
      fmOptionType(NewBoundControl<TfmListFrame>(pnlCtl, "fmOptionType", "vc_option_type")),
      fmCurrency(NewBoundControl<TfmListFrame>(pnlCtl, "fmCurrency", "vc_currency_no")),
      edtPriceMin(NewBoundControl<TQmEdit>(pnlCtl, "edtPriceMin", "en_price_min")),
      edtPriceMax(NewBoundControl<TQmEdit>(pnlCtl, "edtPriceMax", "en_price_max")),
      edtPriceInterval(NewBoundControl<TQmEdit>(pnlCtl, "edtPriceInterval", "en_price_interval")) {
    setObjectName(QStringLiteral("frmPriceIntervalEdit"));
    fmMarket->SetDataSource([this] {
        QList<QPair<QString, QString>> markets;
        for (const auto& market : MarketPairs()) {
            // The exclusion applies to new bands only, so in the other modes a stored band can
            // still show its market.
            if (Mode != TEditMode::Add || !m_excludedMarkets.split(u',').contains(market.first)) {
                markets.append(market);
            }
        }
        return markets;
    });
    fmStockType->SetDataSource([this] { return StockTypePairs(fmMarket->GetValue()); });
    fmKind->SetDataSource([this] {
        QList<QPair<QString, QString>> kinds =
            SelectPairs(QStringLiteral("select l_kind_no,vc_kind_name from tfuturekind where c_market_no=") +
                        QuotedStr(fmMarket->GetValue()) + QStringLiteral(" order by l_kind_no"));
        if (kinds.isEmpty()) {
            // A market without futures kinds still needs a value, because the picker may not be
            // empty; fmMarketValidate recognises this single 0 entry and locks the picker.
            kinds.append({QStringLiteral("0"), QStringLiteral("0")});
        }
        return kinds;
    });
    fmOptionType->SetDataSource([] {
        QList<QPair<QString, QString>> types = DictionaryPairs(60199);
        // The added 0 entry is the value DoFormInit sets, so it has to be in the list.
        types.prepend({QStringLiteral("0"), QStringLiteral("0")});
        return types;
    });
    fmCurrency->SetDataSource([] { return CurrencyPairs(); });
    for (TQmEdit* amount : {edtPriceMin, edtPriceMax, edtPriceInterval}) {
        amount->SetKind(heNumeric);
        amount->SetNumericPrec(8);
        amount->SetMaxLength(17);
    }
    for (TQmControl* required : std::initializer_list<TQmControl*>{
             fmMarket, fmStockType, fmKind, fmOptionType, fmCurrency, edtPriceMin, edtPriceMax, edtPriceInterval}) {
        required->setAllowEmpty(false);
    }
    fmMarket->setOnValidate([this] { return fmMarketValidate(); });
    fmStockType->setOnValidate([this] { return fmStockTypeValidate(); });
    edtPriceMax->setOnValidate([this] { return edtPriceMaxValidate(); });
    edtPriceInterval->setOnValidate([this] { return edtPriceIntervalValidate(); });
    fmCurrency->setOnChange([this] { showCurrencyUnit(); });

    const QList<QPair<QWidget*, const char*>> rows = {
        {fmMarket, "交易市场:"},        {fmStockType, "证券类别:"},     {fmKind, "品种:"},
        {fmOptionType, "期权标的:"},    {fmCurrency, "币种:"},          {edtPriceMin, "价格区间下限:"},
        {edtPriceMax, "价格区间上限:"}, {edtPriceInterval, "最小价差:"}};
    // Caption, field and unit of a row share one tag, from 1 to 8, and all start at height 0;
    // SortControls places them later. A new row needs only an entry in the list above, and an
    // amount gets its unit label by being a TQmEdit.
    for (int i = 0; i < rows.size(); ++i) {
        const int tag = i + 1;
        newLabel(pnlCtl, QString::fromUtf8(rows[i].second), tag, 0);
        rows[i].first->setGeometry(100, 0, kEditWidth, kEditHeight);
        qmControl(rows[i].first)->setTag(tag);
        if (rows[i].first->inherits("TQmEdit")) {
            m_unitLabels.append(newLabel(pnlCtl, QStringLiteral("元"), tag, 100 + kEditWidth + 1));
        }
    }
}

void TPriceIntervalEditForm::DoFormInit() {
    for (TfmListFrame* picker : {fmMarket, fmStockType, fmCurrency, fmOptionType}) {
        picker->Refresh();
    }
    fmOptionType->SetValue(QStringLiteral("0"));
    fmOptionType->SetReadOnly(true);
    // The panel takes the rows' height and the dialog follows it.
    const int rows =
        int(pnlCtl->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size() - m_unitLabels.size());
    pnlCtl->setFixedHeight(2 * kTopMargin + rows * (kEditHeight + kRowGap));
    resize(width(), sizeHint().height());
    pnlCtl->resize(width(), pnlCtl->height());
    SortControls(pnlCtl, 1, 60, kTopMargin, kRowGap, 4, QStringLiteral("TLabel"));
    showCurrencyUnit();
}

void TPriceIntervalEditForm::DoAddInit() {
    m_excludedMarkets = QryFieldToString(QStringLiteral(" select c_market_no from tmarketinfo where vc_country_no='CN' "
                                                        "and c_market_no <> 'n' and c_market_no <> 'o'"),
                                         0, QStringLiteral(","));
    // The picker's source reads m_excludedMarkets, so the list has to be filled again after the
    // field is set.
    fmMarket->Refresh();
}

// The lists of a loaded band follow its market: its own type and kind stay chosen.
void TPriceIntervalEditForm::DoAfterLoadRecord() {
    // Both values are taken from the record, not from the pickers, whose lists are about to be
    // replaced. The sources read fmMarket, so this works only after the record's market is in
    // place.
    const QString type = DataSet->FieldByName(QStringLiteral("C_STOCK_TYPE"))->AsString();
    const QString kind = DataSet->FieldByName(QStringLiteral("L_KIND_NO"))->AsString();
    fmStockType->Refresh();
    fmStockType->SetValue(type);
    fmKind->Refresh();
    fmKind->SetValue(kind);
}

void TPriceIntervalEditForm::DoModifyInit() {
    for (TfmListFrame* grey : {fmMarket, fmStockType, fmCurrency}) {
        grey->setStyleSheet(QStringLiteral("color: grey"));
    }
}

void TPriceIntervalEditForm::showCurrencyUnit() {
    const QString code = fmCurrency->GetValue();
    // Without a currency no lookup is made. An empty unit falls back to 元, the text the labels
    // start with.
    const QString unit = code.isEmpty() ? QString() : CurrencyInfoA(code).vc_currency_unit;
    for (QLabel* label : m_unitLabels) {
        label->setText(unit.isEmpty() ? QStringLiteral("元") : unit);
        label->adjustSize();
    }
}

bool TPriceIntervalEditForm::fmMarketValidate() {
    const QString market = fmMarket->GetValue();
    fmStockType->Refresh();
    const RMarketInfo info = MarketInfoA(market);
    fmCurrency->SetValue(info.vc_currency_no);
    if (Mode == TEditMode::Add) {
        // A market with a single currency fixes it, but the lock is set or lifted only while
        // adding.
        fmCurrency->SetReadOnly(info.c_currency_single == u"1");
    }
    showCurrencyUnit();
    fmKind->Refresh();
    const QStringList kinds = fmKind->Items();
    // Items carry the value in front of a bar, so the placeholder reads "0|0". One such entry
    // means the market has no kinds: 0 is set and the picker locked. A market with kinds unlocks
    // it again.
    const bool none = kinds.size() == 1 && kinds.first().section(u'|', 0, 0) == u"0";
    if (none) {
        fmKind->SetValue(QStringLiteral("0"));
    }
    fmKind->SetReadOnly(none);
    return true;
}

bool TPriceIntervalEditForm::fmStockTypeValidate() {
    const QString type = fmStockType->GetValue();
    // The option type can be chosen for these two stock types only; any other type locks the
    // picker again.
    fmOptionType->SetReadOnly(type != u"(" && type != u")");
    return true;
}

bool TPriceIntervalEditForm::edtPriceMaxValidate() {
    // Equal limits are refused too: 10 to 10 would be an empty band.
    if (edtPriceMin->GetAsFloat() >= edtPriceMax->GetAsFloat()) {
        ShowInfoBox(QStringLiteral("区间上限不能小于或等于区间下限!"));
        return false;
    }
    return true;
}

bool TPriceIntervalEditForm::edtPriceIntervalValidate() {
    // The step has to stay below the upper limit: with a limit of 5, a step of 5 is refused and
    // 0.01 passes.
    if (edtPriceInterval->GetAsFloat() >= edtPriceMax->GetAsFloat()) {
        ShowInfoBox(QStringLiteral("最小价差不能大于或等于区间上限!"));
        return false;
    }
    return true;
}

int TPriceIntervalEditForm::DoCheckInput() {
    // Returning 1 accepts the input and 0 rejects it. The search below would find a stored band
    // itself when it is modified, so it runs only for new ones.
    if (Mode != TEditMode::Add) {
        return 1;
    }
    // Bands are compared only within the same market, stock type, currency and kind. With 10 to 20
    // stored, a new 15 to 25 is found by the first test, as 10 <= 15 and 20 > 15. A new 20 to 30
    // meets none of the three tests, so a band may begin where another ends.
    const QString market = fmMarket->GetValue();
    const QString type = fmStockType->GetValue();
    const QString currency = fmCurrency->GetValue();
    const QString kind = QString::number(fmKind->GetValue().toInt());
    const QString lower = ColumnLiteral(false, edtPriceMin->GetAsString());
    const QString upper = ColumnLiteral(false, edtPriceMax->GetAsString());
    // The third test also finds a stored band that lies inside the new one.
    const int crossing =
        ExecuteSQL(QStringLiteral(" select count(*) from tpriceinterval where c_market_no = ") + QuotedStr(market) +
                   QStringLiteral(" and c_stock_type = ") + QuotedStr(type) + QStringLiteral(" and vc_currency_no = ") +
                   QuotedStr(currency) + QStringLiteral(" and l_kind_no = ") + kind +
                   QStringLiteral(" and ((en_price_min <= ") + lower + QStringLiteral(" and en_price_max >    ") +
                   lower + QStringLiteral(") or (en_price_min <=  ") + upper +
                   QStringLiteral(" and en_price_max >    ") + upper + QStringLiteral(")") +
                   QStringLiteral(" or (en_price_min > ") + lower + QStringLiteral(" and en_price_max <= ") + upper +
                   QStringLiteral(")) "))
            .toInt();
    if (crossing > 0) {
        ShowInfoBox(QStringLiteral("交易市场:[") + MarketInfoA(market).vc_market_name + QStringLiteral("]") +
                    QStringLiteral("证券类别:[") + StockTypeA(market, type).vc_stocktype_name + QStringLiteral("]") +
                    QStringLiteral("品种编号:[") + kind + QStringLiteral("]") + QStringLiteral("币种:[") +
                    CurrencyInfoA(currency).vc_currency_name + QStringLiteral("]") +
                    QStringLiteral("对应价格区间上下限") + QStringLiteral("\n\r") +
                    QStringLiteral("与数据库中已存在数据的价格区间上下限存在交叉,请重新录入!"));
        return 0;
    }
    return 1;
}
