/*
 * Derives a login's displayed state from its last refresh and the server's clock.
 */
#include "admin/logs/LoginState.h"

#include <cstdlib>

namespace {

int secondsOf(int hhmmss) {
    return hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100;
}

} // namespace

// Works through seconds because HHmmss numbers do not subtract evenly: 100000 and 95930 are 30
// seconds apart, not 4070. A gap of 59 seconds gives 59 and one of 60 gives 100, so the caller's
// "> 60" starts at a full minute.
int HhmmssDifference(int first, int second) {
    const int seconds = std::abs(secondsOf(first) - secondsOf(second));
    return seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60;
}

QString LoginStateText(const std::optional<TLoginRefresh>& refresh, const QString& stateName, int serverDate,
                       int serverTime) {
    if (!refresh) {
        return QStringLiteral("已退出");
    }
    const QString current = stateName.isEmpty() ? QStringLiteral("已登录") : stateName;
    if (refresh->date == 0) {
        return current;
    }
    if (refresh->date != serverDate || HhmmssDifference(refresh->time, serverTime) > 60) {
        return QStringLiteral("异常退出");
    }
    return current;
}
