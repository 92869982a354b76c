#pragma once

#include <functional>

#include <QString>

#include "platform/base/MavuError.h"

/// The message of the MavuError the call raises, or "(no exception)".
inline QString messageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const MavuError& e) {
        return e.message();
    }
    return QStringLiteral("(no exception)");
}
