// The fund account dialog's save: the fund-account rows with their asset-unit links, or the capital account with its
// group, its default asset unit and combi through the services, and the operation log and refresh notice.
#include <QStringList>

#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlValidation.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/PackageLog.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "platform/sql/TransactionGuard.h"
#include "structure/accounts/AccountEdit.h"
#include "structure/accounts/AccountRequests.h"

namespace {

QString block(const QString& statements) {
    return QStringLiteral("begin ") + statements +
           QStringLiteral(" commit; exception when others then rollback; raise; end;");
}

/// Sends the packet; false after the warning with the caption and the reply, else the reply's `idName` into `id`.
bool callService(const QString& service, const TqmPackage& packet, const QString& caption, const char* idName,
                 QString& id) {
    QString reply;
    if (Tuxedo::CallService(service, packet.GetText(), reply) < 0) {
        ShowWarningBox(caption + QStringLiteral("出错：") + reply);
        return false;
    }
    TqmPackage(reply).GetItem(QString::fromLatin1(idName), id);
    return true;
}

QString nextValue(const char* sequence) {
    return ExecuteSQL(QStringLiteral("select %1.NextVal from dual").arg(QString::fromLatin1(sequence))).toString();
}

} // namespace

void TAccountEditForm::btnOkClick() {
    WriteHostLog(0, QStringLiteral("开始：") + QString::number(static_cast<int>(Mode)));
    if (!ValidateControl(edtAccountName)) {
        return;
    }
    if (!m_capitalMode) {
        saveFundAccount();
        return;
    }
    if (cbbCapitalAccount->isEnabled() && !cbbCapitalAccountValidate()) {
        return;
    }
    if (!nameFree()) {
        return;
    }
    WriteHostLog(0, QStringLiteral("开始：") + QString::number(static_cast<int>(Mode)));
    if (Mode == TEditMode::Add) {
        addCapitalAccount();
    } else {
        modifyCapitalAccount();
    }
}

void TAccountEditForm::writeLog(const QString& text) {
    WriteOperateLog(5, QStringLiteral("基金账户维护"), text, QStringLiteral("1"), 0, 0, true);
}

void TAccountEditForm::saveFundAccount() {
    const QString name = edtAccountName->text();
    const QString chosen = fmAsset1->GetValue();
    const QString status = fmDicStatus->GetValue();
    if (Mode == TEditMode::Add) {
        const QString id = nextValue("SeqAccountId");
        QString statements = QStringLiteral("insert into taccount (l_account_id, l_fund_id, vc_account_name, "
                                            "c_account_status) values (") +
                             id + u',' + FundId + u',' + QuotedStr(name) + u',' + QuotedStr(status) +
                             QStringLiteral(");");
        if (!chosen.isEmpty()) {
            statements += QStringLiteral(" update tasset set l_account_id=") + id +
                          QStringLiteral(" where l_asset_id in (") + chosen + QStringLiteral(");");
        }
        mavu::sql::TransactionGuard transaction(GetMainDatabase());
        ExecuteSQLCmd(block(statements));
        writeLog(QStringLiteral("新增基金账户:账户序号:") + id + u',' + QStringLiteral("账户名称:") + name + u',' +
                 QStringLiteral("基金序号:") + FundId + u',' + QStringLiteral("包含单元:") + chosen + u',' +
                 QStringLiteral("账户状态:") + statusWord(status) + u'.');
        transaction.commit();
        AccountId = id;
    } else {
        NewAssetIds = chosen;
        QString statements;
        if (!OldAssetIds.isEmpty()) {
            statements += QStringLiteral(" update tasset set l_account_id=null where l_asset_id in (") + OldAssetIds +
                          QStringLiteral(");");
        }
        if (!NewAssetIds.isEmpty()) {
            statements += QStringLiteral(" update tasset set l_account_id=") + AccountId +
                          QStringLiteral(" where l_asset_id in (") + NewAssetIds + QStringLiteral(");");
        }
        statements += QStringLiteral(" update taccount set vc_account_name=") + QuotedStr(name) +
                      QStringLiteral(", c_account_status=") + QuotedStr(status) +
                      QStringLiteral(" where l_account_id=") + AccountId + u';';
        mavu::sql::TransactionGuard transaction(GetMainDatabase());
        ExecuteSQLCmd(block(statements));
        writeLog(QStringLiteral("修改基金账户:账户序号:") + AccountId + u',' + QStringLiteral("账户名称:") + OldName +
                 QStringLiteral("->") + name + u',' + QStringLiteral("基金序号:") + FundId + u',' +
                 QStringLiteral("包含单元:") + OldAssetIds + QStringLiteral("->") + NewAssetIds + u',' +
                 QStringLiteral("账户状态:") + statusWord(OldStatus) + QStringLiteral("->") + statusWord(status));
        transaction.commit();
    }
    SysSendMsg(QStringLiteral("taccount|"), 0);
    accept();
}

