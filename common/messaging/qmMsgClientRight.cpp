// The message-rights form of the host message client, apart so that the rest needs no widgets.
#include "common/messaging/qmMsgClient.h"

#include "platform/msgclient/MessageClient.h"
#include "platform/msgclient/MessageRightForm.h"

QWidget* MessageRight(const QString& operatorNo) {
    TMessageClient* client = TMessageClient::instance();
    return client ? CreateMessageRightForm(*client, operatorNo) : nullptr;
}
