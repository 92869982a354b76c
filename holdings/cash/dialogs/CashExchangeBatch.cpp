// The batch kind of the transfer dialog: one asset unit against several, a total split by percentages in the
// ratio list, and the direction that makes the unit the single source or the single target.
#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/cash/dialogs/CashExchange.h"
#include "holdings/cash/operation/CashExchangeRules.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/NamedControl.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"

namespace {

/// The list's columns: the four shown, then the row's source and target codes (sub-items 3 and 4).
enum Column { kSourceName = 0, kTargetName = 1, kRatio = 2, kAmount = 3, kSourceCode = 4, kTargetCode = 5 };

// btnMoveModeClick swaps these two captions between fmAsset1 and fmAsset3 when the direction
// turns.
const QString kSourceCaption = QStringLiteral("划出资产单元:");
const QString kTargetCaption = QStringLiteral("划入资产单元:");

/// Refuses a percentage above `limit` with `text` + the limit, which it puts into the edit.
bool withinLimit(TQmEdit* edit, double limit, const QString& text) {
    // The limit is rounded to two decimals before the comparison, so the value tested, the one in
    // the message and the one put into the edit are the same. With 66.67 already given, the limit
    // is 33.33, and a floating-point residue of 100 - 66.67 cannot refuse an entered 33.33.
    const QString free = QString::number(limit, 'f', 2);
    if (!FloatGreater(FormattedStrToFloat(edit->text()), free.toDouble())) {
        return true;
    }
    ShowInfoBox(text + free);
    edit->SetAsString(free);
    edit->setFocus();
    return false;
}

} // namespace

// Creates the batch controls for both kinds, so that the handlers can rely on the pointers. Only
// kind 2 gets them placed in the grid.
void TfrCashExchange::buildBatchControls() {
    btnMoveMode = Named(new QPushButton(kSourceCaption, this), "btnMoveMode");
    btnMoveMode->setToolTip(QStringLiteral("单击改变划入/划出资产单元"));
    fmAsset3 = Named(new TfmAsset(this), "fmAsset3");
    fmAsset3->SetCaption(kTargetCaption);
    edtScale = Named(new TQmEdit(this), "edtScale");
    edtScale->SetKind(heNumeric);
    edtScale->SetNumericPrec(2);
    edtScale->SetMax(100);
    sbt1 = Named(new QToolButton(this), "sbt1");
    sbt1->setText(QStringLiteral("√"));
    sbt1->setToolTip(QStringLiteral("确定"));
    lvScale = Named(new QTreeWidget(this), "lvScale");
    lvScale->setRootIsDecorated(false);
    lvScale->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvScale->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvScale->setHeaderLabels({QStringLiteral("划出资产单元"), QStringLiteral("划入资产单元"), QStringLiteral("比例%"),
                              QStringLiteral("金额"), QString(), QString()});
    // The hidden columns hold the unit codes that counterpartCode reads back; the visible names
    // are for display only.
    lvScale->setColumnHidden(kSourceCode, true);
    lvScale->setColumnHidden(kTargetCode, true);
    pmScale = new QMenu(lvScale);
    QAction* modify = pmScale->addAction(QStringLiteral("修改"));
    QAction* remove = pmScale->addAction(QStringLiteral("删除"));
    remove->setShortcut(QKeySequence::Delete);
    lvScale->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lvScale, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmScale->popup(lvScale->viewport()->mapToGlobal(at)); });
    connect(modify, &QAction::triggered, this, reported([this] { N6Click(); }));
    connect(remove, &QAction::triggered, this, reported([this] { N2Click(); }));
    if (!batch()) {
        return;
    }
    // The dialog's layout must already hold the entry grid as its second item. The cast is
    // unchecked, so this index has to follow any reordering of that layout.
    auto* entry = static_cast<QGridLayout*>(layout()->itemAt(1)->layout());
    // The row count is taken once, before anything is added, so the new rows keep fixed offsets
    // below the existing ones.
    const int row = entry->rowCount();
    entry->addWidget(btnMoveMode, row, 0);
    entry->addWidget(fmAsset3, row + 1, 0, 1, 2);
    entry->addWidget(new QLabel(QStringLiteral("比例(%):"), this), row + 2, 0);
    entry->addWidget(edtScale, row + 2, 1);
    entry->addWidget(sbt1, row + 2, 2);
    entry->addWidget(lvScale, row + 3, 0, 1, 3);
    fmAsset1->SetCaption(kSourceCaption);
    fmDate->show();
}

