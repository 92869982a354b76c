#pragma once

#include <QString>
#include <QStringList>

/// Why the group names cannot name the sheets of the member export, in the export's message; empty when every name
/// is a sheet name Excel takes and no two are the same.
QString GroupSheetRefusal(const QStringList& names);
