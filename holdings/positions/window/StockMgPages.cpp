// The pages of the security holdings window: toolbars, grids and their columns.
#include "holdings/positions/window/StockMg.h"

#include <algorithm>

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/StockOpInput.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/positions/dialogs/StockListTexts.h"
#include "holdings/positions/window/StockListColumns.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/IntDateTimeText.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PageGuide.h"
#include "platform/dataset/QMQuery.h"

using namespace stocktexts;

namespace {

// The page is only the first parent: Toolbar() moves the button into its panel afterwards.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    return Named(new QPushButton(caption, parent), name);
}

/// A small drop-down button with the style's combo arrow.
QToolButton* DropDown(QWidget* parent, const char* name) {
    auto* button = Named(new QToolButton(parent), name);
    button->setArrowType(Qt::DownArrow);
    return button;
}

TLayoutBtn* LayoutButton(QWidget* parent, const char* name) {
    auto* button = Named(new TLayoutBtn(parent), name);
    button->setText(QStringLiteral("布局设置"));
    return button;
}

/// A grid of the window: whole rows selected, title clicks sorting locally, even rows in (230, 230, 255).
TDBGridEh* Grid(QWidget* parent, const char* name, TQMQuery* query) {
    auto* grid = Named(new TDBGridEh(parent), name);
    // The grid is bound to its query here, but it gets its columns and field texts from the page
    // builder that asked for it.
    grid->setDataSet(query);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->SortLocal = true;
    grid->AutoSortMarking = true;
    grid->EvenRowColor = QColor(230, 230, 255);
    return grid;
}

/// The page's toolbar panel with its controls in order, then the grid under it.
/// Widens the operation-name column of `grid` to the longest name of a security operation code.
void FitOperationNames(TDBGridEh* grid) {
    // Call this after setColumns(), because it works on the columns the grid already has; columns
    // set later would bring their own widths back.
    QStringList names;
    FillStringsFromSQLDefault(QStringLiteral("select vc_busin_name from tbusinopflag where c_busin_type = '2'"), names,
                              u'|');
    QList<TColumnEh> columns = grid->Columns();
    // The widths are changed in a local list, so they reach the grid only through the setColumns()
    // call at the end.
    for (TColumnEh& column : columns) {
        // Column lists spell field names in mixed case, as in "L_DATE" beside "vc_fund_code",
        // hence the comparison without regard to case.
        if (column.FieldName.compare(u"VC_BUSIN_NAME", Qt::CaseInsensitive) != 0)
            continue;
        // The column only grows. With a width of 100, a name 130 pixels wide gives 130 + 16 = 146,
        // while one of 60 gives 76 and leaves 100. Names are trimmed so that padding doesn't
        // count, and an empty name list leaves the width as it is.
        for (const QString& name : names)
            column.Width = std::max(column.Width, grid->fontMetrics().horizontalAdvance(name.trimmed()) + 16);
    }
    grid->setColumns(columns);
}

// Controls appear from left to right in the order of the list, whatever the order in which they
// were created. The panel comes back without a place on the page; the caller has to add it to the
// page's layout.
QWidget* Toolbar(QWidget* page, const char* name, const QList<QWidget*>& controls) {
    auto* panel = Named(new QWidget(page), name);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls) {
        // The controls were created as children of the page; from here on they belong to the panel
        // and are destroyed with it.
        control->setParent(panel);
        row->addWidget(control);
    }
    // The stretch takes the spare width, which keeps the buttons packed at the left at their own
    // size.
    row->addStretch(1);
    return panel;
}

