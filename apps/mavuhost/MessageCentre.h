#pragma once

#include <QString>

#include "platform/msgclient/TqmMsg.h"

namespace mavuhost {

/// What the message centre shows of a message after its date, time and sender: its title (its caption when it
/// has none) and its text, if any. A business notice's text is the record of the window it opens ('|'-separated
/// fields) and is not shown. A table-refresh notice ("301") is for the caches and the open lists: empty, the centre
/// does not list it. The business-date notice ("302") shows its caption and title.
QString MessageCentreText(const TqmMsg& msg);

} // namespace mavuhost
