#pragma once

#include <QDateTime>
#include <QWidget>

#include "platform/controls/QmControl.h"

class QCheckBox;
class QDateTimeEdit;

/// What a date-time picker shows and gives: a date (yyyymmdd) or a time of day (hhmmss).
enum TDateTimeKind { dtkDate, dtkTime };

/// The typed date-time picker. With ShowCheckbox a tick box stands before the value; unticked
/// means no value: the value text is then "0".
class TQmDateTimePicker : public QWidget, public TQmControl {
    Q_OBJECT
public:
    explicit TQmDateTimePicker(QWidget* parent = nullptr);

    TDateTimeKind Kind() const { return m_kind; }
    void SetKind(TDateTimeKind kind);
    bool ShowCheckbox() const { return m_showCheckbox; }
    void SetShowCheckbox(bool show);
    bool Checked() const;
    void SetChecked(bool checked);

    QDateTime DateTime() const;
    void SetDateTime(const QDateTime& value);
    /// The date as a yyyymmdd integer.
    int DateInt() const;
    /// The date as a yyyymmdd integer while the box is ticked, else 0.
    int CheckedDateInt() const;
    /// Raises MavuError when `value` is no calendar date.
    void SetDateInt(int value);
    /// The time as an hhmmss integer.
    int TimeInt() const;
    /// Raises MavuError when `value` is no time of day.
    void SetTimeInt(int value);

    /// "0" when unticked; else the yyyymmdd or hhmmss integer as text.
    QString valueAsString() const override;
    /// A blank text or "0" unticks the picker and shows the time 0 or the business date; any
    /// other text is the integer of the kind.
    void setValueAsString(const QString& value) override;
    /// A picker always holds a date or time, or is unticked.
    QString refusal() const override { return QString(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDateTimeKind m_kind = dtkDate;
    bool m_showCheckbox = false;
    QCheckBox* m_check;
    QDateTimeEdit* m_edit;
};
