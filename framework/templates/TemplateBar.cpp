/*
 * Builds button bars from nested plain widgets: a pair is an outer panel holding an inner one, and
 * a button goes into the layout of its own parent. The parent must already have a layout, because
 * the new widget is appended to it; NewBarPanel gives its panel a horizontal one, so further
 * panels and buttons can follow at once.
 */
#include "framework/templates/TemplateBar.h"

#include <QHBoxLayout>
#include <QToolButton>

QWidget* NewBarPanel(QWidget* parent, const QString& name) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    new QHBoxLayout(widget);
    widget->layout()->setContentsMargins(0, 0, 0, 0);
    parent->layout()->addWidget(widget);
    return widget;
}

QToolButton* PlaceBarButton(QToolButton* button, const QString& name, const QString& caption) {
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->parentWidget()->layout()->addWidget(button);
    return button;
}

QToolButton* NewBarButton(QWidget* bar, const QString& name, const QString& caption) {
    return PlaceBarButton(new QToolButton(bar), name, caption);
}

QWidget* NewBarPair(QWidget* parent, const QString& role, QWidget*& panel) {
    panel = NewBarPanel(parent, QStringLiteral("pnl") + role);
    return NewBarPanel(panel, QStringLiteral("tbr") + role);
}
