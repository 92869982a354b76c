/*
 * Builds the host window round a menu tree and a tab widget, and runs a module function when a
 * menu is activated. A menu number is checked against m_menuNames, looked up in the function
 * table, resolved to an entry point in the library and called through runFunction, which puts a
 * returned form into a tab. Messages take a second path: the client's handle is stored in a list
 * item and, when the item is opened, leads back to the menu of a window. The tag addForm puts on a
 * form ties the tabs to menu numbers for raising, closing and the host queries.
 */
#include "apps/mavuhost/MainWindow.h"

#include <functional>
#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTreeWidget>

#include "apps/mavuhost/FlowRun.h"
#include "apps/mavuhost/HostError.h"
#include "apps/mavuhost/ImportConfigAnswer.h"
#include "apps/mavuhost/MenuRights.h"
#include "apps/mavuhost/MessageCentre.h"
#include "apps/mavuhost/MessageFilters.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/MavuError.h"
#include "platform/base/Session.h"
#include "platform/base/Settings.h"
#include "platform/host/HostEvents.h"
#include "platform/host/UiDriver.h"
#include "platform/msgclient/MessageClient.h"
#include "platform/sql/Database.h"

namespace mavuhost {

namespace {

namespace MbFlag = mavu::host::MbFlag;

// Dynamic property that marks a tab's widget as a module form and holds its menu number. The home
// tab lacks it, and closeTab, activeForm and activeFormMenuNo tell the two apart by that.
const char* const kMenuNoProperty = "mavuhostMenuNo";
const char* const kLayoutSection = "MainWindow";

/// The business date yyyymmdd as yyyy-MM-dd; other values as they are.
QString formatBusinessDate(const QString& date) {
    // Only the length is tested: "20240315" becomes "2024-03-15", while an empty string, as when
    // the query gave no row, comes back empty.
    if (date.size() != 8)
        return date;
    return date.left(4) + u'-' + date.mid(4, 2) + u'-' + date.right(2);
}

} // namespace

MainWindow::MainWindow(mavu::sql::Database& db, ModuleLibrary& module, QWidget* parent)
    : QMainWindow(parent), m_db(db), m_module(module), m_menuTree(new QTreeWidget), m_forms(new QTabWidget) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("mavu 系统管理"));

    m_menuTree->setObjectName(QStringLiteral("tvMenu"));
    m_menuTree->setHeaderHidden(true);
    m_forms->setObjectName(QStringLiteral("pgForms"));
    m_forms->setTabsClosable(true);
    m_forms->setDocumentMode(true);

    auto* home = new QLabel(QStringLiteral("双击左侧菜单打开功能"));
    home->setObjectName(QStringLiteral("tbsHome"));
    home->setAlignment(Qt::AlignCenter);
    m_forms->addTab(home, QStringLiteral("工作台"));
    // Takes the close button off the home tab; closeTab refuses it as well, which covers Ctrl+W.
    m_forms->tabBar()->setTabButton(0, QTabBar::RightSide, nullptr);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_menuTree);
    splitter->addWidget(m_forms);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 900});
    setCentralWidget(splitter);

    buildMenuTree();
    buildStatusBar();
    // The dock has to exist before the View menu, which takes its toggle action, and before
    // restoreLayout, because restoreState finds docks by their object names.
    buildViewMenu(buildMessageDock());
    restoreLayout();

    connect(m_menuTree, &QTreeWidget::itemActivated, this, &MainWindow::menuItemActivated);
    connect(m_forms, &QTabWidget::tabCloseRequested, this, &MainWindow::closeTab);
    mavu::host::HostInterface::setHost(this);
}

MainWindow::~MainWindow() {
    // Another host may have been registered meanwhile; it must not be unregistered by this
    // window's end.
    if (mavu::host::HostInterface::host() == this)
        mavu::host::HostInterface::setHost(nullptr);
}

void MainWindow::buildMenuTree() {
    QHash<QString, QTreeWidgetItem*> items;
    for (const MenuEntry& entry : permittedMenus(m_db, mavu::Session::operatorNo())) {
        // permittedMenus lists a parent before its children, so the parent's item is already in
        // the hash. A parent that is not listed yields nullptr and the entry goes to the top
        // level.
        QTreeWidgetItem* parent = entry.isTopMenu() ? nullptr : items.value(entry.parentNo);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_menuTree);
        item->setText(0, entry.name);
        item->setData(0, Qt::UserRole, entry.menuNo);
        items.insert(entry.menuNo, item);
        // The names double as the list of what may be opened: activateMenu and openUserForm refuse
        // a number that is missing here.
        m_menuNames.insert(entry.menuNo, entry.name);
    }
    m_menuTree->expandAll();
    // The splitter gives a wide docked window its room from the tree: it keeps at least its longest name whole.
    m_menuTree->resizeColumnToContents(0);
    // Column, both frame edges and the scroll bar are added up: 200 + 2 * 1 + 17 gives 219 pixels.
    // The column is measured after expandAll, so the indented names of submenus count too.
    m_menuTree->setMinimumWidth(m_menuTree->columnWidth(0) + m_menuTree->frameWidth() * 2 +
                                m_menuTree->verticalScrollBar()->sizeHint().width());
}

