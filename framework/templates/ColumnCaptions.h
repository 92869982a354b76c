#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include "platform/controls/GridRecords.h"

class TDBGridEh;

/// Gives the column of `field` (compared without case) the caption `caption`; columns without it stay as they are.
void SetColumnCaption(QList<TColumnEh>& columns, QStringView field, const QString& caption);
/// The same on the columns `grid` shows, wherever its layout has put the column.
void SetColumnCaption(TDBGridEh& grid, QStringView field, const QString& caption);
