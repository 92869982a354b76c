/*
 * Changes the tick field of a review list through the dataset, one posted edit per row. The
 * functions that change ticks return the difference in ticked rows, so a caller can keep a running
 * total without recounting.
 */
#include "framework/templates/ReviewTicks.h"

#include <QAction>

#include "framework/templates/HandlerErrors.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QmDataSet.h"

int TickAll(int) {
    return 1;
}

int TickNone(int) {
    return 0;
}

int TickInverted(int tick) {
    // Valid for 0 and 1 only; a 2 would become -1, so callers filter it out first.
    return 1 - tick;
}

void SetReviewTick(TQmDataSet& rows, int tick) {
    rows.Edit();
    rows.FieldByName(kReviewTick)->setAsInteger(tick);
    rows.Post();
}

int ChangeReviewTicks(TQmDataSet& rows, int (*change)(int tick)) {
    int ticked = 0;
    // The loop moves the dataset's cursor, so the row is remembered and restored before the
    // controls are enabled again.
    const int current = rows.RecNo();
    rows.DisableControls();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int tick = int(rows.FieldByName(kReviewTick)->AsInteger());
        if (tick == 2 || change(tick) == tick) {
            continue;
        }
        SetReviewTick(rows, change(tick));
        // The old tick decides the sign: inverting 1, 0, 2, 0 gives 0, 1, 2, 1 and returns 1.
        ticked += tick == 0 ? 1 : -1;
    }
    if (current > 0) {
        rows.setRecNo(current);
    }
    rows.EnableControls();
    return ticked;
}

int ToggleReviewTick(TQmDataSet& rows) {
    const int tick = int(rows.FieldByName(kReviewTick)->AsInteger());
    if (tick == 2) {
        return 0;
    }
    SetReviewTick(rows, 1 - tick);
    return tick == 0 ? 1 : -1;
}

int ClickReviewTick(const TDBGridEh& grid, TQmDataSet& rows, int column) {
    // value() gives a default column for an index out of range, whose field name does not match.
    if (!rows.Active() || rows.IsEmpty() ||
        grid.Columns().value(column).FieldName.compare(kReviewTick, Qt::CaseInsensitive) != 0) {
        return 0;
    }
    return ToggleReviewTick(rows);
}

void ConnectTickMenu(QObject* owner, QAction* all, QAction* none, QAction* inverted,
                     const std::function<void(int (*)(int tick))>& change) {
    const std::pair<QAction*, int (*)(int)> commands[] = {{all, TickAll}, {none, TickNone}, {inverted, TickInverted}};
    for (const auto& command : commands) {
        // Copied out because the handler outlives the local array.
        int (*tick)(int) = command.second;
        QObject::connect(command.first, &QAction::triggered, owner, reported([change, tick] { change(tick); }));
    }
}
