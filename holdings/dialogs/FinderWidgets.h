#pragma once

#include <vector>

#include <QList>
#include <QString>

#include "holdings/dialogs/NamedControl.h"

class QGridLayout;
class QLabel;
class QWidget;
class TQmDateTimePicker;
class TfmListFrame;

// The layout and the controls that the cash and exchange finders' panels are made of.

/// A panel's conditions in two columns of caption and control, filled row by row.
class TFinderGrid {
public:
    explicit TFinderGrid(QWidget* panel);

    /// A multi-select picker frame after its caption; returns the caption.
    QLabel* Picker(TfmListFrame* picker, const QString& caption);
    /// A control after its caption; returns the caption.
    QLabel* Labelled(const QString& caption, QWidget* control);
    /// Two date pickers of one range after their caption.
    void Range(const QString& caption, TQmDateTimePicker* start, TQmDateTimePicker* end);

private:
    void Place(QWidget* caption, QWidget* control);

    QWidget* m_panel;
    QGridLayout* m_grid;
    int m_cell = 0;
};

/// The caption of a finder's fund picker: the fund word and "编号:".
QString FundPickerCaption();
/// A date picker with a tick box, unticked.
TQmDateTimePicker* TickedDatePicker(QWidget* parent, const char* name);
/// Sets every picker to the business date with the database server's time of day.
void SetServerDates(const QList<TQmDateTimePicker*>& pickers);
/// The currencies in use of the cached currency list, "code|name" in code order.
QStringList CurrenciesInUse();

/// A date range of a finder's panel and the text shown when its end lies before its start.
struct TPickerRange {
    TQmDateTimePicker* start;
    TQmDateTimePicker* end;
    QString message;
};
/// The dates a finder's panel bounds.
/// The list a holdings query dialog is shown for, and so the panel it shows: the dialogs' mode numbers, panel N for
/// mode N.
enum class TFinderMode : int { List = 1, Frozen = 2, Review = 3, Operations = 4, NewIssue = 5 };

enum class TFinderDate { Plain, Occur, Expiry, Review, Enable, EnableStart, DisableEnd };
/// The range of `kind` from `start` to `end` with its text: "截止" + the dates + "不能小于起始" + the dates + "!"
/// ("初始" for the enable-start and disable-end dates).
TPickerRange FinderRange(TFinderDate kind, TQmDateTimePicker* start, TQmDateTimePicker* end);
/// Checks the ranges in order, a range only when both its pickers are ticked (a picker without a tick box always
/// is): the first whose end lies before its start shows its text, takes the focus to its end picker and gives
/// false; true when none does.
bool CheckPickerRanges(const std::vector<TPickerRange>& ranges);
