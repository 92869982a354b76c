/*
 * Shows the account groups and accounts the login operator has rights to: a tree on the left, the
 * fields of one group and a grid of its accounts on the right. The constructor only builds and
 * connects; the first FormShow loads the data. A click in the tree goes through setCurrentGroup,
 * which stores CurrentGroupId, and ShowGroupInfo and RefreshAccounts then read that id, so it must
 * be set before either runs. The id is kept as a plain value, so it outlives the tree nodes, which
 * each reload deletes and builds anew.
 */
#include "basedata/brokers/trading/AccountMngr.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "basedata/brokers/trading/AccountMngrSQL.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

MAVU_REGISTER_FRAME(TAccountMngrForm)

namespace {

QToolButton* button(QWidget* parent, const char* name, const QString& caption) {
    // Tool buttons, as the frames' commands are, which the host's tour clicks.
    auto* created = new QToolButton(parent);
    created->setText(caption);
    created->setObjectName(QString::fromLatin1(name));
    // Expanding in width, so the buttons fill their grid columns and btnRefresh the whole row
    // under the tree.
    created->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return created;
}

QLineEdit* field(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    return edit;
}

// An empty flag stays blank instead of reading as non-trading; "1" is trading and any other value
// non-trading.
TFieldText flagText() {
    return [](const QString& text, const TRowField&) {
        return text.isEmpty() ? text : text == u"1" ? QStringLiteral("交易") : QStringLiteral("非交易");
    };
}

// A status other than "0" and "1" is shown as it is, so an unexpected code stays visible.
TFieldText statusText() {
    return [](const QString& text, const TRowField&) {
        return text == u"0" ? QStringLiteral("正常") : text == u"1" ? QStringLiteral("注销") : text;
    };
}

} // namespace

TAccountMngrForm::TAccountMngrForm(QWidget* owner)
    : TQMForm(owner), tvAccountGrp(new QTreeWidget(this)), btnRefresh(button(this, "btnRefresh", "刷新")),
      btnAddgrp(button(this, "btnAddgrp", "新增")), btnModifygrp(button(this, "btnModifygrp", "修改")),
      btnStopGrp(button(this, "btnStopGrp", "注销")), btnAdd(button(this, "btnAdd", "新增")),
      btnModify(button(this, "btnModify", "修改")), btnStop(button(this, "btnStop", "注销")),
      lbledtGrpID(field(this, "lbledtGrpID")), lbledtName(field(this, "lbledtName")),
      lbledtGrpCode(field(this, "lbledtGrpCode")), lbledtCreateDate(field(this, "lbledtCreateDate")),
      dbgAccount(new TDBGridEh(this)), qryAccount(new TQMQuery(this)) {
    setObjectName(QStringLiteral("AccountMngrForm"));
    setWindowTitle(QStringLiteral("账户管理"));
    tvAccountGrp->setObjectName(QStringLiteral("tvAccountGrp"));
    tvAccountGrp->setHeaderHidden(true);
    dbgAccount->setObjectName(QStringLiteral("dbgAccount"));
    qryAccount->setObjectName(QStringLiteral("qryAccount"));
    auto* left = new QWidget(this);
    auto* leftLayout = new QGridLayout(left);
    leftLayout->addWidget(tvAccountGrp, 0, 0, 1, 4);
    leftLayout->addWidget(btnRefresh, 1, 0, 1, 4);
    leftLayout->addWidget(new QLabel(QStringLiteral("账户组："), left), 2, 0);
    leftLayout->addWidget(new QLabel(QStringLiteral("账  户："), left), 3, 0);
    // The first row holds the group commands, the second the account commands. They land in layout
    // rows 2 and 3, from column 1 on, because column 0 has the row's label.
    QToolButton* const rows[2][3] = {{btnAddgrp, btnModifygrp, btnStopGrp}, {btnAdd, btnModify, btnStop}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            leftLayout->addWidget(rows[row][column], 2 + row, 1 + column);
        }
    }
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    auto* fields = new QGridLayout;
    const std::pair<QLineEdit*, const char16_t*> captions[] = {{lbledtGrpID, u"账户组序号:"},
                                                               {lbledtName, u"账户组名称:"},
                                                               {lbledtGrpCode, u"账户组代码:"},
                                                               {lbledtCreateDate, u"创建日期:"}};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf16(captions[i].second), right);
        label->setBuddy(captions[i].first);
        // Two captioned fields to a row: index 1 gives row 0 with the label in column 2 and the
        // edit in column 3, index 2 starts row 1 at column 0.
        fields->addWidget(label, i / 2, (i % 2) * 2);
        fields->addWidget(captions[i].first, i / 2, (i % 2) * 2 + 1);
    }
    // The inner layout has no parent widget until now; adding it moves the labels and edits onto
    // the right pane.
    rightLayout->addLayout(fields);
    rightLayout->addWidget(dbgAccount, 1);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    (new QHBoxLayout(this))->addWidget(splitter);
    FormCreate();
}

