#pragma once

#include <QString>

namespace mavu::sql {
class Database;
}

namespace mavuhost {

class MainWindow;
class ModuleLibrary;

/// `mavuhost --tour DIR`: shows the main window, then every registered window (each function-table row of a
/// frame or window opener whose export exists, opened as from its menu), and saves a PNG of each in DIR:
/// MainWindow.png and <FunctionName>.png. Returns the exit code: 0, or 1 when a picture could not be saved.
int runTour(MainWindow& window, mavu::sql::Database& db, ModuleLibrary& module, const QString& dir);

} // namespace mavuhost
