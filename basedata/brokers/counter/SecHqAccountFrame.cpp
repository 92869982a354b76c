#include "basedata/brokers/counter/SecHqAccountFrame.h"

#include <QToolButton>

#include "basedata/brokers/counter/CounterPublic.h"
#include "basedata/brokers/counter/SecHqAccountEdit.h"
#include "basedata/brokers/counter/SecHqAccountQuery.h"
#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateBar.h"
#include "framework/templates/TemplateFrameHelpers.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

const char* const kListSQL =
    " select A.L_ORG_ID, A.VC_BROKER_NO,A.L_SECURITIES_BRANCH,A.C_ACCOUNT_TYPE,A.VC_CAPITAL_ACCOUNT,"
    "A.VC_CATITAL_PASSOWRD,A.VC_AUTH_CODE,A.VC_REAMARKS,A.VC_BASIC_KIND_CODE,A.VC_REALTIME_KIND_CODE,  "
    "A.C_STOCKHQ_FLAG,A.L_DEFAULT_ASSET,A.L_APPEND_COMBI,A.L_APPEND_COMBI_YSP,A.L_APPEND_OPERATOR,A.VC_APPEND_MAC,"
    "A.VC_APPEND_IP,A.VC_APPEND_VOL,B.VC_BROKER_NAME,C.VC_BRANCH_NAME,  '正常' vc_input_flag, '正常' vc_check_flag "
    "FROM  TMAVUCOUNTERACCOUNTINFO A,TBROKER B, TSECURITIESBRANCH C WHERE  A.VC_BROKER_NO = B.VC_BROKER_NO AND "
    "A.L_SECURITIES_BRANCH = C.L_SERIAL_NO ";

/// The name of a cached row by its number; empty for 0 or a number without a row.
template <class Lookup> TFieldText NameText(Lookup name) {
    return [name](const QString& value, const TRowField&) {
        const int number = value.toInt();
        return number == 0 ? QString() : name(number);
    };
}

/// The list select, limited to the login operator's organisation unless it is 0.
QString listSelect() {
    QString select = QString::fromUtf8(kListSQL);
    const QString org = GetLoginOrgID();
    if (org != u"0") {
        select += QStringLiteral("AND A.L_ORG_ID = ") + org;
    }
    return select;
}

