#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>

namespace mavu::tuxws {

/// The R7 business functions of the workstation library: a request built in a packer is sent to a function of
/// the middleware by number and its answer received. The middleware runs in this process: each function number
/// is served by a handler registered here, called synchronously on the caller's thread.

/// A packer: the request or answer bytes (a J4 packet) and the packer version the caller asked for.
struct R7Packer {
    int version = 1;
    QByteArray buffer;
};
using R7PackerPtr = std::shared_ptr<R7Packer>;

/// What a function's handler answers: result 0 with an answer (which may be nullptr, an empty answer), or a
/// result other than 0 with the error number gettperrno then gives and the error text.
struct R7Reply {
    int result = 0;
    int tperrno = 0;
    QString error;
    R7PackerPtr answer;
};
using R7Function = std::function<R7Reply(const QString& branch, const QByteArray& request)>;

/// Serves `functionNo` with `handler`; an empty handler removes the function.
void registerR7Function(int functionNo, R7Function handler);

/// Gives a new empty packer of `version`; 0 on success.
int R7aza_GetPacker(R7PackerPtr& packer, int version);
void R7aza_FreePacker(R7PackerPtr& packer);

/// Sends the packer's bytes to the function and receives its answer. 0 on success; else the handler's result
/// (-1 with TPENOENT for a function nobody serves) with the error text, cut to the buffer, in `errorBuffer`
/// (`errorSize` bytes, as tpalloc gave them). The call blocks until the handler returns; `timeoutMs` is the
/// callers' bound and is not enforced in process.
int R7aza_SendAndRecvBiz(int functionNo, const QString& branch, const R7Packer& packer, R7PackerPtr& answer,
                         char* errorBuffer, int errorSize, int timeoutMs);

} // namespace mavu::tuxws
