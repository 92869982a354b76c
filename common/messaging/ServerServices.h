#pragma once

/// Registers the in-process server side of the refresh, batch-refresh, instance-transfer and
/// availability services with the service bus.
void registerServerServices();
/// Takes them off the bus again (before the library holding them is unloaded).
void unregisterServerServices();
