/*
 * Shows the contract rules kept per futures kind and deletes them by kind number. The constructor
 * gives both template queries the same select, describes the rule table to the SQL parser and sets
 * up the grid. DoInit then runs the template's own initialisation before adding the dialogs,
 * caption, sort order and log kind. GetDeleteSQL supplies the delete statement for the data set's
 * current row.
 */
#include "basedata/derivatives/ContractRuleInfoSetFrame.h"

#include "basedata/derivatives/ContractRuleInfoEdit.h"
#include "basedata/derivatives/ContractRuleInfoQuery.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The inner join leaves out a rule whose kind number is missing from TFUTUREKIND. Both flag
// columns are constants, so every row reads '正常' in them.
const char* const kListSQL =
    " select  A.*,K.VC_KIND_CODE VC_KIND_CODE,K.C_MARKET_NO,K.C_TYPE, '正常' vc_input_flag, '正常' vc_check_flag "
    "FROM TMAVUCONTRACTRULE A, TFUTUREKIND K WHERE A.L_KIND_NO = K.L_KIND_NO   ";

} // namespace

TContractRuleInfoSetFrameForm::TContractRuleInfoSetFrameForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner) {
    setObjectName(QStringLiteral("fmContractRuleInfoSet"));
    queryInfo->SQL().Add(QString::fromUtf8(kListSQL));
    queryChkInfo->SQL().Add(QString::fromUtf8(kListSQL));
    // Only columns of TMAVUCONTRACTRULE are named; the market, kind code and type come from the
    // joined TFUTUREKIND.
    SQLParser = DescribeTable(QStringLiteral("TMAVUCONTRACTRULE"), {QStringLiteral("L_KIND_NO")},
                              {QStringLiteral("VC_CONTRACT_YEAR"), QStringLiteral("VC_CONTRACT_MONTHS"),
                               QStringLiteral("EN_EXERCISE_PRICE_MIN"), QStringLiteral("EN_EXERCISE_PRICE_MAX")});
    dbgridEhInfo->setColumns(
        {GridColumn(u"品种序号", "L_KIND_NO", 60).hidden(), GridColumn(u"交易市场", "C_MARKET_NO", 100),
         GridColumn(u"合约品种", "VC_KIND_CODE", 100), GridColumn(u"合约年份", "VC_CONTRACT_YEAR", 100),
         GridColumn(u"合约月份", "VC_CONTRACT_MONTHS", 200), GridColumn(u"行权价下限", "EN_EXERCISE_PRICE_MIN", 100),
         GridColumn(u"行权价上限", "EN_EXERCISE_PRICE_MAX", 100)});
    // The keys are in lower case although the grid columns name the same fields in upper case.
    dbgridEhInfo->model().setFieldTexts(
        {{QStringLiteral("c_market_no"), MarketNameText()},
         {QStringLiteral("vc_contract_year"), [](const QString& text, const TRowField&) {
              // Only "2" reads as this year and next; any other value, an empty one included,
              // reads as this year.
              return text == u"2" ? QStringLiteral("本年+次年") : QStringLiteral("本年");
          }}});
}

void TContractRuleInfoSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    SetTemplateDialogs<TContractRuleInfoEditForm, TContractRuleInfoQueryForm>(*this);
    EntityCaption = QStringLiteral("合约规则");
    ListOrderBy = QStringLiteral(" order by C_MARKET_NO,L_KIND_NO ");
    Logs.LogKind = 5;
}

void TContractRuleInfoSetFrameForm::GetDeleteSQL(TQmDataSet* dataSet, QString& sql) {
    // The kind number is the only criterion, so every rule row carrying it is deleted.
    sql = QStringLiteral("delete from TMAVUCONTRACTRULE where L_KIND_NO = ") +
          QuotedStr(dataSet->FieldByName(QStringLiteral("L_KIND_NO"))->AsString());
}
