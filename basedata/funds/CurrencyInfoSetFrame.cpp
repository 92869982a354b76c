#include "basedata/funds/CurrencyInfoSetFrame.h"

#include <QTabWidget>
#include <QToolButton>

#include "basedata/funds/CurrencyInfoEdit.h"
#include "basedata/funds/CurrencyInfoQuery.h"
#include "basedata/funds/CurrencyLists.h"
#include "common/SysSendMsg.h"
#include "common/Z9Public.h"
#include "common/qmComm.h"
#include "framework/FrameRegistry.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ReviewGridColumns.h"
#include "framework/templates/core/PendingListSQL.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"

namespace {

const bool registered = (RegisterFrameClass(QStringLiteral("TCurrencyInfoSetFrameForm"),
                                            [](QWidget* owner) { return new TCurrencyInfoSetFrameForm(owner); }),
                         true);

const char* const kListSQL =
    " select  T.VC_CURRENCY_NO,T.VC_CURRENCY_NAME,T.VC_CURRENCY_UNIT,T.VC_CURRENCY_SIGN,T.VC_CURRENCY_NO2,"
    "T.C_EXCHANGE_FREE,T.C_USE_FLAG,T.L_PRECISION,T.VC_DIRECT_TARGET_CURRENCY,T.C_ISMAIN_CURRENCY,"
    "T.VC_MAIN_CURRENCY,T.EN_EXCHANGE_UNIT, '正常' vc_input_flag, '正常' vc_check_flag FROM TCURRENCYINFO T WHERE 1=1 ";

// The review list: the queued rows with their entry, its operators, its decoded flags and its
// formatted dates and times.
QString checkSQL() {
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

QList<TColumnEh> columns(bool review) {
    QList<TColumnEh> list = {GridColumn(u"币种代码", "VC_CURRENCY_NO", 70),
                             GridColumn(u"币种名称", "VC_CURRENCY_NAME", 90),
                             GridColumn(u"币种单位", "VC_CURRENCY_UNIT", 70),
                             GridColumn(u"货币符号", "VC_CURRENCY_SIGN", 70),
                             GridColumn(u"币种代码2", "VC_CURRENCY_NO2", 70),
                             GridColumn(u"是否自由兑换", "C_EXCHANGE_FREE", 90),
                             GridColumn(u"启用标志", "C_USE_FLAG", 70),
                             GridColumn(u"币种精度", "L_PRECISION", 70),
                             GridColumn(u"能直接兑换的目标币种", "VC_DIRECT_TARGET_CURRENCY", 140),
                             GridColumn(u"是否为主币种", "C_ISMAIN_CURRENCY", 90),
                             GridColumn(u"对应主币种", "VC_MAIN_CURRENCY", 80),
                             GridColumn(u"换算单位", "EN_EXCHANGE_UNIT", 80).aligned(2),
                             GridColumn(u"操作类型", "VC_INPUT_FLAG", 70),
                             GridColumn(u"复核状态", "VC_CHECK_FLAG", 70)};
    if (review) {
        list += ReviewEntryColumns();
    }
    return list;
}

} // namespace

TCurrencyInfoSetFrameForm::TCurrencyInfoSetFrameForm(QWidget* owner) : TfmBaseMgntTemplateFrame(owner) {
    SetUpListFrame(this, "fmCurrencyInfoSet", kListSQL, checkSQL().toUtf8().constData(), Table());
    dbgridEhInfo->setColumns(columns(false));
    dbgridEhChkInfo->setColumns(columns(true));
    const TFieldTexts texts = {{QStringLiteral("c_exchange_free"), YesNoText()},
                               {QStringLiteral("c_use_flag"), YesNoText()},
                               {QStringLiteral("c_ismain_currency"), YesNoText()}};
    dbgridEhInfo->model().setFieldTexts(texts);
    dbgridEhChkInfo->model().setFieldTexts(texts);
    HideFrameButtons(this, {btnAdd, btnDelete});
    connect(pgClient, &QTabWidget::currentChanged, this, &TCurrencyInfoSetFrameForm::pgClientChange);
}

TSQLParam TCurrencyInfoSetFrameForm::Table() {
    return DescribeTable(
        QStringLiteral("TCURRENCYINFO"), {QStringLiteral("VC_CURRENCY_NO")},
        {QStringLiteral("VC_CURRENCY_NAME"), QStringLiteral("VC_CURRENCY_UNIT"), QStringLiteral("VC_CURRENCY_SIGN"),
         QStringLiteral("VC_CURRENCY_NO2"), QStringLiteral("C_EXCHANGE_FREE"), QStringLiteral("C_USE_FLAG"),
         QStringLiteral("VC_DIRECT_TARGET_CURRENCY"), QStringLiteral("L_PRECISION"),
         QStringLiteral("C_ISMAIN_CURRENCY"), QStringLiteral("VC_MAIN_CURRENCY"), QStringLiteral("EN_EXCHANGE_UNIT")});
}

void TCurrencyInfoSetFrameForm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    SetDialogFuncs(ShowCurrencyInfoQueryDlg, ShowCurrencyInfoEditDlg);
    EntityCaption = QStringLiteral("币种信息维护");
    TitleLayoutMenu = true;
    ReviewOn = GetSysParameter(30120, false);
    ListOrderBy = QStringLiteral(" order by vc_currency_no,vc_currency_name");
    Logs.LogKind = 5;
}

void TCurrencyInfoSetFrameForm::DoAfterModify(const QString&) {
    SysSendMsg(QStringLiteral("TCurrencyInfo"), 0);
}

void TCurrencyInfoSetFrameForm::pgClientChange() {
    HideFrameButtons(this, {btnAdd, btnDelete});
}
