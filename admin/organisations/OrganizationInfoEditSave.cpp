// The organisation dialog's OK: the checks, the statement text in its order, one transaction, then the change
// logs and the notifications.
#include <QPushButton>
#include <QTabWidget>

#include "admin/organisations/OrgSetupSQL.h"
#include "admin/organisations/OrganizationInfoEdit.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/reference/FlowFundList.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/MavuError.h"
#include "platform/base/PasswordHash.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WaitCursor.h"
#include "platform/middleware/Cipher.h"

namespace {

/// The name of a code among a picker's "code|name" items.
QString itemName(const TfmListFrame& picker, const QString& code) {
    for (const QString& item : picker.Items()) {
        if (item.section(u'|', 0, 0) == code) {
            return item.section(u'|', 1);
        }
    }
    return {};
}

} // namespace

bool TOrganizationInfoEditFrm::approvalWithheld() const {
    return fmdicApproveType->isHidden() || fmdicApproveType->GetValue() == u"1";
}

bool TOrganizationInfoEditFrm::buildStatements(QString& sql, QStringList& logs, QString& logText) {
    const QString code = edtorg_code->GetAsString().trimmed();
    const auto refuse = [this](const QString& text) {
        ShowWarningBox(text);
        pg_user->setCurrentWidget(tsBase);
        edtorg_code->setFocus();
        return false;
    };
    if (code == u"0000") {
        return refuse(FOrgWord + QStringLiteral("代码不能是0000,请重新输入！"));
    }
    if (!ValidateBoundControls(pnlBase)) {
        return false;
    }
    const QString typed = edtkjpassword->text();
    if (typed.isEmpty()) {
        edtStoredPassword->clear();
    } else if (typed != kPasswordPlaceholder) {
        edtStoredPassword->setText(typed);
    }
    const TOrgRec current = currentValues();
    const bool isolated = GetSysParameter(61021, false);
    const TConnectCounts counts{value("l_rc_connect_count"), value("l_pwq_connect_count"),
                                value("l_plax_connect_count")};
    const QString taken = QStringLiteral("数据库中已存在当前") + FOrgWord + QStringLiteral("代码,请重试！");
    if (FMode == TEditMode::Add) {
        if (!code.isEmpty() && codeTaken(code)) {
            return refuse(taken);
        }
        qint64 number = m_shownOrgId.toLongLong();
        while (ExecuteSQL(QStringLiteral("select count(1) from torganizationinfo where l_org_id= ") +
                          QString::number(number))
                   .toLongLong() > 0) {
            ++number;
        }
        FOrgId = QString::number(number);
        sql = OrgInsertSQL(FOrgId, current) + ConnectMouldSQL(FOrgId, value("vc_org_shortname"), counts, isolated);
        if (FOrgId != m_shownOrgId) {
            ShowInfoBox(QStringLiteral("公司序号【") + m_shownOrgId + QStringLiteral("】已存在，已切换为【") + FOrgId +
                        QStringLiteral("】!"));
        }
        logText = BuildOrgLogText(true, FOrgId, FOrgWord, FLoaded, current);
    } else {
        if (code != FLoaded.value(QStringLiteral("vc_org_code")).trimmed() && codeTaken(code)) {
            return refuse(taken);
        }
        const auto changed = [&current, this](const char* column) {
            return current.value(QLatin1String(column)) != FLoaded.value(QLatin1String(column));
        };
        if (((GetSysParameter(40301, false) && changed("vc_invest_types")) || changed("vc_futures_invest_types")) &&
            !AskYesNo(1, QStringLiteral("更改") + FOrgWord + QStringLiteral("的(期货)投资类型后需要检查") + FOrgWord +
                             QStringLiteral("对应") + GetFundCaption() +
                             QStringLiteral("、组合的(期货)投资类型，确定要进行修改吗？"))) {
            return false;
        }
        sql = OrgUpdateSQL(FOrgId, current);
        logText = BuildOrgLogText(false, FOrgId, FOrgWord, FLoaded, current);
        const QString mould = ConnectMouldSQL(FOrgId, value("vc_org_shortname"), counts, false);
        sql += mould.isEmpty() && isolated ? ConnectCountsSQL(FOrgId, counts) : mould;
    }
    GetOrgOperatorSQL(FOrgId, FOrgOperatorSQL);
    if (isolated) {
        if (FMenuPageBuilt) {
            sql += BuildOrgMenuRightsSQL(logs);
        }
        const QString refusal =
            CheckRemovedRightsInUse(FOrgId, FLoaded, current, [this](const QString& column, const QString& code) {
                const TfmListFrame* picker = column == u"vc_busin_classes"     ? fmdicBusinClass
                                             : column == u"vc_stocktype_right" ? fmdicStockType
                                             : column == u"vc_entrdire_right"  ? fmdicEntrDire
                                                                               : fmdicMarket;
                return itemName(*picker, code);
            });
        if (!refusal.isEmpty()) {
            ShowInfoBox(refusal);
            return false;
        }
    }
    if (FMode == TEditMode::Add && GetSysParameter(61159, false)) {
        sql += BuildAllMenuRightsSQL(FOrgId);
    }
    const QString site = GetSysParameter(61022, QStringLiteral("0"));
    if (site == u"7" || site == u"9") {
        sql += BuildOrgAdminSetupSQL(FOrgId, code, value("vc_org_name"), value("vc_org_shortname"),
                                     FMode == TEditMode::Add, FNewDeptId);
    }
    if (approvalWithheld()) {
        sql += QStringLiteral(" delete from torgmenurights t where t.vc_menu_no = '5813' and t.l_org_id = ") + FOrgId +
               QStringLiteral("; ") +
               QStringLiteral(" delete from TOPMENURIGHTS t where t.vc_menu_no = '5813' and   ((t.l_operator_no in "
                              "(select tt.l_operator_no from toperator tt where tt.l_org_id = ") +
               FOrgId +
               QStringLiteral(" )) or    (t.l_role_id in (select tr.l_role_id from trole tr where tr.l_org_id = ") +
               FOrgId + QStringLiteral(") ));");
    }
    if (FStationsLoaded) {
        sql += BuildOrgStationSQL();
    }
    if (!fmdicUseIp->isHidden() && fmdicUseIp->GetValue() == u"0") {
        sql += QStringLiteral(" update topstation set vc_ip = '' where l_operator_no in ( select l_operator_no from "
                              "toperator where l_org_id = ") +
               FOrgId + QStringLiteral(");");
    }
    return true;
}

