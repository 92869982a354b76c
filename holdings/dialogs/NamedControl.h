#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QWidget;

/// Gives the object its member name and returns it.
template <typename Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

/// An action of the window's key, for the window and its children.
QAction* NamedShortcut(const char* name, const QKeySequence& key, QWidget* window);
