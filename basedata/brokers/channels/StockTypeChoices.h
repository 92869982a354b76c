#pragma once

#include <QList>
#include <QPair>
#include <QString>

/// The stock types of the markets of a comma list (all markets when empty), each code once with the first of its
/// names: a type of several markets is one choice, so that choosing it stores it once.
QList<QPair<QString, QString>> StockTypeChoices(const QString& markets);
