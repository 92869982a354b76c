#include "common/comm/FlowStepRun.h"

#include <algorithm>
#include <cstring>

#include <QByteArray>

#include "platform/base/MavuError.h"

void PutStepMessage(const QString& text, char* message, int messageSize) {
    if (!message || messageSize <= 0)
        return;
    QByteArray utf8 = text.toUtf8();
    qsizetype length = std::min<qsizetype>(utf8.size(), messageSize - 1);
    while (length > 0 && length < utf8.size() && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80)
        --length; // never cut a UTF-8 sequence
    std::memcpy(message, utf8.constData(), length);
    message[length] = '\0';
}

int RunFlowStep(int (*step)(const QString& params, QString& errMsg), const char* params, char* message,
                int messageSize) {
    QString errMsg =
        message && messageSize > 0 ? QString::fromUtf8(message, qstrnlen(message, messageSize)) : QString();
    int result = -1;
    try {
        result = step(QString::fromUtf8(params ? params : ""), errMsg);
    } catch (const std::exception& e) {
        errMsg = errorMessage(e);
    }
    PutStepMessage(errMsg, message, messageSize);
    return result;
}
