#include "common/comm/RunSQLOnQuery.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "common/comm/qmCommLog.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/FieldType.h"
#include "platform/dataset/QMQuery.h"

namespace {

const QString kTuxedoInitFailure = QStringLiteral("初始化TUXEDO失败");

struct RetryPause {
    std::mutex lock;
    std::function<void(int)> pause;
};

RetryPause& retryPause() {
    static RetryPause state;
    return state;
}

void pauseBeforeRetry(int milliseconds) {
    std::function<void(int)> pause;
    {
        const std::lock_guard lock(retryPause().lock);
        pause = retryPause().pause;
    }
    if (pause) {
        pause(milliseconds);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

/// The first column of the first row, or the default of the column's type for no row or NULL.
QVariant firstValue(const TQMQuery& query) {
    if (query.FieldCount() == 0) {
        return QVariant();
    }
    const TField* field = query.Fields(0);
    return query.IsEmpty() || field->IsNull() ? mavu::dataset::emptyValueOf(field->DataType()) : field->Value();
}

} // namespace

QVariant RunSQLOnQuery(TQMQuery& query, const QString& sql, int retry, int beginDate, int endDate, TSQLAction action) {
    for (;;) {
        try {
            if (action == TSQLAction::Open) {
                query.SetBeginDate(beginDate);
                query.SetEndDate(endDate);
            }
            query.Close();
            query.SQL().Clear();
            query.SQL().Add(sql);
            if (action == TSQLAction::Execute) {
                query.ExecSQL();
                return QVariant();
            }
            query.Open();
            return firstValue(query);
        } catch (const MavuError& error) {
            if (retry > 0 && error.message().startsWith(kTuxedoInitFailure)) {
                pauseBeforeRetry(50);
                --retry;
                beginDate = 0;
                endDate = 0;
                continue;
            }
            const QString text =
                QStringLiteral("函数ExecuteSQL出错!") + error.message() + QStringLiteral("\r\n出错SQL: ") + sql;
            WriteLogLine(text + QStringLiteral("\r\n"));
            throw MavuError(text);
        }
    }
}

void SetSQLRetryPause(std::function<void(int milliseconds)> pause) {
    const std::lock_guard lock(retryPause().lock);
    retryPause().pause = std::move(pause);
}
