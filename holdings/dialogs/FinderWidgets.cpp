/*
 * Builds the parts a finder's panel is put together from and checks its date ranges before a
 * query. TFinderGrid lays caption and control pairs out on the panel: its public adders all end in
 * Place, which turns a running cell counter into a grid position, so the order of the calls is the
 * order on screen. FinderRange pairs two pickers with their message, and CheckPickerRanges reads
 * such pairs into plain TDateRange values for FirstReversedRange, then reports the failing one.
 */
#include "holdings/dialogs/FinderWidgets.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>

#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "holdings/dialogs/FinderChecks.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr int kColumns = 2;

} // namespace

TFinderGrid::TFinderGrid(QWidget* panel) : m_panel(panel), m_grid(new QGridLayout(panel)) {
    m_grid->setHorizontalSpacing(12);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(3, 1);
}

QLabel* TFinderGrid::Picker(TfmListFrame* picker, const QString& caption) {
    picker->SetMultiSelect(true);
    return Labelled(caption, picker);
}

QLabel* TFinderGrid::Labelled(const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption, m_panel);
    Place(label, control);
    return label;
}

void TFinderGrid::Range(const QString& caption, TQmDateTimePicker* start, TQmDateTimePicker* end) {
    auto* both = new QWidget(m_panel);
    auto* row = new QHBoxLayout(both);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(start, 1);
    row->addWidget(new QLabel(QStringLiteral("至"), both));
    row->addWidget(end, 1);
    Place(new QLabel(caption, m_panel), both);
}

// One caption and control pair takes one cell, and a cell spans two grid columns. The fifth pair
// has m_cell 4, so it goes to row 2 with its caption in column 0 and its control in column 1; the
// sixth goes to columns 2 and 3 of that row. The control columns 1 and 3 are the ones the
// constructor stretches.
void TFinderGrid::Place(QWidget* caption, QWidget* control) {
    const int row = m_cell / kColumns;
    const int column = (m_cell % kColumns) * 2;
    m_grid->addWidget(caption, row, column);
    m_grid->addWidget(control, row, column + 1);
    ++m_cell;
}

QString FundPickerCaption() {
    return GetFundCaption() + QStringLiteral("编号:");
}

TQmDateTimePicker* TickedDatePicker(QWidget* parent, const char* name) {
    auto* picker = Named(new TQmDateTimePicker(parent), name);
    picker->SetShowCheckbox(true);
    picker->SetChecked(false);
    return picker;
}

void SetServerDates(const QList<TQmDateTimePicker*>& pickers) {
    const QDateTime now = GetServerDateTime();
    for (TQmDateTimePicker* picker : pickers) {
        // The tick is read before the date is set and put back after it, so a new date leaves the
        // choice of bounds as the user had it.
        const bool ticked = picker->Checked();
        picker->SetDateTime(now);
        picker->SetChecked(ticked);
    }
}

QStringList CurrenciesInUse() {
    // A local vector is sorted, so the order of the cached list stays as it is.
    std::vector<RCurrencyInfo> currencies = CurrencyInfo().GetList();
    std::sort(currencies.begin(), currencies.end(),
              [](const RCurrencyInfo& a, const RCurrencyInfo& b) { return a.vc_currency_no < b.vc_currency_no; });
    QStringList items;
    for (const RCurrencyInfo& currency : currencies) {
        if (currency.c_use_flag == u"1")
            items.append(currency.vc_currency_no + u'|' + currency.vc_currency_name);
    }
    return items;
}

TPickerRange FinderRange(TFinderDate kind, TQmDateTimePicker* start, TQmDateTimePicker* end) {
    static const QHash<TFinderDate, QString> texts = {
        {TFinderDate::Plain, QStringLiteral("截止日期不能小于起始日期!")},
        {TFinderDate::Occur, QStringLiteral("截止发生日期不能小于起始发生日期!")},
        {TFinderDate::Expiry, QStringLiteral("截止到期日期不能小于起始到期日期!")},
        {TFinderDate::Review, QStringLiteral("截止复核日期不能小于起始复核日期!")},
        {TFinderDate::Enable, QStringLiteral("截止操作生效日期不能小于起始操作生效日期!")},
        {TFinderDate::EnableStart, QStringLiteral("截止操作生效日期不能小于初始操作生效日期!")},
        {TFinderDate::DisableEnd, QStringLiteral("截止操作失效日期不能小于初始操作失效日期!")}};
    return {start, end, texts.value(kind)};
}

bool CheckPickerRanges(const std::vector<TPickerRange>& ranges) {
    const auto used = [](const TQmDateTimePicker* picker) { return !picker->ShowCheckbox() || picker->Checked(); };
    std::vector<TDateRange> dates;
    for (const TPickerRange& range : ranges) {
        dates.push_back(
            {used(range.start), used(range.end), range.start->DateInt(), range.end->DateInt(), range.message});
    }
    // dates was filled one for one from ranges, so the index found in it also picks the end picker
    // in ranges.
    const int failed = FirstReversedRange(dates);
    if (failed < 0)
        return true;
    ShowInfoBox(dates[static_cast<size_t>(failed)].message);
    ranges[static_cast<size_t>(failed)].end->setFocus();
    return false;
}
