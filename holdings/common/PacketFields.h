#pragma once

#include <initializer_list>
#include <utility>

#include <QString>

#include "platform/middleware/QmPackage.h"

// Fields the packets of the holdings windows add alike.

/// Adds the named values in their order.
void AddPacketFields(TqmPackage& packet, std::initializer_list<std::pair<const char*, QString>> fields);

/// The workstation's identity as it is at the moment of sending: vc_computer_name, vc_mac and vc_volserial_no (the
/// machine id).
void AddPacketIdentity(TqmPackage& packet);
