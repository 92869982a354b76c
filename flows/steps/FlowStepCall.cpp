/*
 * Provides the plumbing the flow steps share: splitting a parameter text into a C-style record,
 * passing progress lines to the host, and composing the SQL that logs them. The record owns raw
 * memory, so a successful GetParams has to be paired with FreeCallFuncParam. Progress lines pass
 * through a check of library and procedure name before they reach the host's own function. The SQL
 * builder only returns text; running it is left to the caller.
 */
#include "flows/steps/FlowStepCall.h"

#include <cstring>

#include <QByteArray>

#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/FlowProgress.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr int kParamItems = 14;
constexpr int kParamFields = 13; // Item13 stays empty
// Counted in GBK bytes, not characters: 4000 bytes hold 2000 double-byte characters.
constexpr int kInformationBytes = 4000;
const QString kFlowLibrary = QStringLiteral("stepmill.dll");
const QString kFlowProcedure = QStringLiteral("FlowAddInfo");

char* newText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    char* copy = new char[utf8.size() + 1];
    // The extra byte copies the terminating zero that QByteArray keeps after its data.
    std::memcpy(copy, utf8.constData(), utf8.size() + 1);
    return copy;
}

// Lets the fourteen named pointers be indexed as an array. The assertion stops the build if a
// field is added without raising kParamItems, or if padding appears.
char** items(TCallFuncParam* record) {
    static_assert(sizeof(TCallFuncParam) == kParamItems * sizeof(char*));
    return &record->Item0;
}

// Only flowName and text are quoted. The date, infoType and fundId go into the statement as they
// are, so callers must pass checked integers.
QString flowInfoInsert(const QString& date, const QString& flowName, const QString& text, const QString& infoType,
                       const QString& fundId) {
    return QStringLiteral("insert into TFlowInfo(l_date, d_datetime, vc_flow_name, vc_information, c_info_type, "
                          "l_fund_id,l_operator_no,l_serial_no) values(") +
           date + QStringLiteral(",sysdate,") + QuotedStr(flowName) + u',' + QuotedStr(text) + u',' + infoType + u',' +
           fundId + u',' + QString::number(mavu::common::loginOperator()) + QStringLiteral(",SEQFLOWINFOID.NextVal);");
}

} // namespace

TCallFuncParam* GetParams(const QString& params, QString& errMsg) {
    // The braces set every pointer to null, so that a record left half filled by an exception can
    // still be freed: delete[] ignores null.
    auto* record = new TCallFuncParam{};
    try {
        for (int i = 0; i < kParamItems; ++i)
            items(record)[i] = newText(i < kParamFields ? SplitField(params, i, u'|') : QString());
    } catch (const std::exception&) {
        FreeCallFuncParam(record);
        errMsg = QStringLiteral("解析参数出错。");
        return nullptr;
    }
    return record;
}

void FreeCallFuncParam(TCallFuncParam* record) {
    if (!record)
        return;
    for (int i = 0; i < kParamItems; ++i)
        delete[] items(record)[i];
    delete record;
}

int RunDLLProcedure(const QString& libraryName, const QString& procName, int level, const QString& flowName,
                    const QString& text, int reserved1, int reserved2) {
    if (libraryName.isEmpty() || procName.isEmpty())
        return -1;
    WriteHostLog(5, QStringLiteral("[RunDLLProcedure]") + procName);
    // The flow library is the host's own, always at hand: its FlowAddInfo hands the line to the host's progress
    // sink, or drops it when the host keeps none (a step run from a menu). No other library is loaded by name,
    // so the reason of a failure is said here rather than read from the system's last error.
    QString failure;
    // The library name is compared without regard to case, the procedure name exactly.
    if (libraryName.compare(kFlowLibrary, Qt::CaseInsensitive) != 0)
        failure = QStringLiteral("装载DLL文件\"%1\"出错!\r\n主机只提供流程库%2").arg(libraryName, kFlowLibrary);
    else if (procName != kFlowProcedure)
        failure = QStringLiteral("定位DLL文件\"%1\"中的函数\"%2\"错误!\r\n流程库只提供函数%3")
                      .arg(libraryName, procName, kFlowProcedure);
    if (!failure.isEmpty()) {
        WriteHostLog(0, failure);
        ShowErrorBox(failure);
        return -1;
    }
    mavu::host::FlowAddInfo(level, flowName, text, reserved2, reserved1);
    return 0;
}

void SendFlowInfo(int level, const QString& flowName, const QString& text) {
    // The result is dropped on purpose of flow: a progress line that cannot be delivered does not
    // stop the calling step.
    RunDLLProcedure(kFlowLibrary, kFlowProcedure, level, flowName, text, 0, 0);
}

QString BracketQuotes(const QString& text) {
    QString result = text;
    bool opening = true;
    for (qsizetype i = result.indexOf(u'\''); i >= 0; i = result.indexOf(u'\'', i + 1)) {
        // "'a' and 'b'" becomes "【a】 and 【b】". One character replaces one, so the search index
        // stays valid; an unpaired last quote becomes an opening bracket.
        result[i] = opening ? QChar(0x3010) : QChar(0x3011);
        opening = !opening;
    }
    return result;
}

void BuildFlowInfoSQL(const QString& infoType, const QString& flowName, const QString& text, const QString& fundIds,
                      QString& sql) {
    sql.clear();
    const QString type = CheckedInteger(infoType, QStringLiteral("信息类型"));
    // gbkLeft never cuts a double-byte character: a lead byte at byte 4000 leaves 3999 bytes.
    const QString information = gbkLeft(text.contains(u'\'') ? BracketQuotes(text) : text, kInformationBytes);
    if (fundIds == QStringLiteral("0")) {
        sql = flowInfoInsert(QString::number(GetBusinessDate()), flowName, information, type, fundIds);
        return;
    }
    // Collected apart from sql, so that a bad fund number raises with sql still empty and no
    // partial list gets out.
    QString statements;
    for (int i = 0;; ++i) {
        const QString field = SplitField(fundIds, i, u',');
        // The first empty field ends the list: "12,34" gives two inserts, "12,,34" only the one
        // for 12, and an empty list none.
        if (field.isEmpty())
            break;
        const QString fundId = CheckedInteger(field, QStringLiteral("基金序号"));
        // Each fund's line carries that fund's own business date, unlike the system line above.
        statements += flowInfoInsert(QString::number(FundInfoA(fundId.toInt()).l_business_date), flowName, information,
                                     type, fundId);
    }
    sql = statements;
}
