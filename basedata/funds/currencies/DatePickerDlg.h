#pragma once

#include "framework/form/QMForm.h"

class QCalendarWidget;
class QPushButton;

/// A month calendar to choose one date.
class TPickDateDlg : public TQMForm {
    Q_OBJECT
public:
    explicit TPickDateDlg(QWidget* owner = nullptr);

    QCalendarWidget* calDate;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void FormShow() override;
};

/// Shows the calendar on `initialDate` (yyyymmdd) under `caption`; true and the chosen date as
/// "yyyymmdd" on OK, false and an empty text on cancel.
bool PickDate(QString& date, int initialDate, const QString& caption);