bool TAccountEditForm::nameFree() {
    QString sql = QStringLiteral("select count(*) from taccount where vc_account_name=") +
                  QuotedStr(edtAccountName->text().trimmed());
    if (Mode != TEditMode::Add) {
        sql += QStringLiteral(" and l_account_id<>") + AccountId;
    }
    if (ExecuteSQL(sql + QStringLiteral(" and l_fund_id=") + FundId).toInt() >= 1) {
        ShowInfoBox(QStringLiteral("该") + GetFundCaption() + QStringLiteral("下已存在相同名称的资金账户！"));
        setResult(0);
        return false;
    }
    return true;
}

void TAccountEditForm::addCapitalAccount() {
    const QString name = edtAccountName->text();
    const QString status = fmDicStatus->GetValue();
    const QString id = nextValue("SeqAccountId");
    const QString group = nextValue("SeqManageGroupNo");
    const QString statements =
        QStringLiteral("insert into taccountgroup (L_GROUP_ID, VC_GROUP_NAME, C_GROUP_TYPE, L_OPERATOR_NO, "
                       "L_SETUP_DATE, L_PARENT_ID) values (") +
        group + u',' + QuotedStr(name) + QStringLiteral(",'f',") + GetLoginOperNo() + u',' +
        QString::number(GetBusinessDate()) + QStringLiteral(",-1);") +
        QStringLiteral(" insert into taccount (l_account_id, l_fund_id, vc_account_name, c_account_status, "
                       "VC_REMARKS, C_DISTRIBUTION, L_GROUP_ID, L_SECURITIES_BRANCH, VC_CAPITAL_ACCOUNT, "
                       "VC_STOCKTYPE_RIGHT, VC_PERMIT_MARKET, VC_PERMIT_BUSIN_CLASS) values (") +
        id + u',' + FundId + u',' + QuotedStr(name) + u',' + QuotedStr(status) + u',' + QuotedStr(edtMemo->text()) +
        u',' + QuotedStr(fmFcType->GetValue()) + u',' + group + u',' + QuotedStr(fmDicSecuritiesBranch->GetValue()) +
        u',' + QuotedStr(cbbCapitalAccount->currentText().trimmed()) + u',' + QuotedStr(fmStockType->GetValue()) +
        u',' + QuotedStr(fmdicpermitmarket->GetValue()) + u',' + QuotedStr(businessClasses()) + QStringLiteral(");");
    WriteHostLog(0, QStringLiteral("主帐户信息新增sql:") + block(statements));
    ExecuteSQLCmd(block(statements));
    AccountId = id;
    GroupId = group;
    DefaultAssetId.clear();
    DefaultCombiId.clear();
    if (!SaveAssetUnit(TEditMode::Add, QString()) || !SaveCombi(TEditMode::Add, QString())) {
        undoCapitalAdd();
        return;
    }
    const QString defaults = QStringLiteral(" update taccount set L_DEFAULT_ASSET=") + DefaultAssetId + u',' +
                             QStringLiteral("      L_DEFAULT_COMBI=") + DefaultCombiId +
                             QStringLiteral("  where l_account_id =") + AccountId + u';';
    WriteHostLog(0, QStringLiteral("主帐户信息新增sql:") + block(defaults));
    ExecuteSQLCmd(block(defaults));
    writeLog(QStringLiteral("新增资金账户:账户序号:") + AccountId + u',' + QStringLiteral("账户名称:") + name + u',' +
             QStringLiteral("基金序号:") + FundId + u',' + QStringLiteral("分仓营业部:") +
             fmDicSecuritiesBranch->GetValue() + u',' + QStringLiteral("备注信息:") + edtMemo->text() + u',' +
             QStringLiteral("账户状态:") + statusWord(status) + u'.');
    SysSendMsg(QStringLiteral("taccount|"), 0);
    accept();
}

