/*
 * Registers the list frame for tmavucashenablealgorithm and describes it to the shared template.
 * The description supplies the select, key and value columns, grid headings, code-to-name
 * translations and the edit and query dialogs. DoInit then enables editing and restricts the list
 * to asset units covered by right "12".
 */
#include "basedata/funds/markets/MAVUCashEnablealgorithmSetFrame.h"

#include "basedata/funds/markets/MAVUCashEnablealgorithmEdit.h"
#include "basedata/funds/markets/MAVUCashEnablealgorithmQuery.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The key columns match those that the edit dialog checks for duplicates. Dictionaries 60363,
// 60361 and 60364 are also the ones behind its pickers, so keep both sides in step or the grid
// will show other names than the dialog offers. The two flag columns are constants made by the
// select, not stored values. The closing "WHERE 1=1" lets further conditions be appended with a
// leading " and ".
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmMAVUCashEnablealgorithmSet"),
        .listSQL = QStringLiteral("select T.L_FUND_ID,T.L_ASSET_ID,T.VC_CURRENCY_NO,T.C_ENABLE_FLAG,"
                                  "T.VC_ALGORITHM_TYPE,T.C_CASHENABLE, '正常' vc_input_flag, '正常' vc_check_flag "
                                  "FROM TMAVUCASHENABLEALGORITHM T WHERE 1=1"),
        .table = DescribeTable(
            QStringLiteral("tmavucashenablealgorithm"),
            {QStringLiteral("l_fund_id"), QStringLiteral("l_asset_id"), QStringLiteral("vc_currency_no")},
            {QStringLiteral("c_enable_flag"), QStringLiteral("vc_algorithm_type"), QStringLiteral("c_cashenable")}),
        .columns = {GridColumn(GetFundCaption() + QStringLiteral("编号"), "l_fund_id", 80),
                    GridColumn(u"资产单元", "l_asset_id", 80), GridColumn(u"币种", "vc_currency_no", 80),
                    GridColumn(u"启用标志", "c_enable_flag", 80), GridColumn(u"可用模式", "vc_algorithm_type", 100),
                    GridColumn(u"算法控制范围", "c_cashenable", 120)},
        .fieldTexts = {{QStringLiteral("vc_currency_no"),
                        [](const QString& text, const TRowField&) { return CurrencyInfoA(text).vc_currency_name; }},
                       {QStringLiteral("c_enable_flag"), DictionaryText(60363)},
                       {QStringLiteral("vc_algorithm_type"), DictionaryText(60361)},
                       {QStringLiteral("c_cashenable"), DictionaryText(60364)}},
        .dialogs = TemplateDialogs<TMAVUCashEnablealgorithmEditForm, TMAVUCashEnablealgorithmQueryForm>(),
        .caption = QStringLiteral("境外资金可用算法"),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TMAVUCashEnablealgorithmSetFrameForm)

TMAVUCashEnablealgorithmSetFrameForm::TMAVUCashEnablealgorithmSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()) {
    ShowRowCountFooter(dbgridEhInfo);
}

// The template's own DoInit runs first, so the two values set here are the ones that stand
// afterwards.
void TMAVUCashEnablealgorithmSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    CanEdit = true;
    // The leading " and " is needed because this text continues a where clause.
    ListExtraWhere = QStringLiteral(" and ") + qmAssetRightLimitSQL(QStringLiteral("l_asset_id"), QStringLiteral("12"));
}
