// mavuhost [--db FILE] [--operator N] [--module FILE] [--flow NAME PARAMS | --tour DIR]

#include <cstring>
#include <memory>
#include <optional>

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include "apps/mavuhost/FlowRun.h"
#include "apps/mavuhost/HostError.h"
#include "apps/mavuhost/LoginCheck.h"
#include "apps/mavuhost/LoginDialog.h"
#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "apps/mavuhost/Tour.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMDataBase.h"
#include "platform/host/UiDriver.h"

using mavuhost::printLine;

namespace {

/// Batch modes need no display: they run offscreen unless a platform is chosen.
void chooseBatchPlatform(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const bool batch = std::strcmp(argv[i], "--flow") == 0 || std::strcmp(argv[i], "--tour") == 0 ||
                           std::strncmp(argv[i], "--flow=", 7) == 0 || std::strncmp(argv[i], "--tour=", 7) == 0;
        if (batch && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

/// Takes the script password out of the environment, so that no child process inherits it.
std::optional<QString> takeScriptPassword() {
    if (!qEnvironmentVariableIsSet("MAVU_PASSWORD"))
        return std::nullopt;
    const QString password = qEnvironmentVariable("MAVU_PASSWORD");
    qunsetenv("MAVU_PASSWORD");
    return password;
}

/// Logs the operator in: one silent try with a script password, else the dialog. False when refused
/// or cancelled (the process then ends with 1); a refusal of the silent try is printed.
bool logIn(mavu::sql::Database& db, int operatorNo, const std::optional<QString>& password, bool interactive) {
    mavuhost::LoginCheck check(db, &mavuhost::LoginDialog::waitResponsive);
    if (operatorNo > 0 && password) {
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
    chooseBatchPlatform(argc, argv);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The mavu host: logs in and shows the module's windows."));
    parser.addHelpOption();
    const QCommandLineOption dbOption(QStringLiteral("db"), QStringLiteral("Database file (default: the setting)."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption operatorOption(
        QStringLiteral("operator"),
        QStringLiteral("Operator number; the password comes from MAVU_PASSWORD or the dialog."), QStringLiteral("N"));
    const QCommandLineOption moduleOption(QStringLiteral("module"), QStringLiteral("Module library file."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption flowOption(QStringLiteral("flow"),
                                        QStringLiteral("Run one flow step with the parameters PARAMS ('p1|p2')."),
                                        QStringLiteral("NAME"));
    const QCommandLineOption tourOption(
        QStringLiteral("tour"), QStringLiteral("Save a PNG of every registered window in DIR."), QStringLiteral("DIR"));
    parser.addOptions({dbOption, operatorOption, moduleOption, flowOption, tourOption});
    parser.addPositionalArgument(QStringLiteral("PARAMS"), QStringLiteral("The flow step's parameters."));
    parser.process(app);

    const bool flow = parser.isSet(flowOption);
    const bool tour = parser.isSet(tourOption);
    if (flow && tour) {
        printLine(stderr, QStringLiteral("mavuhost: --flow and --tour exclude each other"));
        return 1;
    }
    int operatorNo = 0;
    if (parser.isSet(operatorOption)) {
        bool ok = false;
        operatorNo = parser.value(operatorOption).toInt(&ok);
        if (!ok || operatorNo <= 0) {
            printLine(stderr, QStringLiteral("mavuhost: --operator needs an operator number"));
            return 1;
        }
    }
    const std::optional<QString> password = takeScriptPassword();

    // The module's own database components read MAVU_DB, so that they open the host's file.
    TQMDataBase database;
    database.SetDataBaseName(QStringLiteral("mavuhost"));
    if (parser.isSet(dbOption)) {
        const QString file = QFileInfo(parser.value(dbOption)).absoluteFilePath();
        qputenv("MAVU_DB", file.toUtf8());
        database.SetFileName(file);
    }

    // A batch run answers its boxes and dialogs from a scripted backend, which uninstalls itself at the end.
    std::unique_ptr<mavu::host::ScriptedUiBackend> batchUi;
    if (flow || tour) {
        batchUi = std::make_unique<mavu::host::ScriptedUiBackend>();
        mavu::host::UiDriver::setBackend(batchUi.get());
    }

    mavuhost::ModuleLibrary module;
    if (!module.load(mavuhost::ModuleLibrary::locate(parser.value(moduleOption)))) {
        reportFailure(module.error(), !batchUi);
        if (flow)
            return 1;
    }
    const auto step = flow ? module.resolveAs<mavuhost::ModuleLibrary::FlowStep>(parser.value(flowOption)) : nullptr;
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
                mavuhost::runFlowStep(step, parser.value(flowOption), parser.positionalArguments().value(0), stdout);
        } else {
            mavuhost::MainWindow window(db, module);
            if (tour) {
                exitCode = mavuhost::runTour(window, db, module, parser.value(tourOption));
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
