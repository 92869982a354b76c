/*
 * Passes status and password changes on through one gate, library(), which gives null when
 * parameter 60583 is off or no library is loaded; both senders then do nothing.
 */
#include "admin/operators/UserLibraryCalls.h"

#include "common/z9/Z9Public.h"
#include "platform/host/UserLibrary.h"

namespace {

mavu::host::UserLibrary* library() {
    return GetSysParameter(60583, false) ? mavu::host::UserLibrary::loaded() : nullptr;
}

} // namespace

void SendUserStatus(const QString& operatorNo, const QString& status) {
    if (mavu::host::UserLibrary* users = library())
        users->SetUserStatus(operatorNo, status);
}

void SendUserPassword(const QString& operatorNo, const QString& password) {
    if (mavu::host::UserLibrary* users = library())
        users->SetUserPassWord(operatorNo, password);
}
