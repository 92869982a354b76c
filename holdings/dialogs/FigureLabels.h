#pragma once

#include <utility>

#include <QList>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

// The read-only figure panels of the holdings operation dialogs.

/// A named, right-aligned figure at least 110 pixels wide.
QLabel* FigureLabel(QWidget* parent, const char* name);
/// A named group box listing each figure after its caption.
QGroupBox* FigureGroup(QWidget* parent, const char* name, const QString& title,
                       const QList<std::pair<QString, QLabel*>>& figures);