void MainWindow::rebuildMenuTree() {
    m_menuTree->clear();
    // Without this a menu whose right was withdrawn could still be opened by its number. Tabs
    // already open are left alone.
    m_menuNames.clear();
    buildMenuTree();
}

void MainWindow::buildStatusBar() {
    const mavu::sql::ResultSet rows = m_db.query("select sf_init_date from dual");
    const QString date = rows.rowCount() ? mavu::sql::cellString(rows, 0, 0) : QString();
    auto* operatorLabel =
        new QLabel(QStringLiteral("操作员：%1 %2").arg(mavu::Session::operatorNo()).arg(mavu::Session::operatorName()));
    operatorLabel->setObjectName(QStringLiteral("lblOperator"));
    auto* dateLabel = new QLabel(QStringLiteral("业务日期：%1").arg(formatBusinessDate(date)));
    dateLabel->setObjectName(QStringLiteral("lblBusinessDate"));
    statusBar()->addWidget(operatorLabel);
    statusBar()->addPermanentWidget(dateLabel);
}

QDockWidget* MainWindow::buildMessageDock() {
    auto* dock = new QDockWidget(QStringLiteral("消息中心"), this);
    dock->setObjectName(QStringLiteral("dockMessages"));
    m_messageList = new QListWidget(dock);
    m_messageList->setObjectName(QStringLiteral("lstMessages"));
    dock->setWidget(m_messageList);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    resizeDocks({dock}, {120}, Qt::Vertical);

    m_messages = new TMessageClient(m_db, this);
    connect(m_messages, &TMessageClient::messageArrived, this, &MainWindow::showMessage);
    connect(m_messageList, &QListWidget::itemActivated, this, &MainWindow::openMessage);
    connect(m_messages, &TMessageClient::rightsReset, this, &MainWindow::rebuildMenuTree);
    // Started after the connections, so that a signal sent from the start on finds its receivers.
    m_messages->start();
    return dock;
}

void MainWindow::buildViewMenu(QDockWidget* messages) {
    QMenu* view = menuBar()->addMenu(QStringLiteral("视图"));
    view->setObjectName(QStringLiteral("mnuView"));
    view->addAction(messages->toggleViewAction());
    view->addSeparator();
    const auto addTabAction = [view, this](const QString& text, const char* name, const QList<QKeySequence>& keys,
                                           const std::function<void()>& act) {
        QAction* action = view->addAction(text, this, act);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
    };
    addTabAction(QStringLiteral("关闭当前窗口"), "actCloseTab", {QKeySequence(Qt::CTRL | Qt::Key_W)},
                 [this] { closeTab(m_forms->currentIndex()); });
    addTabAction(QStringLiteral("下一个窗口"), "actNextTab", {QKeySequence(Qt::CTRL | Qt::Key_Tab)},
                 [this] { moveToTab(1); });
    // Shift+Tab arrives from the keyboard as Backtab.
    addTabAction(
        QStringLiteral("上一个窗口"), "actPreviousTab",
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
        [this] { moveToTab(-1); });
}

void MainWindow::moveToTab(int step) {
    const int count = m_forms->count();
    // The inner remainder can be negative in C++, hence the added count: with 3 tabs, going back
    // from tab 0 gives (-1 + 3) % 3 = 2. The home tab, which closeTab keeps, saves the division
    // from a count of zero.
    m_forms->setCurrentIndex(((m_forms->currentIndex() + step) % count + count) % count);
}

void MainWindow::restoreLayout() {
    const QString ini = mavu::Settings::hostIniPath();
    const QByteArray geometry = mavu::Settings::read(ini, kLayoutSection, QStringLiteral("Geometry")).toByteArray();
    // restoreGeometry fails on the empty array a first run reads; the window then gets 1280 x 800,
    // cut down to what the screen has free.
    if (!restoreGeometry(geometry))
        resize(QSize(1280, 800).boundedTo(screen()->availableSize()));
    restoreState(mavu::Settings::read(ini, kLayoutSection, QStringLiteral("State")).toByteArray());
}

