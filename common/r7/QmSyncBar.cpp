/*
 * Routes an operation for the account counter by its business type and owns the state that the
 * counter code shares. SyncBarCall runs InitSyncBar before it dispatches; that opens the database
 * component, reads the settings and loads the counter configuration through GetFCParameter. The
 * operations then work with the query, configuration and request number in syncBarState.
 * QmSyncBarFinalize stores the request number, so that numbering goes on from there after the next
 * set-up.
 */
#include "common/r7/QmSyncBar.h"

#include <climits>

#include <QCoreApplication>
#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include "common/r7/QmSyncBarOperations.h"
#include "common/r7/QmSyncBarState.h"
#include "common/syspublic/WriteLog.h"
#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"

namespace mavu::common {

SyncBarState& syncBarState() {
    static SyncBarState state;
    return state;
}

void syncBarPause(int ms) {
    if (syncBarState().pause) {
        syncBarState().pause(ms);
        return;
    }
    // Without an application object there is no event loop to keep running.
    if (!QCoreApplication::instance()) {
        QThread::msleep(ulong(ms));
        return;
    }
    // A nested loop: timers and user events are handled during the wait, so other code of this
    // thread can run before the function returns.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace mavu::common

using mavu::common::syncBarState;

namespace {

const QString kCustom = QStringLiteral("Custom");
const QString kSendId = QStringLiteral("QmSyncBar_SendId");

QString dealdeskIni() {
    return mavu::Settings::besideHost(QStringLiteral("dealdesk.ini"));
}

void writeSyncBarLog(const QString& text) {
    const QString path = mavu::Settings::besideHost(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                                                    QStringLiteral("AR_Debug.log"));
    QFile file(path);
    // Opening with WriteOnly would empty an existing file, so it happens only when the file is
    // missing; the line itself is added after reopening for append.
    if (!file.exists() && !file.open(QIODevice::WriteOnly))
        throw MavuError(QStringLiteral("创建日志文件") + path + QStringLiteral("失败!"));
    file.close();
    if (!file.open(QIODevice::Append))
        throw MavuError(QStringLiteral("打开日志文件") + path + QStringLiteral("失败!"));
    const QByteArray line = (text + QStringLiteral("\r\n")).toUtf8();
    if (file.write(line) != line.size())
        throw MavuError(QStringLiteral("写日志文件失败!"));
}

} // namespace

void SetSyncBarPause(std::function<void(int ms)> pause) {
    syncBarState().pause = std::move(pause);
}

void WriteSyncBarDebug(const QString& text) {
    // Only the exact value 1 writes; 0, the default of the setting, and 2 do not.
    if (syncBarState().logLevel == 1)
        writeSyncBarLog(text);
}

TFcConfig GetFCParameter() {
    try {
        // Dereferences the shared query, so InitSyncBar creates that before it calls this
        // function.
        TQMQuery& query = *syncBarState().query;
        query.Close();
        query.SQL().Clear();
        query.SQL().Add(QStringLiteral("select vc_value from tsysparameter where l_serial_no in (20310, 20311, 20312) "
                                       "order by l_serial_no asc"));
        query.Open();
        // The rows are read by position below: in ascending order they give the server number, the
        // address and the port. With one row absent the values would move into the wrong members.
        if (query.RecordCount() != 3)
            throw MavuError(QStringLiteral("系统参数20310,20311,20312不齐全，请检查数据库"));
        TFcConfig config;
        query.First();
        config.ServerNo = query.Fields(0)->AsString().toInt();
        query.Next();
        config.Address = query.Fields(0)->AsString();
        query.Next();
        config.Port = query.Fields(0)->AsString().toInt();
        query.Close();
        return config;
    } catch (const std::exception& error) {
        throw MavuError(QStringLiteral("[GetFCParameter]") + errorMessage(error));
    }
}

void InitSyncBar() {
    auto& state = syncBarState();
    if (state.initialised)
        return;
    WriteLevelLog(3, QStringLiteral("QmSyncBar InitUnit Start"));
    state.database = std::make_unique<TQMDataBase>();
    state.database->SetDataBaseName(QStringLiteral("qm_call_bar_func"));
    state.database->setConnected(true);
    state.query = std::make_unique<TQMQuery>();
    state.query->setDatabaseName(state.database->GetDataBaseName());
    const QString ini = dealdeskIni();
    state.logLevel = mavu::Settings::read(ini, kCustom, QStringLiteral("QmSyncBar_LogLevel"), 0).toInt();
    const int sendId = mavu::Settings::read(ini, kCustom, kSendId, 0).toInt();
    // A request raises the number before using it, so a stored 41 makes the next request 42.
    // INT_MAX cannot be raised in an int; it becomes 0 and the next request is 1.
    state.requestNumber = sendId == INT_MAX ? 0 : sendId;
    state.config = GetFCParameter();
    // Set last: when a step above throws, the flag stays false and the next SyncBarCall repeats
    // the whole set-up.
    state.initialised = true;
    WriteLevelLog(3, QStringLiteral("QmSyncBar InitUnit Finish"));
}

bool SyncBarCall(int businType, const QString& request, QString& errorText) {
    errorText.clear();
    try {
        InitSyncBar();
    } catch (const std::exception& error) {
        // Exceptions of the set-up end here as text, so the caller has only the result and
        // errorText to check.
        errorText = errorMessage(error);
        return false;
    }
    switch (businType) {
    case 1001:
    case 1002:
        return mavu::common::SyncBarFreezeCash(request, errorText);
    case 1003:
    case 1004:
        return mavu::common::SyncBarChangeCash(request, errorText);
    case 1005:
    case 1006:
        return mavu::common::SyncBarFreezeJournal(request, errorText);
    // Nothing is sent for these types, yet a failed set-up above still makes them return false.
    case 1007:
    case 1008:
        return true;
    case 1009:
        return mavu::common::SyncBarChangePassword(request, errorText);
    default:
        // An unknown type leaves errorText empty, unlike a failed set-up.
        return false;
    }
}

void QmSyncBarInitialize() {
    WriteLevelLog(3, QStringLiteral("QmSyncBar Enter"));
}

void QmSyncBarFinalize() {
    auto& state = syncBarState();
    // Without a finished set-up the number may not have been read from the settings, and writing
    // it could overwrite the stored one.
    if (state.initialised)
        mavu::Settings::write(dealdeskIni(), kCustom, kSendId, state.requestNumber);
    // The query is attached to the database component by name, so it is freed before it.
    state.query.reset();
    state.database.reset();
    state.initialised = false;
    WriteLevelLog(3, QStringLiteral("QmSyncBar Leave"));
}
