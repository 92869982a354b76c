#include "framework/templates/ReviewTicks.h"

#include "platform/dataset/Field.h"
#include "platform/dataset/QmDataSet.h"

int TickAll(int) {
    return 1;
}

int TickNone(int) {
    return 0;
}

int TickInverted(int tick) {
    return 1 - tick;
}

void SetReviewTick(TQmDataSet& rows, int tick) {
    rows.Edit();
    rows.FieldByName(kReviewTick)->setAsInteger(tick);
    rows.Post();
}

int ChangeReviewTicks(TQmDataSet& rows, int (*change)(int tick)) {
    int ticked = 0;
    const int current = rows.RecNo();
    rows.DisableControls();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int tick = int(rows.FieldByName(kReviewTick)->AsInteger());
        if (tick == 2 || change(tick) == tick) {
            continue;
        }
        SetReviewTick(rows, change(tick));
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
