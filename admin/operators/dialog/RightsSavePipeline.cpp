#include "admin/operators/dialog/RightsSavePipeline.h"

#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"

QString TRightsSavePipeline::statements() const {
    QString text;
    for (const TRightsStep& step : m_steps)
        text += step.Statements;
    return text;
}

void TRightsSavePipeline::run(const QString& word) const {
    const QString sql = statements();
    WriteHostLog(5, QStringLiteral("修改人员信息的全部SQL：") + sql);
    if (!sql.trimmed().isEmpty()) {
        ExecuteSQLCmd(QStringLiteral(" begin ") + sql +
                      QStringLiteral(" commit; exception when others then rollback; raise; end; "));
    }
    for (const TRightsStep& step : m_steps) {
        for (const QString& text : step.Logs)
            WriteOperateLog(5, word, text);
    }
    for (const TRightsStep& step : m_steps) {
        for (const TRightsNotice& notice : step.Notices)
            SysSendMsg(notice.Text, notice.RefreshType);
    }
}
