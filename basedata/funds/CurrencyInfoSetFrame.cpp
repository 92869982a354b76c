/*
 * Describes the currency list window, with one select for the currencies in force and another for
 * entries queued for review, and gives both to the template frame. Records can be modified from
 * here, but the add and delete buttons are hidden on construction and again whenever the page
 * changes. After a modification a message is sent under the currency table's name.
 */
#include "basedata/funds/CurrencyInfoSetFrame.h"

#include <QTabWidget>
#include <QToolButton>

#include "basedata/funds/CurrencyInfoEdit.h"
#include "basedata/funds/CurrencyInfoQuery.h"
#include "basedata/funds/CurrencyLists.h"
#include "common/SysSendMsg.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/core/PendingListSQL.h"
#include "framework/templates/core/TableDescription.h"

namespace {

// The two constant flags give this list the same VC_INPUT_FLAG and VC_CHECK_FLAG columns that the
// review select decodes, so one set of grid columns serves both. "WHERE 1=1" lets further
// conditions be appended with "and".
const char* const kListSQL =
    " select  T.VC_CURRENCY_NO,T.VC_CURRENCY_NAME,T.VC_CURRENCY_UNIT,T.VC_CURRENCY_SIGN,T.VC_CURRENCY_NO2,"
    "T.C_EXCHANGE_FREE,T.C_USE_FLAG,T.L_PRECISION,T.VC_DIRECT_TARGET_CURRENCY,T.C_ISMAIN_CURRENCY,"
    "T.VC_MAIN_CURRENCY,T.EN_EXCHANGE_UNIT, '正常' vc_input_flag, '正常' vc_check_flag FROM TCURRENCYINFO T WHERE 1=1 ";

// The review list: the queued rows with their entry, its operators, its decoded flags and its
// formatted dates and times.
QString checkSQL() {
    // TOPERATOR is joined twice because the entering and the checking operator are looked up
    // separately. The (+) outer joins keep an entry whose operator is not found, such as one
    // nobody has checked yet. A check flag of '1' reads 未复核, and a code outside the listed ones
    // reads 其它.
    return QStringLiteral(
               " select  T.L_INPUT_NO,T.VC_CURRENCY_NO,T.VC_CURRENCY_NAME,T.VC_CURRENCY_UNIT,T.VC_CURRENCY_SIGN,"
               "T.VC_CURRENCY_NO2,T.C_EXCHANGE_FREE,T.C_USE_FLAG,T.L_PRECISION,T.VC_DIRECT_TARGET_CURRENCY,"
               "T.C_ISMAIN_CURRENCY,T.VC_MAIN_CURRENCY,T.EN_EXCHANGE_UNIT,C.C_INPUT_FLAG,C.C_CHECK_FLAG,"
               "decode(C.C_INPUT_FLAG,'1','增加','2','删除','3','修改','4','注销','其它') vc_input_flag,"
               "decode(C.C_CHECK_FLAG,'1','未复核','2','复核通过','3','复核拒绝','4','无效','其它') vc_check_flag,"
               "C.L_INPUT_DATE,C.L_INPUT_TIME,") +
           ReviewDateSQL(QStringLiteral("C.L_INPUT_DATE")) + QStringLiteral(" VC_INPUT_DATE,") +
           ReviewTimeSQL(QStringLiteral("C.L_INPUT_TIME")) +
           QStringLiteral(" VC_INPUT_TIME,C.L_INPUT_OPERATOR,D.VC_OPERATOR_NAME VC_INPUT_OPERATOR_NAME,"
                          "C.L_CHECK_DATE,C.L_CHECK_TIME,") +
           ReviewDateSQL(QStringLiteral("C.L_CHECK_DATE")) + QStringLiteral(" VC_CHECK_DATE,") +
           ReviewTimeSQL(QStringLiteral("C.L_CHECK_TIME")) +
           QStringLiteral(" VC_CHECK_TIME,C.L_CHECK_OPERATOR,E.VC_OPERATOR_NAME VC_CHECK_OPERATOR_NAME "
                          "FROM TCHECKCURRENCYINFO T, TCHECK C, TOPERATOR D, TOPERATOR E WHERE T.L_INPUT_NO = "
                          "C.L_INPUT_NO AND C.L_INPUT_OPERATOR = D.L_OPERATOR_NO(+) AND C.L_CHECK_OPERATOR = "
                          "E.L_OPERATOR_NO(+) ");
}

TListFrameDescription description() {
    // Every saved column here also has a bound control in TCurrencyInfoEditForm, and appears in
    // both selects and in the grid. A new currency column therefore has to be added in all of
    // these places. VC_CURRENCY_NO is the key and so stands apart from the other saved columns.
    // The keys of the field texts are in lower case, although the columns are spelled in upper
    // case.
    return {
        .name = QStringLiteral("fmCurrencyInfoSet"),
        .listSQL = QString::fromUtf8(kListSQL),
        .checkSQL = checkSQL(),
        .table = DescribeTable(QStringLiteral("TCURRENCYINFO"), {QStringLiteral("VC_CURRENCY_NO")},
                               {QStringLiteral("VC_CURRENCY_NAME"), QStringLiteral("VC_CURRENCY_UNIT"),
                                QStringLiteral("VC_CURRENCY_SIGN"), QStringLiteral("VC_CURRENCY_NO2"),
                                QStringLiteral("C_EXCHANGE_FREE"), QStringLiteral("C_USE_FLAG"),
                                QStringLiteral("VC_DIRECT_TARGET_CURRENCY"), QStringLiteral("L_PRECISION"),
                                QStringLiteral("C_ISMAIN_CURRENCY"), QStringLiteral("VC_MAIN_CURRENCY"),
                                QStringLiteral("EN_EXCHANGE_UNIT")}),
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
    };
}

} // namespace

MAVU_REGISTER_FRAME(TCurrencyInfoSetFrameForm)

TCurrencyInfoSetFrameForm::TCurrencyInfoSetFrameForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner, description()) {
    HideFrameButtons(this, {btnAdd, btnDelete});
    // Qt calls slots in the order they were connected, so this one runs after any slot the base
    // constructor connected to the same signal, and its hiding of the buttons has the last word.
    // The slot takes no argument; the page index is dropped.
    connect(pgClient, &QTabWidget::currentChanged, this, &TCurrencyInfoSetFrameForm::pgClientChange);
}

// The key of the modified record is ignored: the message carries only the name and 0, so it does
// not tell which currency changed.
void TCurrencyInfoSetFrameForm::DoAfterModify(const QString&) {
    SysSendMsg(QStringLiteral("TCurrencyInfo"), 0);
}

// Repeats the constructor's call, so the two button lists must stay the same; otherwise the
// buttons on offer would differ after the first page switch.
void TCurrencyInfoSetFrameForm::pgClientChange() {
    HideFrameButtons(this, {btnAdd, btnDelete});
}
