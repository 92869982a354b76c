#pragma once

#include <QString>

// The statements of the fund structure window and its dialogs, built from the window's settings and the login
// operator's right conditions. Texts an operator typed enter only as quoted literals.

/// The locate dialog's search: the combis with their fund, account and asset unit that the operator may query,
/// whose fund, asset-unit and combi names contain the trimmed texts (an empty text matches every name); only
/// combis of status '1' when `filter` is "1"; only asset units with an account when `accountLevel`.
QString LocateCombiSQL(const QString& filter, bool accountLevel, const QString& fundName, const QString& assetName,
                       const QString& combiName);
