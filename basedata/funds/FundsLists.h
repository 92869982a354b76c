#pragma once

#include <QList>
#include <QPair>
#include <QString>

/// The (code, name) pairs of the first two columns of a select, for the pickers' data sources.
QList<QPair<QString, QString>> SelectPairs(const QString& sql);