void TAccountEditForm::undoCapitalAdd() {
    ExecuteSQLCmd(block(QStringLiteral("delete from taccountgroup where L_GROUP_ID=") + GroupId +
                        QStringLiteral("; delete from taccount where l_account_id=") + AccountId + u';'));
    if (!DefaultAssetId.isEmpty()) {
        TqmPackage request;
        AddServiceRequestHead(request);
        request.Add(QStringLiteral("l_asset_id"), DefaultAssetId);
        QString removed;
        if (callService(QStringLiteral("svc_dele_asset"), request, windowTitle(), "l_asset_id", removed)) {
            SysSendMsg(QStringLiteral("TAsset|") + DefaultAssetId, 2);
        }
    }
    AccountId = QStringLiteral("-1");
    GroupId.clear();
    DefaultAssetId.clear();
    DefaultCombiId.clear();
}

void TAccountEditForm::modifyCapitalAccount() {
    const QString assetNo =
        ExecuteSQL(QStringLiteral("select a.vc_asset_no from tasset a where a.l_asset_id=") + DefaultAssetId)
            .toString();
    if (!SaveAssetUnit(TEditMode::Modify, assetNo)) {
        return;
    }
    const QString combiNo =
        ExecuteSQL(QStringLiteral("select a.VC_COMBI_NO from tcombi a where a.L_COMBI_ID=") + DefaultCombiId)
            .toString();
    if (!SaveCombi(TEditMode::Modify, combiNo)) {
        return;
    }
    const QString name = edtAccountName->text();
    const QString status = fmDicStatus->GetValue();
    const QString stockTypes = QuotedStr(fmStockType->GetValue());
    const QString markets = QuotedStr(fmdicpermitmarket->GetValue());
    const QString classes = QuotedStr(businessClasses());
    const QString statements =
        QStringLiteral(" update taccount set vc_account_name=") + QuotedStr(name) +
        QStringLiteral(", L_SECURITIES_BRANCH=") + QuotedStr(fmDicSecuritiesBranch->GetValue()) +
        QStringLiteral(", VC_CAPITAL_ACCOUNT=") + QuotedStr(cbbCapitalAccount->currentText().trimmed()) +
        QStringLiteral(", VC_STOCKTYPE_RIGHT=") + stockTypes + QStringLiteral(", VC_PERMIT_MARKET=") + markets +
        QStringLiteral(", VC_PERMIT_BUSIN_CLASS=") + classes + QStringLiteral(", VC_REMARKS=") +
        QuotedStr(edtMemo->text()) + QStringLiteral(", C_DISTRIBUTION=") + QuotedStr(fmFcType->GetValue()) +
        QStringLiteral(", c_account_status=") + QuotedStr(status) + QStringLiteral(" where l_account_id=") + AccountId +
        u';' + QStringLiteral(" update taccountgroup set VC_GROUP_NAME =") + QuotedStr(name) +
        QStringLiteral(" where L_GROUP_ID=") + GroupId + u';' +
        QStringLiteral(" update tcombi set VC_STOCKTYPE_RIGHT=") + stockTypes + QStringLiteral(", VC_PERMIT_MARKET=") +
        markets + QStringLiteral(", VC_PERMIT_BUSIN_CLASS=") + classes +
        QStringLiteral(" where l_asset_id in (select l_asset_id from tasset where l_account_id=") + AccountId +
        QStringLiteral(");");
    WriteHostLog(0, QStringLiteral("主帐户信息修改sql:") + block(statements));
    mavu::sql::TransactionGuard transaction(GetMainDatabase());
    ExecuteSQLCmd(block(statements));
    writeLog(QStringLiteral("修改资金账户:账户序号:") + AccountId + u',' + QStringLiteral("账户名称:") + OldName +
             QStringLiteral("->") + name + u',' + QStringLiteral("基金序号:") + FundId + u',' +
             QStringLiteral("分仓营业部:") + fmDicSecuritiesBranch->GetValue() + u',' + QStringLiteral("备注信息:") +
             edtMemo->text() + u',' + QStringLiteral("账户状态:") + statusWord(OldStatus) + QStringLiteral("->") +
             statusWord(status));
    transaction.commit();
    SysSendMsg(QStringLiteral("taccount|"), 0);
    accept();
}

