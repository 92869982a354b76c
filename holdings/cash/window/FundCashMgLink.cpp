// The operations page's "通知柜台资金联动": mirrors the current operation to the broker's counter.
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "holdings/cash/operation/CashCounterLink.h"
#include "holdings/cash/window/FundCashMg.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

void TfrFundCashMg::btnSyncBranchClick() {
    if (!qrySh->Active() || qrySh->IsEmpty()) {
        return;
    }
    const int code = shText("vc_busin_opflag").toInt();
    if (code < 101 || code > 106) {
        ShowInfoBox(QStringLiteral("不能对操作类型为 ") + GetBusinOpFlagName(code, 0) +
                    QStringLiteral(" 的记录进行资金联动!"));
        return;
    }
    if (shText("c_del_status") == u"1") {
        ShowInfoBox(QStringLiteral("不能对已删除的记录进行操作!"));
        return;
    }
    const QString fundWord = GetFundCaption();
    if (shText("l_date").toInt() < FundInfoA(shText("l_fund_id").toInt()).l_business_date) {
        ShowInfoBox(QStringLiteral("不能对发生日期小于该") + fundWord + QStringLiteral("业务日期的记录进行操作!"));
        return;
    }
    if (!CheckObjectRight(shText("l_fund_id"), 1, QStringLiteral("2"))) {
        ShowInfoBox(QStringLiteral("您没有该") + fundWord + QStringLiteral("的操作权限!"));
        return;
    }
    if (!CheckObjectRight(shText("l_asset_id"), 2, QStringLiteral("2"))) {
        ShowInfoBox(QStringLiteral("您没有该资产单元的操作权限!"));
        return;
    }
    QString businNo = shText("l_busin_no");
    QString tradeDate = shText("l_operate_enable_date");
    if (code == 105 || code == 106) {
        ExecuteSQL(QStringLiteral("select l_date,l_busin_no from tcashfrozendetail where l_serial_no =  ") +
                   QString::number(shText("l_frozen_no").toLongLong()));
        tradeDate = SysPublicQuery()->FieldByName(QStringLiteral("l_date"))->AsString();
        businNo = SysPublicQuery()->FieldByName(QStringLiteral("l_busin_no"))->AsString();
    }
    const QString number = QString::number(businNo.toLongLong());
    const QString currentNo =
        ExecuteSQL(QStringLiteral("select l_serial_no from tcurrents where l_busin_no =  ") + number +
                   QStringLiteral(" union select l_serial_no from thiscurrents where l_busin_no =  ") + number)
            .toString();
    QString msg;
    const bool linked =
        NotifyCounterCash(QString::number(code), shText("l_asset_id"), msg, currentNo, shText("vc_currency_no"),
                          tradeDate, shText("l_operate_disable_date"), shText("en_occur_balance"), businNo,
                          OperatorA(shText("l_operator_no").toInt()).vc_teller_code, shText("l_busin_no"));
    ShowInfoBox(CounterLinkText(linked, msg));
    if (linked) {
        RefresOperSearch(false);
    }
}
