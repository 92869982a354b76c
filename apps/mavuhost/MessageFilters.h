#pragma once

#include "platform/msgclient/TqmMsg.h"

namespace mavu::sql {
class Database;
}

namespace mavuhost {

class ModuleLibrary;

/// The module filter a message of its code and kind goes through (bool F(TqmMsgRecord)).
using MessageFilter = bool (*)(TqmMsgRecord msg);

/// Whether the message centre shows the message to the logged-in operator: the module's filter that the
/// routing table (thostmsgfilter) names for its code and kind decides; a message without a route is shown. A
/// route whose export the module lacks hides the message and is logged.
bool MessageVisible(mavu::sql::Database& db, ModuleLibrary& module, const TqmMsg& msg);

/// The menu whose window a message of its code and kind opens into when the operator opens it; empty when the
/// routing table names none.
QString MessageWindowMenu(mavu::sql::Database& db, const TqmMsg& msg);

} // namespace mavuhost
