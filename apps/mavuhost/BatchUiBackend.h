#pragma once

#include "platform/host/UiDriver.h"

namespace mavuhost {

/// The boxes and dialogs of a batch run (--flow, --tour), with nobody at the screen: every box answers its
/// default button, except that an OK/Cancel question answers from the host setting UnattendedOkCancel of
/// section [Batch] ("OK" or "Cancel", Cancel when unset), so that a flow step never goes on unasked.
class BatchUiBackend : public mavu::host::ScriptedUiBackend {
public:
    int messageBox(const QString& text, const QString& caption, int flags) override;
};

} // namespace mavuhost
