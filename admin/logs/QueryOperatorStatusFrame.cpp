/*
 * Shows the logins held in TUSERSTATE as a grid beside a tree of client types, organisations and
 * operators. Selecting a node runs RefreshQuery; DoBeforeQuery turns the node into a condition,
 * and DoAfterQuery removes it again and updates the count line. The refresh button and the timer
 * take the same path, while the query button also sets QueryClicked, which caps the number of
 * rows. Grid and tree are both restricted to the login operator's organisation unless that is 0.
 * The tree is filled in DoInit and is not rebuilt by a refresh.
 */
#include "admin/logs/QueryOperatorStatusFrame.h"

#include <algorithm>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/logs/LogViewRules.h"
#include "admin/logs/LoginState.h"
#include "admin/logs/OperatorStatusQuery.h"
#include "common/comm/qmComm.h"
#include "common/reference/MarketClock.h"
#include "common/syspublic/SysPublic.h"
#include "common/valuation/MainQuery.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplateBar.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Ends inside the where clause so that conditions starting with " and " can be appended. Alias B
// must remain TOPERATOR, because orgRestriction refers to it. The outer join keeps operators whose
// organisation has no row.
const char* const kListSelect =
    " select A.L_LOGIN_ID, A.L_OPERATOR_NO, B.VC_OPERATOR_NAME, A.L_LOGIN_DATE, A.L_LOGIN_TIME, A.L_REFRESH_DATE, "
    "A.L_REFRESH_TIME, A.C_STATE, A.C_CLIENT_TYPE, A.VC_COMPUTER_NAME, A.VC_MAC, A.VC_IP_ADDRESS, C.VC_ORG_NAME, "
    "B.L_ORG_ID, A.C_CONNECT_TYPE, '正常' vc_input_flag, '正常' vc_check_flag from TUSERSTATE A, TOPERATOR B, "
    "TORGANIZATIONINFO C where A.L_OPERATOR_NO = B.L_OPERATOR_NO and B.L_ORG_ID = C.L_ORG_ID(+)";

/// The login state of a row, read afresh for its login.
QString loginState(const QString& state, const TRowField& row) {
    // Without a numeric login id there is nothing to look up, and the cell stays blank.
    bool ok = false;
    const qlonglong login = row(QStringLiteral("L_LOGIN_ID")).toLongLong(&ok);
    if (!ok) {
        return QString();
    }
    // The list may be older than the login's latest refresh, so the refresh is queried again here.
    // Each call therefore costs two database queries, plus the dictionary lookup when a state code
    // is present.
    const std::unique_ptr<TQMQuery> refresh =
        ExecuteSQLQuery(QStringLiteral("select l_refresh_date, l_refresh_time from TUSERSTATE where L_LOGIN_ID = ") +
                        QString::number(login));
    // Stays unset when the row has gone since the list was loaded, which LoginStateText shows as
    // 已退出.
    std::optional<TLoginRefresh> found;
    if (!refresh->IsEmpty()) {
        found = TLoginRefresh{static_cast<int>(refresh->Fields(0)->AsInteger()),
                              static_cast<int>(refresh->Fields(1)->AsInteger())};
    }
    // The server's clock is used, so a wrong clock on the client cannot change the state shown.
    const QString now =
        ExecuteSQL(QStringLiteral("select to_char(sysdate, 'yyyy-mm-dd hh24:mi:ss') from dual")).toString();
    const int serverDate = QString(now.left(10)).remove(u'-').toInt();
    // Characters 11 to 18 are the time: 14:07:09 becomes 140709, the HHmmss number that
    // HhmmssDifference expects. The date above becomes a yyyymmdd number in the same way.
    const int serverTime = QString(now.mid(11, 8)).remove(u':').toInt();
    const QString name = state.trimmed().isEmpty() ? QString() : DictionaryA(12010, state.trimmed()).vc_item_name;
    return LoginStateText(found, name, serverDate, serverTime);
}

