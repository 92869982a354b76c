#include "basedata/brokers/channels/StockTypeChoices.h"

#include <QSet>

#include "framework/templates/PickerLists.h"

QList<QPair<QString, QString>> StockTypeChoices(const QString& markets) {
    QList<QPair<QString, QString>> choices;
    QSet<QString> codes;
    for (const QPair<QString, QString>& type : StockTypePairs(markets)) {
        if (!codes.contains(type.first)) {
            codes.insert(type.first);
            choices.append(type);
        }
    }
    return choices;
}
