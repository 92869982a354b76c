/*
 * Describes the list of contract rules to the template frame: its query, table, key, columns,
 * display texts and dialogs. The frame's constructor hands this description to the template, which
 * does the rest except for the delete statement, supplied here. Rules are keyed by kind number
 * alone, and market, kind code and contract type are read from the kind's own row.
 */
#include "basedata/derivatives/futures/ContractRuleInfoSetFrame.h"

#include "basedata/derivatives/futures/ContractRuleInfoEdit.h"
#include "basedata/derivatives/futures/ContractRuleInfoQuery.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The inner join leaves out a rule whose kind is not in TFUTUREKIND. The two flag columns are
// constant texts and not columns of the rule table.
const char* const kListSQL =
    " select  A.*,K.VC_KIND_CODE VC_KIND_CODE,K.C_MARKET_NO,K.C_TYPE, '正常' vc_input_flag, '正常' vc_check_flag "
    "FROM TMAVUCONTRACTRULE A, TFUTUREKIND K WHERE A.L_KIND_NO = K.L_KIND_NO   ";

TListFrameDescription description() {
    // The table description names just the columns of TMAVUCONTRACTRULE. Market and kind code
    // appear in the grid but belong to TFUTUREKIND, so they must stay out of it.
    return {
        .name = QStringLiteral("fmContractRuleInfoSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(QStringLiteral("TMAVUCONTRACTRULE"), {QStringLiteral("L_KIND_NO")},
                               {QStringLiteral("VC_CONTRACT_YEAR"), QStringLiteral("VC_CONTRACT_MONTHS"),
                                QStringLiteral("EN_EXERCISE_PRICE_MIN"), QStringLiteral("EN_EXERCISE_PRICE_MAX")}),
        .columns = {GridColumn(u"品种序号", "L_KIND_NO", 60).hidden(), GridColumn(u"交易市场", "C_MARKET_NO", 100),
                    GridColumn(u"合约品种", "VC_KIND_CODE", 100), GridColumn(u"合约年份", "VC_CONTRACT_YEAR", 100),
                    GridColumn(u"合约月份", "VC_CONTRACT_MONTHS", 200),
                    GridColumn(u"行权价下限", "EN_EXERCISE_PRICE_MIN", 100),
                    GridColumn(u"行权价上限", "EN_EXERCISE_PRICE_MAX", 100)},
        .fieldTexts = {{QStringLiteral("c_market_no"), MarketNameText()},
                       {QStringLiteral("vc_contract_year"),
                        [](const QString& text, const TRowField&) {
                            // Only the exact text "2" gives the two-year wording; "1", an empty
                            // value or any other text is shown as the current year.
                            return text == u"2" ? QStringLiteral("本年+次年") : QStringLiteral("本年");
                        }}},
        .dialogs = TemplateDialogs<TContractRuleInfoEditForm, TContractRuleInfoQueryForm>(),
        .caption = QStringLiteral("合约规则"),
        .orderBy = QStringLiteral(" order by C_MARKET_NO,L_KIND_NO "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TContractRuleInfoSetFrameForm)

TContractRuleInfoSetFrameForm::TContractRuleInfoSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()) {}

void TContractRuleInfoSetFrameForm::GetDeleteSQL(TQmDataSet* dataSet, QString& sql) {
    // The condition is the kind number alone, so the statement removes whatever rules the table
    // holds for that kind.
    sql = QStringLiteral("delete from TMAVUCONTRACTRULE where L_KIND_NO = ") +
          QuotedStr(dataSet->FieldByName(QStringLiteral("L_KIND_NO"))->AsString());
}