// Maps a field name to the function that turns its stored text into the displayed one. The keys
// are spelled like the field names in StockColumns(), so a field renamed there must be renamed
// here as well.
TFieldTexts StockTexts() {
    // One formatter serves all the money fields of the loop below with a 2 for AmountText; the
    // cost price has its own entry because it passes 4.
    const TFieldText amount = [](const QString& text, const TRowField&) { return AmountText(text, 2); };
    // A negative date is shown as an empty cell. Zero and positive values go to IntDateText, and
    // so does text that isn't a number, since toLongLong() turns it into 0.
    TFieldTexts texts{
        {QStringLiteral("l_date"),
         [](const QString& text, const TRowField&) { return text.toLongLong() < 0 ? QString() : IntDateText(text); }},
        {QStringLiteral("c_position_flag"),
         [](const QString& text, const TRowField& row) {
             // A flag that dictionary 40350 has no name for is shown as its raw code, so the cell
             // doesn't look empty when a value is there.
             const QString name = DictionaryText(40350)(text, row);
             return name.isEmpty() ? text : name;
         }},
        {QStringLiteral("en_cost_price"), [](const QString& text, const TRowField&) { return AmountText(text, 4); }}};
    for (const char* field : {"en_invest_cost", "en_fact_cost", "en_real_cost", "en_profit", "en_net_gain"})
        texts.insert(QString::fromLatin1(field), amount);
    return texts;
}

// The list gives the columns in their initial order. The five foreign identifiers (RIC, Bloomberg,
// CUSIP, SEDOL, ISIN) and the actual cost are defined but start hidden; quantities, prices and
// amounts are the columns given aligned(1).
QList<TColumnEh> StockColumns() {
    return {GridColumn(u"日期", "L_DATE", 80),
            GridColumn(u"@JJ@代码", "vc_fund_code", 70),
            GridColumn(u"@JJ@名称", "VC_FUND_NAME", 120),
            GridColumn(u"组合名称", "VC_COMBI_NAME", 100),
            GridColumn(u"市场", "VC_MARKET_NAME", 70),
            GridColumn(u"股东", "VC_STOCKHOLDER_ID", 80),
            GridColumn(u"席位", "VC_BIND_SEAT", 60),
            GridColumn(u"投资类型", "VC_ITEM_NAME", 70),
            GridColumn(u"证券代码", "VC_REPORT_CODE", 70),
            GridColumn(u"多空标志", "c_position_flag", 60),
            GridColumn(u"RIC", "VC_RIC_CODE", 80).hidden(),
            GridColumn(u"Bloomberg", "VC_BLOOMBERG_CODE", 80).hidden(),
            GridColumn(u"CUSIP", "VC_CUSIP_CODE", 80).hidden(),
            GridColumn(u"SEDOL", "VC_SEDOL_CODE", 80).hidden(),
            GridColumn(u"ISIN", "VC_INTERNATIONAL_CODE", 80).hidden(),
            GridColumn(u"证券名称", "VC_STOCK_NAME", 100),
            GridColumn(u"期初数量", "l_begin_amount", 80).aligned(1),
            GridColumn(u"当前数量", "L_CURRENT_AMOUNT", 80).aligned(1),
            GridColumn(u"可用数量", "L_USABLE_AMOUNT", 80).aligned(1),
            GridColumn(u"冻结数量", "L_FROZEN_AMOUNT", 70).aligned(1),
            GridColumn(u"解冻数量", "L_UNFROZEN_AMOUNT", 70).aligned(1),
            GridColumn(u"网上新股待上市数量", "l_uncirculated_amount", 120).aligned(1),
            GridColumn(u"网下新股待上市数量", "l_yjuncirculated_amount", 120).aligned(1),
            GridColumn(u"红股数量", "l_dividend_right_amount", 70).aligned(1),
            GridColumn(u"配股数量", "l_share_out", 70).aligned(1),
            GridColumn(u"质押数量", "en_imp", 70).aligned(1),
            GridColumn(u"分销额度", "l_distribution_limit_amount", 70).aligned(1),
            GridColumn(u"成本价", "en_cost_price", 80).aligned(1),
            GridColumn(u"成本", "en_invest_cost", 100).aligned(1),
            GridColumn(u"实际成本", "en_fact_cost", 100).aligned(1).hidden(),
            GridColumn(u"含费用成本", "en_real_cost", 100).aligned(1),
            GridColumn(u"收益", "en_profit", 100).aligned(1),
            GridColumn(u"含费用收益", "en_net_gain", 100).aligned(1),
            GridColumn(u"托管行", "vc_bank_name", 120)};
}

} // namespace