void TAccountMngrForm::FormCreate() {
    tvAccountGrp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Enabled once a group is current.
    EnableAccountButtons(false);
    qryAccount->setDatabaseName(GetMainDatabaseName());
    dbgAccount->setDataSet(qryAccount);
    dbgAccount->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgAccount->AutoSortMarking = true;
    dbgAccount->SortLocal = true;
    dbgAccount->setColumns(
        {GridColumn(u"账户序号", "L_ACCOUNT_ID", 60), GridColumn(u"账户代码", "VC_ACCOUNT_CODE", 90),
         GridColumn(u"账户名称", "VC_ACCOUNT_NAME", 110), GridColumn(u"交易账户", "C_DEFAULT_FLAG", 60),
         GridColumn(u"基金编号", "l_fund_id", 60), GridColumn(u"基金代码", "VC_ORIGIN_ACCOUNT", 70),
         GridColumn(u"组合", "VC_ORIGIN_SUBACCOUNT", 70), GridColumn(u"账户模板序号", "L_ACCOUNT_TEMPLATE_ID", 85),
         GridColumn(u"默认券商编号", "VC_BROKER_NO", 85), GridColumn(u"默认交易通道", "VC_CHANNEL_NO", 85),
         GridColumn(u"账户状态", "C_ACCOUNT_STATUS", 60)});
    // Changes the displayed text only. Both keys name columns that RefreshAccounts selects.
    dbgAccount->model().setFieldTexts(
        {{QStringLiteral("c_default_flag"), flagText()}, {QStringLiteral("c_account_status"), statusText()}});
    dbgAccount->OnDblClick = reported([this] { dbgAccountDblClick(); });
    // itemClicked comes from the mouse, not from a change of the current item, so rebuilding the
    // tree in LoadGroupTree does not set off a reload of the accounts.
    connect(tvAccountGrp, &QTreeWidget::itemClicked, this, reported([this] { tvAccountGrpClick(); }));
    connect(tvAccountGrp, &QTreeWidget::itemDoubleClicked, this, reported([this] { tvAccountGrpDblClick(); }));
    const std::pair<QToolButton*, void (TAccountMngrForm::*)()> handlers[] = {
        {btnRefresh, &TAccountMngrForm::btnRefreshClick},
        {btnAddgrp, &TAccountMngrForm::btnAddgrpClick},
        {btnModifygrp, &TAccountMngrForm::btnModifygrpClick},
        {btnStopGrp, &TAccountMngrForm::btnStopGrpClick},
        {btnAdd, &TAccountMngrForm::btnAddClick},
        {btnModify, &TAccountMngrForm::btnModifyClick},
        {btnStop, &TAccountMngrForm::btnStopClick}};
    for (const auto& [clicked, handler] : handlers) {
        connect(clicked, &QToolButton::clicked, this, reported([this, handler] { (this->*handler)(); }));
    }
}

void TAccountMngrForm::FormShow() {
    TQMForm::FormShow();
    // The window is shown again whenever its tab comes up; it loads once.
    if (m_shown) {
        return;
    }
    // Set before the loading, so a load that ends in an exception is not repeated at the next
    // showing; btnRefresh still loads on demand.
    m_shown = true;
    LoadGroupTree();
    // An operator without any group gets an empty window: the group fields stay blank, the account
    // query stays closed and the account buttons are off.
    if (tvAccountGrp->topLevelItemCount() == 0) {
        EnableAccountButtons(false);
        return;
    }
    // Makes the first group the form's group, so fields and grid are filled without a click. It
    // does not touch the tree's own current item.
    setCurrentGroup(tvAccountGrp->topLevelItem(0));
    ShowGroupInfo();
    RefreshAccounts();
    EnableAccountButtons(true);
}

