// The security edit dialog: the rows the market, the type, the classes and the currency drive.
#include "basedata/securities/stockinfo/StockInfoEdit.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>

#include "basedata/securities/stockinfo/StockInfoEditControls.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/controls/CachedLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/memtable/Tabmem.h"

namespace {

const char* const kOptionHintSH =
    "上交所：第1至第6位为数字，取标的证券交易代码;第7位为C或者P，分别表示认购期权或者认沽期权;"
    "第8、9位表示到期年份；第10、"
    "11位表示到期月份；第12位为\"M\"，表示月合约；第13至17位表示期权行权价格;第18、19位为预留；中金所：为标的类型";

/// The trading code's hint in the market.
QString tradingCodeHint(const QString& market) {
    static const QHash<QString, const char*> hints = {
        {QStringLiteral("2"), "深交所:共20位，第1至第6位为数字，取标的证券代码;"
                              "第7位为C或者P，分别表示认购期权或者认沽期权;第8、9位表示到期年份；"
                              "第10、11位表示到期月份；第12位为\"M\"，表示月合约序列；第13至18位表示期权行权价格;"
                              "第19位为合约版本号;第20位为预留"},
        {QStringLiteral("3"),
         "上期所:共(7-12)位，前2位为期货品种;第3、4位表示到期年份;第5、6位表示到期月份;第7位为C或者P，"
         "分别表示认购期权或者认沽期权;第8至12位表示价格(价格位数可能为1-5位)"},
        {QStringLiteral("4"),
         "郑商所:共(7-12)位，前2位为期货品种;第3、4位表示到期年份;第5、6位表示到期月份;第7位为C或者P，"
         "分别表示认购期权或者认沽期权;第8至12位表示价格(价格位数可能为1-5位)"},
        {QStringLiteral("9"), "大商所:共(6-12)位，前2(1)位为期货品种(期货品种只有一位时第一位为期货品种);第3(2)、4(3)"
                              "位表示到期年份;第5(4)、6("
                              "5)位表示到期月份;第7(6)位为C或者P，分别表示认购期权或者认沽期权;第8(7)至12(11)"
                              "位表示价格(价格位数可能为1-5位)"},
    };
    return QString::fromUtf8(hints.value(market, kOptionHintSH));
}

void enableRequired(QWidget* control, bool on) {
    control->setEnabled(on);
    if (auto* typed = dynamic_cast<TQmControl*>(control)) {
        typed->setAllowEmpty(!on);
    }
}

bool containsAny(const QString& list, std::initializer_list<const char*> items) {
    const QStringList codes = list.split(u',');
    for (const char* item : items) {
        if (codes.contains(QString::fromLatin1(item))) {
            return true;
        }
    }
    return false;
}

} // namespace

void TStockInfoEditForm::enableMarketRows(const QString& market) {
    const bool exchange = market == u"1" || market == u"2";
    enableRequired(fmHzjyFlag, exchange && EntityCaption != u"证券历史行情");
    fmHzjyFlag->SetValue(exchange ? QStringLiteral("2") : QString());
    fmIpoMarketCap->setEnabled(market == u"1");
    for (QWidget* transfer :
         {static_cast<QWidget*>(fmDicAttornType), static_cast<QWidget*>(fmZrzt), static_cast<QWidget*>(fmCqcx)}) {
        enableRequired(transfer, market == u"j");
    }
    edtZsssl->setEnabled(market == u"j");
    fmDicBsFlag->setEnabled(market == u"n" || market == u"o");
    edtContractId->setToolTip(tradingCodeHint(market));
    if (Mode == TEditMode::Modify) {
        // Part of the modify only for market "j"; OK binds it again.
        edtZsssl->setHelpKeyword(market == u"j" ? QStringLiteral("l_zsssl") : QString());
        if (market != u"j") {
            edtZsssl->SetAsString(QStringLiteral("0"));
        }
    }
}

