// The move of available cash: the roll-back of open moves, the history of moves and the transfer-group list.
#include <memory>

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "holdings/common/PacketFields.h"
#include "holdings/dialogs/AddMoveGroup.h"
#include "holdings/dialogs/MoveEnableAsset.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/Tuxedo.h"

namespace {

// Percent scale of the return rate: it is the highest rate accepted, the rate used when the text
// can't be parsed, and the divisor that turns a percentage into an amount.
constexpr double kFullRate = 100.0;

/// The move record columns of one table's moves of available cash.
QString moveSelect(const QString& table, const QString& extraColumns) {
    // Joins tasset twice, as `s` for the paying unit and `t` for the receiving one, so a move
    // shows only when both units and the paying fund are found. The text ends inside an open where
    // clause, so callers append conditions that start with " and". `extraColumns` must bring its
    // own leading comma. l_date and l_busin_no have to stay the first two columns, because
    // QueryMoveHistory sorts its union by position 1 and 2.
    return QStringLiteral("select a.l_date, a.l_busin_no, a.l_batch_no, a.l_fund_id, tf.vc_fund_name, a.l_asset_id, "
                          "s.vc_asset_name, a.l_target_fund, a.l_target_asset, t.vc_asset_name vc_asset_name_1, "
                          "a.vc_currency_no, a.en_occur_balance, a.l_operator_no, a.vc_memo, a.c_deal_flag, "
                          "a.l_return_date, a.c_return_deal_flag") +
           extraColumns + QStringLiteral(" from ") + table +
           QStringLiteral(" a, tasset s, tasset t, tfundinfo tf where a.l_asset_id = s.l_asset_id and "
                          "a.l_target_asset = t.l_asset_id and a.l_fund_id = tf.l_fund_id and "
                          "A.vc_busin_opflag = '181' and tf.c_market_type <> '1'");
}

QList<TColumnEh> moveColumns() {
    // The order is relied on by position: BuildBackPage and BuildHistoryPage both put the footer
    // sum on index 8, which is EN_OCCUR_BALANCE. A column inserted before it would move the sum to
    // the wrong column unless both callers change too.
    return {GridColumn(u"日期", "L_DATE", 80),
            GridColumn(u"业务序号", "L_BUSIN_NO", 70),
            GridColumn(u"批号", "L_BATCH_NO", 70),
            GridColumn(u"划出基金", "VC_FUND_NAME", 130),
            GridColumn(u"划出资产单元", "VC_ASSET_NAME", 130),
            GridColumn(u"划入基金", "L_TARGET_FUND", 70),
            GridColumn(u"划入资产单元", "VC_ASSET_NAME_1", 130),
            GridColumn(u"币种", "VC_CURRENCY_NO", 50),
            GridColumn(u"划转金额", "EN_OCCUR_BALANCE", 110).aligned(1),
            GridColumn(u"操作员", "L_OPERATOR_NO", 60),
            GridColumn(u"备注", "VC_MEMO", 120),
            GridColumn(u"处理标志", "C_DEAL_FLAG", 70),
            GridColumn(u"返还日期", "L_RETURN_DATE", 80),
            GridColumn(u"返还标志", "C_RETURN_DEAL_FLAG", 70)};
}

TFieldTexts moveTexts() {
    // Starts from the shared amount texts and adds the two flag columns. Only the displayed text
    // is mapped; the rows keep their codes, and a code other than 0 or 1 is shown as it is.
    TFieldTexts texts = MoveFieldTexts(
        {"en_occur_balance", "t_0cash_src", "t_1cash_src", "t_0cash_target", "t_1cash_target", "en_back_balance"});
    texts.insert(QStringLiteral("c_deal_flag"), [](const QString& text, const TRowField&) {
        return text == u"1" ? QStringLiteral("已处理") : text == u"0" ? QStringLiteral("未处理") : text;
    });
    texts.insert(QStringLiteral("c_return_deal_flag"), [](const QString& text, const TRowField&) {
        return text == u"1" ? QStringLiteral("已返还") : text == u"0" ? QStringLiteral("未返还") : text;
    });
    return texts;
}

// Works on a copy, so the caller has to store the result back, as in `columns[8] =
// footerSum(columns[8])`.
TColumnEh footerSum(TColumnEh column) {
    column.FooterValueType = fvtSum;
    column.FooterText = QStringLiteral("#,##0.00");
    return column;
}

// The mark passed to MarkRows follows the tick column, where zero means ticked: 0 ticks the rows,
// 1 clears them and -1 inverts them. The actions hold a plain pointer to the data set, which
// therefore has to live as long as the menu.
QMenu* markMenu(QWidget* parent, TQmDataSet* dataSet) {
    auto* menu = new QMenu(parent);
    menu->addAction(QStringLiteral("全部选中"), parent, [dataSet] { TfrmMoveEnableAsset::MarkRows(dataSet, 0); });
    menu->addAction(QStringLiteral("全部反选"), parent, [dataSet] { TfrmMoveEnableAsset::MarkRows(dataSet, -1); });
    menu->addAction(QStringLiteral("取消选中"), parent, [dataSet] { TfrmMoveEnableAsset::MarkRows(dataSet, 1); });
    return menu;
}

bool openMoves(TQMQuery* dataSet, const QString& sql, const QString& failure) {
    // Logged before the query is opened, so that a statement which fails can still be read in the
    // log.
    WriteHostLog(0, QStringLiteral("sSql:") + sql);
    return ReopenMoveQuery(dataSet, sql, failure);
}

// The grid only refers to the data set it is given. Columns are left to the caller, since the two
// pages that use this grid show different ones.
TDBGridEh* movesGrid(const char* name, TQMQuery* dataSet, QWidget* parent) {
    auto* view = new TDBGridEh(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setDataSet(dataSet);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->model().setFieldTexts(moveTexts());
    view->setFooterRowCount(1);
    return view;
}

TQMQuery* movesQuery(const char* name, QObject* parent) {
    auto* dataSet = new TQMQuery(parent);
    dataSet->setObjectName(QString::fromLatin1(name));
    dataSet->setDatabaseName(GetMainDatabaseName());
    return dataSet;
}

} // namespace

// Builds the roll-back tab and wires its events. addTab appends, so the order in which the Build
// methods run decides the tab index that pg1Change tests; this page has to end up at index 1.
void TfrmMoveEnableAsset::BuildBackPage() {
    ts2 = new QWidget(pg1);
    ts2->setObjectName(QStringLiteral("ts2"));
    cbbgroupback = new TQmComboBox(ts2);
    cbbgroupback->setObjectName(QStringLiteral("cbbgroupback"));
    fmFundBack = MovePicker("fmFundBack", QStringLiteral("基金:"), true, ts2);
    BackRate = new QLineEdit(QStringLiteral("100"), ts2);
    BackRate->setObjectName(QStringLiteral("BackRate"));
    qryCashBus = movesQuery("qryCashBus", this);
    dbehCashBus = movesGrid("dbehCashBus", qryCashBus, ts2);
    QList<TColumnEh> columns = moveColumns();
    // Done before the tick column is prepended; afterwards the moved amount sits at index 9.
    columns[8] = footerSum(columns[8]);
    TColumnEh choice = GridColumn(u"", "C_CHECK_BOXS", 30);
    choice.Checkboxes = true;
    // Zero is the ticked state, while LoadBackList selects the constant 1 for this column, so
    // every freshly loaded row starts unticked.
    choice.CheckedWhenZero = true;
    columns.prepend(choice);
    // These columns exist only on this page and match the extra columns LoadBackList adds to its
    // select. The last one is editable, and text typed there goes to SetBackBalance.
    columns << GridColumn(u"划出T+0可用", "T_0CASH_SRC", 100).aligned(1)
            << GridColumn(u"划出T+1可用", "T_1CASH_SRC", 100).aligned(1)
            << GridColumn(u"划入T+0可用", "T_0CASH_TARGET", 100).aligned(1)
            << GridColumn(u"划入T+1可用", "T_1CASH_TARGET", 100).aligned(1)
            << editedColumn(footerSum(GridColumn(u"归还金额", "EN_BACK_BALANCE", 110).aligned(1)), dbehCashBus,
                            &TfrmMoveEnableAsset::SetBackBalance);
    dbehCashBus->setColumns(columns);
    dbehCashBus->setPopupMenu(markMenu(this, qryCashBus));
    btnReback = NamedButton("btnReback", QStringLiteral("归还"), ts2);
    btnBackRefresh = NamedButton("btnBackRefresh", QStringLiteral("刷新"), ts2);
    btnBackCancel = NamedButton("btnBackCancel", QStringLiteral("取消"), ts2);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("划转组合:"), ts2));
    top->addWidget(cbbgroupback, 1);
    top->addWidget(fmFundBack, 2);
    top->addWidget(new QLabel(QStringLiteral("返还比例(%):"), ts2));
    top->addWidget(BackRate);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btnReback);
    bottom->addWidget(btnBackRefresh);
    bottom->addWidget(btnBackCancel);
    auto* layout = new QVBoxLayout(ts2);
    layout->addLayout(top);
    layout->addWidget(dbehCashBus, 1);
    layout->addLayout(bottom);
    pg1->addTab(ts2, QStringLiteral("资金可用划转手工归还"));
    connect(cbbgroupback, &TQmComboBox::activated, this, reported([this] { cbbgroupbackValidate(); }));
    fmFundBack->setOnChange([this] { reportErrors([this] { LoadBackList(); }); });
    // Runs when editing ends, not on each keystroke, because every accepted rate queries the
    // database and rebuilds the whole list.
    connect(BackRate, &QLineEdit::editingFinished, this, reported([this] { BackRateValidate(); }));
    connect(btnReback, &QPushButton::clicked, this, reported([this] { btnRebackClick(); }));
    connect(btnBackRefresh, &QPushButton::clicked, this, reported([this] { LoadBackList(); }));
    connect(btnBackCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Builds the history tab. The query runs on the button or on a click of either status box;
// choosing a fund only refills the asset unit picker.
void TfrmMoveEnableAsset::BuildHistoryPage() {
    ts3 = new QWidget(pg1);
    ts3->setObjectName(QStringLiteral("ts3"));
    dtpBegin = new TQmDateTimePicker(ts3);
    dtpBegin->setObjectName(QStringLiteral("dtpBegin"));
    dtpEnd = new TQmDateTimePicker(ts3);
    dtpEnd->setObjectName(QStringLiteral("dtpEnd"));
    fmFundHis = MovePicker("fmFundHis", QStringLiteral("基金:"), true, ts3);
    fmAssetHis = MovePicker("fmAssetHis", QStringLiteral("资产单元:"), true, ts3);
    chkNotBack = new QCheckBox(QStringLiteral("未归还"), ts3);
    chkNotBack->setObjectName(QStringLiteral("chkNotBack"));
    // Both boxes start ticked, so the first query covers returned and unreturned moves alike. The
    // handlers below listen to `clicked`, which setChecked does not emit, so setting the state in
    // code never starts a query.
    chkNotBack->setChecked(true);
    chkBacked = new QCheckBox(QStringLiteral("已经归还"), ts3);
    chkBacked->setObjectName(QStringLiteral("chkBacked"));
    chkBacked->setChecked(true);
    btnQuery = NamedButton("btnQuery", QStringLiteral("查询"), ts3);
    qryCashM = movesQuery("qryCashM", this);
    DBGridEh1 = movesGrid("DBGridEh1", qryCashM, ts3);
    QList<TColumnEh> columns = moveColumns();
    columns[8] = footerSum(columns[8]);
    DBGridEh1->setColumns(columns);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("开始日期:"), ts3));
    top->addWidget(dtpBegin);
    top->addWidget(new QLabel(QStringLiteral("结束日期:"), ts3));
    top->addWidget(dtpEnd);
    top->addWidget(fmFundHis, 1);
    top->addWidget(fmAssetHis, 1);
    top->addWidget(chkNotBack);
    top->addWidget(chkBacked);
    top->addWidget(btnQuery);
    auto* layout = new QVBoxLayout(ts3);
    layout->addLayout(top);
    layout->addWidget(DBGridEh1, 1);
    pg1->addTab(ts3, QStringLiteral("历史资金可用划转信息查询"));
    connect(btnQuery, &QPushButton::clicked, this, reported([this] { QueryMoveHistory(); }));
    connect(chkNotBack, &QCheckBox::clicked, this, reported([this] { QueryMoveHistory(); }));
    connect(chkBacked, &QCheckBox::clicked, this, reported([this] { QueryMoveHistory(); }));
    // The asset units offered depend on the chosen fund, so they are fetched again on each change
    // of fund.
    fmFundHis->setOnChange(
        [this] { reportErrors([this] { fmAssetHis->SetItems(MoveAssetItems(fmFundHis->GetValue())); }); });
}

