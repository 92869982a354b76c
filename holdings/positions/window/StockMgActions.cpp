// The position page's dialogs, printing and export, and the shortcuts of the security holdings window.
#include "holdings/positions/window/StockMg.h"

#include <map>

#include <QAction>
#include <QTabWidget>

#include "common/comm/qmComm.h"
#include "common/sysmgr/GridCheckRoutines.h"
#include "framework/form/ShowSQLDlg.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Opens the position page's dialogs from the current row of qryStock and routes printing, export
// and the two shortcuts by page. CurrentPosition turns the row into a starting position;
// OpenDialog narrows it to what the dialog kind needs, runs the dialog modally and re-runs the
// list when the work was done and the kind calls for it. Printing and export share one choice of
// grid and title. The shortcuts act on the window's own four lists or are handed to the form
// docked on the active page.
QString Text(TQMQuery* query, const char* field) {
    return query->FieldByName(QString::fromLatin1(field))->AsString();
}

} // namespace

// Empty is cleared only after a row was found, so a dialog can tell a missing position from one
// whose fields are blank. The position flag stays unset unless the caller asks for it; OpenDialog
// does so for the Change kind alone.
TStockPosition TfrStockMg::CurrentPosition(bool withPositionFlag) const {
    TStockPosition position;
    if (IsDataSetEmpty(qryStock))
        return position;
    position.Empty = false;
    position.FundId = Text(qryStock, "l_fund_id");
    position.CombiId = Text(qryStock, "l_basecombi_id");
    position.StockholderId = Text(qryStock, "vc_stockholder_id");
    position.BindSeat = Text(qryStock, "vc_bind_seat");
    position.InvestType = Text(qryStock, "c_invest_type");
    position.InterCode = Text(qryStock, "vc_inter_code");
    if (withPositionFlag)
        position.PositionFlag = Text(qryStock, "c_position_flag");
    return position;
}

void TfrStockMg::OpenDialog(TStockDialogKind kind) {
    const TStockDialogMaker maker = StockDialogMaker(kind);
    // A kind without a maker opens nothing, and the click ends here without a message.
    if (!maker)
        return;
    TStockPosition position;
    // UsedMove and ReBack start from a blank position even when a row is current.
    if (kind != TStockDialogKind::UsedMove && kind != TStockDialogKind::ReBack)
        position = CurrentPosition(kind == TStockDialogKind::Change);
    if (kind == TStockDialogKind::BatchMove || kind == TStockDialogKind::BatchCodes) {
        // The batch transfer by ratio starts from the fund and combi, the batch merge from the security.
        TStockPosition part;
        // Empty is carried over with the reduced fields, because a fresh TStockPosition knows
        // nothing of the row that was read.
        part.Empty = position.Empty;
        if (kind == TStockDialogKind::BatchMove) {
            part.FundId = position.FundId;
            part.CombiId = position.CombiId;
        } else {
            part.InterCode = position.InterCode;
        }
        position = part;
    }
    const std::unique_ptr<TStockOperationDialog> dialog = maker(this, position);
    dialog->ShowModal();
    // Both conditions are needed: a dialog closed without a completed operation leaves the list as
    // it is, and so does a kind that RefreshesAfter excludes.
    if (dialog->Done() && RefreshesAfter(kind))
        ReOpernqryStock();
}

void TfrStockMg::btnExchangeClick() {
    // The option test needs a row to look at; with an empty list it is skipped and the dialog
    // still opens, with no starting position.
    if (!IsDataSetEmpty(qryStock)) {
        const RStockInfo stock = StockInfoA(Text(qryStock, "vc_inter_code"));
        // Types "(" and ")" are refused on market "1" only; the same types on another market go on
        // to the dialog.
        if ((stock.c_stock_type == u"(" || stock.c_stock_type == u")") && stock.c_market_no == u"1") {
            ShowInfoBox(QStringLiteral("划转功能不支持个股期权的划转"));
            return;
        }
    }
    OpenDialog(TStockDialogKind::Move);
}

