/*
 * Creates a named shortcut action that the window owns, and adds it to the window so that the key
 * can fire.
 */
#include "holdings/dialogs/NamedControl.h"

#include <QAction>
#include <QWidget>

QAction* NamedShortcut(const char* name, const QKeySequence& key, QWidget* window) {
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    window->addAction(action);
    return action;
}
