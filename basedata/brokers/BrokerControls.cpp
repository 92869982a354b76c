#include "basedata/brokers/BrokerControls.h"

QLabel* NewTaggedLabel(QWidget* panel, const QString& caption, int tag) {
    auto* label = new QLabel(caption, panel);
    label->setProperty("Tag", tag);
    label->adjustSize();
    return label;
}

QLabel* TaggedCaption(QWidget* control) {
    for (QLabel* label : control->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == control) {
            return label;
        }
    }
    return nullptr;
}