void MainWindow::saveLayout() const {
    const QString ini = mavu::Settings::hostIniPath();
    mavu::Settings::write(ini, kLayoutSection, QStringLiteral("Geometry"), saveGeometry());
    mavu::Settings::write(ini, kLayoutSection, QStringLiteral("State"), saveState());
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == mavu::host::HostEvent::ImportConfig) {
        // The cast relies on the type just tested. Returning true ends the handling here, so the
        // base class does not see the event.
        answerImportConfig(static_cast<const mavu::host::ImportConfigEvent&>(*event));
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    saveLayout();
    QMainWindow::closeEvent(event);
}

void MainWindow::showMessage(int handle) {
    TqmMsg msg;
    if (!m_messages->GetMessage(msg, handle))
        return;
    // An empty text means the message is not to be listed, and it is tested before MessageVisible
    // is asked.
    const QString text = MessageCentreText(msg);
    if (text.isEmpty())
        return;
    try {
        if (!MessageVisible(m_db, m_module, msg))
            return;
    } catch (const std::exception& e) {
        // The failure goes to the log and the message is left out of the list.
        logHostError(errorMessage(e));
        return;
    }
    auto* item = new QListWidgetItem(
        QStringLiteral("%1 %2 [%3] %4").arg(msg.MsgDate, msg.MsgTime, msg.SendOperator, text).simplified(),
        m_messageList);
    item->setData(Qt::UserRole, handle);
    m_messageList->scrollToBottom();
}

void MainWindow::openMessage(QListWidgetItem* item) {
    const int handle = item->data(Qt::UserRole).toInt();
    TqmMsg msg;
    if (!m_messages->GetMessage(msg, handle))
        return;
    try {
        const QString menuNo = MessageWindowMenu(m_db, msg);
        // An open window is reused before a new one is made. Without a menu number both steps are
        // skipped and the message is still announced below.
        if (!menuNo.isEmpty() && !raiseFormOfMenu(menuNo))
            activateMenu(menuNo);
    } catch (const std::exception& e) {
        reportHostError(errorMessage(e));
        return;
    }
    // Comes after the window was raised or opened, so that a new window can already be registered
    // when the message is announced. An exception above skips it.
    m_messages->OpenMessage(handle);
}

QWidget* MainWindow::raiseFormOfMenu(const QString& menuNo) {
    for (int i = 0; i < m_forms->count(); ++i) {
        // The home tab's missing property reads as an empty string, so menuNo must not be empty;
        // openMessage checks that first.
        if (m_forms->widget(i)->property(kMenuNoProperty).toString() == menuNo) {
            m_forms->setCurrentIndex(i);
            return m_forms->widget(i);
        }
    }
    return nullptr;
}

void MainWindow::menuItemActivated(QTreeWidgetItem* item) {
    // An item with children is just a group in the tree; activating it runs nothing.
    if (item && item->childCount() == 0)
        activateMenu(item->data(0, Qt::UserRole).toString());
}

QWidget* MainWindow::activateMenu(const QString& menuNo) {
    if (!m_menuNames.contains(menuNo)) {
        reportHostError(QStringLiteral("没有菜单[%1]的权限").arg(menuNo));
        return nullptr;
    }
    std::optional<HostFunction> function;
    try {
        function = findHostFunction(m_db, menuNo);
    } catch (const std::exception& e) {
        reportHostError(errorMessage(e));
        return nullptr;
    }
    if (!function) {
        reportHostError(QStringLiteral("菜单[%1 %2]没有对应的功能").arg(menuNo, m_menuNames.value(menuNo)));
        return nullptr;
    }
    return runFunction(*function);
}