// Builds the tab that lists the transfer groups. It also gives the outgoing cash grid its menu, so
// dbehCash and qryCash must already exist when this runs.
void TfrmMoveEnableAsset::BuildGroupPage() {
    MoveCombiSet = new QWidget(pg1);
    MoveCombiSet->setObjectName(QStringLiteral("MoveCombiSet"));
    cmbqry = movesQuery("cmbqry", this);
    mcdb = new TDBGridEh(MoveCombiSet);
    mcdb->setObjectName(QStringLiteral("mcdb"));
    mcdb->setDataSet(cmbqry);
    mcdb->setSelectionBehavior(QAbstractItemView::SelectRows);
    mcdb->setColumns({GridColumn(u"组合名称", "VC_GROUP_NAME", 140), GridColumn(u"划出基金代码", "VC_FUND_IDS", 120),
                      GridColumn(u"划出资产单元", "VC_MOVEOUT_ASSETIDS", 140),
                      GridColumn(u"划入基金代码", "L_TARGET_FUND", 90),
                      GridColumn(u"划入资产单元", "VC_MOVEIN_ASSETID", 100), GridColumn(u"币种", "VC_CURRENCY_NO", 60),
                      GridColumn(u"划转比例", "EN_MOVE_RATE", 90).aligned(1)});
    mcdb->model().setFieldTexts(MoveFieldTexts({}));
    btnNewGroup = NamedButton("btnNewGroup", QStringLiteral("新    建"), MoveCombiSet);
    btnModifyGroup = NamedButton("btnModifyGroup", QStringLiteral("修   改"), MoveCombiSet);
    btnDeleteGroup = NamedButton("btnDeleteGroup", QStringLiteral("删    除"), MoveCombiSet);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnNewGroup);
    buttons->addWidget(btnModifyGroup);
    buttons->addWidget(btnDeleteGroup);
    auto* layout = new QVBoxLayout(MoveCombiSet);
    layout->addWidget(mcdb, 1);
    layout->addLayout(buttons);
    pg1->addTab(MoveCombiSet, QStringLiteral("划转组合设置"));
    // Belongs to the outgoing cash grid on another page, not to the group list built here.
    dbehCash->setPopupMenu(markMenu(this, qryCash));
    connect(btnNewGroup, &QPushButton::clicked, this, reported([this] { NewGroup(); }));
    connect(btnModifyGroup, &QPushButton::clicked, this, reported([this] { ModifyGroup(); }));
    connect(btnDeleteGroup, &QPushButton::clicked, this, reported([this] { DeleteGroup(); }));
}

