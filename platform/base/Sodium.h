#pragma once

#include <cstddef>
#include <utility>

#include <sodium.h>

#include <QByteArray>
#include <QString>

#include "platform/base/MavuError.h"

namespace mavu {

/// Initialises libsodium (again a no-op once done); raises MavuError(message) when it cannot.
inline void ensureSodium(const QString& message) {
    if (sodium_init() < 0)
        throw MavuError(message);
}

/// Bytes wiped when they go out of scope: keys and UTF-8 copies of passwords and plain texts.
class SecretBytes {
public:
    explicit SecretBytes(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    ~SecretBytes() { sodium_memzero(m_bytes.data(), size()); }
    SecretBytes(SecretBytes&& other) noexcept : m_bytes(std::move(other.m_bytes)) {}
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    const QByteArray& bytes() const { return m_bytes; }
    unsigned char* data() { return reinterpret_cast<unsigned char*>(m_bytes.data()); }
    size_t size() const { return size_t(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

} // namespace mavu
