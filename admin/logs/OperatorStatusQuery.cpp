/*
 * Builds the condition dialog for the operator status list. The constructor ties each control to a
 * column of that list through its binding string and lays the controls out in rows; DoFormInit
 * then fills the pickers, mostly from the database. Workstations and MAC addresses have no
 * separate code, so the value serves as both code and caption.
 */
#include "admin/logs/OperatorStatusQuery.h"

#include <QFormLayout>

#include "admin/logs/LogViewRules.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"

namespace {

// Turns the first column of a query into "value|value" picker items. The values arrive as one
// comma-separated text and empty ones are dropped: "A,,B" gives "A|A" and "B|B".
QStringList columnItems(const QString& sql) {
    QStringList items;
    for (const QString& value : QryFieldToString(sql, 0, QStringLiteral(",")).split(u',', Qt::SkipEmptyParts)) {
        items.append(value + u'|' + value);
    }
    return items;
}

} // namespace

TOperatorStatusQueryFrm::TOperatorStatusQueryFrm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmOperator(NewBoundControl<TfmListFrame>(pnlCtl, "fmOperator", "L_OPERATOR_NO")),
      fmStation(NewBoundControl<TfmListFrame>(pnlCtl, "fmStation", "VC_COMPUTER_NAME|in|1")),
      fmOrg(NewBoundControl<TfmListFrame>(pnlCtl, "fmOrg", "l_Org_Id|in|1")),
      fmMac(NewBoundControl<TfmListFrame>(pnlCtl, "fmMac", "VC_MAC|in|1")),
      fmClientType(NewBoundControl<TfmListFrame>(pnlCtl, "fmClientType", "C_CLIENT_TYPE|in|1")),
      dtpLoginDate(NewQueryDate(pnlCtl, "dtpLoginDate", "L_LOGIN_DATE")),
      edtIpAddress(NewBoundControl<TQmEdit>(pnlCtl, "edtIpAddress", "VC_IP_ADDRESS")) {
    setObjectName(QStringLiteral("OperatorStatusQueryFrm"));
    // These four are the pickers bound with "|in|1"; fmOperator is left out and keeps its default
    // selection mode.
    for (TfmListFrame* picker : {fmStation, fmOrg, fmMac, fmClientType}) {
        picker->SetMultiSelect(true);
    }
    auto* layout = new QFormLayout(pnlCtl);
    // The order here is the order of the rows on the panel.
    const std::initializer_list<std::pair<QString, QWidget*>> rows = {
        {QStringLiteral("操作人员:"), fmOperator},
        {QStringLiteral("登陆机器:"), fmStation},
        {OrgWordCaption(QStringLiteral("所属公司:")), fmOrg},
        {QStringLiteral("网卡地址:"), fmMac},
        {QStringLiteral("客户端类型:"), fmClientType},
        {QStringLiteral("登录日期:"), dtpLoginDate},
        {QStringLiteral("IP地址:"), edtIpAddress}};
    for (const auto& [caption, control] : rows) {
        layout->addRow(caption, control);
    }
}

void TOperatorStatusQueryFrm::DoFormInit() {
    TfrmBaseMgntQryTemplate::DoFormInit();
    fmOperator->SetItems(
        SelectItems(QStringLiteral("select l_operator_no, vc_operator_name from toperator order by l_operator_no")));
    fmStation->SetItems(columnItems(QStringLiteral("select distinct a.vc_station_name from tworkstation a")));
    fmOrg->SetItems(SelectItems(QStringLiteral("select distinct a.l_Org_Id, VC_ORG_NAME from torganizationinfo a")));
    fmMac->SetItems(columnItems(QStringLiteral("select distinct a.vc_mac from tworkstation a")));
    // Client types come from the fixed list that the status grid also uses for its texts, so both
    // show the same names.
    fmClientType->SetItems(ClientTypeItems());
}
