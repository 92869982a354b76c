#pragma once

#include "platform/middleware/QmPackage.h"

/// The workstation's identity as it is at the moment of sending: vc_computer_name, vc_mac and vc_volserial_no (the
/// machine id).
void AddPacketIdentity(TqmPackage& packet);
