#include "holdings/common/PacketIdentity.h"

#include "common/comm/qmComm.h"

void AddPacketIdentity(TqmPackage& packet) {
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    packet.Add(QStringLiteral("vc_computer_name"), info.ComputerName);
    packet.Add(QStringLiteral("vc_mac"), info.MacAddress);
    packet.Add(QStringLiteral("vc_volserial_no"), info.MachineId);
}
