#pragma once

#include <QEvent>
#include <QPointer>

#include "platform/middleware/ClsBase.h"

namespace mavu::host {

/// Event types of the window messages the host and its libraries post to the module's forms
/// (QEvent::User + message number).
namespace HostEvent {
inline constexpr QEvent::Type ShowForm = QEvent::Type(QEvent::User + 1524);       ///< show yourself if hidden
inline constexpr QEvent::Type SetZoom = QEvent::Type(QEvent::User + 1529);        ///< value: zoom percentage
inline constexpr QEvent::Type SetSize = QEvent::Type(QEvent::User + 1530);        ///< value: width, value2: height
inline constexpr QEvent::Type ImportConfig = QEvent::Type(QEvent::User + 1231);   ///< to the host; value: 1001
inline constexpr QEvent::Type MessageArrived = QEvent::Type(QEvent::User + 3125); ///< value: the message's handle
} // namespace HostEvent

/// A window message from the host: its number and its two values (wParam, lParam).
class HostMessageEvent : public QEvent {
public:
    explicit HostMessageEvent(QEvent::Type type, qint64 value = 0, qint64 value2 = 0)
        : QEvent(type), m_value(value), m_value2(value2) {}
    int message() const { return type() - QEvent::User; }
    qint64 value() const { return m_value; }
    qint64 value2() const { return m_value2; }

private:
    qint64 m_value;
    qint64 m_value2;
};

/// Message 1231 to the host window: an import parser asks the host to show its configuration (value: the
/// command 1001). The host answers with the parser's ShowConfig(0) under that command.
class ImportConfigEvent : public HostMessageEvent {
public:
    ImportConfigEvent(TClsBase* parser, qint64 command)
        : HostMessageEvent(HostEvent::ImportConfig, command), m_parser(parser) {}
    /// nullptr once the parser is gone.
    TClsBase* parser() const { return m_parser; }

private:
    QPointer<TClsBase> m_parser;
};

} // namespace mavu::host