// Needs ts1 to exist already, as it is the parent of the controls and carries the page's layout.
// The members are plain pointers: the Qt parents own the objects, so nothing here is deleted by
// hand.
void TfrStockMg::BuildStockPage() {
    btnChange = Button(ts1, "btnChange", QStringLiteral("调整证券"));
    btnDown = DropDown(ts1, "btnDown");
    btnFrozen = Button(ts1, "btnFrozen", QStringLiteral("冻结解冻"));
    btnExchange = Button(ts1, "btnExchange", QStringLiteral("划转证券"));
    btnModifyCost = Button(ts1, "btnModifyCost", QStringLiteral("调整成本"));
    qmbtbtnProfit = Button(ts1, "qmbtbtnProfit", QStringLiteral("调整收益"));
    btn2 = Button(ts1, "btn2", QStringLiteral("内部上市"));
    btn1 = DropDown(ts1, "btn1");
    btnStockcodesMove = Button(ts1, "btnStockcodesMove", QStringLiteral("代码合并"));
    btnBatchMove = Button(ts1, "btnBatchMove", QStringLiteral("批量证券划转"));
    btnUsedMove = Button(ts1, "btnUsedMove", QStringLiteral("证券可用划转"));
    btnDownEnable = DropDown(ts1, "btnDownEnable");
    btnUsed = Button(ts1, "btnUsed", QStringLiteral("显示可用"));
    btn8 = Button(ts1, "btn8", QStringLiteral("查询"));
    btn9 = Button(ts1, "btn9", QStringLiteral("刷新"));
    btn10 = Button(ts1, "btn10", QStringLiteral("打印"));
    btn11 = Button(ts1, "btn11", QStringLiteral("导出"));
    lytbtnStock = LayoutButton(ts1, "lytbtnStock");
    btnPersonSet = Button(ts1, "btnPersonSet", QStringLiteral("个人参数"));
    // The menus hang on the window rather than on ts1, and their actions belong to the menus.
    pm2 = Named(new QMenu(this), "pm2");
    N4 = Named(pm2->addAction(QStringLiteral("调整证券成本")), "N4");
    N5 = Named(pm2->addAction(QStringLiteral("调整证券收益")), "N5");
    // The entry is created all the same, so N5 is a valid pointer, but the menu shows only the
    // cost adjustment.
    N5->setVisible(false);
    pm4 = Named(new QMenu(this), "pm4");
    f1 = Named(pm4->addAction(QStringLiteral("批量合并")), "f1");
    pm5 = Named(new QMenu(this), "pm5");
    mniReback = Named(pm5->addAction(QStringLiteral("证券可用划转回溯")), "mniReback");
    // This list, not the creation order above, decides where a button stands; a button left out of
    // it would stay a loose child of ts1 outside the toolbar.
    pnl1 = Toolbar(ts1, "pnl1",
                   {btnChange, btnDown, btnFrozen, btnExchange, btnModifyCost, qmbtbtnProfit, btn2, btn1,
                    btnStockcodesMove, btnBatchMove, btnUsedMove, btnDownEnable, btnUsed, btn8, btn9, btn10, btn11,
                    lytbtnStock, btnPersonSet});
    // The query is a child of the window, not of the page, and it is only created here: no SQL is
    // set or opened while the page is built.
    qryStock = Named(new TQMQuery(this), "qryStock");
    dbehStock = Grid(ts1, "dbehStock", qryStock);
    dbehStock->setColumns(StockColumns());
    dbehStock->model().setFieldTexts(StockTexts());
    // The page guide gets a panel of its own under the grid, so that it can be placed and sized
    // apart from the rows.
    pnlCurrent = Named(new QWidget(ts1), "pnlCurrent");
    pgd1 = Named(new TPageGuide(pnlCurrent), "pgd1");
    auto* guide = new QHBoxLayout(pnlCurrent);
    guide->setContentsMargins(0, 0, 0, 0);
    guide->addWidget(pgd1);
    auto* layout = new QVBoxLayout(ts1);
    layout->addWidget(pnl1);
    // Stretch factor 1 hands all spare height to the grid; the toolbar above and the page guide
    // below keep theirs.
    layout->addWidget(dbehStock, 1);
    layout->addWidget(pnlCurrent);
}