// Fills the request from the current row and passes it to the display function. Without a row or a
// registered display the click does nothing.
void TfrStockMg::btnUsedClick() {
    const TStockEnableDisplay display = StockEnableDisplay();
    if (IsDataSetEmpty(qryStock) || !display)
        return;
    TStockEnableRequest request;
    request.Request.c_entrust_direction = QStringLiteral("2");
    request.Request.l_basecombi_id = Text(qryStock, "l_basecombi_id").toInt();
    request.Request.vc_inter_code = Text(qryStock, "vc_inter_code");
    request.Request.vc_stockholder_id = Text(qryStock, "vc_stockholder_id");
    request.Request.vc_seat_no = Text(qryStock, "VC_BIND_SEAT");
    request.Request.c_invest_type = Text(qryStock, "c_invest_type");
    request.FundId = Text(qryStock, "l_fund_id");
    request.FundName = Text(qryStock, "vc_fund_name");
    request.Combi = Text(qryStock, "l_basecombi_id") + u'-' + Text(qryStock, "vc_combi_name");
    request.Security = Text(qryStock, "vc_report_code") + u'-' + Text(qryStock, "vc_stock_name");
    // Copied from the nested request rather than read again, so the values shown and the values
    // queried cannot differ.
    request.StockholderId = request.Request.vc_stockholder_id;
    request.BindSeat = request.Request.vc_seat_no;
    request.InvestType = request.Request.c_invest_type;
    request.StockType = StockInfoA(request.Request.vc_inter_code).c_stock_type;
    request.PositionFlag = Text(qryStock, "c_position_flag");
    request.MarketNo = Text(qryStock, "c_market_no");
    display(request);
}

namespace {

struct TPageOutput {
    TDBGridEh* grid;
    QString title;
};

/// The grid of a list page and the title its print and export carry.
TPageOutput OutputOf(const TfrStockMg& window, int page) {
    switch (page) {
    case TfrStockMg::pgFrozen:
        return {window.dbehFZ, QStringLiteral("证券冻结解冻查询")};
    case TfrStockMg::pgCheck:
        return {window.dbehChk, QStringLiteral("证券管理复核")};
    case TfrStockMg::pgOper:
        return {window.dbehOper, QStringLiteral("证券类操作查询")};
    // Pages without a case of their own fall back to the position grid and its title.
    default:
        return {window.dbehStock, QStringLiteral("证券管理")};
    }
}

bool HasDockedList(int page) {
    return page == TfrStockMg::pgFutures || page == TfrStockMg::pgIpo;
}

} // namespace

// Previews the page's grid. The freeze page loses its row selection for the preview, and
// afterwards only the current row is marked again, so a selection of several rows does not survive
// printing.
void TfrStockMg::PrintPage(int page) {
    const TPageOutput output = OutputOf(*this, page);
    // Read before the preview; 0 stands for a grid without a dataset and keeps MarkRow from being
    // called.
    const int current = output.grid->DataSet() ? output.grid->DataSet()->RecNo() : 0;
    if (page == pgFrozen)
        dbehFZ->ClearSelection();
    PrintDBGridEh1->SetGrid(output.grid);
    PrintDBGridEh1->Title = output.title;
    PrintDBGridEh1->Preview();
    if (page == pgFrozen && current > 0)
        dbehFZ->MarkRow(current);
}

void TfrStockMg::ExportPage(int page) {
    const TPageOutput output = OutputOf(*this, page);
    SaveAsExcelDialog(output.grid, output.title);
}

QWidget* TfrStockMg::DockedForm() const {
    const int page = pg1->currentIndex();
    if (page != pgFutures && page != pgBatchMove && page != pgIpo)
        return nullptr;
    // Only direct children count, so a form nested deeper inside the docked one is not picked up.
    // The result is null while the page holds no form.
    return pg1->currentWidget()->findChild<TQMForm*>(QString(), Qt::FindDirectChildrenOnly);
}

bool TfrStockMg::ForwardShortcut(const QKeySequence& keys) {
    QWidget* docked = DockedForm();
    if (!docked)
        return false;
    // Searches the docked form at every depth and stops at the first enabled match; a disabled
    // action with the same keys is passed over, not taken as the answer.
    for (QAction* action : docked->findChildren<QAction*>()) {
        if (action->shortcut() == keys && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

void TfrStockMg::act1Execute() {
    // The four pages whose list belongs to this window; their select text is shown directly. The
    // futures and IPO pages get the shortcut forwarded instead, and the remaining pages ignore it.
    const std::map<int, TQMQuery*> queries = {
        {pgStock, qryStock}, {pgFrozen, qryFZ}, {pgCheck, qryChk}, {pgOper, qryOper}};
    const auto found = queries.find(pg1->currentIndex());
    if (found != queries.end())
        ShowSQL(found->second->SqlText(), QString());
    else if (HasDockedList(pg1->currentIndex()))
        ForwardShortcut(act1->shortcut());
}

// Re-runs the active page's list without asking for conditions again, hence the false passed to
// the three Refresh methods.
void TfrStockMg::act2Execute() {
    switch (pg1->currentIndex()) {
    case pgStock:
        ReOpernqryStock();
        break;
    case pgFrozen:
        RefreshFZ(false);
        break;
    case pgCheck:
        RefreshChk(false);
        break;
    case pgOper:
        RefreshOper(false);
        break;
    default:
        if (HasDockedList(pg1->currentIndex()))
            ForwardShortcut(act2->shortcut());
        break;
    }
}
