// The review page of the security holdings window: the tick column with its batch and Shift-range ticking, the
// pop-up menu, the review buttons of the current row and the detail panel.
#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "framework/templates/GridFieldTexts.h"
#include "holdings/positions/dialogs/StockListTexts.h"
#include "holdings/positions/window/StockListColumns.h"
#include "holdings/positions/window/StockMg.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

using namespace stocktexts;

namespace {

// Runs the review page's ticks, buttons and detail panel. The event filter passes key and mouse
// events of the grid to the dbehChk handlers, which keep the Shift mode, anchor and pressed row;
// ticks are then written by SetRowTicked, which refuses rows that RowSelectable rejects. Changes
// to several rows go through changeTicks, whose m_groupChange flag stops the tick handler from
// reacting to them. When the dataset scrolls, the buttons are set from the row's state and the
// operator's rights, and the panel is filled from kDetail, whose order matches lbledt.
const QString kTick = QStringLiteral("c_check_box");

bool isBatchTransfer(const QString& code) {
    return code == u"207" || code == u"224";
}

// Looked up by field name on every call, ignoring case, so the result stays right when columns are
// moved. It is -1 when the grid has no tick column, and callers then do nothing.
int tickColumn(TDBGridEh* grid) {
    const QList<TColumnEh>& columns = grid->Columns();
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).FieldName.compare(kTick, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

/// How a detail field shows its row's value.
enum class TDetail {
    Text,
    Date,
    Time,
    Amount,
    Price,
    Invest,
    TargetInvest,
    Position,
    TargetCode,
    TargetName,
    Influence,
    Deal,
    Deleted,
    AdjustProfit
};

// One edit of the panel: the caption with its @JJ@ placeholder, the row's field and the way to
// show it. Entries that name no kind show the trimmed text.
struct TDetailField {
    const char16_t* caption;
    const char* field;
    TDetail kind = TDetail::Text;
};

/// The 47 fields of the detail panel in their order.
const TDetailField kDetail[] = {{u"批    号:", "l_batch_no"},
                                {u"日    期:", "l_date", TDetail::Date},
                                {u"时    间:", "l_time", TDetail::Time},
                                {u"操 作 员:", "vc_operator_name"},
                                {u"操作类型:", "vc_busin_name"},
                                {u"@JJ@代码:", "vc_fund_code"},
                                {u"@JJ@名称:", "vc_fund_name"},
                                {u"组合名称:", "vc_combi_name"},
                                {u"股东代码:", "vc_stockholder_id"},
                                {u"席位代码:", "vc_bind_seat"},
                                {u"投资类型:", "c_invest_type", TDetail::Invest},
                                {u"多空标志:", "c_position_flag", TDetail::Position},
                                {u"证券代码:", "vc_report_code"},
                                {u"证券名称:", "vc_stock_name"},
                                {u"目标组合:", "vctargetcombi"},
                                {u"目标投资类型:", "c_target_invest_type", TDetail::TargetInvest},
                                {u"目标证券代码:", "vc_target_stock", TDetail::TargetCode},
                                {u"目标证券名称:", "vc_target_stock", TDetail::TargetName},
                                {u"开仓日期:", "l_open_date", TDetail::Date},
                                {u"开仓时间:", "l_open_time", TDetail::Time},
                                {u"交易日期:", "l_trade_date", TDetail::Date},
                                {u"发生数量:", "en_occur_amount", TDetail::Amount},
                                {u"发生价格:", "en_price", TDetail::Price},
                                {u"变动成本:", "en_occur_cost", TDetail::Amount},
                                {u"变动收益:", "en_occur_profit", TDetail::Amount},
                                {u"操作生效日期:", "l_operate_enable_date", TDetail::Date},
                                {u"操作失效日期:", "l_operate_disable_date", TDetail::Date},
                                {u"原操作生效日期:", "l_old_frozen_date", TDetail::Date},
                                {u"原操作失效日期:", "l_stock_expire_date", TDetail::Date},
                                {u"影响标准券:", "c_influence_std_available", TDetail::Influence},
                                {u"处理状态:", "c_deal_flag", TDetail::Deal},
                                {u"备    注:", "vc_memo"},
                                {u"复核状态:", "vc_check_flag"},
                                {u"复 核 员:", "vccheckopername"},
                                {u"复核日期:", "l_check_date", TDetail::Date},
                                {u"复核时间:", "l_check_time", TDetail::Time},
                                {u"复核备注:", "vc_check_memo"},
                                {u"删除标志:", "c_del_status", TDetail::Deleted},
                                {u"删除人员:", "vc_del_operator"},
                                {u"删除日期:", "l_del_date", TDetail::Date},
                                {u"删除时间:", "l_del_time", TDetail::Time},
                                {u"托 管 行:", "vc_bank_name"},
                                {u"调整收益:", "vc_adjust_profit", TDetail::AdjustProfit},
                                {u"人民币变动成本:", "en_occur_cost_hk", TDetail::Amount},
                                {u"人民币变动收益:", "en_occur_profit_hk", TDetail::Amount},
                                {u"新变动收益:", "en_occur_profit_new", TDetail::Amount},
                                {u"新变动成本:", "en_occur_cost_new", TDetail::Amount}};

QString rowField(const TRowField& row, const char* name) {
    return row(QString::fromLatin1(name)).trimmed();
}

// An empty code gives an empty text without a dictionary lookup.
QString investName(const QString& code) {
    return code.isEmpty() ? QString() : DictionaryA(40351, code).vc_item_name;
}

// Most kinds need only their own field; the target, influence and adjusted profit kinds also read
// other fields of the same row, which is why the whole row is passed in.
QString detailText(const TDetailField& detail, const TRowField& row) {
    const QString value = rowField(row, detail.field);
    switch (detail.kind) {
    case TDetail::Text:
        return value;
    case TDetail::Date:
        return FormatDateInt(value);
    case TDetail::Time:
        return FormatTimeInt(value);
    case TDetail::Amount:
        return AmountText(value, 2, false);
    case TDetail::Price:
        return AmountText(value, 4, false);
    case TDetail::Invest:
        return investName(value);
    case TDetail::TargetInvest:
        // The target investment type is shown only when the row has a target combi; with combi 0
        // or blank the code is ignored.
        return rowField(row, "l_target_combi").toLongLong() != 0 ? investName(value) : QString();
    case TDetail::Position:
        return PositionFlagText(value);
    case TDetail::TargetCode:
        // The code and name edits read the same field; the flag tells TargetStockText which of the
        // two to return.
        return TargetStockText(row, false);
    case TDetail::TargetName:
        return TargetStockText(row, true);
    case TDetail::Influence:
        return InfluenceStdText(rowField(row, "vc_busin_opflag"), value);
    case TDetail::Deal:
        return DealFlagText(value);
    case TDetail::Deleted:
        return DelStatusText(value);
    case TDetail::AdjustProfit:
        return AdjustProfitText(value, rowField(row, "vc_busin_name"), rowField(row, "c_asset_class"),
                                rowField(row, "c_stock_type"));
    }
    return value;
}

} // namespace

// Creates one label and one edit per kDetail entry, six pairs to a grid row. The eighth entry has
// index 7 and lands in row 1, its label in column 2 and its edit in column 3. Captions still carry
// the placeholder until RetitleDetailPanel replaces it.
void TfrStockMg::BuildDetailPanel() {
    auto* grid = new QGridLayout(pnl5);
    grid->setContentsMargins(2, 2, 2, 2);
    constexpr int kPerRow = 6;
    int index = 0;
    for (const TDetailField& detail : kDetail) {
        auto* edit = new QLineEdit(pnl5);
        edit->setObjectName(QStringLiteral("lbledt") + QString::number(index + 1));
        edit->setReadOnly(true);
        auto* label = new QLabel(QString::fromUtf16(detail.caption), pnl5);
        // RetitleDetailPanel finds the label of an edit through this buddy link, as the labels are
        // not kept in a member.
        label->setBuddy(edit);
        grid->addWidget(label, index / kPerRow, 2 * (index % kPerRow), Qt::AlignRight);
        grid->addWidget(edit, index / kPerRow, 2 * (index % kPerRow) + 1);
        // The position in lbledt must equal the index in kDetail, because captions and values are
        // later matched by index.
        lbledt.append(edit);
        ++index;
    }
}

void TfrStockMg::RetitleDetailPanel() {
    for (int i = 0; i < lbledt.size(); ++i) {
        for (QLabel* label : pnl5->findChildren<QLabel*>()) {
            // The new caption is built from the kDetail template and not from the label's present
            // text, so the method can run again after the fund word changes.
            if (label->buddy() == lbledt.at(i))
                label->setText(ReplaceFundWord(QString::fromUtf16(kDetail[i].caption)));
        }
    }
}

// Fills every edit from the grid's current row, or clears them all when the list is closed, empty
// or without a current row, so no values of an earlier row stay visible.
void TfrStockMg::ShowCheckDetail() {
    const bool empty = !qryChk->Active() || qryChk->IsEmpty();
    const int row = empty ? -1 : dbehChk->model().currentRow();
    const TRowField fields = GridRowFields(dbehChk, row);
    for (int i = 0; i < lbledt.size(); ++i)
        lbledt.at(i)->setText(empty || row < 0 ? QString() : detailText(kDetail[i], fields));
}

QString TfrStockMg::chkField(int row, const char* name) const {
    // A row outside the grid gives an empty text. RowSelectable depends on this: an empty
    // c_deal_flag is not "0", so row -1 is never selectable.
    if (!qryChk->Active() || row < 0 || row >= dbehChk->model().rowCount())
        return {};
    return rowField(GridRowFields(dbehChk, row), name);
}

bool TfrStockMg::RowSelectable(int row) const {
    const QString deleted = chkField(row, "c_del_status");
    return (deleted.isEmpty() || deleted == u"0") && chkField(row, "c_deal_flag") == u"0" &&
           chkField(row, "l_date").toInt() >= FundInfoA(chkField(row, "l_fund_id").toInt()).l_liquidate_date;
}

// The tick is stored inverted: "0" is ticked. A stored "0" on a row that is not selectable does
// not count.
bool TfrStockMg::RowTicked(int row) const {
    return RowSelectable(row) && chkField(row, "c_check_box") == u"0";
}

void TfrStockMg::SetRowTicked(int row, bool ticked) {
    const int column = tickColumn(dbehChk);
    if (column >= 0)
        dbehChk->model().setCellChecked(row, column, ticked && RowSelectable(row));
}

// Sets up the tick column's behaviour again after a rebuild or a Shift range. Without extra right
// 3 the column stays read-only whatever the caller passes.
void TfrStockMg::applyTickColumn(bool readOnly) {
    const int column = tickColumn(dbehChk);
    if (column < 0)
        return;
    TColumnEh& tick = dbehChk->Column(column);
    tick.CheckedWhenZero = true;
    tick.ReadOnly = readOnly || !m_extraRights.contains(u'3');
    tick.CanCheck = [this](int row) { return RowSelectable(row); };
    // Uses the row recorded at mouse down instead of the callback's argument. The event filter
    // sees the press before the grid does, so m_pressedRow is already set when the click changes
    // the tick.
    tick.OnCheckClick = [this](int) { qryChkAfterEdit(m_pressedRow); };
}

// Wraps an edit of several ticks: the flag is raised before and lowered after, updates of the
// controls are suspended, and the record position is restored. A position that no longer lies
// between 1 and the record count falls back to 1.
void TfrStockMg::changeTicks(const std::function<void()>& change) {
    if (!qryChk->Active() || qryChk->IsEmpty())
        return;
    m_groupChange = true;
    const int recNo = qryChk->RecNo();
    qryChk->DisableControls();
    // Must not throw: the flag and the disabled controls are restored only by the lines after this
    // call.
    change();
    qryChk->setRecNo(recNo >= 1 && recNo <= qryChk->RecordCount() ? recNo : 1);
    qryChk->EnableControls();
    m_groupChange = false;
    dbehChk->viewport()->update();
}

// Carries the clicked row's new tick over to its batch. It steps aside in Shift mode, where the
// range code ticks batches itself, and during changeTicks, where its own edits would start it
// again.
void TfrStockMg::qryChkAfterEdit(int row) {
    if (m_shiftMode || m_groupChange || !RowSelectable(row) || !isBatchTransfer(chkField(row, "vc_busin_opflag")))
        return;
    const QString batch = chkField(row, "l_batch_no");
    // Read before the loop, so that every row of the batch receives the state the click left on
    // the clicked row.
    const bool ticked = RowTicked(row);
    changeTicks([this, &batch, ticked] {
        for (int at = 0; at < dbehChk->model().rowCount(); ++at) {
            if (chkField(at, "l_batch_no") == batch)
                SetRowTicked(at, ticked);
        }
    });
}

// A ticked row ends the walk, so a range crossing several rows of one batch does the work once and
// later visits return early. If rows 2, 5 and 8 form a batch and 5 is ticked, row 2 is ticked and
// row 8 is not reached.
void TfrStockMg::tickBatchUntilTicked(int row) {
    const QString batch = chkField(row, "l_batch_no");
    for (int at = 0; at < dbehChk->model().rowCount(); ++at) {
        if (chkField(at, "l_batch_no") != batch)
            continue;
        if (RowTicked(at))
            return;
        SetRowTicked(at, true);
    }
}

// A key press with Shift held starts a range at the current row. The end stays -1 until a Shift
// click supplies it.
void TfrStockMg::dbehChkKeyDown(bool shift) {
    if (shift && qryChk->Active() && !qryChk->IsEmpty()) {
        m_shiftMode = true;
        m_anchor = dbehChk->model().currentRow();
        m_end = -1;
    }
}

// Any key release ends the range mode, and the tick column becomes editable again if the range had
// locked it.
void TfrStockMg::dbehChkKeyUp() {
    if (!m_shiftMode)
        return;
    m_shiftMode = false;
    m_anchor = m_end = -1;
    if (m_tickMadeReadOnly) {
        // Goes through applyTickColumn and not straight to ReadOnly = false, so the operator's
        // right and an empty list still keep the column locked.
        applyTickColumn(!qryChk->Active() || qryChk->IsEmpty());
        m_tickMadeReadOnly = false;
    }
}

void TfrStockMg::dbehChkMouseDown(int row, bool shift) {
    m_leftDown = true;
    m_pressedRow = row;
    // The pressed row is recorded before this exit, since a plain click needs it in the tick
    // handler. A Shift click beside the rows starts no range.
    if (!shift || row < 0)
        return;
    m_end = row;
    // Without a preceding Shift key press on the grid there is no anchor, so the range starts at
    // the first row.
    if (!m_shiftMode) {
        m_shiftMode = true;
        m_anchor = 0;
    }
    if (m_anchor < 0 || m_end < 0)
        return;
    const int column = tickColumn(dbehChk);
    if (column >= 0 && !dbehChk->Column(column).ReadOnly) {
        // Locked so that the same click does not toggle the tick the range is about to set; the
        // flag lets the key release undo only a lock made here.
        dbehChk->Column(column).ReadOnly = true;
        m_tickMadeReadOnly = true;
    }
    // The range may run upwards: anchor 6 and end 3 give step -1 and visit 6, 5, 4, 3.
    const int step = m_end >= m_anchor ? 1 : -1;
    changeTicks([this, step] {
        for (int visited = m_anchor;; visited += step) {
            if (RowSelectable(visited)) {
                if (isBatchTransfer(chkField(visited, "vc_busin_opflag")))
                    tickBatchUntilTicked(visited);
                else
                    SetRowTicked(visited, true);
            }
            // Tested after the row was handled, so the end row is included and a range of a single
            // row still ticks it.
            if (visited == m_end)
                break;
        }
    });
}

void TfrStockMg::dbehChkMouseUp() {
    m_leftDown = false;
}

void TfrStockMg::dbehChkTitleClick() {
    if (m_shiftMode)
        m_anchor = dbehChk->model().currentRow();
}

namespace {

/// The rows the menu acts on: dated on or after the fund's business date, not deleted, not processed.
bool menuRow(const TRowField& row) {
    const QString deleted = rowField(row, "c_del_status");
    return (deleted.isEmpty() || deleted == u"0") && rowField(row, "c_deal_flag") == u"0" &&
           rowField(row, "l_date").toInt() >= FundInfoA(rowField(row, "l_fund_id").toInt()).l_business_date;
}

} // namespace

// The function pointer maps a row's old tick to its new one, which lets the three menu items share
// one loop. Rows that fail menuRow keep their tick, and SetRowTicked still applies RowSelectable,
// so a row needs to pass both date tests to become ticked.
void TfrStockMg::retickMenuRows(bool (*change)(bool ticked)) {
    changeTicks([this, change] {
        for (int row = 0; row < dbehChk->model().rowCount(); ++row) {
            if (menuRow(GridRowFields(dbehChk, row)))
                SetRowTicked(row, change(RowTicked(row)));
        }
    });
}

void TfrStockMg::MenuItem1Click() {
    retickMenuRows([](bool) { return true; });
}

void TfrStockMg::N6Click() {
    retickMenuRows([](bool ticked) { return !ticked; });
}

void TfrStockMg::MenuItem2Click() {
    retickMenuRows([](bool) { return false; });
}

// Settles the buttons in layers: the review state comes first, then processed or deleted rows,
// then the operator's rights. The later layers only disable, so their order after the state test
// must be kept.
void TfrStockMg::qryChkAfterScroll() {
    if (!qryChk->Active() || qryChk->IsEmpty())
        return;
    const int row = dbehChk->model().currentRow();
    const QList<QPushButton*> all = {btnCheck, btnRefuse, btnDelete, btnModify};
    const QString check = chkField(row, "c_check_flag");
    // State "1" waits for review and enables all four buttons; a missing state disables them all.
    if (check == u"1" || check.isEmpty()) {
        for (QPushButton* button : all)
            button->setEnabled(check == u"1");
    } else if (check == u"3" || check == u"4" || check == u"5") {
        // States 3, 4 and 5 leave only the delete button usable.
        for (QPushButton* button : all)
            button->setEnabled(button == btnDelete);
    }
    if (chkField(row, "c_deal_flag") == u"1" || chkField(row, "c_del_status") == u"1") {
        for (QPushButton* button : all)
            button->setEnabled(false);
    }
    if (!m_checkRight) {
        btnCheck->setEnabled(false);
        btnRefuse->setEnabled(false);
    }
    if (!m_deleteModifyRight) {
        btnDelete->setEnabled(false);
        btnModify->setEnabled(false);
    }
}

// Observes events without consuming them: each branch ends in the base class call, so the grids
// still do their own selection and editing.
bool TfrStockMg::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == dbehChk && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        if (type == QEvent::KeyPress)
            dbehChkKeyDown(static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::ShiftModifier));
        else
            dbehChkKeyUp();
    } else if (watched == dbehChk->viewport() && type == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            dbehChkMouseDown(dbehChk->indexAt(mouse->position().toPoint()).row(),
                             mouse->modifiers().testFlag(Qt::ShiftModifier));
    } else if (watched == dbehChk->viewport() && type == QEvent::MouseButtonRelease) {
        dbehChkMouseUp();
    } else if ((watched == dbehFZ->viewport() || watched == dbehFZ->horizontalHeader()) &&
               type == QEvent::MouseButtonRelease && m_frozenTitleClicked) {
        // After a title click on the freeze grid the selection is reduced to the current record.
        // The flag is cleared first so that one title click is handled once.
        m_frozenTitleClicked = false;
        if (qryFZ->Active() && !qryFZ->IsEmpty()) {
            dbehFZ->ClearSelection();
            dbehFZ->MarkRow(qryFZ->RecNo());
        }
    }
    return TQMForm::eventFilter(watched, event);
}

void TfrStockMg::BindCheckHandlers() {
    connect(MenuItem1, &QAction::triggered, this, [this] { MenuItem1Click(); });
    connect(N6, &QAction::triggered, this, [this] { N6Click(); });
    connect(MenuItem2, &QAction::triggered, this, [this] { MenuItem2Click(); });
    // A new row can change both the buttons and the panel; changed data refreshes the panel alone.
    connect(qryChk, &TQmDataSet::scrolled, this, [this] {
        qryChkAfterScroll();
        ShowCheckDetail();
    });
    connect(qryChk, &TQmDataSet::dataChanged, this, [this] { ShowCheckDetail(); });
    // Both objects need the filter: key events are matched on the grid itself, mouse events on its
    // viewport.
    dbehChk->installEventFilter(this);
    dbehChk->viewport()->installEventFilter(this);
    dbehChk->OnTitleClick = [this](int) { dbehChkTitleClick(); };
}
