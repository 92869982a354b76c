#include "admin/logs/SystemLogQuery.h"

#include <QCheckBox>
#include <QFormLayout>

#include "admin/logs/LogViewRules.h"
#include "common/comm/qmComm.h"
#include "common/reference/MarketClock.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/valuation/MainQuery.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplateLayout.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"

namespace {

QStringList nameItems(const QStringList& names) {
    QStringList items;
    for (const QString& name : names) {
        items.append(name + u'|' + name);
    }
    return items;
}

/// The values of a one-column select as items named by themselves.
QStringList columnItems(const QString& sql) {
    return nameItems(QryFieldToString(sql, 0, QStringLiteral(",")).split(u',', Qt::SkipEmptyParts));
}

} // namespace

QStringList LogClassItems() {
    QStringList names = {QStringLiteral("登录日志"),     QStringLiteral("菜单操作"), QStringLiteral("系统管理"),
                         QStringLiteral("基础数据维护"), QStringLiteral("流程操作"), QStringLiteral("查询"),
                         QStringLiteral("打印"),         QStringLiteral("导出"),     QStringLiteral("新版自动交易")};
    for (const QString& own :
         QStringLiteral("系统类,菜单操作,系统管理,基础数据维护,流程操作,查询,打印,业务类,新版自动交易").split(u',')) {
        if (!names.contains(own)) {
            names.append(own);
        }
    }
    return nameItems(names);
}

TSystemLogQueryForm::TSystemLogQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmOperator(NewBoundControl<TfmListFrame>(pnlCtl, "fmOperator", "L_OPERATOR_NO")),
      fmCheckOperator(NewBoundControl<TfmListFrame>(pnlCtl, "fmCheckOperator", "L_CHECK_OPERATOR")),
      fmOpClass(NewBoundControl<TfmListFrame>(pnlCtl, "fmOpClass", "VC_OPCLASS|in|1")),
      fmDicSystemNo(NewBoundControl<TfmDictionary>(pnlCtl, "fmDicSystemNo", "C_SUBSYSTEM_NO|in|1")),
      fmMenu(NewBoundControl<TfmListFrame>(pnlCtl, "fmMenu", "VC_MENU_CODE|in|1")),
      fmStation(NewBoundControl<TfmListFrame>(pnlCtl, "fmStation", "VC_COMPUTER_NAME|in|1")),
      fmMac(NewBoundControl<TfmListFrame>(pnlCtl, "fmMac", "VC_MAC|in|1")),
      fmClientType(NewBoundControl<TfmListFrame>(pnlCtl, "fmClientType", "C_CLIENT_TYPE|in|1")),
      fmDicOrg(NewBoundControl<TfmListFrame>(pnlCtl, "fmDicOrg", "L_ORG_ID")),
      dtpBeginDate(NewBoundControl<TQmDateTimePicker>(pnlCtl, "dtpBeginDate", "l_date|>=")),
      dtpEndDate(NewBoundControl<TQmDateTimePicker>(pnlCtl, "dtpEndDate", "l_date|<=")),
      dtpStampBegin(NewQueryDate(pnlCtl, "dtpStampBegin", "EN_DATE|>=")),
      dtpStampEnd(NewQueryDate(pnlCtl, "dtpStampEnd", "EN_DATE|<=")),
      edtRemarks(NewBoundControl<TQmEdit>(pnlCtl, "edtRemarks", "vc_remarks|like|1")),
      cboCancelFlag(NewBoundControl<TQmComboBox>(pnlCtl, "cboCancelFlag", "l_cancel_flag")),
      qmckShowAll(new QCheckBox(QStringLiteral("显示所有人员(操作人员、复核人员包含注销用户)"), pnlCtl)) {
    setObjectName(QStringLiteral("SystemLogQueryForm"));
    qmckShowAll->setObjectName(QStringLiteral("qmckShowAll"));
    for (TfmListFrame* picker :
         {fmOpClass, static_cast<TfmListFrame*>(fmDicSystemNo), fmMenu, fmStation, fmMac, fmClientType}) {
        picker->SetMultiSelect(true);
    }
    layoutControls();
    fmDicSystemNo->setOnChange([this] { fmDicSystemNoValidate(); });
    fmDicOrg->setOnChange([this] { fmDicOrgChange(); });
    connect(qmckShowAll, &QCheckBox::clicked, this, [this] { qmckShowAllClick(); });
}

