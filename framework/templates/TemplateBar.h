#pragma once

#include <QString>

class QToolButton;
class QWidget;

// The button bars of the list frame and the page container.

/// A named row of controls in `parent`: a panel of a bar, or a tool bar on its panel.
QWidget* NewBarPanel(QWidget* parent, const QString& name);
/// A named text button at the end of a tool bar.
QToolButton* NewBarButton(QWidget* bar, const QString& name, const QString& caption);
/// Names, captions and lays a button made on a bar into that bar.
QToolButton* PlaceBarButton(QToolButton* button, const QString& name, const QString& caption);

/// The five panel and tool-bar pairs of a button bar, by role, as the list frame and the page
/// container both have them.
struct TTemplateBarPanels {
    QWidget* pnlMode = nullptr;
    QWidget* tbrMode = nullptr;
    QWidget* pnlSearch = nullptr;
    QWidget* tbrSearch = nullptr;
    QWidget* pnlOtherBtn = nullptr;
    QWidget* tbrOtherBtn = nullptr;
    QWidget* pnlExtraBtn = nullptr;
    QWidget* tbrExtraBtn = nullptr;
    QWidget* pnlClose = nullptr;
    QWidget* tbrClose = nullptr;
};

/// The panel "pnl" + role in `parent` and its tool bar "tbr" + role; returns the tool bar.
QWidget* NewBarPair(QWidget* parent, const QString& role, QWidget*& panel);
