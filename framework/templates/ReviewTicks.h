#pragma once

#include <QString>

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
