#pragma once

#include <QString>
#include <QStringList>

class TPackEx;

/// Announces a committed change of a cached base table: to the refresh service (key-packet tables) or
/// the host message client (other tables), then to this host's memory tables and the servers'. `text` is
/// the table name followed by '|' and the keys key1, key2 ..., `refreshType` 0 whole table, 1 added,
/// 2 deleted, 3 modified. Service failures are shown and the notification goes on; database errors of
/// the row and security reads are raised.
void SysSendMsg(const QString& text, int refreshType);

/// The messages of one caller of the server-list round.
struct TServerListTexts {
    QString callFailed;          ///< an information box with the address, after a call that failed
    QString connectFailed;       ///< a box with the address, after a connection or call that raised
    bool connectFailedAsWarning; ///< that box a warning box, else an information box
    bool logSteps;               ///< host log lines (level 5) of each step
};

/// Sends the request to `service` of the servers named by system parameter 60961 ("address:port" entries
/// separated by ';'), or over the default connection when it names no several servers. A failed call is
/// shown and the round goes on; false when a bad entry or a connection that raised ended the round (the
/// servers before stay refreshed), so that nothing may follow.
bool SendToServerList(const QString& service, const QString& request, const TServerListTexts& texts);

/// Opens the select on a query of its own; when it gives a row, packs that row (column names upper-cased,
/// values as text) and returns true.
bool PackRowBySQL(const QString& sql, TPackEx& pack);
/// PackRowBySQL, logging a select that finds no row.
void PackChangedRow(const QString& table, int refreshType, const QString& sql, TPackEx& pack);
/// Packs one row of the names (upper-cased) and values.
void PackFieldLists(const QString& table, int refreshType, const QStringList& names, const QStringList& values,
                    TPackEx& pack);
/// Adds the market number (only when `withMarket`) and the report code of the security `interCode` as
/// values; empty values for an unknown security.
void PackStockCodes(const QString& interCode, TPackEx& pack, bool withMarket);

/// Whether the table's server memory refresh receives the caller's refresh type (any letter case).
bool IsKeyRefreshTable(const QString& table);
/// Whether the table's server memory refresh goes to svc_ref_memex (any letter case).
bool IsMemExTable(const QString& table);
