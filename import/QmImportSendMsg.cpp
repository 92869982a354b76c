// The import framework's copy of the table-refresh notification.
#include <mutex>

#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/PackEx.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace {

std::recursive_mutex& refreshLock() {
    static auto* lock = new std::recursive_mutex();
    return *lock;
}

void showServiceError(const QString& reply) {
    ShowInfoBox(QStringLiteral("调服务出错\r\n错误原因：") + reply);
}

/// svc_sendrefmsg: the key row of a security (its codes given or looked up), an empty key word otherwise.
void notifyRefreshService(const QString& table, const QStringList& keys, int refreshType) {
    TqmPackage request;
    request.Add(QStringLiteral("vc_table_name"), table);
    if (table.compare(QStringLiteral("tstockinfo"), Qt::CaseInsensitive) == 0) {
        TPackEx pack(true);
        pack.SetRange(3, 1);
        pack.AddField(QStringLiteral("vc_inter_code"));
        pack.AddField(QStringLiteral("c_market_no"));
        pack.AddField(QStringLiteral("vc_report_code"));
        pack.AddValue(keys.at(0));
        if (!keys.at(1).isEmpty() && !keys.at(2).isEmpty()) {
            pack.AddValue(keys.at(1));
            pack.AddValue(keys.at(2));
        } else {
            QmImportPublic::PackStockCodes(keys.at(0), pack, true);
        }
        request.Add(QStringLiteral("c_refresh_type"), refreshType);
        request.Add(QStringLiteral("vc_key_word"), pack.GetPackText());
    } else {
        request.Add(QStringLiteral("c_refresh_type"), 0);
        request.Add(QStringLiteral("vc_key_word"), QString());
    }
    QString reply;
    if (Tuxedo::CallService(QStringLiteral("svc_sendrefmsg"), request.GetText(), reply) < 0) {
        showServiceError(reply);
    }
}

/// Calls one server of the list; false when connecting or calling raised, which ends the round.
bool refreshServer(const QString& address, int port, const QString& request) {
    TTuxedoService connection;
    try {
        if (!connection.IniTuxedoConnection(address, port)) {
            throw MavuError(QStringLiteral("无法连接服务器") + address + u':' + QString::number(port));
        }
        QString reply;
        if (connection.CallService(QStringLiteral("svc_ref_tabmem"), request, reply, true) < 0) {
            showServiceError(reply);
            ShowInfoBox(QStringLiteral("出错的机器IP为:") + address);
        }
    } catch (const std::exception& error) {
        ShowWarningBox(errorMessage(error));
        ShowInfoBox(QStringLiteral("连接多机部署的后台IP为:") + address);
        connection.Disconnect();
        return false;
    }
    connection.Disconnect();
    return true;
}

/// The memory-table request to the servers of system parameter 60961 ("address:port" entries separated
/// by ';'), or over the default connection when it names no several servers.
void refreshServers(const QString& request) {
    const QString value = SysParameterA(60961).vc_value;
    const int semicolon = int(value.indexOf(u';'));
    if (semicolon < 0 || semicolon + 1 == value.size()) {
        QString reply;
        if (Tuxedo::CallService(QStringLiteral("svc_ref_tabmem"), request, reply) < 0) {
            showServiceError(reply);
        }
        return;
    }
    QStringList entries = value.split(u';');
    if (entries.last().isEmpty()) {
        entries.removeLast();
    }
    for (const QString& entry : entries) {
        const qsizetype colon = entry.indexOf(u':');
        bool portOk = false;
        const int port = colon < 0 ? 0 : entry.mid(colon + 1).toInt(&portOk);
        if (!portOk) {
            ShowWarningBox(QStringLiteral("多机部署服务器配置中IP或端口配置错误!"));
            return;
        }
        if (!refreshServer(entry.left(colon), port, request)) {
            return;
        }
    }
}

} // namespace

namespace QmImportPublic {

void SysSendMsg(const QString& text, bool /*flag*/, int refreshType) {
    const std::lock_guard lock(refreshLock());
    const QString table = ::SplitField(text, 0, u'|');
    const QStringList keys{::SplitField(text, 1, u'|'), ::SplitField(text, 2, u'|'), ::SplitField(text, 3, u'|')};
    const qsizetype bar = text.indexOf(u'|');
    const QString keyText = bar < 0 ? QString() : text.mid(bar + 1);

    notifyRefreshService(table, keys, refreshType);
    RefreshTabmem(table + QStringLiteral("|0|") + keyText);

    const bool stockRows = table.compare(QStringLiteral("TSTOCKINFO"), Qt::CaseInsensitive) == 0 &&
                           !keys.at(0).isEmpty() &&
                           keys.at(0).compare(QStringLiteral("refreshbuysaleunit"), Qt::CaseInsensitive) != 0;
    TqmPackage request;
    request.Add(QStringLiteral("vc_table_name"), table);
    request.Add(QStringLiteral("c_refresh_type"), stockRows ? QStringLiteral("4") : QStringLiteral("0"));
    request.Add(QStringLiteral("vc_key_word"), keys.at(0));
    refreshServers(request.GetText());
}

} // namespace QmImportPublic
