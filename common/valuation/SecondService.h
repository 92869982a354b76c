#pragma once

#include <QString>

// The second service channel (the host's library zaderuvo), over which the valuation data goes out.

/// The named export of the channel. Raises MavuError "当前目录下找不到zaderuvo.dll" when the channel is missing,
/// "zaderuvo.dll中找不到函数" + name when it lacks the export.
void* GetSndSvrProc(const QString& name);
/// Calls a service over the channel: its result (below 0 a failure), the reply (or error text) whole in `reply`.
int CallSecondService(const QString& service, const QString& request, QString& reply);
