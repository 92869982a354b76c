#include "holdings/common/PacketFields.h"

#include "common/comm/qmComm.h"

void AddPacketFields(TqmPackage& packet, std::initializer_list<std::pair<const char*, QString>> fields) {
    for (const auto& [name, value] : fields) {
        packet.Add(QString::fromLatin1(name), value);
    }
}

void AddPacketIdentity(TqmPackage& packet) {
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    packet.Add(QStringLiteral("vc_computer_name"), info.ComputerName);
    packet.Add(QStringLiteral("vc_mac"), info.MacAddress);
    packet.Add(QStringLiteral("vc_volserial_no"), info.MachineId);
}
