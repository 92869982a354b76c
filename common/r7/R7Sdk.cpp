#include "common/r7/R7Sdk.h"

#include "platform/base/MavuError.h"

namespace {

template <typename Factory> Factory factory(const QString& name) {
    return reinterpret_cast<Factory>(GetR7AZAProc(name));
}

} // namespace

void LoadR7AZA() {
    if (!mavu::r7::loadLibrary())
        throw MavuError(QStringLiteral("R7AZA.dll找不到"));
}

mavu::r7::Proc GetR7AZAProc(const QString& name) {
    LoadR7AZA();
    mavu::r7::Proc proc = mavu::r7::GetProcAddress(name);
    if (!proc)
        throw MavuError(QStringLiteral("R7AZA.dll中找不到函数") + name);
    return proc;
}

std::shared_ptr<mavu::r7::IConfigInterface> NewConfig() {
    return factory<mavu::r7::NewConfigProc>(QStringLiteral("NewConfig"))();
}

std::shared_ptr<mavu::r7::IESBMessage> NewESBMessage(int kind) {
    return factory<mavu::r7::NewESBMessageProc>(QStringLiteral("NewESBMessage"))(kind);
}

std::shared_ptr<mavu::r7::IJ4UnPacker> NewUnPacker(const char* buffer, int length) {
    return factory<mavu::r7::NewUnPackerProc>(QStringLiteral("NewUnPacker"))(buffer, length);
}
