// The account pages of the fund structure window's account mode: a fund's accounts, an account's holdings and its
// stockholders, whose bindings pass to every combi of the account; and the fund account openers.
#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/comm/RunSQLOnQuery.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostInterface.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/PackageLog.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "structure/CombiMgnt.h"
#include "structure/accounts/AccountEdit.h"
#include "structure/accounts/AccountPagesSQL.h"
#include "structure/accounts/AccountRequests.h"

namespace {

void openQuery(TQMQuery* query, const QString& sql) {
    RunSQLOnQuery(*query, sql, 20, 0, 0, TSQLAction::Open);
}

TDBGridEh* newGrid(const char* name, QWidget* page, TQMQuery* query) {
    auto* grid = new TDBGridEh(page);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    query->setDatabaseName(GetMainDatabaseName());
    grid->setDataSet(query);
    return grid;
}

TFieldText amountText() {
    return [](const QString& text, const TRowField&) {
        return text.isEmpty() ? QString() : FormatAmount(false, text.toDouble());
    };
}

QString text(const TQMQuery* query, const char* field) {
    return query->FieldByName(QString::fromLatin1(field))->AsString();
}

} // namespace

void TfrmCombiMgnt::buildAccountPages() {
    if (dbgAccount) {
        return;
    }
    qryAccount = new TQMQuery(this);
    qryAccountCombi = new TQMQuery(this);
    qryAccountHolder = new TQMQuery(this);
    dbgAccount = newGrid("dbgAccount", tsAccount, qryAccount);
    auto* accounts = new QVBoxLayout(tsAccount);
    accounts->setContentsMargins(0, 0, 0, 0);
    accounts->addWidget(dbgAccount);

    auto* holders = new QWidget(tsAccountCombi);
    dbgAccountCombi = newGrid("dbgAccountCombi", tsAccountCombi, qryAccountCombi);
    dbgStockHolder = newGrid("dbgStockHolder", holders, qryAccountHolder);
    fmMarket = new TfmListFrame(holders);
    fmMarket->setObjectName(QStringLiteral("fmMarket"));
    fmMarket->SetCaption(QStringLiteral("交易市场:"));
    fmStockHolder = new TfmListFrame(holders);
    fmStockHolder->setObjectName(QStringLiteral("fmStockHolder"));
    fmStockHolder->SetCaption(QStringLiteral("股东代码:"));
    btnHoldAdd = NamedButton("btnHoldAdd", QStringLiteral("新增"), holders);
    btnHoldDel = NamedButton("btnHoldDel", QStringLiteral("删除"), holders);
    auto* pickers = new QHBoxLayout;
    pickers->addWidget(fmMarket);
    pickers->addWidget(fmStockHolder);
    pickers->addWidget(btnHoldAdd);
    pickers->addWidget(btnHoldDel);
    pickers->addStretch(1);
    auto* holderLayout = new QVBoxLayout(holders);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addLayout(pickers);
    holderLayout->addWidget(dbgStockHolder, 1);
    auto* split = new QSplitter(Qt::Vertical, tsAccountCombi);
    split->addWidget(dbgAccountCombi);
    split->addWidget(holders);
    auto* page = new QVBoxLayout(tsAccountCombi);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(split);

    const QString combiWord = GetCombiCaption();
    dbgAccount->setColumns(
        {GridColumn(u"资金账户序号", "L_ACCOUNT_ID", 80), GridColumn(u"基金", "L_FUND_ID").hidden(),
         GridColumn(u"资金账户名称", "VC_ACCOUNT_NAME", 120), GridColumn(u"分仓营业部", "VC_BRANCH_NAME", 120),
         GridColumn(u"资金账号", "VC_CAPITAL_ACCOUNT", 100), GridColumn(u"证券类别权限", "VC_STOCKTYPE_RIGHT", 100),
         GridColumn(u"允许投资的市场", "VC_PERMIT_MARKET", 100),
         GridColumn(u"允许的业务分类", "VC_PERMIT_BUSIN_CLASS", 100), GridColumn(u"备注", "VC_REMARKS", 120)});
    dbgAccountCombi->setColumns(
        {GridColumn(combiWord + QStringLiteral("序号"), "L_COMBI_ID", 70),
         GridColumn(combiWord + QStringLiteral("编号"), "VC_COMBI_NO", 80),
         GridColumn(combiWord + QStringLiteral("名称"), "VC_COMBI_NAME", 110),
         GridColumn(u"证券代码", "VC_REPORT_CODE", 80), GridColumn(u"证券名称", "VC_STOCK_NAME", 100),
         GridColumn(u"持仓数量", "L_CURRENT_AMOUNT", 90).aligned(1),
         GridColumn(u"市值", "EN_MARKET_VALUE", 110).aligned(1),
         GridColumn(u"本币市值(元)", "EN_LOCAL_VALUE", 100).aligned(1).hidden(),
         GridColumn(u"币种", "VC_CURRENCY_NO", 50), GridColumn(u"持仓类别", "C_POSITION_FLAG", 60),
         GridColumn(u"期初成本", "EN_BEGIN_COST", 110).aligned(1),
         GridColumn(u"本币期初成本", "EN_LOCAL_BEGIN_COST", 100).aligned(1).hidden(),
         GridColumn(u"市场", "VC_MARKET_NAME", 90)});
    dbgAccountCombi->model().setFieldTexts(
        {{QStringLiteral("l_current_amount"), amountText()},
         {QStringLiteral("en_market_value"), amountText()},
         {QStringLiteral("c_position_flag"), [](const QString& flag, const TRowField&) {
              return flag == u"1" ? QStringLiteral("多仓") : QStringLiteral("空仓");
          }}});
    dbgStockHolder->setColumns({GridColumn(u"资金账户序号", "L_ACCOUNT_ID", 80), GridColumn(u"市场", "C_MARKET_NO", 90),
                                GridColumn(u"股东代码", "VC_STOCKHOLDER_ID", 100),
                                GridColumn(u"股东名称", "VC_STOCKHOLDER_NAME", 140)});
    dbgStockHolder->model().setFieldTexts({{QStringLiteral("c_market_no"), MarketNameText()}});
    dbgAccount->OnGetCellParams = [this](int, int row, QFont&, QColor&, QColor& colour) {
        const TField* field = qryAccount->FindField(QStringLiteral("c_account_status"));
        if (field && qryAccount->RecordText(row + 1, field->Index()) == u"2") {
            colour = Qt::red;
        }
    };
    ShowSQLOnKey(dbgAccountCombi, qryAccountCombi);
    connect(btnHoldAdd, &QPushButton::clicked, this, reported([this] { btnHoldAddClick(); }));
    connect(btnHoldDel, &QPushButton::clicked, this, reported([this] { btnHoldDelClick(); }));
    fmMarket->setOnChange(reported([this] { fmMarketChange(); }));
}