void TStockInfoEditForm::setReportCodeLabels() {
    auto* rows = static_cast<QFormLayout*>(tsBase->layout());
    const bool depository = fmMarket1->GetValue() == u"5" && fmDicAssetClass->GetValue() == u"3";
    if (auto* label = qobject_cast<QLabel*>(rows->labelForField(edtReportCode))) {
        label->setText(depository ? QStringLiteral("中债登代码:") : QStringLiteral("证券代码:"));
    }
    if (auto* label = qobject_cast<QLabel*>(rows->labelForField(edtActualCode))) {
        label->setText(depository ? QStringLiteral("实际中债登代码:") : QStringLiteral("  实际证券代码:"));
    }
}

void TStockInfoEditForm::setAmountUnit(const QString& word) {
    for (QLabel* unit : AmountUnits) {
        unit->setText(word == u"-" ? QStringLiteral("- ") : word);
    }
}

void TStockInfoEditForm::limitFeeTypes(const QString& market, const QString& type) {
    QStringList kept;
    if ((market == u"1" || market == u"2") && type == u"F") {
        kept = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    } else if (type == u"5") {
        kept = {QStringLiteral("6")};
    }
    fmDicStockFeeType->setEnabled(!kept.isEmpty());
    if (kept.isEmpty()) {
        return;
    }
    QStringList items;
    for (const RDictionary& item : listedDictionaryItems(60682)) {
        if (kept.contains(item.c_lemma_item)) {
            items.append(item.c_lemma_item + u'|' + item.vc_item_name);
        }
    }
    items.insert(qMin(1, int(items.size())), QStringLiteral("!|不区分"));
    fmDicStockFeeType->SetItems(items);
}

void TStockInfoEditForm::fmBusinClassesChange() {
    const bool negative = containsAny(fmDicBusinClasses->GetValue(), {"j", "k"}) &&
                          QStringList({"3", "4", "9"}).contains(fmMarket1->GetValue());
    for (TQmEdit* price : {edtYesterdayClosePrice, edtOpenPrice, edtLastPrice, edtMaxPrice, edtMinPrice, edtAvgPrice,
                           edtReferencePrice, edtUpLimitedPrice, edtDownLimitedPrice}) {
        price->SetMin(negative ? -1e6 : 0);
    }
}

void TStockInfoEditForm::fmAssetClassChange() {
    edtFundShrClass->setEnabled(MarketInfoA(fmMarket1->GetValue()).vc_country_no != u"CN" &&
                                fmDicAssetClass->GetValue() == u"4");
}

void TStockInfoEditForm::arrangeInterestMode() {
    const bool shown = GetSysParameter(60208, false) && fmDicAssetClass->GetValue() == u"4" &&
                       containsAny(fmDicMixedType->GetValue(), {"2"});
    static_cast<QFormLayout*>(tsBase->layout())->setRowVisible(fmInterestMode, shown);
    fmInterestMode->setAllowEmpty(!shown);
}

void TStockInfoEditForm::fmMixedTypeChange() {
    if (!GetSysParameter(60208, false) || fmDicAssetClass->GetValue() != u"4") {
        return;
    }
    arrangeInterestMode();
    if (fmInterestMode->allowEmpty()) {
        fmInterestMode->SetValue(QString());
    }
}

void TStockInfoEditForm::computeYieldRatio() {
    const double close = edtYesterdayClosePrice->GetAsFloat();
    const double last = edtLastPrice->GetAsFloat();
    edtYieldRatio->SetAsString(close != 0 && last != 0 ? QLocale(QLocale::English).toString(last / close - 1, 'f', 4)
                                                       : QStringLiteral("0"));
}

void TStockInfoEditForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
        pgcStock->setCurrentIndex((pgcStock->currentIndex() + 1) % pgcStock->count());
        return;
    }
    TfrmBaseMgntOptTemplate::keyPressEvent(event);
}
