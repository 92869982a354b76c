#include "platform/host/UserLibrary.h"

namespace mavu::host {

namespace {

UserLibrary* g_library = nullptr;

} // namespace

UserLibrary* UserLibrary::loaded() {
    return g_library;
}

void UserLibrary::setLoaded(UserLibrary* library) {
    g_library = library;
}

} // namespace mavu::host
