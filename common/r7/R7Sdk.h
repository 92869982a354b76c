#pragma once

#include <memory>

#include <QString>

#include "platform/r7/R7Sdk.h"

/// The binding of the R7 SDK ("R7AZA.dll") and its three factories. Each factory looks its export up on every call.

/// Makes sure the library is there; raises "R7AZA.dll找不到" when it cannot be used.
void LoadR7AZA();
/// The address of the library's export `name`; raises "R7AZA.dll中找不到函数" + name when it lacks it.
mavu::r7::Proc GetR7AZAProc(const QString& name);

std::shared_ptr<mavu::r7::IConfigInterface> NewConfig();
/// A bus message of `kind` (the subscription component passes 1).
std::shared_ptr<mavu::r7::IESBMessage> NewESBMessage(int kind);
/// A reader of the J4 packet in `buffer`; nullptr when the bytes hold no packet.
std::shared_ptr<mavu::r7::IJ4UnPacker> NewUnPacker(const char* buffer, int length);
