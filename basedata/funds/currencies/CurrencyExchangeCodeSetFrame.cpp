/*
 * Describes the list of currency exchange codes as one structure, which the constructor hands to
 * the template frame: select, table, columns, display texts, dialogs and order. DoInit then
 * decides from the menu right whether the user may change anything. The select returns both
 * currency codes and currency names; the grid shows the names and keeps the codes in hidden
 * columns.
 */
#include "basedata/funds/currencies/CurrencyExchangeCodeSetFrame.h"

#include <QToolButton>

#include "basedata/funds/currencies/CurrencyExchangeCodeEdit.h"
#include "basedata/funds/currencies/CurrencyExchangeCodeQuery.h"
#include "basedata/funds/currencies/CurrencyLists.h"
#include "common/comm/qmComm.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/memtable/Tabmem.h"

namespace {

// TCURRENCYINFO is joined twice, as A for the source name and B for the target name. Pairs with
// equal currencies are left out, as are pairs where either currency has use flag '0'. A null flag
// also drops the row, since comparing null with '0' is not true in SQL.
const char* const kListSQL =
    " select  T.VC_EXCHANGE_CODE,T.VC_CURRENCY_SOURCE,A.VC_CURRENCY_NAME SOURCECURRENCYNAME,T.VC_CURRENCY_TARGET,"
    "B.VC_CURRENCY_NAME TARGETCURRENCYNAME,T.L_UNIT_AMOUNT,T.C_CODE_TYPE, '正常' vc_input_flag, '正常' vc_check_flag "
    "FROM TCURRENCYEXCHANGECODE T,TCURRENCYINFO A, TCURRENCYINFO B WHERE T.VC_CURRENCY_SOURCE <> T.VC_CURRENCY_TARGET "
    "and (select C.C_USE_FLAG from TCURRENCYINFO C where C.VC_CURRENCY_NO = T.VC_CURRENCY_SOURCE) <> '0' and "
    "(select D.C_USE_FLAG from TCURRENCYINFO D where D.VC_CURRENCY_NO = T.VC_CURRENCY_TARGET) <> '0' and "
    "T.VC_CURRENCY_SOURCE = A.VC_CURRENCY_NO and T.VC_CURRENCY_TARGET = B.VC_CURRENCY_NO";

// Designated initialisers must keep the order in which the structure declares its members, so a
// new entry cannot go just anywhere. The key is code plus code type, which lets the same code
// exist once under each type. The order clause starts with a blank so that it can follow other
// SQL.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmCurrencyExchangeCodeSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .table = DescribeTable(QStringLiteral("TCURRENCYEXCHANGECODE"),
                               {QStringLiteral("VC_EXCHANGE_CODE"), QStringLiteral("C_CODE_TYPE")},
                               {QStringLiteral("VC_CURRENCY_SOURCE"), QStringLiteral("VC_CURRENCY_TARGET"),
                                QStringLiteral("L_UNIT_AMOUNT")}),
        .columns = {GridColumn(u"编码类型", "C_CODE_TYPE", 70), GridColumn(u"兑换代码", "VC_EXCHANGE_CODE", 120),
                    GridColumn(u"源币种", "SOURCECURRENCYNAME", 80), GridColumn(u"目标币种", "TARGETCURRENCYNAME", 80),
                    GridColumn(u"单位数量", "L_UNIT_AMOUNT", 70).aligned(2),
                    GridColumn(u"源币种代码", "VC_CURRENCY_SOURCE", 0).hidden(),
                    GridColumn(u"目标币种代码", "VC_CURRENCY_TARGET", 0).hidden(),
                    GridColumn(u"操作类型", "VC_INPUT_FLAG", 0).hidden(),
                    GridColumn(u"复核状态", "VC_CHECK_FLAG", 0).hidden()},
        .fieldTexts = {{QStringLiteral("c_code_type"), ItemText(CodeTypeItems())}},
        .dialogs = TemplateDialogs<TCurrencyExchangeCodeEditForm, TCurrencyExchangeCodeQueryForm>(),
        .caption = QStringLiteral("汇率兑换代码信息维护"),
        .orderBy = QStringLiteral(" order by vc_currency_source,vc_currency_target "),
        .logKind = 5,
    };
}

} // namespace

MAVU_REGISTER_FRAME(TCurrencyExchangeCodeSetFrameForm)

TCurrencyExchangeCodeSetFrameForm::TCurrencyExchangeCodeSetFrameForm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()) {}

void TCurrencyExchangeCodeSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // The first part of params, up to the semicolon, names the menu whose extra right "3" is asked
    // for. This comes after the base DoInit, so its result replaces any earlier value.
    CanEdit = MenuRight().HaveExtraRight(SplitField(params, 0, u';'), QStringLiteral("3"));
    // The buttons follow the same flag, so without the right adding, changing and deleting are all
    // greyed out.
    for (QToolButton* edit : {btnAdd, btnModify, btnDelete}) {
        edit->setEnabled(CanEdit);
    }
}