// Rebuilds the roll-back list in three steps: query the unreturned moves, set each row's return
// amount from the rate, then let FillBackEnable add the available cash. Each run starts from fresh
// rows, so ticks and amounts typed by hand are lost.
void TfrmMoveEnableAsset::LoadBackList() {
    bool ok = false;
    const double rate = BackRate->text().trimmed().toDouble(&ok);
    QString sql;
    try {
        // The constants create columns that the table does not have, so that the grid can edit
        // them and later steps can fill them. The tick starts at 1, which is unticked, and the
        // amounts start at 0.0.
        sql = moveSelect(QStringLiteral("tcashbusiness"),
                         QStringLiteral(", 1 c_check_boxs, 0.0 t_0cash_src, 0.0 t_1cash_src, 0.0 t_0cash_target, "
                                        "0.0 t_1cash_target, 0.0 en_back_balance")) +
              QStringLiteral(" and a.c_return_deal_flag = '0'") +
              finpubfunc::IdsCondition(QStringLiteral(" and a.l_fund_id in ( "), fmFundBack->GetValue());
        // The group's units and target fund narrow the list only while a group is chosen. The
        // paying fund is taken from the picker instead, so the user can still cut down the funds
        // of the group.
        if (!cbbgroupback->currentText().isEmpty()) {
            sql += finpubfunc::IdsCondition(QStringLiteral(" and a.l_asset_id in ("), BackGroupOutAssets) +
                   finpubfunc::IdsCondition(QStringLiteral(" and a.l_target_fund in ("), BackGroupTargetFund) +
                   finpubfunc::IdsCondition(QStringLiteral(" and a.l_target_asset in ("), BackGroupInAsset);
        }
        sql += QStringLiteral(" order by a.l_busin_no");
    } catch (const std::exception& error) {
        // A failure while the conditions are built ends here, before the query is reopened, so the
        // rows already listed stay.
        ShowInfoBox(QStringLiteral("查询回溯信息失败") + errorMessage(error));
        WriteHostLog(0, QStringLiteral("查询回溯信息失败") + errorMessage(error));
        return;
    }
    if (!openMoves(qryCashBus, sql, QStringLiteral("查询回溯信息失败"))) {
        return;
    }
    // The grid is detached while the loop moves through the rows, which avoids a redraw for each
    // step and each post.
    qryCashBus->DisableControls();
    // Record numbers start at 1, hence the inclusive upper bound.
    for (int recNo = 1; recNo <= qryCashBus->RecordCount(); ++recNo) {
        qryCashBus->setRecNo(recNo);
        qryCashBus->Edit();
        // With a rate of 40 and a move of 250,000 this gives 40 * 250,000 / 100 = 100,000. If the
        // rate text is not a number, the full amount is proposed.
        qryCashBus->FieldByName(QStringLiteral("EN_BACK_BALANCE"))
            ->setAsFloat((ok ? rate : kFullRate) *
                         qryCashBus->FieldByName(QStringLiteral("EN_OCCUR_BALANCE"))->AsFloat() / kFullRate);
        qryCashBus->Post();
    }
    qryCashBus->First();
    qryCashBus->EnableControls();
    // Asking for available cash goes through every unit the user may see, so it is skipped when
    // there is no row to fill.
    if (!qryCashBus->IsEmpty()) {
        FillBackEnable();
    }
}

