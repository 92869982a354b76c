// The import framework's copy of the table-refresh notification.
#include <mutex>

#include "common/messaging/SysSendMsg.h"
#include "import/QmImportPublic.h"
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
    const TServerListTexts texts{QStringLiteral("出错的机器IP为:"), QStringLiteral("连接多机部署的后台IP为:"), false,
                                 false};
    SendToServerList(QStringLiteral("svc_ref_tabmem"), request.GetText(), texts);
}

} // namespace QmImportPublic