void TAccountEditForm::grantDefaultRights(int layer, const QString& id, const QString& what) {
    const QString statements = GetFundDefRightSQL(layer, TIdSet::Ids({id.toInt()}));
    if (layer == 3) {
        WriteHostLog(5, QStringLiteral("默认设置权限:") + block(statements));
    }
    try {
        ExecuteSQLCmd(QStringLiteral(" begin ") + statements +
                      QStringLiteral(" commit; exception when others then rollback; raise; end; "));
    } catch (const MavuError& e) {
        ShowWarningBox(what + QStringLiteral("的默认权限未设置：") + e.message());
    }
}

bool TAccountEditForm::SaveAssetUnit(TEditMode mode, const QString& assetNo) {
    QString securitiesPassword;
    QString futuresPassword;
    if (mode == TEditMode::Modify) {
        const auto row = ExecuteSQLQuery(
            QStringLiteral("select a.vc_capital_password,a.vc_capital_password_qh from tasset a where a.l_asset_id=") +
            DefaultAssetId);
        if (!row->Eof()) {
            securitiesPassword = row->Fields(0)->AsString();
            futuresPassword = row->Fields(1)->AsString();
        }
    }
    TqmPackage packet;
    buildAssetPacket(packet, assetNo, securitiesPassword, futuresPassword);
    if (mode == TEditMode::Modify) {
        packet.Add(QStringLiteral("l_asset_id"), DefaultAssetId);
    }
    WriteHostLog(0, QStringLiteral("Package.GetText:") + LoggedPackageText(packet));
    if (!callService(mode == TEditMode::Add ? QStringLiteral("svc_asset_add") : QStringLiteral("svc_asset_modif"),
                     packet, windowTitle(), "l_asset_id", DefaultAssetId)) {
        return false;
    }
    grantDefaultRights(2, DefaultAssetId, QStringLiteral("资产单元"));
    SysSendMsg(QStringLiteral("TAsset|") + DefaultAssetId, 1);
    return true;
}

bool TAccountEditForm::SaveCombi(TEditMode mode, const QString& combiNo) {
    TqmPackage packet;
    buildCombiPacket(packet, combiNo);
    if (mode == TEditMode::Modify) {
        packet.Add(QStringLiteral("l_combi_id"), DefaultCombiId);
        packet.Add(QStringLiteral("c_status"), QStringLiteral("1"));
    }
    WriteHostLog(0, QStringLiteral("sInParam:") + LoggedPackageText(packet));
    if (!callService(mode == TEditMode::Add ? QStringLiteral("svc_combi_add") : QStringLiteral("svc_combi_state"),
                     packet, windowTitle(), "l_combi_id", DefaultCombiId)) {
        return false;
    }
    if (mode == TEditMode::Add) {
        SysSendMsg(QStringLiteral("TCombi|") + DefaultCombiId, 1);
        grantDefaultRights(3, DefaultCombiId, QStringLiteral("组合"));
    } else {
        SysSendMsg(QStringLiteral("TCombi|") + DefaultCombiId, 3);
    }
    return true;
}
