/*
 * Keeps the library's pretended state in process memory: setLibrary replaces it, and the queries
 * for file, exports and address each work on a copy taken under one mutex. The error number lives
 * apart from that state, one per thread, so a failure of tpalloc is seen through gettperrno on the
 * same thread only.
 */
#include "platform/tuxws/TuxWs.h"

#include <cstdlib>
#include <cstring>

#include <QMutex>

#include "platform/base/MavuError.h"

namespace mavu::tuxws {

namespace {

struct LibraryState {
    Library state = Library::Missing;
    QString realIp;
    QString failure;
};

QMutex& mutex() {
    static QMutex m;
    return m;
}

LibraryState& library() {
    static LibraryState s;
    return s;
}

// The copy is made before the lock is released, so a caller can test several fields of one
// consistent state without holding the mutex.
LibraryState snapshot() {
    QMutexLocker lock(&mutex());
    return library();
}

thread_local int lastError = 0;

} // namespace

void setLibrary(Library state, const QString& realIp, const QString& failure) {
    QMutexLocker lock(&mutex());
    library() = {state, realIp, failure};
}

bool libraryFileExists() {
    return snapshot().state != Library::Missing;
}

bool loadLibrary() {
    return libraryFileExists();
}

bool hasExport(const QString& name) {
    const LibraryState s = snapshot();
    if (s.state == Library::Missing) {
        return false;
    }
    // EntryMissing takes away tpgetrealip alone: the library still counts as loaded and every
    // other name is answered with true.
    return name != QLatin1String("tpgetrealip") || s.state == Library::Present;
}

void tpgetrealip(QString& ip) {
    const LibraryState s = snapshot();
    if (!s.failure.isEmpty()) {
        throw MavuError(s.failure);
    }
    ip = s.realIp;
}

char* tpalloc(const char* type, const char* /*subtype*/, long size) {
    if (!type || std::strcmp(type, "STRING") != 0) {
        lastError = TPENOENT;
        return nullptr;
    }
    if (size <= 0) {
        lastError = TPEINVAL;
        return nullptr;
    }
    // Allocated with calloc because the buffer is promised zero-filled; it pairs with the free in
    // tpfree.
    return static_cast<char*>(std::calloc(static_cast<size_t>(size), 1));
}

void tpfree(char* buffer) {
    std::free(buffer);
}

int gettperrno() {
    return lastError;
}

void settperrno(int error) {
    lastError = error;
}

QString tpstrerror(int error) {
    switch (error) {
    case 0:
        return QString();
    case TPEINVAL:
        return QStringLiteral("TPEINVAL - invalid arguments given");
    case TPENOENT:
        return QStringLiteral("TPENOENT - no entry found");
    case TPEPROTO:
        return QStringLiteral("TPEPROTO - protocol error");
    case TPESYSTEM:
        return QStringLiteral("TPESYSTEM - internal system error");
    default:
        return QStringLiteral("unknown error %1").arg(error);
    }
}

} // namespace mavu::tuxws
