#pragma once

#include <QString>
#include <QStringList>

#include "platform/msgclient/TqmMsg.h"

class QObject;
class QWidget;

// The module's side of the host message client. Without the client (no host client in the process, or
// its library unavailable) every operation does nothing and returns 0 (nullptr for MessageRight).
// A library lacking an export raises MavuError "Quillnet.dll中找不到函数" + the export's name.

/// Sends the record; the sender is always the session's logged-in operator.
int SendMsg(const TqmMsg& msg);
/// Fills `msg` with the message of `handle`.
int GetMessage(TqmMsg& msg, int handle);
/// The message-rights form of an operator ("0" for a new operator): a new widget without a parent, which
/// the caller places and owns. On widgets: in mavu_common, not in its core.
QWidget* MessageRight(const QString& operatorNo);
/// Saves the message rights edited in the last such form for the operator.
int UpdateMsgRight(const QString& operatorNo);
/// A control text to every operator ("rEsEt" after rights or an operator's status changed).
int SendSimpleMsg(const QString& text);

/// Has window message 3125 (HostEvent::MessageArrived, the message's handle as value) posted to `window`
/// for every message of one of the codes that arrives for the logged-in operator, until the window is
/// destroyed; the window then fetches the record with GetMessage. False without the client.
bool RegisterMsgWindow(QObject* window, const QStringList& msgTypes);
/// The same window message for every message of one of the codes that the operator opens in the host's message
/// list. False without the client.
bool RegisterOpenedMsgWindow(QObject* window, const QStringList& msgTypes);

/// Sends a business notice: code `msgType`, `receivers` one operator number or "-1", the sentence and the
/// '|' items. True unless sending raised.
bool SendBusinessMsg(const QString& msgType, const QString& receivers, const QString& title, const QString& text);
/// Sends the record once to each operator of the ','-separated list, taken from the front, with that
/// operator in Receivers and Receivers2. True unless sending raised.
bool SendMsgToEach(TqmMsg msg, const QString& receiverList);
