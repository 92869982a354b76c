#include "basedata/brokers/counter/CounterPublic.h"

#include <QApplication>
#include <QToolButton>

#include "framework/templates/BaseMgntTemplateFrame.h"
#include "platform/host/UiDriver.h"

void ShowPlainMessage(const QString& text) {
    mavu::host::UiDriver::instance().messageBox(text, QApplication::applicationName(), mavu::host::MbFlag::Ok);
}

QString SignedForeignBrokerSelect(const QString& columns, const QString& operatorNo) {
    return QStringLiteral("select distinct  ") + columns +
           QStringLiteral(" from  TBROKER a where (a.vc_sign_funds = '-1' or exists "
                          "(select c.l_fund_id from topfundright c where ( instr(','||a.vc_sign_funds||',',','||"
                          "to_char(c.l_fund_id)||',' )<>0 and c.l_operator_no = ") +
           operatorNo + QStringLiteral(")))") + QStringLiteral("and  VC_COUNTRY_NO<>'CN'");
}

QString SignedForeignBrokerCondition(const QString& operatorNo) {
    return QStringLiteral(" and VC_BROKER_NO in (") +
           SignedForeignBrokerSelect(QStringLiteral("VC_BROKER_NO"), operatorNo) + QStringLiteral(")");
}

bool OwnAssetAccountsOnly(const QString& extraRights) {
    return extraRights.contains(u'6') && !extraRights.contains(u'4');
}

QString CounterAccountRightsCondition(const QString& extraRights, const QString& operatorNo) {
    if (OwnAssetAccountsOnly(extraRights)) {
        return QStringLiteral("and L_DEFAULT_ASSET in (select a.l_asset_id from topfundright a where a.c_layer = '2' "
                              "and instr(a.vc_rights,'2')<>0 and a.l_operator_no = ") +
               operatorNo + QStringLiteral(")");
    }
    return SignedForeignBrokerCondition(operatorNo);
}

void CaptionCounterButtons(TfmBaseMgntTemplateFrame* frame) {
    frame->btnQuery->setText(QStringLiteral("查询(&Q)"));
    frame->btnAdd->setText(QStringLiteral(" 新增(&N) "));
    frame->btnModify->setText(QStringLiteral(" 修改(&H) "));
    frame->btnDelete->setText(QStringLiteral(" 删除(&T) "));
    frame->btnPreview->setText(QStringLiteral(" 打印(&R) "));
    frame->btnSelectFields->setText(QStringLiteral("字段选择(&F)"));
    frame->pnlClose->hide();
}
