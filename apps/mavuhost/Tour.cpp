#include "apps/mavuhost/Tour.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "apps/mavuhost/FlowRun.h"
#include "apps/mavuhost/HostFunctions.h"
#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/host/PagePreview.h"
#include "platform/host/UiDriver.h"

namespace mavuhost {

namespace {

/// The dialog's picture under a caption band with its caption, as its window frame shows it.
QPixmap captionedPicture(QDialog& dialog) {
    const QPixmap content = dialog.grab();
    const int band = dialog.fontMetrics().height() + 10;
    QPixmap picture(content.width(), content.height() + band);
    picture.fill(dialog.palette().color(QPalette::Dark));
    QPainter painter(&picture);
    painter.setPen(dialog.palette().color(QPalette::BrightText));
    painter.drawText(QRect(8, 0, content.width() - 16, band), Qt::AlignLeft | Qt::AlignVCenter, dialog.windowTitle());
    painter.drawPixmap(0, band, content);
    return picture;
}

/// Saves the picture of a widget, a dialog with its caption; false (with a line on stderr) when it cannot be
/// written.
bool savePicture(QWidget& widget, const QDir& dir, const QString& name) {
    QApplication::processEvents();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    auto* dialog = qobject_cast<QDialog*>(&widget);
    if ((dialog ? captionedPicture(*dialog) : widget.grab()).save(path, "PNG"))
        return true;
    printLine(stderr, QStringLiteral("mavuhost: cannot write %1").arg(path));
    return false;
}

/// Each visible page of the dialog's page controls: the first as <prefix>.png, the others as <prefix>_<page
/// name>.png. With `search` set, the page's search buttons ("btnFind...", and those its property "tourSearch"
/// names) are clicked first, so that its grid shows rows; without it the pages are shown as they are, without the
/// dialog's page-change handlers (an edit dialog's check of the page it leaves).
bool savePages(QDialog& dialog, const QDir& dir, const QString& prefix, bool search) {
    bool saved = true;
    bool first = true;
    const QStringList named = dialog.property("tourSearch").toStringList();
    for (QTabWidget* pages : dialog.findChildren<QTabWidget*>()) {
        for (int i = 0; i < pages->count(); ++i) {
            if (!pages->isTabVisible(i))
                continue;
            {
                const QSignalBlocker quiet(search ? nullptr : pages);
                pages->setCurrentIndex(i);
            }
            QWidget* page = pages->widget(i);
            for (QAbstractButton* find : page->findChildren<QAbstractButton*>()) {
                if (search &&
                    (find->objectName().startsWith(QStringLiteral("btnFind")) || named.contains(find->objectName())) &&
                    find->isVisibleTo(page) && find->isEnabled())
                    find->click();
            }
            const QString name =
                page->objectName().isEmpty() ? pages->objectName() + QString::number(i) : page->objectName();
            saved = savePicture(dialog, dir, first ? prefix : prefix + u'_' + name) && saved;
            first = false;
        }
    }
    return saved;
}

/// The tour's backend: every dialog shown is saved as <name in hand>_<dialog name>.png, then closed; a dialog
/// with pages is saved page by page, and with everyPage set (a finder opened from its menu) every page of it
/// is searched first.
class TourUiBackend : public mavu::host::ScriptedUiBackend {
public:
    explicit TourUiBackend(const QDir& dir) : m_dir(dir) {}

    QString name;
    bool everyPage = false;
    bool saved = true;

    /// The preview as the operator first sees it, saved as <name in hand>_preview.png; not printed.
    bool printPreview(QWidget*, const QString&, const mavu::host::PaintPages& paint,
                      mavu::host::PageOrientation orientation) override {
        QPrinter printer;
        printer.setPageOrientation(mavu::host::pageLayoutOrientation(orientation));
        QPrintPreviewWidget preview(&printer);
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview, paint);
        preview.resize(1280, 900);
        preview.show();
        preview.updatePreview();
        preview.fitInView();
        saved = savePicture(preview, m_dir, name + QStringLiteral("_preview")) && saved;
        return false;
    }