QWidget* MainWindow::runFunction(const HostFunction& function) {
    // The library gives back an untyped address, and function.kind alone decides which signature
    // it is called with. The kind in the table must therefore match the export.
    void* entry = m_module.resolve(function.functionName);
    if (!entry) {
        reportHostError(m_module.error());
        return nullptr;
    }
    // Kept in a local because the exports receive a bare pointer into it, which has to stay valid
    // for the whole call.
    const QByteArray params = function.callParams().toUtf8();
    try {
        switch (function.kind) {
        case FunctionKind::FrameOpener:
        case FunctionKind::WindowOpener:
        case FunctionKind::EmbeddedOpener: {
            QWidget* form = reinterpret_cast<ModuleLibrary::Opener>(entry)(this, params.constData());
            return form ? addForm(form, function.menuNo) : nullptr;
        }
        case FunctionKind::ControlFrameOpener: {
            // The export fills a widget made here instead of returning one. Until release() the
            // unique_ptr owns it, so a refusal or an exception destroys it together with its
            // children.
            auto holder = std::make_unique<QWidget>();
            holder->setObjectName(function.functionName);
            if (!reinterpret_cast<ModuleLibrary::ControlFrameOpener>(entry)(holder.get()))
                return nullptr;
            return addForm(holder.release(), function.menuNo);
        }
        case FunctionKind::FlowStep: {
            // A flow step opens no window: its outcome is reported in a message box or as a host
            // error, and nullptr is returned even on success.
            const FlowStepResult result =
                callFlowStep(reinterpret_cast<ModuleLibrary::FlowStep>(entry), params.constData());
            const QString report = flowStepReport(m_menuNames.value(function.menuNo), result);
            if (result.succeeded())
                mavu::host::UiDriver::instance().messageBox(report, QStringLiteral("提示"),
                                                            MbFlag::TopMost | MbFlag::IconInformation);
            else
                reportHostError(report);
            return nullptr;
        }
        case FunctionKind::DialogOpener:
            reinterpret_cast<ModuleLibrary::DialogOpener>(entry)(this, params.constData());
            return nullptr;
        case FunctionKind::TextDialogOpener:
            reinterpret_cast<ModuleLibrary::TextDialogOpener>(entry)(params.constData());
            return nullptr;
        case FunctionKind::ResultDialogOpener: {
            // Opened from the menu the chosen text has no receiver; the buffer only keeps the call sound.
            char result[256] = {};
            reinterpret_cast<ModuleLibrary::ResultDialogOpener>(entry)(this, params.constData(), result,
                                                                       static_cast<int>(sizeof result));
            return nullptr;
        }
        }
    } catch (const std::exception& e) {
        reportHostError(errorMessage(e));
    }
    return nullptr;
}

QWidget* MainWindow::addForm(QWidget* form, const QString& menuNo) {
    // Tagged before the tab becomes current, so activeFormMenuNo already gives the right number to
    // code that reacts to the switch. addTab then makes the tab widget the form's owner.
    form->setProperty(kMenuNoProperty, menuNo);
    const QString caption = m_menuNames.value(menuNo, form->windowTitle());
    m_forms->setCurrentIndex(m_forms->addTab(form, caption));
    form->show();
    return form;
}

void MainWindow::closeTab(int index) {
    QWidget* form = m_forms->widget(index);
    if (!form || !form->property(kMenuNoProperty).isValid())
        return;
    m_forms->removeTab(index);
    // removeTab does not delete the page. Deletion waits for the event loop because the request
    // may come from the form's own code, through closeHostForm.
    form->deleteLater();
}

void MainWindow::closeHostForm(QWidget* form) {
    // The widget passed may lie deep inside a tab, such as a frame within the holder runFunction
    // made, so its parents are tried until one is a page. A widget outside the tabs is simply
    // closed.
    for (QWidget* w = form; w; w = w->parentWidget()) {
        const int index = m_forms->indexOf(w);
        if (index >= 0) {
            closeTab(index);
            return;
        }
    }
    if (form)
        form->close();
}

std::optional<QWidget*> MainWindow::openUserForm(const QString& menuNo, const QString& params, int) {
    if (!m_menuNames.contains(menuNo))
        return nullptr;
    std::optional<HostFunction> function = findHostFunction(m_db, menuNo);
    if (!function || !function->opensWindow())
        return nullptr;
    // Parameters from the caller replace those of the function table; an empty string keeps the
    // table's.
    if (!params.isEmpty())
        function->params = params;
    return runFunction(*function);
}

std::optional<QString> MainWindow::activeFormMenuNo() {
    const QVariant menuNo = m_forms->currentWidget() ? m_forms->currentWidget()->property(kMenuNoProperty) : QVariant();
    // "-1" stands for no module form, as when the home tab is current.
    return menuNo.isValid() ? menuNo.toString() : QStringLiteral("-1");
}

std::optional<QWidget*> MainWindow::activeForm() {
    QWidget* current = m_forms->currentWidget();
    return current && current->property(kMenuNoProperty).isValid() ? current : nullptr;
}

std::optional<bool> MainWindow::checkMenuRight(const QString& menuNo) {
    // Asks the database at the time of the call, not m_menuNames, so a right on a menu outside the
    // tree is found too.
    return holdsMenuRight(m_db, mavu::Session::operatorNo(), menuNo);
}

std::optional<QThread*> MainWindow::mainThread() {
    return thread();
}

} // namespace mavuhost
