#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "platform/controls/QmControl.h"

// The lists of the securities windows' pickers, from the cached tables.

/// The code types of dictionary 60020 ("code|name"), without `except`.
QStringList CodeTypeItems(const QString& except = QString());
/// The cached markets whose number `keep` accepts.
TPickerSource MarketSource(std::function<bool(const QString& market)> keep);
/// The security types, each listed once, of the markets `markets()` gives (all when it gives none)
/// whose asset class is one of `classes()` (all when none) and whose type `keep` accepts.
TPickerSource StockTypeSource(std::function<QStringList()> markets, std::function<QStringList()> classes,
                              std::function<bool(const QString& type)> keep);
