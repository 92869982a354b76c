#pragma once

#include <QString>

class TqmPackage;

/// A request packet as it may be logged: without `vc_password` (the service password) and with the value of every
/// other field whose name contains "password" or "pwd" (any letter case) shown as "***".
QString LoggedPackageText(const TqmPackage& packet);
