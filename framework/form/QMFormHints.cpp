// The base form's own hint window in the new host.

#include "framework/form/QMForm.h"

#include <QApplication>
#include <QLabel>

#include "framework/form/ControlSort.h"
#include "platform/controls/QmComboBox.h"

namespace {

/// How long the cursor rests on a control before its hint shows.
constexpr int kHintRestMs = 1000;

} // namespace

void SetComboOwnerDraw(QWidget* control) {
    auto* combo = qobject_cast<TQmComboBox*>(control);
    if (combo && combo->Style() != csDropDown && combo->Style() != csSimple)
        combo->SetStyle(csOwnerDrawVariable);
}

// Recurses from the form through its child controls. The tool-tip texts stay on the controls
// because HintTimerTick reads them; only object names are recorded, so controls sharing a name are
// treated alike.
void TQMForm::DisableShowHints(QWidget* control) {
    if (!control->toolTip().isEmpty()) {
        m_hintControlNames.append(control->objectName());
        control->installEventFilter(this);
    }
    SetComboOwnerDraw(control);
    for (QWidget* child : ChildControls(control))
        DisableShowHints(child);
}

bool TQMForm::IsHintControl(const QString& name) const {
    return m_hintControlNames.contains(name);
}

bool TQMForm::eventFilter(QObject* watched, QEvent* event) {
    // The hint controls' own tool tips give way to the form's hints.
    if (event->type() == QEvent::ToolTip && IsHintControl(watched->objectName()))
        return true;
    return TZoomForm::eventFilter(watched, event);
}

void TQMForm::HintTimerTick(const QPoint& cursor, qint64 now) {
    if (!m_hintWindow)
        return;
    QWidget* control = QApplication::widgetAt(cursor);
    if (!control || (control != this && !isAncestorOf(control)))
        return;
    // With a rest start of 5000, a tick at 5900 has counted 900 ms and keeps the window hidden;
    // the tick at 6000 shows the hint.
    if (cursor == m_lastCursor) {
        if (now - m_hintRestStart < kHintRestMs) {
            m_hintWindow->hide();
        } else if (IsHintControl(control->objectName()) && !control->toolTip().isEmpty()) {
            m_hintWindow->setText(control->toolTip());
            m_hintWindow->adjustSize();
            // The offset keeps the window out from under the cursor, where widgetAt would find the
            // hint label instead of the control.
            m_hintWindow->move(cursor + QPoint(14, 12));
            m_hintWindow->show();
        }
        return;
    }
    m_lastCursor = cursor;
    // While no hint is visible, every move restarts the rest time; a visible hint stays put as
    // long as the cursor moves within its control.
    if (!m_hintWindow->isVisible()) {
        m_hintControl = control;
        m_hintRestStart = now;
    } else if (control != m_hintControl) {
        m_hintControl = control;
        m_hintWindow->hide();
    }
}
