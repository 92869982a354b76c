#pragma once

#include <QList>
#include <QString>

class QObject;
class QTabWidget;
class QWidget;

/// The layout number of a control: the Tag of a typed control, else its dynamic property "Tag"
/// (0 when it has none).
int ControlTag(const QObject* control);

/// The class name a control stands for in class lists: the module's own classes keep their names,
/// the Qt widgets that stand in for the platform's answer the platform's name (QLabel "TLabel",
/// QPushButton "TButton", QToolButton "TSpeedButton", QFrame "TPanel" and the like).
QString ControlClassName(const QObject* control);

/// The tab widget whose page `control` is (the tab widget keeps its pages in a stacked widget of its own),
/// or nullptr.
QTabWidget* PageOwner(const QObject* control);

/// The controls inside a control, in creation order; other windows are not part of it.
QList<QWidget*> ChildControls(const QWidget* control);

/// Lays out the controls of `container` that carry a Tag above 0 in `columns` columns: controls
/// sharing a Tag form a row item, its main control right-aligned at the column's right edge, a
/// label-kind control left of it in front, up to two label-kind controls right of it behind.
/// `labelClasses` is a ','-list of the class names of label kind. Returns the height left free
/// below the lowest row, or 0 when the layout was refused (two main controls with one Tag, two
/// left labels) and nothing was moved. The container's minimum height grows to the lowest row's end.
int SortControls(QWidget* container, int columns, int rightMargin, int topMargin, int verticalGap, int horizontalGap,
                 const QString& labelClasses);

/// As SortControls, and hides the row items whose Tag is in `hiddenTags`; they take no room.
int SortControlsEx(QWidget* container, int columns, const QList<int>& hiddenTags, int rightMargin, int topMargin,
                   int verticalGap, int horizontalGap, const QString& labelClasses);
