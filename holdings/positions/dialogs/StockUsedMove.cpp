/*
 * Lets the user pick a source and a target holding place, shows the holdings of both, and edits
 * the quantity to move per source row. The pickers depend on each other: source fund, source combi
 * and stockholder lead to the source grid and the possible target funds, and target fund and
 * target combi lead to the target grid. Each handler reads the current values of the pickers
 * before it, so these values and the two queries are the shared state. Both grids are loaded
 * through GetUsedStockInfo, whose flag selects the query and the filters.
 */
#include "holdings/positions/dialogs/StockUsedMove.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/positions/dialogs/StockListTexts.h"
#include "holdings/positions/dialogs/StockOpDialog.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The column order matters: the handlers read l_combi_id as columnValue(2) of the combi pickers.
// The text ends after the alias a and a blank, so a where clause can be appended directly.
const QString kCombiColumns =
    QStringLiteral("select a.vc_combi_no, a.vc_combi_name, a.l_combi_id, a.c_combi_status from tcombi a ");

/// The holdings of a fund and combi with their usable quantity; the source grid's rows start unchecked at 0.00.
QString holdingSql(bool source, bool oneHolder, bool oneCode) {
    // Usable is current minus frozen plus unfrozen, with null counted as 0: 1000 - 300 + 100 gives
    // 800. The check mark and the quantity to move are constants of the select, not stored
    // columns, so each new query resets them.
    QString sql = QStringLiteral(
        "select '1' C_CHECK_BOXS, a.vc_stockholder_id VC_STOCKHOLDER_ID, b.vc_fund_code VC_FUND_CODE, "
        "b.vc_fund_name VC_FUND_NAME, c.vc_report_code VC_REPORT_CODE, c.vc_stock_name VC_STOCK_NAME, "
        "0.00 L_DIVIDE_AMOUNT, nvl(a.l_current_amount, 0) - nvl(a.l_frozen_amount, 0) + "
        "nvl(a.l_unfrozen_amount, 0) L_USABLE_AMOUNT, a.l_basecombi_id L_BASECOMBI_ID, d.vc_combi_name "
        "VC_COMBI_NAME, nvl(a.c_position_flag, '1') C_POSITION_FLAG, a.c_invest_type C_INVEST_TYPE, a.vc_bind_seat "
        "VC_BIND_SEAT, nvl(a.l_frozen_amount, 0) L_FROZEN_AMOUNT, nvl(a.l_unfrozen_amount, 0) L_UNFROZEN_AMOUNT, "
        "nvl(a.l_current_amount, 0) L_CURRENT_AMOUNT, a.l_fund_id L_FUND_ID, a.vc_inter_code VC_INTER_CODE, "
        "c.c_market_no C_MARKET_NO, c.c_stock_type C_STOCK_TYPE "
        "from tunitstock a, tfundinfo b, tstockinfo c, tcombi d "
        "where b.l_fund_id = a.l_fund_id and c.vc_inter_code = a.vc_inter_code and d.l_combi_id = a.l_basecombi_id "
        "and a.l_fund_id = :fund and a.l_basecombi_id = :combi");
    // Each flag that adds a placeholder needs its bind. GetUsedStockInfo adds :holder and :code
    // under the same conditions, and the two places have to change together.
    if (oneHolder) {
        sql += QStringLiteral(" and a.vc_stockholder_id = :holder");
    }
    if (source) {
        // The expression is repeated because a where clause cannot use the alias L_USABLE_AMOUNT.
        // The target query goes without this filter and so also lists positions that are frozen
        // entirely.
        sql += QStringLiteral(
            " and nvl(a.l_current_amount, 0) - nvl(a.l_frozen_amount, 0) + nvl(a.l_unfrozen_amount, 0) > 0");
    }
    if (oneCode) {
        sql += QStringLiteral(" and a.vc_inter_code = :code");
    }
    return sql + QStringLiteral(" order by c.vc_report_code, a.vc_stockholder_id, a.vc_bind_seat");
}

