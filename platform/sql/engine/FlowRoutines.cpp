// The back office's procedures of the flow steps and the contract-code function. The procedures' work lives
// in the back office; here they check what they are given and answer success 0 with error code 0, unless a
// result was scripted for their next call.
#include "platform/sql/engine/FlowRoutines.h"

#include <map>
#include <mutex>
#include <span>
#include <utility>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "platform/sql/Database.h"
#include "platform/sql/SqlError.h"
#include "platform/sql/functions/OracleFunctions.h"

namespace mavu::sql {

namespace {

std::mutex& scriptMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, std::pair<int, int>>& scripted() {
    static std::map<std::string, std::pair<int, int>> results;
    return results;
}

/// Procedure names are compared as Oracle does, without regard to case.
std::string procedureKey(const std::string& name) {
    return QString::fromStdString(name).toLower().toStdString();
}

std::vector<FlowProcedureCall>& calls() {
    static std::vector<FlowProcedureCall> list;
    return list;
}

void record(const ProcedureCall& call, const QString& funds) {
    std::lock_guard lock(scriptMutex());
    calls().push_back({call.name(), funds.toStdString()});
}

std::pair<int, int> nextResult(const std::string& procedure) {
    std::lock_guard lock(scriptMutex());
    auto& results = scripted();
    const auto it = results.find(procedureKey(procedure));
    if (it == results.end())
        return {0, 0};
    const auto result = it->second;
    results.erase(it);
    return result;
}

QString textOf(const Value& v) {
    return v.isNull() ? QString() : QString::fromStdString(v.toText());
}

void requireArguments(const ProcedureCall& call, size_t count) {
    if (call.argumentCount() != count)
        throw SqlError(QStringLiteral("%1: 参数个数应为%2").arg(QString::fromStdString(call.name())).arg(count));
}

/// A ','-separated list of fund ids, recorded with the call.
void requireFundList(const ProcedureCall& call, size_t index) {
    static const QRegularExpression list(QStringLiteral("^-?\\d+(,-?\\d+)*$"));
    const QString funds = textOf(call.argument(index));
    if (!list.match(funds).hasMatch())
        throw SqlError(QStringLiteral("%1: 基金串有误：%2").arg(QString::fromStdString(call.name()), funds));
    record(call, funds);
}

/// Writes the call's result pair into its two out-arguments.
void answer(ProcedureCall& call, size_t successIndex, size_t codeIndex) {
    const auto [success, code] = nextResult(call.name());
    call.setOut(successIndex, Value::integer(success));
    call.setOut(codeIndex, Value::integer(code));
}

/// (fund list, operator, password, connection, computer name, MAC, volume serial, l_error_code, success)
void etfServerProcedure(ProcedureCall& call) {
    requireArguments(call, 9);
    requireFundList(call, 0);
    answer(call, 8, 7);
}

/// (fund list, success, l_error_code)
void etfGetData(ProcedureCall& call) {
    requireArguments(call, 3);
    requireFundList(call, 0);
    answer(call, 1, 2);
}

/// (l_session_no, l_operator_no_p, success, l_error_code): the session must hold the funds to verify.
void verify(ProcedureCall& call) {
    requireArguments(call, 4);
    Binds binds;
    binds.set("session", call.argument(0));
    const ResultSet rows = call.database().query(
        "select l_fund_id from tflowfundinfo where l_session_no = :session order by l_fund_id", binds);
    if (rows.rowCount() == 0)
        throw SqlError(QStringLiteral("sp_verify: 流程批次%1没有基金").arg(textOf(call.argument(0))));
    QStringList funds;
    for (size_t r = 0; r < rows.rowCount(); ++r)
        funds << QString::number(rows.integer(r, 0));
    record(call, funds.join(u','));
    answer(call, 2, 3);
}

/// (operator, password, connection, computer name, MAC, volume serial, l_error_code, success)
void cashSubscriptionFreeze(ProcedureCall& call) {
    requireArguments(call, 8);
    record(call, QString());
    answer(call, 7, 6);
}

/// The contract code of a future kind for a year and a month: the kind code, the last two digits of the year
/// and the two-digit month. The further arguments are accepted and not read.
Value futureContractCode(Database&, std::span<const Value> args) {
    if (args[0].isNull() || args[1].isNull() || args[2].isNull())
        return Value();
    const int year = int(args[1].toInt());
    const int month = int(args[2].toInt());
    return textValue(textOf(args[0]) +
                     QStringLiteral("%1%2").arg(year % 100, 2, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0')));
}

} // namespace

void registerFlowRoutines(Database& db) {
    db.registerProcedure("sp_ETFfundhb_rollbackserver", etfServerProcedure);
    db.registerProcedure("sp_ETFfundhb_dealETFserver", etfServerProcedure);
    db.registerProcedure("sp_ETFfundhb_getdataserver", etfGetData);
    db.registerProcedure("sp_verify", verify);
    db.registerProcedure("sp_fundhb_CshSbFrzn_ETFServer", cashSubscriptionFreeze);
    db.registerFunction("sf_mavu_FStockCodeConvert", 7, futureContractCode, true);
}

void scriptFlowProcedureResult(const std::string& procedure, int success, int errorCode) {
    std::lock_guard lock(scriptMutex());
    scripted()[procedureKey(procedure)] = {success, errorCode};
}

std::vector<FlowProcedureCall> flowProcedureCalls() {
    std::lock_guard lock(scriptMutex());
    return calls();
}

void resetFlowProcedures() {
    std::lock_guard lock(scriptMutex());
    scripted().clear();
    calls().clear();
}

} // namespace mavu::sql