// A rights row with l_account_id 0 stands for the group itself, so a group without one for this
// operator is left out, even if the operator has rights to single accounts in it.
void TAccountMngrForm::LoadGroupTree() {
    const QString sql = QStringLiteral("select g.l_account_group_id, g.vc_account_group_code, g.vc_account_group_name "
                                       "from mavuaccountgroup g, mavuaccountrights r where "
                                       "g.c_account_group_status <> '1' and r.l_account_group_id = "
                                       "g.l_account_group_id and r.l_account_id = 0 and r.l_operator_no = %1 order by "
                                       "g.l_account_group_id")
                            .arg(GetLoginOperNo().toInt());
    // Runs before the tree is cleared, so the old nodes are still there if the select throws.
    const std::unique_ptr<TQMQuery> groups = ExecuteSQLQuery(sql);
    tvAccountGrp->clear();
    for (; !groups->Eof(); groups->Next()) {
        auto* node = new QTreeWidgetItem(
            tvAccountGrp, {groups->FieldByName(QStringLiteral("vc_account_group_code"))->AsString() + u' ' +
                           groups->FieldByName(QStringLiteral("vc_account_group_name"))->AsString()});
        // Must be stored before AddAccountNodes, which reads the group id back from the node.
        node->setData(0, kGroupIdRole, groups->FieldByName(QStringLiteral("l_account_group_id"))->AsInteger());
        // One more select per group while this result is still being read. That works because
        // ExecuteSQLQuery hands each caller a query object of its own.
        AddAccountNodes(node);
    }
    tvAccountGrp->expandAll();
}

// Adds the operator's accounts of status '0' below the group. Account nodes carry the group id as
// well as their own id, group nodes only the group id; the handlers tell the two kinds apart by
// whether a node has a parent.
void TAccountMngrForm::AddAccountNodes(QTreeWidgetItem* group) {
    const int groupId = group->data(0, kGroupIdRole).toInt();
    const std::unique_ptr<TQMQuery> accounts = ExecuteSQLQuery(
        QStringLiteral("select a.l_account_id, a.vc_account_code, a.vc_account_name from mavuaccount a, "
                       "mavuaccountrights r where a.l_account_group_id = %1 and a.c_account_status = '0' and "
                       "r.l_account_group_id = a.l_account_group_id and r.l_account_id = a.l_account_id and "
                       "r.l_operator_no = %2 order by a.l_account_id")
            .arg(groupId)
            .arg(GetLoginOperNo().toInt()));
    for (; !accounts->Eof(); accounts->Next()) {
        auto* node =
            new QTreeWidgetItem(group, {accounts->FieldByName(QStringLiteral("vc_account_code"))->AsString() + u' ' +
                                        accounts->FieldByName(QStringLiteral("vc_account_name"))->AsString()});
        node->setData(0, kGroupIdRole, groupId);
        node->setData(0, kAccountIdRole, accounts->FieldByName(QStringLiteral("l_account_id"))->AsInteger());
    }
}

// Expects a group node. The code is cut from the node's text at the first blank, "G01 Main" giving
// "G01", so it relies on group codes without blanks and on LoadGroupTree putting the code first.
void TAccountMngrForm::setCurrentGroup(const QTreeWidgetItem* groupNode) {
    CurrentGroupCode = SplitField(groupNode->text(0), 0, u' ');
    CurrentGroupId = groupNode->data(0, kGroupIdRole).toInt();
}

void TAccountMngrForm::ShowGroupInfo() {
    ExecuteSQL(QStringLiteral("select l_account_group_id, vc_account_group_code, vc_account_group_name, l_create_date "
                              "from mavuaccountgroup where l_account_group_id = %1 and c_account_group_status = '0'")
                   .arg(CurrentGroupId));
    // ExecuteSQL leaves its result in the shared query, so the fields are read here at once,
    // before another statement replaces it.
    const TQMQuery* query = SysPublicQuery();
    // A group that is gone or no longer of status '0' blanks all four fields, so the previous
    // group's values do not linger.
    const bool found = !query->IsEmpty();
    auto text = [&](const char* name) {
        return found ? query->FieldByName(QString::fromLatin1(name))->AsString() : QString();
    };
    lbledtGrpID->setText(text("l_account_group_id"));
    lbledtGrpCode->setText(text("vc_account_group_code"));
    lbledtName->setText(text("vc_account_group_name"));
    lbledtCreateDate->setText(text("l_create_date"));
}

