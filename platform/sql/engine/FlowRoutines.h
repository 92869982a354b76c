#pragma once

#include <string>
#include <vector>

namespace mavu::sql {

class Database;

/// Registers the procedures of the flow steps (the ETF procedures, sp_verify, sp_fundhb_CshSbFrzn_ETFServer) and
/// the contract-code function sf_mavu_FStockCodeConvert.
void registerFlowRoutines(Database& db);

/// One call of these procedures: the name and what it worked on (the fund list; for sp_verify the funds of the
/// session), for the tests and the demo to read.
struct FlowProcedureCall {
    std::string procedure;
    std::string funds;
};
std::vector<FlowProcedureCall> flowProcedureCalls();

/// The next call of the procedure gives back this pair of `success` and `l_error_code` (a failure to test).
void scriptFlowProcedureResult(const std::string& procedure, int success, int errorCode);
/// Forgets the scripted pairs and the calls.
void resetFlowProcedures();

} // namespace mavu::sql
