// mavuhost [--db FILE | --db CONNECTION] [--operator N] [--module FILE] [--flow NAME PARAMS | --tour DIR]

#include <memory>
#include <optional>

#include "apps/mavuhost/BatchUiBackend.h"
#include "apps/mavuhost/FlowRun.h"
#include "apps/mavuhost/HostApplication.h"
#include "apps/mavuhost/HostError.h"
#include "apps/mavuhost/HostOptions.h"
#include "apps/mavuhost/LoginCheck.h"
#include "apps/mavuhost/LoginDialog.h"
#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "apps/mavuhost/Startup.h"
#include "apps/mavuhost/Tour.h"
#include "platform/auth/TryThrottle.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/host/UiDriver.h"
#include "platform/sysinfo/SystemSources.h"
#include "platform/tuxws/TuxWs.h"

using mavuhost::printLine;

namespace {

/// Takes the script password out of the environment, so that no child process inherits it.
std::optional<QString> takeScriptPassword() {
    if (!qEnvironmentVariableIsSet("MAVU_PASSWORD"))
        return std::nullopt;
    const QString password = qEnvironmentVariable("MAVU_PASSWORD");
    qunsetenv("MAVU_PASSWORD");
    return password;
}

/// Logs the operator in: one silent try with a script password, else the dialog. False when refused
/// or cancelled (the process then ends with 1); a refusal of the silent try is printed, and so is the wait
/// still owed after refused tries, instead of trying.
bool logIn(mavu::sql::Database& db, int operatorNo, const std::optional<QString>& password, bool interactive) {
    mavuhost::LoginCheck check(db, &mavuhost::LoginDialog::waitResponsive);
    if (operatorNo > 0 && password) {
        if (const std::chrono::milliseconds wait = check.waitBefore(operatorNo); wait.count() > 0) {
            printLine(stderr, QStringLiteral("mavuhost: %1").arg(mavu::auth::TryThrottle::waitMessage(wait)));
            return false;
        }
        const mavuhost::LoginCheck::Result result = check.attempt(operatorNo, *password);
        if (!result.accepted)
            printLine(stderr, QStringLiteral("mavuhost: %1").arg(result.message));
        return result.accepted;
    }
    if (!interactive) {
        printLine(stderr, QStringLiteral("mavuhost: 批处理需要 --operator N 与环境变量 MAVU_PASSWORD"));
        return false;
    }
    mavuhost::LoginDialog dialog(check);
    dialog.setOperatorNo(operatorNo);
    return mavu::host::UiDriver::instance().execDialog(dialog) == QDialog::Accepted;
}

/// The workstation's LAN address: the first adapter's with an IPv4 address, else the loopback's.
QString lanAddress() {
    const auto adapters = mavu::sysinfo::sources().adapters();
    const mavu::sysinfo::NetworkAdapter* adapter = adapters ? mavu::sysinfo::firstAddressedAdapter(*adapters) : nullptr;
    return adapter ? adapter->ipv4 : QStringLiteral("127.0.0.1");
}

/// A failure before or outside the main window: stderr and the host log, and a box unless the run is a batch.
void reportFailure(const QString& text, bool showBox) {
    printLine(stderr, QStringLiteral("mavuhost: %1").arg(text));
    if (showBox)
        mavuhost::reportHostError(text);
    else
        mavuhost::logHostError(text);
}

/// Prints the boxes a batch run answered without a display.
void printBoxes(const mavu::host::ScriptedUiBackend& ui) {
    for (const mavu::host::ScriptedUiBackend::Box& box : ui.boxes())
        printLine(stderr, QStringLiteral("mavuhost: [%1] %2").arg(box.caption, box.text));
}

} // namespace

int main(int argc, char* argv[]) {
    mavuhost::HostOptions options;
    if (options.needsNoDisplay(argc, argv)) {
        mavuhost::useOffscreenPlatform();
    } else if (!mavuhost::displayAvailable()) {
        printLine(stderr, QString::fromUtf8(mavuhost::kNoDisplay));
        return 1;
    }
    mavuhost::ReportingApplication app(argc, argv);
    QCommandLineParser& parser = options.parser;
    parser.process(app);
    // After the command line, whose help is in English as its options are.
    mavuhost::installQtTranslations(app);

    const bool flow = parser.isSet(options.flow);
    const bool tour = parser.isSet(options.tour);
    if (flow && tour) {
        printLine(stderr, QStringLiteral("mavuhost: --flow and --tour exclude each other"));
        return 1;
    }
    int operatorNo = 0;
    if (parser.isSet(options.operatorNo)) {
        bool ok = false;
        operatorNo = parser.value(options.operatorNo).toInt(&ok);
        if (!ok || operatorNo <= 0) {
            printLine(stderr, QStringLiteral("mavuhost: --operator needs an operator number"));
            return 1;
        }
    }
    const std::optional<QString> password = takeScriptPassword();

    // The module's own database components read MAVU_DB, so that they open the host's file.
    TQMDataBase database;
    database.SetDataBaseName(QStringLiteral("mavuhost"));
    if (parser.isSet(options.db)) {
        const QString file = TQMDataBase::givenFileName(parser.value(options.db));
        qputenv("MAVU_DB", file.toUtf8());
        database.SetFileName(file);
    }

    // A batch run answers its boxes and dialogs from a scripted backend, which uninstalls itself at the end.
    std::unique_ptr<mavu::host::ScriptedUiBackend> batchUi;
    if (flow || tour) {
        batchUi = std::make_unique<mavuhost::BatchUiBackend>();
        mavu::host::UiDriver::setBackend(batchUi.get());
    }

    // The middleware's workstation client is this process's own service bus, which also serves the brokers'
    // counter: the module finds the client present, and the server sees the workstation at its LAN address.
    mavu::tuxws::setLibrary(mavu::tuxws::Library::Present, lanAddress());
    mavuhost::ModuleLibrary module;
    if (!module.load(mavuhost::ModuleLibrary::locate(parser.value(options.module)))) {
        reportFailure(module.error(), !batchUi);
        if (flow)
            return 1;
    }
    const auto step = flow ? module.resolveAs<mavuhost::ModuleLibrary::FlowStep>(parser.value(options.flow)) : nullptr;
    if (flow && !step) {
        printLine(stderr, QStringLiteral("mavuhost: %1").arg(module.error()));
        return 1;
    }

    int exitCode = 0;
    try {
        mavu::sql::Database& db = database.database();
        if (!logIn(db, operatorNo, password, !(flow || tour)))
            return 1;
        if (flow) {
            exitCode =
                mavuhost::runFlowStep(step, parser.value(options.flow), parser.positionalArguments().value(0), stdout);
        } else {
            mavuhost::MainWindow window(db, module);
            if (tour) {
                exitCode = mavuhost::runTour(window, db, module, parser.value(options.tour));
            } else {
                window.show();
                exitCode = app.exec();
            }
        }
    } catch (const std::exception& e) {
        reportFailure(errorMessage(e), !batchUi);
        exitCode = 1;
    }
    if (batchUi)
        printBoxes(*batchUi);
    return exitCode;
}
