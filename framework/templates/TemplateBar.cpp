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

QToolButton* NewBarButton(QWidget* bar, const QString& name, const QString& caption) {
    auto* result = new QToolButton(bar);
    result->setObjectName(name);
    result->setText(caption);
    result->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->layout()->addWidget(result);
    return result;
}

QWidget* NewBarPair(QWidget* parent, const QString& role, QWidget*& panel) {
    panel = NewBarPanel(parent, QStringLiteral("pnl") + role);
    return NewBarPanel(panel, QStringLiteral("tbr") + role);
}
