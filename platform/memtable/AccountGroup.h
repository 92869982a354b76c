#pragma once

#include <QString>

/// The account groups as the holdings finders offer them to the login operator.
class TAccountGroup {
public:
    /// The groups of type `groupType` that the login operator created or whose type he may see (right '1' of
    /// topgrouptyperight), as "group id|group name" items in group order joined by `separator`; "" for an empty
    /// type or without a login operator.
    QString GetAccountGroupList(const QString& groupType, const QString& separator) const;
};

/// The one account-group object of the process.
TAccountGroup& AccountGroup();
