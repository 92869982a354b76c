#pragma once

#include <functional>

#include <QString>

class QAction;
class QObject;
class TDBGridEh;
class TQmDataSet;

// The tick column of a review list: 1 ticked, 0 not ticked, 2 a row that cannot be ticked (decided already).

inline const QString kReviewTick = QStringLiteral("ISCHECK");

int TickAll(int tick);
int TickNone(int tick);
int TickInverted(int tick);

/// Sets the tick of every row that can be ticked to change(tick), the current row kept; the change in the number
/// of ticked rows.
int ChangeReviewTicks(TQmDataSet& rows, int (*change)(int tick));
/// Sets the current row's tick.
void SetReviewTick(TQmDataSet& rows, int tick);
/// Turns the current row's tick over unless it cannot be ticked; the change in the number of ticked rows.
int ToggleReviewTick(TQmDataSet& rows);
/// A click in `column` of the review grid over `rows`: the current row's tick turned over when the column is the
/// tick column and the list has rows; the change in the number of ticked rows.
int ClickReviewTick(const TDBGridEh& grid, TQmDataSet& rows, int column);
/// Connects the review menu's commands (all, none, inverted) to `change` with TickAll, TickNone and TickInverted,
/// their errors reported.
void ConnectTickMenu(QObject* owner, QAction* all, QAction* none, QAction* inverted,
                     const std::function<void(int (*)(int tick))>& change);
