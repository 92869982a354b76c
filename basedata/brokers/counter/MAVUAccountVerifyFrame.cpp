#include "basedata/brokers/counter/MAVUAccountVerifyFrame.h"

#include <memory>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/FrameRegistry.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/Cipher.h"

namespace {

/// The SQL-wait cursor while the tree loads.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

/// One part of the account select: the sub-account columns and conditions of the futures or the securities side.
QString accountPart(bool futures, const QString& rights, const QString& org) {
    const QString qh = futures ? QStringLiteral("_qh") : QString();
    QString part = QStringLiteral("select f.l_org_id, f.vc_org_code, f.vc_org_name, e.l_fund_id, d.vc_broker_no, "
                                  "d.vc_broker_name, C.C_FUTURES_INTERFACE, C.VC_IPADDRESS, C.L_PORT, "
                                  "C.VC_SYS_BRANCH_CODE, C.VC_BRANCH_CODE, A.L_ASSET_ID, a.vc_capital_account") +
                   qh + QStringLiteral(", a.vc_capital_password") + qh +
                   QStringLiteral(", D.C_TYPE from TASSET A, TSECURITIESBRANCH C, TBROKER D, TFUNDINFO E, "
                                  "TORGANIZATIONINFO F where A.L_SECURITIES_BRANCH") +
                   qh.toUpper() + QStringLiteral(" > 0");
    if (futures) {
        part += QStringLiteral(" and C.C_FUTURES_INTERFACE in (") +
                TMAVUAccountVerifyFrameForm::QuoteList(QStringLiteral("v,w,y,z,x")) + QStringLiteral(")");
    }
    part += QStringLiteral(" and E.L_FUND_ID = A.L_FUND_ID and E.C_FUND_STATUS = '2' and A.L_SECURITIES_BRANCH") +
            qh.toUpper() +
            QStringLiteral(" = C.L_SERIAL_NO and C.C_DISTRIBUTION = '1' and D.C_TYPE = '%1' and D.VC_BROKER_NO = "
                           "C.VC_BROKER_NO and E.l_Org_Id = F.l_Org_Id and ")
                .arg(futures ? QStringLiteral("2") : QStringLiteral("1")) +
            rights;
    if (org != u"0") {
        part += QStringLiteral("  and F.l_Org_Id = ") + org;
    }
    return part;
}

QString text(TQmDataSet& rows, const char* field) {
    return rows.FieldByName(QString::fromLatin1(field))->AsString();
}

} // namespace

MAVU_REGISTER_FRAME(TMAVUAccountVerifyFrameForm)

TMAVUAccountVerifyFrameForm::TMAVUAccountVerifyFrameForm(QWidget* owner) : QFrame(owner) {
    setObjectName(QStringLiteral("MAVUAccountVerifyFrameForm"));
    buildControls();
    connect(btnVerify, &QPushButton::clicked, this, reported([this] { btnVerifyClick(); }));
    connect(btnLoginState, &QPushButton::clicked, this, reported([this] { btnLoginStateClick(); }));
    connect(btnLogout, &QPushButton::clicked, this, reported([this] { btnLogoutClick(); }));
    connect(tv1, &QTreeWidget::currentItemChanged, this, reported([this] { tv1Change(); }));
}

void TMAVUAccountVerifyFrameForm::buildControls() {
    pnl1 = new QWidget(this);
    pnl1->setObjectName(QStringLiteral("pnl1"));
    const auto button = [this](const char* name, const QString& caption, const QString& hint) {
        auto* made = new QPushButton(caption, pnl1);
        made->setObjectName(QString::fromLatin1(name));
        made->setToolTip(hint);
        return made;
    };
    btnVerify = button("btnVerify", QStringLiteral("登录"),
                       QStringLiteral("选择帐号进行登录操作，如需二次认证，输入认证码后再次点击登录按钮。"));
    btnLoginState = button(
        "btnLoginState", QStringLiteral("查看登录状态"),
        QStringLiteral("根据选择帐号查看，选择公司则查看该公司下所有帐号|根据选择的具体资金账号，查询该账户的登录状态。"
                       "当选择公司名称时，则查看该公司下面所有资金账户的登录状态，当选择交易券商名称时，则查看该券商"
                       "下所有的资金账户登录状态。"));
    btnLogout = button("btnLogout", QStringLiteral("柜台账号登出"), QStringLiteral("选择帐号进行登出操作"));
    lbl1 = new QLabel(QStringLiteral("二次认证验证码："), pnl1);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    edtCode = new QLineEdit(pnl1);
    edtCode->setObjectName(QStringLiteral("edtCode"));
    lbl2 = new QLabel(QStringLiteral("只有开通二次认证的账户才需要输入验证码登录"), pnl1);
    lbl2->setObjectName(QStringLiteral("lbl2"));
    lbl2->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    auto* bar = new QHBoxLayout(pnl1);
    for (QWidget* control : std::initializer_list<QWidget*>{btnVerify, btnLoginState, btnLogout, lbl1, edtCode, lbl2}) {
        bar->addWidget(control);
    }
    bar->addStretch(1);
    for (QWidget* hidden : std::initializer_list<QWidget*>{lbl1, edtCode, lbl2}) {
        hidden->hide();
    }
    btnVerify->setEnabled(false);
    btnLogout->setEnabled(false);
    tv1 = new QTreeWidget(this);
    tv1->setObjectName(QStringLiteral("tv1"));
    tv1->setHeaderHidden(true);
    tv1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tv1->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnl1);
    layout->addWidget(tv1, 1);
}

