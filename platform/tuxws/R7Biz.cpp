#include "platform/tuxws/R7Biz.h"

#include <algorithm>
#include <cstring>
#include <map>

#include <QMutex>

#include "platform/tuxws/TuxWs.h"

namespace mavu::tuxws {

namespace {

// Both outlive the exit handlers: a library's unload hook removes its functions after them.
QMutex& mutex() {
    static auto* m = new QMutex;
    return *m;
}

std::map<int, R7Function>& functions() {
    static auto* f = new std::map<int, R7Function>;
    return *f;
}

R7Function handlerOf(int functionNo) {
    QMutexLocker lock(&mutex());
    const auto it = functions().find(functionNo);
    return it == functions().end() ? R7Function() : it->second;
}

void putError(char* buffer, int size, const QString& text) {
    if (!buffer || size <= 0)
        return;
    const QByteArray bytes = text.toUtf8();
    const size_t count = std::min(size_t(bytes.size()), size_t(size - 1));
    std::memcpy(buffer, bytes.constData(), count);
    buffer[count] = '\0';
}

} // namespace

void registerR7Function(int functionNo, R7Function handler) {
    QMutexLocker lock(&mutex());
    if (handler)
        functions()[functionNo] = std::move(handler);
    else
        functions().erase(functionNo);
}

int R7aza_GetPacker(R7PackerPtr& packer, int version) {
    packer = std::make_shared<R7Packer>();
    packer->version = version;
    return 0;
}

void R7aza_FreePacker(R7PackerPtr& packer) {
    packer.reset();
}

int R7aza_SendAndRecvBiz(int functionNo, const QString& branch, const R7Packer& packer, R7PackerPtr& answer,
                         char* errorBuffer, int errorSize, int /*timeoutMs*/) {
    answer.reset();
    const R7Function handler = handlerOf(functionNo);
    R7Reply reply = handler ? handler(branch, packer.buffer)
                            : R7Reply{-1, TPENOENT, QStringLiteral("功能[%1]不存在").arg(functionNo), nullptr};
    if (reply.result == 0) {
        answer = std::move(reply.answer);
        return 0;
    }
    settperrno(reply.tperrno);
    putError(errorBuffer, errorSize, reply.error);
    return reply.result;
}

} // namespace mavu::tuxws