/// The login operator's organisation restriction of the list (alias B: toperator); empty for organisation 0.
QString orgRestriction() {
    const QString login = CheckedInteger(GetLoginOperNo(), QStringLiteral("操作员"));
    // Whether a restriction applies is decided once, when the text is built; the organisation
    // itself is looked up by the subquery each time the list runs.
    if (ExecuteSQL(QStringLiteral("select L_ORG_ID from TOPERATOR where L_OPERATOR_NO = ") + login).toString() ==
        u"0") {
        return QString();
    }
    // The inner B is the subquery's own TOPERATOR and hides the outer one. For operator 1001 the
    // list keeps only logins of operators in the same organisation as 1001.
    return QStringLiteral(" and B.L_ORG_ID in (select B.L_ORG_ID from TOPERATOR B where B.L_OPERATOR_NO = ") + login +
           QStringLiteral(")");
}

// Runs as an argument of the base constructor, before any member of the frame exists. It must stay
// a free function, and the login operator must already be known because orgRestriction queries it.
TListFrameDescription description() {
    return {
        .name = QStringLiteral("fmQueryOperatorStatus"),
        .listSQL = QString::fromUtf8(kListSelect) + orgRestriction(),
        .table = DescribeTable("TUSERSTATE", "L_LOGIN_ID", "L_OPERATOR_NO"),
        .columns = {GridColumn(u"操作员代码", "L_OPERATOR_NO", 80), GridColumn(u"操作员姓名", "VC_OPERATOR_NAME", 90),
                    GridColumn(u"登录日期", "L_LOGIN_DATE", 85), GridColumn(u"登录时间", "L_LOGIN_TIME", 70),
                    GridColumn(u"最后刷新日期", "L_REFRESH_DATE", 95),
                    GridColumn(u"最后刷新时间", "L_REFRESH_TIME", 95), GridColumn(u"登录状态", "C_STATE", 70),
                    GridColumn(u"客户端类型", "C_CLIENT_TYPE", 100), GridColumn(u"登录机器名", "VC_COMPUTER_NAME", 100),
                    GridColumn(u"网卡地址", "VC_MAC", 110), GridColumn(u"IP地址", "VC_IP_ADDRESS", 100),
                    GridColumn(OrgWordCaption(QStringLiteral("所属的公司")), "VC_ORG_NAME", 110),
                    GridColumn(u"服务连接方式", "C_CONNECT_TYPE", 90)},
        .fieldTexts = {{QStringLiteral("c_state"), loginState},
                       {QStringLiteral("c_client_type"), ItemText(ClientTypeItems())},
                       {QStringLiteral("c_connect_type"),
                        ItemText({QStringLiteral("1|长连接"), QStringLiteral("2|短连接")})}},
        .dialogs = {ShowQueryDialog<TOperatorStatusQueryFrm>, nullptr},
        .caption = QStringLiteral("操作员状态信息"),
        .omittedButtons = {&TfmBaseMgntTemplateFrame::btnAdd, &TfmBaseMgntTemplateFrame::btnModify,
                           &TfmBaseMgntTemplateFrame::btnDelete, &TfmBaseMgntTemplateFrame::btnLogout},
    };
}

/// The client types with a node, in the tree's order.
const QList<QPair<QString, QString>>& clientTypeNodes() {
    // Type 4 of ClientTypeItems has no node here, so its logins can be listed only through the
    // root, which sets no condition.
    static const QList<QPair<QString, QString>> nodes = {{QStringLiteral("1"), QStringLiteral("本地用户")},
                                                         {QStringLiteral("2"), QStringLiteral("远程客户端用户")},
                                                         {QStringLiteral("3"), QStringLiteral("PWQ接口")},
                                                         {QStringLiteral("5"), QStringLiteral("转换机")},
                                                         {QStringLiteral("6"), QStringLiteral("自动交易服务器")},
                                                         {QStringLiteral("7"), QStringLiteral("止盈止损服务器")}};
    return nodes;
}

// Filled by position with braces, so changing the order of the members silently changes what each
// initializer means.
struct TLoginNode {
    QString clientType, org, orgName, operatorNo, operatorName;
};

