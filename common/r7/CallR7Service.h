#pragma once

#include <QString>

#include "platform/tuxws/R7Biz.h"

/// Calls of the middleware's functions by number through the workstation library "wtuxws32.dll", with one
/// resend on a transport failure. Every step is written to the "CallR7Service" log at level 5; the request and
/// answer bytes are logged with their 0 bytes shown as 0x01 and the values of fields whose names contain
/// "password", "pwd" or "verify_code" shown as "***" (bytes that hold no packet are logged by their length only).

/// Module start: binds the library, found loaded or loaded; raises "找不到文件wtuxws32.dll, ..." when it cannot
/// be loaded under the host "dealdesk.exe", else leaves it unbound. The R7 functions are bound only when the
/// library's file lies in the host executable's directory.
void LoadR7Client();
/// Module unload: unbinds the library and frees the log writer.
void CallR7ServiceFinalize();
/// Appends `text` at `level` to the "CallR7Service" log (made on first use with size setting 200).
void WriteR7Log(int level, const QString& text);

/// The bytes of a packet as log text, as every request logger writes them: the values of the secret fields above
/// as "***", 0 bytes as 0x01.
QString R7PacketLogText(const QByteArray& bytes);

/// A new packer of `version` (the windows use 1 and 2); false while the R7 functions are unbound.
bool GetR7Packer(int version, mavu::tuxws::R7PackerPtr& packer);
void FreeR7Packer(mavu::tuxws::R7PackerPtr& packer);

/// Sends the request and waits for the answer, blocking for up to `timeOut` ms. True when the request was sent
/// and answered (`answer` may then be nullptr, an empty answer); else false with `errorText`. A negative result
/// with error number 12 or 9 is sent once more; the first error text stays when the resend succeeds.
bool CallR7Service(int functionNo, const QString& branchCode, const mavu::tuxws::R7Packer& packer,
                   mavu::tuxws::R7PackerPtr& answer, QString& errorText, int timeOut);