QString TMAVUAccountVerifyFrameForm::QuoteList(const QString& text) {
    return u'\'' + QString(text).replace(u',', QStringLiteral("','")) + u'\'';
}

QString TMAVUAccountVerifyFrameForm::DecryptPassword(int kind, const QString& key, const QString& text) {
    bool ok = false;
    return qmDecryptEx(kind, key, text, 2, ok);
}

void TMAVUAccountVerifyFrameForm::ReportLine(const QString& text, bool showBox) {
    WriteHostLog(5, text);
    if (showBox) {
        mavu::host::UiDriver::instance().messageBox(text, QStringLiteral("提示"),
                                                    mavu::host::MbFlag::IconWarning | mavu::host::MbFlag::TopMost);
    }
}

const TAccountInfo* TMAVUAccountVerifyFrameForm::InfoOf(const QTreeWidgetItem* node) const {
    const auto it = m_infos.find(node);
    return it == m_infos.end() ? nullptr : &it->second;
}

QString TMAVUAccountVerifyFrameForm::accountSelect(const QString& org) const {
    const QString rights = FundInfo().GetRightLimitSQL(QStringLiteral("E.L_FUND_ID"), QStringLiteral("1"));
    return QStringLiteral("select * from (") + accountPart(true, rights, org) + QStringLiteral(" union ") +
           accountPart(false, rights, org) +
           QStringLiteral(") ORDER BY L_ORG_ID,vc_broker_no,VC_SYS_BRANCH_CODE,l_fund_id,L_ASSET_ID, "
                          "VC_CAPITAL_ACCOUNT_QH ");
}

std::unique_ptr<TQMQuery> TMAVUAccountVerifyFrameForm::readAccountRows(QString& sql) {
    sql = QStringLiteral("select l_org_id from toperator where l_operator_no = ") + GetLoginOperNo();
    ReportLine(QStringLiteral("操作员公司sql：") + sql, false);
    const std::unique_ptr<TQMQuery> operatorRow = ExecuteSQLQuery(sql);
    if (operatorRow->IsEmpty()) {
        ReportLine(QStringLiteral("查询操作员公司信息为空"), false);
        return nullptr;
    }
    sql = accountSelect(text(*operatorRow, "l_org_id"));
    ReportLine(QStringLiteral("券商交易账号sql：") + sql, false);
    std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(sql);
    if (rows->IsEmpty()) {
        ReportLine(QStringLiteral("查询券商交易账号信息为空"), false);
        return nullptr;
    }
    return rows;
}

void TMAVUAccountVerifyFrameForm::refreshPasswords() {
    QString sql;
    const std::unique_ptr<TQMQuery> rows = readAccountRows(sql);
    for (; rows && !rows->Eof(); rows->Next()) {
        for (auto& [node, info] : m_infos) {
            const TAccountInfo* broker = InfoOf(node->parent());
            if (info.NodeKind == 2 && info.Name == text(*rows, "vc_capital_account_qh") && broker &&
                broker->Name == text(*rows, "vc_broker_name")) {
                info.Password = text(*rows, "vc_capital_password_qh");
            }
        }
    }
}

