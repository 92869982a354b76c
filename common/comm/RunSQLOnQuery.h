#pragma once

#include <functional>

#include <QString>
#include <QVariant>

class TQMQuery;

/// How RunSQLOnQuery runs its text.
enum class TSQLAction { Open, Execute };

/// The one retry and failure rule of the module's SQL routines, on any middleware query: closes the
/// query, replaces its SQL by the text and opens (begin and end dates set first) or executes it; an
/// error beginning "初始化TUXEDO失败" is tried again after 50 ms while retry is above 0, with both
/// dates 0; any other error is written to the host log and raised as MavuError "函数ExecuteSQL出错!" +
/// error + CR LF + "出错SQL: " + sql. Open returns the first column of the first row, or for no row or a
/// NULL value the default of the first column's type (0 for numbers and date-times, "" for texts, an
/// invalid QVariant otherwise); Execute returns an invalid QVariant.
QVariant RunSQLOnQuery(TQMQuery& query, const QString& sql, int retry, int beginDate, int endDate, TSQLAction action);
/// Replaces the wait between two tries of a failed-initialisation error (50 ms); an empty function
/// restores the real sleep.
void SetSQLRetryPause(std::function<void(int milliseconds)> pause);