// Same build order as the stock page: buttons, toolbar, query, grid, layout. It needs ts2 to
// exist.
void TfrStockMg::BuildFrozenPage() {
    btn13 = Button(ts2, "btn13", QStringLiteral("查询"));
    btn14 = Button(ts2, "btn14", QStringLiteral("刷新"));
    btnCancelFz = Button(ts2, "btnCancelFz", QStringLiteral("取消冻结解冻"));
    btn15 = Button(ts2, "btn15", QStringLiteral("打印"));
    btn16 = Button(ts2, "btn16", QStringLiteral("导出"));
    lytbtnFZ = LayoutButton(ts2, "lytbtnFZ");
    pnl2 = Toolbar(ts2, "pnl2", {btn13, btn14, btnCancelFz, btn15, btn16, lytbtnFZ});
    qryFZ = Named(new TQMQuery(this), "qryFZ");
    dbehFZ = Grid(ts2, "dbehFZ", qryFZ);
    // Of the four grids built in these pages, only this one lets several rows be selected at once.
    dbehFZ->setMultiSelect(true);
    dbehFZ->setColumns(FrozenColumns());
    dbehFZ->model().setFieldTexts(FrozenTexts());
    auto* layout = new QVBoxLayout(ts2);
    layout->addWidget(pnl2);
    layout->addWidget(dbehFZ, 1);
}

// Builds the page that the review handlers work on: they read qryChk for its state and take the
// row's values from the current row of dbehChk, so the two must stay bound to each other.
void TfrStockMg::BuildCheckPage() {
    btn18 = Button(ts3, "btn18", QStringLiteral("查询"));
    btn19 = Button(ts3, "btn19", QStringLiteral("刷新"));
    btnCheck = Button(ts3, "btnCheck", QStringLiteral("复核通过"));
    btnRefuse = Button(ts3, "btnRefuse", QStringLiteral("复核拒绝"));
    btnDelete = Button(ts3, "btnDelete", QStringLiteral("删除"));
    btnModify = Button(ts3, "btnModify", QStringLiteral("修改"));
    btn20 = Button(ts3, "btn20", QStringLiteral("打印"));
    btn21 = Button(ts3, "btn21", QStringLiteral("导出"));
    lytbtnChk = LayoutButton(ts3, "lytbtnChk");
    pnl3 = Toolbar(ts3, "pnl3", {btn18, btn19, btnCheck, btnRefuse, btnDelete, btnModify, btn20, btn21, lytbtnChk});
    qryChk = Named(new TQMQuery(this), "qryChk");
    dbehChk = Grid(ts3, "dbehChk", qryChk);
    // The columns must be in place before FitOperationNames() runs, since that call widens the
    // existing operation-name column.
    dbehChk->setColumns(CheckColumns());
    FitOperationNames(dbehChk);
    dbehChk->model().setFieldTexts(CheckTexts());
    // The other three grids keep the ReadOnly setting they were created with; this one is
    // explicitly opened for editing.
    dbehChk->ReadOnly = false;
    // The menu offers to select all rows, invert the selection and clear it. How many rows are
    // ticked decides whether a review button handles one row or a whole set.
    pm3 = Named(new QMenu(this), "pm3");
    MenuItem1 = Named(pm3->addAction(QStringLiteral("全选")), "MenuItem1");
    N6 = Named(pm3->addAction(QStringLiteral("反选")), "N6");
    MenuItem2 = Named(pm3->addAction(QStringLiteral("撤消选择")), "MenuItem2");
    dbehChk->setPopupMenu(pm3);
    // The detail panel sits under the list without a stretch factor, so the grid takes the spare
    // height.
    pnl5 = Named(new QWidget(ts3), "pnl5");
    BuildDetailPanel();
    auto* layout = new QVBoxLayout(ts3);
    layout->addWidget(pnl3);
    layout->addWidget(dbehChk, 1);
    layout->addWidget(pnl5);
}