void TSystemLogQueryForm::layoutControls() {
    auto* layout = new QFormLayout(pnlCtl);
    const std::initializer_list<std::pair<QString, QWidget*>> rows = {
        {QStringLiteral("操作人员:"), fmOperator},
        {QStringLiteral("复核人员:"), fmCheckOperator},
        {QStringLiteral("操作分类:"), fmOpClass},
        {QStringLiteral("功能模块:"), fmDicSystemNo},
        {QStringLiteral("菜单名称:"), fmMenu},
        {QStringLiteral("登录机器:"), fmStation},
        {QStringLiteral("网卡地址:"), fmMac},
        {QStringLiteral("客户端类型:"), fmClientType},
        {OrgWordCaption(QStringLiteral("所属公司:")), fmDicOrg},
        {QStringLiteral("发生日期:"), QueryRangeRow(pnlCtl, dtpBeginDate, dtpEndDate)},
        {QStringLiteral("时间戳:"), QueryRangeRow(pnlCtl, dtpStampBegin, dtpStampEnd)},
        {QStringLiteral("备注:"), edtRemarks},
        {QStringLiteral("取消标志:"), cboCancelFlag}};
    for (const auto& [caption, control] : rows) {
        layout->addRow(caption, control);
    }
    layout->addRow(qmckShowAll);
}

QStringList TSystemLogQueryForm::operatorItems() const {
    QString sql = QStringLiteral("select l_operator_no, vc_operator_name from toperator where 1 = 1");
    if (!qmckShowAll->isChecked()) {
        sql += QStringLiteral(" and c_operator_status in ('1','2')");
    }
    const QString org = fmDicOrg->GetValue();
    if (!org.isEmpty()) {
        sql += QStringLiteral(" and l_org_id = ") + CheckedInteger(org, QStringLiteral("公司"));
    }
    return SelectItems(sql + QStringLiteral(" order by l_operator_no"));
}

void TSystemLogQueryForm::DoFormInit() {
    TfrmBaseMgntQryTemplate::DoFormInit();
    fmOpClass->SetItems(LogClassItems());
    fmDicSystemNo->SetDictionaryNo(10002);
    fmStation->SetItems(columnItems(QStringLiteral("select distinct a.vc_station_name from tworkstation a")));
    fmMac->SetItems(columnItems(QStringLiteral("select distinct a.vc_mac from tworkstation a")));
    fmClientType->SetItems(ClientTypeItems());
    cboCancelFlag->SetItems({QString(), QStringLiteral("0|未取消"), QStringLiteral("1|取消")}, 0);
    dtpBeginDate->SetDateInt(GetBusinessDate());
    dtpEndDate->SetDateInt(GetBusinessDate());
    const QString org = LoginOrg();
    const bool orgShown = GetSysParameter(61021, false) || GetSysParameter(60673, false);
    static_cast<QFormLayout*>(pnlCtl->layout())->setRowVisible(fmDicOrg, orgShown);
    if (orgShown) {
        fmDicOrg->SetItems(SelectItems(org == u"0" ? QStringLiteral(" select a.l_org_id,a.vc_org_shortname from "
                                                                    "torganizationinfo a order by a.l_org_id ")
                                                   : QStringLiteral(" select a.l_org_id,a.vc_org_shortname from "
                                                                    "torganizationinfo a where a.l_org_id = ") +
                                                         org));
        if (org != u"0") {
            fmDicOrg->SetValue(org);
            GreyControl(fmDicOrg);
        }
    }
    fmDicSystemNoValidate();
    fmOperator->SetItems(operatorItems());
    fmCheckOperator->SetItems(operatorItems());
}

void TSystemLogQueryForm::FormShow() {
    TfrmBaseMgntQryTemplate::FormShow();
    if (!DialogText.contains(u'1')) {
        fmOperator->SetValue(GetLoginOperNo());
        GreyControl(fmOperator);
    }
}

void TSystemLogQueryForm::fmDicSystemNoValidate() {
    QString sql = QStringLiteral("select a.vc_menu_no, a.vc_menu_name from tmenuitem a where a.vc_parentmenu_no <> "
                                 "a.vc_menu_no and a.vc_menu_name <> '-'");
    const QString chosen = fmDicSystemNo->GetValue();
    if (!chosen.isEmpty()) {
        QStringList quoted;
        for (const QString& subsystem : chosen.split(u',', Qt::SkipEmptyParts)) {
            quoted.append(QuotedStr(subsystem));
        }
        sql += QStringLiteral("  and a.c_subsystem_no in (") + quoted.join(u',') + QStringLiteral(")");
    }
    fmMenu->SetItems(SelectItems(sql + QStringLiteral(" order by a.vc_menu_no")));
}

void TSystemLogQueryForm::fmDicOrgChange() {
    fmOperator->SetItems(operatorItems());
}

void TSystemLogQueryForm::qmckShowAllClick() {
    fmOperator->SetItems(operatorItems());
    fmCheckOperator->SetItems(operatorItems());
}

void TSystemLogQueryForm::btnOkClick() {
    QString message;
    if (CheckHisQueryDays(dtpBeginDate->DateInt(), dtpEndDate->DateInt(), message)) {
        ShowWarningBox(message);
        return;
    }
    TfrmBaseMgntQryTemplate::btnOkClick();
}