// One map serves both grids. It is keyed by field name, not by column position, so moving a column
// does no harm, and the entries for fields that only the source grid shows do not matter to the
// target grid.
TFieldTexts holdingTexts() {
    const auto amount = [](const QString& text, const TRowField&) { return FormatAmount(false, text.toDouble()); };
    return {{QStringLiteral("C_POSITION_FLAG"),
             [](const QString& text, const TRowField&) { return stocktexts::PositionFlagText(text); }},
            {QStringLiteral("C_INVEST_TYPE"),
             [](const QString& text, const TRowField&) { return DictionaryA(40351, text).vc_item_name; }},
            {QStringLiteral("L_DIVIDE_AMOUNT"), amount},
            {QStringLiteral("L_USABLE_AMOUNT"), amount},
            {QStringLiteral("L_FROZEN_AMOUNT"), amount},
            {QStringLiteral("L_UNFROZEN_AMOUNT"), amount},
            {QStringLiteral("L_CURRENT_AMOUNT"), amount}};
}

// The parent passed to the constructor owns the picker. The caption may still contain @JJ@ here;
// FormShow replaces it.
TfmFund* fundPicker(QWidget* parent, const char* name, const QString& caption) {
    auto* picker = Named(new TfmFund(parent), name);
    picker->SetCaption(caption);
    return picker;
}

TfmCombi* combiPicker(QWidget* parent, const char* name, const QString& caption) {
    auto* picker = Named(new TfmCombi(parent), name);
    picker->SetCaption(caption);
    return picker;
}

} // namespace

// The controls have to come first, because setUpGrids works on the queries, the grids and the
// popup menu that buildControls creates. The list of source funds is loaded later, in FormShow.
TfrmStockUsedMove::TfrmStockUsedMove(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("frmStockUsedMove"));
    setWindowTitle(QStringLiteral("证券可用内部划转"));
    buildControls();
    setUpGrids();
}

