// The server side of the flow steps' services joins the service bus while the module is loaded.
#include "platform/middleware/FlowServices.h"

namespace {

__attribute__((constructor)) void StepServicesAttach() {
    registerFlowServices();
}

__attribute__((destructor)) void StepServicesDetach() {
    unregisterFlowServices();
}

} // namespace