void TfrmCombiMgnt::connectAccountPages() {
    actDelete = new QAction(QStringLiteral("删除资产单元/组合"), this);
    actDelete->setObjectName(QStringLiteral("actDelete"));
    actDelete->setShortcut(QKeySequence::Delete);
    actDelete->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    trvCombi->addAction(actDelete);
    actF5 = new QAction(this);
    actF5->setObjectName(QStringLiteral("actF5"));
    actF5->setShortcut(Qt::Key_F5);
    actF5->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(actF5);
    connect(actDelete, &QAction::triggered, this, reported([this] { actDeleteExecute(); }));
    connect(actF5, &QAction::triggered, this, reported([this] { actF5Execute(); }));
    for (QPushButton* button : {btnAccountDelete, btnAssetDelete, btnCombiDelete}) {
        connect(button, &QPushButton::clicked, actDelete, &QAction::trigger);
    }
    connect(btnAccountAdd, &QPushButton::clicked, this, reported([this] { btnAccountAddClick(); }));
    connect(btnAccountModify, &QPushButton::clicked, this, reported([this] { btnAccountModifyClick(); }));
}

void TfrmCombiMgnt::showFundAccounts() {
    buildAccountPages();
    pgcCombi->setCurrentWidget(tsAccount);
    LoadFundAccounts();
}

void TfrmCombiMgnt::showAccount(const RAccount& account) {
    buildAccountPages();
    pgcCombi->setCurrentWidget(tsAccountCombi);
    LoadAccountHoldings();
    LoadAccountHolders();
    const QString distribution =
        ExecuteSQL(QStringLiteral("select c_distribution from taccount where l_account_id = ") +
                   QString::number(account.AccountId))
            .toString()
            .trimmed();
    if (const std::optional<QString> markets = DistributionMarkets(distribution)) {
        QStringList items;
        for (const QString& market : markets->split(u',')) {
            items.append(market + u'|' + MarketInfoA(market).vc_market_name);
        }
        fmMarket->SetItems(items);
        m_holderListKind = *DistributionHolderListKind(distribution);
    }
    fmMarket->Refresh();
    offerStockholders();
}

void TfrmCombiMgnt::LoadFundAccounts() {
    openQuery(qryAccount, FundAccountsSQL(CurFundId));
}

void TfrmCombiMgnt::LoadAccountHoldings() {
    const QString sql = AccountHoldingsSQL(CurAccountId);
    WriteHostLog(0, QStringLiteral("qryAccountCombi.sql:") + sql);
    openQuery(qryAccountCombi, sql);
}

void TfrmCombiMgnt::LoadAccountHolders() {
    const QString sql = AccountHoldersSQL(CurAccountId);
    WriteHostLog(0, QStringLiteral("qryAccountCombi.sql:") + sql);
    openQuery(qryAccountHolder, sql);
}

