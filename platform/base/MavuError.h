#pragma once

#include <stdexcept>

#include <QString>

/// The one exception type of the system: it carries the message text shown to the operator.
class MavuError : public std::runtime_error {
public:
    explicit MavuError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

/// The text of any exception: a MavuError's message, else the UTF-8 text of what().
inline QString errorMessage(const std::exception& error) {
    if (const auto* own = dynamic_cast<const MavuError*>(&error))
        return own->message();
    return QString::fromUtf8(error.what());
}
