/*
 * Shows the contract details of the foreign kinds in a list from which they can be added, deleted
 * or imported, but not modified. The base template is driven by a description holding the select,
 * the table columns, the grid, the display texts and the two dialogs. DoInit then adapts the
 * buttons to the edit right, and GetDeleteSQL supplies the statement for deleting a row. The five
 * table columns in the description, the delete condition and the import's duplicate key name the
 * same fields and have to change together.
 */
#include "basedata/derivatives/futures/ContractRuleDetailInfoSetFrame.h"

#include <QToolButton>

#include "basedata/derivatives/futures/ContractRuleDetailInfoEdit.h"
#include "basedata/derivatives/futures/ContractRuleInfoQuery.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/core/SqlLiteral.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The detail table holds neither market nor kind code; both come from the kind through the join. A
// detail whose kind is not in TFUTUREKIND therefore does not appear. The two flag columns are
// constants, the same for every row.
const char* const kListSQL =
    " select  A.*,K.VC_KIND_CODE VC_KIND_CODE,K.C_MARKET_NO, '正常' vc_input_flag, '正常' vc_check_flag FROM "
    "TMAVUCONTRACTRULEDETAIL A, TFUTUREKIND K WHERE A.L_KIND_NO = K.L_KIND_NO   ";

// L_KIND_NO and C_TYPE are hidden in the grid but must stay in the select: GetDeleteSQL and the
// import read them from the dataset.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmContractRuleDetailInfoSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table =
            DescribeTable(QStringLiteral("TMAVUCONTRACTRULEDETAIL"),
                          {QStringLiteral("L_KIND_NO"), QStringLiteral("C_TYPE"), QStringLiteral("VC_CONTRACT_MONTHS"),
                           QStringLiteral("EN_EXERCISE_PRICE"), QStringLiteral("C_WARRANT_TYPE")},
                          {}),
        .columns = {GridColumn(u"品种序号", "L_KIND_NO", 60).hidden(), GridColumn(u"交易市场", "C_MARKET_NO", 100),
                    GridColumn(u"合约品种", "VC_KIND_CODE", 100), GridColumn(u"合约类型", "C_TYPE", 60).hidden(),
                    GridColumn(u"合约年月", "VC_CONTRACT_MONTHS", 100), GridColumn(u"行权价", "EN_EXERCISE_PRICE", 100),
                    GridColumn(u"合约类别", "C_WARRANT_TYPE", 100)},
        .fieldTexts = {{QStringLiteral("c_market_no"), MarketNameText()},
                       {QStringLiteral("c_warrant_type"),
                        [](const QString& text, const TRowField&) {
                            // Code 1 is shown as call and 2 as put; anything else, an empty text
                            // included, is shown as futures.
                            return text == u"1"   ? QStringLiteral("认购")
                                   : text == u"2" ? QStringLiteral("认沽")
                                                  : QStringLiteral("期货");
                        }}},
        .dialogs = TemplateDialogs<TContractRuleDetailInfoEditForm, TContractRuleInfoQueryForm>(),
        .caption = QStringLiteral("合约规则明细"),
        .orderBy = QStringLiteral(" order by C_MARKET_NO,L_KIND_NO "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TContractRuleDetailInfoSetFrameForm)

TContractRuleDetailInfoSetFrameForm::TContractRuleDetailInfoSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()),
      btnImport(NewBarButton(tbrExtraBtn, QStringLiteral("btnImport"), QStringLiteral(" 导入(&I)"))) {
    // btnImportClick rethrows the error that ends a run, and Qt does not support exceptions
    // leaving a slot through its signal delivery, so the call goes through reported.
    connect(btnImport, &QToolButton::clicked, this, reported([this] { btnImportClick(); }));
}

void TContractRuleDetailInfoSetFrameForm::DoInit(const QString& params) {
    // The base runs first, so the button settings below are applied on top of its own setup.
    TfmBaseMgntTemplateFrame::DoInit(params);
    btnModify->setVisible(false);
    // The import writes details: it needs the edit right.
    btnImport->setEnabled(CanEdit);
}

void TContractRuleDetailInfoSetFrameForm::GetDeleteSQL(TQmDataSet* dataSet, QString& sql) {
    const auto field = [dataSet](const char* name) {
        return dataSet->FieldByName(QString::fromLatin1(name))->AsString();
    };
    // The row is found by its five identifying fields, for example kind 12, type 2, month 201712,
    // price 20400 and code 1. Dropping one of them from the condition would also delete
    // neighbouring details, such as the put at the same price.
    sql = QStringLiteral("delete from TMAVUContractRuleDetail where L_KIND_NO = ") + QuotedStr(field("L_KIND_NO")) +
          QStringLiteral(" and C_TYPE = ") + QuotedStr(field("C_TYPE")) + QStringLiteral(" and VC_CONTRACT_MONTHS = ") +
          QuotedStr(field("VC_CONTRACT_MONTHS")) + QStringLiteral(" and EN_EXERCISE_PRICE = ") +
          ColumnLiteral(false, field("EN_EXERCISE_PRICE")) + QStringLiteral(" and C_WARRANT_TYPE = ") +
          QuotedStr(field("C_WARRANT_TYPE"));
}
