#pragma once

#include <QString>

namespace mavu::host {

/// The second service channel of the host (the library zaderuvo): three exports, looked up by name.
/// qmsndAllocMem(Size): a buffer of Size bytes of the channel's own allocator.
using SndAllocMem = char* (*)(int size);
/// qmsndfreeMem(Buffer): gives such a buffer back.
using SndFreeMem = void (*)(char* buffer);
/// qmcallSecondSvrEx: calls a service; the lengths are byte counts without the terminating zero. The reply
/// buffer is passed by reference, so the channel may hand back a larger buffer of its allocator. Below 0 is a
/// failure, the reply then holds the error text.
using SndCallSvrEx = int (*)(const char* service, int serviceLength, const char* request, int requestLength,
                             char** reply, int* replyLength);

/// A second-channel library: its exports by name.
class SecondChannel {
public:
    virtual ~SecondChannel() = default;
    /// The export of that name, nullptr when the library has none.
    virtual void* entry(const QString& name) = 0;

    /// The channel of the process, nullptr when the library is missing.
    static SecondChannel* installed();
    /// Takes the place of the service-bus channel (not owned); nullptr puts that back.
    static void setChannel(SecondChannel* channel);
    /// A missing library: installed() gives nullptr until this is set back to false.
    static void setMissing(bool missing);
};

/// The channel of this installation: calls go to the in-process service bus (ServiceRegistry), UTF-8 texts;
/// a reply longer than the caller's buffer comes back in a new buffer of the channel's allocator.
class ServiceBusChannel : public SecondChannel {
public:
    void* entry(const QString& name) override;
};

} // namespace mavu::host
