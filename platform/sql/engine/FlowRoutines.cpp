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
/// The contract code a kind's contract rule gives for a year and a month: each "Y" position takes a digit of the
/// year (the last ones), a single "M" the month letter of a futures kind (FGHJKMNQUVXZ) or the call letter of an
/// option kind (A to L), two "M" the month's digits, "D" the digits of day 01; the other positions are the kind
/// code's own. The inverse of the contract-code check of the futures windows.
QString codeByRule(const QString& rule, bool futures, int year, int month) {
    const QString years = QString::number(year);
    const QString months = QStringLiteral("%1").arg(month, 2, 10, QChar(u'0'));
    const qsizetype yCount = rule.count(u'Y');
    const qsizetype mCount = rule.count(u'M');
    const QString monthLetters = futures ? QStringLiteral("FGHJKMNQUVXZ") : QStringLiteral("ABCDEFGHIJKL");
    const QString monthPart =
        mCount == 1 ? QString(month >= 1 && month <= 12 ? monthLetters.at(month - 1) : u'?') : months.right(mCount);
    const QString yearPart = years.right(yCount).rightJustified(yCount, u'0');
    const QString dayPart = QStringLiteral("01").right(rule.count(u'D')).rightJustified(rule.count(u'D'), u'0');
    QString code;
    qsizetype y = 0;
    qsizetype m = 0;
    qsizetype d = 0;
    for (const QChar c : rule) {
        code += c == u'Y' ? yearPart.at(y++) : c == u'M' ? monthPart.at(m++) : c == u'D' ? dayPart.at(d++) : c;
    }
    return code;
}

/// sf_mavu_FStockCodeConvert(kind code, year, month, number, flag, flag, value): the report code of the kind's
/// contract of that year and month by the contract rule of the first kind of that code (in kind-number order);
/// a kind without a rule gives the kind code followed by YYMM.
Value futureContractCode(Database& db, std::span<const Value> args) {
    if (args[0].isNull() || args[1].isNull() || args[2].isNull())
        return Value();
    const int year = int(args[1].toInt());
    const int month = int(args[2].toInt());
    Binds binds;
    binds.set("code", args[0]);
    const ResultSet kind = db.query("select vc_contract_rule, c_type from (select vc_contract_rule, c_type from "
                                    "tfuturekind where vc_kind_code = :code order by l_kind_no) where rownum <= 1",
                                    binds);
    const QString rule = kind.rowCount() > 0 && !kind.isNull(0, 0) ? textOf(kind.value(0, 0)) : QString();
    if (!rule.isEmpty()) {
        return textValue(codeByRule(rule, textOf(kind.value(0, 1)) != u"2", year, month));
    }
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
    db.registerFunction("sf_mavu_FStockCodeConvert", 7, futureContractCode);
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
