/*
 * Joins a tick box and a date-time edit into one control whose value travels as an integer,
 * yyyymmdd or hhmmss. The edit holds a full date and time throughout; the kind decides which half
 * is shown and given as the value text. Texts set from outside pass through SetDateInt or
 * SetTimeInt, which raise MavuError for impossible numbers. The edit holds the keyboard focus for
 * the picker, so an event filter on it starts the check.
 */
#include "platform/controls/QmDateTimePicker.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QHBoxLayout>

#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"

namespace {

QDate dateOfInt(int value) {
    // 20240315 splits into 2024, 3 and 15; 0 is refused because QDate knows no year 0.
    const QDate date(value / 10000, value % 10000 / 100, value % 100);
    if (!date.isValid()) {
        throw MavuError(QStringLiteral("该整数(%1)不能转换日期!").arg(value));
    }
    return date;
}

QTime timeOfInt(int value) {
    // 93005 splits into 9, 30 and 5, which is 09:30:05.
    const QTime time(value / 10000, value % 10000 / 100, value % 100);
    if (value < 0 || !time.isValid()) {
        throw MavuError(QStringLiteral("该整数(%1)不能转换时间!").arg(value));
    }
    return time;
}

} // namespace

TQmDateTimePicker::TQmDateTimePicker(QWidget* parent)
    : QWidget(parent), m_check(new QCheckBox(this)), m_edit(new QDateTimeEdit(this)) {
    m_check->setObjectName(QStringLiteral("check"));
    m_edit->setObjectName(QStringLiteral("edit"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_check);
    layout->addWidget(m_edit, 1);
    m_check->setChecked(true);
    m_check->hide();
    m_edit->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    SetKind(dtkDate);
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);
    connect(m_edit, &QDateTimeEdit::dateTimeChanged, this, [this] {
        // The signal also comes when code sets a value; the focus is what marks a change as the
        // operator's.
        if (m_edit->hasFocus()) {
            userChanged();
        }
    });
    // Unlike toggled, clicked is not emitted by setChecked, so SetChecked does not run the change
    // handler.
    connect(m_check, &QCheckBox::clicked, this, [this](bool checked) {
        m_edit->setEnabled(checked);
        userChanged();
    });
}

void TQmDateTimePicker::SetKind(TDateTimeKind kind) {
    m_kind = kind;
    m_edit->setDisplayFormat(kind == dtkDate ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("HH:mm:ss"));
    m_edit->setCalendarPopup(kind == dtkDate);
}

void TQmDateTimePicker::SetShowCheckbox(bool show) {
    m_showCheckbox = show;
    m_check->setVisible(show);
    m_edit->setEnabled(Checked());
}

bool TQmDateTimePicker::Checked() const {
    // A picker without the tick box shown counts as ticked, whatever state the hidden box holds.
    return !m_showCheckbox || m_check->isChecked();
}

void TQmDateTimePicker::SetChecked(bool checked) {
    m_check->setChecked(checked);
    m_edit->setEnabled(Checked());
    valueSet();
}

QDateTime TQmDateTimePicker::DateTime() const {
    return m_edit->dateTime();
}

void TQmDateTimePicker::SetDateTime(const QDateTime& value) {
    m_edit->setDateTime(value);
    valueSet();
}

int TQmDateTimePicker::DateInt() const {
    const QDate date = m_edit->date();
    return date.year() * 10000 + date.month() * 100 + date.day();
}

int TQmDateTimePicker::CheckedDateInt() const {
    return Checked() ? DateInt() : 0;
}

void TQmDateTimePicker::SetDateInt(int value) {
    // The conversion throws before the edit is touched, so a refused number leaves the shown date
    // as it was. The time half of the edit is kept.
    m_edit->setDate(dateOfInt(value));
    valueSet();
}

int TQmDateTimePicker::TimeInt() const {
    const QTime time = m_edit->time();
    return time.hour() * 10000 + time.minute() * 100 + time.second();
}

void TQmDateTimePicker::SetTimeInt(int value) {
    m_edit->setTime(timeOfInt(value));
    valueSet();
}

QString TQmDateTimePicker::valueAsString() const {
    if (!Checked()) {
        return QStringLiteral("0");
    }
    return QString::number(m_kind == dtkDate ? DateInt() : TimeInt());
}

void TQmDateTimePicker::setValueAsString(const QString& value) {
    const QString text = value.trimmed();
    if (text.isEmpty() || text == QLatin1String("0")) {
        if (m_kind == dtkDate) {
            SetDateInt(SystemInfo().GetSystemInfo().l_init_date);
        } else {
            SetTimeInt(0);
        }
        // This has to follow the setting of the date or time, which leaves the tick alone. While
        // the tick box is not shown, Checked() stays true and the value reads back as the date or
        // time just set.
        SetChecked(false);
        return;
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok) {
        throw MavuError(QStringLiteral("该值(%1)不能转换日期时间!").arg(text));
    }
    if (m_kind == dtkDate) {
        SetDateInt(number);
    } else {
        SetTimeInt(number);
    }
    // Ticking comes last, so a text that raises MavuError does not change the tick.
    SetChecked(true);
}

bool TQmDateTimePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::FocusOut) {
        // The edit is passed as the control left, so a refused check puts the focus back into it.
        focusLeft(m_edit, static_cast<QFocusEvent*>(event)->reason());
    }
    return QWidget::eventFilter(watched, event);
}