    /// The page preview as the operator first sees it, saved as <name in hand>_preview.png; not printed.
    bool previewPages(QWidget*, const QString& caption, mavu::host::PageSource& pages,
                      mavu::host::PageOrientation orientation) override {
        QPrinter printer;
        printer.setPageOrientation(mavu::host::pageLayoutOrientation(orientation));
        pages.setUp(printer);
        mavu::host::PagePreviewDialog preview(pages, printer);
        preview.setWindowTitle(caption);
        preview.show();
        saved = savePicture(preview, m_dir, name + QStringLiteral("_preview")) && saved;
        return false;
    }

    int execDialog(QDialog& dialog) override {
        pushDialog([this](QDialog& shown) {
            const QString prefix = name + u'_' + shown.objectName();
            const bool ok = shown.findChildren<QTabWidget*>().isEmpty() ? savePicture(shown, m_dir, prefix)
                                                                        : savePages(shown, m_dir, prefix, everyPage);
            saved = ok && saved;
        });
        return ScriptedUiBackend::execDialog(dialog);
    }

private:
    QDir m_dir;
};

/// Lists the rows of the frames on the form's active page, also of those that do not query when shown (the
/// page container's refresh action).
void refreshLists(QWidget& form) {
    if (auto* refresh = form.findChild<QAction*>(QStringLiteral("actRefresh"))) {
        refresh->trigger();
    }
}

/// A page whose lists are all empty until the operator chooses what they show: every visible, enabled choice box
/// that shows nothing takes its first entry, in the order the page made them, as the operator would.
void chooseFirstEntries(QWidget& page) {
    for (QTableView* list : page.findChildren<QTableView*>()) {
        if (list->isVisibleTo(&page) && list->model() && list->model()->rowCount() > 0) {
            return;
        }
    }
    for (QComboBox* box : page.findChildren<QComboBox*>()) {
        if (!box->isVisibleTo(&page) || !box->isEnabled() || !box->currentText().isEmpty()) {
            continue;
        }
        for (int i = 0; i < box->count(); ++i) {
            if (!box->itemText(i).isEmpty()) {
                box->setCurrentIndex(i);
                emit box->activated(i);
                break;
            }
        }
    }
}

/// Moves the list of a modify button that its current row disables (a shared row listed first, say) to its last
/// row, where an ordinary row may enable it.
void moveToLastRow(QToolButton* modify) {
    for (QWidget* parent = modify->parentWidget(); parent; parent = parent->parentWidget()) {
        for (QTableView* list : parent->findChildren<QTableView*>()) {
            if (!list->isVisibleTo(parent)) {
                continue;
            }
            const int rows = list->model() ? list->model()->rowCount() : 0;
            if (rows > 1) {
                list->setCurrentIndex(list->model()->index(rows - 1, 0));
            }
            return;
        }
    }
}

/// The pages of a frame host: each further visible page is saved as <name>_<page name>.png, and the query
/// and edit dialogs and the print preview of every page's list are opened, the edit dialog on its current row
/// (its "btnQuery", "btnModify", a group window's "btnModifygrp" and "btnPreview", when they can be clicked; a
/// modify its current row disables on the list's last row).
void tourPages(QWidget& form, const QDir& dir, TourUiBackend& backend, const QString& name) {
    for (QTabWidget* pages : form.findChildren<QTabWidget*>(QStringLiteral("pgBase"))) {
        for (int i = 0; i < pages->count(); ++i) {
            if (!pages->isTabVisible(i))
                continue;
            pages->setCurrentIndex(i);
            refreshLists(form);
            QWidget* page = pages->widget(i);
            chooseFirstEntries(*page);
            backend.name = i == 0 ? name : name + u'_' + page->objectName();
            if (i > 0)
                backend.saved = savePicture(form, dir, backend.name) && backend.saved;
            for (const QString& button :
                 {QStringLiteral("btnQuery"), QStringLiteral("btnModify"), QStringLiteral("btnModifygrp"),
                  QStringLiteral("btnPreview"), QStringLiteral("qmbtbtnQuery"), QStringLiteral("qmbtbtnAdjustStock"),
                  QStringLiteral("qmbtbtnAdjustInvest"), QStringLiteral("qmbtbtnProfit")}) {
                for (QToolButton* shows : page->findChildren<QToolButton*>(button)) {
                    if (button == u"btnModify" && shows->isVisibleTo(page) && !shows->isEnabled())
                        moveToLastRow(shows);
                    if (shows->isVisibleTo(page) && shows->isEnabled())
                        shows->click();
                }
            }
        }
    }
}

/// The buttons of a window's own pages that open a dialog, as "<page>/<button>", by function: the same names
/// elsewhere write at once (the mail window's "btn4" of its group page saves the group). The security holdings
/// window's "查询" buttons show its query dialog in the mode of their page, also on the pages whose tabs it hides, and
/// its position page's "调整证券", "冻结解冻", "代码合并", "划转证券", "调整成本", "调整收益", "内部上市",
/// "证券可用划转" and "显示可用" their dialogs, and its IPO page's "查询", "新增" and "修改" theirs. The cash window's
/// position page shows its "调整资金" dialog and its review page its "修改" dialog.
QStringList ownPageDialogButtons(const QString& functionName) {
    if (functionName == u"SetEmail")
        return {QStringLiteral("ts2/btn1"), QStringLiteral("ts3/btn_modif"), QStringLiteral("ts3/btn4")};
    if (functionName == u"ExchangeBusiness")
        return {QStringLiteral("ts1/btnExchange")};
    if (functionName == u"CashManage")
        return {QStringLiteral("tsCash/btnChange"), QStringLiteral("tsChk/btnChkModify")};
    if (functionName == u"StockManage")
        return {QStringLiteral("ts1/btn8"),
                QStringLiteral("ts2/btn13"),
                QStringLiteral("ts3/btn18"),
                QStringLiteral("ts4/btn23"),
                QStringLiteral("ts1/btnChange"),
                QStringLiteral("ts1/btnFrozen"),
                QStringLiteral("ts1/btnExchange"),
                QStringLiteral("ts1/btnStockcodesMove"),
                QStringLiteral("ts1/btnModifyCost"),
                QStringLiteral("ts1/qmbtbtnProfit"),
                QStringLiteral("ts1/btnBatchMove"),
                QStringLiteral("ts1/btn2"),
                QStringLiteral("ts1/btnUsedMove"),
                QStringLiteral("ts1/btnUsed"),
                QStringLiteral("tsXGSG/qmbtbtnbtn23"),
                QStringLiteral("tsXGSG/btnadddate"),
                QStringLiteral("tsXGSG/btnupdate")};
    return {};
}

/// The page control of a window that is no frame host (a tab widget of the window itself): each further visible
/// page is shown, as the operator would show it, and saved as <name>_<page name>.png, and the dialogs its buttons
/// open (`dialogButtons`, as "<page>/<button>") are saved; on a page whose tab the window hides, only those dialogs.
void tourOwnPages(QWidget& form, QWidget& shown, const QDir& dir, TourUiBackend& backend, const QString& name,
                  const QStringList& dialogButtons) {
    for (QTabWidget* pages : form.findChildren<QTabWidget*>(Qt::FindDirectChildrenOnly)) {
        if (pages->objectName() == u"pgBase")
            continue;
        for (int i = 0; i < pages->count(); ++i) {
            const bool tabShown = pages->isTabVisible(i);
            QWidget* page = pages->widget(i);
            const QString pageName = name + u'_' + page->objectName();
            if (tabShown) {
                pages->setCurrentIndex(i);
                if (i > 0)
                    backend.saved = savePicture(shown, dir, pageName) && backend.saved;
            }
            backend.name = pageName;
            for (QPushButton* button : page->findChildren<QPushButton*>()) {
                if (dialogButtons.contains(page->objectName() + u'/' + button->objectName()) &&
                    (tabShown ? button->isVisibleTo(page) : !button->isHidden()) && button->isEnabled())
                    button->click();
            }
        }
    }
}

/// The dialogs that a window opens from the push buttons its property "tourButtons" names (object names, in order),
/// each saved as <name>_<button>_<dialog>[_<its page>].png with every page shown as the operator would show it.
void tourButtons(QWidget& form, TourUiBackend& backend, const QString& name) {
    backend.everyPage = true;
    for (const QString& button : form.property("tourButtons").toStringList()) {
        auto* push = form.findChild<QPushButton*>(button);
        if (!push || !push->isVisibleTo(&form) || !push->isEnabled())
            continue;
        backend.name = name + u'_' + button;
        push->click();
    }
    backend.everyPage = false;
}

/// The first visible and enabled tool button of that name in the form.
QToolButton* shownButton(QWidget& form, const QString& name) {
    for (QToolButton* button : form.findChildren<QToolButton*>(name)) {
        if (button->isVisibleTo(&form) && button->isEnabled())
            return button;
    }
    return nullptr;
}

/// The pages a tree node shows in a list frame's page control ("pgClient"): each further visible page is saved
/// as <name>_<page name>.png, and its query and add dialogs are opened (and saved) as the operator would.
void tourNodePages(QWidget& form, QWidget& shown, const QDir& dir, TourUiBackend& backend, const QString& name) {
    for (QTabWidget* pages : form.findChildren<QTabWidget*>(QStringLiteral("pgClient"))) {
        for (int i = 0; i < pages->count(); ++i) {
            if (!pages->isTabVisible(i) || !pages->isVisibleTo(&form))
                continue;
            pages->setCurrentIndex(i);
            const QString pageName = name + u'_' + pages->widget(i)->objectName();
            backend.saved = savePicture(shown, dir, pageName) && backend.saved;
            backend.name = pageName;
            for (const QString& button : {QStringLiteral("btnQuery"), QStringLiteral("btnAdd")}) {
                if (QToolButton* opens = shownButton(form, button))
                    opens->click();
            }
        }
    }
}

/// A node clicked, and the dialogs that its enabled "...Edit" and "...Modify" buttons and the fund structure's tool
/// buttons open (saved by the backend under `name`).
void editNode(QWidget& form, QTreeWidget& tree, QTreeWidgetItem& node, TourUiBackend& backend, const QString& name) {
    static const QStringList tools = {QStringLiteral("btnMultiPlex"), QStringLiteral("btnrightequal"),
                                      QStringLiteral("btnMultiAdd"), QStringLiteral("btnMerge"),
                                      QStringLiteral("btnCalRatio")};
    tree.setCurrentItem(&node);
    emit tree.itemClicked(&node, 0);
    backend.name = name;
    for (QPushButton* edit : form.findChildren<QPushButton*>()) {
        const QString button = edit->objectName();
        if ((button.endsWith(QStringLiteral("Edit")) || button.endsWith(QStringLiteral("Modify")) ||
             tools.contains(button)) &&
            edit->isVisibleTo(&form) && edit->isEnabled())
            edit->click();
    }
}

/// The child indices that lead from the tree's top level to the item.
QList<int> placeOf(QTreeWidgetItem& item) {
    QList<int> place;
    for (QTreeWidgetItem* at = &item; at; at = at->parent()) {
        place.prepend(at->parent() ? at->parent()->indexOfChild(at) : at->treeWidget()->indexOfTopLevelItem(at));
    }
    return place;
}

/// The item at that place of the tree; nullptr when the tree has none there.
QTreeWidgetItem* itemAt(QTreeWidget& tree, const QList<int>& place) {
    QTreeWidgetItem* item = nullptr;
    for (const int index : place) {
        item = item ? item->child(index) : tree.topLevelItem(index);
        if (!item)
            return nullptr;
    }
    return item;
}

/// A window whose tree decides its page: the tree's first node of its deepest level is clicked, as the operator
/// would, and the window saved as <name>_<tree name>.png.
void tourTrees(QWidget& form, QWidget& shown, const QDir& dir, TourUiBackend& backend, const QString& name) {
    for (QTreeWidget* tree : form.findChildren<QTreeWidget*>()) {
        if (!tree->isVisibleTo(&form) || !tree->isEnabled()) {
            continue;
        }
        QTreeWidgetItem* deepest = nullptr;
        int deepestLevel = -1;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            int level = 0;
            for (const QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent()) {
                ++level;
            }
            if (level > deepestLevel) {
                deepest = *it;
                deepestLevel = level;
            }
        }
        if (deepest == nullptr || deepestLevel == 0) {
            continue;
        }
        tree->setCurrentItem(deepest);
        emit tree->itemClicked(deepest, 0);
        backend.saved = savePicture(shown, dir, name + u'_' + tree->objectName()) && backend.saved;
        tourNodePages(form, shown, dir, backend, name + u'_' + tree->objectName());
        // The deepest node's own edit dialogs, then those of its parent. A dialog may rebuild the tree, so the
        // parent is found again by its place.
        const QList<int> parentPlace = placeOf(*deepest->parent());
        editNode(form, *tree, *deepest, backend, name + u'_' + tree->objectName());
        if (QTreeWidgetItem* parent = itemAt(*tree, parentPlace))
            editNode(form, *tree, *parent, backend, name + u'_' + tree->objectName());
    }
}

