#pragma once

#include <QString>
#include <QStringList>

/// The rows of a select of two columns as "first|second" items.
QStringList SelectItems(const QString& sql);