// An empty box counts as 100. Both limits are accepted, so 0 and 100 pass while 100.5 is refused,
// and only an accepted rate reloads the list.
void TfrmMoveEnableAsset::BackRateValidate() {
    if (BackRate->text().trimmed().isEmpty()) {
        BackRate->setText(QStringLiteral("100"));
    }
    bool ok = false;
    const double rate = BackRate->text().trimmed().toDouble(&ok);
    if (!ok || rate < 0 || rate > kFullRate) {
        ShowInfoBox(QStringLiteral("返还比例必须是0.00至100之间!"));
        // The box gets a usable value back before the focus returns to it, so leaving it again
        // does not raise the same message.
        BackRate->setText(QStringLiteral("100.00"));
        BackRate->setFocus();
        return;
    }
    LoadBackList();
}

// Takes the text typed into the return amount of the current row. The amount must lie between zero
// and the amount moved; anything else is reported and stored as 0. For a move of 5,000, "1,200.50"
// is stored as 1200.5 and "6,000" becomes 0.
void TfrmMoveEnableAsset::SetBackBalance(const QString& text) {
    if (!qryCashBus->Active() || qryCashBus->IsEmpty()) {
        return;
    }
    bool ok = false;
    double amount = RemoveThousandSep(text).trimmed().toDouble(&ok);
    if (!ok || amount < 0 || amount > qryCashBus->FieldByName(QStringLiteral("EN_OCCUR_BALANCE"))->AsFloat()) {
        amount = 0;
        ShowInfoBox(QStringLiteral("输入数值不合法!"));
    }
    qryCashBus->Edit();
    qryCashBus->FieldByName(QStringLiteral("EN_BACK_BALANCE"))->setAsFloat(amount);
    qryCashBus->Post();
}

