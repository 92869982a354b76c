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