void TfrmCombiMgnt::offerStockholders() {
    fmStockHolder->SetDataSource(
        [sql = StockholderPickerSQL(CurFundId, fmMarket->GetValue(), m_holderListKind)] { return SelectPairs(sql); });
    fmStockHolder->Refresh();
}

void TfrmCombiMgnt::fmMarketChange() {
    offerStockholders();
}

bool TfrmCombiMgnt::runHolderBlock(const QString& statement) {
    try {
        ExecuteSQLCmd(QStringLiteral("begin ") + statement +
                      QStringLiteral(" commit; exception when others then rollback; raise; end;"));
        return true;
    } catch (const MavuError& e) {
        ShowWarningBox(e.message() + u'\r' + statement);
        return false;
    }
}

void TfrmCombiMgnt::btnHoldAddClick() {
    const QTreeWidgetItem* node = trvCombi->currentItem();
    if (node == nullptr || NodeLevel(node) != m_levels.Account) {
        return;
    }
    const QString market = fmMarket->GetValue();
    const QString stockholder = fmStockHolder->GetValue();
    if (ExecuteSQL(AccountHolderCountSQL(CurAccountId, market, stockholder)).toInt() > 0) {
        ShowInfoBox(QStringLiteral("已存在当前记录!"));
        return;
    }
    const bool stored = runHolderBlock(InsertAccountHolderSQL(CurAccountId, market, stockholder));
    LoadAccountHolders();
    // A binding the database refused is not passed to the combis.
    if (stored) {
        SyncAccountStockholders(CurAccountId, market, true, stockholder);
    }
}

void TfrmCombiMgnt::btnHoldDelClick() {
    if (!qryAccountHolder->Active() || qryAccountHolder->IsEmpty() ||
        !AskYesNo(1, QStringLiteral("确定要删除该记录吗?"))) {
        return;
    }
    const QString account = text(qryAccountHolder, "L_ACCOUNT_ID");
    const QString market = text(qryAccountHolder, "C_MARKET_NO");
    const QString stockholder = text(qryAccountHolder, "VC_STOCKHOLDER_ID");
    const bool removed = runHolderBlock(DeleteAccountHolderSQL(account, market, stockholder));
    LoadAccountHolders();
    if (removed) {
        SyncAccountStockholders(account, market, false, stockholder);
    }
}

bool TfrmCombiMgnt::SyncAccountStockholders(const QString& accountId, const QString& marketNo, bool add,
                                            const QString& stockholderId) {
    const QString service = add ? QStringLiteral("svc_add_tdstkhd") : QStringLiteral("svc_del_tdstkhd");
    for (const auto combis = ExecuteSQLQuery(AccountCombisSQL(accountId)); !combis->Eof(); combis->Next()) {
        TqmPackage request;
        AddServiceRequestHead(request);
        request.Add(QStringLiteral("l_fund_id"), static_cast<int>(combis->Fields(0)->AsInteger()));
        request.Add(QStringLiteral("l_combi_id"), static_cast<int>(combis->Fields(1)->AsInteger()));
        request.Add(QStringLiteral("c_market_no"), marketNo);
        request.Add(QStringLiteral("vc_stockholder_id"), stockholderId);
        request.Add(QStringLiteral("c_default_status"), QStringLiteral("0"));
        WriteHostLog(0, QStringLiteral("sInParam:") + LoggedPackageText(request));
        QString reply;
        if (Tuxedo::CallService(service, request.GetText(), reply) < 0) {
            ShowWarningBox(windowTitle() + QStringLiteral("出错：") + reply);
            return false;
        }
    }
    return true;
}

void TfrmCombiMgnt::actF5Execute() {
    if (!mavu::host::HostInterface::IsHostFormActive() || !IsShowingInHost()) {
        return;
    }
    if (pgcCombi->currentWidget() == tsAccountCombi) {
        LoadAccountHoldings();
        LoadAccountHolders();
    } else if (pgcCombi->currentWidget() == tsAccount) {
        LoadFundAccounts();
    }
}

void TfrmCombiMgnt::btnAccountAddClick() {
    const QTreeWidgetItem* node = trvCombi->currentItem();
    if (node == nullptr || NodeLevel(node) != m_levels.Fund) {
        return;
    }
    QString id;
    if (EditFundAccount(this, TEditMode::Add, CurFundId, id) == 1) {
        refreshTo(m_levels.Account, id);
        SysSendMsg(QStringLiteral("tasset"), 0);
        SysSendMsg(QStringLiteral("tcombi"), 0);
    }
}

void TfrmCombiMgnt::btnAccountModifyClick() {
    const QTreeWidgetItem* node = trvCombi->currentItem();
    if (node == nullptr || NodeLevel(node) != m_levels.Account) {
        return;
    }
    QString id = CurAccountId;
    if (EditFundAccount(this, TEditMode::Modify, CurFundId, id) == 1) {
        refreshTo(m_levels.Account, id);
        SysSendMsg(QStringLiteral("tasset"), 0);
        SysSendMsg(QStringLiteral("tcombi"), 0);
    }
}
