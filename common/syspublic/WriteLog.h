#pragma once

#include <QString>

/// Writes text to the host log at level 0 when the configured LogLevel is at least level.
void WriteLevelLog(int level, const QString& text);
/// [common] LogLevel of GetServerInfoIniName(), read afresh on every call; 0 when absent.
int GetLogLevel();
/// QmServerInfo.ini beside the host when the host's path (upper case) contains "DORVEX.EXE" or
/// "PROC", else the host's own ini file; computed once and kept until WriteLogFinalize.
QString GetServerInfoIniName();
/// Writes one line to the host log unconditionally.
void WriteLogRaw(const QString& text);

/// Unit end: forgets the cached ini file name.
void WriteLogFinalize();
