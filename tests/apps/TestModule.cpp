// A stand-in module library with one export of each shape the host calls.

#include <cstring>

#include <QLabel>
#include <QStringList>

#include "platform/base/MavuError.h"
#include "platform/host/FlowProgress.h"

namespace {

void writeMessage(const QString& text, char* message, int messageSize) {
    const QByteArray bytes = text.toUtf8();
    std::strncpy(message, bytes.constData(), static_cast<size_t>(messageSize) - 1);
    message[messageSize - 1] = '\0';
}

} // namespace

/// Shows the parameter string it was given.
extern "C" QWidget* TestOpener(QWidget* owner, const char* params) {
    auto* label = new QLabel(QString::fromUtf8(params), owner);
    label->setObjectName(QStringLiteral("TestOpener"));
    return label;
}

extern "C" QWidget* TestFailingOpener(QWidget*, const char*) {
    throw MavuError(QStringLiteral("打开失败"));
}

/// Reports every parameter as a progress line; fails without parameters.
extern "C" int TestFlowStep(const char* params, char* message, int messageSize) {
    const QString text = QString::fromUtf8(params);
    if (text.isEmpty()) {
        writeMessage(QStringLiteral("没有参数"), message, messageSize);
        return -1;
    }
    for (const QString& param : text.split(u'|'))
        mavu::host::FlowAddInfo(0, QStringLiteral("TestFlowStep"), QStringLiteral("参数 ") + param, 0, 0);
    writeMessage(QStringLiteral("完成"), message, messageSize);
    return 0;
}
