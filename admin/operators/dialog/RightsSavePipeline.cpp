/*
 * Saves the rights tabs in stages and sends batch packets. The statements of the added steps are
 * joined into one PL/SQL block, then the change-log rows are written, then the transaction guard
 * commits, and only after that do the notices and batches go out. A receiver that reloads on a
 * notification therefore finds the new rows committed.
 */
#include "admin/operators/dialog/RightsSavePipeline.h"

#include <QTime>

#include "common/comm/MainDatabase.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/BatchSendMsg.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "platform/middleware/PackEx.h"
#include "platform/sql/TransactionGuard.h"

namespace {

const QStringList kRightKeyFields = {QStringLiteral("l_operator_no"), QStringLiteral("l_fund_id"),
                                     QStringLiteral("l_asset_id"), QStringLiteral("l_basecombi_id"),
                                     QStringLiteral("l_role_id")};

} // namespace

void SendRightsBatch(const TRightsBatch& batch) {
    if (batch.Keys.isEmpty() && !batch.SendEmpty)
        return;
    TPackEx pack(true);
    pack.SetRange(int(kRightKeyFields.size()), int(batch.Keys.size()));
    for (const QString& field : kRightKeyFields)
        pack.AddField(field);
    for (const QString& key : batch.Keys) {
        // A key such as "12,300,5,7" becomes the values 12, 300, 5, 7 and then -1 for l_role_id.
        // parts.value(i) yields an empty text for a missing part, so a short key still fills its
        // five columns and later rows do not shift.
        const QStringList parts = key.split(u',');
        for (int i = 0; i < 4; ++i)
            pack.AddValue(parts.value(i));
        pack.AddValue(QStringLiteral("-1"));
    }
    SysSendMsgBatch(batch.Table, batch.RefreshType, pack);
}

QString TRightsSavePipeline::statements() const {
    QString text;
    for (const TRightsStep& step : m_steps)
        text += step.Statements;
    return text;
}

namespace {

QString logTime() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz"));
}

void sendNotice(const TRightsNotice& notice) {
    if (!notice.LogStart.isEmpty())
        WriteHostLog(5, notice.LogStart + logTime() + notice.LogTail);
    SysSendMsg(notice.Text, notice.RefreshType);
    if (!notice.LogStart.isEmpty())
        WriteHostLog(5, QStringLiteral("刷新基金信息结束[") + logTime() + notice.LogTail);
}

} // namespace

void TRightsSavePipeline::run(const QString& word) const {
    const QString sql = statements();
    WriteHostLog(5, QStringLiteral("修改人员信息的全部SQL：") + sql);
    mavu::sql::TransactionGuard transaction(GetMainDatabase());
    if (!sql.trimmed().isEmpty()) {
        // The steps' texts are joined without separators, so each has to end its last statement
        // with ";". The raise after the rollback passes the failure on; without it the block would
        // end normally, and logs and notices would follow a save that changed nothing.
        ExecuteSQLCmd(QStringLiteral(" begin ") + sql +
                      QStringLiteral(" commit; exception when others then rollback; raise; end; "));
    }
    for (const TRightsStep& step : m_steps) {
        for (const QString& text : step.Logs)
            WriteOperateLog(5, word, text);
    }
    transaction.commit();
    for (const TRightsStep& step : m_steps) {
        for (const TRightsNotice& notice : step.Notices)
            sendNotice(notice);
    }
    for (const TRightsStep& step : m_steps) {
        for (const TRightsBatch& batch : step.Batches)
            SendRightsBatch(batch);
    }
}
