// Load and unload hooks of the module library: the units' start and stop run from here, in their order.

namespace {

__attribute__((constructor)) void LibraryAttach() {}

__attribute__((destructor)) void LibraryDetach() {}

} // namespace