// Stores the keys that nodeCondition later reads. Parts that do not apply stay empty: a type node
// has neither organisation nor operator, and an organisation node has no operator.
QTreeWidgetItem* newNode(QTreeWidgetItem* parent, const QString& caption, const TLoginNode& data) {
    auto* node = new QTreeWidgetItem(parent, {caption});
    node->setData(0, kNodeClientType, data.clientType);
    node->setData(0, kNodeOrg, data.org);
    node->setData(0, kNodeOperator, data.operatorNo);
    return node;
}

} // namespace

MAVU_REGISTER_FRAME(TQueryOperatorStatusFrameFrm)

TQueryOperatorStatusFrameFrm::TQueryOperatorStatusFrameFrm(QWidget* owner)
    : TfmBaseMgntTemplateFrame(owner, description()), tvOperator(new QTreeWidget(this)),
      btnRefresh(NewBarButton(tbrExtraBtn, QStringLiteral("btnRefresh"), QStringLiteral("刷新(&R)"))),
      chkRefresh(new QCheckBox(QStringLiteral("定时刷新"), tbrExtraBtn)), edtInterval(new TQmEdit(tbrExtraBtn)),
      lblCount(new QLabel(this)), tmrRefresh(new QTimer(this)) {
    tvOperator->setObjectName(QStringLiteral("tvOperator"));
    tvOperator->setHeaderHidden(true);
    chkRefresh->setObjectName(QStringLiteral("chkRefresh"));
    edtInterval->setObjectName(QStringLiteral("edtInterval"));
    edtInterval->SetKind(heInteger);
    edtInterval->SetMaxLength(2);
    edtInterval->SetMin(1);
    edtInterval->SetMax(99);
    edtInterval->SetAsString(QStringLiteral("1"));
    edtInterval->setMaximumWidth(40);
    tbrExtraBtn->layout()->addWidget(chkRefresh);
    tbrExtraBtn->layout()->addWidget(new QLabel(QStringLiteral("间隔时间"), tbrExtraBtn));
    tbrExtraBtn->layout()->addWidget(edtInterval);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    tmrRefresh->setObjectName(QStringLiteral("tmrRefresh"));
    // The tree stands beside the list.
    auto* splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("splOperator"));
    auto* frameLayout = static_cast<QBoxLayout*>(layout());
    // The position is taken while pgClient is still in the frame's layout. Adding it to the
    // splitter moves it out, so the splitter takes its place and the count label follows at the
    // next index.
    const int at = frameLayout->indexOf(pgClient);
    frameLayout->insertWidget(at, splitter, 1);
    splitter->addWidget(tvOperator);
    splitter->addWidget(pgClient);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({180, 600});
    frameLayout->insertWidget(at + 1, lblCount);
    // Drops the existing connections from this button to the frame, so that a click runs only the
    // handler below, which sets QueryClicked first.
    disconnect(btnQuery, &QToolButton::clicked, this, nullptr);
    connect(btnQuery, &QToolButton::clicked, this, reported([this] { btnQueryClick(); }));
    connect(btnRefresh, &QToolButton::clicked, this, reported([this] { btnRefreshClick(); }));
    connect(tmrRefresh, &QTimer::timeout, this, reported([this] { btnRefreshClick(); }));
    connect(chkRefresh, &QCheckBox::clicked, this, reported([this] { chkRefreshClick(); }));
    connect(tvOperator, &QTreeWidget::currentItemChanged, this, reported([this] { tvOperatorChange(); }));
}

void TQueryOperatorStatusFrameFrm::DoInit(const QString& params) {
    TfmBaseMgntTemplateFrame::DoInit(params);
    // Kept for the tree's own select, so that the tree offers no operators from outside the list's
    // restriction.
    m_orgRestriction = orgRestriction();
    buildTree();
}

