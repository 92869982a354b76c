#pragma once

#include <QString>

#include "platform/msgclient/TqmMsg.h"

namespace mavuhost {

/// What the message centre shows of a message after its date, time and sender: its title, or its caption when it
/// has none, or else its text. The texts of the business notices are records for the windows they open, so they are
/// not shown beside a title. A table-refresh notice ("301") is for the caches and the open lists: empty, the centre
/// does not list it. The business-date notice ("302") shows its caption and title.
QString MessageCentreText(const TqmMsg& msg);

} // namespace mavuhost
