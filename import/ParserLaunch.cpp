// The import button of the windows that launch a parser.
#include "import/ParserLaunch.h"

#include <QAbstractButton>
#include <QApplication>

#include "common/comm/qmComm.h"
#include "platform/base/MavuError.h"
#include "platform/middleware/ClsBase.h"

namespace {

/// The hourglass for a scope.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

/// Disables a button for a scope.
class ButtonLock {
public:
    explicit ButtonLock(QAbstractButton* button) : m_button(button) {
        if (m_button) {
            m_button->setEnabled(false);
        }
    }
    // Runs on every way out of the launch, so the button comes back after a cancel or an error
    // too.
    ~ButtonLock() {
        if (m_button) {
            m_button->setEnabled(true);
        }
    }
    ButtonLock(const ButtonLock&) = delete;
    ButtonLock& operator=(const ButtonLock&) = delete;

private:
    QAbstractButton* m_button;
};

bool runParser(TClsBase& parser, const TImportLaunch& launch) {
    // Must come before InitConnection, which reads it to choose the kind of query; the text passed
    // there is a database name, not a connection string.
    parser.UseADO = false;
    if (!parser.InitConnection(GetMainDatabaseName())) {
        ShowInfoBox(launch.InitFailText);
        return false;
    }
    if (!parser.ShowConfig(1)) {
        return false;
    }
    // Set only after the configuration dialog has closed, so the operator does not work in it
    // under the hourglass.
    const WaitCursor wait;
    if (QWidget* progress = parser.GetProgressForm()) {
        progress->show();
    }
    parser.Execute();
    return true;
}

} // namespace

bool LaunchImportParser(TClsBase*& parser, const std::function<TClsBase*()>& create, const TImportLaunch& launch) {
    // Declared outside the try block, so the button stays disabled until the error box has been
    // closed.
    const ButtonLock lock(launch.Button);
    try {
        if (!parser) {
            // If `create` throws or gives null, `parser` stays null and the next press tries
            // again; otherwise later presses reuse the same parser.
            parser = create();
        }
        return parser && runParser(*parser, launch);
    } catch (const std::exception& error) {
        ShowInfoBox(launch.ErrorPrefix + errorMessage(error));
        return false;
    }
}
