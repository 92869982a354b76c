// The flow steps of the module: each takes the '|'-separated parameters and leaves its message in the
// caller's buffer; GetParams hands out the parameter record, which the host gives back to ReleaseParams.
#include "common/valuation/ValuationPush.h"
#include "flows/steps/BondRateInitial.h"
#include "flows/steps/EtfTransferFile.h"
#include "flows/steps/FlowStepCall.h"
#include "flows/steps/OtherSteps.h"

// The C linkage keeps the exported name free of C++ decoration, so a host can find it by that
// name; renaming the function breaks such a lookup.
extern "C" int GuZhi_BaseExport(const char* params, char* message, int messageSize) {
    return RunFlowStep(GuZhiBaseExport, params, message, messageSize);
}
// Returns null on failure, with the reason in the caller's buffer. On success this function leaves
// the buffer untouched.
extern "C" TCallFuncParam* GetParams(const char* params, char* message, int messageSize) {
    QString errMsg;
    // The two arguments select the C++ overload, so this is no recursion. Null parameters are read
    // as an empty text.
    TCallFuncParam* record = GetParams(QString::fromUtf8(params ? params : ""), errMsg);
    if (!record)
        PutStepMessage(errMsg, message, messageSize);
    return record;
}
// Keeps the freeing in the module that handed out the record, so the host need not know how it was
// allocated.
extern "C" void ReleaseParams(TCallFuncParam* record) {
    FreeCallFuncParam(record);
}
// The step and its export share a name here and in the wrappers below; the function type that
// RunFlowStep expects picks the step.
extern "C" int DealZDETFGH(const char* params, char* message, int messageSize) {
    return RunFlowStep(DealZDETFGH, params, message, messageSize);
}
extern "C" int Ex_sp_fundhb_CshSbFrzn_ETFServer(const char* params, char* message, int messageSize) {
    return RunFlowStep(Ex_sp_fundhb_CshSbFrzn_ETFServer, params, message, messageSize);
}
extern "C" int ex_DealHLSData(const char* params, char* message, int messageSize) {
    return RunFlowStep(ex_DealHLSData, params, message, messageSize);
}
extern "C" int ex_DealZRTCJR(const char* params, char* message, int messageSize) {
    return RunFlowStep(ex_DealZRTCJR, params, message, messageSize);
}
extern "C" int ex_DealRTGSEtfData(const char* params, char* message, int messageSize) {
    return RunFlowStep(ex_DealRTGSEtfData, params, message, messageSize);
}
extern "C" int BondRateInitial(const char* params, char* message, int messageSize) {
    return RunFlowStep(BondRateInitial, params, message, messageSize);
}
