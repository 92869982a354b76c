/*
 * Registers the list frame for tmavucashenableconfig and describes its select, keys, columns and
 * dialogs to the shared template. Most of the work lies in turning stored codes into grid text.
 * Security types and directions only have a meaning within a market, so their translations read
 * c_market_no from the same row. Direction names are cached per market to avoid a lookup for each
 * cell.
 */
#include "basedata/funds/markets/MAVUCashEnableconfigSetFrame.h"

#include <memory>

#include "basedata/funds/markets/MAVUCashEnableconfigEdit.h"
#include "basedata/funds/markets/MAVUCashEnableconfigQuery.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The names of the order directions of a market, read once for the frame.
TFieldText directionText() {
    // The map is held by shared pointer so that copies of the returned function fill and read the
    // same cache.
    auto names = std::make_shared<QHash<QString, QString>>();
    return [names](const QString& text, const TRowField& row) {
        const QString market = row(QStringLiteral("c_market_no"));
        // The key "market|" with no code marks a market as loaded, even if it has no directions at
        // all. Names are stored as "market|code", so market "A" and direction "1" give "A|1". An
        // unknown code yields an empty text.
        if (!names->contains(market + u'|')) {
            names->insert(market + u'|', QString());
            for (const auto& [code, name] : EntrustDirectionPairs(market, QString())) {
                names->insert(market + u'|' + code, name);
            }
        }
        return names->value(market + u'|' + text);
    };
}

// TSTOCKTYPE and TMARKETINFO contribute no columns; they only drop rows without a matching market
// or security type. The A prefix is required because the market column exists in all three tables.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmMAVUCashEnableconfigSet"),
        .listSQL = QStringLiteral(
            "select  A.C_MARKET_NO,A.C_STOCK_TYPE,A.C_ENTRUST_DIRECTION,A.C_DELIVERY_TYPE,A.L_DELIVERY_SPEED,"
            "A.L_DELIVERY_TIME, '正常' vc_input_flag, '正常' vc_check_flag FROM TMAVUCASHENABLECONFIG A, "
            "TSTOCKTYPE B,TMARKETINFO C WHERE A.C_MARKET_NO = B.C_MARKET_NO   AND A.C_MARKET_NO=C.C_MARKET_NO"
            "   AND A.C_STOCK_TYPE=B.C_STOCK_TYPE"),
        .table = DescribeTable(
            QStringLiteral("tmavucashenableconfig"),
            {QStringLiteral("c_market_no"), QStringLiteral("c_stock_type"), QStringLiteral("c_entrust_direction")},
            {QStringLiteral("c_delivery_type"), QStringLiteral("l_delivery_speed"), QStringLiteral("l_delivery_time")}),
        .columns = {GridColumn(u"交易市场", "c_market_no", 80), GridColumn(u"证券类别", "c_stock_type", 80),
                    GridColumn(u"委托方向", "c_entrust_direction", 80), GridColumn(u"交收类型", "c_delivery_type", 80),
                    GridColumn(u"交收速度", "l_delivery_speed", 90), GridColumn(u"交收时间", "l_delivery_time", 80)},
        .fieldTexts = {{QStringLiteral("c_market_no"), MarketNameText()},
                       {QStringLiteral("c_stock_type"),
                        [](const QString& text, const TRowField& row) {
                            return StockTypeA(row(QStringLiteral("c_market_no")), text).vc_stocktype_name;
                        }},
                       {QStringLiteral("c_entrust_direction"), directionText()},
                       {QStringLiteral("c_delivery_type"), DictionaryText(60362)},
                       {QStringLiteral("l_delivery_speed"),
                        [](const QString& text, const TRowField&) {
                            // A stored 2 is shown as "T+2交收", while -1 gets its own wording
                            // because it is not a number of days.
                            return text == u"-1" ? QStringLiteral("-1=录入为准")
                                                 : QStringLiteral("T+") + text + QStringLiteral("交收");
                        }},
                       {QStringLiteral("l_delivery_time"),
                        [](const QString& text, const TRowField&) {
                            // A time kept as a number loses its leading zeros, so 93000 is padded
                            // to "093000" before formatting. An empty value stays empty instead of
                            // becoming midnight.
                            return text.isEmpty() ? text : TimeIntToText(text.rightJustified(6, u'0'));
                        }}},
        .dialogs = TemplateDialogs<TMAVUCashEnableconfigEditForm, TMAVUCashEnableconfigQueryForm>(),
        .caption = QStringLiteral("境外资金可用业务配置"),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TMAVUCashEnableconfigSetFrameForm)

TMAVUCashEnableconfigSetFrameForm::TMAVUCashEnableconfigSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()) {
    ShowRowCountFooter(dbgridEhInfo);
}

// Editing is switched on after the template's initialisation, so that this setting is the last one
// made.
void TMAVUCashEnableconfigSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    CanEdit = true;
}
