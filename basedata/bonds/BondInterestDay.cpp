/*
 * Maintains the interest periods of bonds in tbondinterestday, with one grid for the bonds that
 * have periods and one for the periods of the current bond. A move or change in the bond list
 * rebuilds the period query, and the period query in turn decides whether deleting is possible.
 * The shared state is m_mode: the query and add buttons set it, OK filters or inserts according to
 * it, and cancel returns it to mdNone. After an insert or delete, locateBond reads both lists
 * again and looks for the bond.
 */
#include "basedata/bonds/BondInterestDay.h"

#include <QFormLayout>
#include <QMenu>

#include "basedata/bonds/BondSchedules.h"
#include "basedata/bonds/InterestDayRows.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

MAVU_REGISTER_FRAME(TBondInterestDayForm)

TBondInterestDayForm::TBondInterestDayForm(QWidget* owner)
    : TQMForm(owner), dbgStock(NewScheduleGrid(this, "dbgStock")), dbgDate(NewScheduleGrid(this, "dbgDate")),
      fmMarket1(new TfmListFrame(this)), fmStockCode1(new TfmWzStockCode(this)),
      dtpValueDate(new TQmDateTimePicker(this)), dtpInterestDate(new TQmDateTimePicker(this)),
      btnOK(NewScheduleButton(this, "btnOK", "确定")), btnCancel(NewScheduleButton(this, "btnCancel", "取消")),
      btnQuery(NewScheduleButton(this, "btnQuery", "查询(&S)")),
      btnAdd(NewScheduleButton(this, "btnAdd", " 新增(&A) ")),
      btnDelete(NewScheduleButton(this, "btnDelete", " 删除(&D) ")),
      btnImport(NewScheduleButton(this, "btnImport", "付息周期导入(&I)")),
      btnClose(NewScheduleButton(this, "btnClose", " 关闭(&C) ")),
      queryStockCode(NewGridQuery(this, dbgStock,
                                  QStringLiteral("select distinct b.c_market_no, b.vc_report_code, a.vc_inter_code, "
                                                 "b.vc_stock_name from tbondinterestday a, tstockinfo b where "
                                                 "a.vc_inter_code = b.vc_inter_code(+) order by b.c_market_no, "
                                                 "b.vc_report_code"))),
      queryDate(NewGridQuery(this, dbgDate, QString())) {
    setObjectName(QStringLiteral("BondInterestDayForm"));
    setWindowTitle(QStringLiteral("付息周期维护"));
    SetBorderStyle(bsSingle);
    dbgStock->setColumns({GridColumn(u"交易市场", "C_MARKET_NO", 90), GridColumn(u"证券代码", "VC_REPORT_CODE", 90),
                          GridColumn(u"证券名称", "VC_STOCK_NAME", 90)});
    // Only the grid shows the market's name; stockField reads the query and still gets the market
    // number.
    dbgStock->model().setFieldTexts({{QStringLiteral("C_MARKET_NO"), [](const QString& text, const TRowField&) {
                                          return MarketInfoA(text).vc_market_name;
                                      }}});
    dbgDate->setColumns({GridColumn(u"起息日期", "L_VALUE_DATE", 90), GridColumn(u"结束日期", "L_INTEREST_DATE", 90)});
    SetUpBondMarketPicker(fmMarket1);
    SetUpBondCodePicker(fmStockCode1, [this] { return fmStockCode1Validate(); });
    dtpValueDate->setObjectName(QStringLiteral("dtpValueDate"));
    dtpInterestDate->setObjectName(QStringLiteral("dtpInterestDate"));
    auto* all = new QMenu(btnQuery);
    QAction* n1 = all->addAction(QStringLiteral("查询全部"));
    n1->setObjectName(QStringLiteral("N1"));
    btnQuery->setMenu(all);
    layOut();
    // Both signals are needed: scrolled for a move to another bond, dataChanged for a list that
    // was read again or filtered.
    connect(queryStockCode, &TQmDataSet::scrolled, this, &TBondInterestDayForm::dsStockCodeDataChange);
    connect(queryStockCode, &TQmDataSet::dataChanged, this, &TBondInterestDayForm::dsStockCodeDataChange);
    connect(queryDate, &TQmDataSet::dataChanged, this, &TBondInterestDayForm::dsDateDataChange);
    fmMarket1->setOnChange([this] { fmMarket1Change(); });
    connect(n1, &QAction::triggered, this, reported([this] { N1Click(); }));
    connect(btnQuery, &QPushButton::clicked, this, reported([this] { btnQueryClick(); }));
    connect(btnAdd, &QPushButton::clicked, this, reported([this] { btnAddClick(); }));
    connect(btnOK, &QPushButton::clicked, this, reported([this] { btnOKClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, reported([this] { btnCancelClick(); }));
    connect(btnDelete, &QPushButton::clicked, this, reported([this] { btnDeleteClick(); }));
    connect(btnImport, &QPushButton::clicked, this, reported([this] { btnImportClick(); }));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // The pickers and dates get their first contents before the cancel handler below locks them.
    fmMarket1->Refresh();
    fmStockCode1->Refresh();
    dtpValueDate->SetDateInt(GetInitDate());
    dtpInterestDate->SetDateInt(GetInitDate());
    // Serves as the initial state too: mode mdNone, inputs locked, OK and cancel off. The period
    // query is not open yet, so the delete button goes off until periods are there.
    btnCancelClick();
    // The table has one row per period, so the list's select distinct folds a bond with several
    // periods into one row. Its outer join keeps a bond without a tstockinfo row, with empty
    // market, code and name.
    queryStockCode->Open();
    queryStockCode->First();
    // Called directly so that the period query gets its SQL whatever signals the opening sent;
    // until here its text is empty.
    dsStockCodeDataChange();
}

void TBondInterestDayForm::layOut() {
    auto* inputs = new QFormLayout;
    inputs->addRow(fmMarket1);
    inputs->addRow(fmStockCode1);
    inputs->addRow(QStringLiteral("起息日期:"), dtpValueDate);
    inputs->addRow(QStringLiteral("结束日期:"), dtpInterestDate);
    AddConfirmRow(inputs, btnOK, btnCancel);
    LayOutScheduleWindow(this, dbgStock, 2, dbgDate, 1, inputs, {btnQuery, btnAdd, btnDelete, btnImport, btnClose}, 681,
                         411);
}

// Reads the current row of the bond list, so a caller has to know that there is one.
QString TBondInterestDayForm::stockField(const char* name) const {
    return queryStockCode->FieldByName(QString::fromLatin1(name))->AsString();
}

// Rebuilds the period query for the current bond. Without a bond the condition 1 = 2 gives an open
// but empty result, so period rows exist only while the bond list has a current row;
// btnDeleteClick relies on this when it checks just the period query.
void TBondInterestDayForm::dsStockCodeDataChange() {
    queryDate->Close();
    queryDate->SQL().Clear();
    queryDate->SQL().Add(
        queryStockCode->Active() && !queryStockCode->IsEmpty()
            ? QStringLiteral("select l_value_date, l_interest_date from tbondinterestday where "
                             "vc_inter_code = ") +
                  QuotedStr(stockField("VC_INTER_CODE")) + QStringLiteral(" order by l_value_date")
            : QStringLiteral("select l_value_date, l_interest_date from tbondinterestday where 1 = 2"));
    queryDate->Open();
}

void TBondInterestDayForm::dsDateDataChange() {
    // While adding, the delete button stays off even though the period list may change underneath;
    // in the other modes it follows whether there is a period to delete.
    if (m_mode != mdAdding) {
        btnDelete->setEnabled(queryDate->Active() && !queryDate->IsEmpty());
    }
}

// Narrows the code picker to the chosen market; the refresh makes it reload under the new
// restriction.
void TBondInterestDayForm::fmMarket1Change() {
    fmStockCode1->SetMarkets(fmMarket1->GetValue());
    fmStockCode1->Refresh();
}

// Asks the database only in adding mode and with a bond chosen, and then demands a tbondproperty
// row for it. Filtering needs no such check. The method is the code picker's validation and is
// called again by add() before the insert.
bool TBondInterestDayForm::fmStockCode1Validate() {
    if (m_mode != mdAdding || fmStockCode1->GetInterCode().isEmpty()) {
        return true;
    }
    if (ExecuteSQL(QStringLiteral("select count(*) from tbondproperty where vc_inter_code = ") +
                   QuotedStr(fmStockCode1->GetInterCode()))
            .toInt() <= 0) {
        ShowInfoBox(QStringLiteral("取不到交易市场[") + fmMarket1->GetValue() + QStringLiteral("]证券代码[") +
                    fmStockCode1->valueAsString() + QStringLiteral("]相应的债券信息"));
        return false;
    }
    return true;
}

// Shows every bond again by switching the filter off; the mode and the inputs are left as they
// are.
void TBondInterestDayForm::N1Click() {
    queryStockCode->Close();
    queryStockCode->setFiltered(false);
    queryStockCode->Open();
}

// Switches the tool buttons and the OK and cancel pair in opposite directions. The close button is
// not touched. Turning the tools on also enables delete without a look at the periods, so
// dsDateDataChange has to follow.
void TBondInterestDayForm::setToolButtons(bool enabled) {
    for (TQmBitBtn* button : {btnQuery, btnAdd, btnDelete, btnImport}) {
        button->setEnabled(enabled);
    }
    btnOK->setEnabled(!enabled);
    btnCancel->setEnabled(!enabled);
}

void TBondInterestDayForm::btnQueryClick() {
    // The tool buttons stay enabled in this mode, unlike in adding, so the user can go straight on
    // to another action; OK and cancel are therefore enabled one by one below instead of through
    // setToolButtons.
    m_mode = mdFiltering;
    for (TfmBase* picker : {static_cast<TfmBase*>(fmMarket1), static_cast<TfmBase*>(fmStockCode1)}) {
        picker->SetReadOnly(false);
        // Either picker may stay empty, because a market alone is enough to filter by.
        picker->setAllowEmpty(true);
    }
    fmMarket1->Refresh();
    fmStockCode1->Refresh();
    btnOK->setEnabled(true);
    btnCancel->setEnabled(true);
    fmMarket1->setFocus();
}

void TBondInterestDayForm::btnAddClick() {
    // Set first, since fmStockCode1Validate and dsDateDataChange go by the mode and may be reached
    // through the changes below.
    m_mode = mdAdding;
    setToolButtons(false);
    fmMarket1->SetValue(QString());
    for (TfmBase* picker : {static_cast<TfmBase*>(fmMarket1), static_cast<TfmBase*>(fmStockCode1)}) {
        picker->SetReadOnly(false);
        // Takes back the permission btnQueryClick gave: a new period needs both market and bond.
        picker->setAllowEmpty(false);
    }
    SetScheduleInputs({}, {dtpValueDate, dtpInterestDate}, true);
    fmMarket1->setFocus();
}

void TBondInterestDayForm::btnCancelClick() {
    // The order matters: dsDateDataChange does nothing in adding mode, so the mode is reset before
    // it, and it comes after setToolButtons(true) to switch delete off again when the current bond
    // has no period.
    m_mode = mdNone;
    setToolButtons(true);
    dsDateDataChange();
    fmMarket1->SetReadOnly(true);
    fmStockCode1->SetReadOnly(true);
    fmMarket1->SetValue(QString());
    SetScheduleInputs({}, {dtpValueDate, dtpInterestDate}, false);
}

// In mode mdNone nothing happens. The mode is not left after the work, so several periods can be
// added, or several filters tried, one after the other until cancel.
void TBondInterestDayForm::btnOKClick() {
    if (m_mode == mdFiltering) {
        filter();
    } else if (m_mode == mdAdding) {
        add();
    }
}

void TBondInterestDayForm::filter() {
    if (!queryStockCode->Active()) {
        queryStockCode->Open();
    }
    const QString interCode = fmStockCode1->GetInterCode();
    // A chosen bond decides alone; the market counts only when no bond is chosen.
    queryStockCode->setFilter(interCode.isEmpty() ? QStringLiteral("c_market_no = ") + QuotedStr(fmMarket1->GetValue())
                                                  : QStringLiteral("vc_inter_code = ") + QuotedStr(interCode));
    queryStockCode->setFiltered(true);
}

void TBondInterestDayForm::add() {
    const int start = dtpValueDate->DateInt();
    const int end = dtpInterestDate->DateInt();
    // Equal dates pass, so a period may start and end on the same day. This check needs no
    // database and comes first.
    if (end < start) {
        ShowInfoBox(QStringLiteral("结束日期不能小于起息日期！"));
        return;
    }
    if (!fmStockCode1Validate()) {
        return;
    }
    const QString interCode = fmStockCode1->GetInterCode();
    const QString s = QString::number(start);
    const QString e = QString::number(end);
    // One crossing period already stored for the bond is enough to refuse the new one.
    if (ExecuteSQL(PeriodCrossingCountSQL(interCode, s, e)).toInt() >= 1) {
        ShowInfoBox(QStringLiteral("交易市场[") + fmMarket1->GetValue() + QStringLiteral("]证券代码[") +
                    fmStockCode1->valueAsString() + QStringLiteral("]付息周期不能交叉！"));
        return;
    }
    // A failed insert is reported and the method goes on, so the lists show what the table holds
    // in either case.
    try {
        ExecuteSQLCmd(QStringLiteral("insert into tbondinterestday (vc_inter_code, l_value_date, l_interest_date) "
                                     "values (") +
                          QuotedStr(interCode) + u',' + s + u',' + e + u')',
                      1);
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("新增失败,error message:") + errorMessage(error));
    }
    // Has to come before the search for the period: it reopens the period query for this bond, and
    // only then can the new row be found in it.
    locateBond(interCode);
    LocateRecord(*queryDate, QStringLiteral("l_value_date;l_interest_date"), {s, e});
}

void TBondInterestDayForm::locateBond(const QString& interCode) {
    queryStockCode->Close();
    queryStockCode->Open();
    // The bond may be hidden by the filter: with the list filtered to one market, a period added
    // for a bond of another market is not found, so the filter is dropped and the search repeated.
    // The same happens when a filtered bond has just lost its last period, as it is then no longer
    // in the list.
    if (!LocateRecord(*queryStockCode, QStringLiteral("vc_inter_code"), {interCode}) && queryStockCode->Filtered()) {
        queryStockCode->setFiltered(false);
        LocateRecord(*queryStockCode, QStringLiteral("vc_inter_code"), {interCode});
    }
    // Reads the periods again explicitly, because the bond's row position may be the same as
    // before although its periods have changed.
    dsStockCodeDataChange();
}

void TBondInterestDayForm::btnDeleteClick() {
    if (!queryDate->Active() || queryDate->IsEmpty()) {
        return;
    }
    // The keys are copied before the question and the delete, since locateBond closes the queries
    // they come from.
    const QString interCode = stockField("VC_INTER_CODE");
    const QString start = queryDate->FieldByName(QStringLiteral("l_value_date"))->AsString();
    const QString end = queryDate->FieldByName(QStringLiteral("l_interest_date"))->AsString();
    if (!AskYesNo(1, QStringLiteral("确定要删除交易市场[") + stockField("C_MARKET_NO") + QStringLiteral("]证券代码[") +
                         stockField("VC_REPORT_CODE") + QStringLiteral("]的起息日期[") + start +
                         QStringLiteral("]和结束日期[") + end + u']')) {
        return;
    }
    try {
        // Bond, start and end together pick the period; the dates go in as integers, without
        // quotes.
        ExecuteSQLCmd(QStringLiteral("delete from tbondinterestday where vc_inter_code = ") + QuotedStr(interCode) +
                          QStringLiteral(" and l_value_date = ") + QString::number(start.toInt()) +
                          QStringLiteral(" and l_interest_date = ") + QString::number(end.toInt()),
                      1);
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("删除失败,error message:") + errorMessage(error));
    }
    // Runs after a failed delete as well, so that the grids match the table again.
    locateBond(interCode);
}

void TBondInterestDayForm::btnImportClick() {
    // Off during the run, so that the import cannot be started a second time from this button.
    btnImport->setEnabled(false);
    // The lists are read again whether or not the import ran.
    RunBondImport(m_parser, QStringLiteral("TInterestDayImport"), this, QStringLiteral("债券付息周期导入出错:"));
    // Reopening shows imported bonds; a filter that is switched on is not lifted here.
    queryStockCode->Close();
    queryStockCode->Open();
    btnImport->setEnabled(true);
}
