#include <exception>

#include <QElapsedTimer>

#include "common/comm/Unit_GetMachineID.h"
#include "common/comm/qmComm.h"
#include "platform/base/MavuError.h"
#include "platform/sysinfo/SystemSources.h"
#include "platform/tuxws/TuxWs.h"

using mavu::sysinfo::firstAddressedAdapter;
using mavu::sysinfo::NetworkAdapter;
using mavu::sysinfo::sources;

namespace {

// The process environment caches the two ids that are slow to read, for every later call of the process.
const QString kMachineIdVariable = QStringLiteral("MachineId");
const QString kCpuIdVariable = QStringLiteral("CPUID");
const QString kNoAddress = QStringLiteral("0.0.0.0");
constexpr qsizetype kMacLength = 12;

// The variable's value, untrimmed, unless it is empty or blank.
QString cachedId(const QString& variable) {
    const QString value = sources().environment(variable);
    return value.trimmed().isEmpty() ? QString() : value;
}

QString readAndCacheProcessorId() {
    const QString id = GetProcessorId();
    sources().setEnvironment(kCpuIdVariable, id);
    return id;
}

} // namespace

void qmGetComputerInfo(TqmComputerInfo& info) {
    WriteHostLog(5, QStringLiteral("[qmGetComputerInfo]:开始"));
    QElapsedTimer timer;
    timer.start();

    info.UserName = sources().userName();
    info.ComputerName = sources().computerName();
    info.MachineId = GetMachineIdEx();
    info.VolumeSerial = sources().volumeSerial();

    if (const auto adapters = sources().adapters(); adapters && !adapters->empty()) {
        // Adapters without an address are passed over; the last one's address stays when none has one.
        if (const NetworkAdapter* adapter = firstAddressedAdapter(*adapters)) {
            info.MacAddress = QString::fromLatin1(adapter->mac.toHex().toUpper());
            info.LanIp = adapter->ipv4;
        } else {
            info.MacAddress.clear();
            info.LanIp = adapters->back().ipv4;
        }
    }
    if (info.MacAddress.size() < kMacLength) {
        info.MacAddress = MacToStr(GetMacByArp(GetHostIp()));
    }
    info.MacAddress.truncate(kMacLength);
    info.MacMachineId = info.MacAddress + info.MachineId;

    info.ExternalIp = mavu::tuxws::libraryFileExists() ? QmGetRealIp() : info.LanIp;

    try {
        info.CpuId = cachedId(kCpuIdVariable);
        if (info.CpuId.isEmpty()) {
            info.CpuId = readAndCacheProcessorId();
        }
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("[qmGetComputerInfo]  未知错误:") + errorMessage(error));
        info.CpuId = readAndCacheProcessorId();
    }

    WriteHostLog(5, QStringLiteral("[qmGetComputerInfo]:结束,耗时:%1(毫秒)").arg(timer.elapsed()));
}

QString GetMachineIdEx() {
    QString id;
    try {
        id = cachedId(kMachineIdVariable);
        if (id.isEmpty()) {
            id = ReadMachineIDFile();
        }
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("[GetMachineIdEx]  未知错误:") + errorMessage(error));
        id = ReadMachineIDFile();
    }
    if (id.isEmpty()) {
        id = sources().volumeSerial();
    }
    if (!id.isEmpty()) {
        sources().setEnvironment(kMachineIdVariable, id);
    }
    return id;
}

QString ReadMachineIDFile() {
    return sources().machineIdFileSerial();
}

QString QmGetRealIp() {
    QString result;
    try {
        if (!mavu::tuxws::loadLibrary()) {
            result = GetAdapterIp();
        } else if (mavu::tuxws::hasExport(QStringLiteral("tpgetrealip"))) {
            mavu::tuxws::tpgetrealip(result);
        } else {
            WriteHostLog(0, QStringLiteral("[QmGetRealIp]在wtuxws32.dll没有找到导出函数tpgetrealip，"
                                           "请检查wtuxws32.dll版本。改取内网IP"));
            result = GetAdapterIp();
        }
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("[QmGetRealIp]获取外网ip出错：") + errorMessage(error) +
                            QStringLiteral("。改取内网IP"));
        result = GetAdapterIp();
    }
    WriteHostLog(2, QStringLiteral("[QmGetRealIp] 退出函数QmGetRealIp, Result:[") + result + QStringLiteral("]"));
    return result;
}

QString GetAdapterIp() {
    const auto adapters = sources().adapters();
    if (!adapters) {
        return kNoAddress;
    }
    const NetworkAdapter* adapter = firstAddressedAdapter(*adapters);
    return adapter ? adapter->ipv4 : QString();
}

QString GetHostIp() {
    const QString name = sources().computerName();
    return name.isEmpty() ? QString() : sources().resolveIpv4(name);
}

QByteArray GetMacByArp(const QString& ipText) {
    return ipText.isEmpty() ? QByteArray() : sources().arpLookup(ipText);
}

QString MacToStr(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.left(6).toHex());
}
