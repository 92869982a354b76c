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
/// MainWindow.png and <FunctionName>.png; a frame host's further pages as <FunctionName>_<page>.png, and every
/// dialog shown meanwhile (a modal window opener's, the edit dialog of each page's list on its current row) as
/// <FunctionName>[_<page>]_<dialog>.png (under a band with the dialog's caption), a dialog with pages (a multi-tab edit
/// dialog) page by page as <FunctionName>[_<page>]_<dialog>[_<its page>].png. A frame host's page whose class the
/// module does not provide is named on standard error. A dialog opener with a result buffer (the security finder) is
/// opened from its menu, and each of its pages is searched and saved as <FunctionName>_<dialog>[_<page>].png. Returns
/// the exit code: 0, or 1 when a picture could not be saved.
int runTour(MainWindow& window, mavu::sql::Database& db, ModuleLibrary& module, const QString& dir);

} // namespace mavuhost
