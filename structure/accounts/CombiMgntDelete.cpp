// Deleting the selected node of the fund structure tree: a fund account by SQL, an asset unit or a combi through
// its service, with the rights batch, the operation log and the refresh notices that follow.
#include <QTreeWidget>

#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/messaging/BatchSendMsg.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "platform/base/MavuError.h"
#include "platform/middleware/PackEx.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "platform/sql/TransactionGuard.h"
#include "structure/CombiMgnt.h"
#include "structure/accounts/AccountPagesSQL.h"
#include "structure/accounts/AccountRequests.h"

namespace {

/// Calls the delete service with the key; false after the warning "删除出错：" + the reply.
bool callDeleteService(const QString& service, const char* keyName, const QString& key) {
    TqmPackage request;
    AddServiceRequestHead(request);
    request.Add(QString::fromLatin1(keyName), key);
    QString reply;
    if (Tuxedo::CallService(service, request.GetText(), reply) < 0) {
        ShowWarningBox(QStringLiteral("删除出错：") + reply);
        return false;
    }
    return true;
}

} // namespace

void TfrmCombiMgnt::actDeleteExecute() {
    const QTreeWidgetItem* node = trvCombi->currentItem();
    if (node == nullptr || node->parent() == nullptr || m_accountMode) {
        return;
    }
    const int level = NodeLevel(node);
    const TCombiNodeRecord& record = NodeRecord(node);
    if (m_accountLevel && level == m_levels.Account) {
        deleteAccount(std::get<RAccount>(record));
    } else if (level == m_levels.Asset) {
        deleteAsset(std::get<RAsset>(record));
    } else if (level == m_levels.Combi) {
        deleteCombi(std::get<RCombi>(record));
    }
}

void TfrmCombiMgnt::deleteAccount(const RAccount& account) {
    if (!AskYesNo(1, QStringLiteral("您确定要删除基金账户") + account.AccountName + QStringLiteral("吗?"))) {
        return;
    }
    const QString id = QString::number(account.AccountId);
    mavu::sql::TransactionGuard transaction(GetMainDatabase());
    ExecuteSQLCmd(DeleteAccountBlock(id));
    WriteOperateLog(5, QStringLiteral("基金账户维护"),
                    QStringLiteral("删除基金账户:账户序号:") + id + u',' + QStringLiteral("账户名称:") +
                        account.AccountName + u',' + QStringLiteral("基金序号:") + CurFundId + u',' +
                        QStringLiteral("账户状态:") +
                        (account.AccountStatus == u"1" ? QStringLiteral("正常") : QStringLiteral("注销")) + u'.' +
                        QStringLiteral("只删除账户信息和资产单元与账户的关联信息"));
    transaction.commit();
    refreshTo(m_levels.Fund, CurFundId);
}

void TfrmCombiMgnt::deleteAsset(const RAsset& asset) {
    if (!AskYesNo(1, QStringLiteral("您确定要删除资产单元 ") + asset.vc_asset_name + QStringLiteral(" 吗？"))) {
        return;
    }
    const QString fundId = QString::number(asset.l_fund_id);
    const QString id = QString::number(asset.l_asset_id);
    const QString parentKey = m_accountLevel ? QString::number(asset.l_account_id) : fundId;
    const TPackEx rights = OwnRightsPack(OwnRightRowsSQL(fundId, id));
    if (ExecuteSQL(QStringLiteral("select count(*) from tkrelcreditdetail where l_asset_id = ") + id).toInt() > 0) {
        ShowInfoBox(QStringLiteral("该资产单元下有孖展交易不允许删除!"));
        return;
    }
    const QString logText = QStringLiteral("删除资产单元:单元序号：") + id + u',' + QStringLiteral("单元名称：") +
                            asset.vc_asset_name + u',' + GetFundCaption() + QStringLiteral("序号：") + fundId + u'.';
    if (!callDeleteService(QStringLiteral("svc_dele_asset"), "l_asset_id", id)) {
        return;
    }
    SysSendMsgBatch(QStringLiteral("topfundright"), 2, rights);
    WriteOperateLog(5, QStringLiteral("资产单元维护"), logText);
    for (const char* type : {"1", "2", "3"}) {
        SysSendMsg(QStringLiteral("tassetfcset|") + fundId + u'|' + id + u'|' + QString::fromLatin1(type), 2);
    }
    SysSendMsg(QStringLiteral("TAsset|") + id, 2);
    if (ExecuteSQL(QStringLiteral("select count(*) from tkrelasset where l_asset_id = ") + id).toInt() > 0) {
        try {
            ExecuteSQLCmd(DeleteMarginRowsBlock(id));
        } catch (const MavuError& e) {
            ShowWarningBox(QStringLiteral("资产单元的融资融券设置未删除：") + e.message());
        }
    }
    WriteOperateLog(5, QStringLiteral("组合维护"), logText);
    refreshTo(m_levels.Asset - 1, parentKey);
}

void TfrmCombiMgnt::deleteCombi(const RCombi& combi) {
    if (!AskYesNo(1, QStringLiteral("您确定要删除组合 ") + combi.vc_combi_name + QStringLiteral(" 吗？"))) {
        return;
    }
    const QString fundId = QString::number(combi.l_fund_id);
    const QString assetId = QString::number(combi.l_asset_id);
    const QString id = QString::number(combi.l_combi_id);
    const TPackEx rights = OwnRightsPack(OwnRightRowsSQL(fundId, assetId, id));
    const QString logText = QStringLiteral("删除投资组合:") + GetFundCaption() + QStringLiteral("序号：") + fundId +
                            u',' + QStringLiteral("资产单元：") + assetId + u',' + QStringLiteral("组合序号：") + id +
                            u',' + QStringLiteral("组合代码：") + combi.vc_combi_no + u',' +
                            QStringLiteral("组合名称：") + combi.vc_combi_name + u',' + QStringLiteral("组合状态：") +
                            combi.c_combi_status + u',' + QStringLiteral("组合类型：") + combi.c_combi_class + u',' +
                            QStringLiteral("证券限制：") + combi.vc_stocktype_right + u',' +
                            QStringLiteral("委托方向：") + combi.vc_entrdire_right + u',' +
                            QStringLiteral("投资类型：") + combi.c_invest_type + u'.';
    if (!callDeleteService(QStringLiteral("svc_dele_combi"), "l_basecombi_id", id)) {
        return;
    }
    SysSendMsgBatch(QStringLiteral("topfundright"), 2, rights);
    SysSendMsg(QStringLiteral("TAsset|") + assetId, 3);
    SysSendMsg(QStringLiteral("TCombi|") + id, 2);
    WriteOperateLog(5, QStringLiteral("组合维护"), logText);
    if (combi.c_combi_class == u"2") {
        SysSendMsg(QStringLiteral("tcombibaseparam"), 0);
    }
    refreshTo(m_levels.Asset, assetId);
}
