/*
 * Builds the labels and titled boxes in which dialogs show figures; callers create the labels
 * first and then hand them over with their captions.
 */
#include "holdings/dialogs/FigureLabels.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

#include "holdings/dialogs/NamedControl.h"

QLabel* FigureLabel(QWidget* parent, const char* name) {
    auto* label = Named(new QLabel(parent), name);
    label->setMinimumWidth(110);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QGroupBox* FigureGroup(QWidget* parent, const char* name, const QString& title,
                       const QList<std::pair<QString, QLabel*>>& figures) {
    auto* group = Named(new QGroupBox(title, parent), name);
    auto* grid = new QFormLayout(group);
    for (const auto& [caption, figure] : figures) {
        // The form layout moves each label under the group box, which then owns it, and rows
        // follow the list order.
        grid->addRow(caption, figure);
    }
    return group;
}
