#pragma once

#include <QStringList>

#include "framework/templates/PickerLists.h"

#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmControl.h"

// The lists of the fund dialog: fixed items and the names of a dictionary's items.

/// The items of a ','-list of "code|text" items.
QStringList SplitItems(const QString& items);
/// The names of a dictionary's items.
QStringList DictionaryNames(int dictionary);

/// A multiple choice whose value is the chosen one-character codes written one after the other
/// ("1256"), as the permitted markets and the control points are stored.
class TCodeCharsCombo : public Tqmcheckcombo {
    Q_OBJECT
public:
    using Tqmcheckcombo::Tqmcheckcombo;

    QString valueAsString() const override;
    void setValueAsString(const QString& value) override;
};