/// Names on standard error the classes of the frame host's pages that the module does not provide (the frame
/// host lists them in its property "missingFrameClasses").
void reportMissingFrames(const QWidget& form, const QString& functionName) {
    for (const QString& className : form.property("missingFrameClasses").toStringList()) {
        printLine(stderr, QStringLiteral("mavuhost: %1: frame class %2 is not provided").arg(functionName, className));
    }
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
    mavu::host::UiBackend* previous = mavu::host::UiDriver::installed();
    TourUiBackend backend(target);
    mavu::host::UiDriver::setBackend(&backend);

    // Function names become file names: only plain identifiers, as exports are named. A name that several menus
    // run is followed by the menu's number, so that each menu has pictures of its own.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const std::vector<HostFunction> functions = allHostFunctions(db);
    QHash<QString, int> uses;
    for (const HostFunction& function : functions) {
        ++uses[function.functionName];
    }
    for (const HostFunction& function : functions) {
        const bool resultDialog =
            function.kind == FunctionKind::ResultDialogOpener || function.kind == FunctionKind::TextDialogOpener;
        if (!(function.opensWindow() || resultDialog) || !identifier.match(function.functionName).hasMatch() ||
            !module.resolve(function.functionName))
            continue;
        const QString name = uses.value(function.functionName) > 1 ? function.functionName + u'_' + function.menuNo
                                                                   : function.functionName;
        backend.name = name;
        if (resultDialog) {
            backend.everyPage = true;
            window.activateMenu(function.menuNo);
            backend.everyPage = false;
            continue;
        }
        QWidget* form = window.activateMenu(function.menuNo);
        if (!form)
            continue;
        reportMissingFrames(*form, function.functionName);
        refreshLists(*form);
        if (auto* pages = form->findChild<QTabWidget*>(QStringLiteral("pgBase")); pages && pages->currentWidget())
            chooseFirstEntries(*pages->currentWidget());
        // The host's tab row shows the window's caption, which a window of one page does not show itself.
        saved = savePicture(*window.forms(), target, name) && saved;
        tourPages(*form, target, backend, name);
        tourTrees(*form, *window.forms(), target, backend, name);
        tourOwnPages(*form, *window.forms(), target, backend, name, ownPageDialogButtons(function.functionName));
        tourButtons(*form, backend, name);
        window.closeHostForm(form);
    }
    mavu::host::UiDriver::setBackend(previous);
    return saved && backend.saved ? 0 : 1;
}

} // namespace mavuhost
