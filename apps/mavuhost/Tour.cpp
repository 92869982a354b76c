#include "apps/mavuhost/Tour.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>

#include "apps/mavuhost/FlowRun.h"
#include "apps/mavuhost/HostFunctions.h"
#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"

namespace mavuhost {

namespace {

/// Saves the widget's picture; false (with a line on stderr) when it cannot be written.
bool savePicture(QWidget& widget, const QDir& dir, const QString& name) {
    QApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (widget.grab().save(path, "PNG"))
        return true;
    printLine(stderr, QStringLiteral("mavuhost: cannot write %1").arg(path));
    return false;
}

} // namespace

int runTour(MainWindow& window, mavu::sql::Database& db, ModuleLibrary& module, const QString& dir) {
    const QDir target(dir);
    if (!target.mkpath(QStringLiteral("."))) {
        printLine(stderr, QStringLiteral("mavuhost: cannot create %1").arg(dir));
        return 1;
    }
    window.resize(1280, 800);
    window.show();
    bool saved = savePicture(window, target, QStringLiteral("MainWindow"));

    // Function names become file names: only plain identifiers, as exports are named.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const HostFunction& function : allHostFunctions(db)) {
        if (!function.opensWindow() || !identifier.match(function.functionName).hasMatch() ||
            !module.resolve(function.functionName))
            continue;
        QWidget* form = window.activateMenu(function.menuNo);
        if (!form)
            continue;
        // The host's tab row shows the window's caption, which a window of one page does not show itself.
        saved = savePicture(*window.forms(), target, function.functionName) && saved;
        window.closeHostForm(form);
    }
    return saved ? 0 : 1;
}

} // namespace mavuhost
