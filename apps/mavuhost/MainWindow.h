#pragma once

#include <QHash>
#include <QMainWindow>

#include "apps/mavuhost/HostFunctions.h"
#include "platform/host/HostInterface.h"

class QCloseEvent;
class QDockWidget;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TMessageClient;

namespace mavu::sql {
class Database;
}

namespace mavuhost {

class ModuleLibrary;

/// The host's main window: the login operator's menu tree on the left, the module's forms as tabs, the
/// message centre in a dock and the operator and business date in the status bar. It is the module's host
/// (registered with HostInterface while it lives). Failures of the function table, the library or an export
/// are shown through the UI driver and written to the host log. The View menu brings the message centre back
/// and moves between the tabs (Ctrl+W closes the current one, Ctrl+Tab and Ctrl+Shift+Tab go to the next and
/// the previous); the window's geometry and docks are kept in the host's ini when it is closed.
class MainWindow : public QMainWindow, public mavu::host::HostApplication {
    Q_OBJECT
public:
    /// The session's operator must be logged in.
    MainWindow(mavu::sql::Database& db, ModuleLibrary& module, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// Runs the function of a permitted menu; a form it returns becomes the current tab. The form, or
    /// nullptr when none was opened (an error, a refused menu, a modal dialog or a flow step).
    QWidget* activateMenu(const QString& menuNo);

    QTreeWidget* menuTree() const { return m_menuTree; }
    QTabWidget* forms() const { return m_forms; }
    QListWidget* messageList() const { return m_messageList; }

    std::optional<QWidget*> mainWindow() override { return this; }
    std::optional<QWidget*> openUserForm(const QString& menuNo, const QString& params, int flag) override;
    std::optional<QString> activeFormMenuNo() override;
    std::optional<bool> skinValues() override { return m_skins; }
    std::optional<bool> appFrame() override { return true; }
    std::optional<QWidget*> activeForm() override;
    std::optional<QWidget*> mainHandle() override { return this; }
    std::optional<QThread*> mainThread() override;
    std::optional<int> zoomSize() override { return m_zoom; }
    std::optional<QThread*> quoteThread() override { return nullptr; }
    /// Whether the login operator holds the menu's right (holdsMenuRight).
    std::optional<bool> checkMenuRight(const QString& menuNo) override;
    void closeHostForm(QWidget* form) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Also answers the host messages the module posts to its host window (1231: an import's configuration).
    bool event(QEvent* event) override;

private:
    void buildMenuTree();
    /// The operator's menus read again, after a change of rights.
    void rebuildMenuTree();
    void buildStatusBar();
    QDockWidget* buildMessageDock();
    void buildViewMenu(QDockWidget* messages);
    /// The geometry and docks of the last run, else a size that fits the screen.
    void restoreLayout();
    void saveLayout() const;
    /// Makes the tab `step` places on (cyclic) the current one.
    void moveToTab(int step);
    /// Runs one function of the table; a form it opens becomes the current tab.
    QWidget* runFunction(const HostFunction& function);
    QWidget* addForm(QWidget* form, const QString& menuNo);
    void closeTab(int index);
    void menuItemActivated(QTreeWidgetItem* item);
    void showMessage(int handle);
    /// The operator opened a message of the list: the window its route names is raised, or opened from its menu,
    /// and the message is announced to the windows registered for its code.
    void openMessage(QListWidgetItem* item);
    /// The tab of the menu's window made current; nullptr when none is open.
    QWidget* raiseFormOfMenu(const QString& menuNo);

    mavu::sql::Database& m_db;
    ModuleLibrary& m_module;
    QTreeWidget* m_menuTree;
    QTabWidget* m_forms;
    QListWidget* m_messageList = nullptr;
    TMessageClient* m_messages = nullptr;
    QHash<QString, QString> m_menuNames; ///< the names of the permitted menus, by number
    int m_zoom = 100;
    bool m_skins = false;
};

} // namespace mavuhost
