#pragma once

#include <functional>

#include <QString>
#include <QVariant>

/// Runs `attempt` and tries again after 50 ms while the error is a failed initialisation and retries remain
/// (`beforeRetry` first); any other error is logged and raised as `name` + error + CR LF + "出错SQL: " + sql,
/// after `onFailure`.
QVariant RunWithRetry(const QString& name, const QString& sql, int retry, const std::function<QVariant()>& attempt,
                      const std::function<void()>& beforeRetry, const std::function<void()>& onFailure);
/// The same with the text of the statements written out only when a failure names it.
QVariant RunWithRetry(const QString& name, const std::function<QString()>& sql, int retry,
                      const std::function<QVariant()>& attempt, const std::function<void()>& beforeRetry,
                      const std::function<void()>& onFailure);
