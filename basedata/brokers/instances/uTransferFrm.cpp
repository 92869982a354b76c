/*
 * Builds the page's two holding grids, source above target, and reloads them whenever an account
 * group, account or instance box changes. Choosing a group refills the boxes that depend on it and
 * then calls the handlers a user's choice would call. Those handlers copy fund, combi and instance
 * ids into members and end in RefreshSourceHolding and RefreshTargetHolding, so the members must
 * be renewed before a reload. Both grids are reloaded together because the source query also
 * depends on whether the two sides share a combi. The source grid is the editable one; its ticks,
 * quantities and prices are changed in the dataset behind it.
 */
#include "basedata/brokers/instances/uTransferFrm.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "basedata/brokers/instances/HoldingsSQL.h"
#include "basedata/brokers/trading/TradeInstanceModel.h"
#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/sysmgr/GridCheckRoutines.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/ObjectLists.h"
#include "platform/memtable/Tabmem.h"

MAVU_REGISTER_FRAME(TTransferFrame)

namespace {

QToolButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* created = new QToolButton(parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setText(caption);
    return created;
}

TQmComboBox* combo(QWidget* parent, const char* name) {
    auto* created = new TQmComboBox(parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setMinimumWidth(160);
    return created;
}

/// A combo refilled with an empty first entry and `entries`; the entry whose key is `key` chosen when present.
void fill(TQmComboBox* box, const QStringList& entries, const QString& key = QString()) {
    // The empty entry takes index 0, so three entries give a box of four with the first real one
    // at index 1. It lets the user go back to no choice.
    box->SetItems(QStringList{QString()} + entries, -1);
    if (!key.isEmpty()) {
        box->SetItemIndex(box->FindRow(key, 0));
    }
}

/// Whether a combo shows an entry (the empty first entry counts as none).
bool chosen(const TQmComboBox* box) {
    // The test is on the shown text, so a cleared box and the empty first entry both count as no
    // choice.
    return !box->currentText().isEmpty();
}

// Text that is not a number gives 0, which the refresh methods read as no combi chosen.
int intColumn(const TQmComboBox* box, int column) {
    return box->ColumnText(column).toInt();
}

// Display texts shared by both grids: codes become names and quantities are formatted without
// decimals. The dataset keeps the raw values, which the transfer reads.
TFieldTexts listTexts() {
    return {{QStringLiteral("c_position_flag"),
             [](const QString& text, const TRowField&) { return PositionFlagName(text); }},
            {QStringLiteral("c_invest_type"),
             [](const QString& text, const TRowField&) { return qmGetDictName(40351, text); }},
            {QStringLiteral("l_basecombi_id"),
             [](const QString& text, const TRowField&) { return CombiA(text.toInt()).vc_combi_name; }},
            {QStringLiteral("l_current_amount"),
             [](const QString& text, const TRowField&) { return FormatAmount(text.toDouble(), 0); }}};
}

// Starts from the shared texts and adds those of the source grid. Quantity, price type and price
// to move depend on the row's tick, so an unticked row shows 0 or nothing even while its fields
// still hold a value.
TFieldTexts sourceTexts() {
    TFieldTexts texts = listTexts();
    // The tick reaches this lambda as text, so it is compared with "true" regardless of case.
    const auto ticked = [](const TRowField& row) {
        return row(QStringLiteral("c_check_flag")).compare(u"true", Qt::CaseInsensitive) == 0;
    };
    const auto quantity = [](const QString& text, const TRowField&) { return FormatAmount(text.toDouble(), 0); };
    texts.insert(QStringLiteral("l_enable_amount"), quantity);
    texts.insert(QStringLiteral("l_calc_amount"), quantity);
    texts.insert(QStringLiteral("l_move_amount"), [ticked](const QString& text, const TRowField& row) {
        return ticked(row) ? FormatAmount(text.toDouble(), 0) : QStringLiteral("0");
    });
    // The price type of an unticked row is hidden, not erased: the price menu writes it on
    // unticked rows too, and it takes effect when the row is ticked.
    texts.insert(QStringLiteral("vc_move_type"),
                 [ticked](const QString& text, const TRowField& row) { return ticked(row) ? text : QString(); });
    texts.insert(QStringLiteral("en_move_price"), [ticked](const QString& text, const TRowField& row) {
        return ticked(row) ? FormatAmount(text.toDouble(), 3) : QStringLiteral("0");
    });
    return texts;
}

} // namespace

TTransferFrame::TTransferFrame(QWidget* owner)
    : QFrame(owner), cbbAcountGroup(combo(this, "cbbAcountGroup")), cbbAcount(combo(this, "cbbAcount")),
      cbbInstanceId(combo(this, "cbbInstanceId")), qmbtbtnRefresh(button(this, "qmbtbtnRefresh", "刷新持仓")),
      qmbtbtnOk(button(this, "qmbtbtnOk", "划转")), fmstckcdLocate(new TfmWzStockCode(this)),
      dbgrdhHolding(new TDBGridEh(this)), cbbTagAcountGroup(combo(this, "cbbTagAcountGroup")),
      cbbTagAcount(combo(this, "cbbTagAcount")), cbbTargetInstanceId(combo(this, "cbbTargetInstanceId")),
      DBGridEh2(new TDBGridEh(this)), qmqryInfoTransfQuery(new TQMQuery(this)), qmqryInfoTagQuery(new TQMQuery(this)),
      pmTransfer(new QMenu(this)) {
    setObjectName(QStringLiteral("TransferFrame"));
    // These boxes show the entry text, while the id used in queries and in the transfer comes from
    // GetAsString. Don't read an instance id from currentText.
    cbbInstanceId->SetShownText(TQmComboBox::EntryText);
    cbbTargetInstanceId->SetShownText(TQmComboBox::EntryText);
    fmstckcdLocate->setObjectName(QStringLiteral("fmstckcdLocate"));
    fmstckcdLocate->SetCaption(QStringLiteral("定位证券:"));
    dbgrdhHolding->setObjectName(QStringLiteral("dbgrdhHolding"));
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    qmqryInfoTransfQuery->setObjectName(QStringLiteral("qmqryInfoTransfQuery"));
    qmqryInfoTagQuery->setObjectName(QStringLiteral("qmqryInfoTagQuery"));
    qmqryInfoTransfQuery->setDatabaseName(GetMainDatabaseName());
    qmqryInfoTagQuery->setDatabaseName(GetMainDatabaseName());
    // Declared as boolean before the first Open, because the row rules read the tick with
    // AsBoolean and the menu commands write it with setAsBoolean.
    qmqryInfoTransfQuery->AddField(QStringLiteral("c_check_flag"), ftBoolean);
    pmTransfer->setObjectName(QStringLiteral("pmTransfer"));
    mniSelectAll = pmTransfer->addAction(QStringLiteral("全选(Ctrl+A)"));
    mniSelect = pmTransfer->addAction(QStringLiteral("反选(Shift+A)"));
    pmTransfer->addSeparator();
    QMenu* priceTypes = pmTransfer->addMenu(QStringLiteral("设置划转价格类型"));
    mniSetPrice = priceTypes->addAction(QStringLiteral("指定价"));
    mniSetNewPrice = priceTypes->addAction(QStringLiteral("最新价"));
    layOut();
    setUpGrids();
    // Pairs each box with its handler. The activated signal comes from a user's choice and not
    // from a change made in code, so refilling a box runs no handler; methods that refill boxes
    // must call the dependent handlers themselves.
    const std::pair<TQmComboBox*, void (TTransferFrame::*)()> changes[] = {
        {cbbAcountGroup, &TTransferFrame::cbbAcountGroupChange},
        {cbbTagAcountGroup, &TTransferFrame::cbbTagAcountGroupChange},
        {cbbAcount, &TTransferFrame::cbbAcountChange},
        {cbbInstanceId, &TTransferFrame::cbbInstanceIdChange},
        {cbbTagAcount, &TTransferFrame::cbbTagAcountChange},
        {cbbTargetInstanceId, &TTransferFrame::cbbTargetInstanceIdChange}};
    for (const auto& [box, handler] : changes) {
        // The handler is copied by an init capture, since a structured binding cannot be captured
        // by its plain name before C++20 and the loop variable is gone when the signal arrives.
        connect(box, &QComboBox::activated, this, reported([this, handler = handler] { (this->*handler)(); }));
    }
    connect(qmbtbtnRefresh, &QToolButton::clicked, this, reported([this] { qmbtbtnRefreshClick(); }));
    connect(qmbtbtnOk, &QToolButton::clicked, this, reported([this] { qmbtbtnOkClick(); }));
    connect(mniSelectAll, &QAction::triggered, this, reported([this] { mniSelectAllClick(); }));
    connect(mniSelect, &QAction::triggered, this, reported([this] { mniSelectClick(); }));
    connect(mniSetPrice, &QAction::triggered, this, reported([this] { mniSetPriceClick(); }));
    connect(mniSetNewPrice, &QAction::triggered, this, reported([this] { mniSetNewPriceClick(); }));
    fmstckcdLocate->setOnValidate([this] { return fmstckcdLocateValidate(); });
    // Only the group boxes are filled at the start. Accounts, instances and both grids stay empty
    // until a group is chosen.
    RefreshAccountGroups();
    fmstckcdLocate->Refresh();
}

void TTransferFrame::layOut() {
    auto* layout = new QVBoxLayout(this);
    // Caption i goes to column 2 * i and its box to 2 * i + 1, so three pairs fill columns 0 to 5.
    // Further widgets start at column 6, and the stretch column must lie after the last of them.
    const auto row = [this](const char* const(&captions)[3], TQmComboBox* const(&boxes)[3]) {
        auto* line = new QGridLayout;
        for (int i = 0; i < 3; ++i) {
            line->addWidget(new QLabel(QString::fromUtf8(captions[i]), this), 0, 2 * i);
            line->addWidget(boxes[i], 0, 2 * i + 1);
        }
        return line;
    };
    QGridLayout* source = row({"源账户组:", "源 账 户:", "源交易实例:"}, {cbbAcountGroup, cbbAcount, cbbInstanceId});
    source->addWidget(qmbtbtnRefresh, 0, 6);
    source->addWidget(qmbtbtnOk, 0, 7);
    source->addWidget(fmstckcdLocate, 0, 8);
    source->setColumnStretch(9, 1);
    layout->addLayout(source);
    layout->addWidget(dbgrdhHolding, 3);
    QGridLayout* target =
        row({"目标账户组:", "目标账户:", "目标交易实例:"}, {cbbTagAcountGroup, cbbTagAcount, cbbTargetInstanceId});
    target->setColumnStretch(6, 1);
    layout->addLayout(target);
    layout->addWidget(DBGridEh2, 2);
}

void TTransferFrame::setUpGrids() {
    dbgrdhHolding->setDataSet(qmqryInfoTransfQuery);
    // The tick column toggles; the other editable cells get the frame's cell editor.
    dbgrdhHolding->ReadOnly = false;
    dbgrdhHolding->setPopupMenu(pmTransfer);
    // Positions matter: the tick column must stay first, because columns[0] gets the tick handler
    // below. Counting from 0, the quantity to move is column 13 and its price column 15, the
    // numbers in the names of their entry rules.
    QList<TColumnEh> columns = {GridColumn(u"选择", "c_check_flag", 40).checkboxes(),
                                GridColumn(u"证券代码", "VC_REPORT_CODE", 80),
                                GridColumn(u"证券名称", "VC_STOCK_NAME", 100),
                                GridColumn(u"交易市场", "VC_MARKET_NAME", 70),
                                GridColumn(u"账户代码", "VC_ACCOUNT_CODE", 70),
                                GridColumn(u"账户名称", "VC_ACCOUNT_NAME", 100),
                                GridColumn(u"组合名称", "L_BASECOMBI_ID", 90).hidden(),
                                GridColumn(u"股东代码", "VC_STOCKHOLDER_ID", 80),
                                GridColumn(u"席位代码", "VC_BIND_SEAT", 60),
                                GridColumn(u"多空标志", "C_POSITION_FLAG", 60),
                                GridColumn(u"当前数量", "L_CURRENT_AMOUNT", 80).aligned(1),
                                GridColumn(u"可划数量", "L_ENABLE_AMOUNT", 80).aligned(1),
                                GridColumn(u"计算数量", "L_CALC_AMOUNT", 70).aligned(1),
                                GridColumn(u"划转数量", "L_MOVE_AMOUNT", 80).aligned(1),
                                GridColumn(u"价格类型", "VC_MOVE_TYPE", 80),
                                GridColumn(u"划转价格", "EN_MOVE_PRICE", 80).aligned(1),
                                GridColumn(u"投资类型", "C_INVEST_TYPE", 70)};
    // Only the tick column is left to the grid's own editing. Quantity, price type and price go
    // through dbgrdhHoldingCellClick, so their entry rules cannot be bypassed by typing in the
    // grid.
    for (TColumnEh& column : columns) {
        column.ReadOnly = !column.Checkboxes;
    }
    columns[0].OnCheckClick = [this](int) { reportErrors([this] { blnfldInfoTransfQueryc_check_flagChange(); }); };
    dbgrdhHolding->setColumns(columns);
    dbgrdhHolding->model().setFieldTexts(sourceTexts());
    dbgrdhHolding->OnCellClick = [this](int column) {
        reportErrors([this, column] { dbgrdhHoldingCellClick(column); });
    };

    DBGridEh2->setDataSet(qmqryInfoTagQuery);
    DBGridEh2->setColumns(
        {GridColumn(u"证券代码", "VC_REPORT_CODE", 80), GridColumn(u"证券名称", "VC_STOCK_NAME", 100),
         GridColumn(u"账户代码", "VC_ACCOUNT_CODE", 70), GridColumn(u"账户名称", "VC_ACCOUNT_NAME", 100),
         GridColumn(u"交易市场", "VC_MARKET_NAME", 70), GridColumn(u"组合名称", "L_BASECOMBI_ID", 90).hidden(),
         GridColumn(u"股东代码", "VC_STOCKHOLDER_ID", 80), GridColumn(u"席位代码", "VC_BIND_SEAT", 60),
         GridColumn(u"多空标志", "C_POSITION_FLAG", 60), GridColumn(u"当前数量", "L_CURRENT_AMOUNT", 80).aligned(1),
         GridColumn(u"投资类型", "C_INVEST_TYPE", 70)});
    DBGridEh2->model().setFieldTexts(listTexts());
    DBGridEh2->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// Both boxes get the same entries from one query, so cbbAcountGroupChange can copy the source
// group's value to the target box.
void TTransferFrame::RefreshAccountGroups() {
    const QStringList groups = SelectEntries(TradingGroupsSQL(mavu::common::loginOperator()));
    fill(cbbAcountGroup, groups);
    fill(cbbTagAcountGroup, groups);
}

// The box is cleared before the group is tested, so accounts of an earlier group never remain when
// no group is chosen. Column 2 of the group entry holds the group id for the query.
void TTransferFrame::RefreshAccount() {
    cbbAcount->clear();
    if (!chosen(cbbAcountGroup)) {
        return;
    }
    const QString sql = TradingAccountsSQL(intColumn(cbbAcountGroup, 2), mavu::common::loginOperator());
    WriteHostLog(5, QStringLiteral("加载源账户组账户") + sql);
    fill(cbbAcount, SelectEntries(sql));
}

// Works as RefreshAccount does, with the target group's id and the target account box.
void TTransferFrame::RefreshTargetAccount() {
    cbbTagAcount->clear();
    if (!chosen(cbbTagAcountGroup)) {
        return;
    }
    const QString sql = TradingAccountsSQL(intColumn(cbbTagAcountGroup, 2), mavu::common::loginOperator());
    WriteHostLog(5, QStringLiteral("加载目标账户组账户") + sql);
    fill(cbbTagAcount, SelectEntries(sql));
}

// An empty group id leaves the current entries in place, unlike RefreshAccount, which clears its
// box first.
void TTransferFrame::RefreshInstance(const QString& groupId) {
    if (groupId.isEmpty()) {
        return;
    }
    const QString sql =
        TransferInstancesSQL(groupId.toInt(), GetDeptOperatorFilter(QStringLiteral("a.l_add_operator")));
    WriteHostLog(5, QStringLiteral("[TTransferFrame.RefreshInstance]刷新实例SQL: ") + sql);
    // The chosen instance's key is passed along, so a reload after a transfer keeps the selection
    // if the instance is still listed.
    fill(cbbInstanceId, SelectEntries(sql), cbbInstanceId->GetAsString());
}

// Uses the same query as the source side, so both instance boxes offer the same instances for the
// same group.
void TTransferFrame::RefreshTargetInstance(const QString& groupId) {
    if (groupId.isEmpty()) {
        return;
    }
    const QString sql =
        TransferInstancesSQL(groupId.toInt(), GetDeptOperatorFilter(QStringLiteral("a.l_add_operator")));
    WriteHostLog(5, QStringLiteral("[TTransferFrame.RefreshTargetInstance]刷新实例SQL: ") + sql);
    fill(cbbTargetInstanceId, SelectEntries(sql), cbbTargetInstanceId->GetAsString());
}

// Choosing a source group also sets the target group to it and reloads everything below both. The
// empty entry changes nothing.
void TTransferFrame::cbbAcountGroupChange() {
    if (!chosen(cbbAcountGroup)) {
        return;
    }
    RefreshInstance(cbbAcountGroup->ColumnText(2));
    // The target group is set before any account or instance handler runs, because groupsChosen in
    // those handlers stops with a message while the target group is empty.
    cbbTagAcountGroup->setValueAsString(cbbAcountGroup->GetAsString());
    cbbTagAcountGroupChange();
    RefreshAccount();
    cbbAcountChange();
    // Comes last because this handler renews m_sourceInstance; the reloads before it still use the
    // instance held from earlier, and this one settles the final lists.
    cbbInstanceIdChange();
}

// Boxes are refilled first and the handlers called after, so the target account and instance are
// read from the new entries. cbbTargetInstanceIdChange closes the sequence, as it renews
// m_targetInstance.
void TTransferFrame::cbbTagAcountGroupChange() {
    if (!chosen(cbbTagAcountGroup)) {
        return;
    }
    RefreshTargetInstance(cbbTagAcountGroup->ColumnText(2));
    RefreshTargetAccount();
    cbbTagAcountChange();
    cbbTargetInstanceIdChange();
}

// Checks the source before the target and shows one message at most. Each account and instance
// handler starts here, so the members stay untouched until both groups are set.
bool TTransferFrame::groupsChosen() {
    if (!chosen(cbbAcountGroup)) {
        ShowInfoBox(QStringLiteral("源账户组不允许为空，请选择源账户组！"));
        return false;
    }
    if (!chosen(cbbTagAcountGroup)) {
        ShowInfoBox(QStringLiteral("目标账户组不允许为空，请选择目标账户组！"));
        return false;
    }
    return true;
}

// Reads both sides at once, so the combi comparison in RefreshSourceHolding and the fund
// comparison in moveStock work on values taken at the same moment. Columns 3 and 4 of an account
// entry are fund and combi.
void TTransferFrame::takeAccounts() {
    m_sourceFund = intColumn(cbbAcount, 3);
    m_sourceCombi = intColumn(cbbAcount, 4);
    m_targetFund = intColumn(cbbTagAcount, 3);
    m_targetCombi = intColumn(cbbTagAcount, 4);
}

// Reloads both grids although only one account changed, because a new combi on either side can
// change the outcome of the sameCombi test for the source list.
void TTransferFrame::cbbAcountChange() {
    if (!groupsChosen()) {
        return;
    }
    takeAccounts();
    RefreshSourceHolding();
    RefreshTargetHolding();
}

void TTransferFrame::cbbTagAcountChange() {
    cbbAcountChange();
}

// The instance is stored before the reload, since RefreshSourceHolding takes it from
// m_sourceInstance and not from the box.
void TTransferFrame::cbbInstanceIdChange() {
    if (!groupsChosen()) {
        return;
    }
    takeAccounts();
    m_sourceInstance = cbbInstanceId->GetAsString();
    RefreshSourceHolding();
    RefreshTargetHolding();
}

void TTransferFrame::cbbTargetInstanceIdChange() {
    if (!groupsChosen()) {
        return;
    }
    takeAccounts();
    m_targetInstance = cbbTargetInstanceId->GetAsString();
    RefreshSourceHolding();
    RefreshTargetHolding();
}

// Lists the instance's holdings if an instance is chosen, otherwise those of the account's combi.
// With neither, the list is closed.
void TTransferFrame::RefreshSourceHolding() {
    if (m_sourceInstance.isEmpty() && m_sourceCombi == 0) {
        qmqryInfoTransfQuery->Close();
        return;
    }
    // Two sides without an account both have combi 0, which must not count as the same combi.
    // Combis 12 and 12 give true; 0 and 0 give false.
    const bool sameCombi = m_sourceCombi != 0 && m_sourceCombi == m_targetCombi;
    qmqryInfoTransfQuery->DisableControls();
    // A closed list has no position to keep; 0 stands for that and leads to row 1 below.
    const int row = qmqryInfoTransfQuery->Active() ? qmqryInfoTransfQuery->RecNo() : 0;
    if (!m_sourceInstance.isEmpty()) {
        RefreshInstanceHolding(m_sourceInstance.toInt(), sameCombi);
    } else {
        RefreshCombiHolding(m_sourceCombi, sameCombi);
    }
    // A freshly opened list has every row unticked: the ticks live only in the client dataset.
    if (!qmqryInfoTransfQuery->IsEmpty()) {
        // The old row number is kept only if the new list reaches it: row 7 stays 7 in a list of
        // 10, but becomes 1 in a list of 5. The position is by number, so another holding may be
        // on that row.
        qmqryInfoTransfQuery->setRecNo(row >= 1 && row <= qmqryInfoTransfQuery->RecordCount() ? row : 1);
    }
    qmqryInfoTransfQuery->EnableControls();
    // Runs after the controls are enabled again and closes a list that came back empty.
    dsTransferDataChange();
}

namespace {

// The SQL text is a list of lines that Add appends to, so it is cleared first; otherwise the new
// statement would follow the old one.
void reopen(TQMQuery* query, const QString& sql) {
    query->Close();
    query->SQL().Clear();
    query->SQL().Add(sql);
    query->Open();
}

} // namespace

// The group id and account key come from the boxes, the combi from the member, so takeAccounts
// must have run for the current account.
void TTransferFrame::RefreshInstanceHolding(int instanceId, bool sameCombi) {
    const TTransferSide side{intColumn(cbbAcountGroup, 2), cbbAcount->GetAsString(), m_sourceCombi};
    const QString sql = InstanceHoldingSQL(instanceId, side, sameCombi);
    WriteHostLog(5, QStringLiteral("[TfrmInstanceStockMng.RefreshInstanceHolding]刷实例持仓SQL:") + sql);
    reopen(qmqryInfoTransfQuery, sql);
}

void TTransferFrame::RefreshCombiHolding(int combiId, bool sameCombi) {
    const TTransferSide side{intColumn(cbbAcountGroup, 2), cbbAcount->GetAsString(), combiId};
    const QString sql = CombiHoldingSQL(side, sameCombi);
    WriteHostLog(5, QStringLiteral("[TfrmInstanceStockMng.RefreshCombiHolding]刷组合持仓SQL:") + sql);
    reopen(qmqryInfoTransfQuery, sql);
}

// Takes instance and combi in one query. With only an account chosen, the empty instance converts
// to 0. Unlike the source list, it does not restore the row position.
void TTransferFrame::RefreshTargetHolding() {
    if (m_targetInstance.isEmpty() && m_targetCombi == 0) {
        qmqryInfoTagQuery->Close();
        return;
    }
    const TTransferSide side{intColumn(cbbTagAcountGroup, 2), cbbTagAcount->GetAsString(), m_targetCombi};
    const QString sql = TargetHoldingSQL(m_targetInstance.toInt(), side);
    WriteHostLog(5, QStringLiteral("[TTransferFrame.RefreshTargetHolding]SQL:") + sql);
    qmqryInfoTagQuery->DisableControls();
    reopen(qmqryInfoTagQuery, sql);
    qmqryInfoTagQuery->EnableControls();
}

// Closes an open list without rows, so that a source list still active after a refresh has at
// least one row. Active is tested first, so a closed list is left alone.
void TTransferFrame::dsTransferDataChange() {
    if (qmqryInfoTransfQuery->Active() && qmqryInfoTransfQuery->IsEmpty()) {
        qmqryInfoTransfQuery->Close();
    }
}