// Applies the chosen transfer group as a filter. With no group the four stored filters are cleared
// and all funds are offered again; with one they are taken from ReadGroup. Both ways end in
// LoadBackList, which reads the filters.
void TfrmMoveEnableAsset::cbbgroupbackValidate() {
    if (cbbgroupback->currentText().isEmpty()) {
        fmFundBack->SetItems(MoveFundItems());
        BackGroupFundIds.clear();
        BackGroupOutAssets.clear();
        BackGroupInAsset.clear();
        BackGroupTargetFund.clear();
        LoadBackList();
        return;
    }
    QStringList group;
    // When the group can't be read, the earlier filters and the current list are left as they
    // were.
    if (!ReadGroup(cbbgroupback->ColumnText(0), group)) {
        return;
    }
    // ReadGroup returns the parts by position, and at least five are needed here. Index 3 is not
    // used on this page, which is why the target fund comes from index 4.
    BackGroupFundIds = group[0];
    BackGroupOutAssets = group[1];
    BackGroupInAsset = group[2];
    BackGroupTargetFund = group[4];
    QStringList funds;
    for (const QString& item : MoveFundItems()) {
        // Items have the form "id|…", and the whole id is compared with the group's
        // comma-separated ids, so a group holding 112 does not let fund 12 through.
        if (BackGroupFundIds.split(u',').contains(item.section(u'|', 0, 0))) {
            funds.append(item);
        }
    }
    // The offer is narrowed to the group's funds before they are set as the value that
    // LoadBackList turns into its fund condition.
    fmFundBack->SetItems(funds);
    fmFundBack->SetValue(BackGroupFundIds);
    LoadBackList();
}

