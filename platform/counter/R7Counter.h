#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace mavu::sql {
class Database;
}

namespace mavu::counter {

/// The foreign brokers' counter behind the R7 business functions, simulated on the table tr7counteraccount of
/// the installation's database, keyed by the counter's branch code and the account:
/// - log-in (700003, 29680): error 0 and the state logged in when the password matches; an account flagged for
///   a second factor answers "需要二次认证" to a request whose `verify_code` is not its code;
/// - log-in status (700004, 29681): error 0 with `login_status` ("1" logged in, else "0");
/// - log-out (700001): error 0, the state cleared;
/// - password check (700005): error 0 when the password matches.
/// An unknown account or a wrong password answers a non-zero `error_no` with `error_info`. Log-ins and password
/// checks count their refused tries per account in tr7counterloginfail with the host login's back-off
/// (auth::TryThrottle): while a wait is due a try is refused with the wait's text and its password is not checked.

/// The request's fields of its first row, by name.
QMap<QString, QString> r7RequestFields(const QByteArray& packet);
/// The answer packet: one dataset of one row of string fields.
QByteArray r7AnswerPacket(const QList<QPair<QString, QString>>& fields);

/// The counter's answer to one request of `functionNo` for the counter branch `branch`.
QByteArray serveR7Counter(sql::Database& db, int functionNo, const QString& branch, const QByteArray& request);

/// Serves the counter's functions through the R7 client, on the installation's database.
void registerR7CounterFunctions();
void unregisterR7CounterFunctions();

} // namespace mavu::counter
