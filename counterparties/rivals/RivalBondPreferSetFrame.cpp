/*
 * The list of preferences is described as data: description() gives the base frame the select, the
 * columns, the functions that turn stored codes into text, and the edit and query dialogs. The
 * table description is separate, because the edit dialog opened alone needs it as well.
 */
#include "counterparties/rivals/RivalBondPreferSetFrame.h"

#include "counterparties/rivals/RivalBondPreferEditFrame.h"
#include "counterparties/rivals/RivalBondPreferQueryFrame.h"
#include "framework/templates/ListFrameDescription.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The column holds several codes joined by commas, and each is looked up in market "5", the market
// the edit dialog's picker is set to. Changing the market in one place only would show wrong
// names. Empty parts are skipped, so an empty value gives empty text.
TFieldText stockTypeNames() {
    return [](const QString& codes, const TRowField&) {
        QStringList names;
        for (const QString& code : codes.split(u',', Qt::SkipEmptyParts)) {
            names.append(StockTypeA(QStringLiteral("5"), code.trimmed()).vc_stocktype_name);
        }
        return names.join(u',');
    };
}

// Receives the rival number, not a name, because the select repeats L_RIVAL_ID under the alias
// VC_RIVLA_NAME. An empty number is answered without a lookup.
TFieldText rivalName() {
    return [](const QString& number, const TRowField&) {
        return number.isEmpty() ? QString() : TradeRivalA(number.toInt()).vc_name;
    };
}

// The alias VC_RIVLA_NAME ties three places together: the select, the grid column and, in lower
// case, the key in fieldTexts. They have to keep the same spelling, or the name column loses its
// text.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("RivalBondPreferSet"),
        .listSQL = QStringLiteral(" select  L_RIVAL_ID,L_RIVAL_ID VC_RIVLA_NAME,VC_BOND_APPRAISE,VC_OUTER_APPRAISE,"
                                  "VC_STOCK_TYPE,VC_TRUSTEE,C_COMPARE_DIRECTION,VC_REST_DAYS,VC_FXFL FROM "
                                  "TRIVALBONDPREFER    "),
        .table = RivalBondPreferTable(),
        .columns = {GridColumn(u"交易对手序号", "L_RIVAL_ID", 80), GridColumn(u"交易对手名称", "VC_RIVLA_NAME", 140),
                    GridColumn(u"债券评级", "VC_BOND_APPRAISE", 140), GridColumn(u"外部评级", "VC_OUTER_APPRAISE", 140),
                    GridColumn(u"债券类别", "VC_STOCK_TYPE", 140), GridColumn(u"托管机构", "VC_TRUSTEE", 120),
                    GridColumn(u"比较方向", "C_COMPARE_DIRECTION", 70), GridColumn(u"剩余天数", "VC_REST_DAYS", 70),
                    GridColumn(u"发行人分类", "VC_FXFL", 140)},
        .fieldTexts = {{QStringLiteral("vc_rivla_name"), rivalName()},
                       {QStringLiteral("vc_bond_appraise"), DictionaryListText(110000)},
                       {QStringLiteral("vc_outer_appraise"), DictionaryListText(110000)},
                       {QStringLiteral("vc_stock_type"), stockTypeNames()},
                       {QStringLiteral("vc_trustee"), DictionaryListText(10075)},
                       {QStringLiteral("c_compare_direction"), DictionaryText(60701)},
                       {QStringLiteral("vc_fxfl"), DictionaryListText(10090)}},
        .dialogs = TemplateDialogs<TRivalBondPreferEdit, TRivalBondPreferQuery>(),
        .caption = QStringLiteral("债券排券偏好设置"),
        .orderBy = QStringLiteral("order by l_rival_id"),
        .logKind = 5,
        .omittedButtons = {&TRivalBondPreferSet::btnLogout, &TRivalBondPreferSet::btnBaseCopy},
    };
}

} // namespace

MAVU_REGISTER_FRAME(TRivalBondPreferSet)

TSQLParam RivalBondPreferTable() {
    // The first name is the table, the second its key, the third the remaining columns. The alias
    // for the rival name is absent because it exists only in the list's select.
    return DescribeTable("TRIVALBONDPREFER", "L_RIVAL_ID",
                         "VC_BOND_APPRAISE,VC_OUTER_APPRAISE,VC_STOCK_TYPE,VC_TRUSTEE,C_COMPARE_DIRECTION,"
                         "VC_REST_DAYS,VC_FXFL");
}

TRivalBondPreferSet::TRivalBondPreferSet(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {}