void TfrmStockUsedMove::buildControls() {
    fmfundS = fundPicker(this, "fmfundS", QStringLiteral("源@JJ@:"));
    fmSrcCombi = combiPicker(this, "fmSrcCombi", QStringLiteral("源组合:"));
    fmStockHolder = Named(new TfmListFrame(this), "fmStockHolder");
    fmStockHolder->SetCaption(QStringLiteral("股东代码:"));
    fmWzSC = Named(new TfmWzStockCode(this), "fmWzSC");
    fmWzSC->SetCaption(QStringLiteral("证券代码:"));
    // This exclusion is fixed for the life of the dialog. The types that are allowed change with
    // the source combi and are set in fmSrcCombiValidate.
    fmWzSC->SetStockTypeExcept(QStringLiteral("t,u,v,w,e,l,o,7,c,i,m"));
    fmFundT = fundPicker(this, "fmFundT", QStringLiteral("目标@JJ@:"));
    fmDesCombi = combiPicker(this, "fmDesCombi", QStringLiteral("目标组合:"));
    qrySource = Named(new TQMQuery(this), "qrySource");
    qryTarget = Named(new TQMQuery(this), "qryTarget");
    dbehSourceholder = Named(new TDBGridEh(this), "dbehSourceholder");
    dbehTargetholder = Named(new TDBGridEh(this), "dbehTargetholder");
    lytbtnStock = Named(new TLayoutBtn(this), "lytbtnStock");
    lytbtnStock->setText(QStringLiteral("布局设置"));
    lytbtnStock->HiddenFields = QStringLiteral("vc_currency_no|en_local_asset|vc_international_code|vc_ric_code|vc_"
                                               "sedol_code|vc_cusip_code|vc_bloomberg_code");
    btnMove = Named(new QPushButton(QStringLiteral("划转"), this), "btnMove");
    btnRefreash = Named(new QPushButton(QStringLiteral("刷新持仓"), this), "btnRefreash");
    btnClose = Named(new QPushButton(QStringLiteral("关闭"), this), "btnClose");
    pmSelect = Named(new QMenu(this), "pmSelect");

    auto* pickers = new QVBoxLayout;
    // The list order is the order on screen, and it follows the dependency: a picker's choices
    // come from those above it.
    for (QWidget* picker :
         std::initializer_list<QWidget*>{fmfundS, fmSrcCombi, fmStockHolder, fmWzSC, fmFundT, fmDesCombi}) {
        pickers->addWidget(picker);
    }
    pickers->addStretch(1);
    auto* source = new QGroupBox(QStringLiteral("源组合持仓"), this);
    (new QVBoxLayout(source))->addWidget(dbehSourceholder);
    auto* target = new QGroupBox(QStringLiteral("目标组合持仓信息"), this);
    (new QVBoxLayout(target))->addWidget(dbehTargetholder);
    auto* grids = new QVBoxLayout;
    // The stretch factors 3 and 2 share the height, so the source grid, where the work is done,
    // gets the larger part.
    grids->addWidget(source, 3);
    grids->addWidget(target, 2);
    auto* body = new QHBoxLayout;
    body->addLayout(pickers);
    body->addLayout(grids, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lytbtnStock);
    buttons->addStretch(1);
    for (QPushButton* button : {btnRefreash, btnMove, btnClose}) {
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    // Handlers are attached once all the controls exist, because they reach into each other's
    // pickers; fmSrcCombiValidate, for one, also sets up fmWzSC. Each of their returns is true, so
    // they serve to refill what depends on the picker and not to refuse an entry.
    fmfundS->setOnValidate([this] { return fmfundSValidate(); });
    fmSrcCombi->setOnValidate([this] { return fmSrcCombiValidate(); });
    fmStockHolder->setOnValidate([this] { return fmStockHolderValidate(); });
    fmFundT->setOnValidate([this] { return fmfundTValidate(); });
    fmDesCombi->setOnValidate([this] { return fmDesCombiChange(); });
    fmWzSC->setOnValidate([this] { return fmWzSCValidate(); });
    // Move and refresh go through reported, as their work can throw and an exception must not
    // leave a Qt slot. Closing only calls reject and is connected directly.
    connect(btnMove, &QPushButton::clicked, this, reported([this] { btnMoveClick(); }));
    connect(btnRefreash, &QPushButton::clicked, this, reported([this] { RefreashQuryHold(); }));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    AddCheckMenu(pmSelect, [this](int how) { SelectRows(how); });
}

void TfrmStockUsedMove::setUpGrids() {
    qrySource->setDatabaseName(GetMainDatabaseName());
    qryTarget->setDatabaseName(GetMainDatabaseName());
    dbehSourceholder->setDataSet(qrySource);
    // The grid as a whole has to be writable for the check boxes to react. The loop over the
    // columns below then locks everything else.
    dbehSourceholder->ReadOnly = false;
    dbehSourceholder->setPopupMenu(pmSelect);
    dbehSourceholder->setToolTip(QStringLiteral("双击划转数量框可编辑划转数量"));
    TColumnEh check = GridColumn(u"选择", "C_CHECK_BOXS", 40).checkboxes();
    // Reverses the usual meaning: "0" is checked and "1" is not. The source query delivers '1', so
    // rows start unselected; this flag and that constant have to change together.
    check.CheckedWhenZero = true;
    // The check column has to stay first, because GetUsedStockInfo locks and unlocks it as
    // column(0). The other columns may move, since editQuantity recognises the quantity by its
    // field name.
    QList<TColumnEh> columns = {check,
                                GridColumn(u"股东代码", "VC_STOCKHOLDER_ID", 80),
                                GridColumn(ReplaceFundWord(QStringLiteral("@JJ@代码")), "VC_FUND_CODE", 70),
                                GridColumn(ReplaceFundWord(QStringLiteral("@JJ@名称")), "VC_FUND_NAME", 100),
                                GridColumn(u"证券代码", "VC_REPORT_CODE", 70),
                                GridColumn(u"证券名称", "VC_STOCK_NAME", 90),
                                GridColumn(u"划分数量", "L_DIVIDE_AMOUNT", 90).aligned(1),
                                GridColumn(u"可用数量", "L_USABLE_AMOUNT", 90).aligned(1),
                                GridColumn(u"组合序号", "L_BASECOMBI_ID", 60),
                                GridColumn(u"组合名称", "VC_COMBI_NAME", 90),
                                GridColumn(u"多空标志", "C_POSITION_FLAG", 60),
                                GridColumn(u"投资类型", "C_INVEST_TYPE", 70),
                                GridColumn(u"席位", "VC_BIND_SEAT", 60),
                                GridColumn(u"冻结数量", "L_FROZEN_AMOUNT", 80).aligned(1),
                                GridColumn(u"解冻数量", "L_UNFROZEN_AMOUNT", 80).aligned(1),
                                GridColumn(u"当前数量", "L_CURRENT_AMOUNT", 80).aligned(1)};
    // This locks the quantity column too. Its value changes through the editor that a double click
    // opens, so that the typed text always passes through the dialog's own handler.
    for (TColumnEh& column : columns) {
        column.ReadOnly = !column.Checkboxes;
    }
    dbehSourceholder->setColumns(columns);
    dbehSourceholder->model().setFieldTexts(holdingTexts());
    dbehSourceholder->OnDblClick = [this] { reportErrors([this] { editQuantity(); }); };

    dbehTargetholder->setDataSet(qryTarget);
    // The target grid is for display: it has neither check boxes nor a quantity to move.
    dbehTargetholder->setColumns(
        {GridColumn(u"股东代码", "VC_STOCKHOLDER_ID", 80),
         GridColumn(ReplaceFundWord(QStringLiteral("@JJ@代码")), "VC_FUND_CODE", 70),
         GridColumn(ReplaceFundWord(QStringLiteral("@JJ@名称")), "VC_FUND_NAME", 100),
         GridColumn(u"组合序号", "L_BASECOMBI_ID", 60), GridColumn(u"组合名称", "VC_COMBI_NAME", 90),
         GridColumn(u"证券代码", "VC_REPORT_CODE", 70), GridColumn(u"证券名称", "VC_STOCK_NAME", 90),
         GridColumn(u"席位", "VC_BIND_SEAT", 60), GridColumn(u"当前数量", "L_CURRENT_AMOUNT", 80).aligned(1),
         GridColumn(u"冻结数量", "L_FROZEN_AMOUNT", 80).aligned(1),
         GridColumn(u"解冻数量", "L_UNFROZEN_AMOUNT", 80).aligned(1),
         GridColumn(u"可用数量", "L_USABLE_AMOUNT", 80).aligned(1)});
    dbehTargetholder->model().setFieldTexts(holdingTexts());
}

// The captions get their fund word first, then the source funds are loaded and the first is
// selected. Target funds are not loaded here, because they depend on the stockholder.
void TfrmStockUsedMove::FormShow() {
    TQMForm::FormShow();
    for (TfmBase* picker : std::initializer_list<TfmBase*>{fmfundS, fmFundT}) {
        picker->SetCaption(ReplaceFundWord(picker->GetCaption()));
    }
    // The rights helper returns a bare condition, which is why the text before it ends in "and"
    // and the ordering follows after it.
    fmfundS->SetItems(BoundRows(QStringLiteral("select l_fund_id, vc_fund_name from tfundinfo where c_fund_status in "
                                               "('1','2','3','4','6') and ") +
                                    qmFundRightLimitSQL(QStringLiteral("l_fund_id"), QStringLiteral("1")) +
                                    QStringLiteral(" order by l_fund_id"),
                                {}));
    ComboSelectFirst(fmfundS);
    // The grid has to be registered before the layouts are loaded, and its columns already exist
    // from the constructor. Only the source grid takes part in the layout settings.
    lytbtnStock->AddDBGridEh(dbehSourceholder, QStringLiteral("stockholddisplay"), QStringLiteral("stockMg"));
    lytbtnStock->LoadDefaultLayouts();
    lytbtnStock->SetActiveDBGridEh(dbehSourceholder);
}

// Offers only combis that have something to move. A combi whose single holding is 500 current, 500
// frozen and 0 unfrozen comes to 0 and is left out, as are combis of status '2' and those outside
// the user's rights.
bool TfrmStockUsedMove::fmfundSValidate() {
    fmSrcCombi->SetItems(BoundRows(
        kCombiColumns + QStringLiteral("where a.l_fund_id = :fund and a.c_combi_status <> '2' and ") +
            qmCombiRightLimitSQL(QStringLiteral("a.l_combi_id"), QStringLiteral("2")) +
            QStringLiteral(" and exists (select 1 from tunitstock b where b.l_fund_id = a.l_fund_id and "
                           "b.l_basecombi_id = a.l_combi_id and nvl(b.l_current_amount, 0) - nvl(b.l_frozen_amount, "
                           "0) + nvl(b.l_unfrozen_amount, 0) > 0) order by a.l_combi_id"),
        {{QStringLiteral("fund"), fmfundS->GetValue()}}));
    ComboSelectFirst(fmSrcCombi);
    return true;
}

// In tentruststockholder, -1 stands for any asset or any combi. For combi 12 of asset 3, rows with
// (3, 12), (3, -1) and (-1, -1) match, while (3, 15) does not. Several rows can name the same
// stockholder, hence the distinct.
bool TfrmStockUsedMove::fmSrcCombiValidate() {
    const QString combi = fmSrcCombi->columnValue(2);
    fmStockHolder->SetItems(BoundRows(
        QStringLiteral("select distinct a.vc_stockholder_id from tentruststockholder a, tcombi b where b.l_combi_id "
                       "= :combi and a.l_fund_id = :fund and a.l_asset_id in (b.l_asset_id, -1) and "
                       "a.l_basecombi_id in (b.l_combi_id, -1) order by a.vc_stockholder_id"),
        {{QStringLiteral("combi"), combi}, {QStringLiteral("fund"), fmfundS->GetValue()}}));
    ComboSelectFirst(fmStockHolder);
    // The stock types that may be entered depend on the source combi's rights, so they are renewed
    // with every change of combi.
    fmWzSC->SetStockTypeLimit(SplitChars(CombiA(combi.toInt()).vc_stocktype_right, QStringLiteral(",")));
    return true;
}

// An empty stockholder leaves the grids and the target list as they are. Otherwise the source
// holdings are reloaded and the target funds are narrowed to those that have the same stockholder,
// since the transfer stays within one stockholder code.
bool TfrmStockUsedMove::fmStockHolderValidate() {
    const QString holder = fmStockHolder->GetValue();
    if (holder.isEmpty()) {
        return true;
    }
    GetUsedStockInfo(fmfundS->GetValue(), fmSrcCombi->columnValue(2), holder, true);
    fmFundT->SetItems(BoundRows(
        QStringLiteral("select distinct a.l_fund_id, b.vc_fund_name from tentruststockholder a, tfundinfo b where "
                       "a.vc_stockholder_id = :holder and b.l_fund_id = a.l_fund_id and ") +
            qmFundRightLimitSQL(QStringLiteral("a.l_fund_id"), QStringLiteral("1")) +
            QStringLiteral(" order by a.l_fund_id"),
        {{QStringLiteral("holder"), holder}}));
    // The earlier target fund may not belong to the new stockholder, so the user has to choose
    // again.
    fmFundT->SetValue(QString());
    return true;
}

// Which target combis are offered depends on how the stockholder is assigned in the target fund:
// for the fund as a whole or for single combis.
bool TfrmStockUsedMove::fmfundTValidate() {
    const QString fund = fmFundT->GetValue();
    if (fund.isEmpty()) {
        return true;
    }
    const TSqlBinds binds = {{QStringLiteral("fund"), fund}, {QStringLiteral("holder"), fmStockHolder->GetValue()}};
    // A row with combi -1 assigns the stockholder to the whole fund, and every active combi within
    // the user's rights is offered. Without such a row, a stockholder assigned to combis 12 and 15
    // yields only those two.
    const bool fundLevel =
        BoundValue(QStringLiteral("select count(*) from tentruststockholder where l_fund_id = :fund and "
                                  "vc_stockholder_id = :holder and l_basecombi_id = -1"),
                   binds)
            .toInt() > 0;
    QString sql = kCombiColumns + QStringLiteral("where a.l_fund_id = :fund and a.c_combi_status <> '2' and ") +
                  qmCombiRightLimitSQL(QStringLiteral("a.l_combi_id"), QStringLiteral("2"));
    if (!fundLevel) {
        sql += QStringLiteral(" and a.l_combi_id in (select l_basecombi_id from tentruststockholder where l_fund_id = "
                              ":fund and vc_stockholder_id = :holder)");
    }
    sql += QStringLiteral(" order by a.l_combi_id");
    // Logged before the query runs, so the statement is on record even if it fails.
    WriteHostLog(5, QStringLiteral("查询目标组合:") + RenderBinds(sql, binds));
    // The statement contains :holder only in the narrower case, so the fund-wide case passes the
    // first bind alone. The fund therefore has to remain first in binds.
    fmDesCombi->SetItems(BoundRows(sql, fundLevel ? TSqlBinds{binds.front()} : binds));
    fmDesCombi->SetValue(QString());
    return true;
}

// Does nothing until a target fund is chosen. The stockholder is passed along, but the target
// query does not filter by it.
bool TfrmStockUsedMove::fmDesCombiChange() {
    if (!fmFundT->GetValue().isEmpty()) {
        GetUsedStockInfo(fmFundT->GetValue(), fmDesCombi->columnValue(2), fmStockHolder->GetValue(), false);
    }
    return true;
}

// The security code filters both grids, and clearing it brings back all securities. The target
// side is reloaded only when its fund and combi are both chosen.
bool TfrmStockUsedMove::fmWzSCValidate() {
    GetUsedStockInfo(fmfundS->GetValue(), fmSrcCombi->columnValue(2), fmStockHolder->GetValue(), true);
    if (!fmFundT->GetValue().isEmpty() && !fmDesCombi->GetValue().isEmpty()) {
        GetUsedStockInfo(fmFundT->GetValue(), fmDesCombi->columnValue(2), fmStockHolder->GetValue(), false);
    }
    return true;
}

// Common loader of both grids. For the source it restricts the rows to one stockholder and to
// usable quantities above 0; for the target it shows every stockholder of the combi. A chosen
// security code narrows either one.
void TfrmStockUsedMove::GetUsedStockInfo(const QString& fund, const QString& combi, const QString& holder,
                                         bool source) {
    const QString code = fmWzSC->GetInterCode();
    const QString sql = holdingSql(source, source, !code.isEmpty());
    TSqlBinds binds = {{QStringLiteral("fund"), fund}, {QStringLiteral("combi"), combi}};
    // These conditions mirror the flags passed to holdingSql, so that each placeholder in the
    // statement has its value and no bind is left over.
    if (source) {
        binds.push_back({QStringLiteral("holder"), holder});
    }
    if (!code.isEmpty()) {
        binds.push_back({QStringLiteral("code"), code});
    }
    TQMQuery* query = source ? qrySource : qryTarget;
    // A failed query is reported here and not thrown on, so the callers carry on;
    // fmStockHolderValidate, for example, still fills the target funds. The user sees the message,
    // while the log also gets the statement with its values.
    try {
        OpenBound(*query, sql, binds);
    } catch (const std::exception& error) {
        const QString what = source ? QStringLiteral("源组合持仓查询失败") : QStringLiteral("目标组合持仓查询失败");
        ShowErrorBox(what + errorMessage(error));
        WriteHostLog(0, what + QStringLiteral("!(StockUsedMove/GetUsedStockInfo)") + errorMessage(error) +
                            QStringLiteral(" The Sql is:") + RenderBinds(sql, binds));
        return;
    }
    // With no rows there is nothing to tick, so the check column is locked until a query returns
    // some. After a failed query this is not reached and the column keeps its previous state.
    if (source) {
        dbehSourceholder->model().column(0).ReadOnly = query->IsEmpty();
    }
}

// Reloads both grids with the current picker values. A side whose fund or combi is still empty is
// skipped, so the source can be refreshed before a target is chosen.
void TfrmStockUsedMove::RefreashQuryHold() {
    for (const bool source : {true, false}) {
        const QString fund = source ? fmfundS->GetValue() : fmFundT->GetValue();
        const QString combi = source ? fmSrcCombi->columnValue(2) : fmDesCombi->columnValue(2);
        if (fund.isEmpty() || combi.isEmpty()) {
            continue;
        }
        // The try block sits inside the loop so that an error on the source side does not keep the
        // target side from being refreshed.
        try {
            GetUsedStockInfo(fund, combi, fmStockHolder->GetValue(), source);
        } catch (const std::exception& error) {
            ShowErrorBox(QStringLiteral("刷新源组合持仓查询失败") + errorMessage(error));
            WriteHostLog(0, QStringLiteral("刷新源组合持仓查询失败!(StockUsedMove/RefreashQuryHold)") +
                                errorMessage(error));
        }
    }
}

// Places a line edit over the current cell. It opens only when there are rows and the double click
// hit the quantity column; in other cells it has no effect.
void TfrmStockUsedMove::editQuantity() {
    const QModelIndex current = dbehSourceholder->currentIndex();
    if (qrySource->IsEmpty() || !current.isValid() ||
        dbehSourceholder->Columns().value(current.column()).FieldName != u"L_DIVIDE_AMOUNT") {
        return;
    }
    // The viewport is the parent because visualRect returns viewport coordinates; with the grid
    // itself as parent, the edit would be shifted by headers and frame.
    auto* entry = new QLineEdit(rowText("L_DIVIDE_AMOUNT"), dbehSourceholder->viewport());
    connect(entry, &QLineEdit::editingFinished, this, [this, entry] {
        // Enter and the loss of focus both emit editingFinished, and hiding or deleting the edit
        // can cause the second. Disconnecting first makes sure the quantity is processed once.
        QObject::disconnect(entry, &QLineEdit::editingFinished, nullptr, nullptr);
        const QString text = entry->text();
        // The edit is still emitting its signal at this point, so it must not be deleted directly;
        // deleteLater waits for the event loop. The text was copied beforehand.
        entry->deleteLater();
        reportErrors([this, &text] { dbehSourceholderColumns7UpdateData(text); });
    });
    entry->setGeometry(dbehSourceholder->visualRect(current));
    entry->show();
    // The edit needs the focus for typing, and also for closing: a click elsewhere ends the entry
    // only through the loss of focus.
    entry->setFocus();
}