// Needs at least one ticked row and a confirmation before anything is sent. The list is reloaded
// on every path, even after a refusal, so the ticks are gone afterwards and returned moves drop
// out.
void TfrmMoveEnableAsset::btnRebackClick() {
    const int count = CountChecked(qryCashBus);
    if (count == 0) {
        ShowWarningBox(QStringLiteral("未选择回溯信息!"));
    } else if (AskYesNo(1, QStringLiteral("总共%1条回溯信息,是否回溯？").arg(count))) {
        SendEnableBack();
    }
    LoadBackList();
}

// Sends the ticked moves to the service in one packet. Success or failure is only shown to the
// user; the caller reloads the list either way.
void TfrmMoveEnableAsset::SendEnableBack() {
    TqmPackage packet;
    AddPacketIdentity(packet);
    packet.Add(QStringLiteral("l_operator_no"), GetLoginOperNo());
    // Only the values are returned, without names, so their order is part of the contract with
    // AddChosenRecords: business number, batch number, amount to return.
    const int records = AddChosenRecords(packet, qryCashBus, [this] {
        QStringList values;
        for (const char* field : {"L_BUSIN_NO", "L_BATCH_NO", "EN_BACK_BALANCE"}) {
            values.append(qryCashBus->FieldByName(QString::fromLatin1(field))->AsString());
        }
        return values;
    });
    // The count is known only once the records have been added, so it follows them in the packet.
    packet.Add(QStringLiteral("l_count"), records);
    // Marks the request as a return; the moves themselves are selected by 181 in moveSelect.
    packet.Add(QStringLiteral("vc_busin_opflag"), QStringLiteral("182"));
    // Written before the call, so the request can be found in the log even when the service fails.
    WriteHostLog(0, QStringLiteral("资金内部划转操作(回溯)传到后台的串:%1").arg(packet.GetText()));
    QString reply;
    // A negative result means failure, and the reply then carries the text shown to the user.
    if (Tuxedo::CallService(QStringLiteral("svc_MvEnCash"), packet.GetText(), reply) < 0) {
        ShowInfoBox(QStringLiteral("资金可用划转操作(回溯)!\r\n") + reply);
        return;
    }
    ShowInfoBox(QStringLiteral("资金可用划转操作(回溯)成功!"));
}

