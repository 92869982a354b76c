#pragma once

#include <QString>

// The host-log part of qmComm, in a header of its own so that the SQL routines below qmComm can log.

/// One line to the host's log writer. Raises MavuError "toolvane.dll不存在" / "qmwritelog函数不存在" when
/// the log library or its entry is missing; the next call tries again.
void WriteHostLog(int level, const QString& text);
/// False when the host drops lines of that level (a row's trace text need not be built).
bool HostLogKeeps(int level);
void WriteLogLine(const QString& text);     ///< level 0
void WriteNonEmptyLog(const QString& text); ///< level 0, nothing for an empty text
/// Writes `text` at level 0 when `category` occurs in [DebugOption] WriteLog of the host's ini file, read
/// afresh on every call.
void WriteDebugLog(const QString& category, const QString& text);
