#pragma once

#include <QString>

class TqmPackage;

/// True for a field whose value no log shows: its name contains "password", "pwd" or "verify_code" (any letter
/// case).
bool IsSecretFieldName(const QString& name);
/// A request packet as it may be logged: without `vc_password` (the service password) and with the value of every
/// other secret field (IsSecretFieldName) shown as "***".
QString LoggedPackageText(const TqmPackage& packet);