TListFrameDescription description() {
    // The password and the authentication code are in the select (the dialog loads the row from it) but have no
    // column: they are neither shown, offered by the field choice, printed nor exported.
    return {
        .name = QStringLiteral("fmSecHqAccountFrameMgnt"),
        .listSQL = listSelect(),
        .table = DescribeTable("TMAVUCOUNTERACCOUNTINFO",
                               "VC_BROKER_NO,L_SECURITIES_BRANCH,C_ACCOUNT_TYPE,VC_CAPITAL_ACCOUNT",
                               "VC_CATITAL_PASSOWRD,VC_AUTH_CODE,VC_BASIC_KIND_CODE,VC_REALTIME_KIND_CODE,"
                               "C_STOCKHQ_FLAG,L_DEFAULT_ASSET,L_APPEND_COMBI,L_APPEND_COMBI_YSP,L_APPEND_OPERATOR,"
                               "VC_APPEND_MAC,VC_APPEND_IP,VC_APPEND_VOL,VC_REAMARKS,L_ORG_ID"),
        .columns = {GridColumn(u"券商编号", "VC_BROKER_NO", 70),
                    GridColumn(u"券商名称", "VC_BROKER_NAME", 100),
                    GridColumn(u"营业部序号", "L_SECURITIES_BRANCH", 80),
                    GridColumn(u"营业部名称", "VC_BRANCH_NAME", 120),
                    GridColumn(u"柜台账号类型", "C_ACCOUNT_TYPE", 90),
                    GridColumn(u"柜台账号", "VC_CAPITAL_ACCOUNT", 100),
                    GridColumn(u"转入基础信息品种", "VC_BASIC_KIND_CODE", 120),
                    GridColumn(u"转入实时行情品种", "VC_REALTIME_KIND_CODE", 120),
                    GridColumn(u"备注信息", "VC_REAMARKS", 120),
                    GridColumn(u"现货行情标识", "C_STOCKHQ_FLAG", 150),
                    GridColumn(u"缺省资产单元", "L_DEFAULT_ASSET", 140),
                    GridColumn(u"现货补委托组合", "L_APPEND_COMBI", 120),
                    GridColumn(u"衍生品补委托组合", "L_APPEND_COMBI_YSP", 120),
                    GridColumn(u"补委托操作员", "L_APPEND_OPERATOR", 90),
                    GridColumn(u"补委托的IP地址", "VC_APPEND_IP", 110),
                    GridColumn(u"补委托的MAC地址", "VC_APPEND_MAC", 120),
                    GridColumn(u"补委托磁盘序列号", "VC_APPEND_VOL", 120),
                    GridColumn(u"所属公司", "L_ORG_ID", 70).hidden(),
                    GridColumn(u"操作类型", "VC_INPUT_FLAG", 70).hidden(),
                    GridColumn(u"复核状态", "VC_CHECK_FLAG", 70).hidden()},
        .fieldTexts =
            {{QStringLiteral("c_account_type"), ItemText({QStringLiteral("1|行情帐号"), QStringLiteral("2|交易账号")})},
             {QStringLiteral("c_stockhq_flag"),
              ItemText({QStringLiteral("0|不支持现货实时行情导入"), QStringLiteral("1|支持现货实时行情导入")})},
             {QStringLiteral("l_default_asset"), NameText([](int id) { return AssetA(id).vc_asset_name; })},
             {QStringLiteral("l_append_combi"), NameText([](int id) { return CombiA(id).vc_combi_name; })},
             {QStringLiteral("l_append_combi_ysp"), NameText([](int id) { return CombiA(id).vc_combi_name; })},
             {QStringLiteral("l_append_operator"), NameText([](int id) { return OperatorA(id).vc_operator_name; })}},
        .dialogs = {QueryCounterAccounts, EditCounterAccount},
        .caption = QStringLiteral("柜员账号信息"),
        .orderBy = QStringLiteral(" order by VC_BROKER_NO,l_securities_branch "),
        .logKind = 5,
    };
}

QString rowText(TQMQuery* rows, const char* field) {
    return rows->FieldByName(QString::fromLatin1(field))->AsString();
}

} // namespace

MAVU_REGISTER_FRAME(TfmSecHqAccountFrameMgnt)

int QueryCounterAccounts(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables) {
    return ShowQueryDialog<TQuerySecHqAccountForm>(condition, params, tables);
}

TfmSecHqAccountFrameMgnt::TfmSecHqAccountFrameMgnt(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()),
      btnPwdChange(NewBarButton(tbrExtraBtn, QStringLiteral("btnPwdChange"), QStringLiteral("密码校验"))) {
    setObjectName(QStringLiteral("fmSecHqAccountFrameMgnt"));
    disconnect(btnModify, &QToolButton::clicked, this, nullptr);
    disconnect(btnDelete, &QToolButton::clicked, this, nullptr);
    disconnect(dbgridEhInfo, &QAbstractItemView::doubleClicked, this, nullptr);
    connect(btnModify, &QToolButton::clicked, this,
            reported([this] { btnModifyClick(QStringLiteral("TToolButton")); }));
    connect(btnPwdChange, &QToolButton::clicked, this, reported([this] { btnModifyClick(QStringLiteral("TButton")); }));
    connect(btnDelete, &QToolButton::clicked, this, reported([this] { btnDeleteClick(); }));
    connect(dbgridEhInfo, &QAbstractItemView::doubleClicked, this, reported([this] { dbgridEhInfoDblClick(); }));
    connect(dbgridEhInfo, &QAbstractItemView::clicked, this, reported([this] { DataSourceInfoDataChange(); }));
    connect(queryInfo, &TQmDataSet::scrolled, this, reported([this] { DataSourceInfoDataChange(); }));
}

void TfmSecHqAccountFrameMgnt::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    const QString extraRights = MenuRight().GetExtraRight(MenuCodeOf(params));
    CanEdit = extraRights.contains(u'4');
    const QString operatorNo = GetLoginOperNo();
    RightsCondition = CounterAccountRightsCondition(extraRights, operatorNo);
    btnPwdChange->setVisible(OwnAssetAccountsOnly(extraRights));
    // The rights stand apart from the list condition, which the query dialog and the branch list replace.
    ListFilter = RightsCondition;
}