void TQueryOperatorStatusFrameFrm::buildTree() {
    // Clearing and filling may change the current item; with signals blocked this does not start a
    // query for each change.
    const QSignalBlocker blocker(tvOperator);
    tvOperator->setUpdatesEnabled(false);
    tvOperator->clear();
    // Distinct gives an operator one row per client type, however many logins are open. The order
    // is set by the sort below, not by the first column.
    QString sql = QStringLiteral("SELECT distinct (a.C_CLIENT_TYPE||b.l_Org_Id||a.l_operator_no) ,a.L_OPERATOR_NO "
                                 ",b.VC_OPERATOR_NAME,b.l_Org_Id, c.VC_ORG_NAME ,a.C_CLIENT_TYPE   FROM TUSERSTATE a, "
                                 "toperator b,torganizationinfo c  WHERE a.l_operator_no= b.l_operator_no  and "
                                 "b.l_Org_Id=c.l_Org_Id(+)");
    if (!m_orgRestriction.isEmpty()) {
        sql += ListWhere + m_orgRestriction;
    }
    const std::unique_ptr<TQMQuery> query = ExecuteSQLQuery(sql);
    QList<TLoginNode> logins;
    for (query->First(); !query->Eof(); query->Next()) {
        // Fields are picked by select position to match TLoginNode: client type, organisation, its
        // name, operator number, operator name.
        logins.append({query->Fields(5)->AsString(), query->Fields(3)->AsString(), query->Fields(4)->AsString(),
                       query->Fields(1)->AsString(), query->Fields(2)->AsString()});
    }
    // Logins of one organisation must be adjacent, since the loop below opens a new organisation
    // node whenever the number changes. The comparison is on text, so organisation 10 comes before
    // 9.
    std::sort(logins.begin(), logins.end(), [](const TLoginNode& a, const TLoginNode& b) {
        return std::tie(a.clientType, a.org, a.operatorNo) < std::tie(b.clientType, b.org, b.operatorNo);
    });
    auto* root = new QTreeWidgetItem(tvOperator, {QStringLiteral("全部用户")});
    for (const auto& [type, caption] : clientTypeNodes()) {
        QTreeWidgetItem* typeNode = newNode(root, caption, {type, {}, {}, {}, {}});
        QTreeWidgetItem* orgNode = nullptr;
        for (const TLoginNode& login : logins) {
            if (login.clientType != type) {
                continue;
            }
            // Local users sit directly under their type; types 2 and 3 get an organisation level
            // between. Type 2 logins of organisations 3, 3 and 8 give two organisation nodes, with
            // two operators and one. The remaining types stay without children.
            if (type == u"1") {
                newNode(typeNode, login.operatorName, login);
            } else if (type == u"2" || type == u"3") {
                if (!orgNode || orgNode->data(0, kNodeOrg).toString() != login.org) {
                    orgNode = newNode(typeNode, login.orgName, {type, login.org, {}, {}, {}});
                }
                newNode(orgNode, login.operatorName, login);
            }
        }
    }
    tvOperator->expandAll();
    tvOperator->setUpdatesEnabled(true);
}

// Translates a tree node into conditions by its depth; the root gives none. The node must not be
// null, which RefreshQuery ensures by returning when nothing is selected.
QString TQueryOperatorStatusFrameFrm::nodeCondition(const QTreeWidgetItem* node) const {
    if (!node->parent()) {
        return QString();
    }
    const QString type = QStringLiteral(" and C_CLIENT_TYPE= ") + QuotedStr(node->data(0, kNodeClientType).toString());
    const auto number = [node](int role, const QString& what) {
        return CheckedInteger(node->data(0, role).toString(), what);
    };
    // Counts ancestors: 1 is a client type, 2 an operator for type 1 or otherwise an organisation,
    // 3 an operator below an organisation. A depth 3 node of type 2, organisation 8 and operator
    // 1001 yields all three conditions.
    int level = 0;
    for (const QTreeWidgetItem* up = node->parent(); up; up = up->parent()) {
        ++level;
    }
    if (level == 1) {
        return type;
    }
    if (level == 2) {
        return node->data(0, kNodeClientType).toString() == u"1"
                   ? type + QStringLiteral(" and L_OPERATOR_NO=") + number(kNodeOperator, QStringLiteral("操作员"))
                   : type + QStringLiteral(" and l_Org_Id=") + number(kNodeOrg, QStringLiteral("公司"));
    }
    return type + QStringLiteral(" and l_Org_Id= ") + number(kNodeOrg, QStringLiteral("公司")) +
           QStringLiteral(" and L_OPERATOR_NO=") + number(kNodeOperator, QStringLiteral("操作员"));
}

