#pragma once

#include <QString>

#include "platform/msgclient/TqmMsg.h"

namespace mavuhost {

/// What the message centre shows of a message after its date, time and sender: its title (its caption
/// when it has none) and its text, if any. A table-refresh notice ("301") is written for the caches, its text
/// holding the table, the refresh type and the keys and its title possibly the changed row packed; it shows
/// its caption and the table that changed. The business-date notice ("302") shows its caption and title.
QString MessageCentreText(const TqmMsg& msg);

} // namespace mavuhost
