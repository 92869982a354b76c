#include "platform/sysinfo/SystemSources.h"

#include <algorithm>

#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netdb.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include <QFile>
#include <QStringList>

#include "platform/base/Settings.h"

namespace mavu::sysinfo {

namespace {

QString hex8(quint32 word) {
    return QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0')).toUpper();
}

QString dotted(const in_addr& address) {
    char text[INET_ADDRSTRLEN] = {};
    return inet_ntop(AF_INET, &address, text, sizeof text) ? QString::fromLatin1(text) : QString();
}

} // namespace

QString LinuxSystemSources::userName() {
    passwd entry{};
    passwd* found = nullptr;
    char buffer[1024];
    if (getpwuid_r(geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return environment(QStringLiteral("USER"));
}

QString LinuxSystemSources::computerName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return QString::fromLocal8Bit(name);
}

std::optional<std::vector<NetworkAdapter>> LinuxSystemSources::adapters() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return std::nullopt;
    std::vector<NetworkAdapter> result;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        const int family = entry->ifa_addr->sa_family;
        if (family != AF_PACKET && family != AF_INET)
            continue;
        const QString name = QString::fromLocal8Bit(entry->ifa_name);
        auto adapter = std::find_if(result.begin(), result.end(), [&](const auto& a) { return a.name == name; });
        if (adapter == result.end())
            adapter = result.insert(result.end(), {name, {}, {}});
        if (family == AF_PACKET) {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
            adapter->mac = QByteArray(reinterpret_cast<const char*>(link->sll_addr), link->sll_halen);
        } else if (adapter->ipv4.isEmpty()) {
            adapter->ipv4 = dotted(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr);
        }
    }
    freeifaddrs(list);
    for (NetworkAdapter& adapter : result) {
        if (adapter.ipv4.isEmpty())
            adapter.ipv4 = QStringLiteral("0.0.0.0");
    }
    return result;
}

QByteArray LinuxSystemSources::arpLookup(const QString& ipv4) {
    QFile table(QStringLiteral("/proc/net/arp"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    return parseArpTable(QString::fromLatin1(table.readAll()), ipv4);
}

QString LinuxSystemSources::resolveIpv4(const QString& hostName) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(hostName.toLocal8Bit().constData(), nullptr, &hints, &found) != 0)
        return {};
    QString result;
    if (found && found->ai_addr)
        result = dotted(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr);
    freeaddrinfo(found);
    return result;
}

QString LinuxSystemSources::volumeSerial() {
    struct statvfs volume {};
    if (statvfs(".", &volume) != 0)
        return {};
    const auto serial = static_cast<quint32>(volume.f_fsid);
    return serial ? hex8(serial) : QString();
}

QString LinuxSystemSources::processorId() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return hex8(edx) + hex8(eax);
#endif
    return {};
}

QString LinuxSystemSources::machineIdFileSerial() {
    // An ini value holding commas comes back as a list; the file's text is wanted as written.
    return Settings::read(Settings::besideHost(QStringLiteral("MachineID")), QStringLiteral("MachineID"),
                          QStringLiteral("SerialNo"))
        .toStringList()
        .join(QLatin1Char(','));
}

QString LinuxSystemSources::environment(const QString& name) {
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

void LinuxSystemSources::setEnvironment(const QString& name, const QString& value) {
    qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
}

OsError LinuxSystemSources::lastError() {
    const int code = errno;
    return {code, QString::fromLocal8Bit(std::strerror(code))};
}

} // namespace mavu::sysinfo