void TQueryOperatorStatusFrameFrm::RefreshQuery() {
    if (!tvOperator->currentItem()) {
        return;
    }
    TfmBaseMgntTemplateFrame::RefreshQuery();
}

void TQueryOperatorStatusFrameFrm::DoBeforeQuery() {
    // Assigned, not appended, so nothing of a previously selected node remains.
    ListExtraWhere = nodeCondition(tvOperator->currentItem());
    if (QueryClicked) {
        // Only a query from the button is capped; with a maximum of 500 this adds " and rownum<=
        // 500".
        ListExtraWhere += QStringLiteral(" and rownum<= ") + QString::number(GetHisQueryMaxRows());
    }
}

void TQueryOperatorStatusFrameFrm::DoAfterQuery() {
    // The node's condition belongs to this one query and must not linger in ListExtraWhere after
    // it.
    ListExtraWhere.clear();
    QString message;
    if (QueryClicked && CheckHisQueryRows(queryInfo->RecordCount(), message)) {
        ShowWarningBox(message);
    }
    lblCount->setText(countLine());
}

// Runs seven counts, one overall and six by type. They cover the whole of TUSERSTATE in states '1'
// and '2', regardless of the selected node and the organisation restriction, so they need not
// match the grid. Type 4 is in the total only, so the parts can add up to less.
QString TQueryOperatorStatusFrameFrm::countLine() const {
    const auto count = [](const QString& type) {
        QString sql = QStringLiteral("select count(*) from TUSERSTATE where C_STATE in ('1','2')");
        if (!type.isEmpty()) {
            sql += QStringLiteral(" and C_CLIENT_TYPE = ") + QuotedStr(type);
        }
        return ExecuteSQL(sql).toString();
    };
    return QStringLiteral("登录总人数:") + count(QString()) + QStringLiteral(",本地登录数:") +
           count(QStringLiteral("1")) + QStringLiteral(",远程登录数:") + count(QStringLiteral("2")) +
           QStringLiteral(",PWQ登录数:") + count(QStringLiteral("3")) + QStringLiteral(",转换机登录数:") +
           count(QStringLiteral("5")) + QStringLiteral(",自动交易服务器登录数:") + count(QStringLiteral("6")) +
           QStringLiteral(",止盈止损服务器登录数:") + count(QStringLiteral("7")) + QStringLiteral(".");
}

void TQueryOperatorStatusFrameFrm::tvOperatorChange() {
    RefreshQuery();
}

void TQueryOperatorStatusFrameFrm::btnQueryClick() {
    // Must be set before the base handler, because DoBeforeQuery and DoAfterQuery test it while
    // the query runs.
    QueryClicked = true;
    TfmBaseMgntTemplateFrame::btnQueryClick();
}

void TQueryOperatorStatusFrameFrm::btnRefreshClick() {
    RefreshQuery();
}

void TQueryOperatorStatusFrameFrm::chkRefreshClick() {
    if (chkRefresh->isChecked()) {
        // The interval is in minutes: 5 gives 300000 milliseconds. Empty or non-numeric input
        // converts to 0 and is raised to 1. The value is read only here, so the edit is greyed
        // while the timer runs.
        tmrRefresh->start(std::clamp(edtInterval->GetAsString().toInt(), 1, 99) * 60000);
        GreyControl(edtInterval);
    } else {
        tmrRefresh->stop();
        edtInterval->setEnabled(true);
        // An empty palette puts the edit back on its inherited colours.
        edtInterval->setPalette(QPalette());
    }
}
