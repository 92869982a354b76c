#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace mavu::sysinfo {

/// One network adapter as the adapter list reports it.
struct NetworkAdapter {
    QString name;
    QByteArray mac; ///< hardware address bytes, as many as the adapter has (none for some virtual links)
    QString ipv4;   ///< first IPv4 address in dotted form; "0.0.0.0" when the adapter has none
};

/// The last operating-system error of the calling thread.
struct OsError {
    int code = 0;
    QString text;
};

/// What the workstation identity reads from the operating system, one call per source.
/// No source raises: a source that cannot answer gives its empty value.
class SystemSources {
public:
    virtual ~SystemSources() = default;

    /// Name of the user the process runs as.
    virtual QString userName() = 0;
    /// The computer's host name.
    virtual QString computerName() = 0;
    /// Network adapters in the system's order, loopback excluded; nullopt when the list cannot be read.
    virtual std::optional<std::vector<NetworkAdapter>> adapters() = 0;
    /// The six hardware address bytes the neighbour table holds for an IPv4 address; empty when unknown.
    virtual QByteArray arpLookup(const QString& ipv4) = 0;
    /// First IPv4 address of a host name in dotted form; empty when it cannot be resolved.
    virtual QString resolveIpv4(const QString& hostName) = 0;
    /// Serial of the current directory's volume as 8 upper-case hex digits; empty when unreadable.
    virtual QString volumeSerial() = 0;
    /// Processor id as 16 upper-case hex digits (signature and feature words); empty when unknown.
    virtual QString processorId() = 0;
    /// Key `SerialNo` of section `[MachineID]` of the file "MachineID" beside the host; empty when absent.
    virtual QString machineIdFileSerial() = 0;
    /// A variable of the process environment; empty when unset.
    virtual QString environment(const QString& name) = 0;
    virtual void setEnvironment(const QString& name, const QString& value) = 0;
    virtual OsError lastError() = 0;
};

/// The sources of a Linux workstation.
///
/// The volume serial is the low 32 bits of the file-system id (statvfs f_fsid) of the current directory; a
/// file system without an id (0) counts as unreadable. The processor id is read with the CPUID instruction as
/// the EDX and EAX words of leaf 1 ("BFEBFBFF000906EA"), the text Windows reports as ProcessorId; it is empty
/// on processors without that instruction. The neighbour table is the kernel's ARP cache (/proc/net/arp).
class LinuxSystemSources : public SystemSources {
public:
    QString userName() override;
    QString computerName() override;
    std::optional<std::vector<NetworkAdapter>> adapters() override;
    QByteArray arpLookup(const QString& ipv4) override;
    QString resolveIpv4(const QString& hostName) override;
    QString volumeSerial() override;
    QString processorId() override;
    QString machineIdFileSerial() override;
    QString environment(const QString& name) override;
    void setEnvironment(const QString& name, const QString& value) override;
    OsError lastError() override;
};

/// The sources in use: the Linux ones unless replaced.
SystemSources& sources();
/// Replaces the sources (tests install fakes); nullptr restores the Linux ones.
void setSources(std::unique_ptr<SystemSources> replacement);

/// The first adapter with an IPv4 address (not "0.0.0.0"); nullptr when none has one.
const NetworkAdapter* firstAddressedAdapter(const std::vector<NetworkAdapter>& adapters);

/// The hardware address of `ipv4` in a neighbour table in the text form of /proc/net/arp: six bytes, or empty
/// when the address is not listed or its entry is incomplete.
QByteArray parseArpTable(QStringView table, QStringView ipv4);

} // namespace mavu::sysinfo