void TOrganizationInfoEditFrm::qmbtnokClick() {
    QString sql;
    QStringList menuLogs;
    QString logText;
    FNewDeptId.clear();
    if (!buildStatements(sql, menuLogs, logText)) {
        return;
    }
    const QString typed = edtkjpassword->text();
    const QString cipher = typed == kPasswordPlaceholder ? edtStoredPassword->text()
                                                         : qmEncryptEx(4, QString(), edtStoredPassword->text(), 2);
    try {
        const TWaitCursor wait;
        RunOrgStatements(
            sql, {{kAdminPasswordParam, mavu::hashPassword(GetDefaultOperatorPassword())}, {kKjPasswordParam, cipher}});
    } catch (const std::exception& error) {
        // The text holds the placeholders, never the passwords.
        WriteNonEmptyLog(sql);
        ShowWarningBox(QStringLiteral("保存信息失败!") + errorMessage(error));
        if (FMode == TEditMode::Add) {
            FOrgId = QStringLiteral("-1");
        }
        FNewDeptId.clear();
        return;
    }
    const QString title = (FMode == TEditMode::Add ? QStringLiteral("新增") : QStringLiteral("修改")) + FOrgWord;
    WriteOperateLog(5, title, logText);
    for (const QString& text : menuLogs) {
        WriteOperateLog(5, title, text);
    }
    if (FMenuPageBuilt) {
        SysSendMsg(QStringLiteral("torgmenurights"), 0);
        SysSendMsg(QStringLiteral("TOPMENURIGHTS"), 0);
    }
    SysSendMsg(QStringLiteral("torganizationinfo|") + FOrgId.trimmed(), FMode == TEditMode::Add ? 1 : 3);
    SysSendMsg(QStringLiteral("TOPERATOR"), 0);
    if (!FNewDeptId.isEmpty()) {
        SysSendMsg(QStringLiteral("tdepartmentinfo|") + FNewDeptId, 1);
    }
    ShowInfoBox(QStringLiteral("数据保存成功!"));
    accept();
}
