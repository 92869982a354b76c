#include "platform/sysinfo/SystemSources.h"

#include <algorithm>

#include <QList>

namespace mavu::sysinfo {

namespace {

std::unique_ptr<SystemSources>& current() {
    static std::unique_ptr<SystemSources> sources = std::make_unique<LinuxSystemSources>();
    return sources;
}

/// "02:fc:00:00:00:05" to its six bytes; empty for any other shape.
QByteArray parseHardwareAddress(QStringView text) {
    const QList<QStringView> parts = text.split(u':');
    if (parts.size() != 6)
        return {};
    QByteArray bytes;
    for (QStringView part : parts) {
        bool ok = false;
        const uint byte = part.toUInt(&ok, 16);
        if (!ok || part.size() != 2)
            return {};
        bytes.append(static_cast<char>(byte));
    }
    return bytes;
}

} // namespace

SystemSources& sources() {
    return *current();
}

void setSources(std::unique_ptr<SystemSources> replacement) {
    current() = replacement ? std::move(replacement) : std::make_unique<LinuxSystemSources>();
}

const NetworkAdapter* firstAddressedAdapter(const std::vector<NetworkAdapter>& adapters) {
    const auto found = std::find_if(adapters.begin(), adapters.end(),
                                    [](const NetworkAdapter& adapter) { return adapter.ipv4 != u"0.0.0.0"; });
    return found == adapters.end() ? nullptr : &*found;
}

QByteArray parseArpTable(QStringView table, QStringView ipv4) {
    // Columns: IP address, HW type, Flags, HW address, Mask, Device; the first line is the header.
    constexpr uint completeFlag = 0x2;
    const QList<QStringView> lines = table.split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QStringView> columns = lines[i].split(u' ', Qt::SkipEmptyParts);
        if (columns.size() < 4 || columns[0] != ipv4)
            continue;
        bool ok = false;
        const uint flags = columns[2].toUInt(&ok, 16);
        if (ok && (flags & completeFlag))
            return parseHardwareAddress(columns[3]);
    }
    return {};
}

} // namespace mavu::sysinfo
