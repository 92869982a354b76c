#pragma once

#include <QString>

/// The argument that makes the test binary act as a second host on a database file.
inline constexpr const char* kChildArgument = "--child";
/// The new name the second host gives fund 1.
inline const QString kChildFundName = QStringLiteral("renamed by another host");

/// As a second host on `databaseFile`: renames fund 1 and announces it with RefreshTabmem.
int runCrossHostChild(const QString& databaseFile);
