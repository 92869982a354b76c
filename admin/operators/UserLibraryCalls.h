#pragma once

#include <QString>

/// Hands an operator's new status ("1" normal, "2" frozen, "3" cancelled) to the host's user library when 60583
/// is on and the host has the library loaded; nothing otherwise.
void SendUserStatus(const QString& operatorNo, const QString& status);
/// Hands an operator's new password, as entered, to the host's user library on the same terms.
void SendUserPassword(const QString& operatorNo, const QString& password);