// Moves of the current business date are read from tcashbusiness and earlier ones from
// thiscashbusiness. A range that ends today and began three days ago reads both and joins them,
// one that ended yesterday reads only the second, and a range of today alone reads only the first.
void TfrmMoveEnableAsset::QueryMoveHistory() {
    const int begin = dtpBegin->DateInt();
    const int end = dtpEnd->DateInt();
    const int business = GetInitDate();
    // Neither date may lie after the business date. Together with the order check below, this
    // guarantees that at least one of the two tables is chosen further down.
    if (begin > business || end > business) {
        ShowInfoBox(QStringLiteral("开始日期或结束日期大于当前日期!!"));
        return;
    }
    if (end < begin) {
        ShowInfoBox(QStringLiteral("开始日期不能大于结束日期!!"));
        return;
    }
    QString conditions;
    try {
        conditions = finpubfunc::IdsCondition(QStringLiteral(" and a.l_fund_id in ("), fmFundHis->GetValue()) +
                     finpubfunc::IdsCondition(QStringLiteral(" and a.l_asset_id in ("), fmAssetHis->GetValue());
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("查询划转信息失败") + errorMessage(error));
        return;
    }
    // With both boxes ticked, flags other than 0 and 1 are still excluded. With neither ticked no
    // condition is added, so moves of any flag are returned.
    if (chkNotBack->isChecked() && chkBacked->isChecked()) {
        conditions += QStringLiteral(" and (a.c_return_deal_flag = '0' or a.c_return_deal_flag = '1') ");
    } else if (chkNotBack->isChecked()) {
        conditions += QStringLiteral(" and  a.c_return_deal_flag = '0' ");
    } else if (chkBacked->isChecked()) {
        conditions += QStringLiteral(" and a.c_return_deal_flag = '1' ");
    }
    conditions += QStringLiteral(" and a.l_date >= %1 and a.l_date <= %2").arg(begin).arg(end);
    QStringList parts;
    // Since the end can't be later than the business date, equality is enough to tell that today
    // is in the range.
    if (end == business) {
        parts.append(moveSelect(QStringLiteral("tcashbusiness"), QString()) + conditions);
    }
    if (begin < business) {
        parts.append(moveSelect(QStringLiteral("thiscashbusiness"), QString()) + conditions);
    }
    // The sort uses column positions because the table alias of a single select is not available
    // to the order by of a union. `union` also merges rows that are equal in every column.
    openMoves(qryCashM, parts.join(QStringLiteral(" union ")) + QStringLiteral(" order by 1, 2"),
              QStringLiteral("查询划转信息失败"));
}

