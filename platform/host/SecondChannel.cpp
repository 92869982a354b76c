#include "platform/host/SecondChannel.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include <QByteArray>

#include "platform/middleware/ServiceRegistry.h"

namespace mavu::host {

namespace {

// A buffer carries its size in front, so the call can tell whether the reply fits.
struct BufferHeader {
    std::size_t size;
    std::max_align_t align;
};

char* allocBuffer(int size) {
    if (size < 0)
        return nullptr;
    auto* header = static_cast<BufferHeader*>(std::calloc(1, sizeof(BufferHeader) + std::size_t(size) + 1));
    if (!header)
        return nullptr;
    header->size = std::size_t(size);
    return reinterpret_cast<char*>(header + 1);
}

void freeBuffer(char* buffer) {
    if (buffer)
        std::free(reinterpret_cast<BufferHeader*>(buffer) - 1);
}

std::size_t bufferSize(const char* buffer) {
    return reinterpret_cast<const BufferHeader*>(buffer)[-1].size;
}

int callService(const char* service, int serviceLength, const char* request, int requestLength, char** reply,
                int* replyLength) {
    if (!service || !request || !reply || serviceLength < 0 || requestLength < 0)
        return -1;
    QString answer;
    const int result = ServiceRegistry::instance().call(QString(), QString::fromUtf8(service, serviceLength),
                                                        QString::fromUtf8(request, requestLength), answer);
    const QByteArray utf8 = answer.toUtf8();
    if (!*reply || bufferSize(*reply) < std::size_t(utf8.size()) + 1) {
        freeBuffer(*reply);
        *reply = allocBuffer(int(utf8.size()) + 1);
        if (!*reply)
            return -1;
    }
    std::memcpy(*reply, utf8.constData(), std::size_t(utf8.size()) + 1);
    if (replyLength)
        *replyLength = int(utf8.size());
    return result;
}

ServiceBusChannel& busChannel() {
    static ServiceBusChannel channel;
    return channel;
}

std::atomic<SecondChannel*> g_channel{nullptr};
std::atomic<bool> g_missing{false};

} // namespace

void* ServiceBusChannel::entry(const QString& name) {
    if (name == QStringLiteral("qmsndAllocMem"))
        return reinterpret_cast<void*>(&allocBuffer);
    if (name == QStringLiteral("qmsndfreeMem"))
        return reinterpret_cast<void*>(&freeBuffer);
    if (name == QStringLiteral("qmcallSecondSvrEx"))
        return reinterpret_cast<void*>(&callService);
    return nullptr;
}

SecondChannel* SecondChannel::installed() {
    if (g_missing)
        return nullptr;
    SecondChannel* channel = g_channel;
    return channel ? channel : &busChannel();
}

void SecondChannel::setChannel(SecondChannel* channel) {
    g_channel = channel;
}

void SecondChannel::setMissing(bool missing) {
    g_missing = missing;
}

} // namespace mavu::host
