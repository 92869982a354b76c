#pragma once

#include <QString>

#include "platform/host/UiDriver.h"

class TCurrencyInfoSetFrameForm;

/// The argument that makes the test binary act as the reviewer's host on a database file.
inline constexpr const char* kReviewerHostArgument = "--reviewer-host";

/// Approves the first entry of the frame's review list in its edit dialog.
void approveFirstEntry(TCurrencyInfoSetFrameForm& frame, mavu::host::ScriptedUiBackend& ui);

/// As operator 1002 in a host of its own on `databaseFile`: opens the currency frame and approves the first
/// entry under review. 0 when it was approved without a message box.
int runReviewerHost(const QString& databaseFile);
