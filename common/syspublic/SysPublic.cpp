// SQL execution on the module's shared query, and the operation log.
#include "common/syspublic/SysPublic.h"

#include <dlfcn.h>
#include <unistd.h>

#include <memory>
#include <mutex>

#include "common/comm/qmComm.h"
#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostInterface.h"

namespace {

const QString kContinued = QStringLiteral("[续前一条]");
/// GBK bytes of one vc_remarks chunk; a double-byte character that begins at the last byte adds one.
constexpr int kChunkBytes = 2010;

struct UnitState {
    std::recursive_mutex lock; ///< guards the shared query; re-entrant for the retries
    std::unique_ptr<TQMQuery> query;
};

UnitState& unit() {
    // Allocated once and never freed: the unload hook finalizes the unit after the exit handlers have
    // destroyed every static object.
    static auto* state = new UnitState();
    return *state;
}

TQMQuery& sharedQuery() {
    UnitState& state = unit();
    if (!state.query) {
        state.query = std::make_unique<TQMQuery>();
        state.query->setDatabaseName(GetMainDatabaseName());
    }
    return *state.query;
}

/// A number for a statement: the text's integer, or null when it holds none.
QString sqlInteger(const QString& text) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok ? QString::number(value) : QStringLiteral("null");
}

/// Characters of the remarks chunk at the start of text: those that begin within its first
/// kChunkBytes GBK bytes, so a double-byte character is never cut.
qsizetype chunkLength(const QString& text) {
    int bytes = 0;
    qsizetype i = 0;
    while (i < text.size() && bytes < kChunkBytes) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray utf8 = text.mid(i, n).toUtf8();
        bytes += gbkLength(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
        i += n;
    }
    return i;
}

QString moduleFilePath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&LogModuleEvent), &info) == 0 || !info.dli_fname) {
        return QString();
    }
    return QString::fromLocal8Bit(info.dli_fname);
}

/// The inserts of one operation's log rows, one per piece of the remarks: a text of up to 2010 GBK bytes
/// gives one row; a longer one continuation rows whose remarks begin "[续前一条]".
QStringList operateLogInserts(std::uint8_t kind, const QString& opContent, const QString& remarks,
                              const QString& clientType, int operatorNo, int checkOperatorNo, bool useLoginOperator) {
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    const QString ipAddress = GetHostIPAddress();
    const QString kindText = GetLogClassText(kind);
    const QString menuNo = GetActiveFormMenuNo();

    QString oper = useLoginOperator ? GetLoginOperNo() : QStringLiteral("0");
    QString checkOper;
    if (operatorNo != 0) {
        checkOper = checkOperatorNo != 0 ? QString::number(checkOperatorNo) : oper;
        oper = QString::number(operatorNo);
    }

    QStringList inserts;
    QString rest = remarks;
    while (rest != kContinued) {
        const qsizetype length = chunkLength(rest);
        inserts.append(QStringLiteral("insert into tsystemlog (l_serial_no, l_date, l_operator_no, vc_computer_name, "
                                      "vc_mac, vc_volserial_no, l_time, vc_remarks, vc_opclass, vc_opcontent, "
                                      "vc_ipaddress, vc_sysname, vc_menu_code, l_cancel_flag, c_client_type, "
                                      "l_check_operator) values (seqsystemlogno.nextval, sf_init_date, ") +
                       sqlInteger(oper) + QLatin1Char(',') + QuotedStr(info.ComputerName) + QLatin1Char(',') +
                       QuotedStr(info.MacAddress) + QLatin1Char(',') + QuotedStr(info.MachineId) + QLatin1Char(',') +
                       QString::number(GetServerTimeInt()) + QLatin1Char(',') + QuotedStr(rest.left(length)) +
                       QLatin1Char(',') + QuotedStr(kindText) + QLatin1Char(',') + QuotedStr(opContent) +
                       QLatin1Char(',') + QuotedStr(ipAddress) + QStringLiteral(",'Z92',") + QuotedStr(menuNo) +
                       QStringLiteral(",0,") + QuotedStr(clientType) + QLatin1Char(',') + sqlInteger(checkOper) +
                       QStringLiteral("); "));
        rest = kContinued + rest.mid(length);
    }
    return inserts;
}

} // namespace

