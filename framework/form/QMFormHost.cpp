// Closing, window state, host messages and modal show of the base form.

#include "framework/form/QMForm.h"

#include <exception>

#include <QApplication>
#include <QCloseEvent>
#include <QScopeGuard>
#include <QThread>
#include <QWindow>

#include "common/comm/qmComm.h"
#include "platform/host/HostInterface.h"
#include "platform/host/UiDriver.h"

namespace HostEvent = mavu::host::HostEvent;
using mavu::host::HostInterface;
using mavu::host::HostMessageEvent;

namespace {

/// The host windows disabled for the running modal dialogs, the innermost last.
QList<QPointer<QWidget>>& disabledHostWindows() {
    // One list shared by all forms. The QPointer entries turn null when a host window is destroyed
    // during a dialog.
    static QList<QPointer<QWidget>> windows;
    return windows;
}

} // namespace

void TQMForm::closeEvent(QCloseEvent* event) {
    TCloseAction action = caHide;
    FormClose(action);
    switch (action) {
    case caNone:
        event->ignore();
        return;
    case caMinimize:
        event->ignore();
        showMinimized();
        return;
    case caFree:
        // Qt tests this attribute after the close event has been accepted, so setting it here
        // still deletes the form on this very close.
        setAttribute(Qt::WA_DeleteOnClose);
        break;
    case caHide:
        break;
    }
    TZoomForm::closeEvent(event);
}

void TQMForm::changeEvent(QEvent* event) {
    // The maximize button exists only on a skinned form, and SetMaximizePictures uses it without a
    // check of its own. Minimizing leaves the pictures as they are.
    if (event->type() == QEvent::WindowStateChange && m_maximizeButton && !isMinimized())
        SetMaximizePictures();
    TZoomForm::changeEvent(event);
}

bool TQMForm::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == HostEvent::ShowForm) {
        if (!IsShowingInHost())
            SetFormVisible(true);
        return true;
    }
    if (type == HostEvent::SetZoom) {
        if (HostInterface::IsNewHost()) {
            // A failing pass cannot leave the event: it is shown as any other error of the module.
            try {
                SetResolutionRate(static_cast<const HostMessageEvent*>(event)->value());
            } catch (const std::exception& error) {
                ShowErrorBox(QString::fromUtf8(error.what()));
            }
            // The form goes back to the top left corner, keeping the size that the zoom pass has
            // just given it.
            setGeometry(0, 0, width(), height());
        }
        return true;
    }
    if (type == HostEvent::SetSize) {
        if (HostInterface::IsNewHost()) {
            const auto* message = static_cast<const HostMessageEvent*>(event);
            setGeometry(0, 0, int(message->value()), int(message->value2()));
        }
        return true;
    }
    return TZoomForm::event(event);
}

bool TQMForm::HasAppFrame() const {
    return HostInterface::GetHostAppFrame();
}

// Passes the form's own answer through unless the classic host's frame overrules it. For a form in
// a panel on form A, the first step up reaches A: if A is the active form, the answer is returned
// unchanged; if another form is active, it turns false.
bool TQMForm::HostAnswer(bool answer) const {
    if (!HasAppFrame())
        return answer;
    const QWidget* active = HostInterface::GetActiveFormHandle();
    if (active == this)
        return answer;
    bool nested = false;
    const QWidget* parent = parentWidget();
    while (parent && !parent->isWindow() && !qobject_cast<const QDialog*>(parent)) {
        nested = true;
        parent = parent->parentWidget();
        if (parent && parent == active)
            return answer;
        answer = false;
    }
    // A minimized form counts as neither showing nor focusable, but only when the loop above found
    // it not to be docked.
    if (isMinimized() && !nested)
        return false;
    return answer;
}

bool TQMForm::IsShowingInHost() const {
    return HostAnswer(!isHidden());
}

bool TQMForm::CanFocus() const {
    return HostAnswer(isVisible() && isEnabled());
}

void TQMForm::SetFormVisible(bool value) {
    setVisible(value);
}

int TQMForm::ShowModal() {
    // Zoom and skins must be applied before the caption height is added below. The later
    // setVisible finds m_constructed set and does not repeat them.
    if (!m_constructed)
        CompleteConstruction();
    // Each modal show enables again exactly the windows it disabled, so an inner dialog closing leaves the
    // outer dialog's host windows disabled; this also covers a failure while disabling.
    const qsizetype firstOwn = disabledHostWindows().size();
    const auto enableAgain = qScopeGuard([firstOwn] { EnableHostWindows(firstOwn); });
    DisableHostWindows();
    if (m_skinned && m_firstModal) {
        // Done once per form: a height of 480 becomes 510 with the 30-pixel caption band, while
        // bsNone adds 0.
        resize(width(), height() + m_captionHeight);
        m_firstModal = false;
    }
    return mavu::host::UiDriver::instance().execDialog(*this);
}

void TQMForm::DisableHostWindows() {
    if (!HostInterface::IsNewHost())
        return;
    for (const QThread* thread : {HostInterface::GetNewHostMainThread(), HostInterface::GetQSThreadID()}) {
        if (!thread)
            continue;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Windows that were already disabled are not recorded, so they stay disabled
            // afterwards. The same test prevents a second entry when both calls return the same
            // thread.
            if (window->thread() == thread && window->isVisible() && window->isEnabled()) {
                window->setEnabled(false);
                disabledHostWindows().append(window);
            }
        }
    }
    if (!windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint);
    QWidget* owner = HostInterface::GetNewHostMainHandle();
    if (!owner)
        owner = HostInterface::GetNewHostLoadHandle();
    if (owner) {
        // Called for its side effect: it creates the native window, without which windowHandle()
        // can be null.
        winId();
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
}

// If an outer dialog disabled three windows and an inner one a fourth, the inner passes 3: only
// index 3 is enabled again and the list shrinks back to the outer dialog's three entries.
void TQMForm::EnableHostWindows(qsizetype from) {
    QList<QPointer<QWidget>>& windows = disabledHostWindows();
    for (qsizetype i = from; i < windows.size(); ++i) {
        if (windows[i])
            windows[i]->setEnabled(true);
    }
    windows.resize(from);
}
