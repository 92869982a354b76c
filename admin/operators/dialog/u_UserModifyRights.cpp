// The operator dialog's rights save: each loaded tab's statements, change logs and notifications in one
// pipeline, then the message rights; and the reset for the next operator after an addition.
#include <exception>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTabWidget>

#include "admin/operators/dialog/OperatorRightsSQL.h"
#include "admin/operators/dialog/StationFilterModel.h"
#include "admin/operators/dialog/u_UserModify.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/qmMsgClient.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WaitCursor.h"
#include "platform/host/UserLibrary.h"

namespace {

/// The items of `list` whose tick differs from the loaded copy `loaded`, each with its tick now.
std::vector<std::pair<QString, bool>> changedTicks(const QListWidget* list, const QListWidget* loaded) {
    std::vector<std::pair<QString, bool>> changes;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        const bool now = item->checkState() == Qt::Checked;
        const bool before = i < loaded->count() && loaded->item(i)->checkState() == Qt::Checked;
        if (now != before)
            changes.emplace_back(item->text(), now);
    }
    return changes;
}

QStringList texts(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

} // namespace

TRightsStep TFrmUserModify::roleStep(const QString& word) const {
    TRightsStep step;
    const QString head = word + u':' + QString::number(m_code);
    for (const auto& [item, ticked] : changedTicks(clb_role, cbCheck))
        step.Logs.append(head + (ticked ? QStringLiteral(",增加角色类型：") : QStringLiteral(",删除角色类型：")) +
                         item);
    step.Statements = GetRoleRightSQL(m_code, clb_role->count() > 0, tickedRoles());
    if (FRolesLoaded)
        step.Notices.push_back({QStringLiteral("toprolerights"), 0});
    return step;
}

TRightsStep TFrmUserModify::timeStep(const QString& word) const {
    TRightsStep step;
    const QString head = word + u':' + QString::number(m_code);
    const QStringList now = texts(lb_time);
    const QStringList before = texts(lbcheck);
    for (const QString& item : now) {
        if (m_isAdd)
            step.Logs.append(head + QStringLiteral(",登录时间设置：") + item);
        else if (!before.contains(item))
            step.Logs.append(head + QStringLiteral(",增加登录时间设置：") + item);
    }
    for (const QString& item : before) {
        if (!m_isAdd && !now.contains(item))
            step.Logs.append(head + QStringLiteral(",删除登录时间设置：") + item);
    }
    step.Statements = GetTimeRightSQL(m_code, timeWindows());
    step.Notices.push_back({QStringLiteral("Toptimecontrol"), 0});
    return step;
}

TRightsStep TFrmUserModify::stationStep(const QString& word) const {
    TRightsStep step;
    const QString head = word + u':' + QString::number(m_code);
    std::vector<TStationRight> rows;
    for (int row = 0; row < m_stationModel->rowCount(); ++row) {
        const QString station = m_stationModel->item(row, scStationNo)->text();
        const bool ticked = m_stationModel->item(row, scHasRight)->checkState() == Qt::Checked;
        rows.push_back({station, m_stationModel->item(row, scIp)->text(), ticked});
        if (m_stationsAsLoaded.contains(station) && m_stationsAsLoaded.value(station) != ticked)
            step.Logs.append(head + (ticked ? QStringLiteral(",增加站点权限：") : QStringLiteral(",删除站点权限：")) +
                             station);
    }
    const int org = orgPicked().toInt();
    const bool ipControl = ExecuteSQL(IpControlSelect(org)).toString().trimmed() == u"1";
    step.Statements = GetStationRightSQL(m_code, rows, ipControl, GetSysParameter(61021, false), org);
    return step;
}

TRightsStep TFrmUserModify::contractStep(const QString& word) const {
    TRightsStep step;
    const QString head = word + u':' + QString::number(m_code);
    for (const auto& [item, ticked] : changedTicks(chklstContract, chklstCheckContract)) {
        step.Logs.append(
            head +
            (ticked ? QStringLiteral(",增加项目投资合同类型权限：") : QStringLiteral(",删除项目投资合同类型权限：")) +
            item);
    }
    QStringList codes;
    for (int i = 0; i < chklstContract->count(); ++i) {
        if (chklstContract->item(i)->checkState() == Qt::Checked)
            codes.append(chklstContract->item(i)->text());
    }
    step.Statements = GetContractRightSQL(m_code, codes);
    return step;
}

TRightsSavePipeline TFrmUserModify::rightsPipeline(const QString& word) const {
    TRightsSavePipeline pipeline;
    if (FTabRights.contains(u'8') && (FRolesLoaded || FOrgChanged))
        pipeline.add(roleStep(word));
    if (FTabRights.contains(u'2') && FTimesLoaded)
        pipeline.add(timeStep(word));
    if (FTabRights.contains(u'2') && FStationsLoaded)
        pipeline.add(stationStep(word));
    if (FTabRights.contains(u'2') && FContractsLoaded)
        pipeline.add(contractStep(word));
    if (FTabRights.contains(u'2'))
        pipeline.add(fundStep());
    if (FTabRights.contains(u'1') && FMenusLoaded)
        pipeline.add(menuStep());
    if (FTabRights.contains(u'2') && FStockPoolLoaded)
        pipeline.add(tradeStep());
    if (FTabRights.contains(u'2') && FGroupTypesLoaded)
        pipeline.add(groupStep());
    if (FTabRights.contains(u'2') && FBusiRightsLoaded)
        pipeline.add(busiStep());
    return pipeline;
}

