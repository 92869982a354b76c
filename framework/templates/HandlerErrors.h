#pragma once

#include "common/comm/qmComm.h"
#include "platform/base/MavuError.h"

/// Runs a handler of a button, menu or grid, showing the error it raises in an error box instead of
/// letting it leave the event loop.
template <class Handler> void reportErrors(const Handler& handler) {
    try {
        handler();
    } catch (const MavuError& error) {
        ShowErrorBox(error.message());
    }
}

/// A handler that runs `handler` through reportErrors.
template <class Handler> auto reported(Handler handler) {
    return [handler] { reportErrors(handler); };
}