// qryOper, created here, is the list that btnDelClick() and CheckRowState(2) read; the review
// page's handlers use qryChk instead.
void TfrStockMg::BuildOperPage() {
    btn23 = Button(ts4, "btn23", QStringLiteral("查询"));
    btn24 = Button(ts4, "btn24", QStringLiteral("刷新"));
    btnDel = Button(ts4, "btnDel", QStringLiteral("删除"));
    btn25 = Button(ts4, "btn25", QStringLiteral("打印"));
    btn26 = Button(ts4, "btn26", QStringLiteral("导出"));
    lytbtnOper = LayoutButton(ts4, "lytbtnOper");
    qmbtnConfig = Button(ts4, "qmbtnConfig", QStringLiteral("个人参数"));
    pnl4 = Toolbar(ts4, "pnl4", {btn23, btn24, btnDel, btn25, btn26, lytbtnOper, qmbtnConfig});
    qryOper = Named(new TQMQuery(this), "qryOper");
    dbehOper = Grid(ts4, "dbehOper", qryOper);
    dbehOper->setColumns(OperColumns());
    // As on the review page, this follows setColumns() so that the widened column isn't replaced.
    FitOperationNames(dbehOper);
    dbehOper->model().setFieldTexts(OperTexts());
    auto* layout = new QVBoxLayout(ts4);
    layout->addWidget(pnl4);
    layout->addWidget(dbehOper, 1);
}

// Creates the sheets first, then fills them, then puts the tab widget into the window. The page
// builders use the sheet pointers as parents, so none of them may run before the loop.
void TfrStockMg::BuildPages() {
    pg1 = Named(new QTabWidget(this), "pg1");
    // Each entry holds the address of a member pointer, which lets the loop assign the member
    // itself. The order of the entries is the order of the tabs and doesn't follow the numbers in
    // the names: ts5 is at index 4, ts3 at 5 and ts4 at 6, so code that selects a tab by index
    // depends on this table.
    const std::pair<QWidget**, std::pair<const char*, QString>> sheets[] = {
        {&ts1, {"ts1", QStringLiteral("证券管理")}},
        {&ts2, {"ts2", QStringLiteral("证券冻结解冻查询")}},
        {&tsFutrue, {"tsFutrue", QStringLiteral("期货调整")}},
        {&ts6, {"ts6", QStringLiteral("同资金账号下证券批量划转")}},
        {&ts5, {"ts5", QStringLiteral("批量业务处理")}},
        {&ts3, {"ts3", QStringLiteral("证券管理复核")}},
        {&ts4, {"ts4", QStringLiteral("证券类操作查询")}},
        {&tsXGSG, {"tsXGSG", QStringLiteral("新股申购权益管理")}}};
    for (const auto& [sheet, named] : sheets) {
        *sheet = Named(new QWidget(pg1), named.first);
        // The sheet was assigned just above, so the member is already valid when the tab is added.
        pg1->addTab(*sheet, named.second);
    }
    BuildStockPage();
    BuildFrozenPage();
    BuildCheckPage();
    BuildOperPage();
    // The batch page consists of this one form, which fills the sheet to its edges because the
    // margins are zero.
    frmStockOpInput1 = Named(new TfrmStockOpInput(ts5), "frmStockOpInput1");
    auto* batchInput = new QVBoxLayout(ts5);
    batchInput->setContentsMargins(0, 0, 0, 0);
    batchInput->addWidget(frmStockOpInput1);
    // The tab widget is the window's only content and reaches its borders.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pg1);
}
