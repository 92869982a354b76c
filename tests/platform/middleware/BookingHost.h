#pragma once

#include <QString>

/// The argument that makes the test binary a host of its own that sends one service call.
inline constexpr const char* kBookingHostArgument = "--booking-host";

/// As a host on the database `connection`, logged in as `operatorNo`, with the cash and transfer services on its
/// bus: says "ready", waits for a line on its input, sends `packet` to `service` and prints the result and the
/// reply on one line, separated by a tab.
int runBookingHost(const QString& connection, int operatorNo, const QString& service, const QString& packet);
