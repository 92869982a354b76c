#pragma once

#include <QString>

// What the weekly trading-time dialogs share: names of the template rows and the regeneration of the
// daily trading times.

/// "普通证券" for kind 0, else the cached future kind's name.
QString WeekKindName(int kind);
/// "星期一".."星期日" for 1..7, other numbers as they are.
QString WeekdayName(int weekday);

/// Runs sp_mavu_generfuturetrade; a result other than 0 or a failure is shown in the host's message box
/// ("提示"), `prefix` before the failure's text. Never raises.
void GenerateWeekTradeTimes(const QString& prefix = QString());