void TMAVUAccountVerifyFrameForm::LoadAccountTree() {
    QString sql;
    try {
        const WaitCursor wait;
        if (const std::unique_ptr<TQMQuery> rows = readAccountRows(sql)) {
            fillTree(*rows);
        }
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("查询券商交易账号信息失败!") + errorMessage(error));
        WriteNonEmptyLog(QStringLiteral("查询券商交易账号信息失败!(MAVUAccountVerifyFrame)") + errorMessage(error) +
                         QStringLiteral(" The Sql is:") + sql);
    }
    const QString path = mavu::Settings::besideHost(QStringLiteral("dealdesk.ini"));
    if (QFileInfo::exists(path)) {
        fsTuxedoIP =
            mavu::Settings::read(path, QStringLiteral("TUXEDO"), QStringLiteral("TuxedoIp"), QString()).toString();
        fiTuxedoPort = mavu::Settings::read(path, QStringLiteral("TUXEDO"), QStringLiteral("TuxedoPort"), 0).toInt();
        ReportLine(QStringLiteral("fsTuxedoIP:") + fsTuxedoIP + QStringLiteral(", fiTuxedoPort:") +
                       QString::number(fiTuxedoPort),
                   false);
    } else {
        ReportLine(QStringLiteral("未找到配置文件dealdesk.ini"), true);
        ReportLine(QStringLiteral("sPath:") + QDir::toNativeSeparators(path), false);
    }
}

void TMAVUAccountVerifyFrameForm::fillTree(TQmDataSet& rows) {
    tv1->setUpdatesEnabled(false);
    tv1->clear();
    m_infos.clear();
    QString org;
    QString broker;
    QString account;
    QTreeWidgetItem* company = nullptr;
    QTreeWidgetItem* brokerNode = nullptr;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (!company || text(rows, "l_org_id") != org) {
            org = text(rows, "l_org_id");
            company = new QTreeWidgetItem(tv1, {QStringLiteral("[公司]") + text(rows, "vc_org_name")});
            broker.clear();
            account.clear();
        }
        if (!brokerNode || broker.isEmpty() || text(rows, "vc_broker_no") != broker) {
            broker = text(rows, "vc_broker_no");
            brokerNode = new QTreeWidgetItem(company, {QStringLiteral("[券商]") + text(rows, "vc_broker_name")});
            TAccountInfo info;
            info.Name = text(rows, "vc_broker_name");
            info.BrokerType = text(rows, "c_type");
            info.NodeKind = 1;
            m_infos[brokerNode] = info;
            account.clear();
        }
        if (account.isEmpty() || text(rows, "vc_capital_account_qh") != account) {
            account = text(rows, "vc_capital_account_qh");
            auto* node =
                new QTreeWidgetItem(brokerNode, {QStringLiteral("[账号]") + account + QStringLiteral("[未登录]")});
            TAccountInfo info;
            info.Name = account;
            info.Password = text(rows, "vc_capital_password_qh");
            info.FuturesInterface = text(rows, "c_futures_interface");
            info.IpAddress = text(rows, "vc_ipaddress");
            info.Port = text(rows, "l_port").toInt();
            info.SysBranchCode = text(rows, "vc_sys_branch_code");
            info.BranchCode = text(rows, "vc_branch_code");
            info.BrokerType = text(rows, "c_type");
            info.NodeKind = 2;
            m_infos[node] = info;
            paintNode(node);
        }
    }
    tv1->expandAll();
    tv1->setUpdatesEnabled(true);
}

QString TMAVUAccountVerifyFrameForm::context(const QTreeWidgetItem* node) const {
    const QTreeWidgetItem* brokerNode = node->parent();
    const QTreeWidgetItem* company = brokerNode ? brokerNode->parent() : nullptr;
    return (company ? company->text(0) : QString()) + u',' + (brokerNode ? brokerNode->text(0) : QString()) + u',' +
           node->text(0);
}

void TMAVUAccountVerifyFrameForm::tv1Change() {
    const QTreeWidgetItem* node = tv1->currentItem();
    const bool account = node && node->parent() && node->parent()->parent();
    btnVerify->setEnabled(account);
    btnLogout->setEnabled(account);
}

void TMAVUAccountVerifyFrameForm::paintNode(QTreeWidgetItem* node) const {
    const TAccountInfo* info = InfoOf(node);
    if (!info || info->NodeKind != 2) {
        return;
    }
    if (info->LoginState == u"0") {
        node->setForeground(0, Qt::red);
    } else if (info->LoginState == u"1") {
        node->setForeground(0, QColor(0, 128, 0));
    } else {
        node->setForeground(0, tv1->palette().text());
    }
}

void TMAVUAccountVerifyFrameForm::setNodeState(QTreeWidgetItem* node, const QString& state) {
    m_infos[node].LoginState = state;
    node->setText(0, QStringLiteral("[账号]") + m_infos[node].Name +
                         (state == u"1" ? QStringLiteral("[已登录]") : QStringLiteral("[未登录]")));
    paintNode(node);
}
