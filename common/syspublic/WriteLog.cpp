#include "common/syspublic/WriteLog.h"

#include <QMutex>

#include "common/comm/qmComm.h"
#include "platform/base/Settings.h"

namespace {

// Both are allocated once and never freed: the unload hook clears the name after the exit handlers have
// destroyed every static object. The subscription client's callbacks and the counter link write from other
// threads.
QMutex& iniNameMutex() {
    static auto* mutex = new QMutex();
    return *mutex;
}

QString& iniName() {
    static auto* name = new QString();
    return *name;
}

} // namespace

void WriteLevelLog(int level, const QString& text) {
    if (GetLogLevel() >= level) {
        WriteLogRaw(text);
    }
}

int GetLogLevel() {
    return mavu::Settings::read(GetServerInfoIniName(), QStringLiteral("common"), QStringLiteral("LogLevel"), 0)
        .toInt();
}

QString GetServerInfoIniName() {
    QMutexLocker lock(&iniNameMutex());
    QString& name = iniName();
    if (name.isEmpty()) {
        const QString host = mavu::Settings::hostExecutablePath().toUpper();
        const bool server = host.contains(QStringLiteral("DORVEX.EXE")) || host.contains(QStringLiteral("PROC"));
        name = server ? mavu::Settings::besideHost(QStringLiteral("QmServerInfo.ini")) : mavu::Settings::hostIniPath();
    }
    return name;
}

void WriteLogRaw(const QString& text) {
    WriteLogLine(text);
}

void WriteLogFinalize() {
    QMutexLocker lock(&iniNameMutex());
    iniName().clear();
}
