/*
 * Sends a request over the host's second channel and hands the reply back as text. GetSndSvrProc
 * finds an export by name; CallSecondService casts three of them to their function types, then
 * allocates, calls and frees in that order.
 */
#include "common/valuation/SecondService.h"

#include <QByteArray>

#include "platform/base/MavuError.h"
#include "platform/host/SecondChannel.h"

using mavu::host::SecondChannel;

namespace {

constexpr int kReplyBufferSize = 200;

template <typename Function> Function sndProc(const char* name) {
    return reinterpret_cast<Function>(GetSndSvrProc(QString::fromLatin1(name)));
}

} // namespace

void* GetSndSvrProc(const QString& name) {
    SecondChannel* channel = SecondChannel::installed();
    if (!channel)
        throw MavuError(QStringLiteral("当前目录下找不到zaderuvo.dll"));
    void* proc = channel->entry(name);
    if (!proc)
        throw MavuError(QStringLiteral("zaderuvo.dll中找不到函数") + name);
    return proc;
}

int CallSecondService(const QString& service, const QString& request, QString& reply) {
    // The lookups come before the allocation, so a missing export raises while there is no buffer
    // to free yet.
    const auto allocMem = sndProc<mavu::host::SndAllocMem>("qmsndAllocMem");
    const auto freeMem = sndProc<mavu::host::SndFreeMem>("qmsndfreeMem");
    const auto callSvr = sndProc<mavu::host::SndCallSvrEx>("qmcallSecondSvrEx");
    const QByteArray serviceText = service.toUtf8();
    const QByteArray requestText = request.toUtf8();
    char* buffer = allocMem(kReplyBufferSize);
    int length = 0;
    try {
        // The buffer goes by address, so the service can replace it; the pointer left afterwards
        // is the one read and freed.
        const int result = callSvr(serviceText.constData(), int(serviceText.size()), requestText.constData(),
                                   int(requestText.size()), &buffer, &length);
        reply = buffer ? QString::fromUtf8(buffer) : QString();
        freeMem(buffer);
        return result;
    } catch (...) {
        freeMem(buffer);
        throw;
    }
}