bool TFrmUserModify::saveRights(const QString& word) {
    const TWaitCursor wait;
    TRightsSavePipeline pipeline;
    try {
        pipeline = rightsPipeline(word);
        warnSuperAdministratorMenus();
        pipeline.run(word);
    } catch (const std::exception& error) {
        WriteNonEmptyLog(pipeline.statements());
        ShowWarningBox(QStringLiteral("保存人员信息失败!") + QString::fromUtf8(error.what()));
        return false;
    }
    // The operator and his other rights stand committed: a failure here loses only the message rights.
    if (FTabRights.contains(u'2')) {
        try {
            UpdateMsgRight(QString::number(m_code));
        } catch (const std::exception& error) {
            ShowWarningBox(QStringLiteral("人员信息及其他权限已保存，消息权限保存失败!") +
                           QString::fromUtf8(error.what()));
        }
    }
    if (!m_failedTabs.isEmpty()) {
        ShowInfoBox(QStringLiteral("以下页面未能加载，其权限未保存：") + m_failedTabs.join(QStringLiteral("、")));
    }
    return true;
}

void TFrmUserModify::warnSuperAdministratorMenus() {
    if (m_isAdd || !m_removed5801 || !siteWithOrgCodes())
        return;
    const QString isAdmin = ExecuteSQL(QStringLiteral("select c_isadmin from toperator t where t.l_operator_no = ") +
                                       QString::number(m_code))
                                .toString()
                                .trimmed();
    if (isAdmin == u"1")
        ShowInfoBox(QStringLiteral("不建议修改") + m_companyWord + QStringLiteral("超管的功能菜单权限!"));
    m_removed5801 = false;
}

void TFrmUserModify::resetForNextOperator() {
    for (TQmEdit* control :
         {qmedtopername, qmedtaddress, qmedtemail, qmedtcode, qmedtphone, edtFax, edtTransStamp, edtPreStamp, qmedtdays,
          edtDomain, edtOpNo, edtTellerCode, qmedtoperid, qmedtbegin, qmedtend})
        control->clear();
    edtPassMinLen->SetAsString(QStringLiteral("0"));
    dtpvalidity->SetChecked(false);
    qmchkRef_shm->setChecked(false);
    ckAllowStationMSG->setChecked(false);
    qmcbopass->SetItemIndex(-1);
    qmcbokind->SetItemIndex(-1);
    for (TfmListFrame* picker :
         {static_cast<TfmListFrame*>(fmdctnryMANAGE_RIGHT), static_cast<TfmListFrame*>(fmDicBusiClass),
          static_cast<TfmListFrame*>(dicPosition), fmdicConnectOrg, static_cast<TfmListFrame*>(fmDicFundRights),
          fmDicAddStockpoolRights, static_cast<TfmListFrame*>(fmDicAddStockpoolType), fmtransactor})
        picker->SetValue(QString());
    cboConnectType->SetItemIndex(0);
    fmDicstktype->SetValue(QStringLiteral("0"));
    fmdicLoginType->SetValue(QStringLiteral("0"));
    fmDicCombiRights->SetValue(QStringLiteral("0"));
    fmdicc_CARightAddbyF->SetValue(QStringLiteral("0"));
    m_fundRightsBefore.clear();
    applyPasswordDefaults();
    FMenuRightsEdited = false;
    createMessageRightForm(QStringLiteral("0"));
    chklstContract->clear();
    chklstCheckContract->clear();
    m_stationModel->removeRows(0, m_stationModel->rowCount());
    m_stationsAsLoaded.clear();
    lb_time->clear();
    lbcheck->clear();
    FContractsLoaded = FStationsLoaded = FRolesLoaded = FTimesLoaded = FGroupTypesLoaded = FBusiRightsLoaded =
        FFundsLoaded = FMenusLoaded = FStockPoolLoaded = false;
    m_failedTabs.clear();
    FOrgChanged = true;
    if (!restrictedOrg())
        FReloadRoles = true;
    FCurOrg = m_orgAtLoading = orgPicked();
    ApplyOrganisation(FCurOrg);
    m_code = 0;
    if (siteWithOrgCodes() && !orgPicked().isEmpty() && m_generatedNumbers) {
        edtOpNo->setText(GenerateOperatorNo());
        qmedtoperid->setText(edtOpNo->text());
    }
    activateGeneral(qmedtoperid);
}

void TFrmUserModify::SyncUserInfo(TEditMode mode) {
    if (!GetSysParameter(60583, false))
        return;
    mavu::host::UserLibrary* library = mavu::host::UserLibrary::loaded();
    if (!library)
        return;
    mavu::host::UserInfo info;
    info.OperatorNo = qmedtoperid->text();
    info.Name = qmedtopername->text();
    info.DomainName = edtDomain->text();
    info.Address = qmedtaddress->text();
    info.Email = qmedtemail->text();
    info.PasswordType = SplitField(qmcbopass->currentText(), 0, u'|');
    info.MinLength = edtPassMinLen->text().toInt();
    info.ExpireDays = qmedtdays->text().toInt();
    info.CardType = SplitField(qmcbokind->currentText(), 0, u'|');
    info.CardNo = qmedtcode->text();
    info.TelNo = qmedtphone->text();
    info.Fax = edtFax->text();
    info.FundValidity = dtpvalidity->DateInt();
    info.Stamp = edtTransStamp->text();
    info.PreStamp = edtPreStamp->text();
    info.BusinClasses = fmDicBusiClass->GetValue();
    info.StockCodeType = fmDicstktype->GetValue();
    info.ConnectType = cboConnectType->GetAsString();
    info.TransactorNo = fmtransactor->GetValue().toInt();
    info.LoginType = fmdicLoginType->GetValue();
    info.TellerCode = edtTellerCode->text();
    try {
        library->SetUserInfo(info, static_cast<int>(mode));
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("同步资金清算系统错误") + QString::fromUtf8(error.what()));
    }
}