void TfmSecHqAccountFrameMgnt::DoAfterQuery() {
    TfmBaseMgntTemplateFrame::DoAfterQuery();
    DataSourceInfoDataChange();
}

void TfmSecHqAccountFrameMgnt::DataSourceInfoDataChange() {
    if (!queryInfo->Active() || queryInfo->RecordCount() == 0) {
        return;
    }
    const bool own = rowText(queryInfo, "L_ORG_ID") == GetLoginOrgID();
    btnModify->setEnabled(own);
    btnDelete->setEnabled(own);
    syncContainer();
}

bool TfmSecHqAccountFrameMgnt::ownRow(const QString& verb) {
    const QString org = rowText(queryInfo, "L_ORG_ID");
    if (org == GetLoginOrgID()) {
        return true;
    }
    const QString name = ExecuteSQL(QStringLiteral("select a.vc_org_shortname from torganizationinfo a  where "
                                                   "a.c_status = '1'   and a.l_org_id=") +
                                    QuotedStr(org) + QStringLiteral(" "))
                             .toString();
    ShowInfoBox(verb + QStringLiteral("其他公司[") + org + u' ' + name + QStringLiteral("]信息！"));
    return false;
}

QString TfmSecHqAccountFrameMgnt::rowDialogText() const {
    QStringList fields;
    for (const char* field : {"L_SECURITIES_BRANCH", "VC_BROKER_NO", "VC_CAPITAL_ACCOUNT", "L_DEFAULT_ASSET",
                              "L_APPEND_COMBI", "L_APPEND_COMBI_YSP", "L_APPEND_OPERATOR"}) {
        fields.append(rowText(queryInfo, field));
    }
    return fields.join(u'|');
}

void TfmSecHqAccountFrameMgnt::btnModifyClick(const QString& marker) {
    if (!queryInfo->Active() || queryInfo->RecordCount() == 0) {
        TfmBaseMgntTemplateFrame::btnModifyClick();
        return;
    }
    if (!ownRow(QStringLiteral("不允许修改"))) {
        return;
    }
    DialogText = rowDialogText() + u'|' + marker;
    TfmBaseMgntTemplateFrame::btnModifyClick();
}

void TfmSecHqAccountFrameMgnt::dbgridEhInfoDblClick() {
    if (!queryInfo->Active() || queryInfo->RecordCount() == 0 || !btnModify->isVisible() || !btnModify->isEnabled()) {
        return;
    }
    DialogText = rowDialogText();
    TfmBaseMgntTemplateFrame::btnModifyClick();
}

void TfmSecHqAccountFrameMgnt::btnDeleteClick() {
    if (!queryInfo->Active() || queryInfo->RecordCount() == 0) {
        TfmBaseMgntTemplateFrame::btnDeleteClick(false);
        return;
    }
    if (!ownRow(QStringLiteral("不允许删除"))) {
        return;
    }
    if (rowText(queryInfo, "C_ACCOUNT_TYPE") == u"2") {
        const QString account = QuotedStr(rowText(queryInfo, "VC_CAPITAL_ACCOUNT"));
        const QString branch = QString::number(rowText(queryInfo, "L_SECURITIES_BRANCH").toLongLong());
        const QString units =
            ExecuteSQL(QStringLiteral("select to_char(sf_Z9_concat(l_asset_id)) from tasset a where "
                                      "(a.vc_capital_account = ") +
                       account + QStringLiteral(" and a.l_securities_branch = ") + branch +
                       QStringLiteral(") or (a.vc_capital_account_qh = ") + account +
                       QStringLiteral(" and a.l_securities_branch_qh = ") + branch + QStringLiteral(")"))
                .toString();
        if (!units.isEmpty()) {
            ShowInfoBox(QStringLiteral("资金账号有资产单元[") + units + QStringLiteral("]在使用，不能删除！"));
            return;
        }
    }
    TfmBaseMgntTemplateFrame::btnDeleteClick(false);
}
