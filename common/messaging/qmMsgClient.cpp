// The module's side of the host message client.
#include "common/messaging/qmMsgClient.h"

#include "platform/base/MavuError.h"
#include "platform/msgclient/MessageClient.h"

int SendMsg(const TqmMsg& msg) {
    TMessageClient* client = TMessageClient::instance();
    return client ? client->SendMsg(msg) : 0;
}

int GetMessage(TqmMsg& msg, int handle) {
    TMessageClient* client = TMessageClient::instance();
    return client ? client->GetMessage(msg, handle) : 0;
}

int UpdateMsgRight(const QString& operatorNo) {
    TMessageClient* client = TMessageClient::instance();
    return client ? client->UpdateMsgRight(operatorNo) : 0;
}

int SendSimpleMsg(const QString& text) {
    TMessageClient* client = TMessageClient::instance();
    return client ? client->SendSimpleMsg(text) : 0;
}

bool RegisterMsgWindow(QObject* window, const QStringList& msgTypes) {
    TMessageClient* client = TMessageClient::instance();
    if (!client)
        return false;
    client->RegisterMsgWindow(window, msgTypes);
    return true;
}

bool RegisterOpenedMsgWindow(QObject* window, const QStringList& msgTypes) {
    TMessageClient* client = TMessageClient::instance();
    if (!client)
        return false;
    client->RegisterOpenedMsgWindow(window, msgTypes);
    return true;
}

bool SendBusinessMsg(const QString& msgType, const QString& receivers, const QString& title, const QString& text) {
    TqmMsg msg;
    msg.MsgType = msgType;
    msg.MsgSubType = QStringLiteral("1");
    msg.Receivers = receivers;
    msg.MsgTitle = title;
    msg.MsgText = text;
    try {
        SendMsg(msg);
    } catch (const MavuError&) {
        return false;
    }
    return true;
}

bool SendMsgToEach(TqmMsg msg, const QString& receiverList) {
    try {
        for (const QString& receiver : receiverList.split(u',', Qt::SkipEmptyParts)) {
            msg.Receivers = receiver;
            msg.Receivers2 = receiver;
            SendMsg(msg);
        }
    } catch (const MavuError&) {
        return false;
    }
    return true;
}
