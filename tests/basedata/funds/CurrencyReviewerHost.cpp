/*
 * Plays a second operator in a process of its own, approving an entry that lies in a shared
 * database file. Database path, settings, scripted UI and operator are set before messaging
 * starts, and messaging, services and UI backend are taken down in reverse order. The exit code
 * carries the result: 0 without a message box, otherwise 1 with the texts on stderr.
 */
#include "tests/basedata/funds/CurrencyReviewerHost.h"

#include <cstdio>
#include <memory>

#include <QTabWidget>
#include <QTemporaryDir>

#include "basedata/funds/currencies/CurrencyInfoEdit.h"
#include "basedata/funds/currencies/CurrencyInfoSetFrame.h"
#include "common/comm/qmComm.h"
#include "common/messaging/ServerServices.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/base/Session.h"
#include "platform/base/Settings.h"
#include "platform/controls/QmButtons.h"

void approveFirstEntry(TCurrencyInfoSetFrameForm& frame, mavu::host::ScriptedUiBackend& ui) {
    // Queued first, because btnCheckClick opens the dialog this handler answers.
    ui.pushDialog([](QDialog& dialog) { static_cast<TCurrencyInfoEditForm&>(dialog).btnCheck->click(); });
    frame.pgClient->setCurrentIndex(1);
    frame.btnCheckClick();
}

int runReviewerHost(const QString& databaseFile) {
    QTemporaryDir hostDir;
    qputenv("MAVU_DB", databaseFile.toUtf8());
    mavu::Settings::setHostExecutablePath(hostDir.filePath(QStringLiteral("mavuhost.exe")));
    mavu::host::ScriptedUiBackend ui;
    mavu::host::UiDriver::setBackend(&ui);
    mavu::Session::setOperator(1002, QStringLiteral("op1002"));
    // As the module library's load does in a real host: the middleware's server side runs in this process.
    registerServerServices();
    qmCommInitialize();
    {
        // Owned by the inner block, so the frame is destroyed before messaging is finalised.
        std::unique_ptr<QWidget> host(OpenFrameHost(nullptr, "3102;0;", 21));
        auto* frame = host->findChild<TCurrencyInfoSetFrameForm*>();
        frame->RefreshQuery();
        approveFirstEntry(*frame, ui);
    }
    qmCommFinalize();
    unregisterServerServices();
    mavu::host::UiDriver::setBackend(nullptr);
    for (const auto& box : ui.boxes()) {
        std::fprintf(stderr, "%s\n", box.text.toUtf8().constData());
    }
    return ui.boxes().empty() ? 0 : 1;
}