QVariant ExecuteSQL(const QString& sql, int retry, int beginDate, int endDate) {
    const std::lock_guard lock(unit().lock);
    return RunSQLOnQuery(sharedQuery(), sql, retry, beginDate, endDate, TSQLAction::Open);
}

void ExecuteSQLCmd(const QString& sql, int retry) {
    const std::lock_guard lock(unit().lock);
    RunSQLOnQuery(sharedQuery(), sql, retry, 0, 0, TSQLAction::Execute);
}

TQMQuery* SysPublicQuery() {
    const std::lock_guard lock(unit().lock);
    return &sharedQuery();
}

std::unique_ptr<TQMQuery> ExecuteSQLQuery(const QString& sql, int retry) {
    auto query = std::make_unique<TQMQuery>();
    query->setDatabaseName(GetMainDatabaseName());
    RunSQLOnQuery(*query, sql, retry, 0, 0, TSQLAction::Open);
    return query;
}

QString WriteOperateLogSQL(std::uint8_t kind, const QString& opContent, const QString& remarks,
                           const QString& clientType, int operatorNo, int checkOperatorNo, bool useLoginOperator) {
    return operateLogInserts(kind, opContent, remarks, clientType, operatorNo, checkOperatorNo, useLoginOperator)
        .join(QString());
}

void WriteOperateLog(std::uint8_t kind, const QString& opContent, const QString& remarks, const QString& clientType,
                     int operatorNo, int checkOperatorNo, bool useLoginOperator) {
    try {
        // Each row in a block of its own: the rows written before a failing one stay.
        for (const QString& insert :
             operateLogInserts(kind, opContent, remarks, clientType, operatorNo, checkOperatorNo, useLoginOperator)) {
            ExecuteSQLCmd(QStringLiteral("begin ") + insert +
                              QStringLiteral(" commit; exception when others then rollback; raise; end;"),
                          20);
        }
    } catch (const MavuError& error) {
        throw MavuError(QStringLiteral("[WriteOperateLog]写日志出错!") + error.message());
    }
}

QString GetLogClassText(std::uint8_t kind) {
    switch (kind & 0x7F) {
    case 1:
        return QStringLiteral("登录日志");
    case 2:
        return QStringLiteral("菜单操作");
    case 3:
        return QStringLiteral("系统管理");
    case 4:
        return QStringLiteral("财务操作");
    case 5:
        return QStringLiteral("基础数据维护");
    case 6:
        return QStringLiteral("流程操作");
    case 7:
        return QStringLiteral("查询");
    case 8:
        return QStringLiteral("打印");
    case 9:
        return QStringLiteral("导出");
    case 10:
        return QStringLiteral("新版自动交易");
    default:
        return QString();
    }
}

QString GetActiveFormMenuNo() {
    WriteHostLog(5, QStringLiteral("[GetActiveFormMenuNo] 改成调用GetActiveFormMenuNOEx！"));
    QString result = QStringLiteral("-1");
    try {
        mavu::host::HostInterface::GetActiveFormMenuNo(result);
    } catch (const MavuError&) {
        // A host without the function gives no menu number.
        result = QStringLiteral("-1");
    }
    WriteHostLog(5, QStringLiteral("[GetActiveFormMenuNo] 返回值Result[") + result + QLatin1Char(']'));
    return result;
}

void LogModuleEvent(const QString& event) {
    try {
        WriteHostLog(0, QStringLiteral("◇◇") + event + QLatin1Char('[') + moduleFilePath() + QStringLiteral("][") +
                            QString::number(gettid()) + QLatin1Char(']'));
    } catch (...) {
        // The module's start and end must not fail on the log.
    }
}

void SysPublicInitialize() {
    LogModuleEvent(QStringLiteral("Enter"));
}

void SysPublicFinalize() {
    {
        const std::lock_guard lock(unit().lock);
        unit().query.reset();
    }
    LogModuleEvent(QStringLiteral("Leave"));
}