// Returns the code of the side that differs from row to row. fmAsset1 is the fixed side, so the
// counterpart is the target in direction 1 and the source in direction 2.
QString TfrCashExchange::counterpartCode(int row) const {
    return lvScale->topLevelItem(row)->text(m_moveDirection == 1 ? kTargetCode : kSourceCode);
}

// Turns the direction and empties the list, because its rows were filled with source and target
// for the old direction. The button btnTo is released too, and its handler is called directly so
// that the amount edit becomes editable again.
void TfrCashExchange::btnMoveModeClick() {
    m_moveDirection = m_moveDirection == 1 ? 2 : 1;
    const bool out = m_moveDirection == 1;
    btnMoveMode->setText(out ? kSourceCaption : kTargetCaption);
    fmAsset1->SetCaption(out ? kSourceCaption : kTargetCaption);
    fmAsset3->SetCaption(out ? kTargetCaption : kSourceCaption);
    lvScale->clear();
    btnTo->setChecked(false);
    btnToClick();
}

// Confirms the entered unit and percentage. After the checks it changes the row being edited, adds
// a row for a new unit, or asks before changing the row that unit already has.
void TfrCashExchange::sbt1Click() {
    // A picker whose value is not one of its items does not validate and is emptied.
    for (TfmListFrame* picker : std::initializer_list<TfmListFrame*>{fmFund1, fmAsset1, fmAsset3}) {
        if (picker->GetValue().isEmpty() || FindListItem(picker->Items(), picker->GetValue(), 0) < 0) {
            picker->SetValue(QString());
            return;
        }
    }
    const double ratio = FormattedStrToFloat(edtScale->text());
    edtScale->SetAsString(QString::number(ratio, 'f', 2));
    if (FloatLess(ratio, 0.01)) {
        ShowInfoBox(QStringLiteral("请重新输入划转比例!"));
        return;
    }
    // The share must come to at least 0.01 of the total: 0.01 % of 10 is 0.001 and is refused.
    // With a total of zero no percentage passes, so the total has to be entered first.
    if (FloatLess(ratio * m_totalAmount * 0.01, 0.01)) {
        ShowInfoBox(QStringLiteral("划入到目标资产单元中的金额不能为零!"));
        return;
    }
    // N6Click has set this flag, so the selected row is the one to change and no search by unit is
    // made.
    if (m_editingRow) {
        ModifyRatioRow();
        return;
    }
    const int found = FindRatioRow();
    if (found < 0) {
        AddRatioRow();
    } else if (AskYesNo(1, QStringLiteral("该资产单元设置已存在于列表中，要修改该资产单元的比例吗?"))) {
        // ModifyRatioRow works on the current item, so the row found must be made current first.
        lvScale->setCurrentItem(lvScale->topLevelItem(found));
        ModifyRatioRow();
    }
}

// Writes the pickers and the percentage into an existing row, with source and target placed by
// direction. The amount is the plain share, such as 25 % of 2000 = 500; AddRatioRow and
// ModifyRatioRow then have the amounts of the whole list recalculated.
void TfrCashExchange::fillRow(int row) {
    QTreeWidgetItem* item = lvScale->topLevelItem(row);
    const bool out = m_moveDirection == 1;
    TfmAsset* source = out ? fmAsset1 : fmAsset3;
    TfmAsset* target = out ? fmAsset3 : fmAsset1;
    const double ratio = FormattedStrToFloat(edtScale->text());
    item->setText(kSourceName, source->columnValue(1));
    item->setText(kTargetName, target->columnValue(1));
    item->setText(kRatio, QString::number(ratio, 'f', 2));
    item->setText(kAmount, FormatAmount(false, ratio * m_totalAmount * 0.01));
    item->setText(kSourceCode, source->GetValue());
    item->setText(kTargetCode, target->GetValue());
}