// Lists only groups with status 1; DeleteGroup hides a group by setting 0. l_group_id is not shown
// in the grid, but ModifyGroup and DeleteGroup read it from the current row.
void TfrmMoveEnableAsset::OpenGroupList() {
    openMoves(cmbqry,
              QStringLiteral("select vc_group_name, l_group_id, vc_fund_ids, vc_moveout_assetids, l_target_fund, "
                             "vc_movein_assetid, vc_currency_no, en_move_rate from tmovegroups where c_status = '1' "
                             "order by l_group_id"),
              QStringLiteral("查询划转组合信息失败!"));
}

void TfrmMoveEnableAsset::NewGroup() {
    {
        // Mode "0" opens the dialog blank. The inner block destroys the dialog before the list is
        // read again, which happens however the dialog was closed.
        TFormAddMoveGroup dialog(this, QStringLiteral("0"), QString(), QString(), QString(), 0, QString(), QString(),
                                 QString(), QString());
        dialog.ShowModal();
    }
    OpenGroupList();
}

// Opens the dialog in mode "1" with the values of the current row, and does nothing when the list
// is closed or empty.
void TfrmMoveEnableAsset::ModifyGroup() {
    if (!cmbqry->Active() || cmbqry->IsEmpty()) {
        return;
    }
    const auto value = [this](const char* field) {
        return cmbqry->FieldByName(QString::fromLatin1(field))->AsString();
    };
    {
        // The receiving unit is passed before the paying units. Both are strings, so swapping them
        // would compile and exchange the two sides of the move.
        TFormAddMoveGroup dialog(this, QStringLiteral("1"), value("vc_group_name"), value("l_group_id"),
                                 value("vc_fund_ids"), value("l_target_fund").toInt(), value("vc_movein_assetid"),
                                 value("vc_moveout_assetids"), value("vc_currency_no"), value("en_move_rate"));
        dialog.ShowModal();
    }
    OpenGroupList();
}

// Deletes softly: the record stays in tmovegroups and only its status changes, which removes it
// from OpenGroupList.
void TfrmMoveEnableAsset::DeleteGroup() {
    if (!cmbqry->Active() || cmbqry->IsEmpty()) {
        return;
    }
    // The name and the id are read from the current row before the list is reopened, since
    // reopening changes the row they come from.
    const QString name = cmbqry->FieldByName(QStringLiteral("vc_group_name"))->AsString();
    if (!AskYesNo(1, QStringLiteral("确认要删除组合[") + name + QStringLiteral("]吗?"))) {
        return;
    }
    // The id is taken as an integer, so only a number can end up in the statement.
    const QString sql = QStringLiteral("update tmovegroups set c_status = '0' where l_group_id = ") +
                        QString::number(cmbqry->FieldByName(QStringLiteral("l_group_id"))->AsInteger());
    WriteHostLog(0, sql);
    try {
        ExecuteSQLCmd(sql, 20);
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("新增组合出错:") + errorMessage(error) + u'!');
    }
    OpenGroupList();
    // The group boxes on the move and roll-back pages may still offer the deleted group, so both
    // are refilled along with the list.
    LoadMoveGroups();
    LoadBackGroups();
}

// Refreshes what a tab needs when it is opened. The group boxes are refilled on each visit, so
// groups added or changed meanwhile appear there. The group list is opened only on the first
// visit, as its own buttons reload it after that. The history tab at index 2 waits for the user's
// query.
void TfrmMoveEnableAsset::pg1Change(int index) {
    if (index == 0) {
        LoadMoveGroups();
    } else if (index == 1) {
        LoadBackGroups();
    } else if (index == 3 && !cmbqry->Active()) {
        OpenGroupList();
    }
}
