/*
 * Describes the currency list to the template frame and announces modifications. Nearly all
 * behaviour follows from the description handed to the base constructor: the selects, the table
 * with its key, the grid columns, the dialogs and the review parameter. The add and delete buttons
 * are omitted, and a modification ends in a system message.
 */
#include "basedata/funds/currencies/CurrencyInfoSetFrame.h"

#include "basedata/funds/currencies/CurrencyInfoEdit.h"
#include "basedata/funds/currencies/CurrencyInfoQuery.h"
#include "common/messaging/SysSendMsg.h"
#include "framework/templates/ListFrameDescription.h"

namespace {

// Both selects are built from this one list, so live rows and rows of the check table offer the
// same columns in the same order. The T. prefix ties it to selects that give their table the alias
// T.
const char* const kFields =
    "T.VC_CURRENCY_NO,T.VC_CURRENCY_NAME,T.VC_CURRENCY_UNIT,T.VC_CURRENCY_SIGN,T.VC_CURRENCY_NO2,T.C_EXCHANGE_FREE,"
    "T.C_USE_FLAG,T.L_PRECISION,T.VC_DIRECT_TARGET_CURRENCY,T.C_ISMAIN_CURRENCY,T.VC_MAIN_CURRENCY,T.EN_EXCHANGE_UNIT";

// The grid shows an operation type and a review state, which the list select does not take from
// TCURRENCYINFO; it adds both as the constant '正常'. Its WHERE 1=1 lets further conditions be
// appended with "and".
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmCurrencyInfoSet"),
        .listSQL = QStringLiteral(" select  ") + QLatin1String(kFields) +
                   QStringLiteral(", '正常' vc_input_flag, '正常' vc_check_flag FROM TCURRENCYINFO T WHERE 1=1 "),
        .checkSQL = CheckListSelect(QLatin1String(kFields), QStringLiteral("TCHECKCURRENCYINFO")),
        .table = DescribeTable("TCURRENCYINFO", "VC_CURRENCY_NO",
                               "VC_CURRENCY_NAME,VC_CURRENCY_UNIT,VC_CURRENCY_SIGN,VC_CURRENCY_NO2,C_EXCHANGE_FREE,"
                               "C_USE_FLAG,VC_DIRECT_TARGET_CURRENCY,L_PRECISION,C_ISMAIN_CURRENCY,VC_MAIN_CURRENCY,"
                               "EN_EXCHANGE_UNIT"),
        .columns = {GridColumn(u"币种代码", "VC_CURRENCY_NO", 70), GridColumn(u"币种名称", "VC_CURRENCY_NAME", 90),
                    GridColumn(u"币种单位", "VC_CURRENCY_UNIT", 70), GridColumn(u"货币符号", "VC_CURRENCY_SIGN", 70),
                    GridColumn(u"币种代码2", "VC_CURRENCY_NO2", 70), GridColumn(u"是否自由兑换", "C_EXCHANGE_FREE", 90),
                    GridColumn(u"启用标志", "C_USE_FLAG", 70), GridColumn(u"币种精度", "L_PRECISION", 70),
                    GridColumn(u"能直接兑换的目标币种", "VC_DIRECT_TARGET_CURRENCY", 140),
                    GridColumn(u"是否为主币种", "C_ISMAIN_CURRENCY", 90),
                    GridColumn(u"对应主币种", "VC_MAIN_CURRENCY", 80),
                    GridColumn(u"换算单位", "EN_EXCHANGE_UNIT", 80).aligned(2),
                    GridColumn(u"操作类型", "VC_INPUT_FLAG", 70), GridColumn(u"复核状态", "VC_CHECK_FLAG", 70)},
        .fieldTexts = {{QStringLiteral("c_exchange_free"), YesNoText()},
                       {QStringLiteral("c_use_flag"), YesNoText()},
                       {QStringLiteral("c_ismain_currency"), YesNoText()}},
        .dialogs = TemplateDialogs<TCurrencyInfoEditForm, TCurrencyInfoQueryForm>(),
        .caption = QStringLiteral("币种信息维护"),
        .orderBy = QStringLiteral(" order by vc_currency_no,vc_currency_name"),
        .reviewParameter = 30120,
        .logKind = 5,
        .titleLayoutMenu = true,
        .omittedButtons = {&TCurrencyInfoSetFrameForm::btnAdd, &TCurrencyInfoSetFrameForm::btnDelete},
    };
}

} // namespace

MAVU_REGISTER_FRAME(TCurrencyInfoSetFrameForm)

TCurrencyInfoSetFrameForm::TCurrencyInfoSetFrameForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {}

// The key goes unused: the message names TCurrencyInfo as a whole, not the currency that was
// modified.
void TCurrencyInfoSetFrameForm::DoAfterModify(const QString&) {
    SysSendMsg(QStringLiteral("TCurrencyInfo"), 0);
}
