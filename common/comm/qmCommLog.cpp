/*
 * Passes log lines to the host's log writer: the plain helpers all end in one function that hands
 * over text and level, and the debug variant first checks a setting in the host's ini file.
 */
#include "common/comm/qmCommLog.h"

#include <QStringList>

#include "platform/base/Settings.h"
#include "platform/host/HostLog.h"

void WriteHostLog(int level, const QString& text) {
    mavu::host::qmwritelog(text, QStringLiteral(""), level);
}

bool HostLogKeeps(int level) {
    return mavu::host::HostLog::keeps(level);
}

void WriteLogLine(const QString& text) {
    WriteHostLog(0, text);
}

void WriteNonEmptyLog(const QString& text) {
    if (!text.isEmpty()) {
        WriteLogLine(text);
    }
}

void WriteDebugLog(const QString& category, const QString& text) {
    // QSettings reads a value with commas ("2,4,5") as a list; its text is the items joined again.
    const QString categories =
        mavu::Settings::read(mavu::Settings::hostIniPath(), QStringLiteral("DebugOption"), QStringLiteral("WriteLog"))
            .toStringList()
            .join(QLatin1Char(','));
    // Plain substring test on the joined text: with "12,5" set, category "2" matches as well as
    // "12".
    if (categories.contains(category)) {
        WriteHostLog(0, text);
    }
}
