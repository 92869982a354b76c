/*
 * Lists the price bands and has them added, changed and deleted through the edit form.
 * description() hands the base frame the SQL, key, grid columns, display texts and dialogs; the
 * class adds the rule on which rows may be changed and the notices sent after a change. Moving to
 * another row or refreshing the list runs EvaluateRowState, which sets the buttons for that row.
 * kKeyFields serves both the table key and the notices, so its order is part of the message text.
 */
#include "basedata/derivatives/futures/PriceIntervalSetFrame.h"

#include <QToolButton>

#include "basedata/derivatives/futures/PriceIntervalEdit.h"
#include "basedata/derivatives/futures/PriceIntervalQuery.h"
#include "common/messaging/SysSendMsg.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The (+) outer joins keep a band whose currency or kind has no master row; its name is then null.
// The two constant flags feed the hidden grid columns of the same names.
const char* const kListSQL =
    "select  T.C_MARKET_NO,T.C_STOCK_TYPE,T.EN_PRICE_MIN,T.EN_PRICE_MAX,T.EN_PRICE_INTERVAL,T.VC_CURRENCY_NO,"
    "A.VC_CURRENCY_NAME,T.L_KIND_NO,K.VC_KIND_NAME,T.VC_OPTION_TYPE, '正常' vc_input_flag, '正常' vc_check_flag "
    "FROM TPRICEINTERVAL T ,TCURRENCYINFO A,TFUTUREKIND K WHERE T.VC_CURRENCY_NO=A.VC_CURRENCY_NO(+) AND "
    "T.L_KIND_NO = K.L_KIND_NO(+)";

const char* const kKeyFields[] = {"C_MARKET_NO",    "C_STOCK_TYPE", "EN_PRICE_MIN",  "EN_PRICE_MAX",
                                  "VC_CURRENCY_NO", "L_KIND_NO",    "VC_OPTION_TYPE"};

TListFrameDescription description() {
    QStringList keys;
    for (const char* field : kKeyFields) {
        keys.append(QString::fromLatin1(field));
    }
    return {
        .name = QStringLiteral("fmPriceIntervalSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(QStringLiteral("TPRICEINTERVAL"), keys, {QStringLiteral("EN_PRICE_INTERVAL")}),
        .columns = {GridColumn(u"交易市场", "C_MARKET_NO", 90), GridColumn(u"证券类别", "C_STOCK_TYPE", 90),
                    GridColumn(u"品种", "VC_KIND_NAME", 120), GridColumn(u"期权标的", "VC_OPTION_TYPE", 90),
                    GridColumn(u"币种", "VC_CURRENCY_NAME", 70), GridColumn(u"价格区间下限", "EN_PRICE_MIN", 110),
                    GridColumn(u"价格区间上限", "EN_PRICE_MAX", 110), GridColumn(u"最小价差", "EN_PRICE_INTERVAL", 110),
                    GridColumn(u"操作类型", "vc_input_flag", 60).hidden(),
                    GridColumn(u"复核状态", "vc_check_flag", 60).hidden()},
        .fieldTexts = {{QStringLiteral("c_market_no"), MarketNameText()},
                       {QStringLiteral("c_stock_type"),
                        [](const QString& text, const TRowField& row) {
                            // The name is looked up by market and code together, so this function
                            // needs the row and not just the cell text.
                            return StockTypeA(row(QStringLiteral("c_market_no")), text).vc_stocktype_name;
                        }},
                       {QStringLiteral("vc_option_type"), DictionaryText(60199)}},
        .dialogs = TemplateDialogs<TPriceIntervalEditForm, TPriceIntervalQueryForm>(),
        .caption = QStringLiteral("买卖最小价差维护"),
        .orderBy = QStringLiteral(" order by c_market_no,c_stock_type,vc_currency_no "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TPriceIntervalSetFrameForm)

TPriceIntervalSetFrameForm::TPriceIntervalSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()) {
    connect(queryInfo, &TQmDataSet::scrolled, this, &TPriceIntervalSetFrameForm::EvaluateRowState);
}

void TPriceIntervalSetFrameForm::RefreshQuery() {
    TfmBaseMgntTemplateFrame::RefreshQuery();
    EvaluateRowState();
}

void TPriceIntervalSetFrameForm::EvaluateRowState() {
    if (!queryInfo->Active() || queryInfo->IsEmpty()) {
        return;
    }
    const QString market = queryInfo->FieldByName(QStringLiteral("C_MARKET_NO"))->AsString();
    // Market "n" or "o" passes whatever its country; another market passes when its country is not
    // CN. CanEdit still has the last word: without it both buttons are off.
    const bool editable = market == u"n" || market == u"o" || MarketInfoA(market).vc_country_no != QLatin1String("CN");
    for (QToolButton* button : {btnModify, btnDelete}) {
        button->setEnabled(editable && CanEdit);
    }
    syncContainer();
}

QString TPriceIntervalSetFrameForm::rowNotice() const {
    QString text = QStringLiteral("TPRICEINTERVAL");
    for (const char* field : kKeyFields) {
        text += u'|' + queryInfo->FieldByName(QString::fromLatin1(field))->AsString();
    }
    return text;
}

// Takes the key values from keyText and not from the list, so the notice does not depend on which
// row is current after the add. The second argument of SysSendMsg is 1 for an add, 2 for a delete
// and 3 for a change.
void TPriceIntervalSetFrameForm::DoAfterAdd(const QString& keyText) {
    QString text = QStringLiteral("TPRICEINTERVAL");
    for (const char* field : kKeyFields) {
        text += u'|' + KeyTextValue(keyText, QString::fromLatin1(field));
    }
    SysSendMsg(text, 1);
}

void TPriceIntervalSetFrameForm::DoAfterModify(const QString&) {
    SysSendMsg(rowNotice(), 3);
}

void TPriceIntervalSetFrameForm::DoAfterDelete() {
    SysSendMsg(rowNotice(), 2);
}
