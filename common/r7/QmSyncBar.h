#pragma once

#include <functional>

#include <QString>

/// The counter link: cash freezes and unfreezes, cash additions and reductions, freeze-journal cancels and
/// capital-password changes mirrored at the broker's account counter (the AR counter) through its client
/// "ZiDoviV.Comm". Called from the user-interface thread; the waits between retries keep the event loop running
/// and the call synchronous for the caller. Passwords never reach a log.

/// The counter configuration: system parameters 20310, 20311 and 20312, the first arguments of `connectx`.
struct TFcConfig {
    int ServerNo = 0;
    QString Address;
    int Port = 0;
};

/// Mirrors one operation by business type: 1001/1002 freeze and unfreeze, 1003/1004 add and reduce cash,
/// 1005/1006 cancel the freeze journal's entry, 1007/1008 nothing (true), 1009 change a capital account's
/// password; any other type is false. `request` is a TqmPackage text. False with `errorText` on failure. A
/// success the counter did not fully confirm (an answer to another request number, no journal entry to
/// cancel) is true with a notice in `errorText`.
bool SyncBarCall(int businType, const QString& request, QString& errorText);

/// Set-up, once per module lifetime (again after a failure): the database component "qm_call_bar_func", the
/// [Custom] settings of dealdesk.ini and the counter configuration.
void InitSyncBar();
/// Reads the counter configuration; raises "[GetFCParameter]" + the reason.
TFcConfig GetFCParameter();
/// Appends a line to today's "yyyy-MM-ddAR_Debug.log" beside the host when [Custom] QmSyncBar_LogLevel is 1.
void WriteSyncBarDebug(const QString& text);

/// Unit start and end: "QmSyncBar Enter"/"QmSyncBar Leave" to the level-3 log; the end stores the last request
/// number in [Custom] QmSyncBar_SendId and frees what InitSyncBar made.
void QmSyncBarInitialize();
void QmSyncBarFinalize();

/// Test hook: the pause between retries (ms); empty: the event loop runs for that long.
void SetSyncBarPause(std::function<void(int ms)> pause);
