// The batch table-refresh notification.
#include "common/messaging/BatchSendMsg.h"

#include <QElapsedTimer>
#include <QStringList>

#include "common/comm/qmComm.h"
#include "platform/middleware/PackEx.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace {

// Names are kept in lower case because the check below lowers the caller's name before comparing;
// an entry with capitals would not match.
const QStringList kBatchTables{
    QStringLiteral("tstockinfo"),
    QStringLiteral("tfundinfo"),
    QStringLiteral("tasset"),
    QStringLiteral("tcombi"),
    QStringLiteral("topfundright"),
    QStringLiteral("ttradeseat"),
    QStringLiteral("tentruststockholder"),
    QStringLiteral("tsysparameter"),
    QStringLiteral("torgsysparameter"),
};

} // namespace

void SysSendMsgBatch(const QString& table, int refreshType, const TPackEx& keys) {
    WriteHostLog(5, QStringLiteral("[SysSendMsgBatch]1：刷新表名:") + table + QStringLiteral(",刷新类型:") +
                        QString::number(refreshType));
    QElapsedTimer elapsed;
    elapsed.start();
    // An unlisted table ends here, before a packet is built or the service is called.
    if (!kBatchTables.contains(table.toLower())) {
        WriteHostLog(0, QStringLiteral("[SysSendMsgBatch]:批量刷新目前不支持表:") + table);
        return;
    }
    WriteHostLog(5, QStringLiteral("[SysSendMsgBatch]2:发送至消息中心开始：") + table);
    TqmPackage request;
    // Sent in the caller's spelling: "TAsset" passes the check as "tasset" but travels as
    // "TAsset".
    request.Add(QStringLiteral("vc_table_name"), table);
    request.Add(QStringLiteral("c_refresh_type"), refreshType);
    request.Add(QStringLiteral("vc_key_word"), keys.GetPackText());
    QString reply;
    // A negative result does not end the function. The text in `reply` is shown and logged, then
    // the closing lines with the elapsed milliseconds are written as after a success, so the error
    // line is what tells the two apart.
    if (Tuxedo::CallService(QStringLiteral("svc_batchmsg"), request.GetText(), reply) < 0) {
        const QString text = QStringLiteral("调服务出错\r\n错误原因：") + reply;
        ShowInfoBox(text);
        WriteHostLog(0, text);
    }
    WriteHostLog(5, QStringLiteral("[SysSendMsgBatch]3:发送至消息中心完成：") + table);
    WriteHostLog(5, QStringLiteral("[SysSendMsgBatch]4:批量刷新内存表结束：") + table + QStringLiteral(",耗时:") +
                        QString::number(elapsed.elapsed()));
}