void TfrCashExchange::AddRatioRow() {
    if (edtScale->text().trimmed().isEmpty()) {
        ShowInfoBox(QStringLiteral("请正确输入比例"));
        edtScale->setFocus();
        return;
    }
    // The new row is not in the list yet, so it may take all that is left: rows of 60 and 15 leave
    // 25.
    if (!withinLimit(edtScale, 100 - GetTotalRatio(), QStringLiteral("总比例超过100%，该资产单元的最大比例只能设为"))) {
        return;
    }
    lvScale->addTopLevelItem(new QTreeWidgetItem(QStringList(6, QString())));
    fillRow(lvScale->topLevelItemCount() - 1);
    RedistributeAmounts(m_totalAmount);
}

void TfrCashExchange::ModifyRatioRow() {
    // Without a current item the index is -1 and nothing is changed.
    const int row = lvScale->indexOfTopLevelItem(lvScale->currentItem());
    if (row < 0) {
        return;
    }
    // The row's own share is already in the total and is given back before the check. With rows of
    // 60 and 30, changing the second allows 30 + (100 - 90) = 40.
    const double own = lvScale->topLevelItem(row)->text(kRatio).toDouble();
    if (!withinLimit(edtScale, own + (100 - GetTotalRatio()),
                     QStringLiteral("总比例超过100%，该资产单元的最大比例只能设为 "))) {
        return;
    }
    fillRow(row);
    RedistributeAmounts(m_totalAmount);
    // Edit mode ends only after a successful change. A refused percentage leaves it on, so the
    // next confirmation still goes to the selected row.
    m_editingRow = false;
}

// Loads the selected row into the picker and the edit and turns edit mode on; the row itself
// changes only when sbt1Click confirms.
void TfrCashExchange::N6Click() {
    const int row = lvScale->indexOfTopLevelItem(lvScale->currentItem());
    if (row < 0) {
        return;
    }
    fmAsset3->SetValue(counterpartCode(row));
    edtScale->SetAsString(lvScale->topLevelItem(row)->text(kRatio));
    m_editingRow = true;
}

void TfrCashExchange::N2Click() {
    if (lvScale->currentItem()) {
        DeleteRatioRow();
    }
}

void TfrCashExchange::DeleteRatioRow() {
    // Deleting a tree item also takes it out of the list. The other rows keep their percentages
    // and amounts, and the freed share becomes available to GetTotalRatio's callers.
    delete lvScale->currentItem();
    m_editingRow = false;
}

// Compares only the varying side with fmAsset3, since fmAsset1 is the fixed side; -1 means the
// unit has no row yet.
int TfrCashExchange::FindRatioRow() const {
    for (int row = 0; row < lvScale->topLevelItemCount(); ++row) {
        if (counterpartCode(row) == fmAsset3->GetValue()) {
            return row;
        }
    }
    return -1;
}

// The percentages are kept nowhere but in the list's text, so the total is read from there each
// time.
double TfrCashExchange::GetTotalRatio() const {
    QList<double> ratios;
    for (int row = 0; row < lvScale->topLevelItemCount(); ++row) {
        ratios.append(lvScale->topLevelItem(row)->text(kRatio).toDouble());
    }
    return TotalRatio(ratios);
}

void TfrCashExchange::RedistributeAmounts(double total) {
    // The total is kept because sbt1Click and fillRow calculate later shares from it.
    m_totalAmount = total;
    QList<double> ratios;
    for (int row = 0; row < lvScale->topLevelItemCount(); ++row) {
        ratios.append(lvScale->topLevelItem(row)->text(kRatio).toDouble());
    }
    // The leading :: picks the free function; without it the name would resolve to this method.
    const QStringList amounts = ::RedistributeAmounts(ratios, total);
    // The amounts belong to the rows by position, in the order in which the percentages were
    // collected.
    for (int row = 0; row < amounts.size(); ++row) {
        lvScale->topLevelItem(row)->setText(kAmount, amounts.at(row));
    }
}
