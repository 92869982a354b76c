#pragma once

#include <QString>

namespace mavu::host {

/// The host's optional user library ("Vorlink.dll"), which keeps the operators of an outside user directory in
/// step with this system. The module never loads it: the host registers it when it has loaded it, and the
/// module's calls are skipped while none is registered. Texts are the library's; their encoding is its own.
class UserLibrary {
public:
    virtual ~UserLibrary() = default;

    /// An operator's status changed: "1" normal, "2" frozen, "3" cancelled.
    virtual void SetUserStatus(const QString& operatorNo, const QString& status) = 0;
    /// An operator's password was reset to `password`, as entered.
    virtual void SetUserPassWord(const QString& operatorNo, const QString& password) = 0;

    /// The library the host has loaded; nullptr when it has none. Not owned.
    static UserLibrary* loaded();
    static void setLoaded(UserLibrary* library);
};

} // namespace mavu::host
