#include "apps/mavuhost/BatchUiBackend.h"

#include "platform/base/Settings.h"

namespace mavuhost {

int BatchUiBackend::messageBox(const QString& text, const QString& caption, int flags) {
    namespace MbFlag = mavu::host::MbFlag;
    namespace MbResult = mavu::host::MbResult;
    const int answer = ScriptedUiBackend::messageBox(text, caption, flags);
    if ((flags & MbFlag::ButtonMask) != MbFlag::OkCancel) {
        return answer;
    }
    const QString setting = mavu::Settings::read(mavu::Settings::hostIniPath(), QStringLiteral("Batch"),
                                                 QStringLiteral("UnattendedOkCancel"))
                                .toString()
                                .trimmed();
    return setting.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0 ? MbResult::Ok : MbResult::Cancel;
}

} // namespace mavuhost
