#pragma once

#include <QString>

#include "platform/middleware/ServiceRegistry.h"

// The operation-log rows (tsystemlog) the holdings services write of their calls.

/// Writes the row of a call: the name of operation code `code` (tbusinopflag; the code itself when it has no
/// name, the service's name when it is empty) as its content, `remarks`, the reviewer and the packet's
/// workstation.
void WriteServiceLog(ServiceContext& context, const QString& code, const QString& remarks, int checkOperator);

/// A cash service handler that logs each call that succeeded: the operation of the record it entered or decided
/// (`l_busin_no` of the reply, looked up in `recordTable`), its number and what became of it.
ServiceRegistry::Handler LoggedCashService(ServiceRegistry::Handler handler, const char* recordTable);