// The fund table is an inner join on the fund code: an account whose vc_origin_account matches no
// fund is missing from the grid, though the tree still lists it, and a code found twice there
// gives two rows.
void TAccountMngrForm::RefreshAccounts() {
    const QString sql =
        QStringLiteral("select a.l_account_id, a.vc_account_code, a.vc_account_name, a.L_ACCOUNT_TEMPLATE_ID, "
                       "a.l_account_group_id, a.c_account_status, a.c_default_flag, f.l_fund_id, "
                       "a.vc_origin_account, a.vc_origin_subaccount, a.VC_BROKER_NO, a.VC_CHANNEL_NO from mavuaccount "
                       "a, mavuaccountgroup g, tfundinfo f, mavuaccountrights r where g.l_account_group_id = %1 and "
                       "a.l_account_group_id = g.l_account_group_id and a.vc_origin_account = f.vc_fund_code and "
                       "r.l_account_group_id = a.l_account_group_id and r.l_account_id = a.l_account_id and "
                       "r.l_operator_no = %2 and g.c_account_group_status = '0' and a.c_account_status = '0' order "
                       "by a.l_account_id")
            .arg(CurrentGroupId)
            .arg(GetLoginOperNo().toInt());
    // Logged before the query is opened, so a statement that fails is in the log too.
    WriteHostLog(5, QStringLiteral("[TAccountMngrForm.RefreshAccounts]刷新账户信息SQL") + sql);
    ReopenKeepingRow(qryAccount, sql);
    if (qryAccount->IsEmpty()) {
        // An empty result is closed, so "no accounts" can show up as a closed query;
        // accountListEmpty therefore tests for both.
        qryAccount->Close();
    }
}

// Reloads everything for the group already stored in CurrentGroupId. The rebuilt tree has lost its
// selection, but fields and grid stay with the same group.
void TAccountMngrForm::RefreshAll() {
    LoadGroupTree();
    ShowGroupInfo();
    RefreshAccounts();
}

// Active is tested first, so IsEmpty is not asked of a closed query.
bool TAccountMngrForm::accountListEmpty() const {
    return !qryAccount->Active() || qryAccount->IsEmpty();
}

// Needs an open query standing on a row; check accountListEmpty before calling it.
int TAccountMngrForm::currentAccountId() const {
    return qryAccount->FieldByName(QStringLiteral("l_account_id"))->AsInteger();
}

// Switches the three account commands only; refresh and the group commands are left alone. The
// state of btnModify also decides whether a double click in the grid does anything.
void TAccountMngrForm::EnableAccountButtons(bool enabled) {
    for (QToolButton* account : {btnAdd, btnModify, btnStop}) {
        account->setEnabled(enabled);
    }
}

// Walks the rows from the first until the id matches: with 11, 12 and 15, looking for 12 takes one
// step. An id that is not in the grid runs to the end of the rows.
void TAccountMngrForm::LocateAccount(int accountId) {
    if (accountListEmpty()) {
        return;
    }
    // Keeps the grid from following each step of the search; it has to be paired with
    // EnableControls below.
    qryAccount->DisableControls();
    qryAccount->First();
    while (!qryAccount->Eof() && currentAccountId() != accountId) {
        qryAccount->Next();
    }
    qryAccount->EnableControls();
}

void TAccountMngrForm::tvAccountGrpClick() {
    const QTreeWidgetItem* node = tvAccountGrp->currentItem();
    if (node == nullptr) {
        EnableAccountButtons(false);
        return;
    }
    // The tree has two levels, so an account's parent is its group and a node without a parent is
    // a group.
    const QTreeWidgetItem* groupNode = node->parent() ? node->parent() : node;
    setCurrentGroup(groupNode);
    ShowGroupInfo();
    RefreshAccounts();
    if (node->parent()) {
        // Only after RefreshAccounts, which has just loaded the rows to search. The node is still
        // valid, as neither call before it rebuilds the tree.
        LocateAccount(node->data(0, kAccountIdRole).toInt());
    }
    EnableAccountButtons(true);
}

void TAccountMngrForm::tvAccountGrpDblClick() {
    const QTreeWidgetItem* node = tvAccountGrp->currentItem();
    if (node == nullptr) {
        return;
    }
    // Brings group, fields and grid row in line with the node first, so the modify command that
    // follows starts from what was double-clicked.
    tvAccountGrpClick();
    if (node->parent()) {
        btnModifyClick();
    } else {
        btnModifygrpClick();
    }
}

// The grid's double click does not pass through the button, so its enabled state is checked here.
void TAccountMngrForm::dbgAccountDblClick() {
    if (btnModify->isEnabled()) {
        btnModifyClick();
    }
}

void TAccountMngrForm::btnRefreshClick() {
    RefreshAll();
}
