/*
 * Shows the instance holdings as a paged grid and opens the dialogs that adjust position, cost or
 * profit of the current row. A query turns the dialog's condition string into SQL text once and
 * stores it; RefreshData then appends that text to the base statement on every load, so paging and
 * refreshing keep the same filter. Toolbar handlers pass the current row to the dialogs as
 * '|'-joined values whose order is fixed by the field lists near the top. After an adjustment
 * dialog closes, the page guide is reset and the list is read again.
 */
#include "basedata/brokers/instances/HoldingAdjustfrm.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "basedata/brokers/instances/AdjustInvest.h"
#include "basedata/brokers/instances/HoldingsSQL.h"
#include "basedata/brokers/instances/adjustBenefit.h"
#include "basedata/brokers/instances/uAdjustStock.h"
#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/sysmgr/GridCheckRoutines.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PageGuide.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

MAVU_REGISTER_FRAME(THoldingAdjustframe)

namespace {

// The button belongs to its Qt parent and is deleted with it.
QToolButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* created = new QToolButton(parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setText(caption);
    return created;
}

// Works on its own copy of the column and returns it, so it can wrap a GridColumn call inside the
// list.
TColumnEh footed(TColumnEh column, TFooterValueType type, const QString& text = QString()) {
    column.FooterValueType = type;
    column.FooterText = text;
    return column;
}

// The field names must match the column names and aliases selected by HoldingListSQL. A column
// renamed there has to be renamed here and in the field lists below.
QList<TColumnEh> holdingColumns() {
    const QString amount = QStringLiteral("#,##0.00");
    return {footed(GridColumn(u"实例序号", "L_INSTANCE_ID", 60), fvtCount, QStringLiteral("共#条")),
            GridColumn(u"实例编号", "VC_INSTANCE_NO", 80),
            GridColumn(u"套利类型", "COMBI_TYPE", 80),
            GridColumn(u"证券代码", "VC_REPORT_CODE", 80),
            GridColumn(u"证券名称", "VC_STOCK_NAME", 100),
            GridColumn(u"交易市场", "VC_MARKET_NAME", 70),
            GridColumn(u"多空标志", "POSITION_FLAG", 60),
            GridColumn(u"投资类型", "VC_INVEST_NAME", 70),
            footed(GridColumn(u"当前数量", "L_CURRENT_AMOUNT", 80).aligned(1), fvtSum, QStringLiteral("#,##0")),
            footed(GridColumn(u"可调数量", "MOVEENABLEAMOUNT", 80).aligned(1), fvtSum, QStringLiteral("#,##0")),
            footed(GridColumn(u"期初数量", "L_BEGIN_AMOUNT", 80).aligned(1), fvtSum, QStringLiteral("#,##0")),
            GridColumn(u"账户组代码", "VC_ACCOUNT_GROUP_CODE", 80),
            GridColumn(u"账户组名称", "VC_ACCOUNT_GROUP_NAME", 100),
            GridColumn(u"账户代码", "VC_ACCOUNT_CODE", 70),
            GridColumn(u"账户名称", "VC_ACCOUNT_NAME", 100),
            GridColumn(u"股东代码", "VC_STOCKHOLDER_ID", 80),
            GridColumn(u"席位代码", "VC_BIND_SEAT", 60),
            footed(GridColumn(u"成本", "TOTALCB", 100).aligned(1), fvtSum, amount),
            footed(GridColumn(u"收益", "YSXSY", 100).aligned(1), fvtSum, amount)};
}

// Formats cells for display only; rowParams reads the field values themselves. The statement
// selects the position flag twice for this reason: position_flag is shown as a name, while
// c_position_flag keeps the code that goes to the dialogs.
TFieldTexts holdingTexts() {
    // Text that is not a number converts to 0, so a blank quantity shows as "0" and a blank amount
    // as "0.00". With two decimals 12345.678 shows as "12,345.68".
    const auto quantity = [](const QString& text, const TRowField&) { return FormatAmount(text.toDouble(), 0); };
    const auto amount = [](const QString& text, const TRowField&) { return FormatAmount(text.toDouble(), 2); };
    return {
        {QStringLiteral("position_flag"), [](const QString& text, const TRowField&) { return PositionFlagName(text); }},
        {QStringLiteral("l_current_amount"), quantity},
        {QStringLiteral("moveenableamount"), quantity},
        {QStringLiteral("l_begin_amount"), quantity},
        {QStringLiteral("totalcb"), amount},
        {QStringLiteral("ysxsy"), amount}};
}

// Defines the parameter string of the position dialog by order. The first nine names, up to
// c_position_flag, identify the holding and are reused by costFields and profitFields, so
// inserting a name among them shifts the other two strings as well.
const QStringList kPositionFields = {QStringLiteral("l_fund_id"),
                                     QStringLiteral("l_basecombi_id"),
                                     QStringLiteral("l_account_group_id"),
                                     QStringLiteral("l_account_id"),
                                     QStringLiteral("l_instance_id"),
                                     QStringLiteral("vc_inter_code"),
                                     QStringLiteral("vc_stockholder_id"),
                                     QStringLiteral("vc_bind_seat"),
                                     QStringLiteral("c_position_flag"),
                                     QStringLiteral("l_current_amount"),
                                     QStringLiteral("moveEnableAmount"),
                                     QStringLiteral("l_sale_amount"),
                                     QStringLiteral("CB"),
                                     QStringLiteral("YSXSY"),
                                     QStringLiteral("c_invest_type")};

// Gives twelve names: the nine identifying ones, then the investment type at index 9, the total
// cost at 10 and the current quantity at 11.
QStringList costFields() {
    QStringList fields = kPositionFields.mid(0, 9);
    fields << QStringLiteral("c_invest_type") << QStringLiteral("TotalCB") << QStringLiteral("l_current_amount");
    return fields;
}

QStringList profitFields() {
    // Takes the first ten cost fields, the nine identifying ones and the investment type, so the
    // profit lands at index 10, where the cost string has the total cost.
    QStringList fields = costFields().mid(0, 10);
    fields << QStringLiteral("YSXSY");
    return fields;
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. The print helper
// receives the grid pointer, so dbgrdhInstanceHolding has to stay declared before
// prntdbgrdhAdjustHold.
THoldingAdjustframe::THoldingAdjustframe(QWidget* owner)
    : QFrame(owner), qmbtbtnRefresh(button(this, "qmbtbtnRefresh", "刷新")),
      qmbtbtnQuery(button(this, "qmbtbtnQuery", "查询")),
      qmbtbtnAdjustStock(button(this, "qmbtbtnAdjustStock", "调整持仓")),
      qmbtbtnAdjustInvest(button(this, "qmbtbtnAdjustInvest", "调整成本")),
      qmbtbtnProfit(button(this, "qmbtbtnProfit", "调整收益")), lytbtnAdjustHold(new TLayoutBtn(this)),
      qmbtbtnPrint(button(this, "qmbtbtnPrint", "打印")), qmbtbtnExport(button(this, "qmbtbtnExport", "导出")),
      dbgrdhInstanceHolding(new TDBGridEh(this)), pgdInstance(new TPageGuide(this)),
      qmqryInfoHoldAdjust(new TQMQuery(this)), prntdbgrdhAdjustHold(new TPrintDBGridEh(dbgrdhInstanceHolding, this)) {
    setObjectName(QStringLiteral("HoldingAdjustframe"));
    lytbtnAdjustHold->setObjectName(QStringLiteral("lytbtnAdjustHold"));
    lytbtnAdjustHold->setText(QStringLiteral("布局设置"));
    dbgrdhInstanceHolding->setObjectName(QStringLiteral("dbgrdhInstanceHolding"));
    pgdInstance->setObjectName(QStringLiteral("pgdInstance"));
    qmqryInfoHoldAdjust->setObjectName(QStringLiteral("qmqryInfoHoldAdjust"));
    qmqryInfoHoldAdjust->setDatabaseName(GetMainDatabaseName());
    prntdbgrdhAdjustHold->setObjectName(QStringLiteral("prntdbgrdhAdjustHold"));
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    for (QToolButton* tool : {qmbtbtnRefresh, qmbtbtnQuery, qmbtbtnAdjustStock, qmbtbtnAdjustInvest, qmbtbtnProfit,
                              static_cast<QToolButton*>(lytbtnAdjustHold), qmbtbtnPrint, qmbtbtnExport}) {
        toolbar->addWidget(tool);
    }
    toolbar->addStretch();
    layout->addLayout(toolbar);
    layout->addWidget(dbgrdhInstanceHolding, 1);
    layout->addWidget(pgdInstance);

    dbgrdhInstanceHolding->setDataSet(qmqryInfoHoldAdjust);
    dbgrdhInstanceHolding->SortLocal = true;
    dbgrdhInstanceHolding->AutoSortMarking = true;
    dbgrdhInstanceHolding->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgrdhInstanceHolding->setFooterRowCount(1);
    dbgrdhInstanceHolding->setColumns(holdingColumns());
    // The keys are lower-case field names, while the columns above use upper case.
    dbgrdhInstanceHolding->model().setFieldTexts(holdingTexts());
    // A double click on the grid runs the same handler as the position adjustment button.
    dbgrdhInstanceHolding->OnDblClick = reported([this] { qmbtbtnAdjustStockClick(); });
    pgdInstance->setPageSize(50);
    pgdInstance->setPageSizes(
        {QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200")});
    pgdInstance->setPaging(true);

    lytbtnAdjustHold->HiddenFields = QStringLiteral("vc_currency_no|en_local_asset|vc_international_code|vc_ric_code|"
                                                    "vc_sedol_code|vc_cusip_code|vc_bloomberg_code");
    lytbtnAdjustHold->SavePrintSetting = lytbtnAdjustHold->SavePrintColumns = lytbtnAdjustHold->SaveSort = true;
    lytbtnAdjustHold->AddDBGridEh(dbgrdhInstanceHolding, QStringLiteral("HoldAdjustConfig"),
                                  QStringLiteral("accountholdingmng"), prntdbgrdhAdjustHold);
    // Layouts are loaded after the grid and its print helper have been registered with the layout
    // button and the save options are set.
    lytbtnAdjustHold->LoadDefaultLayouts();

    // Pairs each button with its handler, so one loop makes all connections. The layout button is
    // left out because it has no handler in this class.
    const std::pair<QToolButton*, void (THoldingAdjustframe::*)()> handlers[] = {
        {qmbtbtnRefresh, &THoldingAdjustframe::qmbtbtnRefreshClick},
        {qmbtbtnQuery, &THoldingAdjustframe::qmbtbtnQueryClick},
        {qmbtbtnAdjustStock, &THoldingAdjustframe::qmbtbtnAdjustStockClick},
        {qmbtbtnAdjustInvest, &THoldingAdjustframe::qmbtbtnAdjustInvestClick},
        {qmbtbtnProfit, &THoldingAdjustframe::qmbtbtnProfitClick},
        {qmbtbtnPrint, &THoldingAdjustframe::qmbtbtnPrintClick},
        {qmbtbtnExport, &THoldingAdjustframe::qmbtbtnExportClick}};
    for (const auto& [tool, handler] : handlers) {
        // The init-capture copies the member pointer into the lambda. The array is gone when the
        // constructor returns, so a reference to it would dangle at the first click.
        connect(tool, &QToolButton::clicked, this, reported([this, handler = handler] { (this->*handler)(); }));
    }
    connect(pgdInstance, &TPageGuide::ChangePage, this, reported([this] { pgdInstanceChangePage(); }));
    // The first load comes last, when the grid, the page guide and the connections are in place.
    // The stored condition is still empty here, so the list starts unfiltered.
    qmbtbtnRefreshClick();
}

// Resets the page guide before loading, as needed when the set of rows may have changed. A mere
// page change goes to RefreshData directly.
void THoldingAdjustframe::qmbtbtnRefreshClick() {
    pgdInstance->Reset();
    RefreshData();
}

// Does not reset the page guide, as that would discard the page the user has just chosen.
void THoldingAdjustframe::pgdInstanceChangePage() {
    RefreshData();
}

// Reloads the current page and returns to the row that was current before. The key values have to
// be read first, because running the statement replaces the rows they come from.
void THoldingAdjustframe::RefreshData() {
    TKeyFields keys;
    // The instance alone does not identify a row: it can hold several securities, and one security
    // under several investment types, combis or accounts. All five values together are used to
    // find the row again.
    GetKeyFieldValues(qmqryInfoHoldAdjust,
                      QStringLiteral("vc_inter_code;l_instance_id;c_invest_type;l_basecombi_id;l_account_id"), keys);
    // Keeps the bound grid from following the data set while it is reloaded and repositioned. Each
    // way out must call EnableControls once, so the error path does it too before passing the
    // exception on.
    qmqryInfoHoldAdjust->DisableControls();
    try {
        // HoldingListSQL ends inside its where clause and the condition text is empty or starts
        // with " and", so the two join directly. The ordering must stay last.
        const QString sql = HoldingListSQL(mavu::common::loginOperator()) + QStringLiteral("\r\n") + m_conditionText +
                            QStringLiteral(" order by l_instance_id asc   ");
        qmqryInfoHoldAdjust->SQL().Clear();
        // Logged before it runs, so a statement that fails is in the log too.
        WriteHostLog(5, QStringLiteral("[accountholdingmng][RefreshData]SQL:") + sql);
        pgdInstance->RunSQL(qmqryInfoHoldAdjust, sql);
        LocateKeyFields(qmqryInfoHoldAdjust, keys);
    } catch (...) {
        qmqryInfoHoldAdjust->EnableControls();
        throw;
    }
    qmqryInfoHoldAdjust->EnableControls();
}

// Passes the last conditions to the dialog, so it reopens with the earlier choices. Unless the
// dialog is accepted, neither the stored conditions nor the list change.
void THoldingAdjustframe::qmbtbtnQueryClick() {
    if (ShowHoldAdjustQuery(m_conditions) != QDialog::Accepted) {
        return;
    }
    // Both members must change together: m_conditions refills the dialog, while m_conditionText is
    // what RefreshData puts into the statement.
    m_conditionText = HoldingConditionText(m_conditions);
    // A new filter changes the number of rows, so the list is loaded through the page guide reset.
    qmbtbtnRefreshClick();
}

bool THoldingAdjustframe::listEmpty() const {
    return IsDataSetEmpty(qmqryInfoHoldAdjust);
}

// Joins the values in the order of the given names; the dialogs get no names, only positions. For
// the fields l_fund_id and l_basecombi_id with values 3 and 5 the result is "3|5".
QString THoldingAdjustframe::rowParams(const QStringList& fields) const {
    if (listEmpty()) {
        return {};
    }
    QStringList values;
    for (const QString& field : fields) {
        // Reads the data set, not the grid, so numbers arrive without the thousands separators of
        // the display.
        values.append(qmqryInfoHoldAdjust->FieldByName(field)->AsString());
    }
    return values.join(QLatin1Char('|'));
}

// Has no check for an empty list, unlike the cost and profit handlers; rowParams then passes an
// empty string to the dialog.
void THoldingAdjustframe::qmbtbtnAdjustStockClick() {
    WriteHostLog(5, QStringLiteral("qmbtbtnAdjustStockClick SQL is：") + qmqryInfoHoldAdjust->SqlText());
    ShowStockAdjustDialog(rowParams(kPositionFields));
    // Runs whatever way the dialog ended, since its result is not looked at.
    qmbtbtnRefreshClick();
}

// Needs a current row, so an empty list ends with a warning before any dialog opens. The cost
// string carries the total cost followed by the current quantity.
void THoldingAdjustframe::qmbtbtnAdjustInvestClick() {
    if (listEmpty()) {
        ShowWarningBox(QStringLiteral("没有可调整的记录!"));
        return;
    }
    ShowCostAdjustDialog(rowParams(costFields()));
    qmbtbtnRefreshClick();
}

void THoldingAdjustframe::qmbtbtnProfitClick() {
    if (listEmpty()) {
        ShowWarningBox(QStringLiteral("没有可调整的记录!"));
        return;
    }
    // The profit string ends with the realised profit field YSXSY and carries no quantity.
    ShowProfitAdjustDialog(rowParams(profitFields()));
    qmbtbtnRefreshClick();
}

void THoldingAdjustframe::qmbtbtnPrintClick() {
    if (listEmpty()) {
        ShowWarningBox(QStringLiteral("没有可打印的记录!"));
        return;
    }
    // Previews through the helper tied to the grid, the same one whose settings the layout button
    // saves.
    prntdbgrdhAdjustHold->Preview();
}

void THoldingAdjustframe::qmbtbtnExportClick() {
    if (listEmpty()) {
        ShowWarningBox(QStringLiteral("没有可导出的记录!"));
        return;
    }
    // The second argument is a title text for the export, not a data field.
    SaveAsExcelDialog(dbgrdhInstanceHolding, QStringLiteral("持仓调整导出文件"));
}
